/*
 * Turns the tour's arguments and environment into a CommandLine: help, version, an error message
 * with the usage line, or the run settings. readCommandLine parses with QCommandLineParser,
 * accepting and hiding Qt's own options. It then checks pace, steps, rounds and resume time, each
 * taken from its option or, for some, from an environment variable, and creates the picture folder
 * last. Every failure goes through failed, which adds the usage line.
 */
#include "tour/command_line.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <cmath>

#ifndef CLINOVA_VERSION
// Used when the build supplies no version.
#define CLINOVA_VERSION "unknown"
#endif

namespace tour {

namespace {

const QString kUsage = QStringLiteral(
    "usage: clinova-tour [-h] [-v] [--pace N] [--steps N] [--rounds N] [--shots DIR] "
    "[--resume-after SECONDS]");

// The message holds the tool name, what went wrong, and then the usage line in brackets.
CommandLine failed(const QString &what) {
  CommandLine c;
  c.outcome = CommandLine::Outcome::Error;
  c.message = QStringLiteral("clinova-tour: %1 (%2)").arg(what, kUsage);
  return c;
}

// The value of `option`, else of the variable `variable`; empty if neither.
struct Given {
  QString value;
  QString name; // as the operator wrote it: "--pace" or "CLINOVA_TOUR_PACE"
};

// The option wins over the variable, and a variable set to an empty string counts as unset. With
// neither, both fields stay empty, so the readers below leave their target alone.
Given given(const QCommandLineParser &parser, const QString &option,
            const QProcessEnvironment &environment, const QString &variable = {}) {
  if (parser.isSet(option))
    return {parser.value(option), QStringLiteral("--") + option};
  if (!variable.isEmpty() && !environment.value(variable).isEmpty())
    return {environment.value(variable), variable};
  return {};
}

// With --pace 0 this gives: --pace "0" is not a number above 0.
QString bad(const Given &g, const QString &wanted) {
  return QStringLiteral("%1 \"%2\" is not %3").arg(g.name, g.value, wanted);
}

// The operator's options, and Qt's own, which QApplication takes afterwards.
void addOptions(QCommandLineParser &parser) {
  parser.setApplicationDescription(QStringLiteral(
      "ClinovaDemo playing itself for a stand: the typical road, round after round, told in a "
      "band along the bottom of the screen. A visitor takes over by moving the mouse or pressing "
      "a key; once the program has gone untouched for the resume time, the tour puts it back and "
      "goes on."));
  // -pace is read as --pace, not as a cluster of single-letter options.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.addOption(
      {{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help and end.")});
  parser.addOption({{QStringLiteral("v"), QStringLiteral("version")},
                    QStringLiteral("Show the version and end.")});
  parser.addOption({QStringLiteral("pace"),
                    QStringLiteral("Play N times as fast as a person (default 1; "
                                   "CLINOVA_TOUR_PACE)."),
                    QStringLiteral("N")});
  parser.addOption({QStringLiteral("steps"),
                    QStringLiteral("End after walking N steps (CLINOVA_TOUR_STEPS)."),
                    QStringLiteral("N")});
  parser.addOption(
      {QStringLiteral("rounds"), QStringLiteral("End after N whole rounds."), QStringLiteral("N")});
  parser.addOption({QStringLiteral("shots"),
                    QStringLiteral("Save a picture of the screen in DIR as each step is held, "
                                   "made if need be (CLINOVA_TOUR_SHOTS)."),
                    QStringLiteral("DIR")});
  parser.addOption({QStringLiteral("resume-after"),
                    QStringLiteral("Come back after SECONDS untouched, the last 10 counted down "
                                   "(default 120; 0: never come back)."),
                    QStringLiteral("SECONDS")});
  // Qt's own application options are declared as hidden options that take a value, so that parse
  // does not reject them.
  for (const char *name :
       {"platform", "display", "style", "stylesheet", "qwindowgeometry", "qwindowtitle",
        "qwindowicon", "platformpluginpath", "platformtheme", "plugin"}) {
    QCommandLineOption qt(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    qt.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(qt);
  }
  // -reverse takes no value.
  QCommandLineOption reverse(QStringLiteral("reverse"), QString());
  reverse.setFlags(QCommandLineOption::HiddenFromHelp);
  parser.addOption(reverse);
}

// Reads a number given as `g` into `into`; what is wrong with it, if anything.
QString number(const Given &g, double &into, bool zero) {
  // When the option is not given, the default in CommandLine stays.
  if (g.name.isEmpty())
    return {};
  bool ok = false;
  into = g.value.toDouble(&ok);
  // NaN and infinities fail isfinite, and 0 passes only when zero is allowed, as for the resume
  // time.
  if (ok && std::isfinite(into) && (into > 0 || (zero && into == 0)))
    return {};
  return bad(g, zero ? QStringLiteral("a number of seconds, 0 or more")
                     : QStringLiteral("a number above 0"));
}

QString count(const Given &g, int &into) {
  if (g.name.isEmpty())
    return {};
  bool ok = false;
  // toInt rejects decimals such as 2.5, and 0 or negative numbers fail the test that follows.
  into = g.value.toInt(&ok);
  return ok && into > 0 ? QString() : bad(g, QStringLiteral("a whole number above 0"));
}

// The picture folder, made if need be.
QString folder(const Given &g, QString &into) {
  // With no folder asked for, shots stays empty.
  if (g.value.isEmpty())
    return {};
  // mkpath also makes missing parent folders and succeeds on a folder that already exists; the
  // folder must then be writable.
  if (!QDir().mkpath(g.value) || !QFileInfo(g.value).isWritable())
    return QStringLiteral("%1: the folder \"%2\" cannot be made or written in")
        .arg(g.name, g.value);
  into = g.value;
  return {};
}

} // namespace

CommandLine readCommandLine(const QStringList &arguments, const QProcessEnvironment &environment) {
  QCommandLineParser parser;
  addOptions(parser);
  // Any final full stop is dropped, since failed puts the bracketed usage after the text.
  if (!parser.parse(arguments)) {
    QString error = parser.errorText();
    if (error.endsWith(QLatin1Char('.')))
      error.chop(1);
    return failed(error);
  }
  // Positional arguments are refused, and the message names the first one.
  if (!parser.positionalArguments().isEmpty())
    return failed(QStringLiteral("unexpected \"%1\"").arg(parser.positionalArguments().first()));
  CommandLine c;
  // Help is checked before version, so when both are given, help wins.
  if (parser.isSet(QStringLiteral("help"))) {
    c.outcome = CommandLine::Outcome::Help;
    // Read before the application exists: the usage line names the program itself.
    const QString text = parser.helpText();
    // Replaces Qt's first line with a fixed usage line and keeps the rest from the first newline
    // on.
    c.message = QStringLiteral("Usage: clinova-tour [options]") + text.mid(text.indexOf('\n'));
    return c;
  }
  if (parser.isSet(QStringLiteral("version"))) {
    c.outcome = CommandLine::Outcome::Version;
    // The version string is joined at compile time.
    c.message = QStringLiteral("clinova-tour " CLINOVA_VERSION "\n");
    return c;
  }
  const auto read = [&](const char *option, const char *variable = nullptr) {
    return given(parser, QString::fromLatin1(option), environment,
                 variable ? QString::fromLatin1(variable) : QString());
  };
  // All four checks run while the list is built, so every field is parsed. The first non-empty
  // message is reported, in the order pace, steps, rounds, resume time.
  for (const QString &e :
       {number(read("pace", "CLINOVA_TOUR_PACE"), c.pace, false),
        count(read("steps", "CLINOVA_TOUR_STEPS"), c.steps), count(read("rounds"), c.rounds),
        number(read("resume-after"), c.resumeAfter, true)})
    if (!e.isEmpty())
      return failed(e);
  // Made only once everything else is right.
  if (QString e = folder(read("shots", "CLINOVA_TOUR_SHOTS"), c.shots); !e.isEmpty())
    return failed(e);
  // Any field not given keeps its default.
  return c;
}

} // namespace tour

#include "tour/command_line.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <cmath>

#ifndef CLINOVA_VERSION
#define CLINOVA_VERSION "unknown"
#endif

namespace tour {

namespace {

const QString kUsage = QStringLiteral(
    "usage: clinova-tour [-h] [-v] [--pace N] [--steps N] [--rounds N] [--shots DIR] "
    "[--resume-after SECONDS]");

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

Given given(const QCommandLineParser &parser, const QString &option,
            const QProcessEnvironment &environment, const QString &variable = {}) {
  if (parser.isSet(option))
    return {parser.value(option), QStringLiteral("--") + option};
  if (!variable.isEmpty() && !environment.value(variable).isEmpty())
    return {environment.value(variable), variable};
  return {};
}

QString bad(const Given &g, const QString &wanted) {
  return QStringLiteral("%1 \"%2\" is not %3").arg(g.name, g.value, wanted);
}

} // namespace

CommandLine readCommandLine(const QStringList &arguments, const QProcessEnvironment &environment) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "ClinovaDemo playing itself for a stand: the typical road, round after round, told in a "
      "band along the bottom of the screen. A visitor takes over by moving the mouse or pressing "
      "a key; once the program has gone untouched for the resume time, the tour puts it back and "
      "goes on."));
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Show this help and end."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Show the version and end."));
  parser.addOption(help);
  parser.addOption(version);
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
  // Qt's own options, which QApplication takes afterwards.
  for (const char *name :
       {"platform", "display", "style", "stylesheet", "qwindowgeometry", "qwindowtitle",
        "qwindowicon", "platformpluginpath", "platformtheme", "plugin"}) {
    QCommandLineOption qt(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    qt.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(qt);
  }
  QCommandLineOption reverse(QStringLiteral("reverse"), QString());
  reverse.setFlags(QCommandLineOption::HiddenFromHelp);
  parser.addOption(reverse);

  if (!parser.parse(arguments)) {
    QString error = parser.errorText();
    if (error.endsWith(QLatin1Char('.')))
      error.chop(1);
    return failed(error);
  }
  if (!parser.positionalArguments().isEmpty())
    return failed(QStringLiteral("unexpected \"%1\"").arg(parser.positionalArguments().first()));
  CommandLine c;
  if (parser.isSet(help)) {
    c.outcome = CommandLine::Outcome::Help;
    // Read before the application exists: the usage line names the program itself.
    const QString text = parser.helpText();
    c.message = QStringLiteral("Usage: clinova-tour [options]") + text.mid(text.indexOf('\n'));
    return c;
  }
  if (parser.isSet(version)) {
    c.outcome = CommandLine::Outcome::Version;
    c.message = QStringLiteral("clinova-tour " CLINOVA_VERSION "\n");
    return c;
  }
  if (const Given g =
          given(parser, QStringLiteral("pace"), environment, QStringLiteral("CLINOVA_TOUR_PACE"));
      !g.name.isEmpty()) {
    bool ok = false;
    c.pace = g.value.toDouble(&ok);
    if (!ok || !(c.pace > 0) || !std::isfinite(c.pace))
      return failed(bad(g, QStringLiteral("a number above 0")));
  }
  const auto count = [&](const QString &option, const QString &variable, int &into) -> QString {
    const Given g = given(parser, option, environment, variable);
    if (g.name.isEmpty())
      return {};
    bool ok = false;
    into = g.value.toInt(&ok);
    return ok && into > 0 ? QString() : bad(g, QStringLiteral("a whole number above 0"));
  };
  if (QString e = count(QStringLiteral("steps"), QStringLiteral("CLINOVA_TOUR_STEPS"), c.steps);
      !e.isEmpty())
    return failed(e);
  if (QString e = count(QStringLiteral("rounds"), {}, c.rounds); !e.isEmpty())
    return failed(e);
  if (const Given g = given(parser, QStringLiteral("resume-after"), environment);
      !g.name.isEmpty()) {
    bool ok = false;
    c.resumeAfter = g.value.toDouble(&ok);
    if (!ok || !(c.resumeAfter >= 0) || !std::isfinite(c.resumeAfter))
      return failed(bad(g, QStringLiteral("a number of seconds, 0 or more")));
  }
  if (const Given g =
          given(parser, QStringLiteral("shots"), environment, QStringLiteral("CLINOVA_TOUR_SHOTS"));
      !g.value.isEmpty()) {
    if (!QDir().mkpath(g.value) || !QFileInfo(g.value).isWritable())
      return failed(QStringLiteral("%1: the folder \"%2\" cannot be made or written in")
                        .arg(g.name, g.value));
    c.shots = g.value;
  }
  return c;
}

} // namespace tour

/*
 * Formats the tour's events as timestamped lines for the operator and keeps the day's totals. Each
 * event method builds its text and passes it to `line`, which prefixes the time from `clock` and
 * hands the result to `out`. The counters for rounds, visitors and desk time grow across calls and
 * are only read back by `closing` and the accessors.
 */
#include "tour/operator_log.h"

#include <cmath>
#include <cstdio>

namespace tour {

QString duration(double seconds) {
  // Negative input counts as zero and fractions are rounded: 104.4 s gives 104, which is "1 min 44
  // s". Each format drops the smallest unit, so 7500 s (h 2, min 5, s 0) gives "2 h 5 min".
  const auto whole = static_cast<long long>(std::llround(std::max(0.0, seconds)));
  const long long h = whole / 3600, min = whole / 60 % 60, s = whole % 60;
  if (h > 0)
    return QStringLiteral("%1 h %2 min").arg(h).arg(min);
  if (min > 0)
    return QStringLiteral("%1 min %2 s").arg(min).arg(s);
  return QStringLiteral("%1 s").arg(s);
}

OperatorLog::OperatorLog()
    : out([](const QString &line) {
        // Flushing after each line makes it appear at once even when standard output is a pipe or
        // file, where it would otherwise be buffered.
        std::printf("%s\n", qPrintable(line));
        std::fflush(stdout);
      }),
      clock([] { return QDateTime::currentDateTime(); }) {}

void OperatorLog::line(const QString &text) {
  out(clock().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QLatin1Char(' ') + text);
}

void OperatorLog::roundStarted(int round) { line(QStringLiteral("round %1 started").arg(round)); }

void OperatorLog::roundEnded(int round, double seconds) {
  // Only rounds that end are counted; a round that is started but never ended does not reach the
  // total in `closing`.
  ++rounds_;
  line(QStringLiteral("round %1 ended after %2").arg(round).arg(duration(seconds)));
}

void OperatorLog::tookOver(const QString &step, const QString &why) {
  // Each takeover counts as one visitor, even if the same person takes over twice.
  ++visitors_;
  line(step.isEmpty() ? QStringLiteral("a visitor took over (%1)").arg(why)
                      : QStringLiteral("a visitor took over during \"%1\" (%2)").arg(step, why));
}

void OperatorLog::countdownCancelled() {
  line(QStringLiteral("countdown cancelled: the visitor is back"));
}

void OperatorLog::cameBack(double idle, double atDesk, const QStringList &closed) {
  // Desk time is only added when the tour comes back, so a visitor still at the desk is missing
  // from `atDesk_` until `closing` adds `atDeskNow`.
  atDesk_ += atDesk;
  line(QStringLiteral("the tour came back after %1 untouched (the visitor stayed %2); closed: %3")
           .arg(duration(idle), duration(atDesk),
                closed.isEmpty() ? QStringLiteral("nothing") : closed.join(QStringLiteral(", "))));
}

void OperatorLog::stepSkipped(const QString &why) { line(why); }

void OperatorLog::pictureSaved(const QString &path) {
  line(QStringLiteral("picture saved: %1").arg(path));
}

void OperatorLog::closing(const QString &why, double atDeskNow) {
  // The plural "s" is left out only for exactly 1, so 0 gives "0 rounds" and 1 gives "1 round".
  line(QStringLiteral("%1: %2 round%3 played, %4 visitor%5, %6 at the desk in all")
           .arg(why)
           .arg(rounds_)
           .arg(rounds_ == 1 ? QString() : QStringLiteral("s"))
           .arg(visitors_)
           .arg(visitors_ == 1 ? QString() : QStringLiteral("s"))
           .arg(duration(atDesk_ + atDeskNow)));
}

} // namespace tour

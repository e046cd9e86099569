#pragma once
// What a stand's operator reads at the end of a day: one plain line per
// event on standard output, each with the local date and time, so a
// terminal or the journal shows them as they are.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

namespace tour {

// "1 min 44 s", "30 s", "2 h 5 min".
QString duration(double seconds);

class OperatorLog {
public:
  OperatorLog();
  // Where each line goes (standard output by default), and the clock its
  // time comes from.
  std::function<void(const QString &line)> out;
  std::function<QDateTime()> clock;

  void roundStarted(int round);
  void roundEnded(int round, double seconds);
  void tookOver(const QString &step, const QString &why);
  void countdownCancelled();
  // The tour came back after `idle` seconds untouched; the visitor had the
  // program for `atDesk` seconds; `closed` is what the tour closed.
  void cameBack(double idle, double atDesk, const QStringList &closed);
  void stepSkipped(const QString &why);
  void pictureSaved(const QString &path);
  // The closing line: rounds played, visitors and their time at the desk
  // (`atDeskNow`: a visitor's who is still there).
  void closing(const QString &why, double atDeskNow = 0);

  int rounds() const { return rounds_; }
  int visitors() const { return visitors_; }

private:
  void line(const QString &text);
  int rounds_ = 0;
  int visitors_ = 0;
  double atDesk_ = 0;
};

} // namespace tour

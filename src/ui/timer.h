#pragma once
// The timer control, driven by the program's heartbeat.

#include "ui/control.h"

namespace ui {

// A timer fires no faster than every 15 ms.
class Timer : public Control {
public:
  Timer(Form &form, QString name, int interval, bool enabled);
  ~Timer() override;
  QString kindName() const override { return QStringLiteral("timer"); }
  int interval() const { return interval_; }
  void setInterval(int ms);
  void setEnabled(bool v) override;
  std::function<void()> onTimer;
  void detachHandlers() override;
  // Called by the heartbeat when the timer is due.
  void fire();
  // Tests drive ticks themselves: while suspended, no timer of the program fires.
  static void setSuspended(bool s);
  static bool suspended();

private:
  void restart();
  int interval_;
};

} // namespace ui

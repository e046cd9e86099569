#pragma once
// Counts the mouse's presses, releases, double-clicks and wheel turns that
// reach an object (the whole program unless told), by kind, and how many of
// them Qt did not take for the window system's.
#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <map>

class MouseWatch : public QObject {
public:
  explicit MouseWatch(QObject *on = qApp) : on_(on) { on_->installEventFilter(this); }
  ~MouseWatch() override {
    if (on_)
      on_->removeEventFilter(this);
  }
  MouseWatch(const MouseWatch &) = delete;
  MouseWatch &operator=(const MouseWatch &) = delete;

  int events = 0;
  std::map<QEvent::Type, int> byKind;
  int notSpontaneous = 0;

protected:
  bool eventFilter(QObject *, QEvent *e) override {
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
      ++events;
      ++byKind[e->type()];
      notSpontaneous += e->spontaneous() ? 0 : 1;
      break;
    default:
      break;
    }
    return false;
  }

private:
  QPointer<QObject> on_;
};

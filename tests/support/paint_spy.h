#pragma once
// Collects the areas a widget is asked to paint, and how many paints.
#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

class PaintSpy : public QObject {
public:
  explicit PaintSpy(QWidget *w) { w->installEventFilter(this); }
  QRegion painted;
  int paints = 0;
  bool eventFilter(QObject *, QEvent *e) override {
    if (e->type() == QEvent::Paint) {
      painted += static_cast<QPaintEvent *>(e)->region();
      ++paints;
    }
    return false;
  }
};

#pragma once
// Widgets that host controls: they paint the kept drawing and the windowless
// children of their container, and route mouse events to them.

#include "ui/controls.h"

#include <QGroupBox>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace ui {

// A frame's border and caption as designed: the etched line runs at half
// the caption's height below the frame's top, and the caption interrupts it.
void paintFrameBorder(QGroupBox *g);

class SurfaceHooks {
public:
  Container *owner = nullptr;
  PictureBox *keeper = nullptr; // paints this picture box's kept drawing first
  Control *self = nullptr;      // the control the surface belongs to (frames, picture boxes)
  WindowlessControl *pressed = nullptr;
  QPixmap background; // a window's picture, drawn from the top left corner

  // Paints `area` of the surface (all of it when empty).
  void paint(QWidget *w, const QRegion &area = QRegion()) const;
  void press(QMouseEvent *e);
  void release(QMouseEvent *e);
  void doubleClick(QMouseEvent *e);
  void mouseMove(QMouseEvent *e);
};

template <class Base> class Surface : public Base, public SurfaceHooks {
public:
  explicit Surface(QWidget *parent = nullptr) : Base(parent) { this->setMouseTracking(true); }

protected:
  void paintEvent(QPaintEvent *e) override {
    if constexpr (std::is_same_v<Base, QGroupBox>)
      paintFrameBorder(this);
    paint(this, e->region());
  }
  void mousePressEvent(QMouseEvent *e) override {
    Base::mousePressEvent(e);
    press(e);
  }
  void mouseReleaseEvent(QMouseEvent *e) override {
    Base::mouseReleaseEvent(e);
    release(e);
  }
  void mouseDoubleClickEvent(QMouseEvent *e) override {
    Base::mouseDoubleClickEvent(e);
    doubleClick(e);
  }
  void mouseMoveEvent(QMouseEvent *e) override {
    Base::mouseMoveEvent(e);
    mouseMove(e);
  }
};

using SurfaceWidget = Surface<QWidget>;
using SurfaceGroupBox = Surface<QGroupBox>;

SurfaceHooks *surfaceHooks(QWidget *w);

} // namespace ui

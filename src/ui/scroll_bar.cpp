#include "ui/scroll_bar.h"

#include "ui/control_parts.h"

#include <QKeyEvent>
#include <QScrollBar>

namespace ui {

namespace {

// Left and Right step a horizontal bar the way its arrows point. Qt's scroll
// bar turns its keys round so that Up goes up a vertical one, and the same
// turn sends a horizontal one the wrong way.
class SidewaysKeys : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject *watched, QEvent *e) override {
    auto *bar = qobject_cast<QScrollBar *>(watched);
    if (!bar || e->type() != QEvent::KeyPress || bar->orientation() != Qt::Horizontal)
      return false;
    const int key = static_cast<QKeyEvent *>(e)->key();
    if (key != Qt::Key_Left && key != Qt::Key_Right)
      return false;
    const bool back = (key == Qt::Key_Left) != bar->isRightToLeft();
    bar->triggerAction(back ? QAbstractSlider::SliderSingleStepSub
                            : QAbstractSlider::SliderSingleStepAdd);
    return true;
  }
};

} // namespace

ScrollBar::ScrollBar(Form &form, Container *container, QString name, int index, Qt::Orientation o,
                     const Props &p)
    : WindowedControl(form, container, std::move(name), index,
                      new QScrollBar(o, parentWidget(container))) {
  // A scroll bar the design names is worked from the keyboard too (Tab, then
  // the arrows); an unnamed one only dresses a sheet.
  if (!name_.isEmpty())
    bar()->setFocusPolicy(Qt::StrongFocus);
  applyProps(p);
  installFilter(bar(), new SidewaysKeys);
  // Change reports a value that has been set: an arrow or track click, a key
  // step, or the thumb let go after a drag, not every step of the drag.
  bar()->setTracking(false);
  QObject::connect(bar(), &QScrollBar::valueChanged, bar(), [this] {
    if (onChange)
      onChange();
  });
}

QScrollBar *ScrollBar::bar() const { return static_cast<QScrollBar *>(widget_.data()); }
int ScrollBar::value() const { return bar()->value(); }
void ScrollBar::setValue(int v) { bar()->setValue(v); }
void ScrollBar::setRange(int lo, int hi) { bar()->setRange(lo, hi); }
int ScrollBar::min() const { return bar()->minimum(); }
int ScrollBar::max() const { return bar()->maximum(); }

} // namespace ui

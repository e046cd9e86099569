#include "ui/scroll_bar.h"

#include "ui/control_parts.h"

#include <QScrollBar>

namespace ui {

ScrollBar::ScrollBar(Form &form, Container *container, QString name, int index, Qt::Orientation o,
                     const Props &p)
    : WindowedControl(form, container, std::move(name), index,
                      new QScrollBar(o, parentWidget(container))) {
  // A scroll bar the design names is worked from the keyboard too (Tab, then
  // the arrows); an unnamed one only dresses a sheet.
  if (!name_.isEmpty())
    bar()->setFocusPolicy(Qt::StrongFocus);
  applyProps(p);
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

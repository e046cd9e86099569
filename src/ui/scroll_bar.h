/*
 * Declares a scroll bar control over a QScrollBar; value, range, min and max pass straight
 * through, and bar() exposes the widget.
 */
#pragma once
// A scroll bar control.

#include "ui/control.h"

class QScrollBar;

namespace ui {

class ScrollBar : public WindowedControl {
public:
  ScrollBar(Form &form, Container *container, QString name, int index, Qt::Orientation o,
            const Props &p);
  QString kindName() const override { return QStringLiteral("scroll bar"); }
  int value() const;
  void setValue(int v);
  void setRange(int min, int max);
  int min() const;
  int max() const;
  QScrollBar *bar() const;
};

} // namespace ui

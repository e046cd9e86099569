#include "ui/focus_mark.h"

#include "ui/color.h"
#include "ui/device_pixels.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextEdit>

namespace ui {

namespace {

// Draws the mark over what the widget painted, while its control has the focus.
class FocusMark : public QObject {
public:
  FocusMark(QWidget *control, QWidget *canvas) : QObject(control), control_(control) {
    canvas_ = canvas;
    control->installEventFilter(this);
    if (canvas != control)
      canvas->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject *watched, QEvent *e) override {
    if (watched == control_ && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)) {
      canvas_->update();
      return false;
    }
    if (watched != canvas_ || e->type() != QEvent::Paint || painting_ || !control_->hasFocus())
      return false;
    // The widget paints first; the mark goes over it.
    // Sent again rather than handled here, so a list's viewport still paints
    // through its scroll area.
    painting_ = true;
    QCoreApplication::sendEvent(canvas_, e);
    painting_ = false;
    QPainter p(canvas_);
    paintFocusMark(p, markRect());
    return true;
  }

private:
  // Where the mark goes, clear of any text: round a list's current row,
  // round a check box's or option button's caption, else just inside the
  // control.
  QRect markRect() const {
    const QRect r = canvas_->rect();
    const QRect inside = r.adjusted(0, 0, -1, -1);
    if (auto *view = qobject_cast<QAbstractItemView *>(control_))
      if (const QModelIndex current = view->currentIndex(); current.isValid())
        if (QRect row = view->visualRect(current).adjusted(0, 0, -1, -1) & inside; !row.isEmpty())
          return row;
    auto *button = qobject_cast<QAbstractButton *>(control_);
    const bool check = qobject_cast<QCheckBox *>(control_);
    if (button && (check || qobject_cast<QRadioButton *>(control_)) && !button->text().isEmpty() &&
        button->icon().isNull()) {
      QStyleOptionButton opt;
      opt.initFrom(button);
      opt.text = button->text();
      const QRect contents = button->style()->subElementRect(
          check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &opt, button);
      const QRect text = button->fontMetrics().boundingRect(
          contents, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, button->text());
      // A box too narrow to show its caption is marked inside as a button is.
      if (const QRect mark = text.adjusted(-2, -1, 1, 0) & inside;
          contents.width() >= button->fontMetrics().averageCharWidth() * 2 && !mark.isEmpty())
        return mark;
    }
    // A box of several lines is marked round its edge, clear of its text.
    if (control_->property(kMarkAtEdge).toBool() || qobject_cast<QPlainTextEdit *>(control_))
      return inside;
    const int inset = std::min(r.width(), r.height()) >= 12 ? 3 : 1;
    return r.adjusted(inset, inset, -inset - 1, -inset - 1);
  }

  QWidget *control_;
  QWidget *canvas_ = nullptr;
  bool painting_ = false;
};

} // namespace

void paintFocusMark(QPainter &p, const QRect &mark) {
  // In whole device pixels, so the dots stay dots at every scale.
  const DevicePixels device(p);
  device.dottedFrame(device.rect(QRectF(mark).adjusted(0, 0, 1, 1)), device.width(), kLightText,
                     Qt::black);
}

void installFocusMark(QWidget *w) {
  // Single-line text boxes and editable combo boxes show their caret; in a
  // box of several lines a caret alone is easily lost.
  if (qobject_cast<QLineEdit *>(w) || qobject_cast<QTextEdit *>(w))
    return;
  if (auto *combo = qobject_cast<QComboBox *>(w); combo && combo->isEditable())
    return;
  if (auto *area = qobject_cast<QAbstractScrollArea *>(w))
    new FocusMark(w, area->viewport());
  else if (qobject_cast<QAbstractButton *>(w) || qobject_cast<QScrollBar *>(w) ||
           w->property(kMarkAtEdge).toBool())
    new FocusMark(w, w);
}

} // namespace ui

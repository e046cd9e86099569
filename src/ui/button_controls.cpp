// Command buttons, option buttons and check boxes.
#include "ui/button_controls.h"

#include "ui/art_catalog.h"
#include "ui/control_parts.h"
#include "ui/form.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionButton>

namespace ui {

namespace {

// An option button or check box with a picture is drawn as a button that
// shows only the picture and looks pressed in while it is on.
void showPictureOnly(QAbstractButton *b, const QString &picture) {
  const QPixmap pm = artPixmap(picture);
  b->setIcon(QIcon(pm));
  // In logical pixels: the picture is rendered at the screen's pixel ratio.
  b->setIconSize(pm.deviceIndependentSize().toSize());
  const char *kind = qobject_cast<QRadioButton *>(b) ? "QRadioButton" : "QCheckBox";
  b->setStyleSheet(QStringLiteral("%1::indicator { width: 0px; height: 0px; }"
                                  "%1 { border: 1px outset palette(mid); spacing: 0px; }"
                                  "%1:checked { border-style: inset; background: palette(mid); }")
                       .arg(QLatin1String(kind)));
}

// A check box or option button whose caption is wider than the box wraps it
// at word boundaries within the box's height, as the designs assume; only
// text that does not fit even then is cut.
template <class Base> class WrappingCaption : public Base {
public:
  using Base::Base;

protected:
  void paintEvent(QPaintEvent *e) override {
    constexpr bool radio = std::is_same_v<Base, QRadioButton>;
    QStyleOptionButton opt;
    this->initStyleOption(&opt);
    const QRect contents = this->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &opt, this);
    if (this->text().isEmpty() || !this->icon().isNull() ||
        this->fontMetrics().horizontalAdvance(this->text()) <= contents.width()) {
      Base::paintEvent(e);
      return;
    }
    QPainter p(this);
    QStyleOptionButton indicator = opt;
    indicator.rect = this->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &opt, this);
    this->style()->drawPrimitive(radio ? QStyle::PE_IndicatorRadioButton
                                       : QStyle::PE_IndicatorCheckBox,
                                 &indicator, &p, this);
    p.setPen(this->palette().color(this->isEnabled() ? QPalette::Active : QPalette::Disabled,
                                   QPalette::WindowText));
    p.drawText(contents, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, this->text());
  }
};

// Enter and Return click a focused button as the space bar does, in every
// window (Qt does so only for buttons in dialogs), so a window can be worked
// from the keyboard.
class FormButton : public QPushButton {
public:
  using QPushButton::QPushButton;

protected:
  void keyPressEvent(QKeyEvent *e) override {
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
      e->accept();
      if (!e->isAutoRepeat())
        click(); // may unload the window: nothing of this button is used after it
      return;
    }
    QPushButton::keyPressEvent(e);
  }
};

} // namespace

CommandButton::CommandButton(Form &form, Container *container, QString name, int index,
                             const Props &p)
    : WindowedControl(form, container, std::move(name), index,
                      new FormButton(parentWidget(container))),
      caption_(p.caption) {
  auto *b = static_cast<QPushButton *>(widget_.data());
  applyProps(p);
  applyColors(b, p, QPalette::Button, QPalette::ButtonText);
  b->setText(p.caption);
  b->setFocusPolicy(Qt::StrongFocus);
  if (!p.picture.isEmpty()) {
    const QPixmap pm = artPixmap(p.picture);
    b->setIcon(QIcon(pm));
    b->setIconSize(pm.deviceIndependentSize().toSize());
  }
  b->setAccessibleName(accessibleName());
  QObject::connect(b, &QPushButton::clicked, b, [this] {
    // A handler may unload its own window, and with it this control.
    if (const auto handler = onClick)
      handler();
  });
}

QString CommandButton::accessibleName() const {
  return caption_.isEmpty() ? designedName() : caption_;
}

void CommandButton::click() {
  if (widget_)
    static_cast<QPushButton *>(widget_.data())->click();
}

void CommandButton::setCancel() {
  QWidget *client = form_.client();
  if (!client || !widget_)
    return;
  auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), client);
  escape->setContext(Qt::WidgetWithChildrenShortcut);
  QObject::connect(escape, &QShortcut::activated, widget_, [b = widget_] {
    if (b->isVisible() && b->isEnabled())
      static_cast<QPushButton *>(b.data())->click();
  });
}

namespace {
// A graphical option button is a push button that stays down while selected;
// like a radio button it is exclusive among its container's option buttons.
QAbstractButton *makeOption(QWidget *parent, bool graphical) {
  if (!graphical)
    return new WrappingCaption<QRadioButton>(parent);
  auto *b = new QPushButton(parent);
  b->setCheckable(true);
  b->setAutoExclusive(true);
  return b;
}
} // namespace

OptionButton::OptionButton(Form &form, Container *container, QString name, int index,
                           const Props &p)
    : WindowedControl(form, container, std::move(name), index,
                      makeOption(parentWidget(container), p.graphical)),
      caption_(p.caption) {
  auto *r = static_cast<QAbstractButton *>(widget_.data());
  applyProps(p);
  if (p.graphical)
    applyColors(r, p, QPalette::Button, QPalette::ButtonText);
  else
    applyColors(r, p, QPalette::Window, QPalette::WindowText);
  r->setText(p.caption);
  if (!p.picture.isEmpty())
    showPictureOnly(r, p.picture);
  r->setAccessibleName(accessibleName());
  QObject::connect(r, &QAbstractButton::clicked, r, [this] {
    if (onClick)
      onClick();
  });
}

bool OptionButton::value() const {
  return static_cast<QAbstractButton *>(widget_.data())->isChecked();
}
void OptionButton::setValue(bool v) {
  static_cast<QAbstractButton *>(widget_.data())->setChecked(v);
}
QString OptionButton::accessibleName() const {
  return caption_.isEmpty() ? designedName() : caption_;
}

CheckBox::CheckBox(Form &form, Container *container, QString name, int index, const Props &p)
    : WindowedControl(form, container, std::move(name), index,
                      new WrappingCaption<QCheckBox>(parentWidget(container))),
      caption_(p.caption) {
  auto *c = static_cast<QCheckBox *>(widget_.data());
  applyProps(p);
  applyColors(c, p, QPalette::Window, QPalette::WindowText);
  c->setText(p.caption);
  if (!p.picture.isEmpty())
    showPictureOnly(c, p.picture);
  c->setAccessibleName(accessibleName());
  QObject::connect(c, &QCheckBox::clicked, c, [this] {
    if (onClick)
      onClick();
  });
}

int CheckBox::value() const {
  return static_cast<QCheckBox *>(widget_.data())->isChecked() ? 1 : 0;
}
void CheckBox::setValue(int v) { static_cast<QCheckBox *>(widget_.data())->setChecked(v != 0); }
QString CheckBox::accessibleName() const {
  // A name the design gives goes first: a box too narrow to show its caption.
  if (!designName_.isEmpty())
    return designName_;
  return caption_.isEmpty() ? designedName() : caption_;
}

} // namespace ui

// Text boxes, combo boxes and list boxes.
#include "ui/text_controls.h"

#include "ui/control_parts.h"
#include "ui/form.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QTextCursor>

namespace ui {

namespace {

// A click as the user makes it: the left button pressed and released inside
// the widget, whether or not it already had the focus. The release that ends
// a double-click is no second click.
class ClickRelay : public QObject {
public:
  explicit ClickRelay(Control *c) : control_(c) {}

protected:
  bool eventFilter(QObject *watched, QEvent *e) override {
    const auto type = e->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick)
      return false;
    auto *me = static_cast<QMouseEvent *>(e);
    if (me->button() != Qt::LeftButton)
      return false;
    if (type == QEvent::MouseButtonPress) {
      pressed_ = true;
    } else if (type == QEvent::MouseButtonDblClick) {
      pressed_ = false;
    } else {
      const bool inside =
          static_cast<QWidget *>(watched)->rect().contains(me->position().toPoint());
      const bool click = pressed_ && inside;
      pressed_ = false;
      if (click && control_->enabled() && control_->onClick)
        control_->onClick();
    }
    return false;
  }

private:
  Control *control_;
  bool pressed_ = false;
};

// The edit part of a combo box. A name typed in and confirmed with Enter or
// by leaving the box selects its row, but that is no pick from the list:
// the combo box's Click comes only from the list or the arrow keys.
class ComboEdit : public QLineEdit {
public:
  using QLineEdit::QLineEdit;
  bool typing = false;

protected:
  void keyPressEvent(QKeyEvent *e) override {
    typing = true;
    QLineEdit::keyPressEvent(e);
    typing = false;
  }
  void focusOutEvent(QFocusEvent *e) override {
    typing = true;
    QLineEdit::focusOutEvent(e);
    typing = false;
  }
};

// The length of a text as text() reads it: a line break counts twice.
int crlfLength(const QString &plain) {
  return static_cast<int>(plain.size() + plain.count(QLatin1Char('\n')));
}

// The list widget of a ListBox: clicks and double-clicks are delivered in the
// order a user makes them, whatever events the platform sends.
class ListWidget : public QListWidget {
public:
  explicit ListWidget(QWidget *parent) : QListWidget(parent) {
    // The mouse's clicks are announced on release; a row selected with the
    // keyboard or by code is announced at once. The selection, not the current
    // row: the focus arriving by Tab makes a row current without selecting it,
    // and that is no click.
    QObject::connect(this, &QListWidget::itemSelectionChanged, this, [this] {
      if (!mouse_ && !selectedItems().isEmpty())
        fireClick();
    });
  }
  ListBox *box = nullptr;

protected:
  void mousePressEvent(QMouseEvent *e) override {
    const QScopedValueRollback<bool> byMouse(mouse_, true);
    QListWidget::mousePressEvent(e);
    if (e->button() != Qt::LeftButton)
      return;
    afterDouble_ = false;
    pressRow_ = rowAt(e);
    if (pressRow_ != clickedRow_)
      clickedRow_ = -1;
  }
  void mouseMoveEvent(QMouseEvent *e) override {
    const QScopedValueRollback<bool> byMouse(mouse_, true);
    QListWidget::mouseMoveEvent(e);
  }
  void mouseReleaseEvent(QMouseEvent *e) override {
    const QScopedValueRollback<bool> byMouse(mouse_, true);
    QListWidget::mouseReleaseEvent(e);
    if (e->button() != Qt::LeftButton)
      return;
    const int row = rowAt(e);
    // Pressed on one row and dragged to another, the click goes to the row
    // the drag selected.
    const bool click = !afterDouble_ && row >= 0 && (row == pressRow_ || row == currentRow());
    afterDouble_ = false;
    pressRow_ = -1;
    if (click) {
      clickedRow_ = row;
      fireClick();
    }
  }
  void mouseDoubleClickEvent(QMouseEvent *e) override {
    const QScopedValueRollback<bool> byMouse(mouse_, true);
    const int row = e->button() == Qt::LeftButton ? rowAt(e) : -1;
    if (row < 0) {
      QListWidget::mouseDoubleClickEvent(e);
      return;
    }
    // A double-click whose first click did not reach the row: select it and
    // deliver that click first.
    if (clickedRow_ != row) {
      setCurrentRow(row);
      fireClick();
    }
    clickedRow_ = -1;
    pressRow_ = -1;
    afterDouble_ = true;
    if (box && box->enabled() && box->onDblClick)
      box->onDblClick();
  }

  // Enter on a row does what a double-click on it does; a row the keyboard
  // only made current is clicked first, as a double-click's first click does.
  void keyPressEvent(QKeyEvent *e) override {
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (!enter || (e->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || !box ||
        !box->onDblClick) {
      QListWidget::keyPressEvent(e);
      return;
    }
    e->accept();
    const int row = currentRow();
    if (e->isAutoRepeat() || row < 0 || !box->enabled())
      return;
    if (!item(row)->isSelected())
      setCurrentRow(row); // announced as a click
    if (box && box->enabled() && box->onDblClick)
      box->onDblClick(); // may unload the window: nothing of this list is used after it
  }

private:
  int rowAt(QMouseEvent *e) const { return indexAt(e->position().toPoint()).row(); }
  void fireClick() {
    if (box && box->enabled() && box->onClick)
      box->onClick();
  }
  bool mouse_ = false; // inside a mouse event
  bool afterDouble_ = false;
  int pressRow_ = -1;
  int clickedRow_ = -1;
};

} // namespace

TextBox::TextBox(Form &form, Container *container, QString name, int index, const Props &p)
    : WindowedControl(form, container, std::move(name), index,
                      p.multiLine
                          ? static_cast<QWidget *>(new QPlainTextEdit(parentWidget(container)))
                          : static_cast<QWidget *>(new QLineEdit(parentWidget(container)))),
      maxLength_(p.maxLength) {
  applyProps(p);
  applyColors(widget_, p, QPalette::Base, QPalette::Text);
  if (p.multiLine) {
    multi_ = static_cast<QPlainTextEdit *>(widget_.data());
    multi_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    if (p.scrollBoth) {
      multi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      multi_->setLineWrapMode(QPlainTextEdit::NoWrap);
    }
    // Tab moves on to the next control, as in a single-line box.
    multi_->setTabChangesFocus(true);
    multi_->setPlainText(p.text);
    installFilter(multi_->viewport(), new ClickRelay(this));
    QObject::connect(multi_, &QPlainTextEdit::textChanged, multi_, [this] {
      enforceMaxLength();
      if (onChange)
        onChange();
    });
  } else {
    line_ = static_cast<QLineEdit *>(widget_.data());
    if (p.maxLength > 0)
      line_->setMaxLength(p.maxLength);
    if (p.password) {
      line_->setEchoMode(QLineEdit::Password);
      line_->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    }
    line_->setAlignment(p.alignment == Align::Center  ? Qt::AlignHCenter
                        : p.alignment == Align::Right ? Qt::AlignRight
                                                      : Qt::AlignLeft);
    line_->setText(p.text);
    line_->setCursorPosition(0);
    installFilter(line_, new ClickRelay(this));
    QObject::connect(line_, &QLineEdit::textChanged, line_, [this] {
      if (onChange)
        onChange();
    });
  }
}

QString TextBox::text() const {
  if (line_)
    return line_->text();
  // Line breaks read back as carriage return and line feed.
  return multi_ ? multi_->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"))
                : QString();
}

void TextBox::setText(const QString &t) {
  if (line_) {
    line_->setText(maxLength_ > 0 ? t.left(maxLength_) : t);
    line_->setCursorPosition(0);
  } else if (multi_) {
    QString plain = t;
    settingText_ = true;
    multi_->setPlainText(plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    settingText_ = false;
  }
}

void TextBox::enforceMaxLength() {
  // The limit holds what the user types; code may set a longer text.
  if (settingText_ || maxLength_ <= 0 || !multi_)
    return;
  QTextCursor c = multi_->textCursor();
  while (crlfLength(multi_->toPlainText()) > maxLength_ && c.position() > 0)
    c.deletePreviousChar();
}

int TextBox::selStart() const {
  if (line_)
    return line_->cursorPosition();
  if (!multi_)
    return 0;
  const int pos = multi_->textCursor().position();
  return crlfLength(multi_->toPlainText().left(pos));
}

void TextBox::setSelStart(int pos) {
  if (line_) {
    line_->setCursorPosition(pos);
    return;
  }
  if (!multi_)
    return;
  // Walk the text as text() reads it; a position inside a CR LF pair lands
  // before the line break.
  const QString plain = multi_->toPlainText();
  int at = 0, counted = 0;
  while (at < plain.size()) {
    const int step = plain.at(at) == QLatin1Char('\n') ? 2 : 1;
    if (counted + step > pos)
      break;
    counted += step;
    ++at;
  }
  QTextCursor c = multi_->textCursor();
  c.setPosition(at);
  multi_->setTextCursor(c);
}

ComboBox::ComboBox(Form &form, Container *container, QString name, int index, const Props &p)
    : WindowedControl(form, container, std::move(name), index,
                      new QComboBox(parentWidget(container))) {
  auto *c = combo();
  c->setEditable(true);
  auto *edit = new ComboEdit(c);
  c->setLineEdit(edit);
  c->setInsertPolicy(QComboBox::NoInsert);
  applyProps(p);
  applyColors(c, p, QPalette::Base, QPalette::Text);
  if (p.foreColor) {
    QPalette pal = c->lineEdit()->palette();
    pal.setColor(QPalette::Text, *p.foreColor);
    c->lineEdit()->setPalette(pal);
  }
  c->setEditText(p.text);
  QObject::connect(c, &QComboBox::editTextChanged, c, [this] {
    if (onChange)
      onChange();
  });
  QObject::connect(c, &QComboBox::activated, c, [this, edit] {
    if (!edit->typing && onClick)
      onClick();
  });
}

QComboBox *ComboBox::combo() const { return static_cast<QComboBox *>(widget_.data()); }
QString ComboBox::text() const { return widget_ ? combo()->currentText() : QString(); }
void ComboBox::setText(const QString &t) {
  if (widget_)
    combo()->setEditText(t);
}
void ComboBox::addItem(const QString &item) {
  if (widget_) {
    // Adding an item selects nothing and leaves the text as it was.
    const QString keep = combo()->currentText();
    const int selected = combo()->currentIndex();
    combo()->addItem(item);
    combo()->setCurrentIndex(selected);
    combo()->setEditText(keep);
  }
}
int ComboBox::listCount() const { return widget_ ? combo()->count() : 0; }
QString ComboBox::list(int i) const { return widget_ ? combo()->itemText(i) : QString(); }
int ComboBox::listIndex() const { return widget_ ? combo()->currentIndex() : -1; }

ListBox::ListBox(Form &form, Container *container, QString name, int index, const Props &p)
    : WindowedControl(form, container, std::move(name), index,
                      new ListWidget(parentWidget(container))) {
  static_cast<ListWidget *>(widget_.data())->box = this;
  applyProps(p);
  applyColors(list(), p, QPalette::Base, QPalette::Text);
}

ListBox::~ListBox() {
  if (widget_)
    static_cast<ListWidget *>(widget_.data())->box = nullptr;
}

QColor ListBox::foreColor() const { return list()->palette().color(QPalette::Text); }

void ListBox::setForeColor(const QColor &c) {
  QPalette pal = list()->palette();
  pal.setColor(QPalette::Text, c);
  list()->setPalette(pal);
}

QListWidget *ListBox::list() const { return static_cast<QListWidget *>(widget_.data()); }
void ListBox::addItem(const QString &item) { list()->addItem(item); }
void ListBox::clear() { list()->clear(); }
int ListBox::listCount() const { return list()->count(); }
QString ListBox::list(int i) const {
  auto *it = list()->item(i);
  return it ? it->text() : QString();
}
// The selected row: while a selection is being announced the current row may
// not have caught up with it yet.
int ListBox::listIndex() const {
  const QList<QListWidgetItem *> selected = list()->selectedItems();
  return selected.isEmpty() ? -1 : list()->row(selected.front());
}
void ListBox::setListIndex(int i) { list()->setCurrentRow(i); }
QString ListBox::text() const {
  const QList<QListWidgetItem *> selected = list()->selectedItems();
  return selected.isEmpty() ? QString() : selected.front()->text();
}
void ListBox::setSorted(bool sorted) { list()->setSortingEnabled(sorted); }

} // namespace ui

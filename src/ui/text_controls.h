#pragma once
// Controls that hold text: text boxes, combo boxes, list boxes.

#include "ui/control.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace ui {

class TextBox : public WindowedControl {
public:
  TextBox(Form &form, Container *container, QString name, int index, const Props &p);
  QString kindName() const override { return QStringLiteral("text box"); }
  QString text() const;
  void setText(const QString &t);
  int maxLength() const { return maxLength_; }
  // The caret, counted in text() (a line break counts as its two characters).
  int selStart() const;
  void setSelStart(int pos);

private:
  // Cuts what the user typed or pasted beyond the maximum length.
  void enforceMaxLength();
  QLineEdit *line_ = nullptr;
  QPlainTextEdit *multi_ = nullptr;
  int maxLength_ = 0;
  bool settingText_ = false;
};

class ComboBox : public WindowedControl {
public:
  ComboBox(Form &form, Container *container, QString name, int index, const Props &p);
  QString kindName() const override { return QStringLiteral("combo box"); }
  QString text() const;
  void setText(const QString &t);
  void addItem(const QString &item);
  int listCount() const;
  QString list(int i) const;
  int listIndex() const; // -1 while no item is selected
  QComboBox *combo() const;
};

// Click comes on the release of a press on a row, when the keyboard or code
// (setListIndex) selects a row, and once for a click on the selected row; a
// double-click always comes after the click of its row. Enter on a row is
// its double-click.
class ListBox : public WindowedControl {
public:
  ListBox(Form &form, Container *container, QString name, int index, const Props &p);
  ~ListBox() override;
  QString kindName() const override { return QStringLiteral("list box"); }
  void addItem(const QString &item);
  void clear();
  int listCount() const;
  QString list(int i) const;
  int listIndex() const;
  void setListIndex(int i);
  QColor foreColor() const;
  void setForeColor(const QColor &c);
  // The selected item's text, empty when none is selected.
  QString text() const;
  // Items go in in alphabetical order, whatever order they are added in.
  void setSorted(bool sorted);
  QListWidget *list() const;
};

} // namespace ui

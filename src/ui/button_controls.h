#pragma once
// Controls clicked to act or to choose: command, option and check buttons.

#include "ui/control.h"

namespace ui {

class CommandButton : public WindowedControl {
public:
  CommandButton(Form &form, Container *container, QString name, int index, const Props &p);
  QString kindName() const override { return QStringLiteral("command button"); }
  QString caption() const { return caption_; }
  QString accessibleName() const override;
  void click();
  // Escape anywhere in the window clicks this button, as it does a desktop
  // dialog's Cancel button.
  void setCancel();

private:
  QString caption_;
};

class OptionButton : public WindowedControl {
public:
  OptionButton(Form &form, Container *container, QString name, int index, const Props &p);
  QString kindName() const override { return QStringLiteral("option button"); }
  bool value() const;
  void setValue(bool v);
  QString accessibleName() const override;

private:
  QString caption_;
};

class CheckBox : public WindowedControl {
public:
  CheckBox(Form &form, Container *container, QString name, int index, const Props &p);
  QString kindName() const override { return QStringLiteral("check box"); }
  int value() const;
  void setValue(int v);
  QString accessibleName() const override;

private:
  QString caption_;
};

} // namespace ui

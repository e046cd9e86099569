#pragma once
// Routes a window's resize, state, activation and close events to its form.

#include <QObject>

namespace ui {

class Form;

class FormEvents : public QObject {
public:
  FormEvents(Form *form, QObject *parent) : QObject(parent), form_(form) {}
  // The form is going: its window's last events go nowhere.
  void detach() { form_ = nullptr; }

protected:
  bool eventFilter(QObject *watched, QEvent *e) override;

private:
  Form *form_;
};

} // namespace ui

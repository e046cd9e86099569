#pragma once
#include "ui/form.h"

// The two reference lists share one design: a find box over a sorted list on
// the left, the selected entry's fields on the right.
class ListWindow : public ui::Form {
public:
  struct Layout {
    QString caption;
    double clientWidth, clientHeight;
  };
  ListWindow(QString name, const Layout &layout) : Form(std::move(name)), layout_(layout) {}

protected:
  ui::WindowProps windowProps() const override;
  void design() override;

private:
  const Layout &layout_;
};

class Form32 : public ListWindow {
public:
  Form32();
};

class Form33 : public ListWindow {
public:
  Form33();
};

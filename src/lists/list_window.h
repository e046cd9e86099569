#pragma once
#include "ui/form.h"

#include <vector>

// The two reference lists share one design: a find box over a sorted list on
// the left, the selected entry's fields on the right. Each window gives its
// own values for that design in a Layout.
class ListWindow : public ui::Form {
public:
  // One detail field and the label that names it.
  struct Field {
    int label;         // index in LblPatients
    ui::TRect caption; // where the label sits
    const char *text;  // the label's caption
    int field;         // index in txtFields
    ui::TRect box;     // where the field sits
    bool multiLine;    // several lines with a vertical scroll bar
    int maxLength;     // single-line fields; 0 = no limit
    bool bold;         // Arial 8.25 bold, else the plain default font
  };
  struct Layout {
    QString caption;
    double clientWidth, clientHeight;
    QString icon;
    QString listCaption;
    ui::TRect listFrame;
    double listHeight;
    std::vector<const char *> items;
    QString detailCaption;
    ui::TRect detailFrame;
    bool buttonsInDetail; // cmdAdd and cmdDelete inside Frame1, else on the window
    double addLeft, deleteLeft, buttonsTop;
    std::vector<Field> fields; // top to bottom
  };

  ListWindow(QString name, const Layout &layout) : Form(std::move(name)), layout_(layout) {}
  const Layout &layout() const { return layout_; }

  ui::Ref<ui::Frame> Frame2{"Frame2"};
  ui::Ref<ui::TextBox> Text1{"Text1"};
  ui::Ref<ui::ListBox> List1{"List1"};
  ui::Ref<ui::Frame> Frame1{"Frame1"};
  ui::ControlArray<ui::Label> LblPatients{"LblPatients"};
  ui::ControlArray<ui::TextBox> txtFields{"txtFields"};
  ui::Ref<ui::CommandButton> cmdAdd{"cmdAdd"};
  ui::Ref<ui::CommandButton> cmdDelete{"cmdDelete"};

  void Form_Load() override;
  void List1_Click();

protected:
  ui::WindowProps windowProps() const override;
  void design() override;
  void bind() override;

private:
  void designButtons(ui::Container *in);
  const Layout &layout_;
};

// The list of medications.
class Form32 : public ListWindow {
public:
  Form32();
};

// The list of illnesses.
class Form33 : public ListWindow {
public:
  Form33();
};

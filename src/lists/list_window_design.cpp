/*
 * Supplies the two fixed layouts for ListWindow and the code that builds a window from either one.
 * kMedications and kIllnesses are tables made with the name, memo and line helpers. Form32 and
 * Form33 each pass one of them to the ListWindow constructor, which keeps only a reference, so the
 * tables live at namespace scope. design() reads the layout to create the list panel and the
 * detail panel, with one label and box per Field, and places Add and Delete either on the window
 * or inside the detail frame. It then sets the tab order along the same path.
 */
#include "lists/list_window.h"

#include <QApplication>

namespace {

using Field = ListWindow::Field;

// Field kinds of the detail panel.
Field name(int label, ui::TRect caption, const char *text, ui::TRect box) {
  // A name field always uses txtFields(2), the box List1_Click writes the selected entry into. It
  // is single-line, limited to 100 characters, and bold. No other field in either table uses index
  // 2.
  return {label, caption, text, 2, box, false, 100, true};
}
Field memo(int label, ui::TRect caption, const char *text, int field, ui::TRect box) {
  // A memo is multi-line with a vertical scroll bar, has no length limit, and uses the plain font.
  return {label, caption, text, field, box, true, 0, false};
}
Field line(int label, ui::TRect caption, const char *text, int field, ui::TRect box, int maxLength,
           bool bold) {
  // A line is single-line, and the caller chooses its length limit and whether it is bold.
  return {label, caption, text, field, box, false, maxLength, bold};
}

const ListWindow::Layout kMedications{
    .caption = QStringLiteral("Medications"),
    .clientWidth = 10065,
    .clientHeight = 7935,
    .icon = QStringLiteral("window-medications"),
    .listCaption = QStringLiteral("Medications List"),
    .listFrame = {90, 120, 3870, 7770},
    .listHeight = 6885,
    .items = {"Advil", "Ampicillin 500 mg", "Gastrimut", "Tavanic 500 mg"},
    .detailCaption = QStringLiteral("Medications"),
    .detailFrame = {4005, 120, 5970, 7770},
    .buttonsInDetail = false,
    .addLeft = 9090,
    .deleteLeft = 9495,
    .buttonsTop = 45,
    .fields = {
        name(1, {225, 405, 1005, 225}, "Name", {1850, 375, 3900, 315}),
        memo(6, {225, 780, 1290, 600}, "Composition/ Properties", 0, {1850, 750, 3900, 750}),
        line(0, {225, 1575, 1425, 270}, "Form/Contents", 9, {1850, 1560, 3645, 285}, 50, false),
        memo(4, {225, 1935, 1290, 630}, "Dosage and Administration", 1, {1850, 1920, 3900, 750}),
        memo(9, {225, 2790, 1185, 660}, "Therapeutic Indications", 7, {1850, 2760, 3900, 750}),
        memo(8, {225, 3600, 1500, 720}, "ContraIndications Warnings Precautions", 6,
             {1850, 3600, 3900, 750}),
        memo(11, {225, 4470, 1230, 225}, "Interaction with Other Drugs", 4,
             {1850, 4440, 3900, 750}),
        memo(7, {225, 5280, 1440, 495}, "Side Effects and Reactions", 3, {1850, 5265, 3900, 750}),
        memo(5, {210, 6075, 1560, 540}, "Manufacturer and Marketing", 5, {1830, 6090, 3900, 750}),
        memo(3, {225, 6915, 1380, 645}, "Additional Information and Notes", 8,
             {1845, 6900, 3900, 750}),
    }};

const ListWindow::Layout kIllnesses{
    .caption = QStringLiteral("ILLnesses"),
    .clientWidth = 9915,
    .clientHeight = 6600,
    .icon = QStringLiteral("window-illnesses"),
    .listCaption = QStringLiteral("ILLnesses List"),
    .listFrame = {90, 120, 3870, 6400},
    .listHeight = 4935,
    .items = {"Diabetes", "Migraine", "Pneumonia", "Ulcer"},
    .detailCaption = QStringLiteral("ILLnesses"),
    .detailFrame = {4005, 120, 5865, 6400},
    .buttonsInDetail = true,
    .addLeft = 4830,
    .deleteLeft = 5235,
    .buttonsTop = 165,
    .fields = {
        name(1, {165, 600, 1005, 225}, "Description", {1545, 570, 4100, 315}),
        line(2, {165, 1080, 1005, 225}, "Code", 3, {1545, 1050, 4100, 315}, 100, true),
        memo(4, {160, 1485, 1290, 240}, "Symptoms", 1, {1545, 1530, 4100, 1000}),
        memo(8, {165, 2775, 1065, 255}, "Causes", 6, {1545, 2745, 4100, 1000}),
        memo(0, {165, 4035, 1230, 225}, "Medications", 0, {1545, 4005, 4100, 1000}),
        memo(11, {165, 5250, 1230, 225}, "Notes", 4, {1545, 5220, 4100, 1000}),
    }};

// The desktop's 3-D highlight colour, the list's background.
QColor threeDHighlight() { return QApplication::palette().color(QPalette::Light); }

} // namespace

Form32::Form32() : ListWindow(QStringLiteral("Form32"), kMedications) {}
Form33::Form33() : ListWindow(QStringLiteral("Form33"), kIllnesses) {}

// Everything except the icon comes from the layout. The window is not centred, unlike the clinical
// windows.
ui::WindowProps ListWindow::windowProps() const {
  return {.caption = layout_.caption,
          .clientWidth = layout_.clientWidth,
          .clientHeight = layout_.clientHeight,
          .icon = layout_.icon};
}

// A null container places the buttons on the window itself. Frame1's pointer places them inside
// the detail panel.
void ListWindow::designButtons(ui::Container *in) {
  auto picture = [](const char *art, const char *tip) {
    return ui::Props{.backColor = ui::kRed,
                     .toolTip = QString::fromLatin1(tip),
                     .picture = QString::fromLatin1(art)};
  };
  // The button rectangle is 360 wide and 350 high, and only its left and top come from the layout.
  button(cmdAdd, in, {layout_.addLeft, layout_.buttonsTop, 360, 350}, picture("list-add", "Add"));
  button(cmdDelete, in, {layout_.deleteLeft, layout_.buttonsTop, 360, 350},
         picture("list-delete", "Delete"));
}

void ListWindow::design() {
  // On the window the buttons lie over the detail panel's top edge.
  if (!layout_.buttonsInDetail)
    designButtons(nullptr);

  frame(Frame2, nullptr, layout_.listFrame,
        {.caption = layout_.listCaption, .font = ui::sansBold()});
  textBox(
      Text1, Frame2.get(), {105, 300, 3630, 315},
      {.text = QStringLiteral("Find"), .font = ui::sansBold(), .toolTip = QStringLiteral("Find")});
  // The list starts at y 705 inside Frame2. For medications it ends at 705 + 6885 = 7590, within
  // the frame height of 7770.
  listBox(List1, Frame2.get(), {90, 705, 3630, layout_.listHeight},
          {.font = ui::sansBold(), .foreColor = ui::kNavy, .backColor = threeDHighlight()});
  List1->setSorted(true);
  for (const char *item : layout_.items)
    List1->addItem(QString::fromLatin1(item));

  frame(Frame1, nullptr, layout_.detailFrame,
        {.caption = layout_.detailCaption, .font = ui::sansBold()});
  if (layout_.buttonsInDetail)
    designButtons(Frame1.get());
  // The tab order starts at the Find box and the list, adds each field's box in table order, and
  // then Add and Delete. Both buttons exist by this point in either branch.
  std::vector<ui::WindowedControl *> order{Text1.get(), List1.get()};
  for (const Field &f : layout_.fields) {
    label(LblPatients, f.label, Frame1.get(), f.caption,
          {.caption = QString::fromLatin1(f.text),
           .font = ui::arialBold(),
           .foreColor = ui::kRed,
           .transparent = true});
    ui::Props box{.foreColor = ui::kNavy, .maxLength = f.maxLength, .multiLine = f.multiLine};
    if (f.bold)
      box.font = ui::arialBold();
    // textBox returns the box it created, and that box's address joins the tab order in the same
    // pass.
    order.push_back(&textBox(txtFields, f.field, Frame1.get(), f.box, box));
  }
  order.push_back(cmdAdd.get());
  order.push_back(cmdDelete.get());
  // The order is applied once, after every control in it has been created.
  tabOrder(order);
}

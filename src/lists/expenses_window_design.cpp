/*
 * Builds the expense window's controls. A dark red strip at the bottom holds the picture buttons
 * OK and Cancel, and a frame above it holds the captioned entries. Helpers in the anonymous
 * namespace give captions, entry boxes, pick boxes and hidden buttons their shared properties, so
 * design() passes only what differs. The tab order set at the end goes through the entries, then
 * the buttons, and puts the date last.
 */
#include "lists/expenses_window.h"

namespace {

// The same colour fills the button strip and the Expenses frame's caption.
const QColor kStrip = ui::vbRGB(122, 43, 43);

ui::Props fieldCaption(const char *text) {
  return {.caption = QString::fromLatin1(text),
          .font = ui::sansBold(),
          .foreColor = ui::kDarkRed,
          .wordWrap = false};
}

// With the defaults 0 and false, this gives a single-line box with no length limit. Notes calls
// entry(0, true) to get an unlimited multi-line box.
ui::Props entry(int maxLength = 0, bool multiLine = false) {
  return {.foreColor = ui::kNavy, .maxLength = maxLength, .multiLine = multiLine};
}

// The category and item boxes write bold; the date box keeps the plain font.
ui::Props pickBox(bool bold) {
  ui::Props p{.foreColor = ui::kNavy};
  if (bold)
    p.font = ui::sansBold();
  return p;
}

// Add and Delete beside the category and item boxes are never shown here.
ui::Props hiddenButton(const char *picture, const char *tip) {
  return {.visible = false,
          .toolTip = QString::fromLatin1(tip),
          .picture = QString::fromLatin1(picture)};
}

} // namespace

ui::WindowProps Form4::windowProps() const {
  return {.caption = QStringLiteral("Expenses"),
          .clientWidth = 8205,
          .clientHeight = 4200,
          .icon = QStringLiteral("window-expenses")};
}

void Form4::design() {
  // The strip spans the full client width of 8205. Its top at 3765 plus its height of 435 equals
  // the client height of 4200.
  picture(PictureButtonsBack, nullptr, {0, 3765, 8205, 435}, {.backColor = kStrip});
  alignBottom(*PictureButtonsBack);
  // With the top at -30, the 420-high buttons end at 390, which is inside the 435-high strip.
  button(CmdOK, PictureButtonsBack.get(), {2400, -30, 1440, 420},
         {.picture = QStringLiteral("button-ok"), .hand = true});
  button(CmdCancel, PictureButtonsBack.get(), {4400, -30, 1440, 420},
         {.picture = QStringLiteral("button-cancel"), .hand = true});
  // The words are in the pictures only; a screen reader gets them as names.
  CmdOK->widget()->setAccessibleName(QStringLiteral("OK"));
  CmdCancel->widget()->setAccessibleName(QStringLiteral("Cancel"));
  CmdCancel->setCancel();

  frame(Frame1, nullptr, {75, 105, 7860, 3540},
        {.caption = QStringLiteral("Expenses"), .font = ui::sansBold(), .foreColor = kStrip});
  ui::Container *in = Frame1.get();
  label(Label1, in, {150, 555, 870, 240}, fieldCaption("Category"));
  // The category list has four fixed entries. The item combo below starts empty.
  combo(Combo1, in, {1150, 510, 2180, 315}, pickBox(true));
  for (const char *category : {"Bills", "Medical Supplies", "Office Supplies", "Payroll"})
    Combo1->addItem(QString::fromLatin1(category));
  label(Label2, in, {150, 1005, 810, 315}, fieldCaption("Item"));
  combo(Combo2, in, {1150, 990, 2180, 315}, pickBox(true));
  label(Label6, in, {150, 1470, 855, 255}, fieldCaption("Quantity"));
  textBox(Text3, in, {1150, 1455, 2180, 285}, entry(18));
  label(Label3, in, {150, 1920, 855, 255}, fieldCaption("Amount"));
  textBox(Text1, in, {1150, 1905, 2180, 285}, entry(18));
  label(Label4, in, {150, 2370, 660, 225}, fieldCaption("Date"));
  combo(Combo3, in, {1150, 2340, 2180, 315}, pickBox(false));
  label(Label7, in, {4335, 450, 1035, 240}, fieldCaption("Company"));
  // Company allows up to 200 characters over several lines, and adds a tooltip on top of the
  // shared entry look.
  ui::Props company = entry(200, true);
  company.toolTip = QStringLiteral("Drag and Drop from Windows Address Book");
  textBox(Text4, in, {4335, 700, 3300, 825}, company);
  label(Label5, in, {4335, 1590, 630, 180}, fieldCaption("Notes"));
  textBox(Text2, in, {4335, 1815, 3300, 915}, entry(0, true));
  button(Command1, in, {7125, 195, 450, 420},
         {.backColor = ui::kNavy,
          .toolTip = QStringLiteral("Address Book"),
          .picture = QStringLiteral("expenses-address-book")});
  // The hidden buttons sit just right of the category combo (y 490) and the item combo (y 980),
  // where a visible Add or Delete pair would go.
  button(ComboCategoryAdd, in, {3330, 490, 300, 300}, hiddenButton("address-add", "Add"));
  button(ComboCategorydelete, in, {3645, 490, 300, 300}, hiddenButton("address-delete", "Delete"));
  button(ComboItemAdd, in, {3345, 980, 300, 300}, hiddenButton("address-add", "Add"));
  button(ComboItemDelete, in, {3645, 980, 300, 300}, hiddenButton("address-delete", "Delete"));

  // The date combo, Combo3, comes last, after the address-book button. Tabbing from Amount
  // therefore goes to Company, not to Date.
  tabOrder({Combo1.get(), Combo2.get(), Text3.get(), Text1.get(), Text4.get(), Text2.get(),
            CmdCancel.get(), CmdOK.get(), Command1.get(), Combo3.get()});
}

/*
 * Lays out the patient search window on a red background. A top frame holds one combo for a name.
 * A criteria frame holds two field-and-value rows joined by AND, followed by Find Next, Exact
 * Match and Filter. Helpers in the anonymous namespace give frames, labels and entries their
 * shared fonts and colours, so each call in design() lists only what differs.
 */
#include "lists/find_window.h"

namespace {

// This is the larger bold font for the "=" labels between each criterion's field and its value.
const ui::Font kEquals{QStringLiteral("Arial"), 13.5, true};

// Frames keep the system's button face on the dark red window.
ui::Props frameProps(const char *caption) {
  // Frames get a red caption, and their background is set explicitly so they do not take on the
  // window's red.
  return {.caption = QString::fromLatin1(caption),
          .font = ui::arialBold(),
          .foreColor = ui::kRed,
          .backColor = ui::buttonFace()};
}

ui::Props labelProps(const char *caption, ui::Font font = ui::arialBold()) {
  return {.caption = QString::fromLatin1(caption),
          .font = font,
          .foreColor = ui::kRed,
          .wordWrap = false};
}

// `name` is what a screen reader calls a box whose only caption is "=".
ui::Props entry(const char *text = "", const char *name = "") {
  // The defaults give an empty box with no screen-reader name. The name combo uses entry() with no
  // arguments.
  return {.text = QString::fromLatin1(text),
          .font = ui::arialBold(),
          .foreColor = ui::kNavy,
          .accessibleName = QString::fromLatin1(name)};
}

} // namespace

ui::WindowProps Form7::windowProps() const {
  return {.caption = QStringLiteral("Find Patients"),
          .clientWidth = 5340,
          .clientHeight = 2415,
          .backColor = ui::kRed,
          .icon = QStringLiteral("window-find")};
}

void Form7::design() {
  frame(Frame3, nullptr, {60, 30, 5200, 690}, frameProps("Enter Part of  or  Whole Patient Name"));
  combo(Combo4, Frame3.get(), {915, 255, 3795, 315}, entry());
  // The hint picture starts hidden beside the name combo.
  image(Image1, Frame3.get(), {4845, 240, 210, 330},
        {.visible = false, .picture = QStringLiteral("find-hint")});

  frame(Frame1, nullptr, {60, 720, 5200, 1620}, frameProps("or Enter Criteria"));
  ui::Container *in = Frame1.get();
  // The first criterion shows FirstName at the start, and its list offers FirstName, LastName and
  // City.
  combo(Combo1, in, {915, 285, 1785, 315}, entry("FirstName", "First Criterion"));
  for (const char *field : {"FirstName", "LastName", "City"})
    Combo1->addItem(QString::fromLatin1(field));
  // Label1 indices 0 and 1 are the two "=" signs, one on each criterion row.
  label(Label1, 0, in, {2760, 255, 315, 270}, labelProps("=", kEquals));
  textBox(Text1, in, {3090, 285, 1965, 285}, entry("", "First Criterion Value"));
  label(Label2, in, {345, 780, 375, 240}, labelProps("AND"));
  // The second criterion's list offers only the first name, whatever its box shows.
  combo(Combo2, in, {915, 735, 1785, 330}, entry("LastName", "Second Criterion"));
  Combo2->addItem(QStringLiteral("FirstName"));
  label(Label1, 1, in, {2775, 720, 270, 300}, labelProps("=", kEquals));
  textBox(Text2, in, {3090, 735, 1965, 330}, entry("", "Second Criterion Value"));
  button(PFindNextRecord, in, {90, 1125, 1065, 390},
         {.caption = QStringLiteral("Find Next"), .font = ui::arialBold()});
  checkBox(
      Check1, in, {1350, 1125, 990, 375},
      {.caption = QStringLiteral("Exact Match"), .font = ui::arialBold(), .foreColor = ui::kRed});
  button(PFilterRecords, in, {2430, 1125, 1200, 390},
         {.caption = QStringLiteral("Filter"),
          .font = ui::arialBold(),
          .toolTip =
              QStringLiteral("Filter will show only the Records that match your Search Critirea")});

  // The tab order goes from the second value box (Text2) back to the second criterion's combo
  // (Combo2). It then reaches Filter before Exact Match and Find Next, which is the reverse of
  // their left-to-right order.
  tabOrder({Combo4.get(), Combo1.get(), Text1.get(), Text2.get(), Combo2.get(),
            PFilterRecords.get(), Check1.get(), PFindNextRecord.get()});
}

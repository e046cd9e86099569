// FramePatientGrid: appointments and family on the left, the patients grid on
// the right.
#include "patient/patient_window.h"
#include "patient/sections/section_style.h"

// Appointments and family fill a left column from 120 to 6900; the patients grid runs from 7050 to
// 10850.
void Form1::designGridSection() {
  using namespace section_style;
  ui::Container *in = FramePatientGrid.get();

  ui::PictureBox &appts = buttonStrip(*this, in, {120, 300, 6780, 405}, "Appointments");
  auto appt = [&](double slot, int i, const char *picture, const char *tip) {
    // CommandApptEdit indices differ from slot order, Save being index 4 in slot 3; the 8-step
    // strip jumps to 4.5 and 7 to set the log and call buttons apart.
    button(CommandApptEdit, i, &appts, stripSlot(appts, 8, slot),
           pictureButton(picture, tip, false));
  };
  appt(0, 0, "appt-add", "Add");
  appt(1, 5, "appt-edit", "Edit");
  appt(2, 1, "appt-delete", "Delete");
  appt(3, 4, "appt-save", "Save");
  appt(4.5, 2, "appt-log-cancelled", "Log as Canceled Appointment");
  appt(5.5, 3, "appt-log-missed", "Log as Missed Appointment");
  appt(7, 6, "appt-call", "Call Patient");

  // The four views of the appointments list are one group of their own.
  ui::PictureBox &views = picture(in, {120, 765, 6780, 345}, {.backColor = ui::kLightText});
  auto view = [&](int i, double left, const char *caption) {
    // Returns the option so the caller can set the default; Cancelled takes index 3 and Missed
    // index 2, so indices do not follow left-to-right order.
    return &option(
        OptionShowAppts, i, &views, {left, 45, 1380, 255},
        {.caption = QString::fromLatin1(caption), .font = ui::arialBold(), .foreColor = ui::kRed});
  };
  view(0, 150, "Appoints")->setValue(true);
  view(1, 1800, "History");
  view(3, 3450, "Cancelled");
  view(2, 5100, "Missed");

  ListSheet apptList(*this, in, {120, 1170, 6780, 1815},
                     {{"Date", 1350}, {"Time", 1200}, {"Purpose", 0}});
  // LabelFill 20 to 22, shown only while record 1 is current.
  label(LabelFill, 20, &apptList.box(), apptList.cell(0, 0), listCell("4/5/2004"));
  label(LabelFill, 21, &apptList.box(), apptList.cell(0, 1), listCell("2:30 PM"));
  label(LabelFill, 22, &apptList.box(), apptList.cell(0, 2), listCell("Chest and X-rays Checkup"));

  ui::PictureBox &family = buttonStrip(*this, in, {120, 3105, 6780, 405}, "Family");
  auto member = [&](double slot, int i, const char *picture, const char *tip) {
    // The three family buttons fill a 3-step strip with no gap.
    button(CommandFamily, i, &family, stripSlot(family, 3, slot),
           pictureButton(picture, tip, false));
  };
  member(0, 0, "family-add-new", "Add New Patient as Family Member");
  member(1, 1, "family-add-existing", "Add Existing Patient as Family Member");
  member(2, 2, "family-delete", "Delete From Family");

  label(in, {120, 3630, 1300, 255}, fieldLabel("Family Member", kCaption));
  // ComboFamily and the balance box beside it are not written by the sample fill.
  combo(ComboFamily, in, {1440, 3585, 2880, 315}, dataBox());
  label(in, {4560, 3630, 800, 255}, fieldLabel("Balance", kCaption));
  textBox(in, {5400, 3600, 1500, 285}, dataBox());

  // Drawn without rows: nothing fills it.
  const ListSheet familyList(
      *this, in, {120, 4035, 6780, 2235},
      {{"First Name", 1650}, {"Last Name", 1650}, {"Relation", 1500}, {"Balance", 0}});

  buttonStrip(*this, in, {7050, 300, 3800, 405}, "Patients");
  ListSheet grid(*this, in, {7050, 765, 3800, 5505}, {{"First Name", 1725}, {"Last Name", 0}});
  // Every record of the demo, whichever one is shown.
  static const char *const patients[][2] = {
      {"Marenne", "Vostrel"},
      {"Senna", "Dalvo"},
      {"Bastin", "Vostrel"},
  };
  // These cells get no LabelFill index, so PFillTextsData never touches them; row r holds the r-th
  // name pair, giving three rows.
  int row = 0;
  for (const auto &p : patients) {
    label(&grid.box(), grid.cell(row, 0), listCell(p[0]));
    label(&grid.box(), grid.cell(row, 1), listCell(p[1]));
    ++row;
  }
}

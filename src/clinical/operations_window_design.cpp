// Form8: the controls as the window opens.
#include "clinical/clinical_style.h"
#include "clinical/operations_window.h"

using namespace clinical_style;

ui::WindowProps Form8::windowProps() const {
  return {.caption = QStringLiteral("Operations / Hospitalizations"),
          .clientWidth = 5760,
          .clientHeight = 7035,
          .centred = true};
}

void Form8::design() {
  // The three combos share navy text on a white background.
  const ui::Props navyCombo{.foreColor = ui::kNavy, .backColor = QColor(Qt::white)};

  frame(Frame3, nullptr, {90, 135, 5550, 6570},
        {.caption = QStringLiteral("Operation / Hospitalization"), .font = ui::sansBold()});
  // All the fields below are placed relative to Frame3, not to the window.
  ui::Container *in = Frame3.get();
  // Labels sit at x 150 and their boxes at x 1320, with each row roughly 450 lower than the one
  // before.
  label(LblPatients, 9, in, {150, 510, 600, 225}, fieldLabel("Name"));
  // These two entries are the only names ComboHospitalSurgicalList_Click turns into a code. An
  // entry added here gets a code only if a matching check is added there.
  combo(ComboHospitalSurgicalList, in, {1320, 510, 3825, 315}, navyCombo);
  ComboHospitalSurgicalList->addItem(QStringLiteral("Appendix Removal"));
  ComboHospitalSurgicalList->addItem(QStringLiteral("Kidney Removal"));
  button(CmdExaminationEdit, 1, in, {5160, 645, 240, 240}, pictureButton("examwin-add", "Add"));
  button(CmdExaminationEdit, 2, in, {5145, 1095, 240, 240},
         pictureButton("examwin-delete", "Delete"));
  label(LblPatients, 3, in, {150, 975, 405, 225}, fieldLabel("Code"));
  // txtFields(0) is the Code box that the click handler writes into.
  textBox(txtFields, 0, in, {1320, 960, 3795, 285}, dataBox(100));
  label(LblPatients, 2, in, {150, 1380, 1020, 225}, fieldLabel("Description"));
  textBox(txtFields, 1, in, {1320, 1410, 4065, 870}, memoBox());
  label(LblPatients, 5, in, {150, 2475, 900, 225}, fieldLabel("Location"));
  combo(ComboLocationList, in, {1320, 2445, 3825, 315}, navyCombo);
  for (const char *place : {"Jounieh Clinic", "Achrafieh Clinic", "Hospital Jitawi"})
    ComboLocationList->addItem(QString::fromLatin1(place));
  label(LblPatients, 0, in, {150, 2895, 405, 225}, fieldLabel("Date"));
  // Combo1 is the date combo. Form_Load writes today's short date into it.
  combo(Combo1, in, {1305, 2880, 1965, 315}, navyCombo);
  label(LblPatients, 6, in, {150, 3360, 915, 225}, fieldLabel("Duration"));
  textBox(txtFields, 4, in, {1320, 3345, 1920, 285}, dataBox(50));
  label(LblPatients, 8, in, {150, 3795, 1005, 225}, fieldLabel("Total Cost"));
  textBox(TextTotalCost, in, {1320, 3765, 1935, 285}, dataBox(50));
  // Payment Notes sits in a second column at x 3435, level with the cost and fee rows.
  label(LblPatients, 7, in, {3435, 3930, 1350, 225}, fieldLabel("Payment Notes"));
  textBox(txtFields, 2, in, {3375, 4170, 1995, 705}, memoBox());
  label(LblPatients, 1, in, {150, 4185, 1080, 225}, fieldLabel("Doctor's Fee"));
  textBox(TextFee, in, {1320, 4170, 1935, 285}, dataBox(50));
  // Label indices run from 0 to 9, except Payment, which uses 59.
  label(LblPatients, 59, in, {150, 4560, 765, 225}, fieldLabel("Payment"));
  textBox(TextPayment, in, {1320, 4560, 1950, 285}, dataBox(50));
  label(LblPatients, 4, in, {150, 5055, 630, 225}, fieldLabel("Notes"));
  textBox(txtFields, 6, in, {1320, 5010, 4065, 1110}, memoBox());

  // The buttons start at y 6480, while Frame3 ends at 135 + 6570 = 6705, so they overlap its edge.
  lettered(button(CmdOK, nullptr, {1485, 6480, 1440, 420}, letteredButton("button-ok")), "OK");
  lettered(button(CmdCancel, nullptr, {3045, 6480, 1440, 420}, letteredButton("button-cancel")),
           "Cancel");
  CmdCancel->setCancel();

  // The buttons overlap the frame's bottom edge; they lie in front of it so
  // their words show.
  CmdCancel->zOrder();
  // The buttons do not overlap each other: OK ends at 1485 + 1440 = 2925, and Cancel starts at
  // 3045.
  CmdOK->zOrder();

  // The shadows: drawn on the window's surface beneath every control; placed
  // when the window opens.
  for (int i : {1, 5, 4})
    shadow(*this, Shape1, i);
}

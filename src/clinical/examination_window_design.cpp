// Form10: the controls as the window opens.
#include "clinical/clinical_style.h"
#include "clinical/examination_window.h"

#include <QStringList>

using namespace clinical_style;

namespace {

// The selection list before any box is clicked: what the automatic
// prescription and accounting do. Leading and trailing spaces are part of the rows.
const char *const kIntroduction[] = {
    "              Automatic",   "     Illnesses Prescriptions ",
    ".Each Illness may be",      " Assigned many Medications",
    ".Same Medication may be ",  "  Assigned to many Illnesses",
    ".Same Medication may have", " Different Prescriptions for",
    " Different Illnesses.",     "",
    "             Accounting",   ".Accounting Automatically",
    "  Updated with:",           "  Diagnosis, Location, ",
    "  Date, Fee, Payment",      ".",
};

} // namespace

// The client height equals the bottom band's top plus its height: 6675 + 435 = 7110, and its width
// is the band's 10995.
ui::WindowProps Form10::windowProps() const {
  return {.caption = QStringLiteral("Examination and Treatments"),
          .clientWidth = 10995,
          .clientHeight = 7110,
          .centred = true};
}

void Form10::design() {
  designFrames();
  designPickLists();

  // The band is placed exactly at its final spot, flush with the 7110 client height, before being
  // aligned to the bottom.
  picture(PictureButtonsBack, nullptr, {0, 6675, 10995, 435}, {});
  alignBottom(*PictureButtonsBack);
  // button returns the created control, so lettered can give it its spoken word in the same
  // statement.
  lettered(
      button(CmdOK, PictureButtonsBack.get(), {4155, -30, 1440, 420}, letteredButton("button-ok")),
      "OK");
  lettered(button(CmdCancel, PictureButtonsBack.get(), {5715, -30, 1440, 420},
                  letteredButton("button-cancel")),
           "Cancel");
  // CmdOK_Click and CmdCancel_Click both only unload the window, so marking Cancel this way adds
  // another route to the same close.
  CmdCancel->setCancel();
}

// Four frames form a two-by-two grid: Examination and Diagnosis on the left, Follow Up and Payment
// on the right. The txtFields indices used here are the ones the handlers switch on: 45
// consultation, 6 diagnosis, 3 medications, 1 location and 7 help notes.
void Form10::designFrames() {
  frame(Frame1, nullptr, {75, 90, 3750, 2565},
        {.caption = QStringLiteral("Examination"), .font = ui::arialBold()});
  ui::Container *in = Frame1.get();
  // LblPatients indices are sparse (47, 56, 8, 6, 18, …); each label is reached by its own index,
  // not by its position.
  label(LblPatients, 47, in, {120, 210, 3255, 225},
        fieldLabel("Consultation Purpose / Chief Complaint"));
  // Clicking or tabbing into txtFields(45) fills List1 with complaints, and double-clicking a row
  // there appends it to this box.
  textBox(txtFields, 45, in, {105, 480, 3495, 840}, memoBox());
  label(LblPatients, 56, in, {120, 1365, 1200, 225}, fieldLabel("Physical Exam"));
  textBox(txtFields, 46, in, {105, 1590, 3495, 855}, memoBox());

  frame(Frame3, nullptr, {90, 2745, 3750, 3845},
        {.caption = QStringLiteral("Diagnosis and Treatments"), .font = ui::arialBold()});
  in = Frame3.get();
  label(LblPatients, 8, in, {120, 195, 2040, 225}, fieldLabel("Description / Diagnosis"));
  checkBox(CheckAddCode, in, {2775, 165, 840, 195},
           {.caption = QStringLiteral("Code"),
            .font = ui::sansBold(),
            .toolTip = QStringLiteral("Insert Diagnosis Code")});
  ui::Props diagnosis = memoBox();
  // Caps the diagnosis box, to which List1 double-clicks append illness names line by line.
  diagnosis.maxLength = 255;
  textBox(txtFields, 6, in, {105, 420, 3495, 840}, diagnosis);
  label(LblPatients, 6, in, {120, 1320, 1035, 225}, fieldLabel("Medications"));
  // Command4 gets no handler in bind, so it is built with acts left false and shows no hand.
  // CmdPrintRx passes true because CmdPrintRx_Click handles it.
  button(Command4, in, {2070, 1305, 285, 270}, pictureButton("examwin-doctor-info", "Doctor Info"));
  label(lblLabels, 9, in, {2940, 1290, 645, 250}, {.caption = QStringLiteral("  Rx")});
  button(CmdPrintRx, in, {3320, 1290, 285, 250}, pictureButton("examwin-print", "Print", true));
  // Clicking txtFields(3) lists every medication. Double-clicks on List2 append "name dosage"
  // lines to it, and CmdPrintRx copies its text into the prescription.
  textBox(txtFields, 3, in, {120, 1560, 3495, 1080}, memoBox(true));
  label(LblPatients, 18, in, {120, 2670, 2235, 225}, fieldLabel("Treatments / Plan"));
  textBox(txtFields, 9, in, {105, 2895, 3495, 825}, memoBox());

  frame(Frame4, nullptr, {3945, 120, 3795, 2550},
        {.caption = QStringLiteral("Follow Up"), .font = ui::arialBold()});
  in = Frame4.get();
  label(LblPatients, 2, in, {180, 180, 2175, 225}, fieldLabel("Exams / Results"));
  textBox(txtFields, 2, in, {135, 450, 3465, 840}, memoBox());
  label(LblPatients, 12, in, {180, 1340, 1695, 225}, fieldLabel("Notes / Progress"));
  textBox(txtFields, 4, in, {120, 1560, 3540, 840}, memoBox());

  frame(Frame2, nullptr, {3960, 2760, 3795, 3830},
        {.caption = QStringLiteral("Payment"), .font = ui::sansBold()});
  in = Frame2.get();
  label(LblPatients, 1, in, {180, 225, 2730, 225}, fieldLabel("Consultation Location / Type"));
  // txtFields(1) holds one location, because List1_DblClick replaces its text instead of
  // appending.
  textBox(txtFields, 1, in, {150, 465, 3480, 285}, dataBox(100));
  label(LblPatients, 48, in, {180, 780, 615, 225}, fieldLabel("Date"));
  label(LblPatients, 55, in, {2280, 780, 1020, 225}, fieldLabel("Duration"));
  // Combo1 starts empty; Form_Load puts the short date in it.
  combo(Combo1, in, {180, 1035, 1905, 315}, {});
  textBox(txtFields, 51, in, {2265, 1035, 1365, 285}, dataBox(20));
  label(LblPatients, 54, in, {180, 1455, 1425, 225}, fieldLabel("Consultation Fee"));
  textBox(TextFee, in, {1785, 1425, 1845, 285}, dataBox(50));
  label(LblPatients, 59, in, {180, 1800, 1425, 225}, fieldLabel("Patient Payment"));
  textBox(TextPayment, in, {1785, 1785, 1845, 285}, dataBox(50));
  // Form_Load and each click on Image1 write helpText into txtFields(7) below it and play the
  // click sound.
  image(Image1, in, {3420, 2145, 210, 330},
        {.toolTip = QStringLiteral("Demo Help"),
         .picture = QStringLiteral("exam-help"),
         .link = true});
  label(LblPatients, 7, in, {165, 2280, 1770, 225}, fieldLabel("Notes / Referrals"));
  ui::Props notes = memoBox();
  notes.foreColor = kDarkGrey;
  textBox(txtFields, 7, in, {150, 2550, 3510, 1170}, notes);
}

void Form10::designPickLists() {
  // paintBands colours this top band and the bottom band row by row in the same colours.
  picture(PictureButtonsBack1, nullptr, {7860, 15, 2895, 435}, {});
  ui::Container *band = PictureButtonsBack1.get();
  button(CmdIllnesses, band, {0, 15, 360, 350}, pictureButton("examwin-illnesses", "ILLnesses"));
  button(CmdMedicationsList, band, {405, 15, 360, 350},
         pictureButton("examwin-medications-list", "Medications List"));
  option(Option1, band, {1860, -10, 450, 400},
         {.toolTip = QStringLiteral("Option Find Selection"),
          .picture = QStringLiteral("examwin-find-selection")});
  option(Option3, band, {2370, -10, 450, 400},
         {.toolTip = QStringLiteral("Option Find Medications"),
          .picture = QStringLiteral("examwin-find-medications")});
  // Option2, Check1 and Check2 have no parent, yet they lie inside the band's rectangle, which
  // runs 7860–10755 across and 15–450 down; this overlap is why the zOrder calls follow.
  option(Option2, nullptr, {8760, 105, 240, 240},
         {.toolTip = QStringLiteral("Option Filter"),
          .picture = QStringLiteral("examwin-option-filter")});
  checkBox(Check1, nullptr, {8985, 60, 240, 240},
           {.toolTip = QStringLiteral("Filter"), .picture = QStringLiteral("examwin-filter")});
  checkBox(Check2, nullptr, {9180, 90, 240, 240},
           {.toolTip = QStringLiteral("Medications List"),
            .picture = QStringLiteral("examwin-medications-check")});
  // The filter buttons lie on the band behind them; they are brought in front
  // of it (keeping their own order) so they can be seen and reached.
  Check2->zOrder();
  Check1->zOrder();
  Option2->zOrder();
  textBox(
      Text1, nullptr, {7860, 435, 2860, 315},
      {.text = QStringLiteral("Find"), .font = ui::sansBold(), .toolTip = QStringLiteral("Find")});

  label(Label1, nullptr, {7860, 840, 1410, 240},
        {.caption = QStringLiteral("Selection List"), .font = ui::sansBold()});
  button(CmdSLAdd, nullptr, {10080, 795, 300, 300}, pictureButton("examwin-add", "Add"));
  button(CmdSLDelete, nullptr, {10410, 795, 300, 300}, pictureButton("examwin-delete", "Delete"));
  // List3 takes the same backColor but navy text, the colour txtFields_Click later gives List1 and
  // List2 as well.
  const ui::Props pickList{.foreColor = kDarkGrey, .backColor = ui::highlight3D()};
  listBox(List1, nullptr, {7890, 1125, 2805, 2400}, pickList);
  // These rows stay until a box refills List1. Until then SelectionTarget is empty, so
  // double-clicking an introduction row changes no box.
  for (const char *row : kIntroduction)
    List1->addItem(QString::fromLatin1(row));

  label(Label2, nullptr, {7860, 3840, 1230, 240},
        {.caption = QStringLiteral("Medications"), .font = ui::sansBold()});
  button(CmdDiagAddtpMed, nullptr, {8955, 3810, 300, 300},
         pictureButton("examwin-add-illness-to-medication",
                       "Add Selected Illness to Selected Medication"));
  button(CmdSuggestMed, nullptr, {9255, 3810, 300, 300},
         pictureButton("examwin-prescription", "Prescription"));
  button(CmdDiagDelFromMed, nullptr, {9540, 3810, 300, 300},
         pictureButton("examwin-delete-illness-from-medication",
                       "Delete Selected Illness from Selected Medication"));
  button(CmdMLAdd, nullptr, {10080, 3810, 300, 300}, pictureButton("examwin-add", "Add"));
  button(CmdMLDelete, nullptr, {10410, 3810, 300, 300}, pictureButton("examwin-delete", "Delete"));
  listBox(List2, nullptr, {7920, 4155, 1665, 2205}, pickList);
  // While List3 is still empty, List2_DblClick returns at once, so double-clicking this hint
  // appends nothing.
  List2->addItem(QStringLiteral("Click Medications"));
  List2->addItem(QStringLiteral("Text Box"));
  listBox(List3, nullptr, {9540, 4155, 1215, 2205},
          {.foreColor = ui::kNavy,
           .backColor = ui::highlight3D(),
           .accessibleName = QStringLiteral("Dosage")});
  hScroll(HScroll1, nullptr, {7920, 6375, 2835, 195},
          {.accessibleName = QStringLiteral("Dosages over Medications")});
  // The range 0–1 makes the bar a two-way switch. At 0, HScroll1_Change puts List2 at 7860 with
  // width 1665 and List3 at 9480 with width 1215. At 1, List3 spans 7860 with width 2880 and is
  // raised over List2.
  HScroll1->setRange(0, 1);
  // Value 0 is the side-by-side layout, though the design places List2 at 7920 and List3 at 9540
  // until the first change moves them to 7860 and 9480.
  HScroll1->setValue(0);
}

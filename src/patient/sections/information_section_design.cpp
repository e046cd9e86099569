// FramePatientPicture ("Patient Information"): education, work and insurance.
#include "patient/patient_window.h"
#include "patient/sections/section_style.h"

// Splits the frame at PictureButtonsBack 13, the 50-wide bar at 4800 that CmdPatientPicture_Click
// paints with a gradient: education and work on the left, insurance on the right.
void Form1::designInformationSection() {
  using namespace section_style;
  ui::Container *in = FramePatientPicture.get();

  // LblPatients 56, which showSection hides on every section change.
  label(LblPatients, 56, in, {8670, 345, 930, 225}, fieldLabel("Password", kCaption));
  picture(PictureButtonsBack, 13, in, {4800, 240, 50, 6120}, {.backColor = ui::kDarkRed});

  // label indexes LblPatients placed at lx, ly; box indexes txtFields placed at rect; max goes to
  // dataBox only when memo is false.
  struct Field {
    int label; // -1: no visible label
    const char *caption;
    double lx, ly;
    int box;
    ui::TRect rect;
    int max; // 0 with `memo`: several lines
    bool memo;
    // The name read out where the caption alone does not say it: a box
    // without one, or the insurance groups' repeated captions.
    const char *name = nullptr;
  };
  // For example, Program with label 27 makes txtFields 73, into which record 1 writes H-92; the
  // two rows with label -1 rely on name alone.
  static const Field fields[] = {
      {17, "Education", 150, 465, 29, {1320, 435, 3285, 285}, 100, false},
      {57, " Institution", 105, 900, 47, {1320, 900, 3285, 285}, 100, false},
      {13, "Occupation", 150, 1680, 23, {1320, 1680, 3285, 285}, 100, false},
      {10, "Work Phone", 135, 2130, 25, {1320, 2115, 1905, 285}, 100, false},
      {-1, "", 0, 0, 42, {3450, 2115, 1140, 285}, 50, false, "Work Phone extension"},
      {16, " Company", 105, 2550, 28, {1320, 2550, 3285, 285}, 100, false},
      {19, "Co. Address", 150, 3045, 26, {1320, 3015, 3285, 825}, 0, true},
      {7, "Notes", 480, 3990, 70, {435, 4275, 4155, 1170}, 0, true},
      {-1, "", 0, 0, 60, {465, 5940, 3550, 285}, 50, false, "Patient ID / File Locator"},
      {105, "ID", 5295, 855, 37, {6390, 825, 1800, 285}, 20, false, "Primary insurance ID"},
      {0, "Group", 8330, 855, 19, {8995, 825, 1770, 285}, 30, false, "Primary insurance Group"},
      {27,
       "Program",
       5295,
       1215,
       73,
       {6390, 1215, 2235, 285},
       30,
       false,
       "Primary insurance Program"},
      {106,
       "Deductible",
       5295,
       1605,
       36,
       {6390, 1605, 2235, 285},
       30,
       false,
       "Primary insurance Deductible"},
      {54, "Notes", 5295, 2040, 71, {6375, 2040, 4400, 825}, 0, true, "Primary insurance Notes"},
      {71, "ID", 5295, 3900, 41, {6390, 3900, 1800, 285}, 100, false, "Secondary insurance ID"},
      {43,
       "Group",
       8330,
       3915,
       44,
       {8995, 3900, 1770, 285},
       100,
       false,
       "Secondary insurance Group"},
      {48,
       "Program",
       5295,
       4305,
       46,
       {6390, 4305, 2235, 285},
       100,
       false,
       "Secondary insurance Program"},
      {49,
       "Deductible",
       5295,
       4725,
       20,
       {6390, 4710, 2235, 285},
       100,
       false,
       "Secondary insurance Deductible"},
      {53, "Notes", 5295, 5130, 43, {6390, 5115, 4400, 825}, 0, true, "Secondary insurance Notes"},
  };
  for (const Field &f : fields) {
    // Rows with label -1 get no label; every other label is 1150 by 255 at lx, ly, whatever its
    // caption.
    if (f.label >= 0)
      label(LblPatients, f.label, in, {f.lx, f.ly, 1150, 255}, fieldLabel(f.caption, kCaption));
    // A memo row ignores max, so its 0 there is never passed on.
    ui::Props box = f.memo ? memoBox() : dataBox(f.max);
    if (f.name)
      box.accessibleName = QString::fromLatin1(f.name);
    textBox(txtFields, f.box, in, f.rect, box);
  }

  label(LblPatients, 25, in, {5040, 420, 1300, 255}, fieldLabel(" Primary Ins.", kCaption));
  // ComboInsurance 0 is the primary; the sample record writes Fidelity into it, while index 1 is
  // never written.
  combo(ComboInsurance, 0, in, {6390, 405, 3060, 315}, dataBox());
  label(LblPatients, 58, in, {8985, 1260, 1800, 255}, fieldLabel("Insured Relatinship", kCaption));
  // One Props serves both relationship combos, with only the accessible name changed before the
  // second; record 1 writes Self to Combo6, never to Combo7.
  ui::Props relation = dataBox();
  relation.accessibleName = QStringLiteral("Primary insurance Insured Relatinship");
  combo(Combo6, in, {9045, 1530, 1530, 315}, relation);
  label(LblPatients, 20, in, {5040, 3495, 1300, 255}, fieldLabel(" Second. Ins.", kCaption));
  combo(ComboInsurance, 1, in, {6375, 3480, 3255, 315}, dataBox());
  label(LblPatients, 59, in, {8985, 4305, 1800, 255}, fieldLabel("Insured Relatinship", kCaption));
  relation.accessibleName = QStringLiteral("Secondary insurance Insured Relatinship");
  combo(Combo7, in, {9045, 4575, 1530, 315}, relation);
}

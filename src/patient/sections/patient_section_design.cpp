// FramePatient: the personal data of the record, the photo with its toolbar.
#include "patient/patient_window.h"
#include "patient/sections/section_style.h"

// Lays out personal data in two columns, boxes at 1300 on the left and at 6570 or 5910 on the
// right, split by the bar PictureButtonsBack 14 at 5085, with the photo at top right.
void Form1::designPatientSection() {
  using namespace section_style;
  ui::Container *in = FramePatient.get();
  const ui::Font bold = ui::arialBold();

  // The photo's toolbar strip and frame lie in front of the field rows.
  picture(PictureButtonsBack, 3, in, {8550, 675, 2235, 345}, {.backColor = ui::kDarkRed});
  // The tool buttons and label 80 are placed on this strip, so their positions are relative to it.
  ui::Container *strip = &PictureButtonsBack(3);
  auto tool = [&](ui::Ref<ui::CommandButton> &b, double left, const char *picture,
                  const char *tip) {
    // No handler of their own: no hand.
    ui::Props p = pictureButton(picture, tip, false);
    // All four start hidden; ImagePatient_MouseMove shows them and hides label 80, and
    // HidePictureToolbar does the reverse.
    p.visible = false;
    button(b, strip, {left, -10, 360, 350}, p);
  };
  // Made in a different order from their places: Open at 0, Cut at 435, Zoom at 885, Edit at 1305.
  tool(CmdPatientPictureOpen, 0, "picture-add", "Add Picture");
  tool(CmdPatientPictureCut, 435, "picture-remove", "Remove Picture");
  tool(CmdPatientPictureZoom, 885, "picture-zoom", "Zoom");
  tool(CmdPatientPictureEdit, 1305, "picture-edit", "Edit/Print Picture");
  // Label 80 spans 285 to 1980 across the buttons' places and is shown while they are hidden.
  label(LblPatients, 80, strip, {285, 60, 1695, 225},
        {.caption = QStringLiteral("Patient Picture"),
         .font = bold,
         .foreColor = ui::kLightText,
         .transparent = true});

  picture(
      PicturePatientFrame, in, {8550, 1080, 2235, 2175},
      {.backColor = QColor(Qt::white), .toolTip = QStringLiteral("Click Picture to Show Toolbar")});
  // The photo sits 15 in from its white frame's corner; PFillTextsData shows it only for record 1.
  image(ImagePatient, PicturePatientFrame.get(), {15, 15, 2175, 2115},
        {.picture = QStringLiteral("patient-photo")});

  picture(PictureButtonsBack, 14, in, {5085, 240, 50, 6120}, {.backColor = ui::kDarkRed});

  label(LblDoctor, in, {120, 540, 1150, 255}, fieldLabel("Doctor/Clinic", kCaption));
  // Combo2 is the doctor box; record 1 writes Aldric into it.
  combo(Combo2, in, {1300, 510, 3555, 315}, dataBox(0, ui::sansBold()));

  // box indexes txtFields and label indexes LblPatients, separate arrays: Date of Birth uses label
  // 52 while txtFields 52 is the Kg box below.
  struct Field {
    int label;
    const char *caption;
    double lx, ly;
    int box;
    ui::TRect rect;
    int max;
    // The name read out where the caption alone does not say it.
    const char *name = nullptr;
  };
  // The text-box rows; the combo rows are made below in their place.
  static const Field fields[] = {
      {1, "First Name", 195, 1155, 2, {1300, 1125, 3550, 315}, 100},
      {2, "Last Name", 195, 1650, 1, {1300, 1620, 3550, 315}, 100},
      {4, "Phone No.", 195, 2205, 12, {1300, 2190, 3550, 285}, 100},
      {11, "Zip", 195, 4575, 9, {1300, 4560, 3070, 285}, 50},
      {12, "Tax ID", 195, 5120, 13, {1300, 5070, 3550, 285}, 100},
      {5, "E-Mail ", 195, 5505, 5, {1300, 5475, 3550, 285}, 100},
      {52, "Date of Birth", 5280, 2145, 6, {6570, 2115, 1815, 285}, 50},
      {14, "Height", 5280, 2595, 4, {6570, 2565, 1245, 285}, 50},
      {15, "Weight", 5280, 3030, 3, {6570, 2985, 1245, 285}, 50},
      {18, "Referred by", 5955, 3495, 7, {5910, 3765, 4100, 285}, 100},
      {21, "Name", 6225, 4590, 17, {6945, 4590, 3065, 285}, 100, "Emergency Contact Name"},
      {22, "Phone", 6225, 4980, 14, {6945, 4980, 3065, 285}, 100, "Emergency Contact Phone"},
      {47, "Patient ID / File Locator", 5955, 5460, 18, {5910, 5760, 4100, 285}, 100},
  };
  for (const Field &f : fields) {
    // Each row gets a 2200-wide label and a single-line box, with max passed to dataBox.
    label(LblPatients, f.label, in, {f.lx, f.ly, 2200, 255}, fieldLabel(f.caption, kCaption));
    // Boxes 1 and 2, last and first name, are bold; they hold the names the record caption reads.
    const bool name = f.box == 1 || f.box == 2;
    ui::Props box = dataBox(f.max, name ? bold : ui::Font{});
    if (f.name)
      box.accessibleName = QString::fromLatin1(f.name);
    textBox(txtFields, f.box, in, f.rect, box);
  }
  label(LblPatients, 3, in, {195, 2715, 1050, 255}, fieldLabel("Address", kCaption));
  // txtFields 10 is a memo for the address; record 1 writes Maameltin there.
  textBox(txtFields, 10, in, {1300, 2700, 3550, 645}, memoBox());
  label(LblPatients, 9, in, {195, 3530, 1050, 255}, fieldLabel("City", kCaption));
  combo(ComboCity, in, {1300, 3510, 3090, 315}, dataBox());
  label(LblPatients, 8, in, {195, 4065, 1050, 255}, fieldLabel("District", kCaption));
  combo(ComboDistrict, in, {1300, 4050, 3090, 315}, dataBox());
  // Buttons 0 and 1 sit beside City and 2 and 3 beside District, matching the pairs
  // showAddressButtons toggles from 0 and from 2.
  auto address = [&](int i, double left, double top, const char *picture, const char *tip) {
    ui::Props p = pictureButton(picture, tip, false);
    // Hidden at start; the combos' focus handlers show and hide them.
    p.visible = false;
    button(CmdCityDistrictEdit, i, in, {left, top, 300, 300}, p);
  };
  address(0, 4395, 3500, "address-add", "Add");
  address(1, 4710, 3500, "address-delete", "Delete");
  address(2, 4395, 4030, "address-add", "Add");
  address(3, 4710, 4030, "address-delete", "Delete");

  label(LblPatients, 50, in, {5280, 1155, 1250, 255}, fieldLabel("Gender", kCaption));
  combo(ComboGender, in, {6570, 1110, 1825, 315}, dataBox());
  label(LblPatients, 51, in, {5280, 1665, 1250, 255}, fieldLabel("Marital Status", kCaption));
  combo(ComboMartStaus, in, {6570, 1605, 1825, 315}, dataBox());
  // One Props serves both unit boxes, with text and name rewritten before the second; txtFields 49
  // and 52 are not in the sample record, so cm and Kg stay.
  ui::Props unit = dataBox();
  unit.text = QStringLiteral("cm");
  unit.accessibleName = QStringLiteral("Height unit");
  textBox(txtFields, 49, in, {7905, 2595, 450, 225}, unit);
  unit.text = QStringLiteral("Kg");
  unit.accessibleName = QStringLiteral("Weight unit");
  textBox(txtFields, 52, in, {7905, 3015, 450, 225}, unit);
  label(LblPatients, 60, in, {5955, 4230, 2200, 255}, fieldLabel("Emergency Contact", kCaption));

  // Shadows along the name boxes; placed at load.
  line(Line1, in, 0, 0, 0, 0, ui::kDarkRed);
  line(Line2, in, 0, 0, 0, 0, ui::kDarkRed);
  line(Line4, in, 0, 0, 0, 0, ui::kDarkRed);
  line(Line3, in, 0, 0, 0, 0, ui::kDarkRed);
}

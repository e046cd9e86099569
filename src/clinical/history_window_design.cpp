// Form29: the controls as the window opens.
#include "clinical/clinical_style.h"
#include "clinical/history_window.h"

using namespace clinical_style;

ui::WindowProps Form29::windowProps() const {
  return {.caption = QStringLiteral("Patient Personal and Medical History"),
          .clientWidth = 11250,
          .clientHeight = 7185,
          .centred = true};
}

void Form29::design() {
  frame(Frame1, nullptr, {90, 105, 7605, 6795},
        {.caption = QStringLiteral("Medical History"), .font = ui::sansBold()});
  // Every label and memo box in the table below is parented to Frame1 through this pointer.
  ui::Container *in = Frame1.get();
  // Each row pairs an index in LblPatients with an index in txtFields, and gives each one its own
  // rectangle. The indices do not follow screen order.
  struct Field {
    int label;
    const char *caption;
    ui::TRect labelAt;
    int box;
    ui::TRect boxAt;
  };
  // The table runs down the left column (x near 150) and then the right column (x near 3870). Each
  // label sits about 240 above its box; for example, General Condition's label is at y 255 and its
  // box at 495. txtFields indices 6 and 0 are not in the table, because the Lifestyle and Family
  // History boxes below use them.
  static const Field fields[] = {
      {9, "General Condition", {150, 255, 3090, 225}, 38, {135, 495, 3540, 990}},
      {0, "Medical / Chronic Illnesses", {150, 1530, 2850, 225}, 1, {120, 1785, 3555, 1050}},
      {3, "Medications", {150, 2880, 1305, 225}, 3, {135, 3120, 3555, 900}},
      {4, "Hospital / Surgical", {150, 4050, 1935, 225}, 5, {150, 4305, 3600, 960}},
      {10, "Exams and Results", {150, 5280, 3135, 225}, 10, {135, 5535, 3555, 960}},
      {8, "Injuries", {3900, 285, 1335, 225}, 7, {3855, 540, 3555, 750}},
      {1, "Immunizations", {3855, 1320, 1935, 225}, 4, {3870, 1605, 3555, 750}},
      {2, "Allergies and Reactions ", {3870, 2355, 2175, 225}, 11, {3855, 2595, 3555, 750}},
      {6, "Problems and Alerts", {3870, 3360, 2040, 225}, 9, {3870, 3615, 3555, 750}},
      {5, "Others", {3900, 4365, 1335, 225}, 8, {3885, 4620, 3555, 750}},
      {7, "Notes", {3885, 5415, 1740, 225}, 2, {3870, 5670, 3555, 750}},
  };
  // For each row, the label is created first and then its memo box, both inside Frame1.
  for (const Field &f : fields) {
    label(LblPatients, f.label, in, f.labelAt, fieldLabel(f.caption));
    textBox(txtFields, f.box, in, f.boxAt, memoBox());
  }

  // Lifestyle and Family History are separate frames to the right of Frame1 at x 7800, stacked one
  // above the other. Each holds one memo box.
  frame(Frame3, nullptr, {7800, 120, 3315, 1545},
        {.caption = QStringLiteral("Lifestyle"), .font = ui::sansBold()});
  textBox(txtFields, 6, Frame3.get(), {90, 255, 3120, 1125}, memoBox());
  frame(Frame2, nullptr, {7800, 1770, 3330, 1530},
        {.caption = QStringLiteral("Family History"), .font = ui::sansBold()});
  textBox(txtFields, 0, Frame2.get(), {90, 240, 3060, 1170}, memoBox());

  // The Find box and the Add and Delete buttons share one row at y about 3360, above the list.
  textBox(
      Text1, nullptr, {7815, 3375, 2505, 315},
      {.text = QStringLiteral("Find"), .font = ui::sansBold(), .toolTip = QStringLiteral("Find")});
  button(Add, nullptr, {10365, 3360, 360, 350}, pictureButton("examwin-add", "Add"));
  button(Delete, nullptr, {10755, 3360, 360, 350}, pictureButton("examwin-delete", "Delete"));
  listBox(List1, nullptr, {7815, 3795, 3270, 2985},
          {.accessibleName = QStringLiteral("Selection List")});
  // These rows are a single explanatory sentence split across the list's entries. They are not
  // data to pick from.
  for (const char *row : {"Medical History Predefined Lists", "and Data Entry Auto Fill Works ",
                          "the same way as Examinations", "Lists. To see how they work,",
                          "Click Add Examination from the", "Main Form ( + sign in Red next to",
                          "Medical History Button) "})
    List1->addItem(QString::fromLatin1(row));

  // OK and Cancel sit at y 6660. The frame's bottom edge is at 105 + 6795 = 6900, so the buttons
  // overlap it.
  lettered(button(CmdOK, nullptr, {2685, 6660, 1440, 420}, letteredButton("button-ok")), "OK");
  lettered(button(CmdCancel, nullptr, {4245, 6660, 1440, 420}, letteredButton("button-cancel")),
           "Cancel");
  CmdCancel->setCancel();

  // The buttons overlap the frame's bottom edge; they lie in front of it so
  // their words show.
  CmdCancel->zOrder();
  // The two buttons do not overlap each other, because OK ends at 2685 + 1440 = 4125, before
  // Cancel starts at 4245. Only their order against the frame matters.
  CmdOK->zOrder();

  // These are the only Shape1 indices created, and they are exactly the five that PlaceShadows
  // positions. No index 2 is made.
  for (int i : {0, 1, 3, 4, 5})
    shadow(*this, Shape1, i);
}

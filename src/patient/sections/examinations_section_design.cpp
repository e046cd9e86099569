// FrameTeethChart: examinations, operations and hospitalizations, general notes,
// and the hint that points at the buttons that act.
#include "patient/patient_window.h"
#include "patient/sections/section_style.h"

// Builds the examinations frame as three strips, each over its list or notes box, then the hint
// panel.
void Form1::designExaminationsSection() {
  using namespace section_style;
  ui::Container *in = FrameTeethChart.get();

  // Only the buttons that open a window carry the hand.
  auto command = [&](ui::PictureBox &strip, double steps, double slot, int i, const char *picture,
                     const char *tip) {
    // i indexes both CmdExaminationEdit and examinationWindow, so the hand follows whether a
    // window exists for that index, not the slot: Medical History is index 5 yet sits in slot 0.
    button(CmdExaminationEdit, i, &strip, stripSlot(strip, steps, slot),
           pictureButton(picture, tip, examinationWindow(i) != nullptr));
  };

  ui::PictureBox &exams = buttonStrip(*this, in, {120, 300, 10730, 405}, "Examinations");
  // The strip has 9 steps; slots 0 to 2, 3.5 to 6.5 and 8 leave gaps between three groups.
  command(exams, 9, 0, 5, "exam-history", "Medical History");
  command(exams, 9, 1, 21, "exam-illnesses", "ILLnesses");
  command(exams, 9, 2, 0, "exam-medications", "Medications");
  command(exams, 9, 3.5, 1, "exam-add", "Add");
  command(exams, 9, 4.5, 12, "exam-follow-up", "Add/Follow up");
  command(exams, 9, 5.5, 2, "exam-delete", "Delete");
  command(exams, 9, 6.5, 3, "exam-view", "View/Edit");
  command(exams, 9, 8, 18, "exam-rename-picture", "Rename Picture");

  ListSheet examList(*this, in, {120, 765, 10730, 1815},
                     {{"Consultation ", 2775},
                      {"Diagnosis", 2025},
                      {"Medications", 1650},
                      {"Treatments", 1500},
                      {"Date", 1050},
                      {"Location", 0}});
  // fill is the LabelFill index; row and column locate the cell in its list.
  struct Cell {
    int fill;
    int row, column;
    const char *caption;
  };
  // LabelFill 1 to 10 make two examination rows; column 3, Treatments, stays empty in both.
  static const Cell examCells[] = {
      {1, 0, 0, "Chest Pain - Trouble Breathing"},
      {2, 0, 1, "Chest Infection"},
      {3, 0, 2, "Tavanic 500 mg"},
      {4, 0, 4, "7/02/2004"},
      {5, 0, 5, "Jounieh Clinic"},
      {6, 1, 0, "Stomack Pain"},
      {7, 1, 1, "Eccesive Acid - Stress"},
      {8, 1, 2, "Gastrimut"},
      {9, 1, 4, "21/5/2004"},
      {10, 1, 5, "Hospital Jitawi"},
  };
  for (const Cell &c : examCells)
    label(LabelFill, c.fill, &examList.box(), examList.cell(c.row, c.column), listCell(c.caption));

  ui::PictureBox &operations =
      buttonStrip(*this, in, {120, 2700, 6300, 405}, "Operations / Hospitalizations");
  command(operations, 3, 0, 6, "operation-add", "Add");
  command(operations, 3, 1, 7, "operation-delete", "Delete");
  command(operations, 3, 2, 8, "operation-edit", "Edit");

  ListSheet operationList(*this, in, {120, 3165, 6300, 1815},
                          {{"Operation / Hospitalization", 2850}, {"Location", 2100}, {"Date", 0}});
  // LabelFill 11 to 13, the same operation the account's sample bill lists.
  static const Cell operationCells[] = {
      {11, 0, 0, "Appendix Removal"},
      {12, 0, 1, "Hospital Jitawi"},
      {13, 0, 2, "15/11/2003"},
  };
  for (const Cell &c : operationCells)
    label(LabelFill, c.fill, &operationList.box(), operationList.cell(c.row, c.column),
          listCell(c.caption));

  // The returned strip is not kept, since no buttons go on it.
  buttonStrip(*this, in, {6570, 2700, 4280, 405}, "Examinations General Notes");
  // Its caption is on the strip above, not beside it.
  ui::Props notes = memoBox();
  notes.accessibleName = QStringLiteral("Examinations General Notes");
  textBox(in, {6570, 3165, 4280, 3105}, notes);

  // The hint under the operations: which buttons do something in this demo.
  auto hint = [](const char *caption, double size, ui::Align align) {
    // Each hint line takes hintLabel's props and overrides only the alignment.
    ui::Props p = hintLabel(caption, size);
    p.alignment = align;
    return p;
  };
  label(in, {120, 5205, 6300, 255},
        hint("Click all Buttons Which Show the Hand Icon", 9.75, ui::Align::Center));
  label(in, {1170, 5775, 600, 255}, hint("Click", 8.25, ui::Align::Right));
  // The hand picture, 1815 to 2295, sits between "Click", ending at 1770, and the text starting at
  // 2340.
  image(in, {1815, 5655, 480, 480}, {.picture = QStringLiteral("cursor-hand"), .stretch = false});
  label(in, {2340, 5775, 3300, 255}, hint("in Examinations and Operations", 8.25, ui::Align::Left));
  // The panel spans 5100 to 6270, around the hint lines at 5205 and 5775, with a red border and a
  // solid light fill.
  ui::Shape &panel = shape(in, {120, 5100, 6300, 1170});
  panel.setBorderColor(ui::kRed);
  panel.setFillColor(ui::kLightText);
  panel.setFillStyle(ui::Shape::Fill::Solid);
}

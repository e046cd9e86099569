// FramePictXrays: the picture with its tools, date and notes on the left;
// documents and templates on the right.
#include "patient/patient_window.h"
#include "patient/sections/section_style.h"

void Form1::designPicturesSection() {
  using namespace section_style;
  ui::Container *in = FramePictXrays.get();

  // Rectangles are {left, top, width, height} in twips. The picture's tools strip below starts at
  // y = 705, which is 300 + 315 + 90, so it sits 90 twips under this combo.
  combo(ComboPictXrays, in, {120, 300, 3840, 315},
        {.text = QStringLiteral("Select Picture"),
         .foreColor = ui::kNavy,
         .backColor = QColor(Qt::white)});

  // The picture's tools, with the counter of the patient's pictures at the left.
  ui::PictureBox &tools = picture(in, {120, 705, 3840, 405}, {.backColor = ui::kDarkRed});
  label(LabelPictXraysPictCount, &tools, {60, 90, 480, 225},
        {.caption = QStringLiteral("1/1"),
         .font = ui::arialBold(),
         .foreColor = ui::kLightText,
         .transparent = true,
         .alignment = ui::Align::Center,
         .wordWrap = false});
  // Each tool takes a slot on an eight-step row. For this 3840-wide strip, stripSlot's start is
  // 3840 - 60 - 8*405 + 30 = 570, so slot 0 clears the counter label, which ends at 540, and slot
  // 7 ends at 3405 + 375 = 3780.
  auto tool = [&](ui::Ref<ui::CommandButton> &b, double slot, const char *picture,
                  const char *tip) {
    button(b, &tools, stripSlot(tools, 8, slot), pictureButton(picture, tip, false));
  };
  tool(CmdPicturesXraysOpen, 0, "xray-add", "Add Picture");
  tool(CmdPicturesXraysCut, 1, "xray-remove", "Remove Picture");
  tool(CmdPicturesXraysRname, 2, "xray-rename", "Rename Picture");
  tool(CmdPicturesXraysEdit, 3, "xray-edit", "Edit/Print Picture");
  // Zoom and Slide Show are elements 1 and 2 of the one CmdPicturesXraysZoom array. Their
  // half-step slots, 4.5 and 5.5, leave a half-step gap on either side of the pair.
  button(CmdPicturesXraysZoom, 1, &tools, stripSlot(tools, 8, 4.5),
         pictureButton("xray-zoom", "Zoom", false));
  button(CmdPicturesXraysZoom, 2, &tools, stripSlot(tools, 8, 5.5),
         pictureButton("xray-slideshow", "Slide Show", false));
  tool(CmdPicturesXraysThumb, 7, "xray-thumbnails", "Thumbnails");

  // The film at its own size in a dark red mount.
  ui::PictureBox &mount = picture(in, {120, 1170, 3840, 4620}, {.backColor = ui::kDarkRed});
  image(ImagePictXrays, &mount, {120, 60, 3600, 4500},
        {.picture = QStringLiteral("xray-skeleton"), .stretch = false});
  label(in, {120, 5925, 555, 255}, fieldLabel("Date", kCaption));
  textBox(TextPictXraysDate, in, {720, 5895, 1500, 285}, dataBox());

  label(in, {4110, 345, 555, 255}, fieldLabel("Notes", kCaption));
  // The notes box starts from memoBox()'s looks and changes only its text, which ends with a CR-LF
  // pair.
  ui::Props notes = memoBox();
  notes.text = QStringLiteral("Skeleton X-ray \r\n");
  textBox(TextPictXraysNotes, in, {4710, 300, 6140, 900}, notes);

  struct Row {
    int name, date;
    const char *caption, *when;
  };
  ui::PictureBox &docs =
      buttonStrip(*this, in, {4110, 1335, 6740, 405}, "Documents - Reports - Exams");
  // This strip's row has four steps. For a 6740-wide strip the first slot starts at 6740 - 60 -
  // 4*405 + 30 = 5090. `i` picks the CmdDocs element, so an element's index need not match its
  // slot; New is 3 but sits leftmost.
  auto doc = [&](ui::PictureBox &strip, double slot, int i, const char *picture, const char *tip) {
    button(CmdDocs, i, &strip, stripSlot(strip, 4, slot), pictureButton(picture, tip, false));
  };
  doc(docs, 0, 3, "doc-new", "New");
  doc(docs, 1, 0, "doc-add", "Add");
  doc(docs, 2, 1, "doc-delete", "Delete");
  doc(docs, 3, 2, "doc-edit", "Edit");
  // The Date column's width of 0 takes the rest of the body: 6740 - 255 scroll bar - 4560 = 1925.
  ListSheet docList(*this, in, {4110, 1800, 6740, 2070}, {{"Document", 4560}, {"Date", 0}});
  static const Row documents[] = {
      {14, 15, "General Health Work Report", "3/2/2004"},
      {16, 17, "Blood Test Results", "4/1/2004"},
      {18, 19, "General Health Report", "9/12/2003"},
  };
  // `row` counts from 0, the first row under the heading, as cell() expects.
  int row = 0;
  for (const Row &r : documents) {
    // Each row's two cells are LabelFill elements whose indices come from the table, from 14 to
    // 19.
    label(LabelFill, r.name, &docList.box(), docList.cell(row, 0), listCell(r.caption));
    label(LabelFill, r.date, &docList.box(), docList.cell(row, 1), listCell(r.when));
    ++row;
  }

  ui::PictureBox &templates = buttonStrip(*this, in, {4110, 3990, 6740, 405}, "Templates");
  doc(templates, 0, 11, "doc-add", "Add");
  doc(templates, 1, 10, "doc-delete", "Delete");
  doc(templates, 2, 12, "doc-edit", "Edit");
  doc(templates, 3, 9, "doc-edit", "Edit");
  ListSheet templateList(*this, in, {4110, 4455, 6740, 1815}, {{"Template", 4560}, {"File", 0}});
  static const char *const samples[][2] = {
      {"Medical Certificate", "certificate.rtf"},
      {"Referral Letter", "referral.rtf"},
      {"Sick Leave Note", "sick-leave.rtf"},
  };
  // `row` restarts at 0 for the templates sheet, which has its own rows.
  row = 0;
  for (const auto &t : samples) {
    // These cells are labels with no name or index, so the code never reaches them again.
    label(&templateList.box(), templateList.cell(row, 0), listCell(t[0]));
    label(&templateList.box(), templateList.cell(row, 1), listCell(t[1]));
    ++row;
  }
}

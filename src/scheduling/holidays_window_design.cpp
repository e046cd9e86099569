/*
 * Lays out the holidays window. It draws a solid red block over a thick red line across the banner
 * picture, then a dark-red strip with three command buttons, a grid heading, a grid body of labels
 * with two sample rows and grey rules, and a lower panel with a scroll bar. Last it creates the
 * timer whose ticks Timer1_Timer turns into the block's steps.
 */
#include "scheduling/holidays_window.h"
#include "scheduling/scheduling_style.h"

using namespace scheduling_style;

// The window's own background picture is the banner that the block slides over.
ui::WindowProps Form21::windowProps() const {
  return {.caption = QStringLiteral("Holidays and UnAvailable Dates"),
          .clientWidth = 8835,
          .clientHeight = 5145,
          .backColor = ui::kRed,
          .icon = QStringLiteral("window-holidays"),
          .picture = QStringLiteral("holidays-banner")};
}

void Form21::design() {
  // The block tints the banner beneath it: its colour is ORed into the pixels.
  shape(Shape1, nullptr, {150, 0, 735, 450});
  Shape1->setFillStyle(ui::Shape::Fill::Solid);
  Shape1->setFillColor(ui::kRed);
  Shape1->setMergeMode(true);
  line(Line1, nullptr, 45, 450, 9135, 435, ui::kRed).setBorderWidth(3);

  ui::PictureBox &strip =
      picture(PictureButtonsBack, 2, nullptr, {45, 465, 8745, 345}, {.backColor = ui::kDarkRed});
  // Every command button is 360 by 350 in the muted red and set 10 above the strip. Only the left
  // edge, tooltip and picture vary.
  auto command = [&](ui::Ref<ui::CommandButton> &slot, double left, const char *tip,
                     const char *picture) {
    button(slot, &strip, {left, -10, 360, 350},
           {.backColor = kMutedRed,
            .toolTip = QString::fromLatin1(tip),
            .picture = QString::fromLatin1(picture)});
  };
  command(CommandAdd, 0, "Add", "holidays-add");
  command(Commanddelete, 330, "Delete", "plate-delete");
  command(CommandSave, 675, "Save", "plate-save");

  // Grid header; the strip runs past the window's right edge.
  ui::PictureBox &header = picture(Picture2, 0, nullptr, {45, 810, 10590, 285});
  label(Label1, 1, &header, {120, 15, 1260, 225}, looks::columnHeading("Description"));
  label(Label1, 6, &header, {2520, 15, 945, 225}, looks::columnHeading("From Date"));
  label(Label1, 5, &header, {4440, 15, 1260, 225}, looks::columnHeading("To Date"));
  label(Label1, 4, &header, {6240, 15, 1260, 225}, looks::columnHeading("From Time"));
  label(Label1, 3, &header, {7680, 15, 780, 225}, looks::columnHeading("To Time"));
  label(Label1, 2, &header, {9000, 15, 1065, 225}, looks::columnHeading("Location"));

  // Grid body with the two sample holidays; their time columns are empty.
  ui::PictureBox &body =
      picture(Picture1, 0, nullptr, {45, 1050, 10590, 4035}, {.backColor = ui::highlight3D()});
  struct Cell {
    int index;
    double left, top, width;
    const char *caption;
  };
  // Each cell carries its own top: 30 for the first holiday and 270 for the second.
  const Cell cells[] = {
      {0, 120, 30, 2295, "Christmas"},   {1, 2520, 30, 1095, "24/12/2004"},
      {4, 4440, 30, 1575, "27/12/2004"}, {2, 9000, 30, 1095, "Jounieh Clinic"},
      {6, 120, 270, 975, "New Year"},    {5, 2520, 270, 1725, "30/12/2004"},
      {9, 4440, 270, 1575, "3/1/2005"},  {7, 9000, 270, 1095, "Hospital Jitawi"},
  };
  for (const Cell &c : cells)
    label(Label2, c.index, &body, {c.left, c.top, c.width, 255}, looks::listCell(c.caption));
  ui::tellAsTable(body, header);
  line(Line6, 0, &body, 15, 240, 10560, 240, kGrey);
  // The vertical rules sit 120 left of the column edges 2520, 4440, 6240 and 7680, and 90 left of
  // 9000.
  line(Line5, 0, &body, 2400, 0, 2400, 3400, kGrey);
  line(Line5, 6, &body, 4320, 0, 4320, 3400, kGrey);
  line(Line5, 5, &body, 6120, -15, 6120, 3400, kGrey);
  line(Line5, 4, &body, 7560, 0, 7560, 3400, kGrey);
  line(Line5, 3, &body, 8910, 0, 8910, 3400); // the default line colour

  ui::PictureBox &lower = picture(Picture5, 3, &body, {-120, 480, 10800, 4695});
  hScroll(HScroll1, &lower, {105, 3285, 8815, 225},
          {.accessibleName = QStringLiteral("Scroll Holidays")});

  // On each tick, Timer1_Timer moves the block 200 right if at least 0.01 s has passed since its
  // last step. It sends the block back to 10 once it reaches 9000.
  timer(Timer1, 10, true);
}

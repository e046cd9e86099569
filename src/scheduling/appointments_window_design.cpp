/*
 * Lays out the appointments window. A top-aligned picture box holds two dark-red toolbars: the
 * first chooses which appointments to list and between which dates, and the second holds command
 * buttons and list filters. Below them come a grid heading strip, a grid body of labels with two
 * sample rows and grey rules, and a lower panel with a calendar picture and a horizontal scroll
 * bar. Each helper call fills a Ref or ControlArray slot and takes its parent, so every parent box
 * is made before the controls placed in it. Label1 and Label2 each hold a toolbar caption at index
 * 0 and the grid's labels at the other indices.
 */
#include "scheduling/appointments_window.h"
#include "scheduling/scheduling_style.h"

using namespace scheduling_style;

namespace {

// The toolbars' option buttons: push-button style, muted red bold Arial.
ui::Props toolbarOption(const char *caption, QColor text = kMutedRed) {
  // Every toolbar option and every hidden choice starts from this look. Callers copy it and add a
  // tooltip, back colour or visibility where they differ.
  return {.caption = QString::fromLatin1(caption),
          .font = ui::arialBold(),
          .foreColor = text,
          .graphical = true};
}

// Both date combos share this look: navy text on the 3D highlight colour.
ui::Props dateBox() { return {.foreColor = ui::kNavy, .backColor = ui::highlight3D()}; }

} // namespace

// The client width of 9840 matches the toolbar container that design makes across the top.
ui::WindowProps Form5::windowProps() const {
  return {.caption = QStringLiteral("Appointments"),
          .clientWidth = 9840,
          .clientHeight = 5850,
          .icon = QStringLiteral("window-appointments")};
}

void Form5::design() {
  // This box contains both toolbars: the first strip starts at its top, and the second starts 840
  // down.
  picture(PictureAppointments, nullptr, {0, 0, 9840, 1170});
  alignTop(*PictureAppointments);
  // A plain pointer to the container, used as the parent of both toolbar strips and of the hidden
  // controls further down.
  ui::PictureBox *toolbars = PictureAppointments.get();

  // First toolbar: which appointments to list, and the date range.
  ui::PictureBox &first =
      picture(PictureButtonsBack, 0, toolbars, {0, 0, 9820, 500}, {.backColor = ui::kDarkRed});
  // Of the three list choices, Today's is the one set at start.
  option(OptionTodayAppoints, &first, {0, -30, 1725, 550}, toolbarOption("Today's Appoints"))
      .setValue(true);
  option(OptionAllAppointments, &first, {1680, -30, 1725, 550}, toolbarOption("All Appoints"));
  option(OptionSelectedDatesAppoints, &first, {3375, -30, 1530, 550},
         toolbarOption("Dates / History"));
  // The From and To labels share this caption look. Each copies it and adds its own caption, so
  // the base keeps none.
  const ui::Props dateCaption{.font = ui::arialBold(),
                              .foreColor = QColor(224, 224, 224),
                              .transparent = true,
                              .wordWrap = false};
  ui::Props from = dateCaption;
  from.caption = QStringLiteral("From");
  label(Label1, 0, &first, {5100, 135, 495, 225}, from);
  // Combo1 sits just right of the From label (5100 + 495 ends at 5595, the combo starts at 5640),
  // and Combo2 sits the same way after To.
  combo(Combo1, &first, {5640, 90, 1320, 315}, dateBox());
  ui::Props to = dateCaption;
  to.caption = QStringLiteral("To");
  label(Label2, 0, &first, {7065, 135, 315, 225}, to);
  combo(Combo2, &first, {7335, 90, 1410, 315}, dateBox());

  // Second toolbar: appointment commands and list filters (a group of their own).
  ui::PictureBox &second =
      picture(PictureButtonsBack, 2, toolbars, {0, 840, 9820, 345}, {.backColor = ui::kDarkRed});
  // Every command button is 360 by 350 and set 10 above the strip's top. Only the left edge,
  // tooltip, picture and back colour differ, and the back colour defaults to the muted red.
  auto command = [&](ui::Ref<ui::CommandButton> &slot, double left, const char *tip,
                     const char *picture, QColor back = kMutedRed) {
    button(slot, &second, {left, -10, 360, 350},
           {.backColor = back,
            .toolTip = QString::fromLatin1(tip),
            .picture = QString::fromLatin1(picture)});
  };
  // This add button keeps the strip's own dark red, unlike the muted-red buttons after it.
  command(Command3, 0, "Add  Current Patient Appointment", "appointments-add-current",
          ui::kDarkRed);
  // Left edges step by 345, so 360-wide buttons overlap by 15. Save ends at 1395, which leaves a
  // gap of 150 before the two logging buttons.
  command(CommandAdd, 345, "Add  New Patients and Personal Appointments", "appointments-add-new");
  command(Commanddelete, 690, "Delete", "plate-delete");
  command(CommandSave, 1035, "Save", "plate-save");
  command(CommandLogCancelled, 1545, "Log as Canceled Appointment", "appointments-log-cancelled");
  command(CommandLogMissed, 1890, "Log as Missed Appointment", "appointments-log-missed");
  // A copy of the option look, with a tooltip that writes the shortened caption out in full.
  ui::Props current = toolbarOption("Cur.Patient");
  current.toolTip = QStringLiteral("Current Patient");
  // The filters step by 1065 from 5550, so the last one ends at 9845, just past the 9820-wide
  // strip.
  option(Option11, &second, {5550, -10, 1100, 350}, current);
  option(Option8, &second, {6615, -10, 1100, 350}, toolbarOption("Cancelled"));
  option(Option9, &second, {7680, -10, 1100, 350}, toolbarOption("Missed"));
  option(Option3, &second, {8745, -10, 1100, 350}, toolbarOption("List All"));

  // Never shown: a personal-appointments filter and the choices of the
  // cancelled and missed lists.
  ui::Props personal = toolbarOption("Personnal", QColor(Qt::white));
  personal.backColor = kMutedRed;
  personal.visible = false;
  // This option is parented to the container itself rather than to the second strip, and it is
  // made invisible.
  option(Option10, toolbars, {2505, 840, 1100, 255}, personal);
  // Makes an invisible box with red Current Patient and All Patients options, with All set. The
  // caller supplies the box slot, its rect and the two option slots.
  auto hiddenChoices = [&](ui::Ref<ui::PictureBox> &box, ui::TRect r,
                           ui::Ref<ui::OptionButton> &current, ui::Ref<ui::OptionButton> &all) {
    ui::PictureBox &b = picture(box, toolbars, r, {.visible = false});
    option(current, &b, {60, 60, 2100, 255}, toolbarOption("Current Patient", ui::kRed));
    option(all, &b, {2220, 60, 2100, 255}, toolbarOption("All Patients", ui::kRed)).setValue(true);
  };
  hiddenChoices(PictureCancelledAppointments, {2070, 135, 4470, 660}, Option4, Option5);
  hiddenChoices(PictureMissedAppointments, {6750, 195, 7620, 615}, Option6, Option7);

  // Grid header; the strip runs past the window's right edge.
  ui::PictureBox &header = picture(Picture2, 0, nullptr, {15, 1215, 10590, 285});
  // The heading labels take Label1 indices 1 to 6, since index 0 is the From caption. The indices
  // do not follow left-to-right order.
  label(Label1, 1, &header, {120, 15, 1260, 225}, looks::columnHeading("First Name"));
  label(Label1, 6, &header, {1800, 15, 945, 225}, looks::columnHeading("Last Name"));
  label(Label1, 2, &header, {3600, 0, 825, 225}, looks::columnHeading("Phone"));
  label(Label1, 5, &header, {5280, 15, 540, 225}, looks::columnHeading("Date"));
  label(Label1, 4, &header, {6480, 15, 540, 225}, looks::columnHeading("Time"));
  label(Label1, 3, &header, {8040, 15, 780, 225}, looks::columnHeading("Purpose"));

  // Grid body with the two sample appointments.
  ui::PictureBox &body =
      picture(Picture1, 0, nullptr, {15, 1455, 10590, 4380}, {.backColor = ui::highlight3D()});
  // One body cell: its Label2 index, left edge, width and caption. Its top comes from its row in
  // rowTop.
  struct Cell {
    int index;
    double left, width;
    const char *caption;
  };
  // Indices 1 to 12 each appear once here, because index 0 is already taken by the To caption in
  // the first toolbar.
  const Cell rows[2][6] = {
      {{10, 120, 1215, "Marenne"},
       {1, 1800, 1095, "Vostrel"},
       {7, 3600, 855, "03/520841"},
       {4, 5280, 855, "4/5/2004"},
       {2, 6480, 735, "2:30 PM"},
       {3, 7560, 2205, "Chest and X-rays Checkup"}},
      {{6, 120, 1335, "Senna"},
       {5, 1800, 1725, "Dalvo"},
       {11, 3600, 855, "03/520841"},
       {9, 5280, 855, "5/7/2004"},
       {12, 6480, 735, "9:00 AM"},
       {8, 7560, 2175, "Head Pain"}},
  };
  // The two rows are 240 apart, matching the horizontal rule drawn at 240.
  const double rowTop[2] = {30, 270};
  // Every cell label is 255 high and takes its row's top plus its own left edge and width.
  for (int r = 0; r < 2; ++r)
    for (const Cell &c : rows[r])
      label(Label2, c.index, &body, {c.left, rowTop[r], c.width, 255}, looks::listCell(c.caption));
  ui::tellAsTable(body, header);
  // The horizontal rule spans the body from 15 to 10560.
  line(Line6, 0, &body, 15, 240, 10560, 240, kGrey);
  // Each vertical rule sits 120 left of a column's left edge (1800, 3600, 5280, 6480, 7560) and
  // runs 3400 down.
  line(Line5, 0, &body, 1680, 0, 1680, 3400, kGrey);
  line(Line5, 1, &body, 3480, 0, 3480, 3400, kGrey);
  line(Line5, 6, &body, 5160, 0, 5160, 3400, kGrey);
  line(Line5, 5, &body, 6360, -15, 6360, 3400, kGrey);
  line(Line5, 4, &body, 7440, 0, 7440, 3400, kGrey);

  // This panel inside the body starts 480 down and 120 left of the body's edge, and holds the
  // calendar picture and the scroll bar.
  ui::PictureBox &lower = picture(Picture5, 3, &body, {-120, 480, 10800, 3900});
  picture(Picture3, &lower, {6840, 240, 3000, 3240},
          {.picture = QStringLiteral("calendar-april-2004")});
  // The scroll bar's bottom is at 3630 + 225 = 3855, inside the panel's 3900 height.
  hScroll(HScroll4, &lower, {120, 3630, 9800, 225},
          {.accessibleName = QStringLiteral("Scroll Appointments")});

  // This button is made invisible and parented directly to the window rather than to a container.
  button(Command1, nullptr, {2850, 885, 240, 240},
         {.visible = false,
          .toolTip = QStringLiteral("Call Patient"),
          .picture = QStringLiteral("appointments-call")});
}

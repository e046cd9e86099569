// The patient window's regions: side bar, toolbar, password box, the seven
// section frames (their contents are in sections/), the bottom bar.
#include "patient/patient_window.h"

#include "patient/sections/section_style.h"

// Client size is 11880 by 8190, the span the regions below are laid out in: the bottom bar at top
// 7725 with height 460 ends at 8185.
ui::WindowProps Form1::windowProps() const {
  return {.caption = QStringLiteral("Clinova"),
          .clientWidth = 11880,
          .clientHeight = 8190,
          .backColor = ui::buttonFace(),
          .cursor = QString()};
}

// Each section frame is made just before the function that fills it, because those functions take
// the frame's container through get() and need the frame to exist already.
void Form1::design() {
  using namespace section_style;
  // The password box lies in front of the toolbar it sits on.
  textBox(Text1, nullptr, {9670, 230, 1995, 315},
          {.text = QStringLiteral("clinova"),
           .font = ui::sansBold(),
           .foreColor = ui::kNavy,
           .maxLength = 12,
           .password = true,
           .accessibleName = QStringLiteral("Password")});

  picture(PictureVerticalMenu, nullptr, {0, 120, 840, 7050}, {.backColor = ui::kDarkRed});
  // Side buttons start at -40 and are 850 wide, so each ends at 810 inside the 840-wide bar; tops
  // step by 525 to 540 while each is 550 high, so neighbours overlap slightly, and every one
  // passes true as the last argument.
  auto side = [&](ui::Ref<ui::CommandButton> &b, double top, const char *picture, const char *tip) {
    button(b, PictureVerticalMenu.get(), {-40, top, 850, 550}, pictureButton(picture, tip, true));
  };
  side(CmdPatients, -30, "section-patient", "Patient Pictures and Information");
  side(CmdPatientPicture, 510, "section-info", "Patient Additional Information");
  side(CmdTeethChart, 1050, "section-exams", "Examinations-Treatments-Operations-Medical History");
  side(CmdPictures, 1575, "section-pictures", "Pictures, X-Rays and Documents");
  side(CmdPatientsGrid, 2100, "section-grid", "Appointments, Family, and Grid View");
  side(CmdAccounts, 2640, "section-account", "Patient Account");

  picture(picToolBar, nullptr, {870, 140, 10930, 470}, {.backColor = ui::kDarkRed});
  // Toolbar buttons are 570 wide and step by 585; the wider jumps before Calendar (2670) and Find
  // (4140) split them into three groups, and only Find and Help pass true.
  auto tool = [&](ui::Ref<ui::CommandButton> &b, double left, const char *picture, const char *tip,
                  bool acts) {
    button(b, picToolBar.get(), {left, 0, 570, 435}, pictureButton(picture, tip, acts));
  };
  tool(CmdAddRecord, 30, "tool-add", "Add Record", false);
  tool(CmdDeleteRecord, 615, "tool-delete", "Delete Record", false);
  tool(CmdSortRecords, 1200, "tool-sort", "Sort Records", false);
  tool(CmdSaveRecord, 1785, "tool-save", "Save Rerord", false);
  tool(CmdCalendar, 2670, "tool-calendar", "Calendar", false);
  tool(CmdCalculator, 3255, "tool-calculator", "Calculator", false);
  tool(CmdFind, 4140, "tool-find", "Find Patient", true);
  tool(CommandHelp, 4725, "tool-help", "Help", true);
  // Label 30 of LblPatients, which hidePasswordBox hides together with Text1; on the toolbar at
  // 870 it spans 8640 to 9570, just left of Text1 at 9670.
  label(LblPatients, 30, picToolBar.get(), {7770, 120, 930, 225},
        {.caption = QStringLiteral("Password"),
         .font = ui::arialBold(),
         .foreColor = ui::kLightText,
         .transparent = true});

  // Six of the seven frames share this rectangle and stack in one place; showSection brings the
  // chosen one forward with zOrder.
  frame(FramePatient, nullptr, {870, 650, 10970, 6500}, sectionFrame("Patient"));
  designPatientSection();
  // This one sits 135 right of and 145 below the others.
  frame(FramePatientPicture, nullptr, {1005, 795, 10890, 6390},
        sectionFrame("Patient Information"));
  designInformationSection();
  frame(FrameTeethChart, nullptr, {870, 650, 10970, 6500},
        sectionFrame("Examinations - Treatments - Operations - Medical History"));
  designExaminationsSection();
  frame(FramePatientGrid, nullptr, {870, 650, 10970, 6500},
        sectionFrame("Patient Appointments / Family  and  Grid View "));
  designGridSection();
  frame(FrameAccounts, nullptr, {870, 650, 10970, 6500}, sectionFrame("Patient Account"));
  designAccountSection();
  frame(FramePictXrays, nullptr, {870, 650, 10970, 6500},
        sectionFrame("Patient Pictures, X-Rays and Documents"));
  designPicturesSection();
  frame(FrameSecretaries, nullptr, {870, 650, 10970, 6500},
        sectionFrame("Secretaries  and Patients Waiting Time Music"));
  // The secretaries frame is filled by stage, which is also handed LblPatients.
  stage.design(*FrameSecretaries, LblPatients);

  // The bottom bar starts hidden; designRecordBar then puts its controls on it.
  picture(PictureButtom, nullptr, {0, 7725, 11880, 460},
          {.backColor = ui::kDarkRed, .visible = false});
  alignBottom(*PictureButtom);
  designRecordBar(*this, PictureButtom.get());

  ole(OLE1, nullptr, {8865, 1965, 1965, 1455});
  timer(Timer1, 100, true);
}

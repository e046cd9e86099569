/*
 * Declares the patient window: an MDI child of the program's frame that also carries a record bar.
 * It holds its controls by their design names, grouped by the section frame they sit in. The seven
 * section frames share one rectangle set on load, and whichever is in front is the section shown.
 * A MusicStage member owns the music section's controls and receives the timer tick only while
 * ActiveFrameName is FrameSecretaries. design() builds the controls, bind() then wires them and
 * the stage, and buildMenus() builds the menu bar from a table.
 */
#pragma once
// The patient window: one sample record in seven stacked section frames.

#include "app/record_bar.h"
#include "patient/music_stage.h"
#include "ui/mdi_child_form.h"

#include <QByteArray>
#include <vector>

class Form1 : public ui::MdiChildForm, public RecordBar {
public:
  Form1();
  ~Form1() override;
  ui::MdiForm *mdiParent() const override;

  // ---- window-level variables
  int SectionHeight = 0, SectionWidth = 0, SectionTop = 0, SectionLeft = 0; // twips
  // Compared by the timer with the current time. It repaints the side bar once at least 3 s have
  // passed, and then resets it.
  float LastGradientTime = 0; // seconds since midnight
  QByteArray SoundBuffer;

  // ---- regions of the window
  ui::Ref<ui::PictureBox> PictureVerticalMenu{"PictureVerticalMenu"};
  ui::Ref<ui::CommandButton> CmdPatients{"CmdPatients"};
  ui::Ref<ui::CommandButton> CmdPatientPicture{"CmdPatientPicture"};
  ui::Ref<ui::CommandButton> CmdTeethChart{"CmdTeethChart"};
  ui::Ref<ui::CommandButton> CmdPictures{"CmdPictures"};
  ui::Ref<ui::CommandButton> CmdPatientsGrid{"CmdPatientsGrid"};
  ui::Ref<ui::CommandButton> CmdAccounts{"CmdAccounts"};
  ui::Ref<ui::PictureBox> picToolBar{"picToolBar"};
  ui::Ref<ui::CommandButton> CmdAddRecord{"CmdAddRecord"};
  ui::Ref<ui::CommandButton> CmdDeleteRecord{"CmdDeleteRecord"};
  ui::Ref<ui::CommandButton> CmdSortRecords{"CmdSortRecords"};
  ui::Ref<ui::CommandButton> CmdSaveRecord{"CmdSaveRecord"};
  ui::Ref<ui::CommandButton> CmdCalendar{"CmdCalendar"};
  ui::Ref<ui::CommandButton> CmdCalculator{"CmdCalculator"};
  ui::Ref<ui::CommandButton> CmdFind{"CmdFind"};
  ui::Ref<ui::CommandButton> CommandHelp{"CommandHelp"};
  ui::Ref<ui::TextBox> Text1{"Text1"};
  // Visible only while the window is at design size, and Form_Activate paints it only then.
  ui::Ref<ui::PictureBox> PictureButtom{"PictureButtom"};
  ui::Ref<ui::OleContainer> OLE1{"OLE1"};

  // ---- the seven section frames
  ui::Ref<ui::Frame> FramePatient{"FramePatient"};
  ui::Ref<ui::Frame> FramePatientPicture{"FramePatientPicture"};
  ui::Ref<ui::Frame> FrameTeethChart{"FrameTeethChart"};
  ui::Ref<ui::Frame> FramePatientGrid{"FramePatientGrid"};
  ui::Ref<ui::Frame> FrameAccounts{"FrameAccounts"};
  ui::Ref<ui::Frame> FramePictXrays{"FramePictXrays"};
  ui::Ref<ui::Frame> FrameSecretaries{"FrameSecretaries"};

  // ---- control arrays shared by several sections
  ui::ControlArray<ui::TextBox> txtFields{"txtFields"};
  ui::ControlArray<ui::Label> LblPatients{"LblPatients"};
  ui::ControlArray<ui::Label> LabelFill{"LabelFill"};
  // Form_Activate paints indices 3 and 14.
  ui::ControlArray<ui::PictureBox> PictureButtonsBack{"PictureButtonsBack"};

  // ---- FramePatient
  ui::Ref<ui::Label> LblDoctor{"LblDoctor"};
  ui::Ref<ui::ComboBox> Combo2{"Combo2"};
  ui::Ref<ui::ComboBox> ComboCity{"ComboCity"};
  ui::Ref<ui::ComboBox> ComboDistrict{"ComboDistrict"};
  ui::ControlArray<ui::CommandButton> CmdCityDistrictEdit{"CmdCityDistrictEdit"};
  ui::Ref<ui::ComboBox> ComboGender{"ComboGender"};
  ui::Ref<ui::ComboBox> ComboMartStaus{"ComboMartStaus"};
  ui::Ref<ui::PictureBox> PicturePatientFrame{"PicturePatientFrame"};
  ui::Ref<ui::Image> ImagePatient{"ImagePatient"};
  ui::Ref<ui::CommandButton> CmdPatientPictureOpen{"CmdPatientPictureOpen"};
  ui::Ref<ui::CommandButton> CmdPatientPictureCut{"CmdPatientPictureCut"};
  ui::Ref<ui::CommandButton> CmdPatientPictureZoom{"CmdPatientPictureZoom"};
  ui::Ref<ui::CommandButton> CmdPatientPictureEdit{"CmdPatientPictureEdit"};
  // Line1 and Line2 are the bottom and right shadows of txtFields(2), and Line4 and Line3 are
  // those of txtFields(1).
  ui::Ref<ui::Line> Line1{"Line1"};
  ui::Ref<ui::Line> Line2{"Line2"};
  ui::Ref<ui::Line> Line3{"Line3"};
  ui::Ref<ui::Line> Line4{"Line4"};

  // ---- FramePatientPicture
  ui::ControlArray<ui::ComboBox> ComboInsurance{"ComboInsurance"};
  ui::Ref<ui::ComboBox> Combo6{"Combo6"};
  ui::Ref<ui::ComboBox> Combo7{"Combo7"};

  // ---- FrameTeethChart
  ui::ControlArray<ui::CommandButton> CmdExaminationEdit{"CmdExaminationEdit"};

  // ---- FramePatientGrid
  ui::ControlArray<ui::CommandButton> CommandApptEdit{"CommandApptEdit"};
  ui::ControlArray<ui::OptionButton> OptionShowAppts{"OptionShowAppts"};
  ui::ControlArray<ui::CommandButton> CommandFamily{"CommandFamily"};
  ui::Ref<ui::ComboBox> ComboFamily{"ComboFamily"};

  // ---- FrameAccounts
  ui::Ref<ui::Frame> Frame1{"Frame1"};
  ui::Ref<ui::ComboBox> ComboPayment{"ComboPayment"};
  ui::Ref<ui::ComboBox> Combo3{"Combo3"};
  ui::ControlArray<ui::CommandButton> CmdAccounts1{"CmdAccounts1"};
  ui::Ref<ui::CommandButton> CmdAcctgEdit{"CmdAcctgEdit"};
  ui::Ref<ui::CommandButton> CmdAccountsDelete{"CmdAccountsDelete"};
  ui::Ref<ui::CommandButton> CommandSave{"CommandSave"};
  ui::Ref<ui::CommandButton> CmdAccountMakePayment{"CmdAccountMakePayment"};
  ui::Ref<ui::OptionButton> OptShowAccountBalance{"OptShowAccountBalance"};
  ui::Ref<ui::OptionButton> OptionAccountSummary{"OptionAccountSummary"};
  ui::Ref<ui::CheckBox> CheckAccountBalanceDetails{"CheckAccountBalanceDetails"};
  ui::Ref<ui::CheckBox> CheckAccountDetails{"CheckAccountDetails"};

  // ---- FramePictXrays
  ui::Ref<ui::ComboBox> ComboPictXrays{"ComboPictXrays"};
  ui::Ref<ui::Image> ImagePictXrays{"ImagePictXrays"};
  ui::Ref<ui::CommandButton> CmdPicturesXraysOpen{"CmdPicturesXraysOpen"};
  ui::Ref<ui::CommandButton> CmdPicturesXraysCut{"CmdPicturesXraysCut"};
  ui::Ref<ui::CommandButton> CmdPicturesXraysRname{"CmdPicturesXraysRname"};
  ui::Ref<ui::CommandButton> CmdPicturesXraysEdit{"CmdPicturesXraysEdit"};
  ui::ControlArray<ui::CommandButton> CmdPicturesXraysZoom{"CmdPicturesXraysZoom"};
  ui::Ref<ui::CommandButton> CmdPicturesXraysThumb{"CmdPicturesXraysThumb"};
  ui::ControlArray<ui::CommandButton> CmdDocs{"CmdDocs"};
  ui::Ref<ui::TextBox> TextPictXraysDate{"TextPictXraysDate"};
  ui::Ref<ui::TextBox> TextPictXraysNotes{"TextPictXraysNotes"};
  ui::Ref<ui::Label> LabelPictXraysPictCount{"LabelPictXraysPictCount"};

  // ---- FrameSecretaries: the waiting-time music on its stage
  // The section the window's timer animates: only the music's, once chosen.
  enum class Section { None, FrameSecretaries };
  // Timer1_Timer returns early unless this is FrameSecretaries, so the stage is animated only
  // after the music command sets it.
  Section ActiveFrameName = Section::None;
  // Built with this window, which it reads for the logo's height. Being a member, the stage never
  // outlives the window.
  MusicStage stage{*this};

  // ---- the animation timer
  ui::Ref<ui::Timer> Timer1{"Timer1"};

  // ---- handlers
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Resize() override;
  // Always ends the program, whatever cancel holds.
  void Form_Unload(int &cancel) override;
  void PPlaceNameLines();
  void PFillTextsData();

  // Section switching and the additional-information section.
  void CmdPatients_Click();
  void CmdPatientPicture_Click();
  void CmdTeethChart_Click();
  void CmdPictures_Click();
  void CmdPatientsGrid_Click();
  void CmdAccounts_Click();
  void ImagePatient_MouseMove(int button, int shift, double x, double y);
  void ComboCity_GotFocus();
  void ComboCity_LostFocus();
  void ComboDistrict_GotFocus();
  void ComboDistrict_LostFocus();

  // The waiting-time music, the animation timer and the menu commands.
  void PSecretariesPassTime_Click();
  void Timer1_Timer();
  void PExit_Click();
  void PWindowsAddressBook_Click();
  void PViewAppointments_Click();
  void PHolidaysandNonAvailableDates_Click();
  void PExpanses_Click();
  void PHelp1_Click();
  void PAbout_Click();
  void CommandHelp_Click();
  void CmdFind_Click();
  // Wired in bind() only for indices where examinationWindow returns a window.
  void CmdExaminationEdit_Click(int Index);
  // The window examination button `Index` opens; null for the buttons that
  // do nothing.
  static ui::Form *examinationWindow(int Index);

  // The frames in design order, for code that treats them alike.
  std::vector<ui::Frame *> sectionFrames() const;

protected:
  ui::WindowProps windowProps() const override;
  // Builds the controls. bind() and the stage's bind() rely on them existing, so bind() must
  // follow.
  void design() override;
  void bind() override;
  void buildMenus() override;

private:
  // Private helpers shared by the section and menu handlers.
  void HidePictureToolbar();
  void showAddressButtons(int first, bool visible);
  // The common steps of the section buttons: frame to front, password hidden.
  void showSection(ui::Frame &frame);
  void hidePasswordBox();
  // Loads resource `id` into SoundBuffer and plays it; a failure is silence.
  void playSound(int id);
  // Each section's controls, in their own files under sections/.
  void designPatientSection();
  void designInformationSection();
  void designExaminationsSection();
  void designGridSection();
  void designAccountSection();
  void designPicturesSection();
};

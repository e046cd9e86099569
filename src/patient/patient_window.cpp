/*
 * Builds and runs the patient window around one sample record. Constructing it subscribes to
 * record moves, so each move reloads the window and refills its texts. bind() wires the record
 * bar, section buttons, combo focus events, music stage, timer and the examination buttons that
 * open a window. Form_Load gives all seven section frames one rectangle, with FramePatient in
 * front, and plays the start sound. Form_Resize and Form_Activate fit and centre the window in the
 * frame, and unloading it ends the program.
 */
#include "patient/patient_window.h"

#include "app/forms.h"
#include "app/patient_placement.h"
#include "app/record_navigation.h"
#include "platform/clock.h"
#include "platform/resources.h"
#include "platform/screen.h"
#include "platform/sound_player.h"
#include "ui/end_program.h"
#include "ui/gradient.h"

// Every move, from either record bar, opens the window on the record.
Form1::Form1() : MdiChildForm(QStringLiteral("Form1")) {
  // The watch is keyed by this window. The destructor's forget(this) removes it, so no move calls
  // back into a destroyed window.
  app::records().watch({this,
                        [this] {
                          load();
                          PFillTextsData();
                        },
                        {}});
}

Form1::~Form1() { app::records().forget(this); }

ui::MdiForm *Form1::mdiParent() const { return &app::forms().MDIForm1; }

// Seven frames, in the same order as their declarations.
std::vector<ui::Frame *> Form1::sectionFrames() const {
  return {FramePatient.get(),     FramePatientPicture.get(), FrameTeethChart.get(),
          FramePatientGrid.get(), FrameAccounts.get(),       FramePictXrays.get(),
          FrameSecretaries.get()};
}

void Form1::bind() {
  bindRecordBar();
  CmdPatients->onClick = [this] { CmdPatients_Click(); };
  CmdPatientPicture->onClick = [this] { CmdPatientPicture_Click(); };
  CmdTeethChart->onClick = [this] { CmdTeethChart_Click(); };
  CmdPictures->onClick = [this] { CmdPictures_Click(); };
  CmdPatientsGrid->onClick = [this] { CmdPatientsGrid_Click(); };
  CmdAccounts->onClick = [this] { CmdAccounts_Click(); };
  ImagePatient->onMouseMove = [this](int b, int s, double x, double y) {
    ImagePatient_MouseMove(b, s, x, y);
  };
  ComboCity->onGotFocus = [this] { ComboCity_GotFocus(); };
  ComboCity->onLostFocus = [this] { ComboCity_LostFocus(); };
  ComboDistrict->onGotFocus = [this] { ComboDistrict_GotFocus(); };
  ComboDistrict->onLostFocus = [this] { ComboDistrict_LostFocus(); };
  // The stage's own tempo bar and player signal are wired here, after its controls exist.
  stage.bind();
  Timer1->onTimer = [this] { Timer1_Timer(); };
  CmdFind->onClick = [this] { CmdFind_Click(); };
  CommandHelp->onClick = [this] { CommandHelp_Click(); };
  // Only the members that open a window are wired (and show the hand); a click
  // on the others does nothing.
  for (const auto &[i, button] : CmdExaminationEdit.items())
    if (examinationWindow(i))
      button->onClick = [this, i = i] { CmdExaminationEdit_Click(i); };
}

void Form1::Form_Load() {
  // Its state and size in the frame, as the frame's size and the screen give them.
  app::patientPlacement().open(*this);
  // Starts the timer's 3 s wait from load, so the side bar's first repaint comes about 3 s later.
  LastGradientTime = platform::clock().secondsSinceMidnight();
  app::records().restart();
  SectionHeight = 6500;
  SectionWidth = 10970;
  SectionTop = 650;
  SectionLeft = 870;
  // FramePatient is brought to the front, and the other six are then sized to the same rectangle
  // behind it.
  FramePatient->zOrder();
  FramePatient->setWidth(SectionWidth);
  FramePatient->setHeight(SectionHeight);
  FramePatient->setLeft(SectionLeft);
  FramePatient->setTop(SectionTop);
  PPlaceNameLines();
  PFillTextsData();
  for (ui::Frame *f : {FramePatientPicture.get(), FrameTeethChart.get(), FramePatientGrid.get(),
                       FrameAccounts.get(), FramePictXrays.get(), FrameSecretaries.get()}) {
    f->setTop(SectionTop);
    f->setLeft(SectionLeft);
    f->setWidth(SectionWidth);
    f->setHeight(SectionHeight);
  }
  // The start sound; a sound that cannot play is silence.
  playSound(platform::ResStartSound);
}

void Form1::PPlaceNameLines() {
  auto shadow = [](ui::TextBox &box, ui::Line &bottom, ui::Line &right) {
    const double l = box.left(), t = box.top(), w = box.width(), h = box.height();
    // The bottom line runs 20 twips past the box's right edge. For a box at left 100, top 200,
    // 1000 by 300, it runs from (100, 500) to (1120, 500), and the right line from (1100, 200) to
    // (1100, 500).
    bottom.setPoints(l, t + h, l + w + 20, t + h);
    right.setPoints(l + w, t, l + w, t + h);
  };
  shadow(txtFields(2), *Line1, *Line2);
  shadow(txtFields(1), *Line4, *Line3);
}

void Form1::Form_Resize() {
  MDIForm1 &frameBar = app::forms().MDIForm1;
  const app::PatientPlacement &placement = app::patientPlacement();
  // At design size the bottom strip shows and the frame's navigation hides. A maximized window is
  // put back to normal, and a normal one is sized to the frame.
  if (placement.atDesignSize()) {
    PictureButtom->setVisible(true);
    frameBar.setNavigationVisible(false);
    if (windowState() == ui::vbMaximized) {
      setWindowState(ui::vbNormal);
    } else if (windowState() != ui::vbMinimized) {
      setWidth(placement.frameWidth());
      setHeight(placement.frameHeight());
      setWindowState(ui::vbNormal);
    }
  } else {
    // Cleared first, so a maximized window keeps an empty caption.
    setCaption(QString());
    PictureButtom->setVisible(false);
    frameBar.setNavigationVisible(true);
    if (windowState() == ui::vbNormal || windowState() == ui::vbMinimized)
      setCaption(QStringLiteral("Clinova"));
  }
}

void Form1::Form_Unload(int &cancel) {
  (void)cancel;
  // The cancel flag is left untouched, so closing the window always ends the program.
  ui::endProgram();
}

void Form1::Form_Activate() {
  // The bottom strip is painted only while Form_Resize has it visible.
  if (PictureButtom->visible())
    ui::PaintStripGradient(*PictureButtom);
  ui::PaintStripGradient(PictureButtonsBack(3));
  ui::PaintBarGradient(PictureButtonsBack(14), 65, 0.03);
  app::forms().Form3.unload();
  // Centred in the frame, its title bar in view where the frame is smaller.
  if (const MDIForm1 &frame = app::forms().MDIForm1; app::patientPlacement().atDesignSize()) {
    const QPointF at = app::PatientPlacement::place(
        QSizeF(scaleWidth(), scaleHeight()), QSizeF(frame.scaleWidth(), frame.scaleHeight()));
    move(at.x(), at.y());
  }
}

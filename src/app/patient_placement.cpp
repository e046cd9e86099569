#include "app/patient_placement.h"

#include "patient/patient_window.h"
#include "platform/screen.h"
#include "ui/twips.h"

#include <QStyle>
#include <algorithm>

namespace app {

namespace {
// A screen this wide in twips (800 pixels) or less is a small one.
constexpr double kSmallScreenWidth = 12000;
// The room the design leaves under a centred window for the frame's bottom bar.
constexpr double kBottomBarRoom = 500;
} // namespace

void PatientPlacement::measureFrame(QSizeF patientDesignArea, const QStyle *style) {
  // Read from Qt before the frame is shown, while its menu bar is still
  // empty, the frame would come out short and cut off the patient window's
  // bottom bar; so the hosted window's own frame is added instead, its
  // title bar taking the place of the top border.
  const int title = style->pixelMetric(QStyle::PM_TitleBarHeight);
  const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
  frameWidth_ = patientDesignArea.width() + ui::toTwips(2 * border);
  frameHeight_ = patientDesignArea.height() + ui::toTwips(title + border);
}

bool PatientPlacement::atDesignSize() const {
  return platform::screen().widthTwips() > kSmallScreenWidth;
}

void PatientPlacement::open(Form1 &patient) {
  // Just hosted, the window has its design inner area.
  measureFrame(QSizeF(patient.scaleWidth(), patient.scaleHeight()), patient.window()->style());
  if (atDesignSize()) {
    patient.setWindowState(ui::vbNormal);
    patient.setWidth(frameWidth_);
    patient.setHeight(frameHeight_);
  } else {
    patient.setWindowState(ui::vbMaximized);
    // Maximized, its caption would be added to the frame's title.
    patient.setCaption(QString());
  }
}

QPointF PatientPlacement::place(QSizeF patientArea, QSizeF clientArea) {
  return {std::max(0.0, (clientArea.width() - patientArea.width()) / 2),
          std::max(0.0, (clientArea.height() - kBottomBarRoom - patientArea.height()) / 2)};
}

PatientPlacement &patientPlacement() {
  static PatientPlacement placement;
  return placement;
}

} // namespace app

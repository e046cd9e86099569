#include "app/frame_window.h"

#include "app/forms.h"
#include "app/patient_placement.h"
#include "ui/gradient.h"
#include "ui/placement.h"
#include "ui/twips.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QResizeEvent>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace {

// The patient window, placed in the frame on the wide path, keeps its place
// (centred, in view) as the frame's client area changes size: the frame
// opens at its restored size and reaches its maximized one a moment after the
// window's first activation has placed it; restored, maximized and restored
// again, or resized by the user, the window follows. A window the user has
// moved stays where it is.
class KeepPatientPlaced : public QObject {
public:
  explicit KeepPatientPlaced(QWidget *client) : QObject(client) {
    client->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject *, QEvent *e) override {
    if (e->type() != QEvent::Resize)
      return false;
    Form1 &patient = app::forms().Form1;
    const MDIForm1 &frame = app::forms().MDIForm1;
    if (!patient.isLoaded() || patient.windowState() != ui::vbNormal ||
        !app::patientPlacement().atDesignSize())
      return false;
    const QSize old = static_cast<QResizeEvent *>(e)->oldSize();
    if (!old.isValid())
      return false;
    const QSizeF area(patient.scaleWidth(), patient.scaleHeight());
    const QPointF was = app::PatientPlacement::place(
        area, QSizeF(ui::toTwips(old.width()), ui::toTwips(old.height())));
    // Within a pixel of where it was placed, it has not been moved.
    if (std::abs(patient.left() - was.x()) > ui::kTwipsPerPixel ||
        std::abs(patient.top() - was.y()) > ui::kTwipsPerPixel)
      return false;
    const QPointF now =
        app::PatientPlacement::place(area, QSizeF(frame.scaleWidth(), frame.scaleHeight()));
    patient.move(now.x(), now.y());
    return false;
  }
};

} // namespace

void MDIForm1::bind() {
  new KeepPatientPlaced(client());
  bindRecordBar();
}

void MDIForm1::show() {
  load();
  if (!window()->isVisible()) {
    // The size it is restored to: its design client area, or the largest
    // the screen holds with the title bar on it. Where it goes is the
    // desktop's choice.
    window()->resize(ui::fittingInnerSize(window(), window()->size()));
    window()->showMaximized();
  }
  window()->raise();
  window()->activateWindow();
}

void MDIForm1::MDIForm_Activate() { ui::PaintStripGradient(*PictureButtom); }

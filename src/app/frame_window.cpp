#include "app/frame_window.h"

#include "app/forms.h"
#include "app/program_state.h"
#include "app/record_navigation.h"
#include "platform/screen.h"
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
        !frame.patientAtDesignSize())
      return false;
    const QSize old = static_cast<QResizeEvent *>(e)->oldSize();
    if (!old.isValid())
      return false;
    const QPointF was = frame.patientPlace(ui::toTwips(old.width()), ui::toTwips(old.height()));
    // Within a pixel of where it was placed, it has not been moved.
    if (std::abs(patient.left() - was.x()) > ui::kTwipsPerPixel ||
        std::abs(patient.top() - was.y()) > ui::kTwipsPerPixel)
      return false;
    const QPointF now = frame.patientPlace();
    patient.move(now.x(), now.y());
    return false;
  }
};

} // namespace

void MDIForm1::bind() {
  new KeepPatientPlaced(client());
  CommandMoveFirst->onClick = [this] { CommandMoveFirst_Click(); };
  CommandMovePrevious->onClick = [this] { CommandMovePrevious_Click(); };
  CommandMoveNext->onClick = [this] { CommandMoveNext_Click(); };
  CommandMoveLast->onClick = [this] { CommandMoveLast_Click(); };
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

void MDIForm1::MDIForm_Load() {
  // The frame's outer size at its design size, menu bar included. On the
  // desktop the windows were drawn for, that size is exactly what gives the
  // hosted patient window its design client area (the frame's menu bar and
  // edges make up the 570 twips between the two design heights). Read from
  // Qt here, before the frame is shown and while its menu bar is still empty,
  // the frame would come out short and cut off the patient window's bottom
  // bar; so it is taken as the hosted window's design client area (which the
  // hosting has just made) plus its sub-window's title bar and borders, the
  // title bar taking the place of the top border.
  const Form1 &hosted = app::forms().Form1;
  const QStyle *style = window()->style();
  const int title = style->pixelMetric(QStyle::PM_TitleBarHeight);
  const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
  app::FrameWidth = static_cast<float>(hosted.scaleWidth() + ui::toTwips(2 * border));
  app::FrameHeight = static_cast<float>(hosted.scaleHeight() + ui::toTwips(title + border));

  Form1 &child = app::forms().Form1;
  if (patientAtDesignSize()) {
    child.setWindowState(ui::vbNormal);
    child.setWidth(app::FrameWidth);
    child.setHeight(app::FrameHeight);
  } else {
    child.setWindowState(ui::vbMaximized);
    child.setCaption(QString());
  }
}

bool MDIForm1::patientAtDesignSize() const {
  const platform::Screen &screen = platform::screen();
  if (screen.widthTwips() <= 12000)
    return false;
  // The frame's client area, maximized: the screen less the frame's title
  // bar and borders, its menu bar and its bottom bar.
  double room = screen.availableHeightTwips();
  if (const QMainWindow *main = mainWindow()) {
    const QMargins m = ui::decorations(main);
    room -= ui::toTwips(m.top() + m.bottom() + main->menuBar()->sizeHint().height());
  }
  if (PictureButtom)
    room -= PictureButtom->height();
  return app::FrameHeight <= room;
}

QPointF MDIForm1::patientPlace(double areaWidth, double areaHeight) const {
  const Form1 &patient = app::forms().Form1;
  return {std::max(0.0, (areaWidth - patient.scaleWidth()) / 2),
          std::max(0.0, (areaHeight - 500 - patient.scaleHeight()) / 2)};
}

void MDIForm1::MDIForm_Activate() { ui::PaintStripGradient(*PictureButtom); }

void MDIForm1::CommandMoveFirst_Click() { app::records().first(); }
void MDIForm1::CommandMoveLast_Click() { app::records().last(); }
void MDIForm1::CommandMoveNext_Click() { app::records().next(); }
void MDIForm1::CommandMovePrevious_Click() { app::records().previous(); }

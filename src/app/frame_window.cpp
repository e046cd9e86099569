#include "app/frame_window.h"

#include "app/forms.h"
#include "app/program_state.h"
#include "platform/screen.h"
#include "ui/gradient.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>

void MDIForm1::bind() {
  CommandMoveFirst->onClick = [this] { CommandMoveFirst_Click(); };
  CommandMovePrevious->onClick = [this] { CommandMovePrevious_Click(); };
  CommandMoveNext->onClick = [this] { CommandMoveNext_Click(); };
  CommandMoveLast->onClick = [this] { CommandMoveLast_Click(); };
}

void MDIForm1::show() {
  load();
  if (!window()->isVisible()) {
    // Without a window manager a maximize request alone leaves the size as is.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
      window()->setGeometry(screen->availableGeometry());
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
  app::FrameWidth = static_cast<float>(hosted.scaleWidth() + 2 * border * 15.0);
  app::FrameHeight = static_cast<float>(hosted.scaleHeight() + (title + border) * 15.0);

  Form1 &child = app::forms().Form1;
  if (platform::screen().widthTwips() > 12000) {
    child.setWindowState(ui::vbNormal);
    child.setWidth(app::FrameWidth);
    child.setHeight(app::FrameHeight);
  } else {
    child.setWindowState(ui::vbMaximized);
    child.setCaption(QString());
  }
}

void MDIForm1::MDIForm_Activate() { ui::PaintStripGradient(*PictureButtom); }

namespace {
void refill() {
  Form1 &child = app::forms().Form1;
  child.load();
  child.PFillTextsData();
}
} // namespace

void MDIForm1::CommandMoveFirst_Click() {
  app::RecordNumber = 1;
  refill();
}

void MDIForm1::CommandMoveLast_Click() {
  app::RecordNumber = 3;
  refill();
}

void MDIForm1::CommandMoveNext_Click() {
  if (app::RecordNumber < 3) {
    ++app::RecordNumber;
    refill();
  }
}

void MDIForm1::CommandMovePrevious_Click() {
  if (app::RecordNumber > 1) {
    --app::RecordNumber;
    refill();
  }
}

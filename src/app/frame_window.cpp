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
  // The outer size the frame has at its design client area. Before the frame
  // is first shown the window manager has not framed it yet, so its title bar
  // and borders are taken from the style.
  const QStyle *style = window()->style();
  const int title = style->pixelMetric(QStyle::PM_TitleBarHeight);
  const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
  app::FrameWidth = static_cast<float>(width() + 2 * border * 15.0);
  app::FrameHeight = static_cast<float>(height() + (title + 2 * border) * 15.0);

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

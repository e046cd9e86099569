// The promotion window: its load, the home-made scroller, the logo cycle and
// the maker's links.
#include "promo/promotion_window.h"

#include "app/forms.h"
#include "platform/clock.h"
#include "platform/shell.h"
#include "ui/art_catalog.h"
#include "ui/gradient.h"
#include "ui/twips.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <functional>

namespace {

// Mouse presses, moves and releases of one widget, with the button state
// (1 left, 2 right, 4 middle), the shift state and the pointer in twips.
class MouseRelay : public QObject {
public:
  using Handler = std::function<void(int button, int shift, double x, double y)>;
  MouseRelay(QWidget *w, Handler down, Handler move, Handler up)
      : QObject(w), down_(std::move(down)), move_(std::move(move)), up_(std::move(up)) {
    w->setMouseTracking(true); // moves without a button count too
    w->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject *, QEvent *e) override {
    const Handler *h = nullptr;
    switch (e->type()) {
    case QEvent::MouseButtonPress:
      h = &down_;
      break;
    case QEvent::MouseMove:
      h = &move_;
      break;
    case QEvent::MouseButtonRelease:
      h = &up_;
      break;
    default:
      return false;
    }
    if (!*h)
      return false;
    const auto *me = static_cast<QMouseEvent *>(e);
    // Press and release name the button that changed; a move names all held.
    const Qt::MouseButtons held = e->type() == QEvent::MouseMove ? me->buttons() : me->button();
    int button = 0;
    if (held & Qt::LeftButton)
      button |= 1;
    if (held & Qt::RightButton)
      button |= 2;
    if (held & Qt::MiddleButton)
      button |= 4;
    int shift = 0;
    if (me->modifiers() & Qt::ShiftModifier)
      shift |= 1;
    if (me->modifiers() & Qt::ControlModifier)
      shift |= 2;
    if (me->modifiers() & Qt::AltModifier)
      shift |= 4;
    const QPointF at = me->position();
    (*h)(button, shift, ui::toTwips(at.x()), ui::toTwips(at.y()));
    return false;
  }

private:
  Handler down_, move_, up_;
};

// The arrows and page keys on the scroller's thumb, as steps in twips.
class ScrollKeys : public QObject {
public:
  ScrollKeys(QWidget *w, std::function<void(double)> step) : QObject(w), step_(std::move(step)) {
    w->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject *, QEvent *e) override {
    if (e->type() != QEvent::KeyPress)
      return false;
    switch (static_cast<QKeyEvent *>(e)->key()) {
    case Qt::Key_Up:
      step_(-150);
      return true;
    case Qt::Key_Down:
      step_(150);
      return true;
    case Qt::Key_PageUp:
      step_(-500);
      return true;
    case Qt::Key_PageDown:
      step_(500);
      return true;
    default:
      return false;
    }
  }

private:
  std::function<void(double)> step_;
};

} // namespace

void Form38::bind() {
  using namespace std::placeholders;
  new MouseRelay(Command1->widget(), std::bind(&Form38::Command1_MouseDown, this, _1, _2, _3, _4),
                 std::bind(&Form38::Command1_MouseMove, this, _1, _2, _3, _4),
                 std::bind(&Form38::Command1_MouseUp, this, _1, _2, _3, _4));
  new MouseRelay(Picture4->widget(), std::bind(&Form38::Picture4_MouseDown, this, _1, _2, _3, _4),
                 {}, {});
  for (const auto &[index, label] : LabelAbout.items()) {
    label->onClick = [this, i = index] { LabelAbout_Click(i); };
    const bool link = index == 2 || index == 3;
    label->onMouseMove = [this, link](int, int, double, double) { PointAtLabel(link); };
  }
  Picture11->onMouseMove = [this](int, int, double, double) { PointAtLabel(false); };
  new ScrollKeys(Command1->widget(), [this](double step) { Command1_Step(step); });
  Timer1->onTimer = [this] { Timer1_Timer(); };
}

void Form38::PointAtLabel(bool link) {
  // The labels are drawn by their panel, so the panel wears their cursor.
  QWidget *panel = Picture11->widget();
  if (link)
    panel->setCursor(ui::artCursor(QStringLiteral("cursor-hand")));
  else
    panel->unsetCursor();
}

void Form38::Form_Load() {
  ui::PaintStripGradient(*PictureButtonsBack);
  app::forms().Form1.setWindowState(ui::vbMinimized);
  StartTime = platform::clock().secondsSinceMidnight();
  Picture2->setCurrentY(PictureButtonsBack->top() + PictureButtonsBack->height() + 50);
  PrintPromotionText();
  Picture2->setHeight(Picture2->currentY() + 200);
}

void Form38::PrintPromotionText() {
  static const struct {
    bool bold;
    const char *text;
  } rows[] = {
      {false, "The Easiest and Most Automated"},
      {true, "      Medical Software"},
      {false, "with Full Features."},
      {true, ".Free Technical Support"},
      {true, ".Free Upgrades for 1 Year."},
      {false, "\r\nContact us to Add Features or for Suggestions."},
  };
  ui::PictureBox &p = *Picture2;
  p.setForeColor(ui::kDarkRed);
  for (const auto &row : rows) {
    p.setFontBold(row.bold);
    p.print(QString::fromLatin1(row.text));
  }
  p.line(100, p.currentY(), Picture4->left() - 300, p.currentY(), p.foreColor());
}

void Form38::Form_Unload(int &) { app::forms().Form1.setWindowState(ui::vbMaximized); }

// ---- the scroller ----------------------------------------------------------------

void Form38::ScrollContent() {
  Picture2->move(Picture2->left(), -(Picture2->height() / Picture1->height()) * Command1->top(),
                 Picture2->width(), Picture2->height());
}

void Form38::Command1_MouseDown(int, int, double, double) {}

void Form38::Command1_MouseMove(int Button, int, double, double Y) {
  if (Command1->top() <= 0)
    Command1->setTop(10);
  if (Command1->top() >= Picture1->height() - 40) {
    Command1->setTop(Picture1->height() - 60);
    return;
  }
  if (Button == 1) {
    // The thumb's top edge jumps to the pointer.
    Command1->setTop(Command1->top() + Y);
    ScrollContent();
  }
}

void Form38::Command1_MouseUp(int, int, double, double) {
  if (Command1->top() <= 0) {
    Command1->setTop(10);
    Picture2->setTop(10);
  }
  if (Command1->top() >= Picture1->height() - 300)
    Command1->setTop(Picture1->height() - 300);
}

void Form38::Command1_Step(double step) {
  // Within the bounds the thumb keeps when it is let go.
  Command1->setTop(std::clamp(Command1->top() + step, 10.0, Picture1->height() - 300));
  ScrollContent();
}

void Form38::Picture4_MouseDown(int, int, double, double Y) {
  // Pages by a fixed step; the bounds apply at the thumb's next move or release.
  Command1->setTop(Command1->top() + (Y > Command1->top() ? 500 : -500));
  ScrollContent();
}

// ---- the logo --------------------------------------------------------------------

void Form38::ShowLogoFrame(int index) {
  const QString frame = Picture7(index).picture();
  // The same picture again would only repaint what is already shown.
  if (PicLogo->picture() != frame)
    PicLogo->setPicture(frame);
}

void Form38::Timer1_Timer() {
  const auto now = [] { return static_cast<double>(platform::clock().secondsSinceMidnight()); };
  double start = StartTime;
  // A clock that passed midnight (or was set back) starts a new cycle rather
  // than freezing the logo on its first frame until the old time comes back.
  if (now() < start) {
    StartTime = platform::clock().secondsSinceMidnight();
    start = StartTime;
  }
  if (now() <= start + 0.05) {
    ShowLogoFrame(7);
  } else if (now() <= start + 0.1) {
    ShowLogoFrame(8);
  } else {
    if (now() <= start + 0.15)
      ShowLogoFrame(9);
    if (now() >= start + 0.15)
      StartTime = platform::clock().secondsSinceMidnight();
  }
}

// ---- the links -------------------------------------------------------------------

void Form38::LabelAbout_Click(int Index) {
  if (Index != 2 && Index != 3)
    return;
  platform::ShellRequest request;
  request.operation = QStringLiteral("open");
  request.file =
      Index == 2 ? QStringLiteral("mailto:") + LabelAbout(2).caption() : LabelAbout(3).caption();
  request.parameters = QStringLiteral("0");
  request.directory = QString();
  request.showMode = 3;
  // Nothing registered for the address is no error: the window closes all the same.
  (void)platform::shell().execute(request);
  unload();
}

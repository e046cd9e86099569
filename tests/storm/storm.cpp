#include "storm.h"

#include "../support/settle.h"
#include "app/forms.h"
#include "platform/audio_engine.h"
#include "platform/clock.h"
#include "road/screen_checks.h"
#include "testing/doubles.h"
#include "testing/end_requests.h"
#include "ui/form.h"
#include "ui/placement.h"
#include "ui/timer_pace.h"

#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QInputMethodEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <iterator>

#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/common_interface_defs.h>)
#include <sanitizer/common_interface_defs.h>
#define STORM_SANITIZER_CALLBACK 1
#endif

// UBSan ends the process without the death callback unless it aborts, and
// an abort prints the storm's last events (see onAbort); with its stack.
extern "C" const char *__ubsan_default_options() { return "abort_on_error=1:print_stacktrace=1"; }

namespace storm {

namespace {

// The storm that is running, for the last words of a crashing process.
Storm *current = nullptr;

void printRecent() {
  if (current)
    std::fprintf(stderr, "\n%s\n", current->recent().c_str());
}

void onAbort(int) {
  printRecent();
  std::signal(SIGABRT, SIG_DFL);
  std::raise(SIGABRT);
}

// A modal window would block the storm in its own event loop, and a popup
// (a context menu, a combo's list) would swallow what follows. Both are
// closed as soon as they show; a modal one is also a fault, since the
// program's messages go through its message-box routine.
class Guard : public QObject {
public:
  explicit Guard(Storm *s) : storm_(s) {}

protected:
  bool eventFilter(QObject *watched, QEvent *e) override {
    if (e->type() != QEvent::Show || !watched->isWidgetType())
      return false;
    auto *w = static_cast<QWidget *>(watched);
    if (!w->isWindow())
      return false;
    const bool modal = w->isModal() || qobject_cast<QDialog *>(w);
    if (modal)
      storm_->noteProblem(
          QStringLiteral("a modal window showed: %1 \"%2\"")
              .arg(QString::fromLatin1(w->metaObject()->className()), w->windowTitle()));
    if (modal || w->windowType() == Qt::Popup) {
      QPointer<QWidget> p = w;
      QTimer::singleShot(0, qApp, [p] {
        if (p)
          p->close();
      });
    }
    return false;
  }

private:
  Storm *storm_;
};

QtMessageHandler previousHandler = nullptr;

// QTest complains about every mouse event a widget leaves unaccepted, and the
// offscreen platform about every raise: thousands of lines that say nothing.
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message) {
  if (message.contains(QLatin1String("not accepted by receiving widget")) ||
      message.startsWith(QLatin1String("This plugin does not support")))
    return;
  previousHandler(type, context, message);
}

QString describe(const QWidget *w) {
  QString s = QString::fromLatin1(w->metaObject()->className());
  if (!w->objectName().isEmpty())
    s += QLatin1Char(' ') + w->objectName();
  return s;
}

QString describe(const ui::Control &c) {
  QString s = c.form().name() + QLatin1Char('.') + c.name();
  if (c.index() >= 0)
    s += QStringLiteral("(%1)").arg(c.index());
  return s;
}

void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// The innermost window holding `w`: hosted windows before the frame (listed first).
const ui::Form *formOf(const QWidget *w) {
  const std::vector<ui::Form *> forms = app::allForms();
  for (auto it = forms.rbegin(); it != forms.rend(); ++it)
    if (ui::Form *f = *it;
        f->isLoaded() && f->window() && (f->window() == w || f->window()->isAncestorOf(w)))
      return f;
  return nullptr;
}

} // namespace

Storm::Storm(std::uint32_t seed) : seed_(seed), rng_(seed) {
  current = this;
  previousHandler = qInstallMessageHandler(quietHandler);
  std::signal(SIGABRT, onAbort);
#ifdef STORM_SANITIZER_CALLBACK
  __sanitizer_set_death_callback(printRecent);
#endif
}

Storm::~Storm() {
  qInstallMessageHandler(previousHandler);
  std::signal(SIGABRT, SIG_DFL);
  current = nullptr;
}

void Storm::noteProblem(const QString &p) {
  problems_ << QStringLiteral("event %1: %2").arg(step_).arg(p);
}

void Storm::log(const QString &event) {
  log_.push_back(QStringLiteral("#%1 %2").arg(step_).arg(event).toStdString());
  // CLINOVA_STORM_VERBOSE=1 prints every event as it goes, for a replay.
  static const bool verbose = qEnvironmentVariableIntValue("CLINOVA_STORM_VERBOSE") != 0;
  if (verbose)
    std::fprintf(stderr, "%s\n", log_.back().c_str());
  if (log_.size() > 20)
    log_.pop_front();
}

std::string Storm::recent() const {
  std::string s = "storm seed " + std::to_string(seed_) +
                  " (replay: CLINOVA_STORM_SEED=" + std::to_string(seed_) +
                  " CLINOVA_STORM_EVENTS=" + std::to_string(step_ + 1) +
                  (hint_.empty() ? "" : " " + hint_) + "), last events:";
  for (const std::string &e : log_)
    s += "\n  " + e;
  return s;
}

QPoint Storm::pointIn(const QRect &r) {
  if (r.width() <= 0 || r.height() <= 0)
    return r.topLeft();
  // Edges and corners are where off-by-one faults live.
  switch (pick(6)) {
  case 0:
    return r.topLeft();
  case 1:
    return r.bottomRight();
  default:
    return {r.left() + pick(r.width()), r.top() + pick(r.height())};
  }
}

// ---- windows ------------------------------------------------------------------

void Storm::openAll() {
  // As the program starts: the patient window first, which brings its frame.
  app::forms().Form1.show();
  for (ui::Form *f : app::allForms())
    if (!f->isLoaded())
      f->show();
  settle();
}

void Storm::reload() {
  ++reloads_;
  log(QStringLiteral("reload every window"));
  app::resetForms();
  flushDeletes();
  openAll();
}

ui::Form *Storm::randomOpenForm() {
  std::vector<ui::Form *> open;
  for (ui::Form *f : app::allForms())
    if (f->isLoaded() && f->window() && f->window()->isVisible())
      open.push_back(f);
  return open.empty() ? nullptr : open[pick(static_cast<int>(open.size()))];
}

// The visible controls of the window; all open windows' when `f` is null.
static std::vector<ui::Control *> shownControls(ui::Form *only) {
  std::vector<ui::Control *> shown;
  for (ui::Form *f : app::allForms()) {
    if ((only && f != only) || !f->isLoaded() || !f->window() || !f->window()->isVisible())
      continue;
    for (const auto &c : f->controls()) {
      if (QWidget *w = c->widget()) {
        if (w->isVisible())
          shown.push_back(c.get());
      } else if (c->container() && c->visible() && c->container()->surface() &&
                 c->container()->surface()->isVisible() && !c->pixelRect().isEmpty()) {
        shown.push_back(c.get());
      }
    }
  }
  return shown;
}

bool Storm::randomTarget(Target &t) {
  ui::Form *f = randomOpenForm();
  if (!f)
    return false;
  // Half the time any control of any window, so busy windows get their share;
  // then a control of one window, then any part of one window.
  const int way = pick(100);
  if (way < 65) {
    const std::vector<ui::Control *> shown = shownControls(way < 50 ? nullptr : f);
    if (!shown.empty()) {
      ui::Control *c = shown[pick(static_cast<int>(shown.size()))];
      if (QWidget *w = c->widget()) {
        t = {w, w->rect(), describe(*c)};
      } else {
        QWidget *s = c->container()->surface();
        QRect r = c->pixelRect().intersected(s->rect());
        if (r.isEmpty())
          r = s->rect();
        t = {s, r, describe(*c)};
      }
      return true;
    }
  }
  // Any part of the window: title bars, the menu bar, the tune player's strip.
  QList<QWidget *> all = f->window()->findChildren<QWidget *>();
  all.prepend(f->window());
  all.erase(std::remove_if(all.begin(), all.end(),
                           [](QWidget *w) { return !w->isVisible() || w->rect().isEmpty(); }),
            all.end());
  if (all.isEmpty())
    return false;
  QWidget *w = all[pick(static_cast<int>(all.size()))];
  t = {w, w->rect(), f->name() + QStringLiteral(": ") + describe(w)};
  return true;
}

// Keys go where the keyboard focus is; now and then to whatever the mouse
// last clicked, as a click gives it the focus.
QWidget *Storm::keyboardTarget(Target &fallback) {
  QWidget *focus = QApplication::focusWidget();
  if (focus && focus->isVisible() && chance(70)) {
    fallback = {focus, focus->rect(), QStringLiteral("focus ") + describe(focus)};
    return focus;
  }
  return fallback.widget;
}

// ---- input ------------------------------------------------------------------

void Storm::click(Target &t, Qt::MouseButton button) {
  const QPoint p = pointIn(t.area);
  const Qt::KeyboardModifiers mods = chance(10) ? Qt::ShiftModifier : Qt::NoModifier;
  log(QStringLiteral("%1 click %2 at (%3,%4)")
          .arg(button == Qt::RightButton ? QStringLiteral("right") : QStringLiteral("left"), t.what)
          .arg(p.x())
          .arg(p.y()));
  QTest::mousePress(t.widget, button, mods, p);
  if (button == Qt::RightButton && t.widget) {
    QContextMenuEvent menu(QContextMenuEvent::Mouse, p, t.widget->mapToGlobal(p), mods);
    QApplication::sendEvent(t.widget, &menu);
  }
  if (t.widget)
    QTest::mouseRelease(t.widget, button, mods, p);
}

void Storm::doubleClick(Target &t) {
  const QPoint p = pointIn(t.area);
  log(QStringLiteral("double-click %1 at (%2,%3)").arg(t.what).arg(p.x()).arg(p.y()));
  // As a real double-click arrives: press, release, double-click, release.
  QTest::mousePress(t.widget, Qt::LeftButton, Qt::NoModifier, p);
  if (t.widget)
    QTest::mouseRelease(t.widget, Qt::LeftButton, Qt::NoModifier, p);
  if (t.widget)
    QTest::mouseDClick(t.widget, Qt::LeftButton, Qt::NoModifier, p);
  if (t.widget)
    QTest::mouseRelease(t.widget, Qt::LeftButton, Qt::NoModifier, p);
}

void Storm::drag(Target &t) {
  const QPoint from = pointIn(t.area);
  // Drags may leave the control, even the window.
  const QRect reach = t.area.adjusted(-40, -40, 40, 40);
  const QPoint to = pointIn(reach);
  log(QStringLiteral("drag %1 from (%2,%3) to (%4,%5)")
          .arg(t.what)
          .arg(from.x())
          .arg(from.y())
          .arg(to.x())
          .arg(to.y()));
  QTest::mousePress(t.widget, Qt::LeftButton, Qt::NoModifier, from);
  const int steps = 1 + pick(4);
  for (int i = 1; i <= steps && t.widget; ++i)
    QTest::mouseMove(t.widget, from + (to - from) * i / steps);
  if (t.widget)
    QTest::mouseRelease(t.widget, Qt::LeftButton, Qt::NoModifier, to);
}

void Storm::hover(Target &t) {
  const QPoint p = pointIn(t.area);
  log(QStringLiteral("move over %1 at (%2,%3)").arg(t.what).arg(p.x()).arg(p.y()));
  // Through the platform, as the pointer moves, and straight to the widget.
  QTest::mouseMove(t.widget, p);
  if (t.widget) {
    QMouseEvent move(QEvent::MouseMove, p, t.widget->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(t.widget, &move);
  }
}

void Storm::wheel(Target &t) {
  const QPoint p = pointIn(t.area);
  static const int deltas[] = {120, -120, 360, -720, 15, -15};
  const int delta = deltas[pick(6)];
  const bool horizontal = chance(20);
  log(QStringLiteral("wheel %1 on %2").arg(delta).arg(t.what));
  const QPoint angle = horizontal ? QPoint(delta, 0) : QPoint(0, delta);
  QWheelEvent e(p, t.widget->mapToGlobal(p), QPoint(), angle, Qt::NoButton,
                chance(10) ? Qt::ControlModifier : Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(t.widget, &e);
}

void Storm::type(Target &t) {
  static const QString texts[] = {
      QString::fromUtf8("éü中"),  QString::fromUtf8("Zürich Ærø"),
      QStringLiteral("Marenne"),  QStringLiteral("12/31/2026"),
      QStringLiteral("-1"),       QStringLiteral("99999999999999999999"),
      QStringLiteral("'\"<>&%;"), QString(300, QLatin1Char('x')),
      QStringLiteral(" "),        QString::fromUtf8("日本語 😀"),
  };
  const QString &text = texts[pick(static_cast<int>(std::size(texts)))];
  QWidget *w = keyboardTarget(t);
  if (!w)
    return;
  log(QStringLiteral("type \"%1\" into %2").arg(text.left(20), t.what));
  // ASCII arrives as key presses; anything else as typed text without a key
  // of its own, or committed by an input method.
  QString ascii, other;
  for (QChar c : text)
    (c.unicode() < 0x80 ? ascii : other) += c;
  if (!ascii.isEmpty())
    QTest::keyClicks(w, ascii);
  QPointer<QWidget> alive = w;
  for (QChar c : other) {
    if (!alive)
      return;
    if (chance(50)) {
      QTest::sendKeyEvent(QTest::Press, alive, Qt::Key_unknown, QString(c), Qt::NoModifier);
      if (alive)
        QTest::sendKeyEvent(QTest::Release, alive, Qt::Key_unknown, QString(c), Qt::NoModifier);
    } else {
      QInputMethodEvent commit;
      commit.setCommitString(QString(c));
      QApplication::sendEvent(alive, &commit);
    }
  }
}

void Storm::key(Target &t) {
  static const struct {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    const char *name;
  } keys[] = {
      {Qt::Key_Tab, Qt::NoModifier, "Tab"},
      {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
      {Qt::Key_Return, Qt::NoModifier, "Enter"},
      {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"},
      {Qt::Key_Escape, Qt::NoModifier, "Escape"},
      {Qt::Key_Up, Qt::NoModifier, "Up"},
      {Qt::Key_Down, Qt::NoModifier, "Down"},
      {Qt::Key_Left, Qt::NoModifier, "Left"},
      {Qt::Key_Right, Qt::NoModifier, "Right"},
      {Qt::Key_PageUp, Qt::NoModifier, "PageUp"},
      {Qt::Key_PageDown, Qt::NoModifier, "PageDown"},
      {Qt::Key_Home, Qt::NoModifier, "Home"},
      {Qt::Key_End, Qt::ShiftModifier, "Shift+End"},
      {Qt::Key_Space, Qt::NoModifier, "Space"},
      {Qt::Key_Delete, Qt::NoModifier, "Delete"},
      {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
      {Qt::Key_F1, Qt::NoModifier, "F1"},
      {Qt::Key_F4, Qt::AltModifier, "Alt+F4"},
      {Qt::Key_Down, Qt::AltModifier, "Alt+Down"},
      {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
      {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
      {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
      {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
      {Qt::Key_F, Qt::AltModifier, "Alt+F"},
  };
  const auto &k = keys[pick(static_cast<int>(std::size(keys)))];
  QWidget *w = keyboardTarget(t);
  if (!w)
    return;
  log(QStringLiteral("key %1 to %2").arg(QLatin1String(k.name), t.what));
  QTest::keyClick(w, k.key, k.mods);
}

void Storm::scrollBar() {
  std::vector<QAbstractSlider *> bars;
  for (ui::Form *f : app::allForms())
    if (f->isLoaded() && f->window() && f->window()->isVisible())
      for (QAbstractSlider *s : f->window()->findChildren<QAbstractSlider *>())
        if (s->isVisible() && s->isEnabled())
          bars.push_back(s);
  if (bars.empty())
    return;
  QAbstractSlider *bar = bars[pick(static_cast<int>(bars.size()))];
  static const struct {
    QAbstractSlider::SliderAction action;
    const char *name;
  } actions[] = {{QAbstractSlider::SliderSingleStepAdd, "step up"},
                 {QAbstractSlider::SliderSingleStepSub, "step down"},
                 {QAbstractSlider::SliderPageStepAdd, "page up"},
                 {QAbstractSlider::SliderPageStepSub, "page down"},
                 {QAbstractSlider::SliderToMinimum, "to minimum"},
                 {QAbstractSlider::SliderToMaximum, "to maximum"}};
  const auto &a = actions[pick(static_cast<int>(std::size(actions)))];
  const ui::Form *f = formOf(bar);
  log(QStringLiteral("scroll bar %1: %2 %3")
          .arg(f ? f->name() : QStringLiteral("?"), describe(bar), QLatin1String(a.name)));
  // An arrow or track click, or the thumb dragged and let go.
  if (chance(70)) {
    bar->triggerAction(a.action);
  } else {
    QPointer<QAbstractSlider> alive = bar;
    bar->setSliderDown(true);
    bar->setSliderPosition(bar->minimum() + pick(bar->maximum() - bar->minimum() + 1));
    if (alive)
      bar->setSliderDown(false);
  }
}

void Storm::menuChoice() {
  std::vector<QAction *> items;
  std::function<void(const QList<QAction *> &)> collect = [&](const QList<QAction *> &actions) {
    for (QAction *a : actions) {
      if (!a->isVisible() || !a->isEnabled() || a->isSeparator())
        continue;
      if (QMenu *sub = a->menu())
        collect(sub->actions());
      else
        items.push_back(a);
    }
  };
  for (ui::Form *f : app::allForms())
    if (f->isLoaded() && f->window() && f->window()->isVisible())
      for (QMenuBar *bar : f->window()->findChildren<QMenuBar *>())
        if (bar->isVisible())
          collect(bar->actions());
  if (items.empty())
    return;
  QAction *a = items[pick(static_cast<int>(items.size()))];
  log(QStringLiteral("menu %1 \"%2\"").arg(a->objectName(), a->text()));
  a->trigger();
}

void Storm::tick() {
  static const float steps[] = {0.1f, 0.1f, 0.5f, 1.0f, 3.0f, 10.0f};
  const float step = steps[pick(static_cast<int>(std::size(steps)))];
  static_cast<platform::ManualClock &>(platform::clock()).advance(step);
  log(QStringLiteral("clock +%1 s, timers tick").arg(step));
  // The heartbeat steps on as far: every timer due by then fires, as in the
  // program, and may unload windows (its own included) or start timers; what
  // they changed is painted at the end of the beat.
  ui::TimerPace &pace = ui::TimerPace::instance();
  beatClock_ = std::max(beatClock_, pace.now()) + static_cast<qint64>(step * 1000);
  ui::Timer::setSuspended(false);
  pace.beat(beatClock_);
  ui::Timer::setSuspended(true);
}

void Storm::playOn() {
  static const int tenths[] = {1, 5, 10, 50};
  const int n = tenths[pick(4)];
  log(QStringLiteral("audio plays on %1 ms").arg(n * 100));
  platform::audioEngine().renderManual(platform::AudioEngine::kSampleRate / 10 * n);
}

void Storm::activate() {
  ui::Form *f = randomOpenForm();
  if (!f)
    return;
  log(QStringLiteral("activate %1").arg(f->name()));
  QWidget *w = f->window();
  if (auto *sub = qobject_cast<QMdiSubWindow *>(w); sub && sub->mdiArea())
    sub->mdiArea()->setActiveSubWindow(sub);
  else {
    w->raise();
    w->activateWindow();
  }
}

void Storm::closeWindow() {
  ui::Form *f = randomOpenForm();
  if (!f)
    return;
  log(QStringLiteral("close %1").arg(f->name()));
  f->window()->close();
}

void Storm::reopen() {
  std::vector<ui::Form *> closed;
  for (ui::Form *f : app::allForms())
    if (!f->isLoaded())
      closed.push_back(f);
  if (closed.empty())
    return;
  ui::Form *f = closed[pick(static_cast<int>(closed.size()))];
  log(QStringLiteral("open %1").arg(f->name()));
  f->show();
}

void Storm::windowState() {
  ui::Form *f = randomOpenForm();
  if (!f)
    return;
  QWidget *w = f->window();
  static const char *names[] = {"minimize", "maximize", "restore"};
  const int s = pick(4);
  if (s == 3) {
    // A border dragged: from next to nothing to larger than the screen. A
    // top-level window's border is let go on the screen, as a person's hand
    // and the desktop keep it.
    QSize size(1 + pick(2000), 1 + pick(1500));
    if (w->isWindow()) {
      const QRect room = ui::availableArea(w);
      const QRect outer = ui::outerRect(w);
      size = size.boundedTo(QSize(room.right() - outer.left(), room.bottom() - outer.top()) -
                            (outer.size() - w->size()))
                 .expandedTo(QSize(1, 1));
    }
    log(QStringLiteral("resize %1 to %2x%3").arg(f->name()).arg(size.width()).arg(size.height()));
    w->resize(size);
    return;
  }
  log(QStringLiteral("%1 %2").arg(QLatin1String(names[s]), f->name()));
  s == 0 ? w->showMinimized() : s == 1 ? w->showMaximized() : w->showNormal();
}

// A loaded window has its widgets and every windowed control its widget; an
// unloaded one has none.
void Storm::checkWindows() {
  for (ui::Form *f : app::allForms()) {
    if (f->isLoaded() != (f->window() != nullptr))
      noteProblem(f->name() + QStringLiteral(" is loaded without a window, or the reverse"));
    if (!f->isLoaded())
      continue;
    for (const auto &c : f->controls())
      if (!c->windowless() && !c->widget())
        noteProblem(describe(*c) + QStringLiteral(" lost its widget"));
  }
  if (QWidget *m = QApplication::activeModalWidget())
    noteProblem(QStringLiteral("a modal window stays open: ") + describe(m));
}

// ---- the run ------------------------------------------------------------------

void Storm::run(int events) {
  Guard guard(this);
  qApp->installEventFilter(&guard);
  openAll();
  for (step_ = 0; step_ < events; ++step_) {
    const int ends = ui::endProgramRequests;
    Target t;
    const int kind = pick(100);
    if (kind < 62 && !randomTarget(t)) {
      reload();
      continue;
    }
    if (kind < 20)
      click(t, Qt::LeftButton);
    else if (kind < 23)
      click(t, Qt::RightButton);
    else if (kind < 30)
      doubleClick(t);
    else if (kind < 36)
      drag(t);
    else if (kind < 44)
      hover(t);
    else if (kind < 50)
      wheel(t);
    else if (kind < 56)
      type(t);
    else if (kind < 62)
      key(t);
    else if (kind < 70)
      scrollBar();
    else if (kind < 78)
      menuChoice();
    else if (kind < 88)
      tick();
    else if (kind < 90)
      playOn();
    else if (kind < 94)
      activate();
    else if (kind < 95)
      closeWindow();
    else if (kind < 98)
      reopen();
    else
      windowState();
    settle();
    if (step_ % 50 == 0)
      checkWindows();
    // What a person sees: every window on the screen and within reach.
    if (step_ % 10 == 0 && problems_.size() < 20)
      for (const QString &p : screen_checks::problems())
        noteProblem(p);
    if (ui::endProgramRequests != ends) {
      log(QStringLiteral("the program was asked to end"));
      endsSeen_ += ui::endProgramRequests - ends;
      reload();
    } else if (!randomOpenForm()) {
      reload();
    }
  }
  checkWindows();
  qApp->removeEventFilter(&guard);
}

} // namespace storm

#pragma once
// The program from its splash as `clinova-tour` starts it, on the test
// clock, and what a round must come back to: shared by the tour's and the
// stand's tests.
#include "app/forms.h"
#include "platform/media_player.h"
#include "platform/screen.h"
#include "platform/shell.h"
#include "testing/doubles.h"
#include "tour/stepped_pace.h"
#include "tour/tour.h"
#include "ui/color.h"
#include "ui/media_player_control.h"
#include "ui/msgbox.h"

#include <QApplication>
#include <QCursor>
#include <QListWidget>
#include <QMouseEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <map>
#include <optional>

namespace tourtest {

inline QtMessageHandler previousHandler = nullptr;

// The offscreen platform says so at every raise and keyboard grab.
inline void quietHandler(QtMsgType type, const QMessageLogContext &context,
                         const QString &message) {
  if (message.startsWith(QLatin1String("This plugin does not support")))
    return;
  previousHandler(type, context, message);
}

// What a round must come back to.
struct State {
  std::string loaded;  // windows loaded
  std::string shown;   // top-level windows shown
  std::string patient; // the patient window's state, place and contents' size
  std::string frame;   // the frame's state and place
  qsizetype widgets = 0;
  bool operator==(const State &) const = default;
};

inline std::ostream &operator<<(std::ostream &os, const State &s) {
  return os << "loaded: " << s.loaded << "; shown: " << s.shown << "; patient window: " << s.patient
            << "; frame: " << s.frame << "; widgets: " << s.widgets;
}

inline State state() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  State s;
  QStringList loaded, shown;
  for (ui::Form *f : app::allForms())
    if (f->isLoaded())
      loaded << f->name();
  for (QWidget *w : QApplication::topLevelWidgets())
    if (w->isVisible())
      shown << (w->objectName().isEmpty() ? w->windowTitle() : w->objectName());
  shown.sort();
  s.loaded = loaded.join(' ').toStdString();
  s.shown = shown.join(' ').toStdString();
  if (const Form1 &p = app::forms().Form1; p.isLoaded())
    s.patient = QStringLiteral("state %1 at %2,%3 %4x%5, contents %6x%7")
                    .arg(p.windowState())
                    .arg(p.window()->x())
                    .arg(p.window()->y())
                    .arg(p.window()->width())
                    .arg(p.window()->height())
                    .arg(p.client()->width())
                    .arg(p.client()->height())
                    .toStdString();
  if (const MDIForm1 &f = app::forms().MDIForm1; f.isLoaded())
    s.frame = QStringLiteral("state %1 at %2,%3 %4x%5")
                  .arg(f.windowState())
                  .arg(f.window()->x())
                  .arg(f.window()->y())
                  .arg(f.window()->width())
                  .arg(f.window()->height())
                  .toStdString();
  s.widgets = QApplication::allWidgets().size();
  return s;
}

// The program from its splash, as `clinova-tour` starts it, with nothing
// leaving the test: a recording shell, recorded messages, a folder of its own.
class TourTest : public ::testing::Test {
protected:
  void SetUp() override {
    previousHandler = qInstallMessageHandler(quietHandler);
    qputenv("Windir", QFile::encodeName(windir.path()));
    platform::setShell(std::make_unique<platform::RecordingShell>());
    platform::setScreen(std::make_unique<platform::FixedScreen>(19200, 15360));
    ui::setMsgBoxHandler([this](const QString &prompt, const QString &) { messages << prompt; });
    app::resetForms();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    app::forms().Form3.show();
  }
  void TearDown() override {
    tour.reset();
    app::resetForms();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ui::setMsgBoxHandler(nullptr);
    platform::setShell(std::make_unique<platform::DesktopShell>());
    qunsetenv("Windir");
    qInstallMessageHandler(previousHandler);
  }

  tour::Tour &start(const char *platform, double scale = 1.0) {
    tour::Timing timing;
    timing.scale = scale;
    tour = std::make_unique<tour::Tour>(time,
                                        tour::Tour::Options{QString::fromLatin1(platform), timing});
    tour->report = [this](const QString &line) { reports << line; };
    return *tour;
  }

  // The program's time runs on with nobody at it; nothing may change.
  void expectNothingMoves(double seconds) {
    const State before = state();
    for (double t = 0; t < seconds; t += tour::SteppedPace::kStep)
      time.advance(tour::SteppedPace::kStep);
    EXPECT_EQ(state(), before);
  }

  QTemporaryDir windir;
  tour::SteppedPace time;
  std::unique_ptr<tour::Tour> tour;
  QStringList messages, reports;
};

// A move of the pointer by a person, as the window system delivers it: a
// hand moving a mouse makes a few events.
inline void personMoves(tour::Tour &t) {
  QWidget *frame = app::forms().MDIForm1.window();
  ASSERT_TRUE(frame && frame->windowHandle());
  QPoint at(7, frame->height() / 2);
  for (int i = 0; i < 3; ++i, at += QPoint(4, 3)) {
    while (t.pointer().expects(frame->mapToGlobal(at)))
      at += QPoint(13, 0);
    QTest::mouseMove(frame->windowHandle(), at);
  }
}

inline void personPressesAKey() {
  QWidget *w =
      QApplication::focusWidget() ? QApplication::focusWidget() : app::forms().MDIForm1.window();
  QTest::keyPress(w, Qt::Key_Shift);
  QTest::keyRelease(w, Qt::Key_Shift);
}

// A press of a mouse button where it does nothing: the frame's empty area.
inline void personPressesAButton() {
  QWidget *frame = app::forms().MDIForm1.window();
  QTest::mousePress(frame, Qt::LeftButton, Qt::NoModifier, QPoint(3, frame->height() / 2));
  QTest::mouseRelease(frame, Qt::LeftButton, Qt::NoModifier, QPoint(3, frame->height() / 2));
}

} // namespace tourtest

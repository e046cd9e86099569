// The windows on the screen of the run's shape (CTest runs this program on
// each of tests/screens/): every state sequence the patient window can be
// given, the frame restored or shrunk, every window opened, the icons. After
// each step the window must be where the screen-size policy puts it, with its
// inner area and controls showing, and the screen checks must hold.
#include "../support/screen_shape.h"
#include "../support/settle.h"
#include "app/forms.h"
#include "app/patient_placement.h"
#include "road/screen_checks.h"
#include "ui/placement.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace {

enum State { Normal = ui::vbNormal, Minimized = ui::vbMinimized, Maximized = ui::vbMaximized };

const char *stateName(int s) {
  return s == Normal ? "normal" : s == Minimized ? "minimized" : "maximized";
}

// How the state is asked for: by code, as the sub-window's own calls do, by
// its title-bar buttons (its window menu where it has no title bar, maximized),
// or by a double-click on its title bar (the window menu where that cannot).
enum class Way { Code, SubWindowCalls, TitleBarButtons, TitleBarDoubleClick };

const char *wayName(Way w) {
  switch (w) {
  case Way::Code:
    return "by code";
  case Way::SubWindowCalls:
    return "by the sub-window's calls";
  case Way::TitleBarButtons:
    return "by the title-bar buttons";
  case Way::TitleBarDoubleClick:
    return "by a title-bar double-click";
  }
  return "";
}

Form1 &form1() { return app::forms().Form1; }
MDIForm1 &frame() { return app::forms().MDIForm1; }
QMdiSubWindow *sub() { return form1().subWindow(); }

// The title bar as the sub-window paints it.
QStyleOptionTitleBar titleBar(QMdiSubWindow *w) {
  QStyleOptionTitleBar opt;
  opt.initFrom(w);
  opt.subControls = QStyle::SC_All;
  opt.titleBarFlags = w->windowFlags();
  opt.titleBarState = static_cast<int>(w->windowState());
  opt.text = w->windowTitle();
  opt.icon = w->windowIcon();
  // Inside the sub-window's 4-pixel border, minimized or not.
  const int height = w->style()->pixelMetric(QStyle::PM_TitleBarHeight, &opt, w);
  opt.rect = QRect(4, 4, w->width() - 8, height);
  return opt;
}

QPoint centreOf(QMdiSubWindow *w, QStyle::SubControl part) {
  const QStyleOptionTitleBar opt = titleBar(w);
  return w->style()->subControlRect(QStyle::CC_TitleBar, &opt, part, w).center();
}

// The window menu's entry for a state.
void chooseFromWindowMenu(int state) {
  const QString wanted = state == Normal      ? QStringLiteral("Restore")
                         : state == Minimized ? QStringLiteral("Minimize")
                                              : QStringLiteral("Maximize");
  for (QAction *a : sub()->systemMenu()->actions())
    if (a->text().remove(QLatin1Char('&')) == wanted && a->isEnabled() && a->isVisible()) {
      a->trigger();
      return;
    }
}

// The pointer comes over the title bar first: the sub-window takes what a
// press does (a button, moving by the title) from where the pointer moved.
void pointTo(QWidget *w, QPoint at) {
  QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(w, &move);
}

void ask(Way way, int state) {
  QMdiSubWindow *w = sub();
  const int now = form1().windowState();
  const bool titled = now != Maximized; // a maximized sub-window has no title bar of its own
  switch (way) {
  case Way::Code:
    form1().setWindowState(state);
    return;
  case Way::SubWindowCalls:
    state == Normal      ? w->showNormal()
    : state == Minimized ? w->showMinimized()
                         : w->showMaximized();
    return;
  case Way::TitleBarButtons:
    if (!titled || state == now) {
      chooseFromWindowMenu(state);
      return;
    }
    {
      // Minimized, the sub-window shows a restore button in place of minimize.
      const QPoint at = centreOf(w, state == Maximized ? QStyle::SC_TitleBarMaxButton
                                    : state == Normal  ? QStyle::SC_TitleBarNormalButton
                                                       : QStyle::SC_TitleBarMinButton);
      pointTo(w, at);
      QTest::mouseClick(w, Qt::LeftButton, {}, at);
    }
    return;
  case Way::TitleBarDoubleClick:
    // A double-click maximizes a normal window (the toolkit's minimized
    // title bar takes none).
    if (now == Normal && state == Maximized) {
      const QPoint at = centreOf(w, QStyle::SC_TitleBarLabel);
      pointTo(w, at);
      QTest::mouseDClick(w, Qt::LeftButton, {}, at);
      return;
    }
    chooseFromWindowMenu(state);
    return;
  }
}

// Distinct colours in the window's inner area: a painted window has its
// controls, texts and pictures; an empty one has its background only.
int colours(QWidget *w) {
  const QImage img = w->grab().toImage();
  std::set<QRgb> seen;
  for (int y = 0; y < img.height(); y += 3)
    for (int x = 0; x < img.width(); x += 3)
      seen.insert(img.pixel(x, y));
  return static_cast<int>(seen.size());
}

class WindowStates : public ::testing::Test {
protected:
  RealScreen screen;

  void SetUp() override {
    app::resetForms();
    form1().show();
    settle();
  }
  void TearDown() override {
    app::resetForms();
    settle();
  }

  static bool wide() { return app::patientPlacement().atDesignSize(); }

  // Where the window must be after being asked for `asked`.
  void expectSettled(int asked, const std::string &where) {
    const int expected = wide() && asked == Maximized ? Normal : asked;
    ASSERT_EQ(form1().windowState(), expected) << where;
    const QWidget *client = form1().client();
    const QRect view = sub()->mdiArea()->viewport()->rect();
    if (expected == Normal && wide()) {
      // Its design size, centred in the frame, whole; in a shorter frame at
      // its top, the rest a scroll away.
      EXPECT_EQ(client->size(), QSize(ui::px(11880), ui::px(8190))) << where;
      const QPointF at =
          app::PatientPlacement::place({form1().scaleWidth(), form1().scaleHeight()},
                                       {frame().scaleWidth(), frame().scaleHeight()});
      EXPECT_NEAR(form1().left(), at.x(), 15) << where;
      EXPECT_NEAR(form1().top(), at.y(), 15) << where;
      if (sub()->height() <= view.height()) {
        EXPECT_TRUE(view.contains(sub()->geometry())) << where;
      }
      // Its bottom bar's gradient runs its whole width.
      const ui::PictureBox &bar = *form1().PictureButtom;
      ASSERT_FALSE(bar.image().isNull()) << where;
      EXPECT_EQ(bar.image().pixelColor(bar.image().width() - 1, 0), QColor(194, 92, 92)) << where;
    }
    if (expected != Minimized) {
      EXPECT_FALSE(client->size().isEmpty()) << where;
      EXPECT_GT(colours(form1().client()), 40) << where << ": the inner area is empty";
    } else {
      EXPECT_TRUE(sub()->isVisible()) << where;
      EXPECT_TRUE(view.contains(sub()->geometry())) << where;
    }
    const QStringList unseen = screen_checks::problems();
    EXPECT_TRUE(unseen.isEmpty()) << where << "\n" << unseen.join('\n').toStdString();
  }
};

// The three states in every order, and each again from itself.
const int kSequence[] = {Normal,    Minimized, Maximized, Normal,    Maximized, Minimized,
                         Normal,    Minimized, Normal,    Maximized, Maximized, Normal,
                         Minimized, Minimized, Maximized, Minimized, Normal,    Normal};

TEST_F(WindowStates, EverySequenceEndsWhereThePolicyPutsIt) {
  // Every shape but the narrow one is wider than 800 pixels, short or not.
  const bool expectWide = screenShape() != QStringLiteral("narrow");
  if (!screenShape().isEmpty()) {
    ASSERT_EQ(wide(), expectWide) << "the " << screenShape().toStdString() << " screen";
  }
  expectSettled(wide() ? Normal : Maximized, "as it opens");
  for (Way way : {Way::Code, Way::SubWindowCalls, Way::TitleBarButtons, Way::TitleBarDoubleClick}) {
    SetUp();
    std::string path = std::string(wayName(way)) + ":";
    for (int state : kSequence) {
      path += std::string(" ") + stateName(state);
      ask(way, state);
      settle();
      expectSettled(state, path);
      if (HasFatalFailure())
        return;
    }
  }
}

// About minimizes the patient window and gives it back maximized as it closes,
// by its e-mail or web label or its close box; the window then stays put when
// clicked (activated again).
TEST_F(WindowStates, AboutAndBackLeavesThePatientWindowWholeAndInPlace) {
  for (int how : {2, 3, -1}) {
    SetUp();
    const QRect before = sub()->geometry();
    app::forms().Form38.show();
    settle();
    EXPECT_EQ(form1().windowState(), ui::vbMinimized);
    // The frame's menu bar shows the patient window's menus meanwhile, above
    // which About stays.
    QStringList titles;
    for (QAction *a : frame().menuBar()->actions())
      if (a->isVisible() && frame().menuBar()->actionGeometry(a).isValid())
        titles << a->text();
    QStringList shown;
    for (const auto &m : form1().menus())
      if (m->visible)
        shown << m->caption;
    EXPECT_EQ(titles, shown) << titles.join(' ').toStdString();
    EXPECT_EQ(app::forms().Form38.window()->windowHandle()->transientParent(),
              frame().window()->windowHandle());
    if (how >= 0)
      app::forms().Form38.LabelAbout_Click(how);
    else
      app::forms().Form38.window()->close();
    settle();
    const std::string where = how == 2 ? "e-mail label" : how == 3 ? "web label" : "closed";
    expectSettled(Maximized, where);
    if (wide()) {
      EXPECT_EQ(sub()->geometry(), before) << where;
    }
    const QRect after = sub()->geometry();
    QTest::mouseClick(form1().client(), Qt::LeftButton, {}, QPoint(5, 5));
    form1().Form_Activate();
    settle();
    EXPECT_EQ(sub()->geometry(), after) << where << ", then clicked";
    expectSettled(Maximized, where + ", then clicked");
  }
}

// No text box of the window has any text selected.
QString selectedText(ui::Form &f) {
  for (const auto &c : f.controls())
    if (auto *line = qobject_cast<QLineEdit *>(c->widget()); line && line->hasSelectedText())
      return c->name() + QStringLiteral(": ") + line->selectedText();
  return {};
}

// The focus stays on the control the person put it on: ten changes of state
// of the patient window and the frame, every way they are asked for, then
// About opened and closed (it minimizes the patient window and maximizes it
// again); no text gets selected on the way.
TEST_F(WindowStates, FocusStaysWhereThePersonPutIt) {
  QWidget *main = frame().window();
  main->activateWindow();
  settle();
  ASSERT_TRUE(QApplication::focusWidget());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QPointer<QWidget> chosen = QApplication::focusWidget();
  ASSERT_TRUE(chosen);
  ASSERT_TRUE(form1().window()->isAncestorOf(chosen));
  const std::string name = chosen->objectName().toStdString();
  struct Change {
    const char *what;
    std::function<void()> act;
  };
  const Change changes[] = {
      {"maximized by its button", [] { ask(Way::TitleBarButtons, Maximized); }},
      {"maximized by its button again", [] { ask(Way::TitleBarButtons, Maximized); }},
      {"maximized by a double-click", [] { ask(Way::TitleBarDoubleClick, Maximized); }},
      {"minimized", [] { ask(Way::TitleBarButtons, Minimized); }},
      {"restored", [] { ask(Way::TitleBarButtons, Normal); }},
      {"maximized by code", [] { ask(Way::Code, Maximized); }},
      {"the frame restored", [main] { main->showNormal(); }},
      {"the frame maximized", [main] { main->showMaximized(); }},
      {"minimized by its calls", [] { ask(Way::SubWindowCalls, Minimized); }},
      {"maximized by its calls", [] { ask(Way::SubWindowCalls, Maximized); }},
      {"About opened",
       [] {
         app::forms().Form38.show();
         settle();
         app::forms().Form38.window()->close();
       }},
  };
  for (const Change &c : changes) {
    c.act();
    settle();
    if (form1().windowState() == Minimized)
      continue; // its controls are out of sight until it comes back
    ASSERT_TRUE(chosen) << c.what;
    EXPECT_EQ(QApplication::focusWidget(), chosen.data())
        << c.what << ": the focus moved from " << name << " to "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                        : std::string("nothing"));
    EXPECT_EQ(selectedText(form1()), QString()) << c.what;
  }
}

// The frame restored: smaller than the screen, its title bar on it, and the
// patient window within reach; shrunk below the patient window, scroll bars
// lead to it.
TEST_F(WindowStates, TheFrameRestoredOrShrunkKeepsEverythingInReach) {
  QWidget *main = frame().window();
  ASSERT_TRUE(main->isMaximized());
  main->showNormal();
  settle();
  const QRect screen = ui::availableArea(main);
  const QRect outer = ui::outerRect(main);
  EXPECT_LT(outer.width() * outer.height(), screen.width() * screen.height());
  EXPECT_TRUE(screen.contains(outer)) << "restored frame off the screen";
  form1().Form_Activate();
  settle();
  EXPECT_TRUE(screen_checks::problems().isEmpty())
      << screen_checks::problems().join('\n').toStdString();

  main->resize(420, 300);
  settle();
  form1().Form_Activate();
  settle();
  EXPECT_TRUE(screen_checks::problems().isEmpty())
      << screen_checks::problems().join('\n').toStdString();
  QMdiArea *area = sub()->mdiArea();
  if (form1().windowState() == ui::vbNormal) {
    EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
  }
}

// The frame restored and maximized again and again, as its title bar does:
// its bottom bar is painted across its width each time, and the patient
// window keeps its title bar in view on the wide path, following the frame
// while it stays where the program put it and staying where the person moved
// it once moved.
TEST_F(WindowStates, TheFrameRestoredAndMaximizedKeepsItsBarWholeAndThePatientInView) {
  QWidget *main = frame().window();
  frame().MDIForm_Activate(); // the bar's gradient, as the frame's activation paints it
  const ui::PictureBox &bar = *frame().PictureButtom;
  ASSERT_FALSE(bar.image().isNull());
  const QColor top = bar.image().pixelColor(0, 0);
  QPoint moved;
  for (int round = 0; round < 10; ++round)
    for (bool maximize : {false, true}) {
      if (round == 5 && !maximize && form1().windowState() == Normal) {
        // The person moves the window by its title bar.
        moved = sub()->pos() + QPoint(13, 9);
        sub()->move(moved);
        settle();
      }
      maximize ? main->showMaximized() : main->showNormal();
      settle();
      const std::string where = std::string(maximize ? "maximized" : "restored") + " in round " +
                                std::to_string(round + 1);
      const QImage &drawing = bar.image();
      EXPECT_EQ(drawing.pixelColor(drawing.width() - 1, 0), top) << where;
      EXPECT_EQ(drawing.width(), std::lround(bar.widget()->width() * drawing.devicePixelRatio()))
          << where;
      if (form1().windowState() == Normal) {
        const QRect at = sub()->geometry();
        const QRect view = sub()->mdiArea()->viewport()->rect();
        EXPECT_TRUE(view.contains(at.topLeft())) << where << ": the title bar is out of view";
        if (!moved.isNull()) {
          EXPECT_EQ(sub()->pos(), moved) << where << ": the person's move is lost";
        }
      }
      const QStringList unseen = screen_checks::problems();
      EXPECT_TRUE(unseen.isEmpty()) << where << "\n" << unseen.join('\n').toStdString();
    }
}

// A window larger than the screen (the prescription and features windows at
// double density) opens on it whole, and every control can be scrolled to
// and seen whole; where it fits, it has its design size.
TEST_F(WindowStates, EveryControlOfATallWindowCanBeScrolledTo) {
  for (ui::Form *f : {static_cast<ui::Form *>(&app::forms().Form26),
                      static_cast<ui::Form *>(&app::forms().Form16)}) {
    f->show();
    settle();
    if (!f->isLoaded())
      continue; // a features page that cannot be written keeps its window closed
    const QStringList unseen = screen_checks::problems();
    EXPECT_TRUE(unseen.isEmpty()) << f->name().toStdString() << "\n"
                                  << unseen.join('\n').toStdString();
    const QSize design = f->client()->size();
    const QSize room = ui::fittingInnerSize(f->window(), QSize(1 << 20, 1 << 20));
    auto *scroller = qobject_cast<QScrollArea *>(f->window());
    if (design.boundedTo(room) == design) {
      EXPECT_EQ(scroller, nullptr) << f->name().toStdString() << " fits, yet scrolls";
      EXPECT_EQ(f->window(), f->client()) << f->name().toStdString();
    } else {
      ASSERT_NE(scroller, nullptr) << f->name().toStdString() << " does not fit, nor scroll";
      const QSize shown = f->window()->size();
      EXPECT_EQ(ui::fittingInnerSize(f->window(), shown), shown) << f->name().toStdString();
      // Too tall only, it has room for its vertical scroll bar and scrolls up and down only.
      const int bar = scroller->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroller);
      const bool tall = design.height() > room.height(), wide = design.width() > room.width();
      EXPECT_EQ(shown, QSize(design.width() + (tall ? bar : 0), design.height() + (wide ? bar : 0))
                           .boundedTo(room))
          << f->name().toStdString();
      EXPECT_EQ(scroller->verticalScrollBar()->isVisibleTo(scroller), tall)
          << f->name().toStdString();
      EXPECT_EQ(scroller->horizontalScrollBar()->isVisibleTo(scroller), wide)
          << f->name().toStdString();
    }
    for (const auto &c : f->controls()) {
      auto *control = dynamic_cast<ui::WindowedControl *>(c.get());
      QWidget *w = control ? control->widget() : nullptr;
      if (!w || !w->isVisibleTo(f->client()) || w->parentWidget() != f->client())
        continue;
      const std::string name = f->name().toStdString() + "." + c->name().toStdString();
      if (scroller)
        scroller->ensureWidgetVisible(w, 0, 0);
      // Seen whole (as far as it fits the window) where the window shows its contents.
      // (The part inside the window's contents: a frame may start a pixel before them.)
      QWidget *shown = scroller ? scroller->viewport() : f->client();
      const QRect inside = w->geometry() & f->client()->rect();
      const QRect at(f->client()->mapTo(shown, inside.topLeft()), inside.size());
      const QRect fits(at.topLeft(), at.size().boundedTo(shown->size()));
      EXPECT_TRUE(shown->rect().contains(fits)) << name << " at " << at.x() << "," << at.y();
      // A click at its centre reaches it.
      if (at.width() <= shown->width() && at.height() <= shown->height()) {
        QWidget *hit = shown->childAt(at.center());
        EXPECT_TRUE(hit == w || w->isAncestorOf(hit)) << name << " is not what a click reaches";
      }
    }
    f->unload();
    settle();
  }
}

// Every window of the program, opened on its own, lies on the screen with
// its title bar and close button there, and carries its icon once painted.
TEST_F(WindowStates, EveryWindowOpensOnTheScreenWithItsIcon) {
  EXPECT_FALSE(frame().window()->windowIcon().isNull()) << "the frame has no icon";
  for (ui::Form *f : app::allForms()) {
    if (f == &frame() || f == &form1())
      continue;
    f->show();
    settle();
    if (!f->isLoaded())
      continue;
    EXPECT_FALSE(f->window()->windowIcon().isNull()) << f->name().toStdString();
    const QStringList unseen = screen_checks::problems();
    EXPECT_TRUE(unseen.isEmpty()) << f->name().toStdString() << "\n"
                                  << unseen.join('\n').toStdString();
    if (f != &app::forms().Form3)
      f->unload();
    settle();
  }
}

} // namespace

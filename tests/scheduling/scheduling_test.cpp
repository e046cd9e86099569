// The appointments and holidays windows: painted strips, date boxes, option
// groups, the sliding block, their pictures and how the patient window opens them.
#include "app/forms.h"
#include "platform/clock.h"
#include "platform/screen.h"
#include "testing/doubles.h"
#include "ui/art_catalog.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Each test starts from fresh forms on a fixed 19200 by 15360 screen, with the manual clock
// reading 100 seconds and the date 03/04/2004; TearDown resets the forms again so that no window
// stays loaded into the next test.
class SchedulingTest : public ::testing::Test {
protected:
  void SetUp() override {
    platform::setScreen(std::make_unique<platform::FixedScreen>(19200, 15360));
    app::resetForms();
    // The timer tests count from this reading; the test with its own load times sets the clock
    // again before each opening.
    clock().set(100.0f);
    clock().setDate(QStringLiteral("03/04/2004"));
  }
  void TearDown() override { app::resetForms(); }
  // The static_cast is unchecked: it relies on the installed platform clock being a
  // platform::ManualClock.
  static platform::ManualClock &clock() {
    return static_cast<platform::ManualClock &>(platform::clock());
  }
  static Form5 &appointments() { return app::forms().Form5; }
  static Form21 &holidays() { return app::forms().Form21; }
  // Sends a real left click at the centre of the control's widget through QTest, so the control's
  // own handlers run; the control must have a widget.
  static void click(ui::Control &c) {
    QTest::mouseClick(c.widget(), Qt::LeftButton, {}, c.widget()->rect().center());
  }
};

// A grid as a person reads it: every row's cell lies in the column of one
// heading, between the same two grey rules as that heading, and shows whole.
void expectCellsUnderTheirHeadings(ui::PictureBox &header, ui::PictureBox &body) {
  // The window's two edges, 0 and the body's width, act as outer rules; each vertical line (x1
  // equal to x2) among the body's children adds an inner rule.
  std::vector<double> rules = {0, body.width()};
  std::vector<const ui::Label *> headings, cells;
  for (ui::Control *c : body.children()) {
    if (auto *l = dynamic_cast<ui::Line *>(c); l && l->x1() == l->x2())
      rules.push_back(l->x1());
    if (auto *l = dynamic_cast<ui::Label *>(c))
      cells.push_back(l);
  }
  for (ui::Control *c : header.children())
    if (auto *l = dynamic_cast<ui::Label *>(c))
      headings.push_back(l);
  std::sort(rules.begin(), rules.end());
  // More than three rules means at least two inner rules besides the edges, so at least three
  // columns.
  ASSERT_GT(rules.size(), 3u);
  ASSERT_FALSE(cells.empty());
  // Header and body start at the same place across the window.
  ASSERT_EQ(header.left(), body.left());
  // Column index by upper_bound: with rules {0, 1000, 2500, 4000}, x = 1200 gives index 2, and x =
  // 1000 also gives 2, since upper_bound finds the first rule strictly greater; a cell starting on
  // a rule belongs to the column on its right.
  auto column = [&](double x) {
    return std::upper_bound(rules.begin(), rules.end(), x) - rules.begin();
  };
  for (const ui::Label *cell : cells) {
    SCOPED_TRACE(cell->caption().toStdString());
    // The pixel advance goes through ui::toTwips so that it compares with the label's width in the
    // same units.
    const double textWidth =
        ui::toTwips(QFontMetrics(cell->font()).horizontalAdvance(cell->caption()));
    EXPECT_LE(textWidth, cell->width()) << "cut";
    const auto in = column(cell->left());
    // The caption's end must fall in the same column as its start.
    EXPECT_EQ(column(cell->left() + textWidth), in) << "crosses a rule";
    // Counts the headings whose left edge lies in the cell's column; a cell needs exactly one.
    const auto under = std::count_if(headings.begin(), headings.end(),
                                     [&](const ui::Label *h) { return column(h->left()) == in; });
    EXPECT_EQ(under, 1) << "not under one heading";
  }
}

// ---- appointments ---------------------------------------------------------

TEST_F(SchedulingTest, StripsShadeFromTheirBottomRowUpEachStartingAfresh) {
  appointments().show();
  holidays().show();
  // Each case names a strip and the colours expected in its top row and near the bottom-left
  // corner.
  const struct {
    const char *what;
    ui::PictureBox *strip;
    QColor top, bottom;
  } cases[] = {
      // Bottom pixel row: the top-most twip line drawn into it wins.
      {"first toolbar", &appointments().PictureButtonsBack(0), {205, 99, 99}, {71, 8, 8}},
      {"second toolbar", &appointments().PictureButtonsBack(2), {162, 70, 70}, {69, 7, 7}},
      {"holidays strip", &holidays().PictureButtonsBack(2), {162, 70, 70}, {69, 7, 7}},
  };
  for (const auto &c : cases) {
    const QImage &img = c.strip->image();
    EXPECT_EQ(img.pixelColor(0, 0), c.top) << c.what;
    EXPECT_EQ(img.pixelColor(img.width() - 1, 0), c.top) << c.what;
    // Samples column 3 of the bottom row.
    EXPECT_EQ(img.pixelColor(3, img.height() - 1), c.bottom) << c.what;
    // Shades grow darker row by row towards the bottom.
    for (int y = 1; y < img.height(); ++y)
      EXPECT_LE(img.pixelColor(0, y).red(), img.pixelColor(0, y - 1).red()) << c.what << y;
  }
}

TEST_F(SchedulingTest, DateBoxesShowTheDayTheWindowOpened) {
  appointments().show();
  Form5 &f = appointments();
  // Both date boxes show the date set in SetUp when the window opened.
  EXPECT_EQ(f.Combo1->text(), QStringLiteral("03/04/2004"));
  EXPECT_EQ(f.Combo2->text(), QStringLiteral("03/04/2004"));
  // Past midnight with the window open: the boxes keep their day.
  clock().setDate(QStringLiteral("04/04/2004"));
  // The clock reading falls from 100 to 10 as it does across midnight; processEvents lets any
  // pending timer run first.
  clock().set(10.0f);
  QApplication::processEvents();
  EXPECT_EQ(f.Combo1->text(), QStringLiteral("03/04/2004"));
  // A new opening reads the date again.
  f.unload();
  f.show();
  EXPECT_EQ(f.Combo1->text(), QStringLiteral("04/04/2004"));
  EXPECT_EQ(f.Combo2->text(), QStringLiteral("04/04/2004"));
}

TEST_F(SchedulingTest, EachToolbarsOptionsAreAGroupOfTheirOwn) {
  appointments().show();
  Form5 &f = appointments();
  ui::OptionButton *first[] = {f.OptionTodayAppoints.get(), f.OptionAllAppointments.get(),
                               f.OptionSelectedDatesAppoints.get()};
  ui::OptionButton *second[] = {f.Option11.get(), f.Option8.get(), f.Option9.get(),
                                f.Option3.get()};
  // Gives each option's value in group order, so a whole group compares at once.
  auto selected = [](auto &group) {
    std::vector<bool> v;
    for (ui::OptionButton *o : group)
      v.push_back(o->value());
    return v;
  };
  EXPECT_EQ(selected(first), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(selected(second), (std::vector<bool>{false, false, false, false}));

  // Clicking Option9 and then Option11 leaves only Option11 set in the second group and the first
  // group as it was.
  click(*f.Option9);
  click(*f.Option11);
  EXPECT_EQ(selected(first), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(selected(second), (std::vector<bool>{true, false, false, false}));
  // Clicking the selected one leaves it selected.
  click(*f.Option11);
  EXPECT_TRUE(f.Option11->value());

  // A click in the first group moves its selection there and leaves the second group's Option11
  // set.
  click(*f.OptionSelectedDatesAppoints);
  EXPECT_EQ(selected(first), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(selected(second), (std::vector<bool>{true, false, false, false}));

  // The command buttons change nothing.
  for (ui::CommandButton *b :
       {f.Command3.get(), f.CommandAdd.get(), f.Commanddelete.get(), f.CommandSave.get(),
        f.CommandLogCancelled.get(), f.CommandLogMissed.get()})
    click(*b);
  // After every command button is clicked, both groups, the date box and the loaded form are
  // unchanged.
  EXPECT_EQ(selected(first), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(selected(second), (std::vector<bool>{true, false, false, false}));
  EXPECT_EQ(f.Combo1->text(), QStringLiteral("03/04/2004"));
  EXPECT_TRUE(f.isLoaded());
}

TEST_F(SchedulingTest, HiddenControlsArePresentButNeverShown) {
  appointments().show();
  Form5 &f = appointments();
  // The explicit initializer_list is needed because the four members have different types, which a
  // plain braced list could not deduce.
  for (ui::Control *c : std::initializer_list<ui::Control *>{f.Command1.get(), f.Option10.get(),
                                                             f.PictureCancelledAppointments.get(),
                                                             f.PictureMissedAppointments.get()}) {
    // A hidden control is checked twice: its own visible flag and its Qt widget's visibility.
    EXPECT_FALSE(c->visible()) << c->name().toStdString();
    EXPECT_FALSE(c->widget()->isVisible()) << c->name().toStdString();
  }
  // The hidden option buttons still carry their values.
  EXPECT_TRUE(f.Option5->value());
  EXPECT_TRUE(f.Option7->value());
  EXPECT_FALSE(f.Option4->value());
  EXPECT_EQ(f.Command1->toolTip(), QStringLiteral("Call Patient"));
}

TEST_F(SchedulingTest, GridShowsTheTwoSampleAppointmentsUnderItsHeadings) {
  appointments().show();
  Form5 &f = appointments();
  EXPECT_EQ(f.Label1(0).caption(), QStringLiteral("From"));
  EXPECT_EQ(f.Label2(0).caption(), QStringLiteral("To"));
  EXPECT_EQ(f.Label1(6).caption(), QStringLiteral("Last Name"));
  EXPECT_EQ(f.Label2(10).caption(), QStringLiteral("Marenne"));
  EXPECT_EQ(f.Label2(8).caption(), QStringLiteral("Head Pain"));
  // Picture2(0) is the heading strip and Picture1(0) the body holding the rows.
  expectCellsUnderTheirHeadings(f.Picture2(0), f.Picture1(0));
  // The header strip runs past the window's right edge and is clipped there.
  EXPECT_GT(f.Picture2(0).widget()->geometry().right(), f.client()->width());
}

// ---- holidays -------------------------------------------------------------

TEST_F(SchedulingTest, BlockSlidesFromItsStartAndBeginsEachPassAgainAt10) {
  holidays().show();
  Form21 &f = holidays();
  // The block starts at 150 on opening.
  EXPECT_EQ(f.Shape1->left(), 150);
  // Each tick adds 200: step 1 gives 150 + 200 = 350, step 44 gives 8950, step 45 wraps to 10;
  // then 46 gives 210, 89 gives 10 + 44 × 200 = 8810, and every 45 steps (90, 135) it is back at
  // 10.
  const struct {
    int step;
    double left;
  } stops[] = {{1, 350}, {44, 8950}, {45, 10}, {46, 210}, {89, 8810}, {90, 10}, {135, 10}};
  int step = 0;
  for (const auto &s : stops) {
    while (step < s.step) {
      // Advancing 0.02 s per tick keeps each tick past the hundredth-of-a-second threshold.
      clock().advance(0.02f);
      f.Timer1_Timer();
      ++step;
    }
    EXPECT_EQ(f.Shape1->left(), s.left) << "step " << s.step;
  }
  // Each opening starts the block again at 150.
  f.unload();
  f.show();
  EXPECT_EQ(f.Shape1->left(), 150);
}

// "too soon": 0.005 s and 0.009 s after loading leave 150, 0.011 s steps to 350, and 0.004 s after
// that step stays; "slow ticks": a minute's gap still moves one step; "across midnight": a reading
// that falls from 86399.97 to 0.02 still steps, 0.025 is too soon, 0.04 steps; "clock set back": a
// reading 1000 s earlier steps once.
TEST_F(SchedulingTest, BlockStepsOnlyWhenAHundredthOfASecondHasPassed) {
  const struct {
    const char *what;
    float loadAt;
    std::vector<std::pair<float, double>> ticks; // clock reading, left after the tick
  } cases[] = {
      {"too soon", 100.0f, {{100.005f, 150}, {100.009f, 150}, {100.011f, 350}, {100.015f, 350}}},
      {"slow ticks", 100.0f, {{101.0f, 350}, {160.0f, 550}}},
      {"across midnight", 86399.95f, {{86399.97f, 350}, {0.02f, 550}, {0.025f, 550}, {0.04f, 750}}},
      {"clock set back", 36000.0f, {{35000.0f, 350}, {35000.001f, 350}, {35000.02f, 550}}},
  };
  for (const auto &c : cases) {
    // Each case reloads the form with the clock at its load time, so the block starts again at
    // 150.
    app::resetForms();
    clock().set(c.loadAt);
    holidays().show();
    for (const auto &[at, left] : c.ticks) {
      clock().set(at);
      holidays().Timer1_Timer();
      EXPECT_EQ(holidays().Shape1->left(), left) << c.what << " at " << at;
    }
  }
}

TEST_F(SchedulingTest, BlockTintsTheBannerBeneathIt) {
  holidays().show();
  Form21 &f = holidays();
  QApplication::processEvents();
  // Grabs the window's client as painted, to compare pixel by pixel with the banner art.
  const QImage shot = f.client()->grab().toImage();
  const QImage banner = ui::artPixmap(QStringLiteral("holidays-banner")).toImage();
  // The banner's size is checked first so the sampled points below lie inside it.
  ASSERT_EQ(banner.size(), QSize(594, 159));
  // Inside the block every pixel is the banner's with the block's red ORed in.
  for (QPoint p : {QPoint(12, 5), QPoint(30, 15), QPoint(55, 25)}) {
    const QColor under = banner.pixelColor(p);
    EXPECT_EQ(shot.pixelColor(p), QColor(under.red() | 128, under.green(), under.blue()))
        << p.x() << "," << p.y();
  }
  // Right of it the banner shows untouched.
  EXPECT_EQ(shot.pixelColor(200, 10), banner.pixelColor(200, 10));
  // The block moves and leaves the banner as it was behind it.
  clock().advance(0.02f);
  f.Timer1_Timer();
  for (int i = 0; i < 3; ++i)
    clock().advance(0.02f), f.Timer1_Timer();
  QApplication::processEvents();
  const QImage after = f.client()->grab().toImage();
  EXPECT_EQ(after.pixelColor(12, 5), banner.pixelColor(12, 5));
}

TEST_F(SchedulingTest, GridShowsTheTwoSampleHolidays) {
  holidays().show();
  Form21 &f = holidays();
  EXPECT_EQ(f.Label2(0).caption(), QStringLiteral("Christmas"));
  EXPECT_EQ(f.Label2(9).caption(), QStringLiteral("3/1/2005"));
  EXPECT_EQ(f.Label1(2).caption(), QStringLiteral("Location"));
  expectCellsUnderTheirHeadings(f.Picture2(0), f.Picture1(0));
  // Showing the holidays window leaves its timer enabled.
  EXPECT_TRUE(f.Timer1->enabled());
}

// ---- pictures and screen readers -----------------------------------------

// Every picture button shows its picture at its own size, and the calendar
// shows whole in its box.
TEST_F(SchedulingTest, PicturesComeFromTheArtSetAndShowWhole) {
  appointments().show();
  holidays().show();
  Form5 &a = appointments();
  Form21 &h = holidays();
  int pictured = 0;
  // Both forms are cast to ui::Form* so that the braced list has a single element type.
  for (ui::Form *w : {static_cast<ui::Form *>(&a), static_cast<ui::Form *>(&h)})
    for (const auto &c : w->controls()) {
      // Only controls whose widget is a QPushButton with an icon count as picture buttons.
      auto *b = c->widget() ? qobject_cast<QPushButton *>(c->widget()) : nullptr;
      if (!b || b->icon().isNull())
        continue;
      ++pictured;
      const std::string name = c->name().toStdString();
      // Drawn at its own size, neither blurred by scaling nor cut short.
      EXPECT_EQ(b->icon().actualSize(QSize(1000, 1000)), b->iconSize()) << name;
    }
  EXPECT_GT(pictured, 0);
  const QPixmap calendar = a.Picture3->picturePixmap();
  ASSERT_FALSE(calendar.isNull());
  // The calendar's size is divided by its devicePixelRatio so it compares with the widget in the
  // same logical pixels.
  EXPECT_TRUE(QRect(QPoint(), a.Picture3->widget()->size())
                  .contains(QRect(QPoint(), calendar.size() / calendar.devicePixelRatio())));
  // A window takes its icon once it has painted.
  a.window()->grab();
  h.window()->grab();
  QCoreApplication::processEvents();
  EXPECT_FALSE(a.window()->windowIcon().isNull());
  EXPECT_FALSE(h.window()->windowIcon().isNull());
  EXPECT_TRUE(ui::missingArt().isEmpty()) << ui::missingArt().join(' ').toStdString();
}

TEST_F(SchedulingTest, ScreenReadersNamePictureButtonsAndReadTheRows) {
  appointments().show();
  holidays().show();
  Form5 &f = appointments();
  // Reads a widget's accessible Name; it assumes Qt returns an interface for the widget.
  auto name = [](QWidget *w) {
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
  };
  // The double space in these names is what the test expects.
  EXPECT_EQ(name(f.Command3->widget()), QStringLiteral("Add  Current Patient Appointment"));
  EXPECT_EQ(name(f.CommandAdd->widget()),
            QStringLiteral("Add  New Patients and Personal Appointments"));
  EXPECT_EQ(name(f.CommandLogMissed->widget()), QStringLiteral("Log as Missed Appointment"));
  EXPECT_EQ(name(holidays().Commanddelete->widget()), QStringLiteral("Delete"));
  EXPECT_EQ(name(f.OptionTodayAppoints->widget()), QStringLiteral("Today's Appoints"));

  // The sample rows are the cells of the grid's table.
  for (ui::PictureBox *body : {&f.Picture1(0), &holidays().Picture1(0)}) {
    QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(body->widget());
    QStringList texts;
    // Only children with the Cell role count: 12 for the appointments grid, 8 for the holidays
    // grid.
    for (int i = 0; i < grid->childCount(); ++i) {
      QAccessibleInterface *child = grid->child(i);
      if (child && child->role() == QAccessible::Cell)
        texts << child->text(QAccessible::Name);
    }
    EXPECT_EQ(texts.size(), body == &f.Picture1(0) ? 12 : 8);
    EXPECT_TRUE(texts.contains(body == &f.Picture1(0) ? QStringLiteral("Marenne")
                                                      : QStringLiteral("Hospital Jitawi")));
  }
}

// ---- opening from the patient window --------------------------------------

QAction *findAction(const QList<QAction *> &actions, const QString &text) {
  // Depth-first through submenus, returning the first action whose text matches exactly, or
  // nullptr when none does.
  for (QAction *a : actions) {
    if (a->text() == text)
      return a;
    if (a->menu())
      if (QAction *inner = findAction(a->menu()->actions(), text))
        return inner;
  }
  return nullptr;
}

TEST_F(SchedulingTest, MenuCommandsOpenEachWindowOnceAndBringItForward) {
  // The menus sit on MDIForm1's menu bar; showing the patient window comes first.
  Form1 &patient = app::forms().Form1;
  patient.show();
  QApplication::processEvents();
  QMenuBar *bar = app::forms().MDIForm1.menuBar();
  const struct {
    const char *menu;
    ui::Form *window;
  } cases[] = {{"View Appointments", &appointments()}, {"Holidays/UnAvailable Dates", &holidays()}};
  for (const auto &c : cases) {
    QAction *action = findAction(bar->actions(), QString::fromLatin1(c.menu));
    ASSERT_NE(action, nullptr) << c.menu;
    // The password box is made visible before each command, so the check after it sees whether the
    // command hid it.
    patient.Text1->setVisible(true);
    action->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(patient.Text1->visible()) << "the password box goes first";
    ASSERT_TRUE(c.window->isLoaded()) << c.menu;
    EXPECT_TRUE(c.window->window()->isVisible());
    EXPECT_TRUE(c.window->window()->isWindow()) << "modeless, a window of its own";
    QWidget *first = c.window->window();
    // The opened window lies wholly within the first screen's available area.
    EXPECT_TRUE(QApplication::screens().first()->availableGeometry().contains(first->geometry()));
  }
  // Opening them again brings the open windows forward without loading them anew.
  holidays().Shape1->setLeft(2150);
  appointments().Combo1->setText(QStringLiteral("typed"));
  for (const auto &c : cases) {
    QWidget *before = c.window->window();
    findAction(bar->actions(), QString::fromLatin1(c.menu))->trigger();
    QApplication::processEvents();
    EXPECT_EQ(c.window->window(), before) << c.menu;
    // The same window object comes back, and it becomes the active window.
    EXPECT_EQ(QApplication::activeWindow(), before) << c.menu;
  }
  EXPECT_EQ(holidays().Shape1->left(), 2150);
  EXPECT_EQ(appointments().Combo1->text(), QStringLiteral("typed"));
}

} // namespace

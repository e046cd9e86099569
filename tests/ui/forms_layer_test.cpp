/*
 * Exercises the forms layer: twip positions read back exactly as written, windowless shapes and
 * images paint in design order and repaint only the pixels they change, back and merge colours
 * reach the pixels, and unloading drops controls and their accessibility data while the form
 * object lives on. It also checks that clicks and accessibility reach windowless labels, and that
 * a scroll bar's Change follows set values. Repaint tests let pending events settle, record
 * painted regions with PaintSpy, then compare a screen grab of the widget with the same widget
 * drawn afresh. Most tests build a TestForm or ColouredForm, load or show it, and unload it at the
 * end.
 */
#include "../support/paint_spy.h"
#include "test_form.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A 100-pixel red picture for the image behind the shapes.
QPixmap redSquare() {
  QPixmap red(100, 100);
  red.fill(Qt::red);
  return red;
}

TEST(Twips, ReadBackExactlyAsWritten) {
  TestForm f;
  f.load();
  // Adding a fractional twip 45 times must not drift: left is kept as the value written, not
  // rounded through pixels, so it ends at 150 + 45 × 203.333333 within double precision.
  for (int step = 0; step < 45; ++step)
    f.Text1->setLeft(f.Text1->left() + 203.333333);
  const double expected = 150 + 45 * 203.333333;
  EXPECT_DOUBLE_EQ(f.Text1->left(), expected);
  f.Text1->move(9150, -55, 570, 510);
  EXPECT_EQ(f.Text1->left(), 9150);
  EXPECT_EQ(f.Text1->top(), -55);
  // At 15 twips per pixel, 9150/15 = 610, 570/15 = 38 and 510/15 = 34, while -55 (about -3.67
  // pixels) lands on -4.
  EXPECT_EQ(f.Text1->widget()->geometry(), QRect(610, -4, 38, 34));
}

TEST(Windowless, DesignOrderDecidesWhatLiesInFront) {
  TestForm f;
  f.show();
  f.Back->setPixmap(redSquare());
  // Samples row 50 of a fresh grab of the box: x = 25 is shape only, 75 is where shape and image
  // overlap, 125 is image only.
  auto pixelAt = [&](int x) { return f.Box->widget()->grab().toImage().pixelColor(x, 50); };
  // The shape (0..99 px) was listed before the image (50..149 px): it lies in front.
  EXPECT_EQ(pixelAt(25), QColor(0, 0, 255));
  EXPECT_EQ(pixelAt(75), QColor(0, 0, 255));
  EXPECT_EQ(pixelAt(125), QColor(Qt::red));
  // zOrder() with no argument brings the image to the front, so only the overlap at 75 changes; 25
  // stays blue because the image does not reach it.
  f.Back->zOrder();
  EXPECT_EQ(pixelAt(75), QColor(Qt::red)) << "the image now covers the shape";
  EXPECT_EQ(pixelAt(25), QColor(0, 0, 255));
  f.Front->zOrder();
  EXPECT_EQ(pixelAt(75), QColor(0, 0, 255));
  f.unload();
}

TEST(Windowless, AMovingShapeLeavesNoTrail) {
  // Only where the shape was and where it is are repainted: what the screen
  // shows after the moves must be the window drawn afresh.
  TestForm f;
  f.show();
  QWidget *box = f.Box->widget();
  // Lets the first paint finish before the moves, so any trail on screen comes from the repaints
  // of the moves alone.
  QApplication::processEvents();
  for (double left : {0.0, 200.0, 407.0, 613.5, 820.0, 1033.0, 15.0})
    f.Front->move(left, left / 3, 735, 450);
  // Flushes the repaints queued by the moves before the screen is grabbed.
  QApplication::processEvents();
  const QImage shown = QGuiApplication::primaryScreen()
                           ->grabWindow(f.window()->winId())
                           .toImage()
                           .copy(QRect(box->mapTo(f.window(), QPoint()), box->size()))
                           .convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(shown, box->grab().toImage().convertToFormat(QImage::Format_RGB32));
  f.unload();
}

namespace {

// What the screen shows of a widget, next to the widget drawn afresh.
QImage onScreen(QWidget *w) {
  return QGuiApplication::primaryScreen()
      ->grabWindow(w->window()->winId())
      .toImage()
      .copy(QRect(w->mapTo(w->window(), QPoint()), w->size()))
      .convertToFormat(QImage::Format_RGB32);
}
QImage afresh(QWidget *w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

} // namespace

TEST(Windowless, AShrinkingPatternedRectangleRepaintsOnlyTheRowsItLeaves) {
  // A curtain of vertical lines on a dark back, with its border, over a
  // picture: shrinking it repaints the rows it leaves, not all it still
  // covers nor its sides, and the screen stays the window drawn afresh.
  TestForm f;
  f.load();
  f.Back->setPixmap(redSquare());
  f.Back->zOrder();
  f.Front->setFillStyle(ui::Shape::Fill::VerticalLines);
  f.Front->setBackColor(QColor(64, 0, 0));
  f.Front->setBorderVisible(true);
  // 3000 × 1500 twips fills the 200 × 100 pixel box, so each shrink step leaves rows only at the
  // bottom.
  f.Front->move(0, 0, 3000, 1500);
  f.show();
  QWidget *box = f.Box->widget();
  QApplication::processEvents();
  // The spy starts after the first full paint has settled, so it records only what the shrinking
  // repaints.
  PaintSpy spy(box);
  for (int step = 1; step <= 20; ++step) {
    // Height goes from 1450 down to 500 twips in 50-twip steps, so the shape ends about 33 pixels
    // tall.
    f.Front->setHeight(1500 - 50 * step);
    QApplication::processEvents();
  }
  // From its new bottom row down (as one rectangle: the corner on its right
  // side, border before and after, is not worth a second one).
  const int bottom = f.Front->pixelRect().bottom();
  // One rectangle, the full 200-pixel width, running from the final bottom row down to the old
  // bottom at row 100: the union of every step's vacated strip.
  EXPECT_EQ(spy.painted, QRegion(0, bottom, 200, 100 - bottom))
      << "repainted " << spy.painted.boundingRect().height() << " rows from "
      << spy.painted.boundingRect().top();
  EXPECT_EQ(onScreen(box), afresh(box));
  f.unload();
}

TEST(Windowless, ARecolouredShapeAndARefreshedImageRepaintOnlyThemselves) {
  TestForm f;
  f.show();
  QWidget *box = f.Box->widget();
  // 600 × 450 twips at (300, 150) is pixels 20..59 across and 10..39 down, well inside the box.
  f.Front->move(300, 150, 600, 450);
  QPixmap green(10, 10);
  green.fill(Qt::green);
  f.Back->setPixmap(green);
  QApplication::processEvents();
  PaintSpy spy(box);
  f.Front->setFillColor(QColor(0, 128, 0));
  QApplication::processEvents();
  // A fill colour change repaints exactly the shape's own pixel rectangle and nothing of the image
  // or back around it.
  EXPECT_EQ(spy.painted, QRegion(f.Front->pixelRect()));
  // Clears the recorded region so the next check sees only the image's repaint.
  spy.painted = QRegion();
  f.Back->refresh();
  QApplication::processEvents();
  EXPECT_EQ(spy.painted, QRegion(f.Back->pixelRect()));
  spy.painted = QRegion();
  f.Front->setVisible(true); // already visible: nothing to repaint
  QApplication::processEvents();
  EXPECT_TRUE(spy.painted.isEmpty());
  EXPECT_EQ(onScreen(box), afresh(box));
  f.unload();
}

TEST(Windowless, MergeModeOrsTheColourIntoThePixelsBeneath) {
  TestForm f;
  f.load();
  f.Box->setBackColor(QColor(0, 128, 0));
  f.Front->setFillColor(QColor(128, 0, 0));
  // In merge mode the fill is ORed with what lies beneath: (128, 0, 0) | (0, 128, 0) = (128, 128,
  // 0) at a pixel inside the shape.
  f.Front->setMergeMode(true);
  f.show();
  const QImage img = f.Box->widget()->grab().toImage();
  EXPECT_EQ(img.pixelColor(50, 50), QColor(128, 128, 0));
  f.unload();
}

// Three windowed controls sharing one dark-red back colour; the check and option buttons also
// share the caption.
class ColouredForm : public ui::Form {
public:
  ColouredForm() : Form(QStringLiteral("ColouredForm")) {}
  ui::Ref<ui::CheckBox> Check{"Check"};
  ui::Ref<ui::OptionButton> Option{"Option"};
  ui::Ref<ui::TextBox> Text{"Text"};

protected:
  ui::WindowProps windowProps() const override {
    return {.caption = QStringLiteral("Colours"), .clientWidth = 3000, .clientHeight = 1500};
  }
  void design() override {
    const ui::Props dark{.caption = QStringLiteral("Details"), .backColor = ui::kDarkRed};
    checkBox(Check, nullptr, {150, 150, 2000, 300}, dark);
    option(Option, nullptr, {150, 600, 2000, 300}, dark);
    textBox(Text, nullptr, {150, 1000, 2000, 300}, {.backColor = ui::kDarkRed});
  }
};

TEST(Form, TopLevelWindowTakesItsIconOnceItHasPainted) {
  TestForm f;
  f.show();
  QCoreApplication::processEvents();
  // Grabbing forces the window to paint, which is when the icon is expected to be taken.
  f.window()->grab();
  QCoreApplication::processEvents();
  EXPECT_FALSE(f.window()->windowIcon().isNull());
  EXPECT_FALSE(f.window()->windowIcon().pixmap(32).isNull());
  f.unload();
}

TEST(WindowedControls, BackColourFillsTheControlsOwnBackground) {
  ColouredForm f;
  f.show();
  for (ui::WindowedControl *c :
       std::initializer_list<ui::WindowedControl *>{f.Check.get(), f.Option.get(), f.Text.get()}) {
    // Samples 4 pixels in from the right edge at mid height, clear of the frame and of the caption
    // and indicator on the left.
    const QImage img = c->widget()->grab().toImage();
    EXPECT_EQ(img.pixelColor(img.width() - 4, img.height() / 2), ui::kDarkRed)
        << c->kindName().toStdString();
  }
  f.unload();
}

TEST(Form, ObjectOutlivesUnloadAndControlsComeBackAsDesigned) {
  TestForm f;
  f.load();
  f.kept = 42;
  f.Text1->setText(QStringLiteral("typed"));
  f.Cells(10).setCaption(QStringLiteral("changed"));
  f.unload();
  // Unload drops every control, including the whole Cells array, while plain members such as kept
  // survive.
  EXPECT_FALSE(f.isLoaded());
  EXPECT_FALSE(f.Text1);
  EXPECT_FALSE(f.Cells.has(3));
  f.show();
  EXPECT_EQ(f.kept, 42);
  // Two loads, from load() and then show(): showing an unloaded form loads it again and reruns
  // design.
  EXPECT_EQ(f.loads, 2);
  EXPECT_EQ(f.Text1->text(), QStringLiteral("design"));
  EXPECT_EQ(f.Cells(10).caption(), QStringLiteral("ten"));
  EXPECT_TRUE(f.Cells.has(3));
  // The array comes back with exactly the designed indexes, so 3 exists again and 4 still does
  // not.
  EXPECT_FALSE(f.Cells.has(4));
  f.unload();
}

// What the accessibility layer made for a control's widget goes with the
// widget; kept, every open and close of a window would keep another set.
TEST(Form, UnloadFreesTheControlsAccessibleInterfaces) {
  TestForm f;
  std::vector<QAccessible::Id> ids;
  for (int round = 0; round < 2; ++round) {
    f.show();
    for (QWidget *w : {static_cast<QWidget *>(f.client()), f.Text1->widget(), f.Bar->widget()}) {
      QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
      ASSERT_NE(iface, nullptr);
      ids.push_back(QAccessible::uniqueId(iface));
    }
    f.unload();
    // Runs the deferred deletes queued by unload so the widgets are really destroyed before their
    // interfaces are looked up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // ids keeps every round's entries, so round 1 checks round 0's interfaces a second time.
    for (QAccessible::Id id : ids)
      EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr) << "round " << round;
  }
}

TEST(Windowless, ClicksAndAccessibilityReachLabels) {
  TestForm f;
  f.show();
  int clicks = 0;
  f.Cells(3).onClick = [&] { ++clicks; };
  const QPoint at = f.Cells(3).pixelRect().center();
  // The label has no widget of its own, so the click goes to the client at the label's centre and
  // the form routes it to the label.
  QTest::mouseClick(f.client(), Qt::LeftButton, {}, at);
  EXPECT_EQ(clicks, 1);
  f.Cells(3).setVisible(false);
  QTest::mouseClick(f.client(), Qt::LeftButton, {}, at);
  EXPECT_EQ(clicks, 1) << "a hidden label is not hit";

  QAccessibleInterface *window = QAccessible::queryAccessibleInterface(f.client());
  ASSERT_NE(window, nullptr);
  QStringList names;
  // Labels appear as StaticText children of the client's accessible interface, named by their
  // captions.
  for (int i = 0; i < window->childCount(); ++i)
    if (QAccessibleInterface *c = window->child(i))
      if (c->role() == QAccessible::StaticText)
        names << c->text(QAccessible::Name);
  EXPECT_TRUE(names.contains(QStringLiteral("three")));
  EXPECT_TRUE(names.contains(QStringLiteral("ten")));
  f.unload();
}

// Change follows the value the user sets: one per arrow click or key step, and
// one when a dragged thumb is let go, none for the steps of the drag.
TEST(ScrollBar, ChangeFiresWhenTheValueIsSetNotWhileDragging) {
  TestForm f;
  f.show();
  ui::ScrollBar &bar = *f.Bar;
  bar.setRange(0, 100);
  int changes = 0;
  bar.onChange = [&] { ++changes; };
  QScrollBar *w = bar.bar();
  // Builds the style option for the value-0 bar to ask the style where the thumb and the right
  // arrow lie before anything moves.
  QStyleOptionSlider opt;
  opt.initFrom(w);
  opt.orientation = Qt::Horizontal;
  opt.minimum = 0;
  opt.maximum = 100;
  opt.sliderPosition = opt.sliderValue = 0;
  opt.singleStep = w->singleStep();
  opt.pageStep = w->pageStep();
  opt.subControls = QStyle::SC_All;
  const QRect thumb =
      w->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, w);
  const QRect addLine =
      w->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarAddLine, w);

  QTest::mousePress(w, Qt::LeftButton, {}, thumb.center());
  // Twelve moves, 5 to 60 pixels right with the left button held, sent straight to the bar as one
  // continuous drag.
  for (int dx = 5; dx <= 60; dx += 5) {
    QMouseEvent move(QEvent::MouseMove, QPointF(thumb.center() + QPoint(dx, 0)),
                     w->mapToGlobal(QPointF(thumb.center() + QPoint(dx, 0))), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
  }
  EXPECT_EQ(changes, 0) << "dragging the thumb";
  // The value does not follow the thumb during the drag; it is set only when the thumb is let go.
  EXPECT_EQ(bar.value(), 0);
  QTest::mouseRelease(w, Qt::LeftButton, {}, thumb.center() + QPoint(60, 0));
  EXPECT_EQ(changes, 1) << "letting the thumb go";
  const int dropped = bar.value();
  EXPECT_GT(dropped, 0);

  QTest::mouseClick(w, Qt::LeftButton, {}, addLine.center());
  EXPECT_EQ(changes, 2) << "an arrow click";
  // One arrow click moves the value by a single step, here 1.
  EXPECT_EQ(bar.value(), dropped + 1);
  QTest::keyClick(w, Qt::Key_Left);
  EXPECT_EQ(changes, 3) << "a key step";
  // Setting the value in code fires Change as well, the fourth time.
  bar.setValue(7);
  EXPECT_EQ(changes, 4) << "a value set in code";
  f.unload();
}

} // namespace

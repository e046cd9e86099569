/*
 * Checks the promotion window Form38. It prints its text into Picture2 below a gradient strip, and
 * the thumb Command1 over the track Picture4 scrolls that text. A logo animates from the fixture's
 * manual clock, and two labels open the maker's e-mail and web addresses through the recording
 * shell. Showing the window minimizes form1, and each way of unloading it maximizes form1 again.
 * Tests that reuse the window unload it and show it again, so every case starts from the state the
 * window has after loading.
 */
#include "promo_fixture.h"

#include "ui/art_catalog.h"
#include "ui/color.h"
#include "ui/font.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QTest>

namespace {

using Scroll = std::function<void(Form38 &)>;

// Height of one printed line of the content's font, in twips.
double lineHeight() { return QFontMetrics(ui::toQFont(ui::sansBold())).height() * 15.0; }

// First and last pixel rows of the kept drawing with anything drawn on them.
std::pair<int, int> drawnRows(const QImage &img, int fromRow) {
  // Both rows stay -1 when nothing is drawn from fromRow down. The inner loop stops at the first
  // drawn pixel of a row, so each row is scanned only until something is found.
  int first = -1, last = -1;
  for (int y = fromRow; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (qAlpha(img.pixel(x, y)) != 0) {
        if (first < 0)
          first = y;
        last = y;
        break;
      }
  return {first, last};
}

TEST_F(PromoTest, LoadPrintsTheTextBelowTheStripAndSizesTheContent) {
  form38().show();
  Form38 &f = form38();
  // Showing the promotion window minimizes the main window.
  EXPECT_EQ(form1().windowState(), ui::vbMinimized);

  // Seven lines (the last entry starts with an empty one) from 4575 down.
  const double end = 4575 + 7 * lineHeight();
  EXPECT_DOUBLE_EQ(f.Picture2->currentY(), end);
  // The content is 200 twips taller than the end of its last printed line.
  EXPECT_DOUBLE_EQ(f.Picture2->height(), end + 200);
  EXPECT_EQ(f.Picture2->foreColor(), ui::kDarkRed);
  EXPECT_EQ(f.Picture2->top(), 15); // the content stays put until the scroller moves

  // Nothing is printed between the strip and 4575; the closing line is the
  // last thing drawn, from 100 to 4020 twips, in the text colour.
  const QImage &img = f.Picture2->image();
  // Scanning starts below the strip, so the strip's own pixels are not counted as text.
  const auto [first, last] = drawnRows(img, ui::px(4005 + 520));
  EXPECT_GE(first, 4575 / 15);
  EXPECT_LT(first, (4575 + lineHeight()) / 15) << "the first line starts at 4575";
  // The twip position of the closing line divided by 15 gives its pixel row.
  const int row = static_cast<int>(end / 15);
  // Within a pixel of each end, as the painter rounds them.
  EXPECT_EQ(QColor(img.pixel(100 / 15 + 1, row)), ui::kDarkRed);
  EXPECT_EQ(QColor(img.pixel(4020 / 15 - 1, row)), ui::kDarkRed);
  EXPECT_EQ(qAlpha(img.pixel(4020 / 15 + 2, row)), 0);
  EXPECT_EQ(qAlpha(img.pixel(100 / 15 - 2, row)), 0);

  // The strip runs from dark at the bottom to light at the top.
  const QImage &strip = f.PictureButtonsBack->image();
  EXPECT_EQ(QColor(strip.pixel(5, 0)), QColor(211, 103, 103));
  // The bottom pixel row keeps the last of its lines, at 510 twips.
  EXPECT_EQ(QColor(strip.pixel(5, strip.height() - 1)),
            ui::vbColor(65 + 11 * 0.28, 4 + 11 * 0.19, 4 + 11 * 0.19));
}

TEST_F(PromoTest, ScrollerFollowsItsThreeMouseHandlers) {
  const double viewport = 5880;
  struct Case {
    const char *what;
    double thumbBefore;
    Scroll act;
    double thumbAfter;
    // When true, the content top must be -(content height / 5880) × thumb top; for example, a
    // thumb at 240 puts the content at -(h/5880)×240.
    bool contentMoves; // to the proportional position of the thumb
    double contentTop; // when it does not move by the mapping: its top
  };
  // A left-button move drags the thumb down by its Y, so 150 + 90 = 240. The thumb is first pulled
  // inside 10 and viewport - 60 ('s bounds, and the drag applies only when the thumb was above the
  // lower bound. A release pulls the thumb back to 10 or to viewport - 300 when it lies beyond
  // them. A track click moves the thumb by 500 toward the click, with no bound.
  const Case cases[] = {
      {"drag down with the left button", 150, [](Form38 &f) { f.Command1_MouseMove(1, 0, 30, 90); },
       240, true, 0},
      {"move without a button", 150, [](Form38 &f) { f.Command1_MouseMove(0, 0, 30, 90); }, 150,
       false, 15},
      {"left and right together", 150, [](Form38 &f) { f.Command1_MouseMove(3, 0, 30, 90); }, 150,
       false, 15},
      {"above the top: bound, then the drag", -40,
       [](Form38 &f) { f.Command1_MouseMove(1, 0, 0, 0); }, 10, true, 0},
      {"above the top without a button", -40, [](Form38 &f) { f.Command1_MouseMove(0, 0, 0, 0); },
       10, false, 15},
      {"near the bottom: bound and no drag", viewport - 40,
       [](Form38 &f) { f.Command1_MouseMove(1, 0, 0, 100); }, viewport - 60, false, 15},
      {"just above the bottom bound drags", viewport - 41,
       [](Form38 &f) { f.Command1_MouseMove(1, 0, 0, 1); }, viewport - 40, true, 0},
      {"release above the top", -300, [](Form38 &f) { f.Command1_MouseUp(1, 0, 0, 0); }, 10, false,
       10},
      {"release low", viewport - 200, [](Form38 &f) { f.Command1_MouseUp(1, 0, 0, 0); },
       viewport - 300, false, 15},
      {"release in the middle", 2000, [](Form38 &f) { f.Command1_MouseUp(1, 0, 0, 0); }, 2000,
       false, 15},
      {"press does nothing", 2000, [](Form38 &f) { f.Command1_MouseDown(1, 0, 0, 0); }, 2000, false,
       15},
      {"track below the thumb", 150, [](Form38 &f) { f.Picture4_MouseDown(1, 0, 40, 3000); }, 650,
       true, 0},
      {"track above the thumb", 2000, [](Form38 &f) { f.Picture4_MouseDown(2, 0, 40, 100); }, 1500,
       true, 0},
      {"track past the end has no bound", 5700,
       [](Form38 &f) { f.Picture4_MouseDown(1, 0, 40, 5800); }, 6200, true, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // Unloading and showing again puts the thumb back at 150 and the content back at 15 before
    // each case.
    app::forms().Form38.unload();
    form38().show();
    Form38 &f = form38();
    f.Command1->setTop(c.thumbBefore);
    c.act(f);
    EXPECT_DOUBLE_EQ(f.Command1->top(), c.thumbAfter);
    const double mapped = -(f.Picture2->height() / viewport) * c.thumbAfter;
    EXPECT_DOUBLE_EQ(f.Picture2->top(), c.contentMoves ? mapped : c.contentTop);
  }
}

TEST_F(PromoTest, RealMouseDragAndTrackClickReachTheHandlers) {
  form38().show();
  Form38 &f = form38();
  QWidget *thumb = f.Command1->widget();
  // 6 pixels at 15 twips each is 90 twips.
  const QPointF at(5, 6); // 90 twips below the thumb's top edge
  // The event names no button that changed, while Qt::LeftButton is held, which makes it a
  // left-button drag.
  QMouseEvent move(QEvent::MouseMove, at, thumb->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(thumb, &move);
  EXPECT_DOUBLE_EQ(f.Command1->top(), 150 + 90);
  EXPECT_LT(f.Picture2->top(), 0);

  // A click in the track below the thumb moves the thumb a further 500 twips down.
  QTest::mouseClick(f.Picture4->widget(), Qt::LeftButton, {}, QPoint(5, 300));
  EXPECT_DOUBLE_EQ(f.Command1->top(), 150 + 90 + 500);
}

TEST_F(PromoTest, LogoCyclesThroughTheThreeFramesOnTheClock) {
  // 36000 seconds on the manual clock gives the cycle's StartTime.
  clock().set(36000.0f);
  form38().show();
  Form38 &f = form38();
  EXPECT_EQ(f.PicLogo->picture(), QStringLiteral("logo"));
  const struct {
    float at;
    const char *frame;
    // Each row sets the clock, runs one timer tick, then checks the frame and StartTime. At
    // 36000.2, 0.2 s after the start, StartTime restarts; at 36000.5 it restarts again. A clock
    // that jumps back to 100, below StartTime, starts a new cycle at 100.
    float startAfter;
  } steps[] = {
      {36000.02f, "logo-turn1", 36000.0f}, {36000.07f, "logo-turn2", 36000.0f},
      {36000.12f, "logo-turn3", 36000.0f}, {36000.2f, "logo-turn3", 36000.2f},
      {36000.23f, "logo-turn1", 36000.2f}, {36000.5f, "logo-turn1", 36000.5f},
      {100.0f, "logo-turn1", 100.0f}, // past midnight: a new cycle, not a frozen logo
      {100.07f, "logo-turn2", 100.0f},
  };
  for (const auto &s : steps) {
    SCOPED_TRACE(s.at);
    clock().set(s.at);
    f.Timer1_Timer();
    EXPECT_EQ(f.PicLogo->picture(), QString::fromLatin1(s.frame));
    EXPECT_FLOAT_EQ(f.StartTime, s.startAfter);
  }
  // Pictures 7 to 9 stay hidden while the logo turns.
  for (int i : {7, 8, 9})
    EXPECT_FALSE(f.Picture7(i).visible());
}

TEST_F(PromoTest, LinksOpenTheMakersAddressesAndCloseTheWindow) {
  const struct {
    int index;
    QString target;
  } links[] = {{2, QStringLiteral("mailto:") + Form38::makerEmail()},
               {3, Form38::makerWebAddress()}};
  for (const auto &l : links) {
    SCOPED_TRACE(l.index);
    shell->requests.clear();
    // Even when the shell reports failure, the window closes and no message is shown.
    shell->outcome = platform::ShellOutcome::NotFound; // ignored all the same
    form38().show();
    EXPECT_EQ(form38().LabelAbout(l.index).caption(), l.target.mid(l.index == 2 ? 7 : 0));
    form38().LabelAbout_Click(l.index);
    ASSERT_EQ(shell->requests.size(), 1u);
    const platform::ShellRequest &r = shell->requests[0];
    EXPECT_EQ(r.operation, QStringLiteral("open"));
    EXPECT_EQ(r.file, l.target);
    EXPECT_EQ(r.parameters, QStringLiteral("0"));
    EXPECT_EQ(r.directory, QString());
    // The request goes to the shell with the operation "open", parameters "0", no directory and
    // show mode 3.
    EXPECT_EQ(r.showMode, 3);
    EXPECT_FALSE(form38().isLoaded());
    EXPECT_EQ(form1().windowState(), ui::vbMaximized);
    EXPECT_TRUE(messages.isEmpty());
  }
  form38().show();
  shell->requests.clear();
  // Labels 4 and 5 are not links: a click on them requests nothing and leaves the window open.
  for (int other : {4, 5}) {
    form38().LabelAbout_Click(other);
    EXPECT_TRUE(form38().isLoaded());
  }
  EXPECT_TRUE(shell->requests.empty());
}

// By keyboard: Tab reaches the e-mail and web addresses, named as they read,
// and Enter or the space bar opens them as a click does; the arrows and page
// keys move the scroller's thumb and the text with it.
TEST_F(PromoTest, TheLinksAndTheScrollerByKeyboard) {
  // Return opens the e-mail link and Space opens the web link.
  for (const auto &[key, index] : {std::pair{Qt::Key_Return, 2}, std::pair{Qt::Key_Space, 3}}) {
    SCOPED_TRACE(index);
    shell->requests.clear();
    // Lets the window beneath take the keyboard back after the previous unload.
    QApplication::processEvents(); // the window beneath takes the keyboard back
    form38().show();
    form38().window()->activateWindow();
    QApplication::processEvents();
    QWidget *link = form38().LabelAbout(index).linkKeys();
    const QString address = form38().LabelAbout(index).caption();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->accessibleName(), address);
    // At most ten Tabs are allowed to reach the link.
    for (int i = 0; i < 10 && QApplication::focusWidget() != link; ++i)
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), link) << "Tab does not reach the link";
    QTest::keyClick(link, key);
    ASSERT_EQ(shell->requests.size(), 1u);
    // The request's file ends with the caption, which for e-mail follows the "mailto:" prefix.
    EXPECT_TRUE(shell->requests[0].file.endsWith(address));
    EXPECT_FALSE(form38().isLoaded());
  }

  form38().show();
  QWidget *thumb = form38().Command1->widget();
  const double top = form38().Command1->top();
  const double content = form38().Picture2->top();
  QTest::keyClick(thumb, Qt::Key_PageDown);
  QTest::keyClick(thumb, Qt::Key_Down);
  // PageDown followed by Down moves the thumb 650 twips, and the content moves up with it.
  EXPECT_EQ(form38().Command1->top(), top + 650);
  EXPECT_LT(form38().Picture2->top(), content);
  // Forty PageUps are more than enough to reach the top bound of 10.
  for (int i = 0; i < 40; ++i)
    QTest::keyClick(thumb, Qt::Key_PageUp);
  EXPECT_EQ(form38().Command1->top(), 10) << "the thumb stops at the top";
}

TEST_F(PromoTest, ClickOnTheWebLabelAndClosingAreWired) {
  form38().show();
  ui::Label &web = form38().LabelAbout(3);
  const QPoint inside = web.pixelRect().center();
  // The click goes to the panel Picture11 at the centre of label 3's pixel rectangle, so the panel
  // must route it to the label's click handler.
  QTest::mouseClick(form38().Picture11->widget(), Qt::LeftButton, {}, inside);
  ASSERT_EQ(shell->opened, QStringList{Form38::makerWebAddress()});
  EXPECT_FALSE(form38().isLoaded());

  form38().show();
  EXPECT_EQ(form1().windowState(), ui::vbMinimized);
  // Closing the window from the window system also unloads it and maximizes form1 again.
  form38().window()->close();
  EXPECT_FALSE(form38().isLoaded());
  EXPECT_EQ(form1().windowState(), ui::vbMaximized);
}

} // namespace

namespace {

TEST_F(PromoTest, PicturesComeFromTheArtSetAndTextsReachAScreenReader) {
  form38().show();
  form16().show();
  // Both windows are shown first, so every picture they load has been looked up in the art set.
  EXPECT_EQ(ui::missingArt(), QStringList());

  QAccessibleInterface *panel = QAccessible::queryAccessibleInterface(form38().Picture11->widget());
  ASSERT_NE(panel, nullptr);
  QStringList names;
  for (int i = 0; i < panel->childCount(); ++i)
    if (QAccessibleInterface *c = panel->child(i))
      names << c->text(QAccessible::Name);
  // The panel's accessible children must carry the version and both addresses as their names.
  for (const QString &shown :
       {QStringLiteral(" V5.1"), Form38::makerEmail(), Form38::makerWebAddress()})
    EXPECT_TRUE(names.contains(shown)) << shown.toStdString();

  QAccessibleInterface *page = QAccessible::queryAccessibleInterface(form16().WebBrowser1.data());
  ASSERT_NE(page, nullptr);
  ASSERT_NE(page->textInterface(), nullptr);
  const QAccessibleTextInterface *text = page->textInterface();
  // The browser exposes the page's text to a screen reader through its text interface.
  EXPECT_TRUE(text->text(0, text->characterCount())
                  .contains(QStringLiteral("Clinova includes all Features")));
}

} // namespace

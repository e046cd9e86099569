/*
 * Checks the features window, which writes the embedded features page to Features.html in the
 * test's Windows folder, or in the app data folder when Windir is unset, and then shows that file
 * in its browser. The tests cover the file's bytes, the text, fonts and colour shown, clicks that
 * must not navigate, missing pictures, the failure to write, and where the window reopens. They
 * use the fixture's `windir`, `messages` and recording `shell`, which start fresh for each test.
 */
#include "promo_fixture.h"
#include "ui/placement.h"

#include "platform/resources.h"
#include "platform/windows_dir.h"
#include "testing/end_requests.h"
#include "ui/web_browser.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace {

// Gives empty bytes when the file cannot be opened, so a missing file fails the comparison with
// the non-empty resource instead of stopping the test.
QByteArray readAll(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(PromoTest, FeaturesPageIsRewrittenOverAnEditedCopyAndShown) {
  const QString path = windir.filePath(QStringLiteral("Features.html"));
  {
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // A non-empty file with other content is written first, so the byte check below proves that
    // show() replaces an existing copy instead of keeping it.
    old.write("<html><body>edited by hand, and longer than nothing at all</body></html>");
  }
  form16().show();
  ASSERT_TRUE(form16().isLoaded());
  EXPECT_EQ(readAll(path), platform::loadResData(platform::ResFeatures));
  // The browser must be showing the file on disk, not the resource in memory.
  EXPECT_EQ(form16().WebBrowser1->locationPath(), path);

  const QString text = form16().WebBrowser1->toPlainText();
  for (const char *expected :
       {"Tessaly Works 2000+", "Clinova includes all Features", ". Operations",
        "Predefined Updatable Lists:", "E-Mail to Add Features or for Suggestions",
        "Clinova Medical Software"})
    EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected;
  // The heading keeps its own font over the page's; all text is navy.
  const struct {
    const char *text;
    const char *family;
    double points;
  } looks[] = {{"Tessaly Works 2000+", "Times New Roman", 18},
               {"Automated Tasks", "Arial", 10},
               {"Free Technical Support", "Arial", 12}};
  for (const auto &l : looks) {
    SCOPED_TRACE(l.text);
    // find() selects the match and leaves the cursor at its end, so charFormat() gives the format
    // of the match's last character; a null cursor means the text is absent, and the ASSERT then
    // ends the whole test.
    const QTextCursor at = form16().WebBrowser1->document()->find(QString::fromLatin1(l.text));
    ASSERT_FALSE(at.isNull());
    const QTextCharFormat format = at.charFormat();
    EXPECT_EQ(format.font().family(), QString::fromLatin1(l.family));
    EXPECT_DOUBLE_EQ(format.font().pointSizeF(), l.points);
    // Navy is (0, 0, 0x80).
    EXPECT_EQ(format.foreground().color(), QColor(0, 0, 0x80));
  }
  // An empty list means the program showed no message while opening the page.
  EXPECT_TRUE(messages.isEmpty());
}

// The text of a page as its source holds it, tags and the head left out, one
// entry per run of text between tags.
QStringList pageTexts(const QByteArray &windows1252) {
  // The resource declares windows-1252, so decoding it any other way would change bytes such as
  // the bullets.
  QString page = QStringDecoder("windows-1252")(windows1252);
  // Greedy and dot-matches-all, so the whole head is removed even when it spans many lines.
  page.remove(QRegularExpression(QStringLiteral("<head.*</head>"),
                                 QRegularExpression::DotMatchesEverythingOption |
                                     QRegularExpression::CaseInsensitiveOption));
  QStringList texts;
  for (QString run : page.split(QRegularExpression(QStringLiteral("<[^>]*>")))) {
    // &amp; is replaced last, so "&amp;lt;" becomes "&lt;" and not "<".
    run.replace(QLatin1String("&nbsp;"), QLatin1String(" "))
        .replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
    // Whitespace is collapsed here as it is in the shown text, so line breaks in the source do not
    // stop a run from matching.
    run = run.simplified();
    if (!run.isEmpty())
      texts << run;
  }
  return texts;
}

// The page opens with every text its source holds, in order and undamaged; a
// click anywhere on it keeps it: no link leads to a page that is not there,
// and nothing is asked of the desktop.
TEST_F(PromoTest, FeaturesPageOpensWholeAndAClickAnywhereKeepsIt) {
  form16().show();
  ASSERT_TRUE(form16().isLoaded());
  ui::WebBrowser &browser = *form16().WebBrowser1;
  const QString shown = browser.toPlainText().simplified();
  // U+FFFD appears where a byte could not be decoded.
  EXPECT_FALSE(shown.contains(QChar(0xFFFD)));
  const QStringList texts = pageTexts(platform::loadResData(platform::ResFeatures));
  ASSERT_GT(texts.size(), 10);
  // Each search starts after the previous match, so the runs must appear in source order; a
  // missing run leaves `from` where it was, and the runs after it are still checked.
  qsizetype from = 0;
  for (const QString &text : texts) {
    const qsizetype at = shown.indexOf(text, from);
    EXPECT_GE(at, 0) << "missing or out of order: \"" << text.toStdString() << '"';
    if (at >= 0)
      from = at + text.size();
  }

  const QString source = browser.locationPath();
  const QString before = browser.toPlainText();
  QWidget *view = browser.viewport();
  for (QTextBlock b = browser.document()->begin(); b.isValid(); b = b.next()) {
    // A blank line has nothing to click on.
    if (b.text().trimmed().isEmpty())
      continue;
    QTextCursor at(b);
    browser.setTextCursor(at);
    // The line is scrolled into view first, so cursorRect() gives viewport coordinates of a
    // visible line.
    browser.ensureCursorVisible();
    const QRect line = browser.cursorRect(at);
    // The click lands 4 pixels right of the line's first character, where a link would be if the
    // line began with one.
    QTest::mouseClick(view, Qt::LeftButton, {}, line.center() + QPoint(4, 0));
    ASSERT_EQ(browser.locationPath(), source) << b.text().toStdString();
    ASSERT_EQ(browser.toPlainText(), before) << b.text().toStdString();
  }
  // No request reached the desktop shell, so no link was handed outside the program.
  EXPECT_TRUE(shell->requests.empty());
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(PromoTest, FeaturesPageMissingPicturesLeaveNoPlaceholder) {
  form16().show();
  const QVariant picture = form16().WebBrowser1->loadResource(
      QTextDocument::ImageResource, QUrl(QStringLiteral("Features_files/image001.gif")));
  ASSERT_TRUE(picture.canConvert<QImage>());
  const QImage img = picture.value<QImage>();
  EXPECT_EQ(img.size(), QSize(1, 1));
  EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0);
}

// List items keep the indent the page gives them in points; missing
// pictures leave no gap.
TEST_F(PromoTest, FeaturesPageShowsAsABrowserWould) {
  form16().show();
  const QTextDocument *page = form16().WebBrowser1->document();
  int items = 0;
  for (QTextBlock b = page->begin(); b.isValid(); b = b.next())
    if (b.text().startsWith(QLatin1String(". "))) {
      ++items;
      // 32 is the page's list indent in points.
      EXPECT_EQ(b.blockFormat().leftMargin(), 32) << b.text().toStdString();
    }
  EXPECT_GT(items, 10);
  // The two missing pictures have no text of their own: they take no room.
  EXPECT_FALSE(page->toHtml().contains(QLatin1String("<img")));
  // The second block starts within 40 pixels of the top, so nothing above it takes up room.
  EXPECT_LT(page->begin().next().layout()->position().y(), 40);
}

TEST_F(PromoTest, FeaturesWindowWithoutWindirUsesTheTunesFolder) {
  // Test mode points writable locations at test folders, so the user's real app data folder is not
  // touched.
  QStandardPaths::setTestModeEnabled(true);
  qunsetenv("Windir");
  // The user's application data folder, as the desktop names it.
  const QString expected =
      QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/Features.html";
  // Guards against an empty location, which would put the file at the root as "/Features.html".
  ASSERT_FALSE(expected.startsWith(QStringLiteral("/Features")));
  form16().show();
  EXPECT_TRUE(form16().isLoaded());
  EXPECT_EQ(form16().WebBrowser1->locationPath(), expected);
  EXPECT_EQ(readAll(expected), platform::loadResData(platform::ResFeatures));
  QFile::remove(expected);
  QStandardPaths::setTestModeEnabled(false);
}

TEST_F(PromoTest, FeaturesPageThatCannotBeWrittenKeepsTheWindowClosed) {
  const QString missing = windir.filePath(QStringLiteral("no/such/folder"));
  const QString blocked = windir.filePath(QStringLiteral("blocked"));
  // A folder named Features.html stands where the file must go, so the file cannot be opened for
  // writing.
  ASSERT_TRUE(QDir().mkpath(blocked + QStringLiteral("/Features.html"))); // a folder in the way
  for (const QString &dir : {missing, blocked}) {
    SCOPED_TRACE(dir.toStdString());
    messages.clear();
    qputenv("Windir", dir.toLocal8Bit());
    const int endsBefore = ui::endProgramRequests;
    form16().show();
    EXPECT_FALSE(form16().isLoaded());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(dir + QStringLiteral("/Features.html")))
        << messages[0].toStdString();
    // A failure to write shows exactly one message, which names the full path, and does not end
    // the program.
    EXPECT_EQ(ui::endProgramRequests, endsBefore);
  }
  // The folder mended, the window opens.
  qputenv("Windir", windir.path().toLocal8Bit());
  form16().show();
  EXPECT_TRUE(form16().isLoaded());
}

TEST_F(PromoTest, FeaturesWindowReopensAtItsPlace) {
  // Its designed place, or the nearest that keeps it whole on the screen.
  auto place = [] {
    QWidget *w = form16().window();
    const QRect designed(QPoint(ui::px(5900), ui::px(500)), ui::outerRect(w).size());
    // The designed place, (5900, 500) twips, is converted to pixels, moved onto the available
    // area, and scaled back to twips at 15 per pixel. A tolerance of 15 is therefore one pixel.
    return ui::onto(designed, ui::availableArea(w)) * 15;
  };
  form16().show();
  QApplication::processEvents();
  EXPECT_NEAR(form16().left(), place().x(), 15);
  EXPECT_NEAR(form16().top(), place().y(), 15);
  form16().move(1500, 3000);
  EXPECT_NEAR(form16().left(), 1500, 15);
  // After unload and show, the window returns to its designed place and not to the place it was
  // moved to.
  form16().unload();
  form16().show();
  QApplication::processEvents();
  EXPECT_NEAR(form16().left(), place().x(), 15);
  EXPECT_NEAR(form16().top(), place().y(), 15);
}

} // namespace

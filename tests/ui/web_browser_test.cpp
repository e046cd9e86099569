/*
 * Checks that Windows-1252 bytes decode to the expected marks and that a page in that encoding
 * shows them as text, even though the image the page refers to is never written.
 */
#include "../support/file_helpers.h"
#include "ui/web_browser.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using ui::decodeWindows1252;
using ui::WebBrowser;

TEST(WebBrowser, ShowsAWindows1252PageWithItsTypographicMarks) {
  EXPECT_EQ(decodeWindows1252("\x80\x95\x96\x97\x93\x94\xe9\x41"), QString::fromUtf8("€•–—“”éA"));
  QTemporaryDir dir;
  const QString page = dir.filePath("Features.html");
  put(page, "<html><body><p>\x95 Operations \x96 Code</p>"
            "<img src=\"Features_files/image001.gif\"></body></html>");
  WebBrowser browser;
  EXPECT_TRUE(browser.navigate(page));
  EXPECT_EQ(browser.toPlainText().trimmed().left(19), QString::fromUtf8("• Operations – Code"));
  // A failed navigate returns false and leaves no text from the earlier page.
  EXPECT_FALSE(browser.navigate(dir.filePath("missing.html")));
  EXPECT_TRUE(browser.toPlainText().isEmpty());
}

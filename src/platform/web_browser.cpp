#include "platform/web_browser.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QUrl>

namespace platform {

QString decodeWindows1252(const QByteArray &bytes) {
  // The five holes of the code page (0x81, 0x8D, 0x8F, 0x90, 0x9D) pass
  // through as the C1 code of the same value, like most decoders do.
  static const char16_t high[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  QString text(bytes.size(), Qt::Uninitialized);
  QChar *out = text.data();
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    *out++ = (b >= 0x80 && b < 0xA0) ? QChar(high[b - 0x80]) : QChar(b);
  }
  return text;
}

WebBrowser::WebBrowser(QWidget *parent) : QTextBrowser(parent) {
  setOpenLinks(false); // the page's links lead nowhere
  setReadOnly(true);
}

bool WebBrowser::navigate(const QString &localPath) {
  location_ = localPath;
  QFile file(localPath);
  if (!file.open(QIODevice::ReadOnly)) {
    clear();
    return false;
  }
  // Relative picture names resolve beside the page.
  setSearchPaths({QFileInfo(localPath).absolutePath()});
  document()->setBaseUrl(QUrl::fromLocalFile(QFileInfo(localPath).absoluteFilePath()));
  setHtml(decodeWindows1252(file.readAll()));
  return true;
}

QVariant WebBrowser::loadResource(int type, const QUrl &name) {
  QVariant found = QTextBrowser::loadResource(type, name);
  if (type == QTextDocument::ImageResource && !found.isValid()) {
    QImage blank(1, 1, QImage::Format_ARGB32);
    blank.fill(Qt::transparent);
    return blank;
  }
  return found;
}

} // namespace platform

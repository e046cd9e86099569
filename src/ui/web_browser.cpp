#include "ui/web_browser.h"

#include "ui/accessibility.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QUrl>
#include <cmath>

namespace ui {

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

namespace {

// The value of attribute `name` among a tag's attributes, quoted or not.
QString attribute(const QString &attributes, const QString &name) {
  const QRegularExpression re(QStringLiteral("\\b%1\\s*=\\s*\"?([#\\w]+)").arg(name),
                              QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = re.match(attributes);
  return m.hasMatch() ? m.captured(1) : QString();
}

// A missing picture with no text of its own takes no room, as in a browser,
// and a paragraph that held only such a picture goes with it; one with a
// text shows its text. The page's own sizes would otherwise leave blank gaps.
QString dropMissingPictures(QString html, const QDir &folder) {
  static const QRegularExpression image(QStringLiteral("<img\\b([^>]*)>"),
                                        QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression source(QStringLiteral("\\bsrc\\s*=\\s*\"([^\"]*)\""),
                                         QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression alt(QStringLiteral("\\balt\\s*=\\s*\"([^\"]*)\""),
                                      QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression emptyParagraph(QStringLiteral("<p\\b[^>]*>\\s*</p>"),
                                                 QRegularExpression::CaseInsensitiveOption);
  for (qsizetype at = 0;;) {
    const QRegularExpressionMatch m = image.match(html, at);
    if (!m.hasMatch())
      break;
    const QString src = source.match(m.captured(1)).captured(1);
    if (src.isEmpty() || src.contains(QLatin1Char(':')) ||
        QFileInfo::exists(folder.filePath(src))) {
      at = m.capturedEnd();
      continue;
    }
    const QString text = alt.match(m.captured(1)).captured(1);
    html.replace(m.capturedStart(), m.capturedLength(), text);
    at = m.capturedStart() + text.size();
  }
  return html.remove(emptyParagraph);
}

} // namespace

QString WebBrowser::preparePage(QString html) {
  static const QRegularExpression bodyTag(QStringLiteral("<body\\b([^>]*)>"),
                                          QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression bodyRule(QStringLiteral("\\bbody\\s*\\{([^}]*)\\}"),
                                           QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression marquee(QStringLiteral("</?marquee\\b[^>]*>"),
                                          QRegularExpression::CaseInsensitiveOption);
  // The rich-text engine lets a style sheet's body rule win over the fonts
  // set inside the page, and does not read the body's colour attributes:
  // both move into the body's own style, where they are inherited normally.
  QString bodyStyle;
  if (const QRegularExpressionMatch rule = bodyRule.match(html); rule.hasMatch()) {
    bodyStyle = rule.captured(1).trimmed();
    html.remove(rule.capturedStart(), rule.capturedLength());
  }
  QString css;
  if (const QRegularExpressionMatch tag = bodyTag.match(html); tag.hasMatch()) {
    const QString attributes = tag.captured(1);
    if (const QString text = attribute(attributes, QStringLiteral("text")); !text.isEmpty())
      bodyStyle += QStringLiteral(" color: %1;").arg(text);
    if (const QString link = attribute(attributes, QStringLiteral("link")); !link.isEmpty())
      css += QStringLiteral("a { color: %1; }").arg(link);
    if (!bodyStyle.isEmpty() && !attributes.contains(QStringLiteral("style="), Qt::CaseInsensitive))
      html.replace(tag.capturedStart(), tag.capturedLength(),
                   QStringLiteral("<body%1 style=\"%2\">").arg(attributes, bodyStyle.trimmed()));
  }
  // The engine takes margins in pixels only: a margin in points (the list
  // items' indent) would be dropped.
  static const QRegularExpression pointMargin(
      QStringLiteral("(margin(?:-(?:left|right|top|bottom))?\\s*:\\s*)(\\d+(?:\\.\\d+)?)pt\\b"),
      QRegularExpression::CaseInsensitiveOption);
  for (qsizetype at = 0;;) {
    const QRegularExpressionMatch m = pointMargin.match(html, at);
    if (!m.hasMatch())
      break;
    const QString pixels = m.captured(1) +
                           QString::number(std::lround(m.captured(2).toDouble() * 96 / 72)) +
                           QStringLiteral("px");
    html.replace(m.capturedStart(), m.capturedLength(), pixels);
    at = m.capturedStart() + pixels.size();
  }
  document()->setDefaultStyleSheet(css);
  // A marquee does not move here: its content stands still in its place.
  return html.remove(marquee);
}

WebBrowser::WebBrowser(QWidget *parent) : QTextBrowser(parent) {
  tellAsDocument(this);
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
  setHtml(preparePage(
      dropMissingPictures(decodeWindows1252(file.readAll()), QFileInfo(localPath).absoluteDir())));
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

} // namespace ui

#pragma once
#include <QByteArray>
#include <QString>
#include <QTextBrowser>

namespace ui {

// windows-1252 bytes to text; the 0x80-0x9F range holds typographic marks
// (bullets, dashes, quotes) that Latin-1 would turn into control codes.
QString decodeWindows1252(const QByteArray &bytes);

// Shows a local HTML page; only navigation to a file is needed. Pictures the
// page names but that are missing are simply left out.
class WebBrowser : public QTextBrowser {
  Q_OBJECT
public:
  explicit WebBrowser(QWidget *parent = nullptr);
  // False (and an empty page) when the file cannot be read.
  bool navigate(const QString &localPath);
  QString locationPath() const { return location_; }
  // A picture that is missing becomes an empty one, not a placeholder icon.
  QVariant loadResource(int type, const QUrl &name) override;

private:
  QString preparePage(QString html);
  QString location_;
};

} // namespace ui

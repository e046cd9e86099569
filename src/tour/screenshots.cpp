/*
 * Turns a step's name into a file name and saves a picture of the screen under it. When the
 * primary screen gives an empty pixmap, it saves a picture built from the program's own top-level
 * windows instead. That picture paints each visible, unminimized window where it stands, ordered
 * so the frame lies beneath and popups on top.
 */
#include "app/forms.h"
#include "tour/road.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QScreen>
#include <algorithm>

namespace tour {

namespace {
app::Forms &forms() { return app::forms(); }
} // namespace

QString saveScreen(const QString &folder, const QString &prefix, int number,
                   const QString &stepName) {
  // Letters and digits are kept in lower case and every other character becomes a dash; runs of
  // dashes then collapse and dashes at either end go, so "Open the Patient's File" becomes
  // "open-the-patient-s-file".
  QString slug;
  for (QChar c : stepName.toLower())
    slug += c.isLetterOrNumber() ? c : QLatin1Char('-');
  while (slug.contains(QLatin1String("--")))
    slug.replace(QLatin1String("--"), QLatin1String("-"));
  while (slug.endsWith(QLatin1Char('-')))
    slug.chop(1);
  while (slug.startsWith(QLatin1Char('-')))
    slug.remove(0, 1);
  // The number is padded to two digits: prefix "1-", number 3 and slug "splash" give
  // "1-03-splash.png".
  const QString path = QDir(folder).absoluteFilePath(
      QStringLiteral("%1%2-%3.png").arg(prefix).arg(number, 2, 10, QLatin1Char('0')).arg(slug));
  // Where the desktop gives no picture of its screen (Wayland), the
  // program's own windows make it.
  const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
  const bool saved = screen.isNull() ? programWindowsPicture().save(path) : screen.save(path);
  return saved ? path : QString();
}

QImage programWindowsPicture() {
  const QScreen *screen = QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->geometry() : QRect(0, 0, 1280, 1024);
  const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
  // The image is sized in device pixels and told its ratio, so grabs drawn at logical positions
  // land at the right scale.
  QImage picture((QSizeF(area.size()) * ratio).toSize(), QImage::Format_RGB32);
  picture.setDevicePixelRatio(ratio);
  picture.fill(Qt::black);
  // The frame beneath, the other windows over it, the active window and the
  // open menus in front.
  QWidget *frame = forms().MDIForm1.isLoaded() ? forms().MDIForm1.window() : nullptr;
  auto depth = [frame](const QWidget *w) {
    if (w == frame)
      return 0;
    if (w->windowType() == Qt::Popup)
      return 3;
    return w == QApplication::activeWindow() ? 2 : 1;
  };
  std::vector<QWidget *> windows;
  for (QWidget *w : QApplication::topLevelWidgets())
    if (w->isVisible() && !w->isMinimized())
      windows.push_back(w);
  // The stable sort keeps the order of equal depths (frame 0, other windows 1, the active one 2,
  // popups 3); deeper windows are painted later, over the rest.
  std::stable_sort(windows.begin(), windows.end(),
                   [&](const QWidget *a, const QWidget *b) { return depth(a) < depth(b); });
  QPainter painter(&picture);
  for (QWidget *w : windows)
    painter.drawPixmap(w->geometry().topLeft() - area.topLeft(), w->grab());
  return picture;
}

} // namespace tour

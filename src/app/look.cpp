#include "app/look.h"

#include "ui/accessibility.h"
#include "ui/focus_keeper.h"
#include "ui/focus_tab.h"
#include "ui/font.h"
#include "ui/style.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QStyleFactory>

namespace app {

void prepareDisplay() {
  // The windows repaint small areas many times a second (the sliding block,
  // the logo, the stage). Through shared memory each repaint waits for the X
  // server to be done with the last; sent on the connection it does not wait,
  // and costs a quarter less. A user's own setting is kept.
  if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
    qputenv("QT_XCB_NO_MITSHM", "1");
}

QPalette designPalette() {
  // Written out: the style's own standard palette is the desktop theme's
  // where the desktop has one.
  const QColor text(0, 0, 0), grey(0xbe, 0xbe, 0xbe), face(0xef, 0xef, 0xef);
  QPalette p;
  const auto set = [&p](QPalette::ColorRole role, QColor normal, QColor disabled) {
    p.setColor(QPalette::Active, role, normal);
    p.setColor(QPalette::Inactive, role, normal);
    p.setColor(QPalette::Disabled, role, disabled);
  };
  set(QPalette::WindowText, text, grey);
  set(QPalette::Button, face, face);
  set(QPalette::Light, Qt::white, Qt::white);
  set(QPalette::Midlight, QColor(0xca, 0xca, 0xca), QColor(0xca, 0xca, 0xca));
  set(QPalette::Dark, QColor(0x9f, 0x9f, 0x9f), grey);
  set(QPalette::Mid, QColor(0xb8, 0xb8, 0xb8), QColor(0xb8, 0xb8, 0xb8));
  set(QPalette::Text, text, grey);
  set(QPalette::BrightText, Qt::white, Qt::white);
  set(QPalette::ButtonText, text, grey);
  set(QPalette::Base, Qt::white, face);
  set(QPalette::Window, face, face);
  set(QPalette::Shadow, QColor(0x76, 0x76, 0x76), QColor(0xb1, 0xb1, 0xb1));
  set(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6), QColor(0x91, 0x91, 0x91));
  set(QPalette::HighlightedText, Qt::white, Qt::white);
  set(QPalette::Link, Qt::blue, Qt::blue);
  set(QPalette::LinkVisited, Qt::magenta, Qt::magenta);
  set(QPalette::AlternateBase, QColor(0xf7, 0xf7, 0xf7), QColor(0xf7, 0xf7, 0xf7));
  set(QPalette::ToolTipBase, QColor(0xff, 0xff, 0xdc), QColor(0xff, 0xff, 0xdc));
  set(QPalette::ToolTipText, text, text);
  set(QPalette::PlaceholderText, QColor(0, 0, 0, 128), QColor(0, 0, 0, 128));
  return p;
}

namespace {

// A dark desktop palette would put the designs' fixed dark reds, navies and
// blacks on dark faces. The desktop (or its theme plugin) may set its palette
// after the program starts, so the design's comes back whenever the
// application's palette changes.
class PaletteKeeper : public QObject {
public:
  explicit PaletteKeeper(QObject *parent) : QObject(parent) { qApp->installEventFilter(this); }

  static void apply() {
    const QPalette design = designPalette();
    if (QApplication::palette() != design || QApplication::palette().resolveMask() == 0)
      QApplication::setPalette(design);
  }

protected:
  bool eventFilter(QObject *watched, QEvent *e) override {
    if (watched == qApp && e->type() == QEvent::ApplicationPaletteChange)
      apply();
    return false;
  }
};

} // namespace

void keepDesignPalette() {
  static PaletteKeeper *keeper = nullptr;
  if (!keeper)
    keeper = new PaletteKeeper(qApp);
  PaletteKeeper::apply();
}

void installLook() {
  // Lets the desktop match the windows with the installed menu entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("example.tessalyworks.ClinovaDemo"));
  QApplication::setStyle(ui::makeStyle());
  keepDesignPalette();
  ui::installFontSubstitutes();
  ui::installAccessibility();
  ui::installTabToSeen();
  ui::installFocusKeeper();
}

} // namespace app

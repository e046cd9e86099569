/*
 * Draws and places the tour's caption band. Band paints a red gradient with the caption and, when
 * there is room, a hint. CaptionBand owns one Band through a QPointer, and show and raise call
 * place to create, reparent or resize it first. Outside the frame the band is a frameless
 * top-level window along the bottom of the screen, declared as a dock strut on X11, and
 * clearWindows pushes overlapping windows up. Inside the frame it is a child of the frame's client
 * area or of the splash, which hide shrinks back.
 */
#include "tour/caption_band.h"

#include "app/forms.h"
#include "tour/pointer.h"
#include "ui/color.h"
#include "ui/font.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#if CLINOVA_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace tour {

namespace {

class Band : public QWidget {
public:
  // Without a parent the band is its own top-level window that stays on top, takes no focus and
  // lets input through. With a parent it is an ordinary child widget.
  explicit Band(QWidget *parent)
      : QWidget(parent, parent ? Qt::Widget
                               : Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                     Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput) {
    setObjectName(QStringLiteral("tourCaption"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setWindowTitle(QStringLiteral("ClinovaDemo tour"));
  }
  QString caption;
  bool hinted = true;

protected:
  void paintEvent(QPaintEvent *) override {
    QPainter p(this);
    QLinearGradient shade(0, 0, 0, height());
    shade.setColorAt(0, ui::kRed);
    shade.setColorAt(1, ui::kDarkRed);
    p.fillRect(rect(), shade);
    p.fillRect(QRect(0, 0, width(), 2), ui::kLightText);
    // Narrow bands keep narrow margins.
    const int margin = std::min(height() / 2, std::max(6, width() / 40));
    QFont hintFont = ui::toQFont(ui::sansBold());
    hintFont.setBold(false);
    // The hint uses a quarter of the height and the caption starts at two fifths, so a 54-high
    // band gets 13 and 21 px.
    hintFont.setPixelSize(std::max(10, height() / 4));
    const QString hint = QStringLiteral("Move the mouse or press a key to try it yourself");
    const int hintWidth = QFontMetrics(hintFont).horizontalAdvance(hint);
    QFont font = ui::toQFont(ui::sansBold());
    font.setPixelSize(std::max(12, height() * 2 / 5));
    const QRect whole = rect().adjusted(margin, 2, -margin, 0);
    // The caption comes first: on a narrow band (the splash's, on Wayland)
    // the hint gives way, and the caption's letters shrink, then take two
    // lines, before it is cut.
    const bool withHint =
        hinted &&
        QFontMetrics(font).horizontalAdvance(caption) + margin + hintWidth <= whole.width();
    const QRect text = withHint ? whole.adjusted(0, 0, -(hintWidth + margin), 0) : whole;
    int flags = Qt::AlignVCenter | Qt::AlignLeft;
    // Shrinks the caption one pixel at a time down to 9. It stops at the first size whose single
    // line fits, or, once the size is at most a quarter of the height, whose word-wrapped block
    // fits the text rect.
    for (; font.pixelSize() > 9; font.setPixelSize(font.pixelSize() - 1)) {
      const QFontMetrics fm(font);
      if (fm.horizontalAdvance(caption) <= text.width())
        break;
      if (font.pixelSize() <= height() / 4 &&
          fm.boundingRect(text, Qt::TextWordWrap, caption).height() <= text.height()) {
        flags |= Qt::TextWordWrap;
        break;
      }
    }
    p.setPen(ui::kLightText);
    p.setFont(font);
    if (flags & Qt::TextWordWrap)
      p.drawText(text, flags, caption);
    else
      p.drawText(text, flags, QFontMetrics(font).elidedText(caption, Qt::ElideRight, text.width()));
    if (withHint) {
      p.setFont(hintFont);
      p.drawText(whole, Qt::AlignVCenter | Qt::AlignRight, hint);
    }
  }
};

// Tells the desktop that the band is a panel along the bottom of the
// screen: the window manager keeps it above the others and leaves its strip
// out of the area it gives windows (a maximized window ends above it, and
// the program places its windows in what is left).
void reserveStrip(QWidget *band) {
#if CLINOVA_HAVE_XCB
  // Sets nothing unless Qt is running on X11 with a live connection.
  auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection())
    return;
  xcb_connection_t *c = x11->connection();
  // Interns an atom by name and frees the reply, giving XCB_ATOM_NONE when the request fails.
  auto atom = [c](const char *name) {
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    xcb_atom_t a = XCB_ATOM_NONE;
    if (reply)
      a = reply->atom;
    std::free(reply);
    return a;
  };
  const auto window = static_cast<xcb_window_t>(band->winId());
  const xcb_screen_t *root = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  if (!root)
    return;
  // In the desktop's pixels, from the bottom edge of the whole display.
  const qreal ratio = band->devicePixelRatioF();
  const QRect g = band->geometry();
  const auto top = static_cast<uint32_t>(std::lround(g.top() * ratio));
  const auto left = static_cast<uint32_t>(std::lround(g.left() * ratio));
  // This is the band's last pixel column: a band at 0 that is 1920 wide at ratio 1 gives 1920 − 1
  // = 1919.
  const auto right = static_cast<uint32_t>(std::lround((g.right() + 1) * ratio)) - 1;
  // The reserved height is measured up from the root window's bottom, so a root 1080 high with the
  // band's top at 1026 reserves 54. It is 0 if the band starts below the root's height.
  const uint32_t bottom = root->height_in_pixels > top ? root->height_in_pixels - top : 0;
  // In EWMH order, the fourth value is the bottom strut, and the last two are the start and end
  // columns of the bottom strut.
  const uint32_t strut[12] = {0, 0, 0, bottom, 0, 0, 0, 0, 0, 0, left, right};
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atom("_NET_WM_STRUT_PARTIAL"),
                      XCB_ATOM_CARDINAL, 32, 12, strut);
  // The older property takes only the first four values.
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atom("_NET_WM_STRUT"), XCB_ATOM_CARDINAL,
                      32, 4, strut);
  const xcb_atom_t dock = atom("_NET_WM_WINDOW_TYPE_DOCK");
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM,
                      32, 1, &dock);
  xcb_flush(c);
#else
  (void)band;
#endif
}

bool shownForm(const ui::Form &f) { return f.isLoaded() && f.window() && f.window()->isVisible(); }

} // namespace

CaptionBand::CaptionBand(bool inFrame) : inFrame_(inFrame) {}

// hide runs first so that a grown splash gets its height back before the band is deleted.
CaptionBand::~CaptionBand() {
  hide();
  delete band_;
}

void CaptionBand::place() {
  const QRect screen = screenArea();
  // A twentieth of the screen height, clamped to 36 to 72: a 1080-high screen gives 54, and 600
  // gives 36.
  const int height = std::clamp(screen.height() / 20, 36, 72);
  if (!inFrame_) {
    const QRect strip(screen.left(), screen.bottom() + 1 - height, screen.width(), height);
    // The strut is only set again when the band is made or its strip changes, not on every call.
    if (!band_) {
      band_ = new Band(nullptr);
      band_->setGeometry(strip);
      reserveStrip(band_);
    } else if (band_->geometry() != strip) {
      band_->setGeometry(strip);
      reserveStrip(band_);
    }
    return;
  }
  // Below the frame's bottom bar when the frame is up, the splash's picture before.
  app::Forms &f = app::forms();
  QWidget *frame = shownForm(f.MDIForm1) ? f.MDIForm1.client() : nullptr;
  // The splash is used only while the frame is not shown.
  QWidget *splash = !frame && shownForm(f.Form3) ? f.Form3.window() : nullptr;
  QWidget *host = frame ? frame : splash;
  if (!host) {
    // With no host the band is deleted, band_ becomes null through the QPointer, and show then
    // does nothing.
    delete band_;
    return;
  }
  // In a box layout the band is appended as the last item; otherwise it is placed by hand at the
  // host's bottom.
  auto *column = frame ? qobject_cast<QBoxLayout *>(frame->layout()) : nullptr;
  // A band that lives in another host is deleted and made again in the new one.
  if (!band_ || band_->parentWidget() != host) {
    delete band_;
    band_ = new Band(host);
    if (column)
      column->addWidget(band_);
  }
  band_->setFixedHeight(height);
  // Each splash grows once, by the band's height, and that amount is remembered so hide can take
  // the same amount back.
  if (splash && grown_ != splash) {
    grown_ = splash;
    grownBy_ = height;
    splash->resize(splash->width(), splash->height() + height);
  }
  if (!column)
    band_->setGeometry(0, host->height() - height, host->width(), height);
}

void CaptionBand::clearWindows() {
  // Only the top-level band moves windows, and only while it is shown.
  if (inFrame_ || !band_ || !band_->isVisible())
    return;
  const QRect strip = band_->geometry();
  const QRect screen = screenArea();
  for (QWidget *w : QApplication::topLevelWidgets()) {
    if (w == band_ || !w->isVisible() || w->windowType() == Qt::Popup ||
        (w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
      continue;
    const QRect outer = w->frameGeometry();
    if (!outer.intersects(strip))
      continue;
    // Moves the window so that its frame ends at the strip's top, but never above the screen's
    // top. A 400-high frame at 800 over a strip at 1026 moves to 626.
    const int top = std::max(screen.top(), strip.top() - outer.height());
    w->move(w->pos() + QPoint(0, top - outer.top()));
  }
}

void CaptionBand::show(const QString &caption, bool hint) {
  // place may leave no band, when the band belongs in the frame but neither the frame nor the
  // splash is shown.
  place();
  if (!band_)
    return;
  auto *band = static_cast<Band *>(band_.data());
  band->caption = caption;
  band->hinted = hint;
  band_->update();
  band_->show();
  band_->raise();
  clearWindows();
}

void CaptionBand::raise() {
  // Does nothing while the band is hidden, so raise never shows it.
  if (band_ && band_->isVisible()) {
    place();
    band_->raise();
    clearWindows();
  }
}

void CaptionBand::hide() {
  if (band_) {
    band_->hide();
    // The frame's bottom bar goes back down at once, not at some later turn
    // of the event loop, once a person has the program.
    if (QWidget *host = band_->parentWidget(); host && host->layout())
      host->layout()->activate();
  }
  // The splash as it was.
  if (grown_ && grown_->isVisible())
    grown_->resize(grown_->width(), grown_->height() - grownBy_);
  // Cleared even when the splash is no longer visible, so a later show grows the next one afresh.
  grown_ = nullptr;
}

// Shows an empty caption without the hint, and only if the band is already shown.
void CaptionBand::blank() {
  if (band_ && band_->isVisible())
    show(QString(), false);
}

// Empty while the band is hidden or absent.
QString CaptionBand::text() const {
  return band_ && band_->isVisible() ? static_cast<Band *>(band_.data())->caption : QString();
}

QRect CaptionBand::area() const {
  if (!band_ || !band_->isVisible())
    return {};
  // Maps the top-left corner to global coordinates, which holds for both child and top-level
  // bands.
  return {band_->mapToGlobal(QPoint(0, 0)), band_->size()};
}

} // namespace tour

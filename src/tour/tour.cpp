#include "tour/tour.h"

#include "app/forms.h"
#include "ui/color.h"
#include "ui/font.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QBoxLayout>
#include <QCursor>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#if CLINOVA_HAVE_XCB
#include <QGuiApplication>
#include <xcb/xcb.h>
#endif

namespace road {

namespace {

QRect screenArea() {
  QScreen *s = QGuiApplication::primaryScreen();
  return s ? s->geometry() : QRect(0, 0, 1280, 1024);
}

bool near(QPoint a, QPoint b) {
  return std::abs(a.x() - b.x()) <= 1 && std::abs(a.y() - b.y()) <= 1;
}

// Slow to start, slow to arrive, as a hand moves a mouse.
double ease(double p) { return p < 0.5 ? 4 * p * p * p : 1 - std::pow(-2 * p + 2, 3) / 2; }

} // namespace

// ---- the pointers -------------------------------------------------------------

SystemPointer::SystemPointer() : at_(QCursor::pos()) {}

void SystemPointer::place(QWidget *, QPoint global) {
  // Put where it already is, the pointer does not move and nothing is reported.
  if (global == at_)
    return;
  at_ = global;
  sent_.push_back(global);
  // Moves the window system never reports (over another program's window)
  // would pile up otherwise.
  if (sent_.size() > 256)
    sent_.pop_front();
  QCursor::setPos(global);
}

bool SystemPointer::reported(QPointF global) {
  const QPoint at = global.toPoint();
  const auto it = std::find_if(sent_.begin(), sent_.end(), [&](QPoint p) { return near(p, at); });
  if (it == sent_.end())
    return false;
  sent_.erase(sent_.begin(), it + 1);
  return true;
}

bool SystemPointer::expects(QPointF global) const {
  const QPoint at = global.toPoint();
  return std::any_of(sent_.begin(), sent_.end(), [&](QPoint p) { return near(p, at); });
}

bool SystemPointer::movedByPerson() const { return !near(QCursor::pos(), at_); }

namespace {

// An arrow like the desktop's, black with a white rim, its tip at (1, 1).
class Arrow : public QWidget {
public:
  explicit Arrow(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("tourPointer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    resize(22, 30);
  }
  static QPoint tip() { return {1, 1}; }

protected:
  void paintEvent(QPaintEvent *) override {
    QPainterPath arrow;
    arrow.moveTo(1, 1);
    arrow.lineTo(1, 23);
    arrow.lineTo(6.5, 18);
    arrow.lineTo(10.5, 27.5);
    arrow.lineTo(14.5, 26);
    arrow.lineTo(10.5, 16.5);
    arrow.lineTo(17.5, 16.5);
    arrow.closeSubpath();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::black);
    p.drawPath(arrow);
  }
};

} // namespace

PaintedPointer::PaintedPointer() : at_(screenArea().center()) {}

PaintedPointer::~PaintedPointer() { release(); }

void PaintedPointer::place(QWidget *w, QPoint global) {
  at_ = global;
  QWidget *host = w ? w->window() : (arrow_ ? arrow_->parentWidget() : nullptr);
  if (!host)
    return;
  if (!arrow_ || arrow_->parentWidget() != host) {
    delete arrow_;
    arrow_ = new Arrow(host);
  }
  // Within the window it is drawn in: at its edge when aiming outside it
  // (a close box on the window manager's title bar).
  QPoint local = host->mapFromGlobal(global);
  local.setX(std::clamp(local.x(), 0, std::max(0, host->width() - 2)));
  local.setY(std::clamp(local.y(), 0, std::max(0, host->height() - 2)));
  arrow_->move(local - Arrow::tip());
  arrow_->raise();
  arrow_->show();
}

void PaintedPointer::release() {
  if (arrow_) {
    arrow_->hide();
    arrow_->deleteLater();
  }
  arrow_ = nullptr;
}

std::unique_ptr<Pointer> makePointer(const QString &platformName) {
  if (platformName == QLatin1String("xcb") || platformName == QLatin1String("offscreen"))
    return std::make_unique<SystemPointer>();
  return std::make_unique<PaintedPointer>();
}

// ---- the caption band ------------------------------------------------------------

namespace {

class Band : public QWidget {
public:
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

protected:
  void paintEvent(QPaintEvent *) override {
    QPainter p(this);
    QLinearGradient shade(0, 0, 0, height());
    shade.setColorAt(0, ui::kRed);
    shade.setColorAt(1, ui::kDarkRed);
    p.fillRect(rect(), shade);
    p.fillRect(QRect(0, 0, width(), 2), ui::kLightText);
    const int margin = height() / 2;
    QFont hintFont = ui::toQFont(ui::sansBold());
    hintFont.setBold(false);
    hintFont.setPixelSize(std::max(10, height() / 4));
    const QString hint = QStringLiteral("Move the mouse or press a key to try it yourself");
    const int hintWidth = QFontMetrics(hintFont).horizontalAdvance(hint);
    QFont font = ui::toQFont(ui::sansBold());
    font.setPixelSize(std::max(12, height() * 2 / 5));
    p.setPen(ui::kLightText);
    p.setFont(font);
    const QRect text = rect().adjusted(margin, 2, -(margin + hintWidth + margin), 0);
    p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
               QFontMetrics(font).elidedText(caption, Qt::ElideRight, text.width()));
    p.setFont(hintFont);
    p.drawText(rect().adjusted(0, 2, -margin, 0), Qt::AlignVCenter | Qt::AlignRight, hint);
  }
};

// Tells the desktop that the band is a panel along the bottom of the
// screen: the window manager keeps it above the others and leaves its strip
// out of the area it gives windows (a maximized window ends above it, and
// the program places its windows in what is left).
void reserveStrip(QWidget *band) {
#if CLINOVA_HAVE_XCB
  auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection())
    return;
  xcb_connection_t *c = x11->connection();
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
  const auto right = static_cast<uint32_t>(std::lround((g.right() + 1) * ratio)) - 1;
  const uint32_t bottom = root->height_in_pixels > top ? root->height_in_pixels - top : 0;
  const uint32_t strut[12] = {0, 0, 0, bottom, 0, 0, 0, 0, 0, 0, left, right};
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atom("_NET_WM_STRUT_PARTIAL"),
                      XCB_ATOM_CARDINAL, 32, 12, strut);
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

CaptionBand::~CaptionBand() {
  hide();
  delete band_;
}

void CaptionBand::place() {
  const QRect screen = screenArea();
  const int height = std::clamp(screen.height() / 20, 36, 72);
  if (!inFrame_) {
    const QRect strip(screen.left(), screen.bottom() + 1 - height, screen.width(), height);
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
  QWidget *splash = !frame && shownForm(f.Form3) ? f.Form3.window() : nullptr;
  QWidget *host = frame ? frame : splash;
  if (!host) {
    delete band_;
    return;
  }
  auto *column = frame ? qobject_cast<QBoxLayout *>(frame->layout()) : nullptr;
  if (!band_ || band_->parentWidget() != host) {
    delete band_;
    band_ = new Band(host);
    if (column)
      column->addWidget(band_);
  }
  band_->setFixedHeight(height);
  if (splash && grown_ != splash) {
    grown_ = splash;
    grownBy_ = height;
    splash->resize(splash->width(), splash->height() + height);
  }
  if (!column)
    band_->setGeometry(0, host->height() - height, host->width(), height);
}

void CaptionBand::clearWindows() {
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
    const int top = std::max(screen.top(), strip.top() - outer.height());
    w->move(w->pos() + QPoint(0, top - outer.top()));
  }
}

void CaptionBand::show(const QString &caption) {
  place();
  if (!band_)
    return;
  static_cast<Band *>(band_.data())->caption = caption;
  band_->update();
  band_->show();
  band_->raise();
  clearWindows();
}

void CaptionBand::raise() {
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
  grown_ = nullptr;
}

QString CaptionBand::text() const {
  return band_ && band_->isVisible() ? static_cast<Band *>(band_.data())->caption : QString();
}

QRect CaptionBand::area() const {
  if (!band_ || !band_->isVisible())
    return {};
  return {band_->mapToGlobal(QPoint(0, 0)), band_->size()};
}

// ---- the watch -----------------------------------------------------------------

Watch::Watch(Pointer &pointer) : pointer_(pointer) {
  qApp->installEventFilter(this);
  // Every move the window system reports must reach the watch as it was
  // made: merged into the tour's next one, a person's would go unseen.
  compressed_ = QCoreApplication::testAttribute(Qt::AA_CompressHighFrequencyEvents);
  QCoreApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, false);
  // Where the program can ask where the real pointer is, it asks four times
  // a second: a person moving it over the desktop sends the program nothing.
  // It asks as the program wakes for its own timers anyway (the patient
  // window's ticks), and wakes for it alone only when nothing else does.
  if (!pointer_.painted()) {
    lastGlobal_ = QCursor::pos();
    sinceCheck_.start();
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     this, [this] {
                       if (sinceCheck_.elapsed() >= kCheckMs)
                         check();
                     });
    poll_.setInterval(kCheckMs * 2);
    QObject::connect(&poll_, &QTimer::timeout, this, [this] {
      if (sinceCheck_.elapsed() >= kCheckMs)
        check();
    });
    poll_.start();
  }
}

Watch::~Watch() {
  qApp->removeEventFilter(this);
  QCoreApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, compressed_);
}

void Watch::takeOver(const QString &why) {
  if (stopped_)
    return;
  stopped_ = true;
  reason_ = why;
  poll_.stop();
  QCoreApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, compressed_);
  if (onTakeOver)
    onTakeOver();
}

void Watch::check() {
  sinceCheck_.restart();
  if (!stopped_ && pointer_.movedByPerson())
    takeOver(QStringLiteral("the pointer was moved"));
}

namespace {
bool same(QPointF a, QPointF b) {
  return std::abs(a.x() - b.x()) < 0.5 && std::abs(a.y() - b.y()) < 0.5;
}
} // namespace

void Watch::seen(QObject *window, QPointF local, QPointF global) {
  lastWindow_ = window;
  lastLocal_ = local;
  if (!pointer_.painted())
    lastGlobal_ = global;
}

bool Watch::movedByPerson(QObject *window, QPointF local, QPointF global, bool entered) {
  // The tour's own move, reported back: taken off the list as it comes.
  if (entered ? pointer_.expects(global) : pointer_.reported(global))
    return false;
  if (!pointer_.painted()) {
    // Where the program moves the real pointer (X11) the place on the
    // screen tells: the report of a pointer that did not move (a window
    // opening, closing or moving under it) is where it was.
    return !lastGlobal_ || !same(global, *lastGlobal_);
  }
  // The pointer at rest in the window it was last reported in.
  if (window == lastWindow_ && same(local, lastLocal_))
    return false;
  // Entering a window: a window shown, moved or gone from under a pointer at
  // rest, unless no window changed since it last entered one.
  if (entered)
    return !windowsChanged_;
  return true;
}

bool Watch::eventFilter(QObject *watched, QEvent *e) {
  if (stopped_)
    return false;
  switch (e->type()) {
  case QEvent::Show:
  case QEvent::Hide:
  case QEvent::Expose:
  case QEvent::Move:
  case QEvent::Resize:
    if (watched->isWindowType())
      windowsChanged_ = true;
    break;
  default:
    break;
  }
  // What a person does reaches the program from the window system; what the
  // tour sends is marked, and what Qt makes up itself is not spontaneous.
  if (Sending::active() || !e->spontaneous()) {
    // The road's own moves put the pointer where they say.
    if (Sending::active() && e->type() == QEvent::MouseMove && watched->isWindowType()) {
      const auto *me = static_cast<QMouseEvent *>(e);
      seen(watched, me->position(), me->globalPosition());
    }
    return false;
  }
  switch (e->type()) {
  case QEvent::KeyPress:
    takeOver(QStringLiteral("a key was pressed"));
    break;
  case QEvent::MouseButtonPress:
  case QEvent::MouseButtonDblClick:
  case QEvent::TouchBegin:
  case QEvent::TabletPress:
    takeOver(QStringLiteral("a button was pressed"));
    break;
  case QEvent::Wheel:
    takeOver(QStringLiteral("the wheel was turned"));
    break;
  case QEvent::Close:
    takeOver(QStringLiteral("a window was closed"));
    break;
  case QEvent::Enter:
  case QEvent::MouseMove: {
    // Each report reaches the window first, then the widget under the pointer.
    if (!watched->isWindowType())
      break;
    const bool entered = e->type() == QEvent::Enter;
    QPointF local, global;
    if (entered) {
      const auto *ee = static_cast<QEnterEvent *>(e);
      local = ee->position();
      global = ee->globalPosition();
    } else {
      const auto *me = static_cast<QMouseEvent *>(e);
      local = me->position();
      global = me->globalPosition();
    }
    const bool person = movedByPerson(watched, local, global, entered);
    if (entered)
      windowsChanged_ = false;
    seen(watched, local, global);
    if (person)
      takeOver(QStringLiteral("the pointer was moved"));
    break;
  }
  default:
    break;
  }
  return false;
}

// ---- the tour's pace -------------------------------------------------------------

TourPace::TourPace(Pace &inner, Pointer &pointer, Watch &watch, Timing timing)
    : inner_(inner), pointer_(pointer), timing_(timing) {
  interrupt = [&watch] { return watch.stopped(); };
  inner_.interrupt = interrupt;
}

bool TourPace::waitUntil(const std::function<bool()> &done, double seconds) {
  return inner_.waitUntil(done, seconds);
}

void TourPace::settle() { inner_.settle(); }

bool TourPace::pause(double seconds) {
  if (seconds > 0)
    inner_.waitUntil([] { return false; }, seconds);
  return !interrupted();
}

bool TourPace::reach(QWidget *w, QPoint pos) {
  if (interrupted() || !w)
    return false;
  const QRect screen = screenArea();
  QPoint to = w->mapToGlobal(pos);
  to.setX(std::clamp(to.x(), screen.left(), screen.right()));
  to.setY(std::clamp(to.y(), screen.top(), screen.bottom()));
  const QPoint from = pointer_.position();
  const double glide = timing_.glide * timing_.scale;
  QPointer<QWidget> alive = w;
  phase_ = Phase::Gliding;
  if (from != to) {
    const double start = now();
    for (;;) {
      const double p = glide > 0 ? std::min(1.0, (now() - start) / glide) : 1.0;
      const double e = ease(p);
      const QPoint at(static_cast<int>(std::lround(from.x() + (to.x() - from.x()) * e)),
                      static_cast<int>(std::lround(from.y() + (to.y() - from.y()) * e)));
      pointer_.place(alive, at);
      if (p >= 1 || !pause(std::min(timing_.frame, glide)))
        break;
    }
  } else {
    pointer_.place(alive, to);
  }
  const bool reached = !interrupted() && pause(timing_.linger * timing_.scale);
  phase_ = Phase::Acting;
  return reached && alive;
}

bool TourPace::hold(double seconds) {
  phase_ = Phase::Holding;
  const bool held = pause(seconds * timing_.scale);
  phase_ = Phase::Acting;
  return held;
}

// ---- the tour --------------------------------------------------------------------

namespace {
QString platformOf(const Tour::Options &o) {
  return o.platform.isEmpty() ? QGuiApplication::platformName() : o.platform;
}
} // namespace

Tour::Tour(Pace &time, const Options &options)
    : pointer_(makePointer(platformOf(options))), watch_(*pointer_),
      pace_(time, *pointer_, watch_, options.timing),
      band_(platformOf(options) == QLatin1String("wayland") ||
            platformOf(options).startsWith(QLatin1String("wayland-"))),
      steps_(typicalRoad(pace_)) {
  report = [](const QString &line) {
    std::fprintf(stderr, "%s\n", qPrintable(line));
    std::fflush(stderr);
  };
  // A step's caption comes as what it shows appears.
  pace_.onAppeared = [this] {
    if (current_ && !stopped())
      band_.show(current_->caption);
  };
  // The moment a person takes over, the band and a painted pointer go.
  watch_.onTakeOver = [this] {
    band_.hide();
    pointer_->release();
  };
}

Tour::~Tour() {
  band_.hide();
  pointer_->release();
}

int Tour::run(int rounds, int steps) {
  int walked = 0, round = 0;
  auto flushDeletes = [] { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); };
  while (!stopped() && (rounds < 0 || round < rounds)) {
    bool skipping = false;
    for (std::size_t i = 0; i < steps_.size() && !stopped(); ++i) {
      const Step &step = steps_[i];
      if ((step.opening && opened_) || (skipping && step.follows))
        continue;
      // The opening steps come once, as the program starts.
      if (!step.opening || i + 1 == steps_.size() || !steps_[i + 1].opening)
        opened_ = true;
      skipping = false;
      current_ = &step;
      // The caption of the step before stays while the hand moves; this
      // step's comes as what it shows does.
      const QString error = step.run();
      if (stopped())
        break;
      if (!error.isEmpty()) {
        // The steps that go on from this one are skipped with it.
        std::size_t next = i + 1;
        while (next < steps_.size() && steps_[next].follows)
          ++next;
        report(QStringLiteral("clinova-tour: step %1 \"%2\" could not be done (%3); skipped, "
                              "going on from the patient window%4")
                   .arg(i + 1)
                   .arg(step.name, error,
                        next < steps_.size() ? QStringLiteral(" with \"%1\"").arg(steps_[next].name)
                                             : QString()));
        skipping = true;
        if (!backToPatientWindow(pace_) || !pace_.hold(pace_.timing().afterFailure))
          break;
      } else {
        band_.show(step.caption);
        pace_.settle();
        flushDeletes();
        band_.raise();
        if (onHold)
          onHold(step, static_cast<int>(i) + 1, round + 1);
        pace_.hold(step.hold);
      }
      if (afterStep && !stopped())
        afterStep(step, error);
      flushDeletes();
      if (steps >= 0 && ++walked >= steps) {
        current_ = nullptr;
        return round;
      }
    }
    if (stopped())
      break;
    ++round;
  }
  current_ = nullptr;
  return round;
}

} // namespace road

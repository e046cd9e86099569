#include "tour/pointer.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace tour {

QRect screenArea() {
  QScreen *s = QGuiApplication::primaryScreen();
  return s ? s->geometry() : QRect(0, 0, 1280, 1024);
}

namespace {

bool near(QPoint a, QPoint b) {
  return std::abs(a.x() - b.x()) <= 1 && std::abs(a.y() - b.y()) <= 1;
}

} // namespace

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

void SystemPointer::resync() {
  at_ = QCursor::pos();
  sent_.clear();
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

} // namespace tour

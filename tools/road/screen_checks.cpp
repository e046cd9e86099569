#include "road/screen_checks.h"

#include "app/forms.h"
#include "app/patient_placement.h"
#include "ui/placement.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QWindow>
#include <cmath>

namespace screen_checks {

namespace {

QString rect(const QRect &r) {
  return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

bool minimized(const QWidget *w) { return w->windowState() & Qt::WindowMinimized; }

// A top-level window: on the screen, title bar and close button included.
void checkTopLevel(const ui::Form &f, QStringList &out) {
  const QWidget *w = f.window();
  const QRect outer = ui::outerRect(w);
  const QRect screen = ui::availableArea(w);
  const int title = std::max(1, ui::decorations(w).top());
  const QRect bar(outer.topLeft(), QSize(outer.width(), title));
  // The title bar's left end (the window's menu) and its right end (the
  // close button) where the window is narrower than the screen; a wider
  // window keeps its left end.
  const bool fitsAcross = outer.width() <= screen.width();
  const QRect keep = fitsAcross ? bar : QRect(bar.topLeft(), QSize(screen.width(), title));
  if (!screen.contains(keep))
    out << QStringLiteral("%1: the title bar (%2) is not on the screen (%3)")
               .arg(f.name(), rect(bar), rect(screen));
  if (fitsAcross && outer.height() <= screen.height() && !screen.contains(outer))
    out << QStringLiteral("%1: the window (%2) lies partly off the screen (%3)")
               .arg(f.name(), rect(outer), rect(screen));
}

// A window shown over the frame belongs to it, so the desktop keeps it above
// the frame: a click on the frame cannot bury it. Windows of the same owner
// lie in the order the person last chose among them.
void checkOwned(const ui::Form &f, QStringList &out) {
  const QWidget *frame = app::forms().MDIForm1.window();
  if (!frame || !frame->isVisible() || f.window() == frame)
    return;
  const QWindow *handle = f.window()->windowHandle();
  if (!handle || f.window()->windowType() != Qt::Dialog ||
      handle->transientParent() != frame->windowHandle())
    out << QStringLiteral("%1: the window is not the frame's own: a click on the frame buries it")
               .arg(f.name());
}

// The frame's docked bars: what the frame painted in one reaches across its
// whole width, whatever the frame's state changes have done to that width.
void checkDockedBars(QStringList &out) {
  const MDIForm1 &frame = app::forms().MDIForm1;
  if (!frame.isLoaded() || !frame.window()->isVisible() || minimized(frame.window()))
    return;
  for (const ui::PictureBox *bar : {frame.Picture1.get(), frame.PictureButtom.get()}) {
    if (!bar || !bar->widget()->isVisible() || bar->image().isNull())
      continue;
    const QImage &drawing = bar->image();
    const QWidget *w = bar->widget();
    const int across = static_cast<int>(std::lround(w->width() * drawing.devicePixelRatio()));
    bool partly = drawing.width() != across;
    for (int y = 0; y < drawing.height() && !partly; ++y)
      partly =
          qAlpha(drawing.pixel(0, y)) != 0 && qAlpha(drawing.pixel(drawing.width() - 1, y)) == 0;
    if (partly)
      out << QStringLiteral("MDIForm1: %1 is painted over part of its width only (%2 of %3 px)")
                 .arg(bar->name())
                 .arg(drawing.width())
                 .arg(across);
  }
}

// A hosted window: inside the frame's client area, or reachable by its scroll bars.
void checkHosted(const ui::Form &f, QStringList &out) {
  const auto *sub = qobject_cast<const QMdiSubWindow *>(f.window());
  QMdiArea *area = sub ? sub->mdiArea() : nullptr;
  if (!area || !area->isVisible() || minimized(area->window()))
    return;
  const QRect view = area->viewport()->rect();
  const QRect at = sub->geometry();
  auto reachable = [](const QScrollBar *bar, int before, int after) {
    // Past an edge by `before` or `after` pixels: the bar must be there, with room to go.
    if (before <= 0 && after <= 0)
      return true;
    return bar->isVisible() && (before <= 0 || bar->value() - bar->minimum() >= before) &&
           (after <= 0 || bar->maximum() - bar->value() >= after);
  };
  if (!reachable(area->horizontalScrollBar(), view.left() - at.left(), at.right() - view.right()) ||
      !reachable(area->verticalScrollBar(), view.top() - at.top(), at.bottom() - view.bottom()))
    out << QStringLiteral("%1: the hosted window (%2) reaches past the frame's client area (%3) "
                          "where no scroll bar leads")
               .arg(f.name(), rect(at), rect(view));
}

// Shown, whole, inside its window's inner area (which may itself lie partly
// beyond the frame's client area, a scroll away).
bool showing(const QWidget *w) {
  return w->isVisible() && !w->size().isEmpty() &&
         QRect(QPoint(), w->parentWidget()->size()).contains(w->geometry());
}

// The patient window in the normal state on the wide path: its design inner
// size, and the section in front shown in it.
void checkPatient(QStringList &out) {
  const Form1 &f = app::forms().Form1;
  if (!f.isLoaded() || !f.window()->isVisible() || f.windowState() != ui::vbNormal ||
      !app::patientPlacement().atDesignSize())
    return;
  const QSize design(ui::px(11880), ui::px(8190));
  if (f.client()->size() != design)
    out << QStringLiteral(
               "Form1: the inner area is %1x%2 in the normal state, not its design %3x%4")
               .arg(f.client()->width())
               .arg(f.client()->height())
               .arg(design.width())
               .arg(design.height());
  // The section in front: the first of them in the window's list, front first.
  const std::vector<ui::Frame *> sections = f.sectionFrames();
  for (ui::Control *c : f.children()) {
    auto *section = dynamic_cast<ui::Frame *>(c);
    if (!section || std::find(sections.begin(), sections.end(), section) == sections.end())
      continue;
    if (!showing(section->widget()))
      out << QStringLiteral("Form1: the section in front, %1, is not showing").arg(section->name());
    break;
  }
  if (!showing(f.PictureButtom->widget()))
    out << QStringLiteral("Form1: its bottom bar is not showing");
}

} // namespace

QStringList problems() {
  QStringList out;
  for (const ui::Form *f : app::allForms()) {
    if (!f->isLoaded() || !f->window() || !f->window()->isVisible())
      continue;
    const QWidget *w = f->window();
    const bool hosted = f->mdiParent() != nullptr;
    if (minimized(w) || (hosted && minimized(w->window())))
      continue;
    if (f->client()->width() <= 0 || f->client()->height() <= 0)
      out << QStringLiteral("%1: the inner area is empty (%2x%3)")
                 .arg(f->name())
                 .arg(f->client()->width())
                 .arg(f->client()->height());
    if (hosted) {
      checkHosted(*f, out);
    } else {
      checkTopLevel(*f, out);
      checkOwned(*f, out);
    }
  }
  checkPatient(out);
  checkDockedBars(out);
  return out;
}

} // namespace screen_checks

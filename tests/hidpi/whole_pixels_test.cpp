// Every window at the scale the run gives (1, 1.25, 1.5, 1.75, 2), checked on
// pictures of the windows as a person sees them: box and list borders whole on
// four sides, rules of one width, the focus mark dotted, and in the restored
// frame every section of the patient window reached with the wheel.
#include "../support/screen_shape.h"
#include "../support/settle.h"
#include "app/forms.h"
#include "app/look.h"
#include "patient/patient_window.h"
#include "ui/color.h"
#include "ui/mdi_child_form.h"
#include "ui/msgbox.h"
#include "ui/style.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QListWidget>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

double ratio() { return qApp->devicePixelRatio(); }
// The device width of a one-pixel rule or border at this scale.
int ruleWidth() { return std::max(1, static_cast<int>(std::lround(ratio()))); }

std::string where(const ui::Control &c) {
  return c.form().name().toStdString() + "." + c.name().toStdString() +
         (c.index() >= 0 ? "(" + std::to_string(c.index()) + ")" : "");
}

class WholePixels : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    QApplication::setStyle(ui::makeStyle());
    app::keepDesignPalette();
  }
  void SetUp() override {
    ui::setMsgBoxHandler([](const QString &, const QString &) {});
    app::resetForms();
  }
  void TearDown() override {
    app::resetForms();
    settle();
    ui::setMsgBoxHandler(nullptr);
  }

  // Runs `check` on every window the program lists, opened over the patient
  // window as a person meets it; the patient window once per section, each
  // brought to the front.
  static void forEveryWindow(const std::function<void(ui::Form &)> &check) {
    const size_t count = app::allForms().size();
    for (size_t i = 0; i < count; ++i) {
      // Fresh windows each time: the list is made again with them.
      app::resetForms();
      ui::Form *f = app::allForms()[i];
      SCOPED_TRACE(f->name().toStdString());
      app::forms().Form1.show();
      f->show();
      settle();
      if (!f->isLoaded() || !f->window()->isVisible())
        continue;
      if (f == &app::forms().Form1) {
        for (ui::Frame *section : app::forms().Form1.sectionFrames()) {
          SCOPED_TRACE(section->name().toStdString());
          section->zOrder();
          settle();
          check(*f);
        }
      } else {
        check(*f);
      }
    }
  }
};

// The device pixels of a widget's rectangle in a picture of its window's
// inner area, as the toolkit places it.
QRect deviceRect(const QWidget *w, const QWidget *client) {
  const QRectF logical(w->mapTo(client, QPoint()), w->size());
  const QRectF d(logical.topLeft() * ratio(), logical.size() * ratio());
  return QRect(QPoint(int(std::lround(d.left())), int(std::lround(d.top()))),
               QPoint(int(std::lround(d.right())) - 1, int(std::lround(d.bottom())) - 1));
}

// Whether the widget shows whole in its window: nothing in front of its
// centre and corners, and inside every widget that holds it.
bool seenWhole(QWidget *w, QWidget *client) {
  const QRect r(w->mapTo(client, QPoint()), w->size());
  if (!QRect(QPoint(), client->size()).contains(r))
    return false;
  for (const QPoint p : {r.center(), r.topLeft() + QPoint(1, 1), r.bottomRight() - QPoint(1, 1)}) {
    QWidget *at = client->childAt(p);
    if (at != w && !w->isAncestorOf(at))
      return false;
  }
  return true;
}

// A side of a border: `length` device pixels from `from` along `step`. It is
// whole where one of the `depth` lines next to the edge, going inwards, is of
// the border's colour along all its length but the corners.
bool sideWhole(const QImage &img, QPoint from, QPoint step, QPoint inward, int length, int depth,
               QRgb colour) {
  for (int d = 0; d < depth; ++d) {
    int matching = 0, counted = 0;
    for (int i = 2; i < length - 2; ++i) {
      const QPoint p = from + step * i + inward * d;
      if (!img.rect().contains(p))
        continue;
      ++counted;
      matching += img.pixel(p) == colour;
    }
    if (counted > 0 && matching == counted)
      return true;
  }
  return false;
}

TEST_F(WholePixels, BoxAndListBordersAreWholeOnFourSides) {
  int checked = 0;
  forEveryWindow([&](ui::Form &f) {
    QWidget *client = f.client();
    const QImage shot = client->grab().toImage();
    ASSERT_DOUBLE_EQ(shot.devicePixelRatio(), ratio());
    for (const auto &c : f.controls()) {
      QWidget *w = c->widget();
      auto *frame = qobject_cast<QFrame *>(w);
      if (!frame || !(qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QListWidget *>(w)) ||
          frame->frameShape() != QFrame::StyledPanel || !w->isVisible() || !seenWhole(w, client))
        continue;
      ++checked;
      const QRect r = deviceRect(w, client);
      const QRgb outline = w->palette().window().color().darker(140).lighter(108).rgb();
      const int depth = ruleWidth();
      const std::string name = where(*c);
      // A side another control lies over by design is left out.
      const QRect in(w->mapTo(client, QPoint()), w->size());
      const auto clear = [&](QPoint from, QPoint to) {
        const int steps = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
        for (int i = 0; i <= steps; ++i) {
          QWidget *at = client->childAt(from + (to - from) * i / std::max(1, steps));
          if (at != w && !w->isAncestorOf(at))
            return false;
        }
        return true;
      };
      if (clear(in.topLeft(), in.topRight())) {
        EXPECT_TRUE(sideWhole(shot, r.topLeft(), {1, 0}, {0, 1}, r.width(), depth, outline))
            << name << " top";
      }
      if (clear(in.bottomLeft(), in.bottomRight())) {
        EXPECT_TRUE(sideWhole(shot, r.bottomLeft(), {1, 0}, {0, -1}, r.width(), depth, outline))
            << name << " bottom";
      }
      if (clear(in.topLeft(), in.bottomLeft())) {
        EXPECT_TRUE(sideWhole(shot, r.topLeft(), {0, 1}, {1, 0}, r.height(), depth, outline))
            << name << " left";
      }
      if (clear(in.topRight(), in.bottomRight())) {
        EXPECT_TRUE(sideWhole(shot, r.topRight(), {0, 1}, {-1, 0}, r.height(), depth, outline))
            << name << " right";
      }
    }
  });
  EXPECT_GT(checked, 0);
}

// How many device pixels of `colour` a rule is across at `at` (device): the
// run of that colour through `at` or the pixel next to it. None where the rule
// cannot be told from what lies beside it (the run reaches four pixels out).
std::optional<int> thicknessAt(const QImage &img, QPoint at, QPoint across, QRgb colour) {
  const auto is = [&](int d) {
    const QPoint p = at + across * d;
    return img.rect().contains(p) && img.pixel(p) == colour;
  };
  int from = is(0) ? 0 : is(1) ? 1 : is(-1) ? -1 : 0;
  if (!is(from))
    return 0;
  int to = from;
  while (from > -5 && is(from - 1))
    --from;
  while (to < 5 && is(to + 1))
    ++to;
  if (from <= -5 || to >= 5)
    return std::nullopt;
  return to - from + 1;
}

TEST_F(WholePixels, RulesOfOneWidthAreOneWidthEverywhere) {
  int checked = 0;
  forEveryWindow([&](ui::Form &f) {
    QWidget *client = f.client();
    const QImage shot = client->grab().toImage();
    for (const auto &c : f.controls()) {
      const auto *line = dynamic_cast<const ui::Line *>(c.get());
      if (!line || !line->visible() || line->borderWidth() != 1 || !line->container())
        continue;
      QWidget *surface = line->container()->surface();
      const bool across = line->y1() == line->y2();
      if ((!across && line->x1() != line->x2()) || !surface || !surface->isVisible())
        continue;
      // The middle of the rule, in the window's logical pixels.
      const QPointF middle(std::floor(ui::toPixels((line->x1() + line->x2()) / 2)) + 0.5,
                           std::floor(ui::toPixels((line->y1() + line->y2()) / 2)) + 0.5);
      const QPoint inSurface(int(std::floor(middle.x())), int(std::floor(middle.y())));
      const QPoint inClient = surface->mapTo(client, inSurface);
      // Where it shows: on its container, clear of the container's edges and
      // of anything in front.
      if (!QRect(QPoint(2, 2), surface->size() - QSize(4, 4)).contains(inSurface) ||
          client->childAt(inClient) != surface ||
          line->borderColor() == surface->palette().window().color())
        continue;
      const QPointF device = (QPointF(surface->mapTo(client, QPoint())) + middle) * ratio();
      const QPoint at(int(std::floor(device.x())), int(std::floor(device.y())));
      const std::optional<int> thickness =
          thicknessAt(shot, at, across ? QPoint(0, 1) : QPoint(1, 0), line->borderColor().rgb());
      if (!thickness)
        continue;
      ++checked;
      EXPECT_EQ(*thickness, ruleWidth()) << where(*line);
    }
  });
  EXPECT_GT(checked, 0);
}

// The mark's dark and light runs along the row: the longest stretch of the
// row made of the two colours alone, as (colour, length), its first and last
// run left out (cut by the mark's corners).
std::vector<std::pair<QRgb, int>> markRuns(const QImage &img, int y, QRgb dark, QRgb light) {
  std::vector<std::pair<QRgb, int>> best, runs;
  for (int x = 0; x <= img.width(); ++x) {
    const QRgb c = x < img.width() ? img.pixel(x, y) : 0u;
    if (x < img.width() && (c == dark || c == light)) {
      if (!runs.empty() && runs.back().first == c)
        ++runs.back().second;
      else
        runs.emplace_back(c, 1);
      continue;
    }
    if (runs.size() > best.size())
      best = runs;
    runs.clear();
  }
  if (best.size() < 3)
    return {};
  return {best.begin() + 1, best.end() - 1};
}

TEST_F(WholePixels, FocusMarkIsDottedAndShowsOnDarkButtons) {
  Form1 &patient = app::forms().Form1;
  patient.show();
  settle();
  for (const auto &c : patient.controls()) {
    auto *button = qobject_cast<QPushButton *>(c->widget());
    if (!button || !button->isVisible() || button->focusPolicy() == Qt::NoFocus ||
        !seenWhole(button, patient.client()))
      continue;
    SCOPED_TRACE(where(*c));
    patient.window()->activateWindow();
    button->setFocus(Qt::TabFocusReason);
    settle();
    ASSERT_TRUE(button->hasFocus());
    const QImage shot =
        patient.client()->grab().toImage().copy(deviceRect(button, patient.client()));
    // The mark's top row: the row with the longest run of dots, each as
    // long as the mark is thick, light between them.
    const QRgb dark = qRgb(0, 0, 0), light = ui::kLightText.rgb();
    std::vector<std::pair<QRgb, int>> best;
    for (int y = 0; y < shot.height() / 2; ++y)
      if (auto runs = markRuns(shot, y, dark, light); runs.size() > best.size())
        best = runs;
    ASSERT_GE(best.size(), 6u) << "no dotted row";
    for (const auto &[colour, length] : best)
      EXPECT_EQ(length, ruleWidth()) << (colour == dark ? "dark" : "light") << " run";
    return; // one picture button shows it; the mark is the same on each
  }
  FAIL() << "no picture button to focus";
}

// The part of the widget its window's design shows (its containers clip it),
// in global coordinates: up to `client`, or up to the window as well, where
// the frame's area and the window's own scroll area cut it to what is in
// view.
QRect partShown(const QWidget *w, const QWidget *client, bool inView) {
  QRect r(w->mapToGlobal(QPoint()), w->size());
  for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
    if (p == client && !inView)
      break;
    r &= QRect(p->mapToGlobal(QPoint()), p->size());
    if (p->isWindow())
      break;
  }
  return r;
}

// A turn of the wheel over the middle of `target`, as the windowing system
// delivers it (handed on to the widgets beneath until one scrolls).
void wheel(QWidget *target, QPoint angle) {
  const QPointF at(target->width() / 2.0, target->height() / 2.0);
  QWheelEvent e(at, target->mapToGlobal(at), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
  QSpontaneKeyEvent::setSpontaneous(&e);
  qApp->notify(target, &e); // sendEvent would make it the program's own, handed on to no one
  settle();
}

// The frame restored on the run's screen: the patient window, normal or
// maximized, shows every section's lowest control whole once the wheel has
// scrolled down to it, and its rightmost once scrolled sideways.
TEST_F(WholePixels, RestoredFrameReachesEverySectionsLowestControl) {
  RealScreen screen;
  Form1 &patient = app::forms().Form1;
  patient.show();
  settle();
  QWidget *frame = app::forms().MDIForm1.window();
  frame->showNormal();
  settle();
  for (ui::Frame *section : patient.sectionFrames()) {
    SCOPED_TRACE(section->name().toStdString());
    section->zOrder();
    settle();
    QWidget *lowest = nullptr, *rightmost = nullptr;
    const auto bottom = [&](QWidget *w) {
      return w->mapTo(patient.client(), QPoint(0, w->height())).y();
    };
    const auto right = [&](QWidget *w) {
      return w->mapTo(patient.client(), QPoint(w->width(), 0)).x();
    };
    for (const auto &c : patient.controls()) {
      QWidget *w = c->widget();
      if (!w || w == section->widget() || !w->isVisible() || !section->widget()->isAncestorOf(w) ||
          !seenWhole(w, patient.client()))
        continue;
      if (!lowest || bottom(w) > bottom(lowest))
        lowest = w;
      if (!rightmost || right(w) > right(rightmost))
        rightmost = w;
    }
    ASSERT_TRUE(lowest && rightmost);
    // Each one's bottom row and right column in sight, scrolled to with the
    // wheel from the top left: down, then sideways.
    for (QWidget *w : {lowest, rightmost}) {
      for (int i = 0; i < 40; ++i) {
        wheel(patient.client(), QPoint(0, 120));
        wheel(patient.client(), QPoint(120, 0));
      }
      // Where it is and what of it is in view, both moving as it scrolls.
      const auto whole = [&] { return partShown(w, patient.client(), false); };
      const auto shown = [&] { return partShown(w, patient.client(), true); };
      for (int i = 0; i < 40 && shown().bottom() != whole().bottom(); ++i)
        wheel(patient.client(), QPoint(0, -120));
      for (int i = 0; i < 40 && shown().right() != whole().right(); ++i)
        wheel(patient.client(), QPoint(-120, 0));
      EXPECT_EQ(shown().bottomRight(), whole().bottomRight())
          << w->objectName().toStdString() << " " << w->metaObject()->className();
    }
  }
}

} // namespace

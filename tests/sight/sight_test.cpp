// What a person sees and reaches with the keyboard, over every window the
// program lists, on a wide screen and on a narrow one: every control the
// design shows can be seen, and Tab stops only where a person can see.
#include "../support/quiet_desk.h"
#include "app/forms.h"
#include "platform/screen.h"
#include "platform/shell.h"
#include "testing/doubles.h"
#include "ui/focus_tab.h"
#include "ui/mdi_child_form.h"
#include "ui/msgbox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

class Sight : public ::testing::TestWithParam<double> {
protected:
  void SetUp() override {
    ASSERT_TRUE(desk.take());
    platform::setScreen(std::make_unique<platform::FixedScreen>(GetParam(), 15360));
    app::resetForms();
  }
  void TearDown() override {
    app::resetForms();
    desk.leave();
  }
  // Opens one window as the program does, with the patient window behind it.
  static bool open(ui::Form &f) {
    app::forms().Form1.show();
    f.show();
    QApplication::processEvents();
    return f.isLoaded();
  }
  // Opens every window the program lists in turn, shown and active as a
  // person meets it, and runs `check` on it; the frame and the patient
  // window stay, the others close again.
  static void forEveryWindow(const std::function<void(ui::Form &)> &check) {
    for (ui::Form *f : app::allForms()) {
      SCOPED_TRACE(f->name().toStdString());
      if (!open(*f) || !f->window()->isVisible())
        continue;
      f->window()->activateWindow();
      if (auto *child = dynamic_cast<ui::MdiChildForm *>(f))
        child->mdiParent()->mdiArea()->setActiveSubWindow(child->subWindow());
      QApplication::processEvents();
      check(*f);
      if (f != &app::forms().MDIForm1 && f != &app::forms().Form1)
        f->unload();
      QApplication::processEvents();
    }
  }
  QuietDesk desk;
};

std::string where(const ui::Control &c) {
  return c.form().name().toStdString() + "." + c.name().toStdString() +
         (c.index() >= 0 ? "(" + std::to_string(c.index()) + ")" : "");
}

// The windowed controls of a window, by widget.
std::map<const QWidget *, ui::Control *> byWidget(const ui::Form &f) {
  std::map<const QWidget *, ui::Control *> m;
  for (const auto &c : f.controls())
    if (c->widget())
      m[c->widget()] = c.get();
  return m;
}

// The control a widget is part of (a combo box's edit, a list's viewport).
ui::Control *ownerOf(QWidget *w, const std::map<const QWidget *, ui::Control *> &controls) {
  for (; w; w = w->parentWidget())
    if (auto it = controls.find(w); it != controls.end())
      return it->second;
  return nullptr;
}

// What a person sees at a point of the window's client: the control in front.
ui::Control *seenAt(const ui::Form &f, QPoint clientPoint,
                    const std::map<const QWidget *, ui::Control *> &controls) {
  return ownerOf(f.client()->childAt(clientPoint), controls);
}

enum class Seen { Yes, No, PageBehind };

// Points spread over a rectangle, its centre first, then a grid that reaches
// its edges: a control whose centre is covered may still show its rim.
std::vector<QPoint> pointsOf(const QRect &r) {
  std::vector<QPoint> out{r.center()};
  for (int gy = 0; gy <= 16; ++gy)
    for (int gx = 0; gx <= 16; ++gx)
      out.emplace_back(r.left() + (r.width() - 1) * gx / 16, r.top() + (r.height() - 1) * gy / 16);
  return out;
}

// A windowed control is seen when the control in front at its centre, or at
// some other point of it that its own children leave free, is the control
// itself. A frame behind another frame is a page that waits its turn (the
// patient window's sections), not a covered control.
Seen windowedSeen(const ui::Form &f, ui::Control &c,
                  const std::map<const QWidget *, ui::Control *> &controls) {
  QWidget *w = c.widget();
  if (!w->isVisible())
    return Seen::No;
  for (const QPoint p : pointsOf(w->rect()))
    if (seenAt(f, w->mapTo(f.client(), p), controls) == &c)
      return Seen::Yes;
  ui::Control *front = seenAt(f, w->mapTo(f.client(), w->rect().center()), controls);
  if (dynamic_cast<ui::Frame *>(&c) && front && dynamic_cast<ui::Frame *>(front) &&
      front->container() == c.container())
    return Seen::PageBehind;
  return Seen::No;
}

// A windowless control is seen at a point that no windowed sibling covers
// and where its container's own hit test finds it.
bool windowlessSeen(ui::WindowlessControl &c) {
  QWidget *surface = c.container()->surface();
  for (const QPoint p : pointsOf(c.pixelRect()))
    if (!surface->childAt(p) && c.container()->windowlessAt(p) == &c)
      return true;
  return false;
}

// Whether a control lies inside a page behind another.
bool onAPageBehind(const ui::Control &c, const std::set<const ui::Control *> &pagesBehind) {
  for (ui::Container *in = c.container(); in;) {
    auto *holder = dynamic_cast<ui::Control *>(in);
    if (!holder)
      break;
    if (pagesBehind.count(holder))
      return true;
    in = holder->container();
  }
  return false;
}

// Controls the design itself puts out of sight.
bool hiddenByDesign(const ui::Control &c) {
  // The empty OLE container is the patient window's last control, behind
  // the section frames.
  return c.form().name() == QLatin1String("Form1") && c.name() == QLatin1String("OLE1");
}

// Every control the window shows, in front where its design puts it.
void expectEveryShownControlSeen(ui::Form &f) {
  const auto controls = byWidget(f);
  std::set<const ui::Control *> pagesBehind;
  // Containers come before their contents in design order.
  for (const auto &own : f.controls()) {
    ui::Control &c = *own;
    if (!c.visible() || onAPageBehind(c, pagesBehind) || !c.container() || hiddenByDesign(c))
      continue;
    bool shown = true;
    for (ui::Container *in = c.container(); in;) {
      auto *holder = dynamic_cast<ui::Control *>(in);
      if (!holder)
        break;
      shown = shown && holder->visible();
      in = holder->container();
    }
    if (!shown)
      continue;
    if (c.widget()) {
      // A bar docked in the frame's own layout lies outside the client's children.
      if (!f.client()->isAncestorOf(c.widget()))
        continue;
      const Seen seen = windowedSeen(f, c, controls);
      if (seen == Seen::PageBehind)
        pagesBehind.insert(&c);
      EXPECT_NE(seen, Seen::No) << where(c) << " is listed as seen but lies behind " << [&] {
        QWidget *w = c.widget();
        ui::Control *front = seenAt(f, w->mapTo(f.client(), w->rect().center()), controls);
        return front ? where(*front) : std::string("nothing");
      }();
      continue;
    }
    auto *wl = dynamic_cast<ui::WindowlessControl *>(&c);
    if (!wl || dynamic_cast<ui::Line *>(wl) || c.pixelRect().isEmpty())
      continue;
    const QPoint centre = c.pixelRect().center();
    ui::Control *over = ownerOf(c.container()->surface()->childAt(centre), controls);
    ui::Control *hit = c.container()->windowlessAt(centre);
    EXPECT_TRUE(windowlessSeen(*wl)) << where(c) << " is listed as seen but lies behind "
                                     << (over  ? where(*over)
                                         : hit ? where(*hit)
                                               : std::string("nothing"));
  }
}

TEST_P(Sight, EveryControlTheDesignShowsIsSeen) { forEveryWindow(expectEveryShownControlSeen); }

// Whether a person sees some of a widget in its window: at its centre or at
// another point of it, the widget in front is the widget or a part of it.
bool seenInWindow(QWidget *w) {
  if (!w || !w->isVisible())
    return false;
  QWidget *top = w->window();
  for (const QPoint p : pointsOf(w->rect())) {
    QWidget *front = top->childAt(w->mapTo(top, p));
    // A stand-in the mouse passes through (a link's, over its label) is seen
    // where its parent, which paints the label, is in front.
    if (front == w || w->isAncestorOf(front) ||
        (w->testAttribute(Qt::WA_TransparentForMouseEvents) && front == w->parentWidget()))
      return true;
  }
  return false;
}

std::string describe(QWidget *w) {
  for (QWidget *x = w; x; x = x->parentWidget())
    for (ui::Form *f : app::allForms())
      if (f->isLoaded())
        for (const auto &c : f->controls())
          if (c->widget() == x)
            return where(*c);
  return w ? std::string(w->metaObject()->className()) + " " + w->objectName().toStdString()
           : std::string("nothing");
}

// A frame's border runs through the middle of its caption, and clear of the
// controls inside it: the first pixel of the right-hand side that is not the
// frame's face, going down, is the border line.
void expectCaptionsOnTheBorder(ui::Form &f) {
  for (const auto &c : f.controls()) {
    auto *frame = dynamic_cast<ui::Frame *>(c.get());
    if (!frame || frame->caption().isEmpty() || !frame->widget()->isVisible())
      continue;
    QWidget *g = frame->widget();
    const QImage shot = g->grab().toImage();
    const QColor face = g->palette().color(g->backgroundRole());
    const int x = g->width() - 6;
    int line = -1;
    for (int y = 0; y < g->height() / 2 && line < 0; ++y)
      if (shot.pixelColor(x, y) != face)
        line = y;
    const int captionHeight = QFontMetrics(g->font()).height();
    EXPECT_GT(line, 0) << where(*frame);
    EXPECT_LT(line, captionHeight) << where(*frame) << ": the border runs below its caption";
    for (ui::Control *inside : frame->children())
      if (inside->visible() && !dynamic_cast<ui::Line *>(inside)) {
        EXPECT_GT(inside->pixelRect().top(), line + 1)
            << where(*frame) << "'s border runs through " << where(*inside);
      }
  }
}

TEST_P(Sight, FramesCarryTheirCaptionOnTheBorder) { forEveryWindow(expectCaptionsOnTheBorder); }

// Every control that takes the focus shows it: focused, it gains both light
// and dark dots round its inside, on a light face as on a dark-red one. Text
// boxes and editable combo boxes show their caret instead.
// Returns the names of the controls looked at.
QStringList expectFocusMarks(ui::Form &f) {
  QStringList checked;
  for (const auto &c : f.controls()) {
    QWidget *w = c->widget();
    if (!w || !w->isVisible() || !w->isEnabled() || w->focusPolicy() == Qt::NoFocus ||
        qobject_cast<QLineEdit *>(w) || qobject_cast<QPlainTextEdit *>(w) ||
        qobject_cast<QComboBox *>(w) || dynamic_cast<ui::Frame *>(c.get()) ||
        dynamic_cast<ui::PictureBox *>(c.get()))
      continue;
    f.client()->setFocus();
    const QImage before = w->grab().toImage();
    w->setFocus(Qt::TabFocusReason);
    if (QApplication::focusWidget() != w)
      continue; // a window that cannot be active here
    const QImage after = w->grab().toImage();
    checked << c->name();
    int light = 0, dark = 0;
    for (int y = 0; y < after.height(); ++y)
      for (int x = 0; x < after.width(); ++x)
        if (after.pixel(x, y) != before.pixel(x, y)) {
          const int v = qGray(after.pixel(x, y));
          light += v > 200;
          dark += v < 60;
        }
    const int side = std::min(w->width(), w->height());
    // Round a caption on a light face the light dots change nothing there.
    const bool lightFace = qGray(before.pixel(before.width() - 1, before.height() / 2)) > 200;
    if (!lightFace || !(qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w))) {
      EXPECT_GE(light, side / 2) << where(*c) << ": no light dots";
    }
    EXPECT_GE(dark, side / 2) << where(*c) << ": no dark dots";
  }
  return checked;
}

TEST_P(Sight, EveryFocusableControlShowsItsFocus) {
  forEveryWindow([](ui::Form &f) {
    const QStringList checked = expectFocusMarks(f);
    // The toolbar's Find and the expenses window's OK among them.
    if (&f == &app::forms().Form1) {
      EXPECT_TRUE(checked.contains(QStringLiteral("CmdFind")));
    }
    if (&f == &app::forms().Form4) {
      EXPECT_TRUE(checked.contains(QStringLiteral("CmdOK")));
    }
  });
}

// Captions the design itself makes too small for their box: left as they are.
// "Interaction with Other Drugs" is one line high; the large "=" of the find
// window shows whole, but its line is taller than the label.
const QStringList kCutByDesign = {
    QStringLiteral("Form32.LblPatients(11) \"Interaction with Other Drugs\""),
    QStringLiteral("Form7.Label1(0) \"=\""),
};

// The room a caption needs in a box of `width`, wrapped at word boundaries
// when `wrap` is set.
QSize captionSize(const QFont &font, const QString &caption, int width, bool wrap) {
  return QFontMetrics(font)
      .boundingRect(QRect(0, 0, width, 10000), Qt::AlignLeft | (wrap ? Qt::TextWordWrap : 0),
                    caption)
      .size();
}

// Every caption of a label, check box or option button fits its box, wrapped
// where the control wraps.
QStringList cutCaptions(ui::Form &f) {
  QStringList cut;
  for (const auto &c : f.controls()) {
    if (!c->visible())
      continue;
    QString caption;
    QFont font;
    int width = 0, height = 0;
    bool wrap = true;
    if (auto *label = dynamic_cast<ui::Label *>(c.get())) {
      caption = label->caption();
      font = label->font();
      wrap = label->wordWrap();
      width = label->pixelRect().width();
      height = label->pixelRect().height();
    } else if (auto *b = qobject_cast<QAbstractButton *>(c->widget());
               b && !qobject_cast<QPushButton *>(b) && b->icon().isNull()) {
      caption = b->text();
      font = b->font();
      QStyleOptionButton opt;
      opt.initFrom(b);
      opt.text = caption;
      const bool radio = qobject_cast<QRadioButton *>(b);
      const QRect room = b->style()->subElementRect(
          radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &opt, b);
      width = room.width();
      height = b->height();
      // A box no wider than its mark shows no caption by design.
      if (b->width() <= 20)
        continue;
    }
    if (caption.trimmed().isEmpty())
      continue;
    const QSize need = captionSize(font, caption, width, wrap);
    // A caption may run a pixel or two into the box's edge.
    if (need.width() > width + 1 || need.height() > height + 2)
      cut << QString::fromStdString(where(*c)) + " \"" + caption + "\"";
  }
  return cut;
}

TEST_P(Sight, NoCaptionIsCut) {
  QStringList cut;
  forEveryWindow([&cut](ui::Form &f) { cut << cutCaptions(f); });
  for (const QString &c : kCutByDesign)
    cut.removeAll(c);
  EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
}

// The find window's "Exact Match" does not fit its box's width on one line:
// drawn, it takes two lines within the box and no ink touches its right edge.
TEST_P(Sight, ExactMatchShowsWhole) {
  Form7 &find = app::forms().Form7;
  ASSERT_TRUE(open(find));
  auto *box = qobject_cast<QAbstractButton *>(find.Check1->widget());
  ASSERT_EQ(box->text(), QStringLiteral("Exact Match"));
  const QImage shot = box->grab().toImage();
  const QColor face = box->palette().color(box->backgroundRole());
  QStyleOptionButton option;
  option.initFrom(box);
  const QRect text = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
  int firstRow = -1, lastRow = -1, lastColumn = -1;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = text.left(); x < shot.width(); ++x)
      if (qAbs(qGray(shot.pixel(x, y)) - qGray(face.rgb())) > 60) {
        firstRow = firstRow < 0 ? y : firstRow;
        lastRow = y;
        lastColumn = std::max(lastColumn, x);
      }
  EXPECT_GT(lastRow - firstRow + 1, QFontMetrics(box->font()).height()) << "one line";
  EXPECT_LT(lastColumn, shot.width() - 1) << "cut at the right edge";
}

// Labels with no colour of their own show their frame's face: no paler box
// stands behind "Category", "Item", "AND" or "=".
TEST_P(Sight, LabelsShowTheirContainersFace) {
  for (ui::Form *f : {static_cast<ui::Form *>(&app::forms().Form4),
                      static_cast<ui::Form *>(&app::forms().Form7)}) {
    ASSERT_TRUE(open(*f));
    int looked = 0;
    for (const auto &c : f->controls()) {
      auto *label = dynamic_cast<ui::Label *>(c.get());
      if (!label || !QStringList{"Category", "Item", "AND", "="}.contains(label->caption()))
        continue;
      QWidget *surface = label->container()->surface();
      const QImage shot = surface->grab().toImage();
      const QRect r = label->pixelRect();
      // The face as painted, at a point no control covers, below the border.
      QPoint free(-1, -1);
      for (int y = 25; y < shot.height() - 4 && free.x() < 0; y += 3)
        for (int x = 10; x < shot.width() - 4 && free.x() < 0; x += 3) {
          bool covered = false;
          for (ui::Control *other : label->container()->children())
            covered = covered || other->pixelRect().adjusted(-2, -2, 2, 2).contains(x, y);
          if (!covered)
            free = QPoint(x, y);
        }
      ASSERT_GE(free.x(), 0);
      // The top right corner: past the caption, inside the label.
      EXPECT_EQ(QColor(shot.pixel(r.right() - 1, r.top() + 1)), QColor(shot.pixel(free)))
          << where(*label) << " \"" << label->caption().toStdString() << "\"";
      ++looked;
    }
    EXPECT_GE(looked, 2) << f->name().toStdString();
    f->unload();
  }
}

// Tabs round a window both ways from its first control a person sees; every
// stop must be a control a person sees.
void expectTabStopsSeen(ui::Form &f) {
  const auto controls = byWidget(f);
  QWidget *start = nullptr;
  for (const auto &c : f.controls())
    if (QWidget *w = c->widget(); w && w->isEnabled() &&
                                  (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
                                  seenInWindow(w)) {
      start = w;
      break;
    }
  if (!start)
    return;
  start->setFocus(Qt::OtherFocusReason);
  int seenStops = 0;
  for (const auto &c : f.controls())
    if (QWidget *w = c->widget();
        w && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && seenInWindow(w))
      ++seenStops;
  const int rounds = static_cast<int>(controls.size()) + 2;
  for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
    std::set<QWidget *> stops;
    for (int i = 0; i < rounds; ++i) {
      QWidget *focus = QApplication::focusWidget();
      ASSERT_NE(focus, nullptr) << "the focus left the program";
      QTest::keyClick(focus, key);
      QWidget *now = QApplication::focusWidget();
      stops.insert(now);
      EXPECT_TRUE(seenInWindow(now))
          << (key == Qt::Key_Tab ? "Tab " : "Shift+Tab ") << i + 1 << " stops at " << describe(now)
          << ", which a person cannot see";
    }
    // Tab moves on: it reaches the controls a person sees.
    EXPECT_GE(stops.size(), static_cast<size_t>(std::min(seenStops, 2)))
        << (key == Qt::Key_Tab ? "Tab" : "Shift+Tab") << " does not move";
  }
}

TEST_P(Sight, TabStopsOnlyWhereAPersonSees) { forEveryWindow(expectTabStopsSeen); }

// From the patient window's Patient section, Tab never lands in another
// section, and text typed on the way never appears in one.
TEST_P(Sight, TypingAfterTabsStaysInThePatientSection) {
  Form1 &patient = app::forms().Form1;
  ASSERT_TRUE(open(patient));
  patient.window()->activateWindow();
  patient.txtFields(1).setFocus();
  QWidget *section = patient.FramePatient->widget();
  for (int i = 0; i < 120; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    if (i % 12 == 11)
      QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("KEYTEST"));
  }
  for (const auto &c : patient.controls()) {
    auto *box = dynamic_cast<ui::TextBox *>(c.get());
    if (box && box->text().contains(QLatin1String("KEYTEST"))) {
      EXPECT_TRUE(section->isAncestorOf(box->widget()) || box->name() == QLatin1String("Text1"))
          << where(*box) << " took the typed text, outside the Patient section";
    }
  }
}

// F10 and a lone Alt open the frame's menus from a control of the hosted
// window; the arrows lead to Help, and Enter on About opens the promotion
// window. Alt with a letter types nothing.
TEST_P(Sight, TheMenusByKeyboard) {
  Form1 &patient = app::forms().Form1;
  ASSERT_TRUE(open(patient));
  patient.window()->activateWindow();
  patient.Text1->setFocus();
  auto *password = static_cast<QLineEdit *>(patient.Text1->widget());
  password->clear();
  QTest::keyClick(password, Qt::Key_F, Qt::AltModifier);
  EXPECT_EQ(password->text(), QString());

  for (const bool loneAlt : {false, true}) {
    SCOPED_TRACE(loneAlt ? "Alt" : "F10");
    patient.Text1->setFocus();
    if (loneAlt) {
      QTest::keyPress(password, Qt::Key_Alt, Qt::AltModifier);
      QTest::keyRelease(password, Qt::Key_Alt, Qt::NoModifier);
    } else {
      QTest::keyClick(password, Qt::Key_F10);
    }
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "no menu opened";
    EXPECT_EQ(menu->objectName(), QStringLiteral("PFile"));
    QTest::keyClick(menu, Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(password->text(), QString());
    // Escape leaves the menus: the keyboard is back where it was.
    EXPECT_EQ(QApplication::focusWidget(), password);
  }

  patient.Text1->setFocus();
  QTest::keyClick(password, Qt::Key_F10);
  // Left from the first menu wraps round to the last, Help.
  QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Left);
  auto *help = qobject_cast<QMenu *>(QApplication::activePopupWidget());
  ASSERT_NE(help, nullptr);
  ASSERT_EQ(help->objectName(), QStringLiteral("PHelp"));
  for (int i = 0; i < 5 && !(help->activeAction() &&
                             help->activeAction()->objectName() == QLatin1String("PAbout"));
       ++i)
    QTest::keyClick(help, Qt::Key_Down);
  ASSERT_TRUE(help->activeAction());
  EXPECT_EQ(help->activeAction()->objectName(), QStringLiteral("PAbout"));
  QTest::keyClick(help, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_TRUE(app::forms().Form38.isLoaded());
}

INSTANTIATE_TEST_SUITE_P(Screens, Sight, ::testing::Values(19200.0, 9600.0),
                         [](const ::testing::TestParamInfo<double> &info) {
                           return info.param > 12000 ? std::string("Wide") : std::string("Narrow");
                         });

} // namespace

#include "tour/road.h"

#include "app/forms.h"
#include "tour/input.h"
#include "ui/media_player_control.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace road {

// ---- the live pace -------------------------------------------------------------

namespace {

qint64 monotonicMs() {
  static QElapsedTimer clock = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
  return clock.elapsed();
}

} // namespace

LivePace::LivePace() : origin_(monotonicMs()) {}

double LivePace::now() const { return static_cast<double>(monotonicMs() - origin_) / 1000.0; }

bool LivePace::waitUntil(const std::function<bool()> &done, double seconds) {
  auto finished = [&] { return done() || interrupted(); };
  if (finished())
    return !interrupted() && done();
  // The loop sleeps until something happens; what the road waits for (a
  // window shown, a list filled, a person's event) only changes when an
  // event or a timer has been handled, so it is looked at each time the
  // loop is about to sleep again. Nothing polls.
  QEventLoop loop;
  QTimer deadline;
  deadline.setSingleShot(true);
  QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
  deadline.start(static_cast<int>(std::max(0.0, seconds) * 1000));
  const QMetaObject::Connection look = QObject::connect(
      QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &loop, [&] {
        if (finished())
          loop.quit();
      });
  loop.exec();
  QObject::disconnect(look);
  return !interrupted() && done();
}

void LivePace::settle() {
  // Expose and paint events arrive from the display server a moment after a
  // window is shown; give them a quarter second of the event loop.
  waitUntil([] { return false; }, 0.25);
}

// ---- what the road sends ---------------------------------------------------------

namespace {
int sendingDepth = 0;
} // namespace

Sending::Sending() { ++sendingDepth; }
Sending::~Sending() { --sendingDepth; }
bool Sending::active() { return sendingDepth > 0; }

QString interruptedError() { return QStringLiteral("the walk was interrupted"); }

QString Target::name() const {
  const ui::Control *c = control();
  return c ? c->form().name() + QLatin1Char('.') + slot_ : slot_;
}

namespace {

app::Forms &forms() { return app::forms(); }

bool shown(const ui::Form &f) { return f.isLoaded() && f.window() && f.window()->isVisible(); }

QString missing(const Target &control) { return control.name() + QStringLiteral(" is not there"); }

// The hand goes to `pos` of `w` before it acts there; what went wrong if it
// cannot: the walk was interrupted, or the widget went meanwhile (`gone`).
QString approach(Pace &pace, const QPointer<QWidget> &w, QPoint pos, const QString &gone) {
  if (!pace.reach(w, pos))
    return pace.interrupted() ? interruptedError() : gone;
  if (!w || !w->isVisible())
    return gone;
  return {};
}

// A click as the user makes it: the hand goes to the middle of the control,
// then presses and releases there.
QString click(Pace &pace, const Target &control) {
  ui::Control *c = control.control();
  if (!c)
    return missing(control);
  QWidget *w = c->widget();
  QPoint pos;
  if (w) {
    if (!w->isVisible() || !w->isEnabled())
      return missing(control).replace(QStringLiteral("is not there"),
                                      QStringLiteral("cannot be clicked"));
    pos = w->rect().center();
  } else {
    // A windowless control: its container's surface takes the click.
    w = c->container()->surface();
    pos = c->pixelRect().center();
  }
  if (QString e = approach(pace, w, pos, missing(control)); !e.isEmpty())
    return e;
  Sending sending;
  sendClick(w, pos);
  return {};
}

// A click (or double-click) on the row of a list box that reads `text`.
QString clickRow(Pace &pace, const ui::Ref<ui::ListBox> &list, const QString &text, bool twice) {
  ui::ListBox *box = list.get();
  if (!box)
    return missing(list);
  QListWidget *w = box->list();
  QListWidgetItem *row = nullptr;
  for (int i = 0; i < w->count() && !row; ++i)
    if (w->item(i)->text().trimmed() == text)
      row = w->item(i);
  if (!row)
    return QStringLiteral("%1 has no row \"%2\"").arg(Target(list).name(), text);
  w->scrollToItem(row);
  const QPoint pos = w->visualItemRect(row).center();
  QPointer<QWidget> viewport = w->viewport();
  if (QString e = approach(pace, viewport, pos, missing(list)); !e.isEmpty())
    return e;
  Sending sending;
  sendClick(viewport, pos, twice);
  return {};
}

QAction *item(const QList<QAction *> &actions, const QString &text) {
  for (QAction *a : actions)
    if (a->text() == text && !a->isSeparator())
      return a;
  return nullptr;
}

// A menu item chosen as a user chooses it: a click on the menu's title in
// the frame's menu bar (which shows the patient window's menus) opens the
// menu, a click on the item chooses it. Levels are separated by " > "
// (captions may hold a slash: "Holidays/UnAvailable Dates"). A greyed item
// cannot be chosen.
QString choose(Pace &pace, const QString &path) {
  QMenuBar *bar = forms().MDIForm1.menuBar();
  if (!bar || !bar->isVisible())
    return QStringLiteral("the menu bar is not shown");
  const QStringList levels = path.split(QStringLiteral(" > "));
  QPointer<QWidget> in = bar;
  QList<QAction *> actions = bar->actions();
  for (int level = 0; level < levels.size(); ++level) {
    const QString sofar = levels.mid(0, level + 1).join(QStringLiteral(" > "));
    QAction *a = item(actions, levels[level]);
    if (!a)
      return QStringLiteral("the menu item \"%1\" is not there").arg(sofar);
    if (!a->isEnabled() || !a->isVisible())
      return QStringLiteral("the menu item \"%1\" cannot be chosen").arg(sofar);
    const QRect r =
        level == 0 ? bar->actionGeometry(a) : static_cast<QMenu *>(in.data())->actionGeometry(a);
    if (r.isEmpty())
      return QStringLiteral("the menu item \"%1\" is not shown").arg(sofar);
    if (QString e = approach(pace, in, r.center(),
                             QStringLiteral("the menu holding \"%1\" closed").arg(sofar));
        !e.isEmpty())
      return e;
    {
      Sending sending;
      sendClick(in, r.center());
    }
    if (level + 1 == levels.size())
      break;
    QMenu *menu = a->menu();
    if (!menu)
      return QStringLiteral("the menu item \"%1\" opens no menu").arg(sofar);
    if (!pace.waitUntil([menu = QPointer<QMenu>(menu)] { return menu && menu->isVisible(); }, 2))
      return pace.interrupted() ? interruptedError()
                                : QStringLiteral("the menu \"%1\" did not open").arg(sofar);
    in = menu;
    actions = menu->actions();
  }
  return {};
}

// Where the close box of a top-level window is, in its coordinates: at the
// right of the title bar the window manager draws; without one (no window
// manager, offscreen), in the window's top right corner.
QPoint closeBox(QWidget *window) {
  const QRect frame = window->frameGeometry();
  const QRect inner = window->geometry();
  const int title = inner.top() - frame.top();
  if (title > 4)
    return window->mapFromGlobal(
        QPoint(frame.right() - std::max(8, title * 2 / 3), frame.top() + title / 2));
  return {std::max(0, window->width() - 10), std::min(8, window->height() / 2)};
}

// Closes a top-level window as its close box does: the hand goes there and
// the window is asked to close, as the window manager asks.
QString closeWindow(Pace &pace, ui::Form &f) {
  if (!shown(f))
    return {};
  QPointer<QWidget> window = f.window();
  if (QString e = approach(pace, window, closeBox(window),
                           QStringLiteral("the window \"%1\" went").arg(f.name()));
      !e.isEmpty())
    return f.isLoaded() ? e : QString();
  {
    Sending sending;
    window->close();
  }
  return f.isLoaded() ? QStringLiteral("the window \"%1\" did not close").arg(f.name()) : QString();
}

// The patient window's section `frame` is the one in front, where it lies
// (the sections are stacked, each raised as it is chosen).
bool inFront(const ui::Ref<ui::Frame> &frame) {
  QWidget *w = frame ? frame->widget() : nullptr;
  if (!w || !w->isVisible() || !w->parentWidget())
    return false;
  QWidget *top = w->parentWidget()->childAt(w->geometry().center());
  return top && (top == w || w->isAncestorOf(top));
}

bool examinationsShown(const Form1 &patient) {
  const auto *b =
      dynamic_cast<const ui::CommandButton *>(Target(patient.CmdExaminationEdit, 1).control());
  return b && b->widget() && b->widget()->isVisible() && inFront(patient.FrameTeethChart);
}

// The waiting-time music's stage is in front and the tune plays.
bool musicPlays(const Form1 &patient) {
  return inFront(patient.FrameSecretaries) && patient.stage.MediaPlayer1 &&
         patient.stage.MediaPlayer1->player().playState() != 0;
}

// No window is open but the patient window and its frame.
bool patientWindowAlone(const app::Forms &w) {
  for (const ui::Form *f : app::allForms())
    if (f->isLoaded() && f != &w.MDIForm1 && f != &w.Form1)
      return false;
  return shown(w.Form1);
}

QString text(const ui::Ref<ui::TextBox> &box) { return box ? box->text() : QString(); }
QString text(const ui::ControlArray<ui::TextBox> &boxes, int index) {
  return boxes.has(index) ? boxes(index).text() : QString();
}

QStringList rows(const ui::Ref<ui::ListBox> &list) {
  QStringList r;
  if (list)
    for (int i = 0; i < list->listCount(); ++i)
      r << list->list(i);
  return r;
}

// After `acted` (what went wrong acting, if anything), waits for `done`; the
// error names what did not happen.
QString expect(Pace &pace, const QString &acted, const std::function<bool()> &done,
               const QString &what, double seconds = 5) {
  if (!acted.isEmpty())
    return acted;
  pace.settle();
  if (!pace.waitUntil(done, seconds))
    return pace.interrupted() ? interruptedError() : what;
  return {};
}

// The first error of a sequence of actions, each done only if all before it went well.
QString first(std::initializer_list<std::function<QString()>> actions) {
  for (const auto &act : actions)
    if (QString e = act(); !e.isEmpty())
      return e;
  return {};
}

class MouseHand : public Hand {
public:
  QString press(Pace &pace, const Target &control) override { return click(pace, control); }
  QString pick(Pace &pace, const ui::Ref<ui::ListBox> &list, const QString &text,
               bool twice) override {
    return clickRow(pace, list, text, twice);
  }
  QString choose(Pace &pace, const QString &path) override { return road::choose(pace, path); }
  QString close(Pace &pace, ui::Form &f) override { return closeWindow(pace, f); }
};

} // namespace

Hand &mouse() {
  static MouseHand hand;
  return hand;
}

bool backToPatientWindow(Pace &pace) {
  for (int menus = 0; menus < 8 && QApplication::activePopupWidget(); ++menus) {
    Sending sending;
    QApplication::activePopupWidget()->close();
  }
  const std::vector<ui::Form *> all = app::allForms();
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    ui::Form *f = *it;
    if (f == &forms().MDIForm1 || f == &forms().Form1 || f == &forms().Form3)
      continue;
    if (closeWindow(pace, *f) == interruptedError())
      return false;
  }
  return !pace.interrupted();
}

std::vector<Step> typicalRoad(Pace &pace, Hand &hand) {
  auto opens = [&pace](ui::Form &f, const QString &acted) {
    return expect(
        pace, acted, [&f] { return shown(f); },
        QStringLiteral("the window \"%1\" did not open").arg(f.name()));
  };
  auto closes = [&pace, &hand](ui::Form &f) { return hand.close(pace, f); };
  // Each step looks the windows up as it runs: tests make them afresh.
  return {
      {.name = QStringLiteral("splash"),
       .caption = QStringLiteral("ClinovaDemo starts: the splash of Clinova Medical Software"),
       .run =
           [=, &pace, &hand] {
             app::Forms &w = forms();
             return expect(
                 pace, {}, [&w] { return shown(w.Form3); },
                 QStringLiteral("the splash did not show"));
           },
       .hold = 0,
       .opening = true},
      {.name = QStringLiteral("patient window"),
       .caption = QStringLiteral(
           "The patient window opens on a sample patient, with her family and her records"),
       .run =
           [=, &pace, &hand] {
             app::Forms &w = forms();
             return expect(
                 pace, {}, [&w] { return shown(w.Form1) && !w.Form3.isLoaded(); },
                 QStringLiteral("the patient window did not take over from the splash"), 10);
           },
       .hold = 4,
       .opening = true},
      {.name = QStringLiteral("examinations section"),
       .caption = QStringLiteral("Clicking Examinations shows the examinations and treatments"),
       .run =
           [=, &pace, &hand] {
             app::Forms &w = forms();
             return expect(
                 pace, hand.press(pace, w.Form1.CmdTeethChart),
                 [&w] { return examinationsShown(w.Form1); },
                 QStringLiteral("the examinations section did not show"));
           }},
      {.name = QStringLiteral("examination window with its help text"),
       .caption = QStringLiteral("The examination window opens with its help text"),
       .run =
           [=, &pace, &hand] {
             app::Forms &w = forms();
             QString e = opens(w.Form10, hand.press(pace, {w.Form1.CmdExaminationEdit, 1}));
             if (e.isEmpty() && text(w.Form10.txtFields, 7).isEmpty())
               e = QStringLiteral("the examination window shows no help text");
             return e;
           },
       .hold = 6,
       .follows = true},
      {.name = QStringLiteral("diagnosis box clicked (illnesses listed)"),
       .caption = QStringLiteral("Clicking the diagnosis box lists the illnesses to choose from"),
       .run =
           [=, &pace, &hand] {
             app::Forms &w = forms();
             return expect(
                 pace, hand.press(pace, {w.Form10.txtFields, 6}),
                 [&w] { return rows(w.Form10.List1).contains(QStringLiteral("Migraine")); },
                 QStringLiteral("the selection list does not list \"Migraine\""));
           },
       .follows = true},
      {.name = QStringLiteral("\"Migraine\" clicked (medications with dosages)"),
       .caption = QStringLiteral("Clicking Migraine lists its medications with their dosages"),
       .run =
           [=, &pace, &hand] {
             app::Forms &w = forms();
             return expect(
                 pace, hand.pick(pace, w.Form10.List1, QStringLiteral("Migraine"), false),
                 [&w] {
                   return rows(w.Form10.List2).contains(QStringLiteral("Advil")) &&
                          rows(w.Form10.List3).size() == rows(w.Form10.List2).size();
                 },
                 QStringLiteral("the medications list does not list \"Advil\" with its dosage"));
           },
       .follows = true},
      {.name = QStringLiteral("\"Advil\" double-clicked"),
       .caption = QStringLiteral("Double-clicking Advil writes the prescription line"),
       .run =
           [=, &pace, &hand] {
             app::Forms &w = forms();
             return expect(
                 pace, hand.pick(pace, w.Form10.List2, QStringLiteral("Advil"), true),
                 [&w] { return text(w.Form10.txtFields, 3).contains(QStringLiteral("Advil")); },
                 QStringLiteral("the medications box did not receive \"Advil\""));
           },
       .follows = true},
      {.name = QStringLiteral("prescription window"),
       .caption = QStringLiteral(
           "Print Rx lays out the prescription for the patient, ending with the Advil line"),
       .run =
           [=, &pace, &hand] {
             app::Forms &w = forms();
             QString e = opens(w.Form26, hand.press(pace, w.Form10.CmdPrintRx));
             const QString rx = text(w.Form26.TextPrintRx);
             if (e.isEmpty() && !rx.contains(QStringLiteral(" Ms Marenne Vostrel")))
               e = QStringLiteral("the prescription does not name the patient");
             if (e.isEmpty() && !rx.endsWith(QStringLiteral("Advil 2 Tablets 3 Times/Day")))
               e = QStringLiteral("the prescription does not end with \"Advil\" and its dosage");
             return e;
           },
       .hold = 6,
       .follows = true},
      {.name = QStringLiteral("prescription and examination closed"),
       .caption = QStringLiteral("Closing the prescription and the examination window"),
       .run =
           [=, &pace, &hand] {
             app::Forms &w = forms();
             return first({[&] { return closes(w.Form26); }, [&] { return closes(w.Form10); }});
           },
       .hold = 1,
       .follows = true},
      {.name = QStringLiteral("waiting-time music, curtain rising"),
       .caption =
           QStringLiteral("Secretaries Pass Time Music: the waiting-room tune plays on its stage"),
       .run =
           [=, &pace, &hand] {
             app::Forms &w = forms();
             ui::Shape *curtain = w.Form1.stage.ShapeMusicCurtin.get();
             // The curtain rises once in the window's life; in a later round
             // it is up already and the tune plays on the open stage.
             const double start = curtain ? curtain->height() : 0;
             const double risen = std::max(50.0, start - 1000);
             return first(
                 {[&] {
                    // The stage is up and the tune plays: what the step
                    // shows is there, as the curtain goes on rising.
                    return expect(
                        pace,
                        hand.choose(pace, QStringLiteral("File > Secretaries Pass Time Music")),
                        [&w] { return musicPlays(w.Form1); },
                        QStringLiteral("the music stage did not show"));
                  },
                  [&] {
                    pace.appeared();
                    return expect(
                        pace, {},
                        [curtain, risen] {
                          return curtain && (curtain->height() <= risen || !curtain->visible());
                        },
                        QStringLiteral("the curtain over the music stage did not rise"), 15);
                  }});
           },
       .hold = 4},
      {.name = QStringLiteral("appointments"),
       .caption = QStringLiteral("Appointments: who comes when and why, beside the calendar"),
       .run =
           [=, &pace, &hand] {
             app::Forms &w = forms();
             return opens(w.Form5,
                          hand.choose(pace, QStringLiteral("Appointments > View Appointments")));
           }},
      {.name = QStringLiteral("holidays"),
       .caption = QStringLiteral("Holidays and unavailable dates: when the practice is closed"),
       .run =
           [=, &pace, &hand] {
             app::Forms &w = forms();
             return first(
                 {[&] { return closes(w.Form5); },
                  [&] {
                    return opens(
                        w.Form21,
                        hand.choose(pace, QStringLiteral("Appointments > Holidays/UnAvailable "
                                                         "Dates")));
                  }});
           }},
      {.name = QStringLiteral("expenses"),
       .caption = QStringLiteral("Expenses: the practice's spending, entered by category and item"),
       .run =
           [=, &pace, &hand] {
             app::Forms &w = forms();
             return first({[&] { return closes(w.Form21); },
                           [&] {
                             return opens(w.Form4, hand.choose(pace, QStringLiteral(
                                                                         "Accounting > Expenses")));
                           }});
           }},
      {.name = QStringLiteral("medications list"),
       .caption = QStringLiteral("The medications list: every medication with its dosage"),
       .run =
           [=, &pace, &hand] {
             app::Forms &w = forms();
             QString e =
                 first({[&] { return closes(w.Form4); },
                        [&] { return hand.press(pace, w.Form1.CmdTeethChart); },
                        [&] {
                          return opens(w.Form32, hand.press(pace, {w.Form1.CmdExaminationEdit, 0}));
                        }});
             if (e.isEmpty() && text(w.Form32.txtFields, 2) != QStringLiteral("Advil"))
               e = QStringLiteral("the medications list does not show its first entry");
             return e;
           }},
      {.name = QStringLiteral("find"),
       .caption = QStringLiteral("Find Patients: by all or part of a name, or by any other detail"),
       .run =
           [=, &pace, &hand] {
             app::Forms &w = forms();
             return first({[&] { return closes(w.Form32); },
                           [&] { return opens(w.Form7, hand.press(pace, w.Form1.CmdFind)); }});
           }},
      {.name = QStringLiteral("features page"),
       .caption = QStringLiteral("Help: the features page, all that Clinova does"),
       .run =
           [=, &pace, &hand] {
             app::Forms &w = forms();
             return first({[&] { return closes(w.Form7); },
                           [&] {
                             return opens(w.Form16,
                                          hand.choose(pace, QStringLiteral("Help > Help")));
                           }});
           }},
      {.name = QStringLiteral("promotion window"),
       .caption = QStringLiteral("About: the maker of Clinova, and how to reach them"),
       .run =
           [=, &pace, &hand] {
             app::Forms &w = forms();
             return first({[&] { return closes(w.Form16); },
                           [&] {
                             return opens(w.Form38,
                                          hand.choose(pace, QStringLiteral("Help > About")));
                           }});
           }},
      {.name = QStringLiteral("back to the patient window"),
       .caption = QStringLiteral("Closing the window: back to the patient window, and round again"),
       .run =
           [=, &pace, &hand] {
             app::Forms &w = forms();
             // The patient window as it opened, on the patient's own
             // section: the next round's examinations step shows them anew.
             return first(
                 {[&] { return closes(w.Form38); },
                  [&] {
                    return expect(
                        pace, {}, [&w] { return patientWindowAlone(w); },
                        QStringLiteral("a window other than the patient window is still open"));
                  },
                  [&] {
                    return expect(
                        pace, hand.press(pace, w.Form1.CmdPatients),
                        [&w] { return inFront(w.Form1.FramePatient); },
                        QStringLiteral("the patient's section did not show"));
                  }});
           },
       .hold = 2},
  };
}

QString saveScreen(const QString &folder, const QString &prefix, int number,
                   const QString &stepName) {
  QString slug;
  for (QChar c : stepName.toLower())
    slug += c.isLetterOrNumber() ? c : QLatin1Char('-');
  while (slug.contains(QLatin1String("--")))
    slug.replace(QLatin1String("--"), QLatin1String("-"));
  while (slug.endsWith(QLatin1Char('-')))
    slug.chop(1);
  while (slug.startsWith(QLatin1Char('-')))
    slug.remove(0, 1);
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
  std::stable_sort(windows.begin(), windows.end(),
                   [&](const QWidget *a, const QWidget *b) { return depth(a) < depth(b); });
  QPainter painter(&picture);
  for (QWidget *w : windows)
    painter.drawPixmap(w->geometry().topLeft() - area.topLeft(), w->grab());
  return picture;
}

void endAtOnce(int rc) {
  std::fflush(stdout);
  std::fflush(stderr);
  std::_Exit(rc);
}

} // namespace road

/*
 * Drives the program's windows the way a user would, with synthesized clicks on controls, clicks
 * on list rows and triggered menu items, and defines the ordered steps of a typical walk through
 * them. Each step pairs a name with a function that returns an empty string on success or a
 * message naming what went wrong. The helpers click, clickRow and choose return such a message
 * when a control or menu item is absent or cannot be used, and expect joins that message with a
 * wait for a condition. The Pace passed in does the waiting by running the event loop. The steps
 * depend on their order: later ones close the windows earlier ones opened and read state those
 * steps left behind.
 */
#include "road/road.h"

#include "app/forms.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace road {

// Checks done before each pass of the event loop and gives up once the deadline has passed.
// Seconds become milliseconds, so 5 gives a 5000 ms deadline. A condition that is already true
// returns at once without running the loop.
bool LivePace::waitUntil(const std::function<bool()> &done, double seconds) {
  QDeadlineTimer deadline(static_cast<qint64>(seconds * 1000));
  while (!done()) {
    if (deadline.hasExpired())
      return false;
    QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
  }
  return true;
}

void LivePace::settle() {
  // Expose and paint events arrive from the display server a moment after a
  // window is shown; give them a quarter second of the event loop.
  QDeadlineTimer deadline(250);
  // There is no condition here: the loop always runs for the full quarter second, even when
  // nothing arrives.
  while (!deadline.hasExpired())
    QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 25);
}

namespace {

app::Forms &forms() { return app::forms(); }

// All three must hold, so a loaded form whose window is hidden or absent does not count as shown.
bool shown(const ui::Form &f) { return f.isLoaded() && f.window() && f.window()->isVisible(); }

// The widget a user's pointer lands on at `pos` of `w`.
QWidget *target(QWidget *w, QPoint &pos) {
  // pos is both input and output. A scroll area's mouse events belong to its viewport, so the
  // point is mapped into viewport coordinates. Otherwise the child under the point takes the
  // event.
  if (auto *area = qobject_cast<QAbstractScrollArea *>(w)) {
    pos = area->viewport()->mapFrom(w, pos);
    return area->viewport();
  }
  if (QWidget *child = w->childAt(pos)) {
    pos = child->mapFrom(w, pos);
    return child;
  }
  return w;
}

// Gives null both when the control is absent and when it is of another type.
template <class T> T *find(const ui::Form &f, const char *name, int index = -1) {
  return dynamic_cast<T *>(f.control(QString::fromLatin1(name), index));
}

// Builds a message such as "Form1.CmdFind is not there", with "(1)" appended for index 1. The
// default of -1 means the control has no index.
QString missing(const ui::Form &f, const char *name, int index = -1) {
  QString n = f.name() + QLatin1Char('.') + QString::fromLatin1(name);
  if (index >= 0)
    n += QStringLiteral("(%1)").arg(index);
  return n + QStringLiteral(" is not there");
}

// A click as the user makes it: press and release in the middle of the control.
QString click(const ui::Form &f, const char *name, int index = -1) {
  ui::Control *c = f.control(QString::fromLatin1(name), index);
  if (!c)
    return missing(f, name, index);
  QWidget *w = c->widget();
  QPoint pos;
  if (w) {
    // A hidden or disabled control reuses the same message with other wording, giving for example
    // "Form1.CmdFind cannot be clicked".
    if (!w->isVisible() || !w->isEnabled())
      return missing(f, name, index)
          .replace(QStringLiteral("is not there"), QStringLiteral("cannot be clicked"));
    pos = w->rect().center();
  } else {
    // A windowless control: its container's surface takes the click.
    w = c->container()->surface();
    // The control's pixel rectangle is taken as coordinates on the container's surface.
    pos = c->pixelRect().center();
  }
  // The target may be a child or a viewport with a remapped point, so the event reaches the widget
  // a real pointer would hit.
  QWidget *t = target(w, pos);
  QTest::mouseClick(t, Qt::LeftButton, Qt::NoModifier, pos);
  return {};
}

// A click (or double-click) on the row of a list box that reads `text`.
QString clickRow(const ui::Form &f, const char *list, const QString &text, bool twice) {
  auto *box = find<ui::ListBox>(f, list);
  if (!box)
    return missing(f, list);
  QListWidget *w = box->list();
  QListWidgetItem *row = nullptr;
  // The first row whose text equals the wanted text after trimming is taken, and the loop stops
  // there.
  for (int i = 0; i < w->count() && !row; ++i)
    if (w->item(i)->text().trimmed() == text)
      row = w->item(i);
  if (!row)
    return QStringLiteral("%1.%2 has no row \"%3\"").arg(f.name(), QLatin1String(list), text);
  // Scrolling first makes the row's visual rectangle an on-screen point in the viewport.
  w->scrollToItem(row);
  const QPoint pos = w->visualItemRect(row).center();
  QWidget *viewport = w->viewport();
  if (twice) {
    // What a double-click delivers: press, release, double-click, release.
    QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, pos);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, pos);
  } else {
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, pos);
  }
  return {};
}

// Matches the first level exactly against each action's text, then searches the rest in that
// action's submenu. For "Appointments > Holidays/UnAvailable Dates", "Appointments" is matched and
// "Holidays/UnAvailable Dates" is looked up one level down. Several actions with the same text are
// tried in turn until one yields a match.
QAction *menuAction(const QList<QAction *> &actions, const QString &path) {
  // Captions may hold a slash ("Holidays/UnAvailable Dates"): levels are
  // separated by " > ".
  const QString sep = QStringLiteral(" > ");
  const QString first = path.section(sep, 0, 0);
  const QString rest = path.section(sep, 1);
  for (QAction *a : actions) {
    if (a->text() != first)
      continue;
    if (rest.isEmpty())
      return a;
    if (a->menu())
      if (QAction *found = menuAction(a->menu()->actions(), rest))
        return found;
  }
  return nullptr;
}

// A menu item chosen as a click does: the frame's menu bar shows the patient
// window's menus; a greyed item cannot be chosen.
QString choose(const QString &path) {
  // Only MDIForm1's menu bar is searched. A missing bar gives the same "is not there" message as a
  // missing item.
  QMenuBar *bar = forms().MDIForm1.menuBar();
  QAction *a = bar ? menuAction(bar->actions(), path) : nullptr;
  if (!a)
    return QStringLiteral("the menu item \"%1\" is not there").arg(path);
  if (!a->isEnabled() || !a->isVisible())
    return QStringLiteral("the menu item \"%1\" cannot be chosen").arg(path);
  // trigger() fires the action directly; no menu is opened on screen.
  a->trigger();
  return {};
}

// An absent box and an empty box both give an empty string, so callers treat both as having no
// text.
QString text(const ui::Form &f, const char *name, int index = -1) {
  if (auto *t = find<ui::TextBox>(f, name, index))
    return t->text();
  return {};
}

QStringList rows(const ui::Form &f, const char *name) {
  QStringList r;
  if (auto *l = find<ui::ListBox>(f, name))
    for (int i = 0; i < l->listCount(); ++i)
      r << l->list(i);
  return r;
}

// Runs `act`, then waits for `done`; the error names what did not happen.
QString expect(Pace &pace, const QString &acted, const std::function<bool()> &done,
               const QString &what, double seconds = 5) {
  // When the action already failed, its message is returned without waiting. Otherwise the loop
  // settles first, then polls done for up to seconds (default 5).
  if (!acted.isEmpty())
    return acted;
  pace.settle();
  if (!pace.waitUntil(done, seconds))
    return what;
  return {};
}

// Closes a top-level window with its close box, as a user does.
void closeWindow(ui::Form &f) {
  if (shown(f))
    f.window()->close();
}

} // namespace

std::vector<Step> typicalRoad(Pace &pace) {
  // Wraps an action's result with a wait of up to 5 seconds for the form to be shown.
  auto opens = [&pace](ui::Form &f, const QString &acted) {
    return expect(
        pace, acted, [&f] { return shown(f); },
        QStringLiteral("the window \"%1\" did not open").arg(f.name()));
  };
  return {
      {QStringLiteral("splash"),
       [=, &pace] {
         return expect(
             pace, {}, [=, &pace] { return shown(forms().Form3); },
             QStringLiteral("the splash did not show"));
       }},
      {QStringLiteral("patient window"),
       [=, &pace] {
         // Gets 10 seconds and also requires the splash to be unloaded, not merely hidden.
         return expect(
             pace, {}, [=, &pace] { return shown(forms().Form1) && !forms().Form3.isLoaded(); },
             QStringLiteral("the patient window did not take over from the splash"), 10);
       }},
      {QStringLiteral("examinations section"),
       [=, &pace] { return click(forms().Form1, "CmdTeethChart"); }},
      {QStringLiteral("examination window with its help text"),
       [=, &pace] {
         // Index 1 of CmdExaminationEdit opens Form10, and the help text is checked only once the
         // window has opened.
         QString e = opens(forms().Form10, click(forms().Form1, "CmdExaminationEdit", 1));
         if (e.isEmpty() && text(forms().Form10, "txtFields", 7).isEmpty())
           e = QStringLiteral("the examination window shows no help text");
         return e;
       }},
      {QStringLiteral("diagnosis box clicked (illnesses listed)"),
       [=, &pace] {
         return expect(
             pace, click(forms().Form10, "txtFields", 6),
             [=, &pace] {
               return rows(forms().Form10, "List1").contains(QStringLiteral("Migraine"));
             },
             QStringLiteral("the selection list does not list \"Migraine\""));
       }},
      {QStringLiteral("\"Migraine\" clicked (medications with dosages)"),
       [=, &pace] {
         return expect(
             pace, clickRow(forms().Form10, "List1", QStringLiteral("Migraine"), false),
             [=, &pace] {
               // List3 must hold as many rows as List2, one dosage row for each medication.
               return rows(forms().Form10, "List2").contains(QStringLiteral("Advil")) &&
                      rows(forms().Form10, "List3").size() == rows(forms().Form10, "List2").size();
             },
             QStringLiteral("the medications list does not list \"Advil\" with its dosage"));
       }},
      {QStringLiteral("\"Advil\" double-clicked"),
       [=, &pace] {
         return expect(
             pace, clickRow(forms().Form10, "List2", QStringLiteral("Advil"), true),
             [=, &pace] {
               return text(forms().Form10, "txtFields", 3).contains(QStringLiteral("Advil"));
             },
             QStringLiteral("the medications box did not receive \"Advil\""));
       }},
      {QStringLiteral("prescription window"),
       [=, &pace] {
         QString e = opens(forms().Form26, click(forms().Form10, "CmdPrintRx"));
         const QString rx = text(forms().Form26, "TextPrintRx");
         // Needs the patient's name with its leading space, and a final line made from the
         // medication and dosage chosen in the previous steps.
         if (e.isEmpty() && !rx.contains(QStringLiteral(" Ms Marenne Vostrel")))
           e = QStringLiteral("the prescription does not name the patient");
         if (e.isEmpty() && !rx.endsWith(QStringLiteral("Advil 2 Tablets 3 Times/Day")))
           e = QStringLiteral("the prescription does not end with \"Advil\" and its dosage");
         return e;
       }},
      {QStringLiteral("waiting-time music, curtain rising"),
       [=, &pace] {
         closeWindow(forms().Form26);
         closeWindow(forms().Form10);
         auto *curtain = find<ui::Shape>(forms().Form1, "ShapeMusicCurtin");
         // The height is read before the menu item is chosen. Without the curtain, start is 0 and
         // the condition never holds, so the step fails after 15 seconds. A rise means the height
         // shrank by at least 1000.
         const double start = curtain ? curtain->height() : 0;
         return expect(
             pace, choose(QStringLiteral("File > Secretaries Pass Time Music")),
             [=, &pace] { return curtain && curtain->height() <= start - 1000; },
             QStringLiteral("the curtain over the music stage did not rise"), 15);
       }},
      {QStringLiteral("appointments"),
       [=, &pace] {
         return opens(forms().Form5, choose(QStringLiteral("Appointments > View Appointments")));
       }},
      {QStringLiteral("holidays"),
       [=, &pace] {
         // Each step closes the window the previous step opened before opening the next one.
         closeWindow(forms().Form5);
         return opens(forms().Form21,
                      choose(QStringLiteral("Appointments > Holidays/UnAvailable Dates")));
       }},
      {QStringLiteral("expenses"),
       [=, &pace] {
         closeWindow(forms().Form21);
         return opens(forms().Form4, choose(QStringLiteral("Accounting > Expenses")));
       }},
      {QStringLiteral("medications list"),
       [=, &pace] {
         closeWindow(forms().Form4);
         // Returns to the examinations section first. Index 0 of the same button then opens Form32
         // rather than Form10.
         QString e = click(forms().Form1, "CmdTeethChart");
         if (e.isEmpty())
           e = opens(forms().Form32, click(forms().Form1, "CmdExaminationEdit", 0));
         if (e.isEmpty() && text(forms().Form32, "txtFields", 2) != QStringLiteral("Advil"))
           e = QStringLiteral("the medications list does not show its first entry");
         return e;
       }},
      {QStringLiteral("find"),
       [=, &pace] {
         closeWindow(forms().Form32);
         return opens(forms().Form7, click(forms().Form1, "CmdFind"));
       }},
      {QStringLiteral("features page"),
       [=, &pace] {
         closeWindow(forms().Form7);
         return opens(forms().Form16, choose(QStringLiteral("Help > Help")));
       }},
      {QStringLiteral("promotion window"),
       [=, &pace] {
         closeWindow(forms().Form16);
         return opens(forms().Form38, choose(QStringLiteral("Help > About")));
       }},
  };
}

} // namespace road

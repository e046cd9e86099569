/*
 * Builds the tour's typical road, the ordered list of steps a round plays. Each step's `run` acts
 * through the `Hand` at the `Pace`'s speed, then waits for the program to show the expected
 * result, and returns an empty string on success or words naming what did not happen. `Walk`
 * carries the pace and hand into every step, and each run looks the windows up afresh through
 * `forms()`. The steps depend on their order: most close the window the previous step opened
 * before opening their own, and the last leaves the patient section in front for the next round.
 */
#include "tour/road.h"

#include "app/forms.h"
#include "tour/hand_helpers.h"
#include "ui/media_player_control.h"

#include <QWidget>
#include <algorithm>

namespace tour {

// When the target resolves to a control, the name is qualified with its form's name and a dot;
// otherwise the bare slot is returned.
QString Target::name() const {
  const ui::Control *c = control();
  return c ? c->form().name() + QLatin1Char('.') + slot_ : slot_;
}

namespace {

app::Forms &forms() { return app::forms(); }

// The patient window's section `frame` is the one in front, where it lies
// (the sections are stacked, each raised as it is chosen).
bool inFront(const ui::Ref<ui::Frame> &frame) {
  // A missing, hidden or parentless frame is never in front.
  QWidget *w = frame ? frame->widget() : nullptr;
  if (!w || !w->isVisible() || !w->parentWidget())
    return false;
  // Sections share one parent and overlap, so the widget found at the frame's centre is the frame
  // itself or one of its children only when no other section lies over it.
  QWidget *top = w->parentWidget()->childAt(w->geometry().center());
  return top && (top == w || w->isAncestorOf(top));
}

bool examinationsShown(const Form1 &patient) {
  // Element 1 of the `CmdExaminationEdit` array; the cast yields null if that element is missing
  // or not a command button, and the check then fails.
  const auto *b =
      dynamic_cast<const ui::CommandButton *>(Target(patient.CmdExaminationEdit, 1).control());
  // The button alone is not enough: the teeth chart section must also be the one in front.
  return b && b->widget() && b->widget()->isVisible() && inFront(patient.FrameTeethChart);
}

// The waiting-time music's stage is in front and the tune plays.
bool musicPlays(const Form1 &patient) {
  return inFront(patient.FrameSecretaries) && patient.stage.MediaPlayer1 &&
         patient.stage.MediaPlayer1->playState() != 0;
}

// No window is open but the patient window and its frame.
bool patientWindowAlone(const app::Forms &w) {
  // Any loaded form other than the frame and the patient window makes this false, whether or not
  // it is shown.
  for (const ui::Form *f : app::allForms())
    if (f->isLoaded() && f != &w.MDIForm1 && f != &w.Form1)
      return false;
  return shown(w.Form1);
}

// A missing box or index reads as empty text, so the checks that use it fail with their own
// message instead of dereferencing nothing.
QString text(const ui::Ref<ui::TextBox> &box) { return box ? box->text() : QString(); }
QString text(const ui::ControlArray<ui::TextBox> &boxes, int index) {
  return boxes.has(index) ? boxes(index).text() : QString();
}

// A missing list yields no rows, so `contains` checks on it are simply false.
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
  // An error from acting is returned at once, without waiting for the result.
  if (!acted.isEmpty())
    return acted;
  pace.settle();
  // A wait that ends because the pace was interrupted reports `interruptedError()` rather than the
  // step's own message, so an interruption is not logged as a failure of the program.
  if (!pace.waitUntil(done, seconds))
    return pace.interrupted() ? interruptedError() : what;
  return {};
}

// The first error of a sequence of actions, each done only if all before it went well.
QString first(std::initializer_list<std::function<QString()>> actions) {
  // Stops at the first error: in `closeThenChoose`, a window that will not close means the menu is
  // never chosen.
  for (const auto &act : actions)
    if (QString e = act(); !e.isEmpty())
      return e;
  return {};
}

// What each step acts with. The steps look the windows up as they run:
// tests make them afresh, and so does the stand as it comes back.
struct Walk {
  // References: every step's closure holds a copy of `Walk`, so the pace and hand passed to
  // `typicalRoad` must outlive the steps.
  Pace &pace;
  Hand &hand;

  // After `acted`, waits for `f` to show.
  QString opens(ui::Form &f, const QString &acted) const {
    // The predicate holds `f` by reference; it is the form looked up when the step runs.
    return expect(
        pace, acted, [&f] { return shown(f); },
        QStringLiteral("the window \"%1\" did not open").arg(f.name()));
  }
  QString closes(ui::Form &f) const { return hand.close(pace, f); }
  // Closes `before`, then opens `after` by the menu item `path`.
  QString closeThenChoose(ui::Form &before, ui::Form &after, const QString &path) const {
    return first(
        {[&] { return closes(before); }, [&] { return opens(after, hand.choose(pace, path)); }});
  }
};

Step splash(Walk walk) {
  return {.name = QStringLiteral("splash"),
          .caption = QStringLiteral("ClinovaDemo starts: the splash of Clinova Medical Software"),
          .run =
              [walk] {
                // The splash step performs no action; it only waits for `Form3` to show.
                app::Forms &w = forms();
                return expect(
                    walk.pace, {}, [&w] { return shown(w.Form3); },
                    QStringLiteral("the splash did not show"));
              },
          .hold = 0,
          .opening = true};
}

Step patientWindow(Walk walk) {
  return {.name = QStringLiteral("patient window"),
          .caption = QStringLiteral(
              "The patient window opens on a sample patient, with her family and her records"),
          .run =
              [walk] {
                app::Forms &w = forms();
                // The patient window must be shown and the splash unloaded, with a 10-second limit
                // instead of the default 5.
                return expect(
                    walk.pace, {}, [&w] { return shown(w.Form1) && !w.Form3.isLoaded(); },
                    QStringLiteral("the patient window did not take over from the splash"), 10);
              },
          .hold = 4,
          .opening = true};
}

Step examinationsSection(Walk walk) {
  return {.name = QStringLiteral("examinations section"),
          .caption = QStringLiteral("Clicking Examinations shows the examinations and treatments"),
          .run = [walk] {
            app::Forms &w = forms();
            // Pressing `CmdTeethChart` brings up the section that `examinationsShown` checks for.
            return expect(
                walk.pace, walk.hand.press(walk.pace, w.Form1.CmdTeethChart),
                [&w] { return examinationsShown(w.Form1); },
                QStringLiteral("the examinations section did not show"));
          }};
}

Step examinationWindow(Walk walk) {
  return {.name = QStringLiteral("examination window with its help text"),
          .caption = QStringLiteral("The examination window opens with its help text"),
          .run =
              [walk] {
                app::Forms &w = forms();
                QString e = walk.opens(w.Form10,
                                       walk.hand.press(walk.pace, {w.Form1.CmdExaminationEdit, 1}));
                // The help-text check runs only when the window opened, so a failed open keeps its
                // own message.
                if (e.isEmpty() && text(w.Form10.txtFields, 7).isEmpty())
                  e = QStringLiteral("the examination window shows no help text");
                return e;
              },
          .hold = 6,
          .follows = true};
}

Step diagnosisBox(Walk walk) {
  return {.name = QStringLiteral("diagnosis box clicked (illnesses listed)"),
          .caption =
              QStringLiteral("Clicking the diagnosis box lists the illnesses to choose from"),
          .run =
              [walk] {
                app::Forms &w = forms();
                // Pressing element 6 of `txtFields` should fill `List1` with the illnesses.
                return expect(
                    walk.pace, walk.hand.press(walk.pace, {w.Form10.txtFields, 6}),
                    [&w] { return rows(w.Form10.List1).contains(QStringLiteral("Migraine")); },
                    QStringLiteral("the selection list does not list \"Migraine\""));
              },
          .follows = true};
}

Step migraine(Walk walk) {
  return {.name = QStringLiteral("\"Migraine\" clicked (medications with dosages)"),
          .caption = QStringLiteral("Clicking Migraine lists its medications with their dosages"),
          .run =
              [walk] {
                app::Forms &w = forms();
                return expect(
                    walk.pace,
                    walk.hand.pick(walk.pace, w.Form10.List1, QStringLiteral("Migraine"), false),
                    [&w] {
                      // `List3` holds the dosages row by row beside `List2`, so equal sizes mean
                      // each medication has its dosage.
                      return rows(w.Form10.List2).contains(QStringLiteral("Advil")) &&
                             rows(w.Form10.List3).size() == rows(w.Form10.List2).size();
                    },
                    QStringLiteral("the medications list does not list \"Advil\" with its dosage"));
              },
          .follows = true};
}

Step advil(Walk walk) {
  return {.name = QStringLiteral("\"Advil\" double-clicked"),
          .caption = QStringLiteral("Double-clicking Advil writes the prescription line"),
          .run =
              [walk] {
                app::Forms &w = forms();
                return expect(
                    walk.pace,
                    walk.hand.pick(walk.pace, w.Form10.List2, QStringLiteral("Advil"), true),
                    [&w] { return text(w.Form10.txtFields, 3).contains(QStringLiteral("Advil")); },
                    QStringLiteral("the medications box did not receive \"Advil\""));
              },
          .follows = true};
}

Step prescription(Walk walk) {
  return {.name = QStringLiteral("prescription window"),
          .caption = QStringLiteral(
              "Print Rx lays out the prescription for the patient, ending with the Advil line"),
          .run =
              [walk] {
                app::Forms &w = forms();
                QString e = walk.opens(w.Form26, walk.hand.press(walk.pace, w.Form10.CmdPrintRx));
                const QString rx = text(w.Form26.TextPrintRx);
                // `rx` is read even after a failed open, but each check runs only while `e` is
                // empty, so the first failure wins.
                if (e.isEmpty() && !rx.contains(QStringLiteral(" Ms Marenne Vostrel")))
                  e = QStringLiteral("the prescription does not name the patient");
                if (e.isEmpty() && !rx.endsWith(QStringLiteral("Advil 2 Tablets 3 Times/Day")))
                  e = QStringLiteral("the prescription does not end with \"Advil\" and its dosage");
                return e;
              },
          .hold = 6,
          .follows = true};
}

Step prescriptionClosed(Walk walk) {
  return {.name = QStringLiteral("prescription and examination closed"),
          .caption = QStringLiteral("Closing the prescription and the examination window"),
          .run =
              [walk] {
                app::Forms &w = forms();
                // The prescription window is closed before the examination window behind it; if it
                // will not close, the examination window is left open.
                return first(
                    {[&] { return walk.closes(w.Form26); }, [&] { return walk.closes(w.Form10); }});
              },
          .hold = 1,
          .follows = true};
}

Step music(Walk walk) {
  return {.name = QStringLiteral("waiting-time music, curtain rising"),
          .caption = QStringLiteral(
              "Secretaries Pass Time Music: the waiting-room tune plays on its stage"),
          .run =
              [walk] {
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
                           walk.pace,
                           walk.hand.choose(walk.pace,
                                            QStringLiteral("File > Secretaries Pass Time Music")),
                           [&w] { return musicPlays(w.Form1); },
                           QStringLiteral("the music stage did not show"));
                     },
                     [&] {
                       walk.pace.appeared();
                       return expect(
                           walk.pace, {},
                           [curtain, risen] {
                             // A curtain counts as risen once its height reaches the target or
                             // once it is hidden. A missing curtain never satisfies this, so the
                             // step fails after 15 seconds.
                             return curtain && (curtain->height() <= risen || !curtain->visible());
                           },
                           QStringLiteral("the curtain over the music stage did not rise"), 15);
                     }});
              },
          .hold = 4};
}

Step appointments(Walk walk) {
  return {.name = QStringLiteral("appointments"),
          .caption = QStringLiteral("Appointments: who comes when and why, beside the calendar"),
          .run = [walk] {
            app::Forms &w = forms();
            // Leaves `Form5` open; the holidays step that follows closes it.
            return walk.opens(
                w.Form5,
                walk.hand.choose(walk.pace, QStringLiteral("Appointments > View Appointments")));
          }};
}

Step holidays(Walk walk) {
  return {.name = QStringLiteral("holidays"),
          .caption = QStringLiteral("Holidays and unavailable dates: when the practice is closed"),
          .run = [walk] {
            app::Forms &w = forms();
            return walk.closeThenChoose(
                w.Form5, w.Form21, QStringLiteral("Appointments > Holidays/UnAvailable Dates"));
          }};
}

Step expenses(Walk walk) {
  return {.name = QStringLiteral("expenses"),
          .caption =
              QStringLiteral("Expenses: the practice's spending, entered by category and item"),
          .run = [walk] {
            app::Forms &w = forms();
            return walk.closeThenChoose(w.Form21, w.Form4, QStringLiteral("Accounting > Expenses"));
          }};
}

Step medications(Walk walk) {
  return {.name = QStringLiteral("medications list"),
          .caption = QStringLiteral("The medications list: every medication with its dosage"),
          .run = [walk] {
            app::Forms &w = forms();
            // The examinations section is brought to front again before pressing element 0 of
            // `CmdExaminationEdit`; element 1 opened the examination window earlier.
            QString e =
                first({[&] { return walk.closes(w.Form4); },
                       [&] { return walk.hand.press(walk.pace, w.Form1.CmdTeethChart); },
                       [&] {
                         return walk.opens(
                             w.Form32, walk.hand.press(walk.pace, {w.Form1.CmdExaminationEdit, 0}));
                       }});
            // The field must equal "Advil" exactly, not merely contain it.
            if (e.isEmpty() && text(w.Form32.txtFields, 2) != QStringLiteral("Advil"))
              e = QStringLiteral("the medications list does not show its first entry");
            return e;
          }};
}

Step find(Walk walk) {
  return {.name = QStringLiteral("find"),
          .caption =
              QStringLiteral("Find Patients: by all or part of a name, or by any other detail"),
          .run = [walk] {
            app::Forms &w = forms();
            // Closes `Form32`, left open by the medications step, then opens `Form7` with
            // `CmdFind`.
            return first(
                {[&] { return walk.closes(w.Form32); },
                 [&] { return walk.opens(w.Form7, walk.hand.press(walk.pace, w.Form1.CmdFind)); }});
          }};
}

Step featuresPage(Walk walk) {
  return {.name = QStringLiteral("features page"),
          .caption = QStringLiteral("Help: the features page, all that Clinova does"),
          .run = [walk] {
            app::Forms &w = forms();
            // `Form7` is closed before the features page `Form16` is opened from the menu.
            return walk.closeThenChoose(w.Form7, w.Form16, QStringLiteral("Help > Help"));
          }};
}

Step promotion(Walk walk) {
  return {.name = QStringLiteral("promotion window"),
          .caption = QStringLiteral("About: the maker of Clinova, and how to reach them"),
          .run = [walk] {
            app::Forms &w = forms();
            // The promotion window `Form38` opens after the features page closes, and the next
            // step closes it.
            return walk.closeThenChoose(w.Form16, w.Form38, QStringLiteral("Help > About"));
          }};
}

Step backToPatient(Walk walk) {
  return {.name = QStringLiteral("back to the patient window"),
          .caption =
              QStringLiteral("Closing the window: back to the patient window, and round again"),
          .run =
              [walk] {
                app::Forms &w = forms();
                // The patient window as it opened, on the patient's own
                // section: the next round's examinations step shows them anew.
                return first(
                    {[&] { return walk.closes(w.Form38); },
                     [&] {
                       // Waiting for the patient window alone catches a window that stayed loaded
                       // after its close box.
                       return expect(
                           walk.pace, {}, [&w] { return patientWindowAlone(w); },
                           QStringLiteral("a window other than the patient window is still open"));
                     },
                     [&] {
                       // Pressing `CmdPatients` puts the patient's section back in front, the
                       // state the examinations section step starts from.
                       return expect(
                           walk.pace, walk.hand.press(walk.pace, w.Form1.CmdPatients),
                           [&w] { return inFront(w.Form1.FramePatient); },
                           QStringLiteral("the patient's section did not show"));
                     }});
              },
          .hold = 2};
}

} // namespace

// The order below is the order a round plays. Moving a step breaks the ones after it, since each
// closes what its predecessor opened.
std::vector<Step> typicalRoad(Pace &pace, Hand &hand) {
  // One `Walk` is built here and copied into every step; the copies share the same pace and hand.
  const Walk walk{pace, hand};
  return {splash(walk),
          patientWindow(walk),
          examinationsSection(walk),
          examinationWindow(walk),
          diagnosisBox(walk),
          migraine(walk),
          advil(walk),
          prescription(walk),
          prescriptionClosed(walk),
          music(walk),
          appointments(walk),
          holidays(walk),
          expenses(walk),
          medications(walk),
          find(walk),
          featuresPage(walk),
          promotion(walk),
          backToPatient(walk)};
}

} // namespace tour

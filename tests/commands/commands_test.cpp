// The patient window's menus, toolbar and section buttons reach their
// commands; the address book and the help and about sounds.
#include "../support/program_fixture.h"
#include "../support/window_checks.h"
#include "app/forms.h"
#include "platform/resources.h"
#include "platform/shell.h"
#include "platform/sound_player.h"
#include "testing/doubles.h"
#include "testing/end_requests.h"
#include "ui/msgbox.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

class CommandsTest : public ProgramTest {
protected:
  // The static_cast checks nothing, so it relies on the installed sound player being the recording
  // kind.
  static platform::RecordingSoundPlayer &sounds() {
    return static_cast<platform::RecordingSoundPlayer &>(platform::soundPlayer());
  }
  // The frame's menu bar action of a menu item, found by name at any depth.
  static QAction *action(const QString &name) {
    // Plain actions are searched first. A menu is then matched by its QMenu object name and
    // returned as its menu action, so triggering it works the same way. The result is null when
    // nothing matches.
    QMenuBar *bar = app::forms().MDIForm1.menuBar();
    for (QAction *a : bar->findChildren<QAction *>())
      if (a->objectName() == name)
        return a;
    for (QMenu *m : bar->findChildren<QMenu *>())
      if (m->objectName() == name)
        return m->menuAction();
    return nullptr;
  }
  // A visible password box means the command left the patient window's password entry alone; many
  // commands are expected to hide it.
  bool passwordShown() const { return form1().Text1->visible(); }
  // Every window the patient window's commands can open.
  static std::vector<ui::Form *> windows() {
    // These are the windows a command may load; the tests count a command as having opened
    // something only if one of them is loaded.
    app::Forms &f = app::forms();
    return {&f.Form4,  &f.Form5,  &f.Form7,  &f.Form8,  &f.Form10, &f.Form16,
            &f.Form21, &f.Form29, &f.Form32, &f.Form33, &f.Form38};
  }
};

// A window of the current set of windows (tests make a fresh set often).
template <auto Member> ui::Form *win() { return &(app::forms().*Member); }
using WindowOf = ui::Form *(*)();

// What the menu bar shows, one line per entry a person can see, indented by
// depth: "---" a separator, "(...)" a greyed item, "..." a submenu, each
// entry's shortcut and check mark after it when it has one.
void outline(const QList<QAction *> &actions, int depth, QStringList &out) {
  for (QAction *a : actions) {
    // A hidden entry is skipped together with everything under it.
    if (!a->isVisible())
      continue;
    // The separator test comes before the enabled test, so a greyed separator still shows as
    // "---".
    QString line = a->isSeparator() ? QStringLiteral("---")
                   : a->isEnabled() ? a->text()
                                    : QLatin1Char('(') + a->text() + QLatin1Char(')');
    if (a->menu())
      line += QStringLiteral("...");
    if (!a->shortcut().isEmpty())
      line += QLatin1Char(' ') + a->shortcut().toString();
    if (a->isCheckable())
      line += QStringLiteral(" [check]");
    // The indent is two spaces per level: a depth-2 entry gets four spaces, as in "    (Show
    // Decimal Digits)".
    out.append(QString(qsizetype{depth} * 2, QLatin1Char(' ')) + line);
    if (QMenu *sub = a->menu())
      outline(sub->actions(), depth + 1, out);
  }
}

// The items a person can choose: shown, not greyed, not opening a submenu.
void choosable(const QList<QAction *> &actions, std::vector<QAction *> &out) {
  for (QAction *a : actions) {
    // A greyed or hidden submenu drops all of its entries, and a submenu itself is never added,
    // only the entries under it.
    if (!a->isVisible() || !a->isEnabled() || a->isSeparator())
      continue;
    if (QMenu *sub = a->menu())
      choosable(sub->actions(), out);
    else
      out.push_back(a);
  }
}

TEST_F(CommandsTest, MenuBarShowsItsMenusWithGreyedAndHiddenItems) {
  QStringList shown;
  outline(app::forms().MDIForm1.menuBar()->actions(), 0, shown);
  const QStringList expected = {
      QStringLiteral("File..."),
      QStringLiteral("  Windows Address Book"),
      QStringLiteral("  ---"),
      QStringLiteral("  (Insurance Companies)"),
      QStringLiteral("  ---"),
      QStringLiteral("  Secretaries Pass Time Music"),
      QStringLiteral("  ---"),
      QStringLiteral("  Exit"),
      QStringLiteral("Appointments..."),
      QStringLiteral("  (Add Patient Appointment)"),
      QStringLiteral("  View Appointments"),
      QStringLiteral("  ---"),
      QStringLiteral("  (Add Patient Recall)"),
      QStringLiteral("  (View Recalls)"),
      QStringLiteral("  ---"),
      QStringLiteral("  Holidays/UnAvailable Dates"),
      QStringLiteral("Accounting..."),
      QStringLiteral("  (Patients Balances Report)"),
      QStringLiteral("  ---"),
      QStringLiteral("  (Patients Payments Report)"),
      QStringLiteral("  ---"),
      QStringLiteral("  Expenses"),
      QStringLiteral("  (Expenses Report)"),
      QStringLiteral("  ---"),
      QStringLiteral("  Options..."),
      QStringLiteral("    (Show Decimal Digits)"),
      QStringLiteral("    (Show Comma Separator)"),
      QStringLiteral("    (Activate 000 Addition)"),
      QStringLiteral("Utilities..."),
      QStringLiteral("  (Backup DataBase)"),
      QStringLiteral("  (Restore DataBase / Backup To)"),
      QStringLiteral("  (Compact and Repair DataBase)"),
      QStringLiteral("  (Change DataBase Password)"),
      QStringLiteral("  ---"),
      QStringLiteral("  (Export DataBase)"),
      QStringLiteral("  (Import DataBase)"),
      QStringLiteral("  ---"),
      QStringLiteral("  Options..."),
      QStringLiteral("    (Bypass Password)"),
      QStringLiteral("    Language..."),
      QStringLiteral("      English"),
      QStringLiteral("      (French)"),
      QStringLiteral("      (Arabic)"),
      QStringLiteral("Help..."),
      QStringLiteral("  Help"),
      QStringLiteral("  ---"),
      QStringLiteral("  About"),
  };
  // On failure the whole outline is printed one entry per line, so any difference can be read off
  // directly.
  EXPECT_EQ(shown, expected) << shown.join(QLatin1Char('\n')).toStdString();
}

// Every item a person can choose does something they notice, English aside
// (the only language there is, already chosen).
TEST_F(CommandsTest, EveryChoosableItemActsEnglishAside) {
  std::vector<QAction *> items;
  choosable(app::forms().MDIForm1.menuBar()->actions(), items);
  // Captions are kept rather than action pointers, because each round rebuilds the windows and
  // looks the item up again in the menu bar that is current after the rebuild.
  QStringList captions;
  for (QAction *a : items)
    captions.append(a->text());
  for (const QString &caption : captions) {
    SCOPED_TRACE(caption.toStdString());
    app::resetForms();
    form1().show();
    // The password box is forced visible, so a command that hides it counts as having acted.
    form1().Text1->setVisible(true);
    // These baselines are taken after the reset, so only the one triggered item can change them.
    const Form1::Section frameBefore = form1().ActiveFrameName;
    const int soundsBefore = sounds().plays;
    const size_t shellBefore = shell->requests.size();
    const int endsBefore = ui::endProgramRequests;
    std::vector<QAction *> now;
    choosable(app::forms().MDIForm1.menuBar()->actions(), now);
    const auto it =
        std::find_if(now.begin(), now.end(), [&](QAction *a) { return a->text() == caption; });
    ASSERT_NE(it, now.end());
    (*it)->trigger();
    bool opened = false;
    for (ui::Form *f : windows())
      opened = opened || f->isLoaded();
    // Any one of these counts as something a person notices: a window loaded, a sound, a shell
    // call, a request to end the program, the password box hidden or a different section in front.
    const bool acted = opened || sounds().plays != soundsBefore ||
                       shell->requests.size() != shellBefore ||
                       ui::endProgramRequests != endsBefore || !passwordShown() ||
                       form1().ActiveFrameName != frameBefore;
    // English is the one item expected to change nothing.
    EXPECT_EQ(acted, caption != QStringLiteral("English"));
  }
}

TEST_F(CommandsTest, EveryCommandReachesItsWindowThroughItsMenuItem) {
  const struct {
    const char *item;
    WindowOf opens;
  } rows[] = {
      {"PViewAppointments", win<&app::Forms::Form5>},
      {"PHolidaysandNonAvailableDates", win<&app::Forms::Form21>},
      {"PExpanses", win<&app::Forms::Form4>},
      {"PHelp1", win<&app::Forms::Form16>},
      {"PAbout", win<&app::Forms::Form38>},
  };
  for (const auto &r : rows) {
    SCOPED_TRACE(r.item);
    // A fresh set of windows for each row keeps one row's window from showing up as loaded in the
    // next.
    app::resetForms();
    form1().show();
    QAction *a = action(QString::fromLatin1(r.item));
    ASSERT_NE(a, nullptr);
    a->trigger();
    for (ui::Form *f : windows())
      EXPECT_EQ(f->isLoaded(), f == r.opens()) << f->name().toStdString();
    // Every command in this table also hides the password box.
    EXPECT_FALSE(passwordShown());
  }
}

TEST_F(CommandsTest, ToolbarAndExaminationButtonsReachTheirWindowsByMouse) {
  const struct {
    // Buttons are fetched through functions because resetForms replaces the windows each round, so
    // a button must be taken from the current set after the reset.
    std::function<ui::CommandButton &()> button;
    WindowOf opens; // null: nothing opens
    bool hidesPassword;
  } rows[] = {
      {[] { return std::ref(*form1().CmdFind); }, win<&app::Forms::Form7>, true},
      {[] { return std::ref(*form1().CommandHelp); }, win<&app::Forms::Form16>, true},
      {[] { return std::ref(form1().CmdExaminationEdit(0)); }, win<&app::Forms::Form32>, false},
      {[] { return std::ref(form1().CmdExaminationEdit(1)); }, win<&app::Forms::Form10>, false},
      {[] { return std::ref(form1().CmdExaminationEdit(5)); }, win<&app::Forms::Form29>, false},
      {[] { return std::ref(form1().CmdExaminationEdit(6)); }, win<&app::Forms::Form8>, false},
      {[] { return std::ref(form1().CmdExaminationEdit(21)); }, win<&app::Forms::Form33>, false},
      {[] { return std::ref(form1().CmdExaminationEdit(2)); }, nullptr, false},
      {[] { return std::ref(form1().CmdExaminationEdit(18)); }, nullptr, false},
  };
  for (const auto &r : rows) {
    app::resetForms();
    form1().show();
    form1().CmdTeethChart_Click(); // the examination buttons' section in front
    form1().Text1->setVisible(true);
    ui::CommandButton &b = r.button();
    SCOPED_TRACE(b.name().toStdString() + "(" + std::to_string(b.index()) + ")");
    QTest::mouseClick(b.widget(), Qt::LeftButton);
    for (ui::Form *f : windows())
      EXPECT_EQ(f->isLoaded(), r.opens && f == r.opens()) << f->name().toStdString();
    // The toolbar buttons hide the password box; the examination buttons leave it shown.
    EXPECT_EQ(passwordShown(), !r.hidesPassword);
  }
}

TEST_F(CommandsTest, EveryWindowShowsTheHandOnlyOnButtonsThatAct) {
  for (ui::Form *w : windows()) {
    w->show();
    // The promotion window's scroller thumb acts through its mouse handlers.
    const bool promotion = w == &app::forms().Form38;
    // The promotion window's Command1 is exempt from the rule that the hand pointer appears only
    // on buttons that act.
    expectHandOnlyWhereAButtonActs(*w, promotion ? QStringList{QStringLiteral("Command1")}
                                                 : QStringList{});
  }
}

TEST_F(CommandsTest, EnglishDoesNothingAndGreyedItemsCannotBeChosen) {
  const int soundsBefore = sounds().plays;
  const int endsBefore = ui::endProgramRequests;
  action(QStringLiteral("PEnglish"))->trigger();
  for (const char *greyed : {"PInsuranceCompanies", "PFrench", "PBackupDataBase"})
    action(QString::fromLatin1(greyed))->trigger();
  // None of the four triggers may play a sound, call the shell, request an end, hide the password
  // box or load a window.
  EXPECT_EQ(sounds().plays, soundsBefore);
  EXPECT_TRUE(shell->requests.empty());
  EXPECT_TRUE(passwordShown());
  EXPECT_EQ(ui::endProgramRequests, endsBefore);
  for (ui::Form *f : windows())
    EXPECT_FALSE(f->isLoaded()) << f->name().toStdString();
}

TEST_F(CommandsTest, AboutTwicePlaysTwiceAndHelpCutsTheAboutSoundOff) {
  const QByteArray about = platform::loadResData(platform::ResAboutSound);
  const QByteArray click = platform::loadResData(platform::ResClickSound);
  const int before = sounds().plays;
  action(QStringLiteral("PAbout"))->trigger();
  // The window pointer is taken after the first trigger, so the second trigger can be checked to
  // reuse it.
  QWidget *first = app::forms().Form38.window();
  EXPECT_EQ(sounds().last, about);
  action(QStringLiteral("PAbout"))->trigger();
  EXPECT_EQ(app::forms().Form38.window(), first) << "the same window, not a new one";
  EXPECT_EQ(sounds().plays, before + 2);
  // The patient window keeps the about sound's bytes in SoundBuffer after both plays.
  EXPECT_EQ(form1().SoundBuffer, about);

  QTest::mouseClick(form1().CommandHelp->widget(), Qt::LeftButton);
  EXPECT_EQ(sounds().plays, before + 3);
  // The help button plays the click sound, which becomes the last one played.
  EXPECT_EQ(sounds().last, click);
  EXPECT_TRUE(app::forms().Form16.isLoaded());
}

TEST_F(CommandsTest, ExitEndsAtOnceWhileTheTunePlaysAndLeavesItsFile) {
  action(QStringLiteral("PSecretariesPassTime"))->trigger();
  const QString tune = windir.filePath(QStringLiteral("mm.mid"));
  // The music item writes the tune into the test's windir before playing it.
  ASSERT_TRUE(QFile::exists(tune));
  const int before = ui::endProgramRequests;
  action(QStringLiteral("PExit"))->trigger();
  // Exit makes exactly one request to end the program.
  EXPECT_EQ(ui::endProgramRequests, before + 1);
  EXPECT_TRUE(form1().isLoaded()) << "no unload handler runs";
  EXPECT_TRUE(QFile::exists(tune));
}

// A shell that notes the patient window's pointer while the call is made.
class CursorShell : public platform::RecordingShell {
public:
  platform::ShellOutcome execute(const platform::ShellRequest &r) override {
    // The cursor is read while the shell call is in progress, before the base class records the
    // request.
    cursorDuringCall = app::forms().Form1.client()->cursor().shape();
    return RecordingShell::execute(r);
  }
  // Arrow is the default, so a shell that is never called reads as arrow.
  Qt::CursorShape cursorDuringCall = Qt::ArrowCursor;
};

TEST_F(CommandsTest, AddressBookReportsOnlyACallThatFailed) {
  const struct {
    platform::ShellOutcome outcome;
    QStringList messages;
  } rows[] = {
      {platform::ShellOutcome::Started, {}},
      {platform::ShellOutcome::NotFound, {}},
      {platform::ShellOutcome::CallFailed, {QStringLiteral("Microsoft Office not Installed")}},
  };
  for (const auto &r : rows) {
    SCOPED_TRACE(static_cast<int>(r.outcome));
    auto s = std::make_unique<CursorShell>();
    // The reference is taken before the pointer is moved into the platform, so the shell can still
    // be inspected afterwards.
    CursorShell &cs = *s;
    cs.outcome = r.outcome;
    platform::setShell(std::move(s));
    // Messages and titles are cleared for each row, so every row's messages are checked on their
    // own.
    messages.clear();
    titles.clear();
    action(QStringLiteral("PWindowsAddressBook"))->trigger();
    ASSERT_EQ(cs.requests.size(), 1u);
    EXPECT_EQ(cs.requests[0].operation, QStringLiteral("open"));
    EXPECT_EQ(cs.requests[0].file, QStringLiteral("WAB.EXE"));
    EXPECT_EQ(cs.requests[0].parameters, QString());
    EXPECT_EQ(cs.requests[0].directory, QString());
    EXPECT_EQ(cs.requests[0].showMode, 1);
    // During the call the patient window shows its own bitmap pointer, and it is back to an arrow
    // once the call returns.
    EXPECT_EQ(cs.cursorDuringCall, Qt::BitmapCursor) << "the window's own pointer";
    EXPECT_EQ(form1().client()->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(messages, r.messages);
    // When a message appears, its box carries the program's title.
    for (const QString &title : titles)
      EXPECT_EQ(title, QStringLiteral("Clinova")) << "the program's title";
    EXPECT_TRUE(passwordShown());
  }
}

TEST(DesktopShellTest, AddressBookMapsToTheDesktopsContactsProgram) {
  QTemporaryDir bin;
  const QByteArray path = qgetenv("PATH");
  // With PATH pointing only at an empty temporary folder, no contacts program can be found, so the
  // result is NotFound.
  qputenv("PATH", bin.path().toLocal8Bit());
  platform::DesktopShell desktop;
  platform::ShellRequest wab;
  wab.file = QStringLiteral("WAB.EXE");
  EXPECT_EQ(desktop.execute(wab), platform::ShellOutcome::NotFound) << "none installed";

  const QString contacts = bin.filePath(QStringLiteral("gnome-contacts"));
  {
    QFile f(contacts);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The script just exits with status 0, which is all the Started outcome needs.
    f.write("#!/bin/sh\nexit 0\n");
  }
  // The owner-execute bit makes the script runnable, so WAB.EXE resolves to it and execute returns
  // Started.
  QFile::setPermissions(contacts, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(platform::resolveProgram(QStringLiteral("WAB.EXE")), contacts);
  EXPECT_EQ(desktop.execute(wab), platform::ShellOutcome::Started);
  // PATH is put back so later tests see the original search path.
  qputenv("PATH", path);
}

} // namespace

// The patient window's menus, toolbar and section buttons reach their
// commands; the address book and the help and about sounds.
#include "../program_fixture.h"
#include "../window_checks.h"
#include "app/forms.h"
#include "platform/resources.h"
#include "platform/shell.h"
#include "platform/sound_player.h"
#include "testing/doubles.h"
#include "ui/msgbox.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class CommandsTest : public ProgramTest {
protected:
  static platform::RecordingSoundPlayer &sounds() {
    return static_cast<platform::RecordingSoundPlayer &>(platform::soundPlayer());
  }
  // The frame's menu bar action of a menu item, found by name at any depth.
  static QAction *action(const QString &name) {
    QMenuBar *bar = app::forms().MDIForm1.menuBar();
    for (QAction *a : bar->findChildren<QAction *>())
      if (a->objectName() == name)
        return a;
    for (QMenu *m : bar->findChildren<QMenu *>())
      if (m->objectName() == name)
        return m->menuAction();
    return nullptr;
  }
  bool passwordShown() const { return form1().Text1->visible(); }
  // Every window the patient window's commands can open.
  static std::vector<ui::Form *> windows() {
    app::Forms &f = app::forms();
    return {&f.Form4,  &f.Form5,  &f.Form7,  &f.Form8,  &f.Form10, &f.Form16,
            &f.Form21, &f.Form29, &f.Form32, &f.Form33, &f.Form38};
  }
};

// A window of the current set of windows (tests make a fresh set often).
template <auto Member> ui::Form *win() { return &(app::forms().*Member); }
using WindowOf = ui::Form *(*)();

// The whole tree as the buyer sees it, depth first.
struct Expected {
  int depth;
  const char *name;
  const char *caption;
  bool enabled;
  bool visible;
};
constexpr bool on = true, off = false;
const Expected kTree[] = {
    {0, "PFile", "File", on, on},
    {1, "PWindowsAddressBook", "Windows Address Book", on, on},
    {1, "Step50", "", on, on},
    {1, "PInsuranceCompanies", "Insurance Companies", off, on},
    {1, "Step51", "", on, on},
    {1, "PSecretariesPassTime", "Secretaries Pass Time Music", on, on},
    {1, "Step57", "", on, on},
    {1, "PRestartrogram", "Restart Program", on, off},
    {1, "PExit", "Exit", on, on},
    {0, "PAppointments", "Appointments", on, on},
    {1, "PAddPatientAppointment", "Add Patient Appointment", off, on},
    {1, "PViewAppointments", "View Appointments", on, on},
    {1, "Step22", "", on, on},
    {1, "PAddRecall", "Add Patient Recall", off, on},
    {1, "PRecalls", "View Recalls", off, on},
    {1, "Step23", "", on, off},
    {1, "PTasks", "Tasks", on, off},
    {1, "Step15", "", on, on},
    {1, "PHolidaysandNonAvailableDates", "Holidays/UnAvailable Dates", on, on},
    {1, "Step5", "", on, off},
    {1, "PReminders", "Reminders", on, off},
    {0, "PAccounting", "Accounting", on, on},
    {1, "PPatientsBalanceReport", "Patients Balances Report", off, on},
    {1, "PInsuranceClaimsPendingReport", "Pending Insurance Claims Report", on, off},
    {1, "Step18", "", on, on},
    {1, "PPatientsPaymentsReport", "Patients Payments Report", off, on},
    {1, "Step20", "", on, on},
    {1, "PExpanses", "Expenses", on, on},
    {1, "pExpansesReport", "Expenses Report", off, on},
    {1, "Step21", "", on, off},
    {1, "PBalanceSheet", "Balance Sheet", on, off},
    {1, "Step65", "", on, off},
    {1, "PPStock", "Stock", on, off},
    {2, "PPOrderItem", "Order Item", off, on},
    {2, "PReceiveItem", "Receive Item", off, on},
    {2, "POnOrderItems", "On Order Items", off, on},
    {2, "PStockReport", "Stock Report", off, on},
    {1, "Step58", "", on, on},
    {1, "AcctingOtions", "Options", on, on},
    {2, "PShowDecimalDigits", "Show Decimal Digits", off, on},
    {2, "PShowCommaSeparator", "Show Comma Separator", off, on},
    {2, "PActivateThousands", "Activate 000 Addition", off, on},
    {0, "PUtilities", "Utilities", on, on},
    {1, "PShowInactiveDataBase", "Show Inactive DataBase", off, off},
    {1, "PBackupDataBase", "Backup DataBase", off, on},
    {1, "PRestoreDataBase", "Restore DataBase / Backup To", off, on},
    {1, "PCompactRepairDataBase", "Compact and Repair DataBase", off, on},
    {1, "PChangeDataBasePassword", "Change DataBase Password", off, on},
    {1, "PInitializeDataBase", "Initialize DataBase", off, off},
    {1, "Step2", "", on, on},
    {1, "PExport", "Export DataBase", off, on},
    {1, "PImport", "Import DataBase", off, on},
    {1, "Step7", "", on, off},
    {1, "PMultimediaElectronicFiling", "Multimedia/Electronic Filing", on, off},
    {1, "Step11", "", on, on},
    {1, "PUOptions", "Options", on, on},
    {2, "PBypassPassword", "Bypass Password", off, on},
    {2, "PLanguage", "Language", on, on},
    {3, "PEnglish", "English", on, on},
    {3, "PFrench", "French", off, on},
    {3, "PArabic", "Arabic", off, on},
    {1, "PPasswordwhenDeletingrecords", "Password when Deleting records", on, off},
    {0, "PHelp", "Help", on, on},
    {1, "PHelp1", "Help", on, on},
    {1, "StepH1", "", on, on},
    {1, "PAbout", "About", on, on},
};

struct Seen {
  int depth;
  QAction *action;
};

void walk(const QList<QAction *> &actions, int depth, std::vector<Seen> &out) {
  for (QAction *a : actions) {
    out.push_back({depth, a});
    if (QMenu *sub = a->menu())
      walk(sub->actions(), depth + 1, out);
  }
}

TEST_F(CommandsTest, MenuBarCarriesTheWholeTreeWithItsStates) {
  std::vector<Seen> seen;
  walk(app::forms().MDIForm1.menuBar()->actions(), 0, seen);
  ASSERT_EQ(seen.size(), std::size(kTree));
  for (size_t i = 0; i < seen.size(); ++i) {
    const Expected &e = kTree[i];
    QAction *a = seen[i].action;
    const QString name = a->menu() ? a->menu()->objectName() : a->objectName();
    SCOPED_TRACE(e.name);
    EXPECT_EQ(seen[i].depth, e.depth);
    EXPECT_EQ(name, QString::fromLatin1(e.name));
    EXPECT_EQ(a->isSeparator(), QByteArray(e.caption).isEmpty());
    if (!a->isSeparator()) {
      EXPECT_EQ(a->text(), QString::fromLatin1(e.caption));
    }
    // A hidden action reports itself disabled too: the model keeps both.
    const ui::MenuItem *item = form1().menu(name);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->enabled, e.enabled);
    EXPECT_EQ(item->visible, e.visible);
    EXPECT_EQ(a->isVisible(), e.visible);
    if (e.visible) {
      EXPECT_EQ(a->isEnabled(), e.enabled);
    }
    EXPECT_FALSE(a->isCheckable());
    EXPECT_TRUE(a->shortcut().isEmpty());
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
    app::resetForms();
    form1().show();
    QAction *a = action(QString::fromLatin1(r.item));
    ASSERT_NE(a, nullptr);
    a->trigger();
    for (ui::Form *f : windows())
      EXPECT_EQ(f->isLoaded(), f == r.opens()) << f->name().toStdString();
    EXPECT_FALSE(passwordShown());
  }
}

TEST_F(CommandsTest, ToolbarAndExaminationButtonsReachTheirWindowsByMouse) {
  const struct {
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
    EXPECT_EQ(passwordShown(), !r.hidesPassword);
  }
}

TEST_F(CommandsTest, EveryWindowShowsTheHandOnlyOnButtonsThatAct) {
  for (ui::Form *w : windows()) {
    w->show();
    // The promotion window's scroller thumb acts through its mouse handlers.
    const bool promotion = w == &app::forms().Form38;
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
  QWidget *first = app::forms().Form38.window();
  EXPECT_EQ(sounds().last, about);
  action(QStringLiteral("PAbout"))->trigger();
  EXPECT_EQ(app::forms().Form38.window(), first) << "the same window, not a new one";
  EXPECT_EQ(sounds().plays, before + 2);
  EXPECT_EQ(form1().SoundBuffer, about);

  QTest::mouseClick(form1().CommandHelp->widget(), Qt::LeftButton);
  EXPECT_EQ(sounds().plays, before + 3);
  EXPECT_EQ(sounds().last, click);
  EXPECT_TRUE(app::forms().Form16.isLoaded());
}

TEST_F(CommandsTest, ExitEndsAtOnceWhileTheTunePlaysAndLeavesItsFile) {
  action(QStringLiteral("PSecretariesPassTime"))->trigger();
  const QString tune = windir.filePath(QStringLiteral("mm.mid"));
  ASSERT_TRUE(QFile::exists(tune));
  const int before = ui::endProgramRequests;
  action(QStringLiteral("PExit"))->trigger();
  EXPECT_EQ(ui::endProgramRequests, before + 1);
  EXPECT_TRUE(form1().isLoaded()) << "no unload handler runs";
  EXPECT_TRUE(QFile::exists(tune));
}

// A shell that notes the patient window's pointer while the call is made.
class CursorShell : public platform::RecordingShell {
public:
  platform::ShellOutcome execute(const platform::ShellRequest &r) override {
    cursorDuringCall = app::forms().Form1.client()->cursor().shape();
    return RecordingShell::execute(r);
  }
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
    CursorShell &cs = *s;
    cs.outcome = r.outcome;
    platform::setShell(std::move(s));
    messages.clear();
    titles.clear();
    action(QStringLiteral("PWindowsAddressBook"))->trigger();
    ASSERT_EQ(cs.requests.size(), 1u);
    EXPECT_EQ(cs.requests[0].operation, QStringLiteral("open"));
    EXPECT_EQ(cs.requests[0].file, QStringLiteral("WAB.EXE"));
    EXPECT_EQ(cs.requests[0].parameters, QString());
    EXPECT_EQ(cs.requests[0].directory, QString());
    EXPECT_EQ(cs.requests[0].showMode, 1);
    EXPECT_EQ(cs.cursorDuringCall, Qt::BitmapCursor) << "the window's own pointer";
    EXPECT_EQ(form1().client()->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(messages, r.messages);
    for (const QString &title : titles)
      EXPECT_EQ(title, QStringLiteral("Clinova")) << "the program's title";
    EXPECT_TRUE(passwordShown());
  }
}

TEST(DesktopShellTest, AddressBookMapsToTheDesktopsContactsProgram) {
  QTemporaryDir bin;
  const QByteArray path = qgetenv("PATH");
  qputenv("PATH", bin.path().toLocal8Bit());
  platform::DesktopShell desktop;
  platform::ShellRequest wab;
  wab.file = QStringLiteral("WAB.EXE");
  EXPECT_EQ(desktop.execute(wab), platform::ShellOutcome::NotFound) << "none installed";

  const QString contacts = bin.filePath(QStringLiteral("gnome-contacts"));
  {
    QFile f(contacts);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\nexit 0\n");
  }
  QFile::setPermissions(contacts, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(platform::resolveProgram(QStringLiteral("WAB.EXE")), contacts);
  EXPECT_EQ(desktop.execute(wab), platform::ShellOutcome::Started);
  qputenv("PATH", path);
}

} // namespace

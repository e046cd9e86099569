// The patient window's menu bar, shown by the frame while the window is open.
#include "patient/patient_window.h"
#include "ui/end_program.h"

namespace {

// One row of the flat menu table. depth says how deep the row sits, and enabled and visible are
// copied onto the built item.
struct Item {
  int depth; // 0: top menu, 1: its item, 2 and 3: submenu items
  const char *name;
  const char *caption; // "-": a separator
  bool enabled;
  bool visible;
};

constexpr bool on = true, off = false;

// Rows are in menu order. A row at depth d above 0 hangs under the latest earlier row at depth d −
// 1, so each such row needs one above it. For example, PEnglish goes under PLanguage, which goes
// under PUOptions and PUtilities. A separator also becomes the latest item at its depth.
const Item kMenus[] = {
    {0, "PFile", "File", on, on},
    {1, "PWindowsAddressBook", "Windows Address Book", on, on},
    {1, "Step50", "-", on, on},
    {1, "PInsuranceCompanies", "Insurance Companies", off, on},
    {1, "Step51", "-", on, on},
    {1, "PSecretariesPassTime", "Secretaries Pass Time Music", on, on},
    {1, "Step57", "-", on, on},
    {1, "PRestartrogram", "Restart Program", on, off},
    {1, "PExit", "Exit", on, on},
    {0, "PAppointments", "Appointments", on, on},
    {1, "PAddPatientAppointment", "Add Patient Appointment", off, on},
    {1, "PViewAppointments", "View Appointments", on, on},
    {1, "Step22", "-", on, on},
    {1, "PAddRecall", "Add Patient Recall", off, on},
    {1, "PRecalls", "View Recalls", off, on},
    {1, "Step23", "-", on, off},
    {1, "PTasks", "Tasks", on, off},
    {1, "Step15", "-", on, on},
    {1, "PHolidaysandNonAvailableDates", "Holidays/UnAvailable Dates", on, on},
    {1, "Step5", "-", on, off},
    {1, "PReminders", "Reminders", on, off},
    {0, "PAccounting", "Accounting", on, on},
    {1, "PPatientsBalanceReport", "Patients Balances Report", off, on},
    {1, "PInsuranceClaimsPendingReport", "Pending Insurance Claims Report", on, off},
    {1, "Step18", "-", on, on},
    {1, "PPatientsPaymentsReport", "Patients Payments Report", off, on},
    {1, "Step20", "-", on, on},
    {1, "PExpanses", "Expenses", on, on},
    {1, "pExpansesReport", "Expenses Report", off, on},
    {1, "Step21", "-", on, off},
    {1, "PBalanceSheet", "Balance Sheet", on, off},
    {1, "Step65", "-", on, off},
    {1, "PPStock", "Stock", on, off},
    {2, "PPOrderItem", "Order Item", off, on},
    {2, "PReceiveItem", "Receive Item", off, on},
    {2, "POnOrderItems", "On Order Items", off, on},
    {2, "PStockReport", "Stock Report", off, on},
    {1, "Step58", "-", on, on},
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
    {1, "Step2", "-", on, on},
    {1, "PExport", "Export DataBase", off, on},
    {1, "PImport", "Import DataBase", off, on},
    {1, "Step7", "-", on, off},
    {1, "PMultimediaElectronicFiling", "Multimedia/Electronic Filing", on, off},
    {1, "Step11", "-", on, on},
    {1, "PUOptions", "Options", on, on},
    {2, "PBypassPassword", "Bypass Password", off, on},
    {2, "PLanguage", "Language", on, on},
    {3, "PEnglish", "English", on, on},
    {3, "PFrench", "French", off, on},
    {3, "PArabic", "Arabic", off, on},
    {1, "PPasswordwhenDeletingrecords", "Password when Deleting records", on, off},
    {0, "PHelp", "Help", on, on},
    {1, "PHelp1", "Help", on, on},
    {1, "StepH1", "-", on, on},
    {1, "PAbout", "About", on, on},
};

} // namespace

void Form1::buildMenus() {
  // One slot per depth from 0 to 3, all null at first. A depth of 4 or more would fall outside the
  // array.
  ui::MenuItem *parents[4] = {};
  for (const Item &i : kMenus) {
    const QString name = QString::fromLatin1(i.name);
    const QString caption = QString::fromLatin1(i.caption);
    // Depth 0 opens a top menu. A "-" caption adds a separator under the parent, and anything else
    // adds a normal item there.
    ui::MenuItem &item = i.depth == 0                    ? topMenu(name, caption)
                         : caption == QLatin1String("-") ? parents[i.depth - 1]->addSeparator(name)
                                                         : parents[i.depth - 1]->add(name, caption);
    item.enabled = i.enabled;
    item.visible = i.visible;
    // Recorded after its flags are set, so the rows that follow at the next depth attach to it.
    parents[i.depth] = &item;
  }
  // These eight items are the only ones given a click handler here. The rest open nothing when
  // chosen, whether enabled or not.
  menu(QStringLiteral("PSecretariesPassTime"))->onClick = [this] { PSecretariesPassTime_Click(); };
  menu(QStringLiteral("PExit"))->onClick = [this] { PExit_Click(); };
  menu(QStringLiteral("PWindowsAddressBook"))->onClick = [this] { PWindowsAddressBook_Click(); };
  menu(QStringLiteral("PViewAppointments"))->onClick = [this] { PViewAppointments_Click(); };
  menu(QStringLiteral("PHolidaysandNonAvailableDates"))->onClick = [this] {
    PHolidaysandNonAvailableDates_Click();
  };
  menu(QStringLiteral("PExpanses"))->onClick = [this] { PExpanses_Click(); };
  menu(QStringLiteral("PHelp1"))->onClick = [this] { PHelp1_Click(); };
  menu(QStringLiteral("PAbout"))->onClick = [this] { PAbout_Click(); };
}

// Exiting from the menu ends the whole program, as closing the window does.
void Form1::PExit_Click() { ui::endProgram(); }

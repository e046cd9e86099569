// FrameAccounts: balances, payments, the account and its totals, balance
// details, pending claims and notes.
#include "patient/patient_window.h"
#include "patient/sections/section_style.h"

// Lays the account frame out top to bottom; children go into in, Frame1 or the strips returned by
// buttonStrip, with rectangles relative to that container.
void Form1::designAccountSection() {
  using namespace section_style;
  ui::Container *in = FrameAccounts.get();

  label(in, {120, 360, 1500, 255}, fieldLabel("Patient Balance", kCaption));
  // txtFields 15 is the patient balance; record 1 writes 500 into it.
  textBox(txtFields, 15, in, {1680, 330, 1500, 285}, dataBox(100));
  label(in, {120, 720, 1500, 255}, fieldLabel("Family Balance", kCaption));
  textBox(in, {1680, 690, 1500, 285}, dataBox());
  label(in, {120, 1080, 1500, 255}, fieldLabel("Show", kCaption));
  // Both options copy these props and add their own caption; Account is the one set at start.
  const ui::Props choice = {.font = ui::arialBold(), .foreColor = ui::kRed};
  ui::Props balance = choice;
  balance.caption = QStringLiteral("Balance");
  option(OptShowAccountBalance, in, {1680, 1050, 1140, 255}, balance);
  ui::Props account = choice;
  account.caption = QStringLiteral("Account");
  option(OptionAccountSummary, in, {2880, 1050, 1140, 255}, account).setValue(true);

  frame(Frame1, in, {4200, 240, 6650, 1140},
        sectionFrame("Payments - Discounts - Additional Fees"));
  ui::Container *pay = Frame1.get();
  label(pay, {150, 375, 1050, 255}, fieldLabel("Transaction", kCaption));
  combo(ComboPayment, pay, {1260, 330, 2700, 315}, dataBox());
  label(pay, {4110, 375, 450, 255}, fieldLabel("Date", kCaption));
  combo(Combo3, pay, {4620, 330, 1440, 315}, dataBox());
  label(pay, {150, 765, 1050, 255}, fieldLabel("Amount", kCaption));
  textBox(pay, {1260, 735, 1200, 285}, dataBox());
  label(pay, {2580, 765, 600, 255}, fieldLabel("Notes", kCaption));
  textBox(pay, {3180, 735, 2880, 285}, dataBox());
  button(CmdAccountMakePayment, pay, {6165, 705, 375, 345},
         pictureButton("account-payment", "", false));
  // It has no tooltip; a screen reader still needs its name.
  CmdAccountMakePayment->widget()->setAccessibleName(QStringLiteral("Make Payment"));

  // The account: a strip of bill commands over the list of bills.
  ui::PictureBox &bills = buttonStrip(*this, in, {120, 1500, 10730, 405}, "Account");
  // Shared by the Details check box here and the one on the balance strip.
  const ui::Props details = {
      .caption = QStringLiteral("Details"), .font = ui::arialBold(), .foreColor = ui::kLightText};
  checkBox(CheckAccountDetails, &bills, {7110, 75, 1140, 255}, details);
  // Every bill command sits on a strip of 5.5 steps; slots run 0, 1, 2 then 3.5 and 4.5, so print
  // and save stand apart from the first three.
  auto bill = [&](ui::Ref<ui::CommandButton> &b, double slot, const char *picture,
                  const char *tip) {
    button(b, &bills, stripSlot(bills, 5.5, slot), pictureButton(picture, tip, false));
  };
  // CmdAccounts1 is indexed apart from placement: 0 and 4 on this strip, 2 and 3 on the balance
  // strip.
  button(CmdAccounts1, 0, &bills, stripSlot(bills, 5.5, 0),
         pictureButton("account-new-bill", "Add New Bill", false));
  bill(CmdAcctgEdit, 1, "account-edit-bill", "Edit Bill");
  bill(CmdAccountsDelete, 2, "account-delete", "Delete");
  button(CmdAccounts1, 4, &bills, stripSlot(bills, 5.5, 3.5),
         pictureButton("account-print", "Print Statement", false));
  bill(CommandSave, 4.5, "account-save", "Save");

  ListSheet accountList(*this, in, {120, 1965, 10730, 1560},
                        {{"Description", 3000},
                         {"Location", 2250},
                         {"Date", 1275},
                         {"Fee", 1500},
                         {"Patient Payment", 0}});
  auto amount = [](const char *caption) {
    ui::Props p = listCell(caption);
    p.alignment = ui::Align::Right;
    return p;
  };
  // LabelFill 23 to 27 form the one sample bill; PFillTextsData shows them only for record 1.
  label(LabelFill, 23, &accountList.box(), accountList.cell(0, 0), listCell("Appendix Removal"));
  label(LabelFill, 24, &accountList.box(), accountList.cell(0, 1), listCell("Hospital Jitawi"));
  label(LabelFill, 25, &accountList.box(), accountList.cell(0, 2), listCell("15/11/2003"));
  // Fee and payment cells go through amount so their figures align right, like the totals below.
  label(LabelFill, 26, &accountList.box(), accountList.cell(0, 3), amount("1500"));
  label(LabelFill, 27, &accountList.box(), accountList.cell(0, 4), amount("1000"));

  // The totals sit under the fee and payment columns.
  ui::Props total = fieldLabel("Total: ", kCaption);
  total.alignment = ui::Align::Right;
  label(in, {5100, 3645, 900, 255}, total);
  ui::Props fees = fieldLabel("Fees", kCaption);
  fees.alignment = ui::Align::Right;
  label(in, {6045, 3645, 600, 255}, fees);
  ui::Props sum = dataBox();
  sum.alignment = ui::Align::Right;
  // txtFields 33 and 34 take the totals; record 1 writes 1500 and 1000, the same figures as the
  // bill's Fee and Patient Payment cells.
  textBox(txtFields, 33, in, {6705, 3600, 1380, 285}, sum);
  label(in, {8205, 3645, 960, 255}, fieldLabel("Payments", kCaption));
  textBox(txtFields, 34, in, {9225, 3600, 1370, 285}, sum);

  ui::PictureBox &balances = buttonStrip(*this, in, {120, 3990, 5250, 405}, "Balance Details");
  checkBox(CheckAccountBalanceDetails, &balances, {3180, 75, 1110, 255}, details);
  // Add and Delete take slots 0 and 1 of a two-step strip.
  button(CmdAccounts1, 2, &balances, stripSlot(balances, 2, 0),
         pictureButton("account-add", "Add", false));
  button(CmdAccounts1, 3, &balances, stripSlot(balances, 2, 1),
         pictureButton("account-remove", "Delete", false));
  // Drawn without rows: nothing fills it.
  const ListSheet balanceList(
      *this, in, {120, 4455, 5250, 1815},
      {{"Date", 1200}, {"Transaction", 1650}, {"Amount", 1125}, {"Notes", 0}});

  // The right-hand column starts at 5520, past the balance list ending at 5370, and its 5330 width
  // ends at 10850, level with the bills strip (120 + 10730).
  label(in, {5520, 4065, 5330, 255}, fieldLabel("Pending Insurance Claims", kCaption));
  textBox(in, {5520, 4455, 5330, 735}, memoBox());
  label(in, {5520, 5310, 5330, 255}, fieldLabel("Notes", kCaption));
  textBox(in, {5520, 5565, 5330, 705}, memoBox());
}

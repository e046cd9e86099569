/*
 * Checks that printing from the examination window loads the prescription window with a fixed
 * header followed by the medications box text, the focus on the prescription box and the caret at
 * its end. Edits to the other boxes survive a reprint while the window stays open, and either
 * closing button unloads it, so the next print starts from the design contents.
 */
#include "clinical_fixture.h"
#include "ui/font.h"

namespace {

const QString kHead = QStringLiteral("\r\n Date: 03/04/2004\r\n Ms Marenne Vostrel\r\n\r\n");

TEST_F(ClinicalTest, PrintBuildsThePrescriptionFromTheMedicationsBox) {
  // Only an empty medications box is replaced by the notice; three spaces count as text and are
  // copied unchanged, as are line breaks between medications.
  const struct {
    const char *medications, *prescribed;
  } cases[] = {
      {"", "(Medications TexBox is Empty. Enter Medications or Double Click Medications from the "
           "Medications List before Printing.)\r\n"},
      {"Advil 2 Tablets 3 Times/Day", "Advil 2 Tablets 3 Times/Day"},
      {"   ", "   "},
      {"Advil 2 Tablets 3 Times/Day\r\nTavanic  ", "Advil 2 Tablets 3 Times/Day\r\nTavanic  "},
  };
  // The examination is opened once; each case prints again into the prescription window that is
  // already loaded.
  openExam();
  for (const auto &c : cases) {
    exam().txtFields(3).setText(QLatin1String(c.medications));
    exam().CmdPrintRx_Click();
    QApplication::processEvents();
    ASSERT_TRUE(rx().isLoaded());
    const QString text = rx().TextPrintRx->text();
    EXPECT_EQ(text, kHead + QLatin1String(c.prescribed)) << c.medications;
    EXPECT_EQ(rx().window()->focusWidget(), rx().TextPrintRx->widget());
    EXPECT_EQ(rx().TextPrintRx->selStart(), text.size());
  }
  EXPECT_TRUE(exam().isLoaded()) << "the examination stays open beside it";
}

TEST_F(ClinicalTest, PrescriptionWindowKeepsEditsUntilClosedThenStartsAsDesigned) {
  // The header and footer rules are 114 underscores ending in CR LF.
  const QString rule = QString(114, QLatin1Char('_')) + QStringLiteral("\r\n");
  openExam();
  exam().CmdPrintRx_Click();
  Form26 &w = rx();
  EXPECT_EQ(w.TextDrInfo->text(),
            QStringLiteral("Dr Aldric MD\r\nZuvedezuri Raroved Edaridivo\r\n"));
  EXPECT_EQ(w.TextHeaderLine->text(), rule);
  EXPECT_EQ(w.TextFooterLine->text(), rule);
  EXPECT_EQ(w.TextFooter->text(), QStringLiteral("Jounieh Clinic M-F 9am-1pm Phone:\r\n"
                                                 "Beirut Clinic   M-F 2pm-6pm Phone:\r\n"));
  // Expected fonts are built with the same ui::toQFont conversion from face and point size.
  const QFont big = ui::toQFont({QStringLiteral("Times New Roman"), 14.25});
  const QFont small = ui::toQFont({QStringLiteral("Times New Roman"), 8.25});
  EXPECT_EQ(w.TextPrintRx->widget()->font(), big);
  for (ui::TextBox *box :
       {w.TextDrInfo.get(), w.TextHeaderLine.get(), w.TextFooterLine.get(), w.TextFooter.get()})
    EXPECT_EQ(box->widget()->font(), small);

  // A second print replaces only the prescription.
  w.TextDrInfo->setText(QStringLiteral("Dr Aldric MD, cardiology"));
  exam().txtFields(3).setText(QStringLiteral("Panadol 1 Tablets every 4 hours"));
  // Clicking the button, not just calling its handler, must also reprint and overwrite only the
  // prescription text.
  exam().CmdPrintRx->click();
  EXPECT_EQ(w.TextDrInfo->text(), QStringLiteral("Dr Aldric MD, cardiology"));
  EXPECT_EQ(w.TextPrintRx->text(), kHead + QStringLiteral("Panadol 1 Tablets every 4 hours"));

  // Either button closes it; the next print starts from the design contents.
  w.Command1->click();
  EXPECT_FALSE(w.isLoaded());
  // Printing after Command1 closed the window loads it afresh, so the edited box is back to its
  // design text.
  exam().CmdPrintRx->click();
  EXPECT_EQ(w.TextDrInfo->text(),
            QStringLiteral("Dr Aldric MD\r\nZuvedezuri Raroved Edaridivo\r\n"));
  w.Command2->click();
  EXPECT_FALSE(w.isLoaded());
}

} // namespace

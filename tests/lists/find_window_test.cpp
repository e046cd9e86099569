/*
 * Tests the Find Patients window, Form7: what it shows on opening, and that clicking Find Next and
 * then Filter leaves its controls, the patient window's field 2 and the current record as they
 * were, by comparing snapshots taken before and after.
 */
#include "app/record_navigation.h"
#include "lists_fixture.h"

namespace {

Form7 &form7() { return app::forms().Form7; }

// The combo's list entries in order; an empty list when listCount is 0.
QStringList items(const ui::ComboBox &c) {
  QStringList out;
  for (int i = 0; i < c.listCount(); ++i)
    out << c.list(i);
  return out;
}

TEST_F(ListsTest, FindWindowOffersItsFieldsAndShowsItsCriteria) {
  open(form7());
  Form7 &f = form7();
  EXPECT_EQ(f.caption(), QStringLiteral("Find Patients"));
  EXPECT_EQ(f.Combo1->text(), QStringLiteral("FirstName"));
  EXPECT_EQ(items(*f.Combo1), (QStringList{"FirstName", "LastName", "City"}));
  // The second criterion shows a field its own list does not offer.
  EXPECT_EQ(f.Combo2->text(), QStringLiteral("LastName"));
  EXPECT_EQ(items(*f.Combo2), QStringList{"FirstName"});
  EXPECT_EQ(f.Combo4->text(), QString());
  EXPECT_EQ(f.Combo4->listCount(), 0);
  EXPECT_FALSE(f.Image1->visible());
  EXPECT_EQ(f.Check1->value(), 0);
  EXPECT_EQ(f.Frame3->caption(), QStringLiteral("Enter Part of  or  Whole Patient Name"));
  EXPECT_EQ(f.PFilterRecords->toolTip(),
            QStringLiteral("Filter will show only the Records that match your Search Critirea"));
}

// Everything a click could have changed, in this window and the patient window.
QStringList snapshot() {
  // One string per control: name and visible flag, then text, index, list or value by kind, so any
  // change to one of them makes the snapshots differ.
  QStringList out;
  for (const auto &c : form7().controls()) {
    QString state = c->name() + QLatin1Char(':') + QString::number(c->visible());
    if (auto *t = dynamic_cast<ui::TextBox *>(c.get()))
      state += t->text();
    else if (auto *b = dynamic_cast<ui::ComboBox *>(c.get()))
      state += b->text() + QString::number(b->listIndex()) + items(*b).join(QLatin1Char(','));
    else if (auto *k = dynamic_cast<ui::CheckBox *>(c.get()))
      state += QString::number(k->value());
    out << state;
  }
  // Field 2 of the patient window and the current record, which a find or filter would move.
  out << app::forms().Form1.txtFields(2).text() << QString::number(app::records().current());
  return out;
}

TEST_F(ListsTest, FindNextAndFilterChangeNothing) {
  open(form7());
  Form7 &f = form7();
  typeInto(*f.Combo4, QStringLiteral("Vost"));
  typeInto(*f.Text1, QStringLiteral("Marenne"));
  // Taken after typing, so the criteria are part of both snapshots.
  const QStringList before = snapshot();
  QTest::mouseClick(f.PFindNextRecord->widget(), Qt::LeftButton);
  QTest::mouseClick(f.PFilterRecords->widget(), Qt::LeftButton);
  EXPECT_EQ(snapshot(), before);
  EXPECT_TRUE(f.isLoaded());
}

} // namespace

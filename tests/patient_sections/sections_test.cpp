// The examinations, grid, account and pictures sections of the patient window:
// their list rows, commands and layout.
#include "../support/fresh_windows.h"
#include "app/forms.h"
#include "app/record_navigation.h"
#include "platform/screen.h"
#include "testing/doubles.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

class SectionsTest : public FreshWindowsTest {
protected:
  void SetUp() override { openPatientWindow(19200); }
  static Form1 &f() { return form1(); }

  // The section frame that holds a control, directly or inside boxes and frames.
  static ui::Frame *sectionOf(const ui::Control &c) {
    const std::vector<ui::Frame *> frames = f().sectionFrames();
    for (ui::Container *in = c.container(); in;) {
      auto *holder = dynamic_cast<ui::Control *>(in);
      if (!holder)
        return nullptr;
      if (auto *frame = dynamic_cast<ui::Frame *>(holder);
          frame && std::find(frames.begin(), frames.end(), frame) != frames.end())
        return frame;
      in = holder->container();
    }
    return nullptr;
  }

  static std::vector<ui::Frame *> ourSections() {
    return {f().FrameTeethChart.get(), f().FramePatientGrid.get(), f().FrameAccounts.get(),
            f().FramePictXrays.get()};
  }

  // Every control inside a container, depth first.
  static void forEachControl(const ui::Container &in,
                             const std::function<void(ui::Control &)> &fn) {
    for (ui::Control *c : in.children()) {
      fn(*c);
      if (auto *inner = dynamic_cast<ui::Container *>(c))
        forEachControl(*inner, fn);
    }
  }

  static std::string where(const ui::Control &c) {
    const QString name = c.name().isEmpty() ? c.kindName() : c.name();
    return (name + (c.index() >= 0 ? QStringLiteral("(%1)").arg(c.index()) : QString()) +
            QStringLiteral(" at %1,%2").arg(c.left()).arg(c.top()))
        .toStdString();
  }
};

bool overlaps(const ui::TRect &a, const ui::TRect &b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

TEST_F(SectionsTest, ListRowsSitInTheirSectionsAndFollowTheRecord) {
  Form1 &w = f();
  ui::Frame *exams = w.FrameTeethChart.get(), *pictures = w.FramePictXrays.get(),
            *grid = w.FramePatientGrid.get(), *account = w.FrameAccounts.get();
  const struct {
    int index;
    const char *caption;
    ui::Frame *section;
  } rows[] = {
      {1, "Chest Pain - Trouble Breathing", exams},
      {2, "Chest Infection", exams},
      {3, "Tavanic 500 mg", exams},
      {4, "7/02/2004", exams},
      {5, "Jounieh Clinic", exams},
      {6, "Stomack Pain", exams},
      {7, "Eccesive Acid - Stress", exams},
      {8, "Gastrimut", exams},
      {9, "21/5/2004", exams},
      {10, "Hospital Jitawi", exams},
      {11, "Appendix Removal", exams},
      {12, "Hospital Jitawi", exams},
      {13, "15/11/2003", exams},
      {14, "General Health Work Report", pictures},
      {15, "3/2/2004", pictures},
      {16, "Blood Test Results", pictures},
      {17, "4/1/2004", pictures},
      {18, "General Health Report", pictures},
      {19, "9/12/2003", pictures},
      {20, "4/5/2004", grid},
      {21, "2:30 PM", grid},
      {22, "Chest and X-rays Checkup", grid},
      {23, "Appendix Removal", account},
      {24, "Hospital Jitawi", account},
      {25, "15/11/2003", account},
      {26, "1500", account},
      {27, "1000", account},
  };
  EXPECT_EQ(w.LabelFill.items().size(), std::size(rows));
  for (const auto &r : rows) {
    ASSERT_TRUE(w.LabelFill.has(r.index)) << r.index;
    const ui::Label &row = w.LabelFill(r.index);
    EXPECT_EQ(row.caption(), QString::fromLatin1(r.caption)) << r.index;
    EXPECT_EQ(sectionOf(row), r.section) << r.index;
    EXPECT_TRUE(row.visible()) << r.index;
  }

  // The patients grid lists every record, whichever is shown.
  auto gridNames = [&] {
    QStringList names;
    forEachControl(*grid, [&](ui::Control &c) {
      auto *l = dynamic_cast<ui::Label *>(&c);
      if (l && l->visible() && l->name().isEmpty())
        names << l->caption();
    });
    return names;
  };
  for (const char *name : {"Marenne", "Vostrel", "Senna", "Dalvo", "Bastin"})
    EXPECT_TRUE(gridNames().contains(QString::fromLatin1(name))) << name;
  app::forms().MDIForm1.CommandMoveNext_Click();
  ASSERT_EQ(app::records().current(), 2);
  for (const auto &r : rows)
    EXPECT_FALSE(w.LabelFill(r.index).visible()) << r.index;
  EXPECT_EQ(gridNames().count(QStringLiteral("Vostrel")), 2);
  EXPECT_TRUE(gridNames().contains(QStringLiteral("Marenne")));
}

TEST_F(SectionsTest, CommandsCarryTheirMeaningAndOnlyFiveShowTheHand) {
  Form1 &w = f();
  ui::Frame *exams = w.FrameTeethChart.get(), *pictures = w.FramePictXrays.get(),
            *grid = w.FramePatientGrid.get(), *account = w.FrameAccounts.get();
  const struct {
    ui::Control *control;
    const char *meaning; // tooltip of a button, caption of an option or check box
    ui::Frame *section;
  } commands[] = {
      {&w.CmdExaminationEdit(5), "Medical History", exams},
      {&w.CmdExaminationEdit(21), "ILLnesses", exams},
      {&w.CmdExaminationEdit(0), "Medications", exams},
      {&w.CmdExaminationEdit(1), "Add", exams},
      {&w.CmdExaminationEdit(12), "Add/Follow up", exams},
      {&w.CmdExaminationEdit(2), "Delete", exams},
      {&w.CmdExaminationEdit(3), "View/Edit", exams},
      {&w.CmdExaminationEdit(6), "Add", exams},
      {&w.CmdExaminationEdit(7), "Delete", exams},
      {&w.CmdExaminationEdit(8), "Edit", exams},
      {&w.CmdExaminationEdit(18), "Rename Picture", exams},
      {&w.CommandApptEdit(0), "Add", grid},
      {&w.CommandApptEdit(5), "Edit", grid},
      {&w.CommandApptEdit(1), "Delete", grid},
      {&w.CommandApptEdit(4), "Save", grid},
      {&w.CommandApptEdit(2), "Log as Canceled Appointment", grid},
      {&w.CommandApptEdit(3), "Log as Missed Appointment", grid},
      {&w.CommandApptEdit(6), "Call Patient", grid},
      {&w.OptionShowAppts(0), "Appoints", grid},
      {&w.OptionShowAppts(1), "History", grid},
      {&w.OptionShowAppts(3), "Cancelled", grid},
      {&w.OptionShowAppts(2), "Missed", grid},
      {&w.CommandFamily(0), "Add New Patient as Family Member", grid},
      {&w.CommandFamily(1), "Add Existing Patient as Family Member", grid},
      {&w.CommandFamily(2), "Delete From Family", grid},
      {&w.CmdAccounts1(0), "Add New Bill", account},
      {w.CmdAcctgEdit.get(), "Edit Bill", account},
      {w.CmdAccountsDelete.get(), "Delete", account},
      {&w.CmdAccounts1(4), "Print Statement", account},
      {w.CommandSave.get(), "Save", account},
      {&w.CmdAccounts1(2), "Add", account},
      {&w.CmdAccounts1(3), "Delete", account},
      {w.CmdAccountMakePayment.get(), "", account},
      {w.OptShowAccountBalance.get(), "Balance", account},
      {w.OptionAccountSummary.get(), "Account", account},
      {w.CheckAccountBalanceDetails.get(), "Details", account},
      {w.CheckAccountDetails.get(), "Details", account},
      {w.CmdPicturesXraysOpen.get(), "Add Picture", pictures},
      {w.CmdPicturesXraysCut.get(), "Remove Picture", pictures},
      {w.CmdPicturesXraysRname.get(), "Rename Picture", pictures},
      {w.CmdPicturesXraysEdit.get(), "Edit/Print Picture", pictures},
      {&w.CmdPicturesXraysZoom(1), "Zoom", pictures},
      {&w.CmdPicturesXraysZoom(2), "Slide Show", pictures},
      {w.CmdPicturesXraysThumb.get(), "Thumbnails", pictures},
      {&w.CmdDocs(3), "New", pictures},
      {&w.CmdDocs(0), "Add", pictures},
      {&w.CmdDocs(1), "Delete", pictures},
      {&w.CmdDocs(2), "Edit", pictures},
      {&w.CmdDocs(11), "Add", pictures},
      {&w.CmdDocs(10), "Delete", pictures},
      {&w.CmdDocs(12), "Edit", pictures},
      {&w.CmdDocs(9), "Edit", pictures},
  };
  for (const auto &c : commands) {
    ASSERT_NE(c.control, nullptr);
    EXPECT_EQ(sectionOf(*c.control), c.section) << where(*c.control);
    if (auto *b = dynamic_cast<ui::CommandButton *>(c.control)) {
      EXPECT_EQ(b->toolTip(), QString::fromLatin1(c.meaning)) << where(*b);
      auto *push = static_cast<QPushButton *>(b->widget());
      EXPECT_TRUE(push->text().isEmpty()) << where(*b);
      EXPECT_FALSE(push->icon().isNull()) << where(*b) << ": no picture";
    } else {
      EXPECT_EQ(c.control->accessibleName(), QString::fromLatin1(c.meaning)) << where(*c.control);
    }
  }

  // The hand marks the buttons that open a window; nothing here has a handler
  // except the examination buttons, which are wired with that behaviour.
  const std::set<int> acting = {0, 1, 5, 6, 21};
  int buttons = 0;
  for (ui::Frame *section : ourSections())
    forEachControl(*section, [&](ui::Control &c) {
      if (c.name() != QLatin1String("CmdExaminationEdit")) {
        EXPECT_FALSE(c.onClick) << where(c);
        EXPECT_FALSE(c.onChange) << where(c);
      }
      if (!dynamic_cast<ui::CommandButton *>(&c))
        return;
      ++buttons;
      const bool hand = c.name() == QLatin1String("CmdExaminationEdit") && acting.count(c.index());
      EXPECT_EQ(c.widget()->testAttribute(Qt::WA_SetCursor), hand) << where(c);
    });
  EXPECT_EQ(buttons, 44);
}

TEST_F(SectionsTest, OptionGroupsAreSeparate) {
  Form1 &w = f();
  ui::Container *views = w.OptionShowAppts(0).container();
  for (int i : {1, 2, 3})
    EXPECT_EQ(w.OptionShowAppts(i).container(), views) << i;
  forEachControl(*w.FramePatientGrid, [&](ui::Control &c) {
    if (dynamic_cast<ui::OptionButton *>(&c)) {
      EXPECT_EQ(c.container() == views, c.name() == QLatin1String("OptionShowAppts")) << where(c);
    }
  });

  EXPECT_TRUE(w.OptionShowAppts(0).value());
  EXPECT_TRUE(w.OptionAccountSummary->value());
  w.FramePatientGrid->zOrder();
  QTest::mouseClick(w.OptionShowAppts(1).widget(), Qt::LeftButton);
  EXPECT_TRUE(w.OptionShowAppts(1).value());
  EXPECT_FALSE(w.OptionShowAppts(0).value());
  EXPECT_TRUE(w.OptionAccountSummary->value());
}

TEST_F(SectionsTest, FieldsHoldTheirDesignValues) {
  Form1 &w = f();
  EXPECT_EQ(w.txtFields(15).maxLength(), 100);
  for (int i : {15, 33, 34}) {
    EXPECT_EQ(sectionOf(w.txtFields(i)), w.FrameAccounts.get()) << i;
    EXPECT_EQ(w.txtFields(i).widget()->palette().color(QPalette::Text), ui::kNavy) << i;
  }
  EXPECT_EQ(w.txtFields(33).text(), QStringLiteral("1500"));
  EXPECT_EQ(w.Frame1->caption(), QStringLiteral("Payments - Discounts - Additional Fees"));
  for (ui::Control *c : {static_cast<ui::Control *>(w.ComboPayment.get()),
                         static_cast<ui::Control *>(w.Combo3.get()),
                         static_cast<ui::Control *>(w.CmdAccountMakePayment.get())})
    EXPECT_EQ(c->container(), static_cast<ui::Container *>(w.Frame1.get())) << where(*c);

  EXPECT_EQ(w.ComboPictXrays->text(), QStringLiteral("Select Picture"));
  EXPECT_EQ(w.ImagePictXrays->picture(), QStringLiteral("xray-skeleton"));
  EXPECT_EQ(w.TextPictXraysNotes->text(), QStringLiteral("Skeleton X-ray \r\n"));
  EXPECT_EQ(w.TextPictXraysDate->text(), QString());
  EXPECT_EQ(w.LabelPictXraysPictCount->caption(), QStringLiteral("1/1"));
  EXPECT_EQ(sectionOf(*w.ComboFamily), w.FramePatientGrid.get());
}

// Windowless controls paint under the windowed ones of their container, so a
// label that overlaps a box or button would be hidden; and nothing may spill
// out of its container or into the frame's caption.
TEST_F(SectionsTest, EverythingFitsAndNothingIsHidden) {
  for (ui::Frame *section : ourSections()) {
    const double frameWidth = section->width(), frameHeight = section->height();
    ASSERT_EQ(frameWidth, 10970);
    ASSERT_EQ(frameHeight, 6500);
    for (ui::Control *c : section->children())
      EXPECT_GE(c->top(), 240) << where(*c);
    forEachControl(*section, [&](ui::Control &c) {
      auto *holder = dynamic_cast<ui::Control *>(c.container());
      ASSERT_NE(holder, nullptr);
      const ui::TRect r = c.rect();
      EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.left + r.width <= holder->width() &&
                  r.top + r.height <= holder->height())
          << where(c) << " leaves " << where(*holder);
    });
    std::vector<ui::Container *> containers = {section};
    forEachControl(*section, [&](ui::Control &c) {
      if (auto *in = dynamic_cast<ui::Container *>(&c))
        containers.push_back(in);
    });
    for (ui::Container *in : containers) {
      const auto &kids = in->children();
      for (size_t i = 0; i < kids.size(); ++i)
        for (size_t j = i + 1; j < kids.size(); ++j) {
          ui::Control *a = kids[i], *b = kids[j];
          if (a->windowless() && b->windowless())
            continue; // a label on a panel shape is meant to be
          if (!a->visible() || !b->visible())
            continue;
          EXPECT_FALSE(overlaps(a->rect(), b->rect())) << where(*a) << " and " << where(*b);
        }
    }
  }
}

} // namespace

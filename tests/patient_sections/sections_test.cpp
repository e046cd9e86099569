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

#include <QAccessible>
#include <QFontMetrics>

#include <algorithm>
#include <functional>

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

  // A control's rectangle in the window's client area, in pixels.
  static QRect onWindow(const ui::Control &c) {
    QRect r = c.pixelRect();
    for (ui::Container *in = c.container(); in;) {
      auto *holder = dynamic_cast<ui::Control *>(in);
      if (!holder)
        break;
      r.translate(holder->pixelRect().topLeft());
      in = holder->container();
    }
    return r;
  }

  // Where a label's caption is painted, in the window's client area.
  static QRect textOnWindow(const ui::Label &l) {
    const QRect r = l.pixelRect();
    const int flags = Qt::AlignTop | Qt::AlignLeft | (l.wordWrap() ? Qt::TextWordWrap : 0);
    return QFontMetrics(l.font())
        .boundingRect(r, flags, l.caption())
        .translated(onWindow(l).topLeft() - r.topLeft());
  }

  // The caption fits the label as it paints it: nothing is clipped away.
  static bool showsWhole(const ui::Label &l) {
    const QRect r = l.pixelRect();
    const int flags = Qt::AlignTop | Qt::AlignLeft | (l.wordWrap() ? Qt::TextWordWrap : 0);
    const QRect needed = QFontMetrics(l.font()).boundingRect(r, flags, l.caption());
    return needed.width() <= r.width() && needed.height() <= r.height();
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

// The list rows show the sample record on show, each row whole; another record
// has none, and the patients grid lists every record whichever is shown.
TEST_F(SectionsTest, ListRowsShowWholeAndFollowTheRecord) {
  Form1 &w = f();
  const auto sections = ourSections();
  ASSERT_FALSE(w.LabelFill.items().empty());
  for (const auto &[index, row] : w.LabelFill.items()) {
    EXPECT_NE(std::find(sections.begin(), sections.end(), sectionOf(*row)), sections.end())
        << where(*row);
    EXPECT_TRUE(row->visible()) << where(*row);
    EXPECT_FALSE(row->caption().trimmed().isEmpty()) << where(*row);
    EXPECT_TRUE(showsWhole(*row)) << where(*row) << " cuts \"" << row->caption().toStdString()
                                  << '"';
  }

  ui::Frame *grid = w.FramePatientGrid.get();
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
  for (const auto &[index, row] : w.LabelFill.items())
    EXPECT_FALSE(row->visible()) << where(*row);
  EXPECT_EQ(gridNames().count(QStringLiteral("Vostrel")), 2);
  EXPECT_TRUE(gridNames().contains(QStringLiteral("Marenne")));
}

// Every caption in the sections can be read whole, and every box has a caption
// beside it: on its left on the same row, or just above it (the frame's own
// caption above the first row), unless it goes on from the box on its left.
TEST_F(SectionsTest, EachLabelShowsWholeAndEachBoxHasOneBesideIt) {
  for (ui::Frame *section : f().sectionFrames()) {
    section->zOrder();
    std::vector<const ui::Label *> labels;
    std::vector<const ui::Control *> boxes;
    forEachControl(*section, [&](ui::Control &c) {
      if (auto *l = dynamic_cast<ui::Label *>(&c); l && l->visible() && !l->caption().isEmpty())
        labels.push_back(l);
      const bool box = dynamic_cast<ui::TextBox *>(&c) || dynamic_cast<ui::ComboBox *>(&c);
      if (box && c.visible() && c.rect().height < 600) // a memo box sits under its strip
        boxes.push_back(&c);
    });
    for (const ui::Label *l : labels)
      EXPECT_TRUE(showsWhole(*l)) << where(*l) << " cuts \"" << l->caption().toStdString() << '"';

    for (const ui::Control *c : boxes) {
      const QRect r = onWindow(*c);
      auto sameRow = [&](const QRect &t) { return t.bottom() >= r.top() && t.top() <= r.bottom(); };
      const bool captioned = std::any_of(labels.begin(), labels.end(), [&](const ui::Label *l) {
        const QRect t = textOnWindow(*l);
        const bool left =
            t.right() < r.left() && r.left() - t.right() <= ui::px(1200) && sameRow(t);
        const bool above = t.bottom() < r.top() && r.top() - t.bottom() <= ui::px(300) &&
                           t.right() >= r.left() && t.left() <= r.right();
        return left || above;
      });
      const bool goesOn = std::any_of(boxes.begin(), boxes.end(), [&](const ui::Control *b) {
        const QRect t = onWindow(*b);
        return t.right() < r.left() && r.left() - t.right() <= ui::px(300) && sameRow(t);
      });
      // Right under the frame's caption, which names it.
      const bool underFrameCaption = c->container() == section && c->top() <= 360;
      // The one box the window was drawn without a caption for, under the notes.
      const bool drawnBare = c == &f().txtFields(60);
      EXPECT_TRUE(captioned || goesOn || underFrameCaption || drawnBare)
          << where(*c) << " has no caption beside it";
    }
  }
}

// Each section's buttons lie whole in their strip, where nothing covers them;
// each shows a picture or its words, and says what it does; the ones with the
// hand open a window, the others nothing.
TEST_F(SectionsTest, ButtonsLieUncoveredInTheirStripsAndTheHandMeansAWindow) {
  Form1 &w = f();
  int hands = 0;
  for (ui::Frame *section : ourSections()) {
    section->zOrder();
    QApplication::processEvents();
    std::vector<ui::CommandButton *> buttons;
    forEachControl(*section, [&](ui::Control &c) {
      if (auto *b = dynamic_cast<ui::CommandButton *>(&c))
        buttons.push_back(b);
    });
    ASSERT_FALSE(buttons.empty());
    for (ui::CommandButton *b : buttons) {
      SCOPED_TRACE(where(*b));
      auto *strip = dynamic_cast<ui::Control *>(b->container());
      ASSERT_NE(strip, nullptr);
      EXPECT_TRUE(QRect(QPoint(), strip->pixelRect().size()).contains(b->widget()->geometry()))
          << "leaves its strip";
      QWidget *top = w.client()->childAt(
          w.client()->mapFromGlobal(b->widget()->mapToGlobal(b->widget()->rect().center())));
      EXPECT_TRUE(top == b->widget() || b->widget()->isAncestorOf(top)) << "covered";
      auto *push = static_cast<QPushButton *>(b->widget());
      EXPECT_TRUE(!push->text().isEmpty() || !push->icon().isNull()) << "shows nothing";
      EXPECT_FALSE(QAccessible::queryAccessibleInterface(push)->text(QAccessible::Name).isEmpty())
          << "says nothing";

      const bool hand = push->testAttribute(Qt::WA_SetCursor);
      hands += hand;
      for (ui::Form *other : app::allForms())
        if (other != &w && other != &frame())
          other->unload();
      QTest::mouseClick(b->widget(), Qt::LeftButton);
      bool opened = false;
      for (ui::Form *other : app::allForms())
        opened = opened || (other != &w && other != &frame() && other->isLoaded());
      EXPECT_EQ(opened, hand);
    }
  }
  EXPECT_GT(hands, 0);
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

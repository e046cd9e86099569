// What a screen reader says a control is: links are links, the features page
// a document to read, the About scroller a scroll bar, a window shown in a
// scroll area still a window, and each grid a table whose cells are read
// with their column.
#include "walk.h"

#include "ui/controls.h"
#include "ui/web_browser.h"

#include <QScrollArea>

namespace {

using walk::nameOf;

class Roles : public walk::Walk {};

// A window four screens tall.
class TallForm : public ui::Form {
public:
  TallForm() : Form(QStringLiteral("TallForm")) {}

protected:
  ui::WindowProps windowProps() const override {
    return {.caption = QStringLiteral("Print Rx"), .clientWidth = 6000, .clientHeight = 40000};
  }
  void design() override { textBox(Text1, nullptr, {120, 120, 2000, 300}, {}); }

private:
  ui::Ref<ui::TextBox> Text1{"Text1"};
};

QAccessible::Role roleOf(QWidget *w) {
  QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
  return a ? a->role() : QAccessible::NoRole;
}

TEST_F(Roles, LinksTheDocumentTheScrollerAndWindowsInAScrollArea) {
  Form38 &about = app::forms().Form38;
  ASSERT_TRUE(open(about));
  for (const int link : {2, 3}) {
    QWidget *keys = about.LabelAbout(link).linkKeys();
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(roleOf(keys), QAccessible::Link) << nameOf(keys).toStdString();
    EXPECT_EQ(nameOf(keys), about.LabelAbout(link).caption());
  }
  EXPECT_EQ(roleOf(about.Command1->widget()), QAccessible::ScrollBar);

  Form16 &features = app::forms().Form16;
  ASSERT_TRUE(open(features));
  QAccessibleInterface *page = QAccessible::queryAccessibleInterface(features.WebBrowser1);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->role(), QAccessible::Document);
  ASSERT_NE(page->textInterface(), nullptr);
  const QString text = page->textInterface()->text(0, page->textInterface()->characterCount());
  EXPECT_EQ(text, features.WebBrowser1->toPlainText());
  EXPECT_FALSE(text.trimmed().isEmpty()) << "the page is read as empty";

  // A window taller than the screen opens in a scroll area: the area is the
  // window, named by its caption.
  TallForm tall;
  tall.show();
  QApplication::processEvents();
  auto *area = qobject_cast<QScrollArea *>(tall.window());
  ASSERT_NE(area, nullptr) << "the window fits the screen; the test needs one that does not";
  EXPECT_EQ(roleOf(area), QAccessible::Window);
  EXPECT_EQ(nameOf(area), QStringLiteral("Print Rx"));
  tall.unload();
}

// A grid found among a window's accessible children, by its column headings.
QAccessibleInterface *gridWith(QAccessibleInterface *iface, const QStringList &headings,
                               int depth = 0) {
  if (!iface || depth > 30)
    return nullptr;
  if (QAccessibleTableInterface *t = iface->tableInterface()) {
    QStringList columns;
    for (int c = 0; c < t->columnCount(); ++c)
      columns << t->columnDescription(c);
    if (columns == headings)
      return iface;
  }
  for (int i = 0; i < iface->childCount(); ++i)
    if (QAccessibleInterface *found = gridWith(iface->child(i), headings, depth + 1))
      return found;
  return nullptr;
}

// A grid is a table: each cell is in a row and under the heading of its
// column, whatever window and design it comes from; and it takes no Tab stop.
TEST_F(Roles, GridsAreTablesWhoseCellsAreReadWithTheirColumn) {
  struct Case {
    const char *window;
    QStringList headings;
    int row;
    int column;
    const char *cell;
  };
  const Case cases[] = {
      {"Form5",
       {"First Name", "Last Name", "Phone", "Date", "Time", "Purpose"},
       0,
       5,
       "Chest and X-rays Checkup"},
      {"Form5", {"First Name", "Last Name", "Phone", "Date", "Time", "Purpose"}, 1, 0, "Senna"},
      {"Form21",
       {"Description", "From Date", "To Date", "From Time", "To Time", "Location"},
       1,
       5,
       "Hospital Jitawi"},
      {"Form1", {"First Name", "Last Name"}, 2, 1, "Vostrel"},
      {"Form1", {"Date", "Time", "Purpose"}, 0, 2, "Chest and X-rays Checkup"},
      // A grid drawn without rows is a table of none.
      {"Form1", {"First Name", "Last Name", "Relation", "Balance"}, -1, -1, nullptr},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.window + (" " + c.headings.join(',')).toStdString());
    ui::Form *f = nullptr;
    for (ui::Form *each : app::allForms())
      if (each->name() == QLatin1String(c.window))
        f = each;
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(open(*f));
    // Every section of the patient window holds its grids, shown or not.
    QAccessibleInterface *grid =
        gridWith(QAccessible::queryAccessibleInterface(f->client()), c.headings);
    ASSERT_NE(grid, nullptr) << "no table with these headings";
    QAccessibleTableInterface *table = grid->tableInterface();
    EXPECT_EQ(grid->role(), QAccessible::Table);
    if (!c.cell) {
      EXPECT_EQ(table->rowCount(), 0);
      continue;
    }
    QAccessibleInterface *cell = table->cellAt(c.row, c.column);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name).trimmed(), QString::fromLatin1(c.cell));
    QAccessibleTableCellInterface *asCell = cell->tableCellInterface();
    ASSERT_NE(asCell, nullptr);
    EXPECT_EQ(asCell->rowIndex(), c.row);
    EXPECT_EQ(asCell->columnIndex(), c.column);
    const auto headers = asCell->columnHeaderCells();
    ASSERT_EQ(headers.size(), 1);
    EXPECT_EQ(headers.front()->text(QAccessible::Name).trimmed(), c.headings.at(c.column));
    EXPECT_EQ(headers.front()->role(), QAccessible::ColumnHeader);
    EXPECT_FALSE(grid->state().focusable) << "a grid whose rows do nothing takes no Tab stop";
  }
}

} // namespace

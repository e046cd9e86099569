/*
 * Gives Qt's accessibility layer interfaces for the program's own widgets and for its windowless
 * drawn controls. A factory picks the interface from marks set on a widget: an explicit role
 * property, a combo box, a hosted sub-window, a text edit marked as a document, a scroll area that
 * is a window, or a surface with hooks, which becomes a table when it points at a heading surface.
 * Windowless controls each get one registered interface and are listed after their surface's
 * widget children. Labels on a table surface are sorted into rows and columns by where they lie,
 * worked out again on every query. installAccessibility adds the factory once and puts a focus
 * filter in front of the update handler, and the setters mark a widget and then drop its cached
 * interface so that the factory builds it again.
 */
#include "ui/accessibility.h"

#include "ui/controls.h"
#include "ui/focus_tab.h"
#include "ui/surface.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// Property names read back by the factory and the interfaces: the role number, the heading surface
// that a table body points at, the mark on that heading strip, and the document mark.
constexpr char kRoleProperty[] = "clinovaAccessibleRole";
constexpr char kTableHeading[] = "clinovaTableHeading";
constexpr char kIsHeading[] = "clinovaTableHeadingStrip";
constexpr char kDocument[] = "clinovaDocument";

// A grid's labels as rows and columns, worked out from where they lie.
struct TableLayout {
  // Headings are the heading surface's visible labels, sorted left to right; a row's slot i
  // belongs to headings[i].
  std::vector<Label *> headings;
  std::vector<std::vector<Label *>> rows; // each as wide as headings; null where empty
};

// Maps the control's rectangle into its window's coordinates, so that labels on different surfaces
// (heading strip and body) can be compared by position; gives an empty rectangle without a
// container or surface.
QRect onWindow(const WindowlessControl *c) {
  QWidget *s = c->container() ? c->container()->surface() : nullptr;
  if (!s)
    return {};
  const QRect r = c->pixelRect();
  return QRect(s->mapTo(s->window(), r.topLeft()), r.size());
}

// Only visible labels count, sorted by left edge; a null container gives an empty list.
std::vector<Label *> shownLabels(const Container *c) {
  std::vector<Label *> out;
  if (!c)
    return out;
  for (WindowlessControl *w : c->windowlessChildren())
    if (auto *label = dynamic_cast<Label *>(w); label && label->visible())
      out.push_back(label);
  std::sort(out.begin(), out.end(),
            [](const Label *a, const Label *b) { return onWindow(a).left() < onWindow(b).left(); });
  return out;
}

// Finds the Container that owns a widget through its surface hooks; null for a null widget or one
// without hooks.
Container *containerOf(const QWidget *w) {
  SurfaceHooks *h = w ? surfaceHooks(const_cast<QWidget *>(w)) : nullptr;
  return h ? h->owner : nullptr;
}

// Nothing is cached: each call measures the labels where they are now. Without headings the table
// has no rows. Body labels with blank captions are skipped, and stable_sort by top keeps equal-top
// cells in their left-to-right order.
TableLayout tableLayout(QWidget *body) {
  TableLayout t;
  const auto heading = body->property(kTableHeading).value<QPointer<QWidget>>();
  t.headings = shownLabels(containerOf(heading));
  if (t.headings.empty())
    return t;
  std::vector<Label *> cells;
  for (Label *l : shownLabels(containerOf(body)))
    if (!l->caption().trimmed().isEmpty())
      cells.push_back(l);
  std::stable_sort(cells.begin(), cells.end(), [](const Label *a, const Label *b) {
    return onWindow(a).top() < onWindow(b).top();
  });
  int rowTop = 0;
  for (Label *cell : cells) {
    const QRect r = onWindow(cell);
    // Cells of one row lie within a few pixels of each other's top.
    if (t.rows.empty() || r.top() - rowTop > r.height() / 2) {
      // A new row starts when a cell's top lies more than half its height below the row's first
      // top: with the row at 100 and cells 20 high, a cell at 108 joins it (8 ≤ 10), one at 111
      // opens the next row.
      t.rows.emplace_back(t.headings.size(), nullptr);
      rowTop = r.top();
    }
    // The column is the heading whose left edge is nearest the cell's; a tie keeps the earlier
    // heading. With headings at 10, 120 and 240, a cell at 130 goes to column 1.
    size_t column = 0;
    for (size_t i = 1; i < t.headings.size(); ++i)
      if (std::abs(onWindow(t.headings[i]).left() - r.left()) <
          std::abs(onWindow(t.headings[column]).left() - r.left()))
        column = i;
    // The first cell to land in a slot keeps it; a later one for the same row and column stays out
    // of the table.
    if (!t.rows.back()[column])
      t.rows.back()[column] = cell;
  }
  return t;
}

// Returns the control's surface only when it carries a table's heading link, otherwise null.
QWidget *tableOf(const WindowlessControl *c) {
  QWidget *s = c->container() ? c->container()->surface() : nullptr;
  return s && s->property(kTableHeading).isValid() ? s : nullptr;
}

// One per windowless control, made and registered by WindowlessControl::accessible; it has no
// QObject and no children, and its parent is its surface's interface.
class WindowlessAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
  explicit WindowlessAccessible(WindowlessControl *c) : control_(c) {}

  // The other members reach control_->container() directly, so they rely on the interface still
  // being valid.
  bool isValid() const override { return control_ && control_->container(); }
  QObject *object() const override { return nullptr; }
  // The window is the parent's, since the control has none of its own.
  QWindow *window() const override {
    QAccessibleInterface *p = parent();
    return p ? p->window() : nullptr;
  }
  QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
  relations(QAccessible::Relation) const override {
    return {};
  }
  QAccessibleInterface *focusChild() const override { return nullptr; }
  QAccessibleInterface *childAt(int, int) const override { return nullptr; }
  QAccessibleInterface *parent() const override {
    QWidget *s = control_->container()->surface();
    return s ? QAccessible::queryAccessibleInterface(s) : nullptr;
  }
  QAccessibleInterface *child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface *) const override { return -1; }
  // The name comes from the control's accessible name and the description from its tooltip; all
  // other texts are empty.
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name)
      return control_->accessibleName();
    if (t == QAccessible::Description)
      return control_->toolTip();
    return {};
  }
  void setText(QAccessible::Text, const QString &) override {}
  // Rectangle in screen coordinates, mapped through the surface; empty without a surface.
  QRect rect() const override {
    QWidget *s = control_->container()->surface();
    if (!s)
      return {};
    const QRect r = control_->pixelRect();
    return QRect(s->mapToGlobal(r.topLeft()), r.size());
  }
  // Labels on a heading strip are column headers, labels on a table body are cells, and other
  // labels are static text; a "line" is a separator and every other kind a graphic.
  QAccessible::Role role() const override {
    const QString k = control_->kindName();
    if (k == QLatin1String("label")) {
      QWidget *s = control_->container()->surface();
      if (s && s->property(kIsHeading).toBool())
        return QAccessible::ColumnHeader;
      return tableOf(control_) ? QAccessible::Cell : QAccessible::StaticText;
    }
    if (k == QLatin1String("line"))
      return QAccessible::Separator;
    return QAccessible::Graphic;
  }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.invisible = !control_->visible();
    s.disabled = !control_->enabled();
    return s;
  }
  // Only a cell offers the table-cell interface, so headings and plain text do not claim a place
  // in a grid.
  void *interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TableCellInterface && role() == QAccessible::Cell)
      return static_cast<QAccessibleTableCellInterface *>(this);
    return nullptr;
  }

  // As a grid's cell.
  bool isSelected() const override { return false; }
  // The header is the heading over the cell's column; a control found in no slot (column -1) has
  // none.
  QList<QAccessibleInterface *> columnHeaderCells() const override {
    const auto [row, column] = place();
    if (column < 0)
      return {};
    return {layout().headings[static_cast<size_t>(column)]->accessible()};
  }
  QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
  // Row and column are looked up again in a fresh layout each time; both are -1 for a label left
  // out of the table, such as a blank one.
  int columnIndex() const override { return place().second; }
  int rowIndex() const override { return place().first; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface *table() const override { return parent(); }

private:
  TableLayout layout() const {
    QWidget *t = tableOf(control_);
    return t ? tableLayout(t) : TableLayout{};
  }
  // A linear search of every slot for this control.
  std::pair<int, int> place() const {
    const TableLayout t = layout();
    for (size_t r = 0; r < t.rows.size(); ++r)
      for (size_t c = 0; c < t.rows[r].size(); ++c)
        if (t.rows[r][c] == control_)
          return {static_cast<int>(r), static_cast<int>(c)};
    return {-1, -1};
  }

  WindowlessControl *control_;
};

// A container widget: its own widget children, then its windowless controls.
class SurfaceAccessible : public QAccessibleWidget {
public:
  // Children are numbered widget children first, then windowless controls: with 2 widgets and 3
  // controls, index 3 is the second control and index 5 gives null.
  SurfaceAccessible(QWidget *w, QAccessible::Role role) : QAccessibleWidget(w, role) {}

  int childCount() const override {
    return QAccessibleWidget::childCount() + static_cast<int>(windowless().size());
  }
  QAccessibleInterface *child(int index) const override {
    const int base = QAccessibleWidget::childCount();
    if (index < base)
      return QAccessibleWidget::child(index);
    const auto list = windowless();
    const size_t i = static_cast<size_t>(index - base);
    return i < list.size() ? list[i]->accessible() : nullptr;
  }
  // Windowless controls are searched first; any other interface falls back to the widget
  // numbering.
  int indexOfChild(const QAccessibleInterface *iface) const override {
    const auto list = windowless();
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i]->accessible() == iface)
        return QAccessibleWidget::childCount() + static_cast<int>(i);
    return QAccessibleWidget::indexOfChild(iface);
  }
  // A group box is named by its title, which Qt would not take as the name.
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) {
      if (auto *g = qobject_cast<QGroupBox *>(widget()))
        return g->title();
    }
    return QAccessibleWidget::text(t);
  }

private:
  // Empty when the widget has no hooks or no owner.
  std::vector<WindowlessControl *> windowless() const {
    SurfaceHooks *h = surfaceHooks(widget());
    return h && h->owner ? h->owner->windowlessChildren() : std::vector<WindowlessControl *>{};
  }
};

// A grid of labels, told as the table a person sees.
class TableAccessible : public SurfaceAccessible, public QAccessibleTableInterface {
public:
  // Row and column counts, cells and descriptions are all read from a fresh tableLayout on each
  // call.
  explicit TableAccessible(QWidget *w) : SurfaceAccessible(w, QAccessible::Table) {}

  void *interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TableInterface)
      return static_cast<QAccessibleTableInterface *>(this);
    return SurfaceAccessible::interface_cast(t);
  }

  QAccessibleInterface *caption() const override { return nullptr; }
  QAccessibleInterface *summary() const override { return nullptr; }
  // Out-of-range indices and empty slots both give null.
  QAccessibleInterface *cellAt(int row, int column) const override {
    const TableLayout t = tableLayout(widget());
    if (row < 0 || column < 0 || static_cast<size_t>(row) >= t.rows.size() ||
        static_cast<size_t>(column) >= t.headings.size())
      return nullptr;
    Label *cell = t.rows[static_cast<size_t>(row)][static_cast<size_t>(column)];
    return cell ? cell->accessible() : nullptr;
  }
  int columnCount() const override {
    return static_cast<int>(tableLayout(widget()).headings.size());
  }
  int rowCount() const override { return static_cast<int>(tableLayout(widget()).rows.size()); }
  // A column is described by its heading's trimmed accessible name.
  QString columnDescription(int column) const override {
    const TableLayout t = tableLayout(widget());
    return column >= 0 && static_cast<size_t>(column) < t.headings.size()
               ? t.headings[static_cast<size_t>(column)]->accessibleName().trimmed()
               : QString();
  }
  QString rowDescription(int) const override { return {}; }
  // Nothing in a grid is ever selected: its rows do nothing when clicked.
  int selectedCellCount() const override { return 0; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  QList<QAccessibleInterface *> selectedCells() const override { return {}; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent *) override {}
};

// Qt names a combo box by its choice on this desktop, expecting a label
// widget to say what it is for; the program's captions are drawn, so the
// box carries its caption as its name and its choice as its value.
class ComboAccessible : public QAccessibleWidget {
public:
  explicit ComboAccessible(QComboBox *c) : QAccessibleWidget(c, QAccessible::ComboBox) {}

  QComboBox *combo() const { return static_cast<QComboBox *>(widget()); }
  QString text(QAccessible::Text t) const override {
    // The value is the edit text when editable, otherwise the current choice; the name is the
    // box's accessible name when one is set, otherwise Qt's own.
    if (t == QAccessible::Value)
      return combo()->isEditable() ? combo()->lineEdit()->text() : combo()->currentText();
    if (t == QAccessible::Name && !combo()->accessibleName().isEmpty())
      return combo()->accessibleName();
    return QAccessibleWidget::text(t);
  }
  // The list of choices first, then the edit part where there is one.
  int childCount() const override { return combo()->lineEdit() ? 2 : 1; }
  // Child 0 is the popup list, child 1 the line edit when the box is editable.
  QAccessibleInterface *child(int index) const override {
    if (index == 0)
      return QAccessible::queryAccessibleInterface(combo()->view());
    if (index == 1 && combo()->lineEdit())
      return QAccessible::queryAccessibleInterface(combo()->lineEdit());
    return nullptr;
  }
  // Found by comparing with each child's interface; -1 for anything else.
  int indexOfChild(const QAccessibleInterface *iface) const override {
    for (int i = 0; i < childCount(); ++i)
      if (child(i) == iface)
        return i;
    return -1;
  }
  // Expanded only while the popup list is visible.
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    s.expanded = combo()->view() && combo()->view()->isVisible();
    s.editable = combo()->isEditable();
    return s;
  }
};

// A page shown for reading: a document whose text a screen reader can walk.
class DocumentAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
  // A read-only document: no selections, text served from the edit's plain text, and offsets are
  // positions in that text.
  explicit DocumentAccessible(QTextEdit *e) : QAccessibleWidget(e, QAccessible::Document) {}

  QTextEdit *edit() const { return static_cast<QTextEdit *>(widget()); }
  void *interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface)
      return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    s.multiLine = true;
    return s;
  }

  void selection(int, int *start, int *end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  // Reading and setting the position use the edit's own cursor, so setting it moves the visible
  // cursor, clamped to 0 through characterCount().
  int cursorPosition() const override { return edit()->textCursor().position(); }
  void setCursorPosition(int position) override {
    QTextCursor c = edit()->textCursor();
    c.setPosition(std::clamp(position, 0, characterCount()));
    edit()->setTextCursor(c);
  }
  // An end before the start gives an empty string rather than a negative length.
  QString text(int start, int end) const override {
    return plain().mid(start, std::max(0, end - start));
  }
  // The value is left empty; the text is reached through the text interface.
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value)
      return {};
    return QAccessibleWidget::text(t);
  }
  int characterCount() const override { return static_cast<int>(plain().size()); }
  // The cursor rectangle at the clamped offset, mapped from the viewport to the screen.
  QRect characterRect(int offset) const override {
    QTextCursor c(edit()->document());
    c.setPosition(std::clamp(offset, 0, characterCount()));
    const QRect r = edit()->cursorRect(c);
    return QRect(edit()->viewport()->mapToGlobal(r.topLeft()), r.size());
  }
  // The screen point is mapped into the viewport before the edit finds the text position.
  int offsetAtPoint(const QPoint &point) const override {
    return edit()->cursorForPosition(edit()->viewport()->mapFromGlobal(point)).position();
  }
  // Puts the cursor at the start and scrolls it into view; the end is ignored.
  void scrollToSubstring(int start, int) override {
    QTextCursor c(edit()->document());
    c.setPosition(std::clamp(start, 0, characterCount()));
    edit()->setTextCursor(c);
    edit()->ensureCursorVisible();
  }
  // No attributes: the range collapses onto the offset.
  QString attributes(int offset, int *start, int *end) const override {
    *start = *end = offset;
    return {};
  }
  QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int *start,
                       int *end) const override {
    bounds(offset, type, start, end);
    return text(*start, *end);
  }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *start,
                           int *end) const override {
    bounds(offset, type, start, end);
    if (*start <= 0)
      return *start = *end = -1, QString();
    bounds(*start - 1, type, start, end);
    return text(*start, *end);
  }
  // Moves on to the piece starting where the current one ends; at the end of the text it gives -1,
  // -1 and empty text.
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *start,
                          int *end) const override {
    bounds(offset, type, start, end);
    if (*end >= characterCount())
      return *start = *end = -1, QString();
    bounds(*end, type, start, end);
    return text(*start, *end);
  }

private:
  // Read afresh on each call, so offsets follow the edit's present text.
  QString plain() const { return edit()->toPlainText(); }
  // The piece of text of `type` round `offset`.
  void bounds(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const {
    const QString t = plain();
    const int n = static_cast<int>(t.size());
    // The offset is clamped to 0 through n; NoBoundary spans the whole text.
    offset = std::clamp(offset, 0, n);
    if (type == QAccessible::NoBoundary) {
      *start = 0;
      *end = n;
      return;
    }
    // Lines and paragraphs both split only at '\n', and a piece keeps its newline: in "ab\ncd",
    // offset 2 gives 0..3 and offset 4 gives 3..5.
    if (type == QAccessible::LineBoundary || type == QAccessible::ParagraphBoundary) {
      *start = offset > 0 ? static_cast<int>(t.lastIndexOf(QLatin1Char('\n'), offset - 1)) + 1 : 0;
      const qsizetype next = t.indexOf(QLatin1Char('\n'), offset);
      *end = next < 0 ? n : static_cast<int>(next) + 1;
      return;
    }
    // Words and sentences use Qt's boundary finder; every other type (characters) falls back to
    // graphemes.
    const QTextBoundaryFinder::BoundaryType kind =
        type == QAccessible::WordBoundary       ? QTextBoundaryFinder::Word
        : type == QAccessible::SentenceBoundary ? QTextBoundaryFinder::Sentence
                                                : QTextBoundaryFinder::Grapheme;
    QTextBoundaryFinder finder(kind, t);
    // An offset already on a boundary starts the piece; otherwise the piece starts at the previous
    // boundary, or at 0 when none is found.
    finder.setPosition(offset);
    *start = finder.isAtBoundary()
                 ? offset
                 : static_cast<int>(std::max<qsizetype>(0, finder.toPreviousBoundary()));
    // The finder moved during the search back, so it is set to the offset again before searching
    // forward; without a next boundary the piece runs to the end.
    finder.setPosition(offset);
    const qsizetype next = finder.toNextBoundary();
    *end = next < 0 ? n : static_cast<int>(next);
  }
};

// A hosted window: named by its title, or by its design caption while the
// title is blank.
class HostedAccessible : public QAccessibleWidget {
public:
  // Qt's "[*]" modified marker is removed from the title; a blank title falls back to the
  // accessible name.
  explicit HostedAccessible(QMdiSubWindow *w) : QAccessibleWidget(w, QAccessible::Window) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) {
      QString title = widget()->windowTitle();
      title.remove(QStringLiteral("[*]"));
      return title.trimmed().isEmpty() ? widget()->accessibleName() : title;
    }
    return QAccessibleWidget::text(t);
  }
};

// The order decides: an explicit role wins over any class, then combo boxes, hosted windows,
// marked documents and window-sized scroll areas (item views keep Qt's own), then only widgets
// with surface hooks. Null leaves the widget to Qt's default interfaces.
QAccessibleInterface *factory(const QString &, QObject *object) {
  auto *w = qobject_cast<QWidget *>(object);
  if (!w)
    return nullptr;
  if (const QVariant role = w->property(kRoleProperty); role.isValid())
    return new QAccessibleWidget(w, static_cast<QAccessible::Role>(role.toInt()));
  if (auto *combo = qobject_cast<QComboBox *>(w))
    return new ComboAccessible(combo);
  if (auto *sub = qobject_cast<QMdiSubWindow *>(w))
    return new HostedAccessible(sub);
  if (auto *page = qobject_cast<QTextEdit *>(w); page && page->property(kDocument).toBool())
    return new DocumentAccessible(page);
  // A window too large for the screen is shown in a scroll area: it is still
  // the window, named by its caption.
  if (auto *area = qobject_cast<QAbstractScrollArea *>(w);
      area && w->isWindow() && !qobject_cast<QAbstractItemView *>(w))
    return new QAccessibleWidget(w, QAccessible::Window);
  if (!surfaceHooks(w))
    return nullptr;
  if (w->property(kTableHeading).isValid())
    return new TableAccessible(w);
  // A group box groups, a top-level surface is a window, and any other surface is a pane.
  const QAccessible::Role role = qobject_cast<QGroupBox *>(w) ? QAccessible::Grouping
                                 : w->isWindow()              ? QAccessible::Window
                                                              : QAccessible::Pane;
  return new SurfaceAccessible(w, role);
}

// Keeps the handler that was installed beneath the focus filter, in a function-local static; null
// when there was none.
QAccessible::UpdateHandler &passedOn() {
  static QAccessible::UpdateHandler next = nullptr;
  return next;
}

// A screen reader is told of the focus only where it is and where a person
// sees it. Qt tells of a control that takes the focus after that control's
// own focus handling, which may have passed the focus on already (a window
// keeping its control, a control hidden meanwhile): that late word is dropped.
void tellOnlyTheSeenFocus(QAccessibleEvent *event) {
  // Drops a Focus event for a widget in one of the program's windows that is no longer the focus
  // widget or cannot be seen; menus and menu bars are always passed on.
  if (event->type() == QAccessible::Focus)
    if (auto *w = qobject_cast<QWidget *>(event->object());
        w && !w->inherits("QMenu") && !w->inherits("QMenuBar") && inProgramWindow(w) &&
        (w != QApplication::focusWidget() || !canBeSeen(w)))
      return;
  // Everything else goes to the handler that was installed beneath, when there is one.
  if (QAccessible::UpdateHandler next = passedOn()) {
    next(event);
    return;
  }
  // Qt's own path to the desktop, while this handler steps aside.
  const QAccessible::UpdateHandler self = QAccessible::installUpdateHandler(nullptr);
  // With this handler still installed, updateAccessibility would call it again without end, so it
  // is removed for the call and put back after.
  QAccessible::updateAccessibility(event);
  QAccessible::installUpdateHandler(self);
}

} // namespace

// Registered on first use only; the id is kept and the interface is looked up by it each time.
QAccessibleInterface *WindowlessControl::accessible() {
  if (!accessibleId_) {
    auto *iface = new WindowlessAccessible(this);
    accessibleId_ = QAccessible::registerAccessibleInterface(iface);
  }
  return QAccessible::accessibleInterface(accessibleId_);
}

// The factory is added once per process; the focus filter may be installed again on any call.
void installAccessibility() {
  static bool done = false;
  if (!done) {
    QAccessible::installFactory(factory);
    done = true;
  }
  // Goes over whatever listens now (the desktop, or a test's listener).
  if (QAccessible::UpdateHandler under = QAccessible::installUpdateHandler(tellOnlyTheSeenFocus);
      under != tellOnlyTheSeenFocus)
    passedOn() = under;
}

namespace {
// Qt makes a widget's interface as soon as anything about it is told (its
// name set at construction): made again, it takes what was set since.
void remakeInterface(QWidget *w) {
  // Deleting the cached interface makes the next query go through the factory, which then reads
  // the new properties.
  if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}
} // namespace

// The stored role makes the factory build a plain widget interface with that role, ahead of every
// other check.
void setAccessibleRole(QWidget *w, QAccessible::Role role) {
  w->setProperty(kRoleProperty, static_cast<int>(role));
  remakeInterface(w);
}

// The document mark makes the factory build a DocumentAccessible for this edit.
void tellAsDocument(QTextEdit *page) {
  page->setProperty(kDocument, true);
  remakeInterface(page);
}

// Does nothing unless both containers have surfaces. The body holds a guarded pointer to the
// heading surface, the heading is marked so that its labels become column headers, and only the
// body's interface is remade.
void tellAsTable(Container &body, Container &heading) {
  if (!body.surface() || !heading.surface())
    return;
  body.surface()->setProperty(kTableHeading,
                              QVariant::fromValue(QPointer<QWidget>(heading.surface())));
  heading.surface()->setProperty(kIsHeading, true);
  remakeInterface(body.surface());
}

} // namespace ui

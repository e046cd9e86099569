#pragma once
// What a screen reader is told of the program's controls beyond what Qt
// tells by itself.

#include <QAccessible>

class QTextEdit;
class QWidget;

namespace ui {

class Container;

// Makes windowless controls reachable through the desktop's accessibility
// interface as accessible children of their container, names combo boxes
// by their captions (their choice is their value), tells windows hosted in
// a scroll area as windows, and grids as tables; and tells of the focus only
// where a person sees it. The factory is installed once; the focus filter
// goes over whatever listens at the time of each call.
void installAccessibility();

// Tells a screen reader `w` as a control of `role` (a stand-in widget, or a
// button drawn as something else).
void setAccessibleRole(QWidget *w, QAccessible::Role role);

// Tells a screen reader `page` as a document to read, its text walkable.
void tellAsDocument(QTextEdit *page);

// Tells a screen reader the labels of `body` as the cells of a table whose
// column headings are the labels of `heading`: a cell belongs to the row of
// cells at its height and to the heading whose left edge is nearest its own.
void tellAsTable(Container &body, Container &heading);

} // namespace ui

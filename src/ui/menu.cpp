/*
 * Turns a tree of menu items into a Qt menu bar. Items own their children through unique_ptr.
 * buildMenuBar rebuilds the bar: items with children become submenus, separators become separator
 * actions, and leaves become actions that call onClick. Each action carries its item's name,
 * enabled and visible state.
 */
#include "ui/menu.h"

#include <QMenu>
#include <QMenuBar>

namespace ui {

// The returned reference stays valid as more children are added, since the vector only moves the
// pointers.
MenuItem &MenuItem::add(QString childName, QString childCaption) {
  auto item = std::make_unique<MenuItem>();
  item->name = std::move(childName);
  item->caption = std::move(childCaption);
  items.push_back(std::move(item));
  return *items.back();
}

MenuItem &MenuItem::addSeparator(QString childName) {
  MenuItem &item = add(std::move(childName), QStringLiteral("-"));
  item.separator = true;
  return item;
}

// Searches depth-first, this item before its children; with duplicate names the first match wins.
MenuItem *MenuItem::find(const QString &itemName) {
  if (name == itemName)
    return this;
  for (auto &i : items)
    if (MenuItem *f = i->find(itemName))
      return f;
  return nullptr;
}

namespace {

// Captions are shown as written: an '&' is a character, not an access key.
QString literal(QString caption) { return caption.replace(QLatin1Char('&'), QStringLiteral("&&")); }

void addItems(QMenu *menu, const std::vector<std::unique_ptr<MenuItem>> &items);

// Names the action after its item and gives it the item's state.
void describe(QAction *a, const MenuItem &item) {
  a->setObjectName(item.name);
  a->setEnabled(item.enabled);
  a->setVisible(item.visible);
}

// A submenu (or a top-level menu) with its items.
void addSubmenu(QMenu *sub, const MenuItem &item) {
  sub->setObjectName(item.name);
  describe(sub->menuAction(), item);
  addItems(sub, item.items);
}

void addItems(QMenu *menu, const std::vector<std::unique_ptr<MenuItem>> &items) {
  for (const auto &item : items) {
    if (item->separator) {
      describe(menu->addSeparator(), *item);
    } else if (!item->items.empty()) {
      addSubmenu(menu->addMenu(literal(item->caption)), *item);
    } else {
      QAction *a = menu->addAction(literal(item->caption));
      describe(a, *item);
      MenuItem *raw = item.get();
      // onClick is read when the action fires, so it can be set after the bar is built; the item
      // must live as long as the action.
      QObject::connect(a, &QAction::triggered, a, [raw] {
        if (raw->onClick)
          raw->onClick();
      });
    }
  }
}

} // namespace

void buildMenuBar(QMenuBar *bar, const std::vector<std::unique_ptr<MenuItem>> &menus) {
  // Clearing first keeps a rebuild from adding the old menus twice.
  bar->clear();
  for (const auto &top : menus)
    addSubmenu(bar->addMenu(literal(top->caption)), *top);
}

} // namespace ui

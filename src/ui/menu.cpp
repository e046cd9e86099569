#include "ui/menu.h"

#include <QMenu>
#include <QMenuBar>

namespace ui {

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

void addItems(QMenu *menu, const std::vector<std::unique_ptr<MenuItem>> &items) {
  for (const auto &item : items) {
    if (item->separator) {
      QAction *sep = menu->addSeparator();
      sep->setObjectName(item->name);
      sep->setVisible(item->visible);
      continue;
    }
    if (!item->items.empty()) {
      QMenu *sub = menu->addMenu(literal(item->caption));
      sub->setObjectName(item->name);
      sub->menuAction()->setObjectName(item->name);
      sub->menuAction()->setEnabled(item->enabled);
      sub->menuAction()->setVisible(item->visible);
      addItems(sub, item->items);
      continue;
    }
    QAction *a = menu->addAction(literal(item->caption));
    a->setObjectName(item->name);
    a->setEnabled(item->enabled);
    a->setVisible(item->visible);
    MenuItem *raw = item.get();
    QObject::connect(a, &QAction::triggered, a, [raw] {
      if (raw->onClick)
        raw->onClick();
    });
  }
}

} // namespace

void buildMenuBar(QMenuBar *bar, const std::vector<std::unique_ptr<MenuItem>> &menus) {
  bar->clear();
  for (const auto &top : menus) {
    QMenu *m = bar->addMenu(literal(top->caption));
    m->setObjectName(top->name);
    m->menuAction()->setObjectName(top->name);
    m->menuAction()->setEnabled(top->enabled);
    m->menuAction()->setVisible(top->visible);
    addItems(m, top->items);
  }
}

} // namespace ui

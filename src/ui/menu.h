#pragma once
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QMenu;
class QMenuBar;
class QAction;

namespace ui {

// One item of a window's menu tree; the frame shows the tree of its active child.
struct MenuItem {
  QString name;
  QString caption;
  bool enabled = true;
  bool visible = true;
  bool separator = false;
  std::vector<std::unique_ptr<MenuItem>> items;
  std::function<void()> onClick;

  MenuItem &add(QString childName, QString childCaption);
  MenuItem &addSeparator(QString childName);
  MenuItem *find(const QString &itemName);
};

// Fills a menu bar with the tree's top-level items.
void buildMenuBar(QMenuBar *bar, const std::vector<std::unique_ptr<MenuItem>> &menus);

} // namespace ui

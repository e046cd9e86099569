/*
 * Shared lookups for both hands: a form counts as shown only when it is loaded and has a visible
 * window, menu items match their text exactly while list rows match after trimming, and a menu is
 * waited for up to two seconds. Sending is a counted guard, so nested scopes keep active() true
 * until the outermost one ends.
 */
#include "tour/hand_helpers.h"

#include "ui/form.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QPointer>

namespace tour {

namespace {
int sendingDepth = 0;
} // namespace

Sending::Sending() { ++sendingDepth; }
Sending::~Sending() { --sendingDepth; }
bool Sending::active() { return sendingDepth > 0; }

QString interruptedError() { return QStringLiteral("the walk was interrupted"); }

bool shown(const ui::Form &f) { return f.isLoaded() && f.window() && f.window()->isVisible(); }

QAction *item(const QList<QAction *> &actions, const QString &text) {
  for (QAction *a : actions)
    if (a->text() == text && !a->isSeparator())
      return a;
  return nullptr;
}

int rowOf(const QListWidget *list, const QString &text) {
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->text().trimmed() == text)
      return i;
  return -1;
}

QString waitForMenu(Pace &pace, QMenu *menu, const QString &sofar) {
  if (!menu)
    return QStringLiteral("the menu item \"%1\" opens no menu").arg(sofar);
  // The QPointer lets the wait treat a menu destroyed meanwhile as not shown instead of touching a
  // dangling pointer.
  if (!pace.waitUntil([menu = QPointer<QMenu>(menu)] { return menu && menu->isVisible(); }, 2))
    return pace.interrupted() ? interruptedError()
                              : QStringLiteral("the menu \"%1\" did not open").arg(sofar);
  return {};
}

} // namespace tour

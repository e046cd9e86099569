#include "tour/reset.h"

#include "app/forms.h"
#include "platform/sound_player.h"
#include "tour/hand_helpers.h"
#include "tour/road.h"

#include <QApplication>
#include <QDrag>
#include <QToolTip>
#include <QWidget>

namespace tour {

QStringList endTransients() {
  QStringList ended;
  Sending sending;
  if (QToolTip::isVisible()) {
    QToolTip::hideText();
    ended << QStringLiteral("a tooltip");
  }
  QDrag::cancel();
  if (QWidget *grabber = QWidget::mouseGrabber())
    grabber->releaseMouse();
  if (QWidget *grabber = QWidget::keyboardGrabber())
    grabber->releaseKeyboard();
  // Menus and pick lists (a submenu over its menu: at most a few deep).
  for (int popups = 0; popups < 16 && QApplication::activePopupWidget(); ++popups) {
    QWidget *popup = QApplication::activePopupWidget();
    ended << (popup->inherits("QMenu") ? QStringLiteral("a menu") : QStringLiteral("a pick list"));
    popup->close();
  }
  // A message box or another modal window, each ending the event loop it runs.
  for (int modals = 0; modals < 16 && QApplication::activeModalWidget(); ++modals) {
    QWidget *modal = QApplication::activeModalWidget();
    ended << (modal->inherits("QMessageBox")
                  ? QStringLiteral("a message box")
                  : QStringLiteral("the window \"%1\"").arg(modal->windowTitle()));
    modal->close();
    if (QApplication::activeModalWidget() == modal)
      modal->hide();
  }
  ended.removeDuplicates();
  return ended;
}

PutBack putBack() {
  PutBack done;
  done.closed = endTransients();
  app::Forms &w = app::forms();
  const std::vector<ui::Form *> all = app::allForms();
  // The last opened lie over the others: closed first.
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    ui::Form *f = *it;
    if (f == &w.MDIForm1 || f == &w.Form1 || !f->isLoaded())
      continue;
    const QString caption = f->caption().isEmpty() ? f->name() : f->caption();
    {
      Sending sending;
      if (shown(*f))
        f->window()->close();
      else
        f->unload();
    }
    (f->isLoaded() ? done.stuck : done.closed) << QStringLiteral("\"%1\"").arg(caption);
  }
  platform::soundPlayer().stop();
  // What the visitor typed, chose or moved in the patient window and its
  // frame goes with them: both are made afresh as the program opens them.
  // They are not closed by their own path, which ends the program.
  app::resetForms();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  app::forms().Form1.show();
  return done;
}

} // namespace tour

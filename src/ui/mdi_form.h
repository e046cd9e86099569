#pragma once
// The frame: a main window whose client area hosts forms.

#include "ui/form.h"

#include <QMdiArea>
#include <QPointer>
#include <functional>
#include <vector>

class QMdiSubWindow;
class QMainWindow;
class QMenuBar;

namespace ui {

// The MDI frame: a main window with a menu bar, docked picture boxes at the
// top and bottom, and an MDI area that hosts child forms.
class MdiForm : public Form {
public:
  explicit MdiForm(QString name);
  QMdiArea *mdiArea() const { return area_; }
  QMainWindow *mainWindow() const;
  QMenuBar *menuBar() const;
  double scaleWidth() const override;
  double scaleHeight() const override;
  // Puts a child form's window into the MDI area.
  QMdiSubWindow *host(Form &child, QWidget *childClient);
  // The child's window is going away.
  void release(Form &child);
  // Shows the menus of the active child, or the frame's own when none.
  void refreshMenus();
  virtual void MDIForm_Load() {}
  virtual void MDIForm_Activate() {}
  void Form_Load() override { MDIForm_Load(); }
  void Form_Activate() override { MDIForm_Activate(); }
  // The frame routes its own activation, together with its active child's.
  void windowActivated() override {}

protected:
  void createWindow(const WindowProps &props) override;
  bool unloadHosted() override;
  void forgetHosted() override;
  // Docks a picture box made by the design to the top or bottom edge. The
  // bar follows the frame's width; `repaint` draws it afresh whenever that
  // changes (restored, maximized, resized), so what the frame painted in it
  // reaches across the whole bar.
  void dockTop(PictureBox &p, std::function<void()> repaint = {});
  void dockBottom(PictureBox &p, std::function<void()> repaint = {});

private:
  void dock(PictureBox &p, bool top, std::function<void()> repaint);
  // Makes the program's open top-level windows the frame's own.
  void adoptWindows();
  QPointer<QMdiArea> area_;
  std::vector<Form *> hosted_;
  Form *activeChild_ = nullptr;
  QWidget *topDock_ = nullptr;
  QWidget *bottomDock_ = nullptr;
};

} // namespace ui

// The frame: a main window whose client area hosts forms.
#include "ui/mdi_form.h"

#include "ui/after_first_paint.h"
#include "ui/form_windows.h"
#include "ui/hosted_window.h"
#include "ui/menu_keyboard.h"
#include "ui/surface.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace ui {

namespace {
// QMdiArea works out its vertical range as if the horizontal bar took none of
// the viewport (and the other way round), so with both bars showing the last
// strip of a hosted window stays under the other bar. Once the bars have
// settled, each range is widened to reach the far edge of every window.
class ScrollRangeFix : public QObject {
public:
  explicit ScrollRangeFix(QMdiArea *area) : QObject(area), area_(area) {
    area->viewport()->installEventFilter(this);
    for (QScrollBar *bar : {area->horizontalScrollBar(), area->verticalScrollBar()})
      QObject::connect(bar, &QScrollBar::rangeChanged, this, [this] { later(); });
  }
  bool eventFilter(QObject *, QEvent *e) override {
    if (e->type() == QEvent::Resize)
      later();
    return false;
  }

private:
  void later() {
    QMetaObject::invokeMethod(
        this, [this] { widen(); }, Qt::QueuedConnection);
  }
  void widen() {
    QRect all;
    for (const QMdiSubWindow *sub : area_->subWindowList())
      if (sub->isVisible() && !sub->isMinimized())
        all |= sub->geometry();
    if (all.isEmpty())
      return;
    const QRect view = area_->viewport()->rect();
    reach(area_->horizontalScrollBar(), all.right() - view.right());
    reach(area_->verticalScrollBar(), all.bottom() - view.bottom());
  }
  // `past` pixels lie beyond the viewport's far edge at the bar's value.
  static void reach(QScrollBar *bar, int past) {
    if (past > 0 && bar->isVisible() && bar->value() + past > bar->maximum())
      bar->setMaximum(bar->value() + past);
  }

  QMdiArea *area_;
};
} // namespace

MdiForm::MdiForm(QString name) : Form(std::move(name)) {}

QMainWindow *MdiForm::mainWindow() const { return qobject_cast<QMainWindow *>(window()); }
QMenuBar *MdiForm::menuBar() const { return mainWindow() ? mainWindow()->menuBar() : nullptr; }

double MdiForm::scaleWidth() const {
  const QMainWindow *w = mainWindow();
  return w && w->centralWidget() ? toTwips(w->centralWidget()->width()) : 0;
}

double MdiForm::scaleHeight() const {
  const QMainWindow *w = mainWindow();
  return w && w->centralWidget() ? toTwips(w->centralWidget()->height()) : 0;
}

void MdiForm::createWindow(const WindowProps &props) {
  installMenuKeyboard();
  auto *main = new QMainWindow;
  main->setWindowTitle(props.caption);
  SurfaceWidget *central = makeClient(props, main);
  auto *layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  area_ = new QMdiArea(central);
  area_->setBackground(props.backColor);
  // A hosted window that reaches past the client area is reached by scrolling.
  area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  new ScrollRangeFix(area_);
  // The area covers the client, and the menu bar the rest: their paints are
  // the frame's first.
  finishAfterFirstPaint(main, {area_->viewport(), main->menuBar()}, props.icon);
  layout->addWidget(area_, 1);
  main->setCentralWidget(central);
  main->resize(px(props.clientWidth),
               px(props.clientHeight) + main->menuBar()->sizeHint().height());
  setWindow(main, central);
  openWindows().frameOpened(*this);
  QObject::connect(area_, &QMdiArea::subWindowActivated, main, [this](QMdiSubWindow *sub) {
    refreshMenus();
    if (!sub)
      return;
    for (Form *f : hosted_)
      if (f->window() == sub && f != activeChild_) {
        activeChild_ = f;
        f->fireActivate();
      }
  });
  // Coming back to the frame from another window of the program activates
  // the frame and its active child again.
  class Activation : public QObject {
  public:
    explicit Activation(MdiForm *f) : frame_(f) {}
    bool eventFilter(QObject *watched, QEvent *e) override {
      if (watched == frame_->window() && e->type() == QEvent::Show && frame_->isLoaded())
        frame_->adoptWindows();
      if (watched == frame_->window() && e->type() == QEvent::WindowActivate &&
          frame_->isLoaded()) {
        frame_->fireActivate();
        if (frame_->activeChild_ && frame_->activeChild_->isLoaded())
          frame_->activeChild_->fireActivate();
      }
      return false;
    }
    MdiForm *frame_;
  };
  auto *activation = new Activation(this);
  main->installEventFilter(activation);
  keepHelper(activation);
}

bool MdiForm::unloadHosted() {
  const std::vector<Form *> hosted = hosted_;
  for (Form *child : hosted)
    child->unload();
  return std::none_of(hosted.begin(), hosted.end(), [](Form *child) { return child->isLoaded(); });
}

void MdiForm::forgetHosted() {
  // Hiding the area below must not call back into a frame being unloaded.
  if (area_)
    QObject::disconnect(area_, nullptr, window(), nullptr);
  hosted_.clear();
  activeChild_ = nullptr;
}

void MdiForm::dockTop(PictureBox &p, std::function<void()> repaint) {
  dock(p, true, std::move(repaint));
}

void MdiForm::dockBottom(PictureBox &p, std::function<void()> repaint) {
  dock(p, false, std::move(repaint));
}

void MdiForm::dock(PictureBox &p, bool top, std::function<void()> repaint) {
  auto *layout = static_cast<QVBoxLayout *>(client()->layout());
  layout->insertWidget(top ? 0 : layout->count(), p.widget());
  p.widget()->setFixedHeight(px(p.height()));
  p.widget()->setVisible(p.visible());
  // The bar follows the frame's width; its kept drawing grows with it, and
  // is drawn again across the new width: grown, the drawing would otherwise
  // end where the old width did until the frame is next activated.
  class Follow : public QObject {
  public:
    Follow(PictureBox *b, std::function<void()> repaint)
        : QObject(b->widget()), box_(b), repaint_(std::move(repaint)) {}
    bool eventFilter(QObject *, QEvent *e) override {
      if (e->type() == QEvent::Resize) {
        const int was = box_->imageSize().width();
        box_->syncFromWidget();
        box_->syncImageSize();
        if (repaint_ && box_->imageSize().width() != was)
          repaint_();
      }
      return false;
    }
    PictureBox *box_;
    std::function<void()> repaint_;
  };
  auto *follow = new Follow(&p, std::move(repaint));
  p.widget()->installEventFilter(follow);
  keepHelper(follow);
}

void MdiForm::adoptWindows() {
  for (Form *f : openWindows().topLevels())
    if (f->window() && f->window()->isVisible())
      ownBy(f->window(), window());
}

QMdiSubWindow *MdiForm::host(Form &child, QWidget *childClient) {
  auto *sub = new HostedWindow;
  sub->form = &child;
  sub->setWidget(childClient);
  area_->addSubWindow(sub);
  sub->setAttribute(Qt::WA_DeleteOnClose, false);
  hosted_.push_back(&child);
  return sub;
}

void MdiForm::release(Form &child) {
  hosted_.erase(std::remove(hosted_.begin(), hosted_.end(), &child), hosted_.end());
  if (activeChild_ == &child)
    activeChild_ = nullptr;
  if (QWidget *sub = child.window(); sub && area_)
    area_->removeSubWindow(sub);
}

void MdiForm::refreshMenus() {
  QMenuBar *bar = menuBar();
  if (!bar)
    return;
  for (Form *f : hosted_)
    if (f->isLoaded() && !f->menus().empty()) {
      buildMenuBar(bar, f->menus());
      return;
    }
  buildMenuBar(bar, menus());
}

} // namespace ui

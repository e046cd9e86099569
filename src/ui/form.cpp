// A window: loading and unloading its widget tree, its place and size, and
// the makers its design calls for each control.
#include "ui/form.h"

#include "ui/after_first_paint.h"
#include "ui/art_catalog.h"
#include "ui/edge_aligner.h"
#include "ui/focus_tab.h"
#include "ui/form_events.h"
#include "ui/form_windows.h"
#include "ui/hosted_window.h"
#include "ui/mdi_form.h"
#include "ui/media_player_control.h"
#include "ui/placement.h"
#include "ui/surface.h"

#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmapCache>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>

namespace ui {

Form::Form(QString name) : name_(std::move(name)) {}

// The window is destroyed here only while still loaded, since an unloaded form was already torn
// down by unload. Clearing resets_ first leaves the reset loop in destroyWindow with nothing to
// run.
Form::~Form() {
  // The slots of the derived window are gone already: do not reset them.
  resets_.clear();
  if (loaded_)
    destroyWindow();
}

void Form::load() {
  // show calls load on every showing, so a form already loaded returns at once and keeps its
  // widgets and state.
  if (loaded_)
    return;
  // When the frame that hosts this window is not loaded yet, the frame's controls are made first,
  // then this window's, then the frame's load handler, then this one's. Both widget trees
  // therefore exist before either handler runs.
  MdiForm *mdi = mdiParent();
  const bool frameFresh = mdi && !mdi->isLoaded();
  if (frameFresh)
    mdi->createControls();
  createControls();
  if (frameFresh)
    mdi->runLoad();
  runLoad();
}

void Form::createControls() {
  createWindow(windowProps());
  loaded_ = true;
  design();
  restack();
  for (auto &c : controls_)
    if (auto *inner = dynamic_cast<Container *>(c.get()))
      inner->restack();
  // topMenu appends to menus_, so the list is emptied before buildMenus to keep a reload from
  // holding two sets of menus.
  menus_.clear();
  buildMenus();
  bind();
  // This runs after design, so a tabOrder call made there has already marked the client with
  // kOwnTabOrder, and the order it set is kept.
  orderTabByLayout(client_);
  // The event filter is installed last, once every control, menu and the Tab order are in place.
  events_ = new FormEvents(this, window_);
  window_->installEventFilter(events_);
}

void Form::runLoad() {
  Form_Load();
  // Captions may be filled in by the load handler, so fields are named after it.
  if (loaded_) {
    nameFieldsByCaptions();
    for (auto &c : controls_)
      if (auto *inner = dynamic_cast<Container *>(c.get()))
        inner->nameFieldsByCaptions();
  }
  // A hosted window's frame refreshes its menus after the window loads, but only if the frame
  // itself has loaded.
  if (MdiForm *mdi = mdiParent(); mdi && mdi->isLoaded())
    mdi->refreshMenus();
}

void Form::unload() {
  // unloading_ blocks re-entry: a call to unload from inside Form_Unload returns at once instead
  // of running the handler again.
  if (!loaded_ || unloading_)
    return;
  // Closing a frame first closes the windows it hosts.
  if (!unloadHosted())
    return;
  // The handler can keep the window open by setting cancel to any nonzero value; it starts at
  // zero, so the default is to close.
  int cancel = 0;
  unloading_ = true;
  Form_Unload(cancel);
  unloading_ = false;
  // If the handler left the window unloaded already, nothing remains to destroy.
  if (cancel || !loaded_)
    return;
  // host_ is saved first because destroyWindow sets it to null, and the frame still has to refresh
  // its menus afterwards.
  MdiForm *frame = host_;
  destroyWindow();
  if (frame && frame->isLoaded())
    frame->refreshMenus();
}

void Form::destroyWindow() {
  // loaded_ is cleared first, so fireActivate and fireResize do nothing while the window comes
  // apart.
  loaded_ = false;
  if (auto *hosted = dynamic_cast<HostedWindow *>(window_.data()))
    hosted->form = nullptr;
  // Once the window is going its handlers stay quiet, even as its widgets lose
  // the focus on their way out; from the destructor they would run on a
  // window object already half destroyed.
  for (auto &c : controls_)
    c->detachHandlers();
  if (host_) {
    host_->release(*this);
    host_ = nullptr;
  }
  forgetHosted();
  openWindows().closed(*this);
  if (events_)
    events_->detach();
  events_ = nullptr;
  // With the owner cleared, inProgramWindow no longer counts this client as one of the program's
  // windows.
  if (auto *hooks = surfaceHooks(client_))
    hooks->owner = nullptr;
  // helpers_ owns the EdgeAligner objects that alignTop and alignBottom create, and they are
  // deleted here.
  for (QObject *h : helpers_)
    delete h;
  helpers_.clear();
  forgetControls();
  for (auto &reset : resets_)
    reset();
  resets_.clear();
  controls_.clear();
  menus_.clear();
  // Form itself is a container: forget its children list too.
  while (!children().empty())
    removeChild(children().front());
  if (window_) {
    window_->hide();
    // deleteLater defers the deletion to the event loop, so the widgets outlive any of their own
    // event handlers still on the stack. Hiding the window first takes it off screen at once.
    window_->deleteLater();
  }
  window_ = nullptr;
  client_ = nullptr;
}

void Form::show() {
  load();
  // For a hosted window, its frame is shown if hidden, then this window is shown and made the
  // area's active subwindow.
  if (MdiForm *mdi = mdiParent()) {
    if (!mdi->window()->isVisible())
      mdi->show();
    window_->show();
    if (auto *sub = qobject_cast<QMdiSubWindow *>(window_.data()))
      mdi->mdiArea()->setActiveSubWindow(sub);
    return;
  }
  // Only a window being shown again gets an owner and a position check. An already visible one is
  // just raised and activated.
  if (!window_->isVisible()) {
    if (const MdiForm *frame = openWindows().frame())
      ownBy(window_, frame->window());
    keepOnScreen(window_);
  }
  window_->show();
  window_->raise();
  window_->activateWindow();
}

void Form::hide() {
  if (window_)
    window_->hide();
}

QWidget *Form::window() const { return window_; }

int Form::windowState() const {
  if (!window_)
    return vbNormal;
  // A state carrying both the minimized and the maximized flags reports vbMinimized, because that
  // flag is checked first.
  const Qt::WindowStates s = window_->windowState();
  if (s & Qt::WindowMinimized)
    return vbMinimized;
  if (s & Qt::WindowMaximized)
    return vbMaximized;
  return vbNormal;
}

void Form::setWindowState(int state) {
  if (!window_ || state == windowState())
    return;
  // Any value other than vbMinimized or vbMaximized maps to the normal state. A request for the
  // current state returns early above.
  const Qt::WindowStates s = state == vbMinimized   ? Qt::WindowMinimized
                             : state == vbMaximized ? Qt::WindowMaximized
                                                    : Qt::WindowNoState;
  window_->setWindowState(s);
}

QString Form::caption() const { return window_ ? window_->windowTitle() : QString(); }
void Form::setCaption(const QString &c) {
  if (window_)
    window_->setWindowTitle(c);
}

// Values are in twips. Width and height come from frameGeometry, so they include the title bar and
// borders.
double Form::left() const { return window_ ? toTwips(window_->x()) : 0; }
double Form::top() const { return window_ ? toTwips(window_->y()) : 0; }
double Form::width() const { return window_ ? toTwips(window_->frameGeometry().width()) : 0; }
double Form::height() const { return window_ ? toTwips(window_->frameGeometry().height()) : 0; }
// Each single-edge setter reads the other coordinate back in twips and moves or resizes with both.
void Form::setLeft(double v) { move(v, top()); }
void Form::setTop(double v) { move(left(), v); }
void Form::setWidth(double v) { resize(v, height()); }
void Form::setHeight(double v) { resize(width(), v); }

void Form::move(double l, double t) {
  if (window_)
    window_->move(px(l), px(t));
}

void Form::resize(double w, double h) {
  if (!window_)
    return;
  // Width and height are outer sizes; Qt resizes the inner part of a top-level window.
  const QSize extra = window_->frameGeometry().size() - window_->geometry().size();
  // For example, with a frame 10 px wider and 30 px taller than the inside, an outer size of
  // 400×300 px gives resize(390, 270).
  window_->resize(px(w) - extra.width(), px(h) - extra.height());
}

// This is the inner client size, excluding the frame and any scroll area around it.
double Form::scaleWidth() const { return client_ ? toTwips(client_->width()) : 0; }
double Form::scaleHeight() const { return client_ ? toTwips(client_->height()) : 0; }

MenuItem *Form::menu(const QString &itemName) {
  // The top menus are searched in the order they were added, and the first match wins.
  for (auto &m : menus_)
    if (MenuItem *f = m->find(itemName))
      return f;
  return nullptr;
}

MenuItem &Form::topMenu(QString itemName, QString itemCaption) {
  auto item = std::make_unique<MenuItem>();
  item->name = std::move(itemName);
  item->caption = std::move(itemCaption);
  menus_.push_back(std::move(item));
  return *menus_.back();
}

Control *Form::control(const QString &controlName, int index) const {
  for (const auto &c : controls_)
    if (c->name() == controlName && c->index() == index)
      return c.get();
  return nullptr;
}

void Form::fireActivate() {
  if (!loaded_)
    return;
  Form_Activate();
}

void Form::fireResize() {
  // A resize handler that resizes the window re-enters here. Calls entered at depth 0 to 3 run and
  // depth 4 returns, so at most four nest.
  if (!loaded_ || resizeDepth_ > 3)
    return;
  ++resizeDepth_;
  Form_Resize();
  --resizeDepth_;
}

SurfaceWidget *Form::makeClient(const WindowProps &props, QWidget *parent) {
  // The style caches the pictures it draws under the palette's identity, and
  // every control here resolves a palette of its own: nothing cached is ever
  // found again once its window closes, yet each open and close would add
  // more (and the cache keeps the keys of what it evicts). Nothing to gain.
  QPixmapCache::setCacheLimit(0);
  auto *w = new SurfaceWidget(parent);
  w->owner = this;
  w->setAutoFillBackground(true);
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, props.backColor);
  w->setPalette(pal);
  if (!props.cursor.isEmpty())
    new AfterFirstPaint({w}, [w, cursor = props.cursor] { w->setCursor(artCursor(cursor)); });
  if (!props.picture.isEmpty())
    w->background = artPixmap(props.picture);
  // The client starts at its design size, converted to pixels.
  w->resize(px(props.clientWidth), px(props.clientHeight));
  return w;
}

void Form::createWindow(const WindowProps &props) {
  SurfaceWidget *w = makeClient(props, nullptr);
  QWidget *top = w;
  // A window larger than the screen (a small one, or a dense one that shows
  // fewer logical pixels) opens at the screen's size with its contents a
  // scroll away, so every control can be reached and seen whole. It grows
  // no larger than its design size, where the scroll bars go.
  if (const QSize design = w->size(); fittingInnerSize(w, design) != design) {
    auto *scroller = new QScrollArea;
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus); // Tab goes to the controls, scrolling them into view
    scroller->setWidget(w);
    // Room for the scroll bar across the way the window scrolls, so a window
    // only too tall does not scroll sideways as well.
    const int bar = scroller->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroller);
    // Asking for an enormous size gives the largest inner size that fits.
    const QSize room = fittingInnerSize(w, QSize(1 << 20, 1 << 20));
    // For example, with a design of 800×600, room of 1024×500 and a 17 px bar, the height
    // overflows, so the width gains the bar: most is 817×600, and the window opens at 817×500.
    const QSize most(design.width() + (design.height() > room.height() ? bar : 0),
                     design.height() + (design.width() > room.width() ? bar : 0));
    scroller->setMaximumSize(most);
    scroller->resize(most.boundedTo(room));
    top = scroller;
  }
  // A window of the dialog type with a normal window's title bar buttons, so
  // that it can have an owner; modeless all the same.
  top->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                      Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  top->setWindowTitle(props.caption);
  finishAfterFirstPaint(top, {w}, props.icon);
  if (props.centred) {
    if (const QScreen *s = QGuiApplication::primaryScreen()) {
      const QRect g = s->availableGeometry();
      // The centre uses top's size, which is the scroll area's size when the client is wrapped.
      top->move(g.center() - QPoint(top->width() / 2, top->height() / 2));
    }
  }
  // A top-level window is given no hosting frame here.
  setWindow(top, w);
  openWindows().topLevelOpened(*this);
}

void Form::setWindow(QWidget *window, SurfaceWidget *client, MdiForm *host) {
  window_ = window;
  client_ = client;
  host_ = host;
}

// ---- design helpers -------------------------------------------------------------------

template <class T, class... A> T &Form::make(Container *in, A &&...args) {
  // parentOf(in) picks the container. The control goes into that container's children and is owned
  // by controls_, so the returned reference stays valid until destroyWindow clears the list.
  Container *parent = parentOf(in);
  auto c = std::make_unique<T>(*this, parent, std::forward<A>(args)...);
  T &ref = *c;
  parent->addChild(&ref);
  controls_.push_back(std::move(c));
  return ref;
}

template <class T> T &Form::place(T &c, TRect r) {
  // place moves and sizes the control from the design rectangle and returns it for chaining.
  c.move(r.left, r.top, r.width, r.height);
  return c;
}

// A windowless control takes its properties once made; a windowed one as
// its widget is made.
template <class T> T &Form::addWindowless(Ref<T> &slot, Container *in, TRect r, const Props &p) {
  T &c = make<T>(in, slot.name(), -1);
  c.applyProps(p);
  remember(slot, &c);
  return place(c, r);
}

template <class T>
T &Form::addWindowless(ControlArray<T> &arr, int i, Container *in, TRect r, const Props &p) {
  T &c = make<T>(in, arr.name(), i);
  c.applyProps(p);
  remember(arr, i, &c);
  return place(c, r);
}

template <class T> T &Form::addWindowed(Ref<T> &slot, Container *in, TRect r, const Props &p) {
  // A windowed control receives its Props in the constructor, unlike a windowless one.
  T &c = make<T>(in, slot.name(), -1, p);
  remember(slot, &c);
  return place(c, r);
}

template <class T>
T &Form::addWindowed(ControlArray<T> &arr, int i, Container *in, TRect r, const Props &p) {
  T &c = make<T>(in, arr.name(), i, p);
  remember(arr, i, &c);
  return place(c, r);
}

template <class T>
T &Form::addUnnamed(T &(Form::*add)(Ref<T> &, Container *, TRect, const Props &), Container *in,
                    TRect r, const Props &p) {
  // The slot is a temporary with an empty name and is gone on return. The control itself stays in
  // controls_.
  Ref<T> slot("");
  return (this->*add)(slot, in, r, p);
}

Label &Form::label(Ref<Label> &slot, Container *in, TRect r, const Props &p) {
  return addWindowless(slot, in, r, p);
}
Label &Form::label(ControlArray<Label> &arr, int i, Container *in, TRect r, const Props &p) {
  return addWindowless(arr, i, in, r, p);
}
Image &Form::image(Ref<Image> &slot, Container *in, TRect r, const Props &p) {
  return addWindowless(slot, in, r, p);
}
Image &Form::image(ControlArray<Image> &arr, int i, Container *in, TRect r, const Props &p) {
  return addWindowless(arr, i, in, r, p);
}
Shape &Form::shape(Ref<Shape> &slot, Container *in, TRect r, const Props &p) {
  return addWindowless(slot, in, r, p);
}
Shape &Form::shape(ControlArray<Shape> &arr, int i, Container *in, TRect r, const Props &p) {
  return addWindowless(arr, i, in, r, p);
}

Line &Form::line(Ref<Line> &slot, Container *in, double x1, double y1, double x2, double y2,
                 QColor c) {
  // A line is placed by its two end points rather than by a TRect.
  Line &l = make<Line>(in, slot.name(), -1);
  l.setPoints(x1, y1, x2, y2);
  l.setBorderColor(c);
  remember(slot, &l);
  return l;
}

Line &Form::line(ControlArray<Line> &arr, int i, Container *in, double x1, double y1, double x2,
                 double y2, QColor c) {
  Line &l = make<Line>(in, arr.name(), i);
  l.setPoints(x1, y1, x2, y2);
  l.setBorderColor(c);
  remember(arr, i, &l);
  return l;
}

TextBox &Form::textBox(Ref<TextBox> &slot, Container *in, TRect r, const Props &p) {
  return addWindowed(slot, in, r, p);
}
TextBox &Form::textBox(ControlArray<TextBox> &arr, int i, Container *in, TRect r, const Props &p) {
  return addWindowed(arr, i, in, r, p);
}
CommandButton &Form::button(Ref<CommandButton> &slot, Container *in, TRect r, const Props &p) {
  return addWindowed(slot, in, r, p);
}
CommandButton &Form::button(ControlArray<CommandButton> &arr, int i, Container *in, TRect r,
                            const Props &p) {
  return addWindowed(arr, i, in, r, p);
}
ComboBox &Form::combo(Ref<ComboBox> &slot, Container *in, TRect r, const Props &p) {
  return addWindowed(slot, in, r, p);
}
ComboBox &Form::combo(ControlArray<ComboBox> &arr, int i, Container *in, TRect r, const Props &p) {
  return addWindowed(arr, i, in, r, p);
}
ListBox &Form::listBox(Ref<ListBox> &slot, Container *in, TRect r, const Props &p) {
  return addWindowed(slot, in, r, p);
}
OptionButton &Form::option(Ref<OptionButton> &slot, Container *in, TRect r, const Props &p) {
  return addWindowed(slot, in, r, p);
}
OptionButton &Form::option(ControlArray<OptionButton> &arr, int i, Container *in, TRect r,
                           const Props &p) {
  return addWindowed(arr, i, in, r, p);
}
CheckBox &Form::checkBox(Ref<CheckBox> &slot, Container *in, TRect r, const Props &p) {
  return addWindowed(slot, in, r, p);
}
Frame &Form::frame(Ref<Frame> &slot, Container *in, TRect r, const Props &p) {
  return addWindowed(slot, in, r, p);
}
PictureBox &Form::picture(Ref<PictureBox> &slot, Container *in, TRect r, const Props &p) {
  return addWindowed(slot, in, r, p);
}
PictureBox &Form::picture(ControlArray<PictureBox> &arr, int i, Container *in, TRect r,
                          const Props &p) {
  return addWindowed(arr, i, in, r, p);
}

ScrollBar &Form::hScroll(Ref<ScrollBar> &slot, Container *in, TRect r, const Props &p) {
  ScrollBar &c = make<ScrollBar>(in, slot.name(), -1, Qt::Horizontal, p);
  remember(slot, &c);
  return place(c, r);
}

ScrollBar &Form::vScroll(Ref<ScrollBar> &slot, Container *in, TRect r, const Props &p) {
  ScrollBar &c = make<ScrollBar>(in, slot.name(), -1, Qt::Vertical, p);
  remember(slot, &c);
  return place(c, r);
}

MediaPlayerControl &Form::mediaPlayer(Ref<MediaPlayerControl> &slot, Container *in, TRect r,
                                      const Props &p) {
  return addWindowed(slot, in, r, p);
}

// An OLE container takes no Props and is moved directly instead of through place.
OleContainer &Form::ole(Ref<OleContainer> &slot, Container *in, TRect r) {
  OleContainer &c = make<OleContainer>(in, slot.name(), -1);
  remember(slot, &c);
  c.move(r.left, r.top, r.width, r.height);
  return c;
}

Label &Form::label(Container *in, TRect r, const Props &p) {
  return addUnnamed(&Form::label, in, r, p);
}
Shape &Form::shape(Container *in, TRect r, const Props &p) {
  return addUnnamed(&Form::shape, in, r, p);
}
Image &Form::image(Container *in, TRect r, const Props &p) {
  return addUnnamed(&Form::image, in, r, p);
}
PictureBox &Form::picture(Container *in, TRect r, const Props &p) {
  return addUnnamed(&Form::picture, in, r, p);
}
TextBox &Form::textBox(Container *in, TRect r, const Props &p) {
  return addUnnamed(&Form::textBox, in, r, p);
}
CommandButton &Form::button(Container *in, TRect r, const Props &p) {
  return addUnnamed(&Form::button, in, r, p);
}
ScrollBar &Form::hScroll(Container *in, TRect r, const Props &p) {
  return addUnnamed(&Form::hScroll, in, r, p);
}
ScrollBar &Form::vScroll(Container *in, TRect r, const Props &p) {
  return addUnnamed(&Form::vScroll, in, r, p);
}

Line &Form::line(Container *in, double x1, double y1, double x2, double y2, QColor c) {
  Ref<Line> slot("");
  return line(slot, in, x1, y1, x2, y2, c);
}

// The aligner is kept in helpers_ and deleted when the window is destroyed.
void Form::alignBottom(PictureBox &p) { helpers_.push_back(new EdgeAligner(&p, client_, true)); }

void Form::alignTop(PictureBox &p) { helpers_.push_back(new EdgeAligner(&p, client_, false)); }

Timer &Form::timer(Ref<Timer> &slot, int interval, bool enabled) {
  // A timer is added to no container: it is only owned by controls_ and remembered in its slot.
  auto t = std::make_unique<Timer>(*this, slot.name(), interval, enabled);
  Timer &ref = *t;
  controls_.push_back(std::move(t));
  remember(slot, &ref);
  return ref;
}

void Form::tabOrder(const std::vector<WindowedControl *> &order) {
  // This marks the client so that orderTabByLayout, which runs after design, leaves this order
  // alone.
  if (client_)
    client_->setProperty(kOwnTabOrder, true);
  QWidget *previous = nullptr;
  WindowedControl *first = nullptr;
  // Null entries and controls without a widget are skipped. Consecutive widgets are chained, so
  // {a, null, b} links a to b and gives a the focus.
  for (WindowedControl *c : order) {
    QWidget *w = c ? c->widget() : nullptr;
    if (!w)
      continue;
    if (previous)
      QWidget::setTabOrder(previous, w);
    else
      first = c;
    previous = w;
  }
  // If nothing in the list had a widget, the focus is left where it was.
  if (first)
    first->setFocus();
}

} // namespace ui

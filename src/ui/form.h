#pragma once
// A window: one long-lived object per window class; its widget tree exists
// only while the window is loaded.

#include "ui/controls.h"
#include "ui/menu.h"

#include <QObject>
#include <QPointer>
#include <initializer_list>
#include <memory>
#include <vector>

namespace ui {

class FormEvents;
class MediaPlayerControl;
class MdiForm;
template <class Base> class Surface;
using SurfaceWidget = Surface<QWidget>;

enum WindowState { vbNormal = 0, vbMinimized = 1, vbMaximized = 2 };

struct WindowProps {
  QString caption;
  double clientWidth = 4800;
  double clientHeight = 3600;
  QColor backColor = buttonFace();
  QString icon = QStringLiteral("program-icon");
  QString cursor;       // a custom mouse pointer (art name)
  bool centred = false; // placed at the centre of the screen
  QString picture;      // background picture (art name), drawn from the top left corner
};

class Form : public Container {
public:
  explicit Form(QString name);
  ~Form() override;
  Form(const Form &) = delete;
  Form &operator=(const Form &) = delete;

  const QString &name() const { return name_; }
  bool isLoaded() const { return loaded_; }
  // Loads the window: a hosted window first brings up its frame, and the
  // frame's load handler runs once both windows exist, before the child's.
  void load();
  // Runs Form_Unload; unless cancelled, destroys the widgets and controls.
  void unload();
  virtual void show();
  void hide();

  int windowState() const;
  void setWindowState(int state);
  QString caption() const;
  void setCaption(const QString &c);
  // Outer position and size in twips.
  double left() const;
  double top() const;
  double width() const;
  double height() const;
  void setLeft(double v);
  void setTop(double v);
  void setWidth(double v);
  void setHeight(double v);
  void move(double l, double t);
  void resize(double w, double h);
  // Inner (client) size in twips.
  double scaleWidth() const override;
  double scaleHeight() const override;

  QWidget *window() const; // the top-level window or the MDI sub-window
  QWidget *client() const { return client_; }
  QWidget *surface() const override { return client_; }
  Container *self() { return this; }

  // The MDI frame that hosts this window, or null for a top-level window.
  virtual MdiForm *mdiParent() const { return nullptr; }

  virtual void Form_Load() {}
  virtual void Form_Activate() {}
  virtual void Form_Resize() {}
  virtual void Form_Unload(int &cancel) { (void)cancel; }

  const std::vector<std::unique_ptr<MenuItem>> &menus() const { return menus_; }
  MenuItem *menu(const QString &itemName);

  // All controls of the loaded window, in design order.
  const std::vector<std::unique_ptr<Control>> &controls() const { return controls_; }
  Control *control(const QString &controlName, int index = -1) const;

  // Called by the event plumbing; public so the frame can forward activation.
  void fireActivate();
  void fireResize();
  // The desktop activated this window. A hosted window hears of it through
  // its frame, which routes its own activation together with its child's.
  virtual void windowActivated() {
    if (!mdiParent())
      fireActivate();
  }

protected:
  virtual WindowProps windowProps() const = 0;
  // Creates the controls, in the design table's order (first = front).
  virtual void design() = 0;
  // Wires handlers to the controls just made.
  virtual void bind() {}
  // Builds the menu tree (once per load).
  virtual void buildMenus() {}
  // Forgets the pointers to the controls of the unloaded window.
  virtual void forgetControls() {}
  // Unloads the windows this one hosts, before its own Form_Unload; false
  // when one of them stays (its unload was cancelled), and this one stays too.
  virtual bool unloadHosted() { return true; }
  // Forgets the windows this one hosted, as its own window goes.
  virtual void forgetHosted() {}

  MenuItem &topMenu(QString itemName, QString itemCaption);

  // Creates the window's top widget; the MDI frame and its children override.
  virtual void createWindow(const WindowProps &props);
  // What createWindow made: the top widget (or sub-window), the client area,
  // and the frame that hosts it, if any.
  void setWindow(QWidget *window, SurfaceWidget *client, MdiForm *host = nullptr);
  // An event helper that points at the window's widgets, deleted with them.
  void keepHelper(QObject *helper) { helpers_.push_back(helper); }
  // The client area: background, cursor and design size of the window.
  SurfaceWidget *makeClient(const WindowProps &props, QWidget *parent);

public:
  // Design helpers: each creates a control in `in` (the form when null).
  Label &label(Ref<Label> &slot, Container *in, TRect r, const Props &p = {});
  Label &label(ControlArray<Label> &arr, int i, Container *in, TRect r, const Props &p = {});
  Image &image(Ref<Image> &slot, Container *in, TRect r, const Props &p = {});
  Image &image(ControlArray<Image> &arr, int i, Container *in, TRect r, const Props &p = {});
  Line &line(Ref<Line> &slot, Container *in, double x1, double y1, double x2, double y2,
             QColor c = Qt::black);
  Line &line(ControlArray<Line> &arr, int i, Container *in, double x1, double y1, double x2,
             double y2, QColor c = Qt::black);
  Shape &shape(Ref<Shape> &slot, Container *in, TRect r, const Props &p = {});
  Shape &shape(ControlArray<Shape> &arr, int i, Container *in, TRect r, const Props &p = {});
  TextBox &textBox(Ref<TextBox> &slot, Container *in, TRect r, const Props &p = {});
  TextBox &textBox(ControlArray<TextBox> &arr, int i, Container *in, TRect r, const Props &p = {});
  CommandButton &button(Ref<CommandButton> &slot, Container *in, TRect r, const Props &p = {});
  CommandButton &button(ControlArray<CommandButton> &arr, int i, Container *in, TRect r,
                        const Props &p = {});
  ComboBox &combo(Ref<ComboBox> &slot, Container *in, TRect r, const Props &p = {});
  ComboBox &combo(ControlArray<ComboBox> &arr, int i, Container *in, TRect r, const Props &p = {});
  ListBox &listBox(Ref<ListBox> &slot, Container *in, TRect r, const Props &p = {});
  OptionButton &option(Ref<OptionButton> &slot, Container *in, TRect r, const Props &p = {});
  OptionButton &option(ControlArray<OptionButton> &arr, int i, Container *in, TRect r,
                       const Props &p = {});
  CheckBox &checkBox(Ref<CheckBox> &slot, Container *in, TRect r, const Props &p = {});
  ScrollBar &hScroll(Ref<ScrollBar> &slot, Container *in, TRect r, const Props &p = {});
  ScrollBar &vScroll(Ref<ScrollBar> &slot, Container *in, TRect r, const Props &p = {});
  Frame &frame(Ref<Frame> &slot, Container *in, TRect r, const Props &p = {});
  PictureBox &picture(Ref<PictureBox> &slot, Container *in, TRect r, const Props &p = {});
  PictureBox &picture(ControlArray<PictureBox> &arr, int i, Container *in, TRect r,
                      const Props &p = {});
  OleContainer &ole(Ref<OleContainer> &slot, Container *in, TRect r);
  MediaPlayerControl &mediaPlayer(Ref<MediaPlayerControl> &slot, Container *in, TRect r,
                                  const Props &p = {});
  // Keeps a picture box on the bottom edge of the window, full width.
  void alignBottom(PictureBox &p);
  // Keeps a picture box on the top edge of the window, full width.
  void alignTop(PictureBox &p);
  // Unnamed design elements (list headings, rows, rules) that no code refers to.
  Label &label(Container *in, TRect r, const Props &p = {});
  Line &line(Container *in, double x1, double y1, double x2, double y2, QColor c = Qt::black);
  Shape &shape(Container *in, TRect r, const Props &p = {});
  Image &image(Container *in, TRect r, const Props &p = {});
  PictureBox &picture(Container *in, TRect r, const Props &p = {});
  TextBox &textBox(Container *in, TRect r, const Props &p = {});
  CommandButton &button(Container *in, TRect r, const Props &p = {});
  ScrollBar &hScroll(Container *in, TRect r, const Props &p = {});
  ScrollBar &vScroll(Container *in, TRect r, const Props &p = {});
  Timer &timer(Ref<Timer> &slot, int interval, bool enabled = true);
  // A window's own Tab order: the listed controls follow one another, from
  // the place of the first, and the first has the focus when the window
  // opens; the others keep their design order.
  void tabOrder(const std::vector<WindowedControl *> &order);

private:
  template <class T, class... A> T &make(Container *in, A &&...args);
  template <class T> T &place(T &c, TRect r);
  template <class T> T &addWindowless(Ref<T> &slot, Container *in, TRect r, const Props &p);
  template <class T>
  T &addWindowless(ControlArray<T> &arr, int i, Container *in, TRect r, const Props &p);
  template <class T> T &addWindowed(Ref<T> &slot, Container *in, TRect r, const Props &p);
  template <class T>
  T &addWindowed(ControlArray<T> &arr, int i, Container *in, TRect r, const Props &p);
  // An unnamed control goes in through its named maker with a nameless slot.
  template <class T>
  T &addUnnamed(T &(Form::*add)(Ref<T> &, Container *, TRect, const Props &), Container *in,
                TRect r, const Props &p);
  void destroyWindow();
  void createControls();
  void runLoad();
  template <class T> void remember(Ref<T> &slot, T *c) {
    slot.set(c);
    if (!slot.name().isEmpty())
      resets_.push_back([&slot] { slot.set(nullptr); });
  }
  template <class T> void remember(ControlArray<T> &arr, int i, T *c) {
    arr.set(i, c);
    resets_.push_back([&arr] { arr.clear(); });
  }
  std::vector<std::function<void()>> resets_;
  // Event helpers that point at controls; deleted with the controls.
  std::vector<QObject *> helpers_;
  Container *parentOf(Container *in) { return in ? in : this; }

  QString name_;
  bool loaded_ = false;
  bool unloading_ = false;
  int resizeDepth_ = 0;
  QPointer<QWidget> window_;
  QPointer<QWidget> client_;
  MdiForm *host_ = nullptr; // the frame this window is hosted in
  FormEvents *events_ = nullptr;
  std::vector<std::unique_ptr<Control>> controls_;
  std::vector<std::unique_ptr<MenuItem>> menus_;
};

} // namespace ui

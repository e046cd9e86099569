#pragma once
// The base of every control: twips geometry, design-time properties, events;
// windowed controls own a Qt widget. Ref and ControlArray name a window's controls.

#include "ui/color.h"
#include "ui/font.h"
#include "ui/twips.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace ui {

class Form;
class Container;

// Left, Top, Width, Height in twips.
struct TRect {
  double left = 0, top = 0, width = 0, height = 0;
};

inline int px(double twips) { return static_cast<int>(std::lround(toPixels(twips))); }

enum class Align { Left, Right, Center };

// Design-time properties. Designated initializers must follow this order.
struct Props {
  QString caption;
  QString text;
  std::optional<Font> font;
  std::optional<QColor> foreColor;
  std::optional<QColor> backColor;
  bool visible = true;
  bool enabled = true;
  QString toolTip;
  QString picture;          // art name, see art_catalog.h
  bool transparent = false; // labels: no background
  Align alignment = Align::Left;
  int maxLength = 0;       // text boxes: 0 = no limit
  bool multiLine = false;  // text boxes: several lines with a vertical scroll bar
  bool password = false;   // text boxes: every character shown as an asterisk
  bool hand = false;       // the hand cursor of buttons that act
  QString cursor;          // another custom cursor (art name)
  bool border = false;     // labels, picture boxes: a sunken single border
  bool wordWrap = true;    // labels
  bool stretch = true;     // images: picture scaled to the control
  bool scrollBoth = false; // multi-line text boxes: a horizontal scroll bar too, no wrapping
  bool graphical = false;  // option buttons: drawn as a button that stays down when selected
  bool focusable = true;   // windowed controls: false never takes the keyboard focus
  bool link = false;       // labels, images: a Tab stop too; Enter or the space bar clicks it
  QString accessibleName;  // fields: the name read out where no caption label says it
};

class Control {
public:
  Control(Form &form, Container *container, QString name, int index);
  virtual ~Control();
  Control(const Control &) = delete;
  Control &operator=(const Control &) = delete;

  const QString &name() const { return name_; }
  int index() const { return index_; }
  Form &form() const { return form_; }
  Container *container() const { return container_; }
  virtual QString kindName() const = 0;

  double left() const { return rect_.left; }
  double top() const { return rect_.top; }
  double width() const { return rect_.width; }
  double height() const { return rect_.height; }
  void setLeft(double v) { move(v, rect_.top, rect_.width, rect_.height); }
  void setTop(double v) { move(rect_.left, v, rect_.width, rect_.height); }
  void setWidth(double v) { move(rect_.left, rect_.top, v, rect_.height); }
  void setHeight(double v) { move(rect_.left, rect_.top, rect_.width, v); }
  virtual void move(double l, double t, double w, double h);
  TRect rect() const { return rect_; }
  QRect pixelRect() const;

  bool visible() const { return visible_; }
  virtual void setVisible(bool v);
  bool enabled() const { return enabled_; }
  virtual void setEnabled(bool v);
  QString toolTip() const { return toolTip_; }
  virtual void setToolTip(const QString &t);

  // Brings the control to the front of its siblings.
  virtual void zOrder();

  // The accessible name: caption, else a name given in the design, else the tooltip.
  virtual QString accessibleName() const;

  // Null for windowless controls.
  virtual QWidget *widget() const { return nullptr; }
  bool windowless() const { return widget() == nullptr; }

  // Events. Handlers of a control array receive the index through the binding.
  std::function<void()> onClick;
  std::function<void()> onDblClick;
  std::function<void(int button, int shift, double x, double y)> onMouseMove;
  std::function<void()> onGotFocus;
  // The keyboard brought the focus here (Tab or Shift+Tab), after GotFocus.
  std::function<void()> onTabbedInto;
  std::function<void()> onLostFocus;
  std::function<void()> onChange;
  // Lets go of every handler: a window on its way out stays quiet.
  virtual void detachHandlers();

  virtual void applyProps(const Props &p);

protected:
  void repaintContainer() const;
  // The name the design gives: its accessible name, else the tooltip. A
  // button without a caption takes this one, not its widget's name, which
  // is set from the button's.
  QString designedName() const { return designName_.isEmpty() ? toolTip_ : designName_; }

  Form &form_;
  Container *container_;
  QString name_;
  int index_;
  TRect rect_;
  bool visible_ = true;
  bool enabled_ = true;
  QString toolTip_;
  QString designName_;
};

class WindowedControl : public Control {
public:
  WindowedControl(Form &form, Container *container, QString name, int index, QWidget *w);
  ~WindowedControl() override;
  QWidget *widget() const override { return widget_; }
  void move(double l, double t, double w, double h) override;
  void setVisible(bool v) override;
  void setEnabled(bool v) override;
  void setToolTip(const QString &t) override;
  void zOrder() override;
  void applyProps(const Props &p) override;
  void setFocus();
  // The name a screen reader announces; the control's value is read separately.
  void setAccessibleName(const QString &n);
  QString accessibleName() const override;
  // Reads place and width back from the widget after a layout placed it.
  void syncFromWidget();

protected:
  // Relays focus changes of `w` (the widget or a part of it) to this control.
  void relayFocus(QWidget *w);
  // Installs `filter` on `w` for as long as this control lives.
  void installFilter(QWidget *w, QObject *filter);
  QPointer<QWidget> widget_;

private:
  std::vector<std::pair<QPointer<QWidget>, QObject *>> relays_;
};

// A named slot for one control of a loaded window; empty while unloaded.
template <class T> class Ref {
public:
  explicit Ref(const char *name) : name_(QString::fromLatin1(name)) {}
  T *operator->() const { return ptr_; }
  T &operator*() const { return *ptr_; }
  T *get() const { return ptr_; }
  explicit operator bool() const { return ptr_ != nullptr; }
  const QString &name() const { return name_; }
  void set(T *p) { ptr_ = p; }

private:
  QString name_;
  T *ptr_ = nullptr;
};

// A set of controls under one name, told apart by a sparse index.
template <class T> class ControlArray {
public:
  explicit ControlArray(const char *name) : name_(QString::fromLatin1(name)) {}
  const QString &name() const { return name_; }
  T &operator()(int i) const { return *items_.at(i); }
  bool has(int i) const { return items_.count(i) != 0; }
  void set(int i, T *c) { items_[i] = c; }
  void clear() { items_.clear(); }
  const std::map<int, T *> &items() const { return items_; }

private:
  QString name_;
  std::map<int, T *> items_;
};

} // namespace ui

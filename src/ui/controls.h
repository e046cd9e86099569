#pragma once
// The forms layer: controls with twips geometry, windowed ones as Qt widgets,
// windowless ones (labels, images, lines, shapes) painted by their container.

#include "ui/color.h"
#include "ui/font.h"
#include "ui/twips.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class QAccessibleInterface;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;
class QCheckBox;
class QScrollBar;
class QAbstractButton;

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
  bool link = false;       // labels: a Tab stop too; Enter or the space bar clicks it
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

  virtual void applyProps(const Props &p);

protected:
  void repaintContainer() const;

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

// ---- windowless controls -------------------------------------------------

class WindowlessControl : public Control {
public:
  using Control::Control;
  ~WindowlessControl() override;
  // Paints in the container's pixel coordinates.
  virtual void paint(QPainter &p) const = 0;
  virtual bool hitTest(QPoint pixel) const;
  QAccessibleInterface *accessible();
  // Where the control paints, in its container's pixels.
  virtual QRect paintArea() const { return pixelRect(); }
  // Repaints only where the control was and where it is now.
  void move(double l, double t, double w, double h) override;
  // Setting what is already set repaints nothing.
  void setVisible(bool v) override;

protected:
  // Repaint this part of the container; nothing when it is empty.
  void repaintArea(const QRect &r) const;
  void repaintArea(const QRegion &region) const;

private:
  unsigned accessibleId_ = 0;
};

class Label : public WindowlessControl {
public:
  using WindowlessControl::WindowlessControl;
  ~Label() override;
  QString kindName() const override { return QStringLiteral("label"); }
  QString caption() const { return caption_; }
  void setCaption(const QString &c);
  QColor foreColor() const { return fore_; }
  void setForeColor(const QColor &c);
  void applyProps(const Props &p) override;
  void paint(QPainter &p) const override;
  QString accessibleName() const override { return caption_; }
  const QFont &font() const { return font_; }
  bool wordWrap() const { return wordWrap_; }
  void move(double l, double t, double w, double h) override;
  void setVisible(bool v) override;
  // The stand-in that takes the keyboard focus for a link, else null.
  QWidget *linkKeys() const { return linkKeys_; }

private:
  // A link is drawn by its container like any label; an unpainted widget
  // over it takes the focus and the keys (the mouse passes through).
  void placeLinkKeys();
  QPointer<QWidget> linkKeys_;
  QString caption_;
  QFont font_;
  QColor fore_ = Qt::black;
  std::optional<QColor> back_; // none: the container's face
  bool opaque_ = true;
  Align align_ = Align::Left;
  bool wordWrap_ = true;
  bool border_ = false;
};

class Image : public WindowlessControl {
public:
  using WindowlessControl::WindowlessControl;
  QString kindName() const override { return QStringLiteral("image"); }
  QString picture() const { return picture_; }
  void setPicture(const QString &artName);
  void setPixmap(const QPixmap &pm);
  // Repaints the picture's own area.
  void refresh() const { repaintArea(paintArea()); }
  void applyProps(const Props &p) override;
  void paint(QPainter &p) const override;
  QRect paintArea() const override;

private:
  QString picture_;
  QPixmap pixmap_;
  bool stretch_ = true;
};

class Line : public WindowlessControl {
public:
  using WindowlessControl::WindowlessControl;
  QString kindName() const override { return QStringLiteral("line"); }
  double x1() const { return x1_; }
  double y1() const { return y1_; }
  double x2() const { return x2_; }
  double y2() const { return y2_; }
  void setPoints(double x1, double y1, double x2, double y2);
  void setBorderColor(const QColor &c);
  QColor borderColor() const { return color_; }
  // Width in pixels.
  void setBorderWidth(int w);
  int borderWidth() const { return width_; }
  void paint(QPainter &p) const override;
  QRect paintArea() const override;
  bool hitTest(QPoint) const override { return false; }

private:
  double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
  QColor color_ = Qt::black;
  int width_ = 1;
};

class Shape : public WindowlessControl {
public:
  enum class Kind { Rectangle, Oval };
  enum class Fill { Transparent, Solid, VerticalLines, HorizontalLines };
  using WindowlessControl::WindowlessControl;
  QString kindName() const override { return QStringLiteral("shape"); }
  void setShape(Kind k) { kind_ = k, repaintContainer(); }
  void setFillStyle(Fill f) { fill_ = f, repaintContainer(); }
  Fill fillStyle() const { return fill_; }
  QColor fillColor() const { return fillColor_; }
  void setFillColor(const QColor &c);
  QColor borderColor() const { return border_; }
  void setBorderColor(const QColor &c) { border_ = c, repaintContainer(); }
  // Merge mode: the shape's colour is ORed into the pixels beneath it.
  void setMergeMode(bool m) { merge_ = m, repaintContainer(); }
  bool mergeMode() const { return merge_; }
  void setBorderVisible(bool b) { borderVisible_ = b, repaintContainer(); }
  // An opaque shape fills the gaps of a line pattern with this colour.
  void setBackColor(const QColor &c) { back_ = c, repaintContainer(); }
  // Repaints only the pixels the move can change.
  void move(double l, double t, double w, double h) override;
  void paint(QPainter &p) const override;

private:
  std::optional<QColor> back_;
  Kind kind_ = Kind::Rectangle;
  Fill fill_ = Fill::Transparent;
  QColor fillColor_ = Qt::black;
  QColor border_ = Qt::black;
  bool merge_ = false;
  bool borderVisible_ = true;
};

// ---- containers ------------------------------------------------------------

// Something that holds controls: a form's client area, a frame, a picture box.
// Children are kept front first; windowless ones are painted back to front
// over the container's own drawing and under its windowed children.
class Container {
public:
  virtual ~Container() = default;
  virtual QWidget *surface() const = 0;
  const std::vector<Control *> &children() const { return children_; }
  void addChild(Control *c) { children_.push_back(c); }
  void removeChild(Control *c);
  void bringToFront(Control *c);
  // Restacks the windowed children as the list says; called when the design is done.
  void restack();
  // Names each unnamed field (text box, combo box, list box) for screen readers
  // after the label that captions it: the nearest one to its left or above.
  void nameFieldsByCaptions();
  // Paints the windowless children that reach into `area` (all of them when
  // it is empty), back to front.
  void paintWindowless(QPainter &p, const QRegion &area = QRegion()) const;
  WindowlessControl *windowlessAt(QPoint pixel) const;
  std::vector<WindowlessControl *> windowlessChildren() const;
  // Scale width and height: the inner size in twips.
  virtual double scaleWidth() const;
  virtual double scaleHeight() const;

private:
  std::vector<Control *> children_;
};

// ---- windowed controls -------------------------------------------------------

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

class TextBox : public WindowedControl {
public:
  TextBox(Form &form, Container *container, QString name, int index, const Props &p);
  QString kindName() const override { return QStringLiteral("text box"); }
  QString text() const;
  void setText(const QString &t);
  int maxLength() const { return maxLength_; }
  // The caret, counted in text() (a line break counts as its two characters).
  int selStart() const;
  void setSelStart(int pos);

private:
  // Cuts what the user typed or pasted beyond the maximum length.
  void enforceMaxLength();
  QLineEdit *line_ = nullptr;
  QPlainTextEdit *multi_ = nullptr;
  int maxLength_ = 0;
  bool settingText_ = false;
};

class CommandButton : public WindowedControl {
public:
  CommandButton(Form &form, Container *container, QString name, int index, const Props &p);
  QString kindName() const override { return QStringLiteral("command button"); }
  QString caption() const { return caption_; }
  QString accessibleName() const override;
  void click();

private:
  QString caption_;
};

class ComboBox : public WindowedControl {
public:
  ComboBox(Form &form, Container *container, QString name, int index, const Props &p);
  QString kindName() const override { return QStringLiteral("combo box"); }
  QString text() const;
  void setText(const QString &t);
  void addItem(const QString &item);
  int listCount() const;
  QString list(int i) const;
  int listIndex() const; // -1 while no item is selected
  QComboBox *combo() const;
};

// Click comes on the release of a press on a row, when the keyboard or code
// (setListIndex) selects a row, and once for a click on the selected row; a
// double-click always comes after the click of its row. Enter on a row is
// its double-click.
class ListBox : public WindowedControl {
public:
  ListBox(Form &form, Container *container, QString name, int index, const Props &p);
  ~ListBox() override;
  QString kindName() const override { return QStringLiteral("list box"); }
  void addItem(const QString &item);
  void clear();
  int listCount() const;
  QString list(int i) const;
  int listIndex() const;
  void setListIndex(int i);
  QColor foreColor() const;
  void setForeColor(const QColor &c);
  // The selected item's text, empty when none is selected.
  QString text() const;
  // Items go in in alphabetical order, whatever order they are added in.
  void setSorted(bool sorted);
  QListWidget *list() const;
};

class OptionButton : public WindowedControl {
public:
  OptionButton(Form &form, Container *container, QString name, int index, const Props &p);
  QString kindName() const override { return QStringLiteral("option button"); }
  bool value() const;
  void setValue(bool v);
  QString accessibleName() const override;

private:
  QString caption_;
};

class CheckBox : public WindowedControl {
public:
  CheckBox(Form &form, Container *container, QString name, int index, const Props &p);
  QString kindName() const override { return QStringLiteral("check box"); }
  int value() const;
  void setValue(int v);
  QString accessibleName() const override;

private:
  QString caption_;
};

class ScrollBar : public WindowedControl {
public:
  ScrollBar(Form &form, Container *container, QString name, int index, Qt::Orientation o,
            const Props &p);
  QString kindName() const override { return QStringLiteral("scroll bar"); }
  int value() const;
  void setValue(int v);
  void setRange(int min, int max);
  int min() const;
  int max() const;
  QScrollBar *bar() const;
};

class Frame : public WindowedControl, public Container {
public:
  Frame(Form &form, Container *container, QString name, int index, const Props &p);
  QString kindName() const override { return QStringLiteral("frame"); }
  QWidget *surface() const override { return widget_; }
  QString caption() const { return caption_; }
  QString accessibleName() const override { return caption_; }

private:
  QString caption_;
};

// A picture box keeps its drawing in an image at the box's pixel size.
class PictureBox : public WindowedControl, public Container {
public:
  void syncImageSize() { resizeImage(); }
  PictureBox(Form &form, Container *container, QString name, int index, const Props &p);
  QString kindName() const override { return QStringLiteral("picture box"); }
  QWidget *surface() const override { return widget_; }
  void move(double l, double t, double w, double h) override;

  // The kept drawing, at the screen's resolution (null until something is
  // drawn); imageSize() is the box's size in logical pixels.
  const QImage &image() const { return image_; }
  QSize imageSize() const;
  const QPixmap &picturePixmap() const { return pictureImage_; }
  QColor backColor() const { return back_; }
  void setBackColor(const QColor &c);
  void setPicture(const QString &artName);
  QString picture() const { return picture_; }

  // Drawing in twips, kept in the image.
  void cls();
  void line(double x1, double y1, double x2, double y2, const QColor &c);
  // Prints at the current position and moves to the next line; a "\r\n"
  // inside the text starts a new line of its own.
  void print(const QString &text);
  // Fills one pixel row of the kept drawing; the caller refreshes once done.
  void fillRow(int pixelRow, const QColor &c);
  double currentX() const { return curX_; }
  double currentY() const { return curY_; }
  void setCurrentX(double x) { curX_ = x; }
  void setCurrentY(double y) { curY_ = y; }
  int drawWidth() const { return drawWidth_; }
  void setDrawWidth(int w) { drawWidth_ = w < 1 ? 1 : w; }
  QColor foreColor() const { return fore_; }
  void setForeColor(const QColor &c) { fore_ = c; }
  bool fontBold() const { return font_.bold(); }
  void setFontBold(bool b) { font_.setBold(b); }
  void setFont(const Font &f) { font_ = toQFont(f); }
  // The kept drawing was changed outside the painters above.
  void refresh();

private:
  void resizeImage();
  void makeImage();
  QImage &drawing(); // the kept drawing, made on first use
  QImage image_;
  QColor back_ = buttonFace();
  QColor fore_ = Qt::black;
  QFont font_;
  QString picture_;
  QPixmap pictureImage_;
  double curX_ = 0, curY_ = 0;
  int drawWidth_ = 1;
};

// An empty OLE container: a sunken box that does nothing.
class OleContainer : public WindowedControl {
public:
  OleContainer(Form &form, Container *container, QString name, int index);
  QString kindName() const override { return QStringLiteral("OLE container"); }
};

// A timer fires no faster than every 15 ms.
class Timer : public Control {
public:
  Timer(Form &form, QString name, int interval, bool enabled);
  ~Timer() override;
  QString kindName() const override { return QStringLiteral("timer"); }
  int interval() const { return interval_; }
  void setInterval(int ms);
  void setEnabled(bool v) override;
  std::function<void()> onTimer;
  // Called by the heartbeat when the timer is due.
  void fire();
  // Tests drive ticks themselves: while suspended, no timer of the program fires.
  static void setSuspended(bool s);
  static bool suspended();

private:
  void restart();
  int interval_;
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

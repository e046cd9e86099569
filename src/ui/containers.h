#pragma once
// What holds controls, and the frame, the plainest of them.

#include "ui/control.h"

#include <QRegion>
#include <vector>

namespace ui {

class WindowlessControl;

// A caption as it is read out: no access-key marks, no trailing colon.
QString spokenCaption(QString c);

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

} // namespace ui

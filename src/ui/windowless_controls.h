#pragma once
// Controls without a widget of their own (labels, images, lines, shapes),
// painted by their container.

#include "ui/control.h"

#include <QPixmap>
#include <optional>

class QAccessibleInterface;

namespace ui {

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
  // The stand-in that takes the keyboard focus for a control that acts when
  // clicked (a link, a picture), else null.
  QWidget *linkKeys() const { return linkKeys_; }

protected:
  // A control that acts is drawn by its container like any other; an
  // unpainted widget over it takes the focus and the keys (the mouse passes
  // through), told to a screen reader as `role`.
  void takeKeys(int role);
  QPointer<QWidget> linkKeys_;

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
  // `field` is named after this caption, now and when the caption changes.
  void captionFor(WindowedControl *field) { captionFor_.push_back(field); }

private:
  // The part of `r` the caption's text may show in: its lines whose letters
  // reach inside.
  QRectF shownLines(const QRect &r) const;
  std::vector<WindowedControl *> captionFor_;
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

} // namespace ui

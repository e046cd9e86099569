#pragma once
// The picture box: a container with a kept drawing.

#include "ui/containers.h"

#include <QImage>
#include <QPixmap>

namespace ui {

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

} // namespace ui

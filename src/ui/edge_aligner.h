#pragma once
// Keeps a picture box on the top or bottom edge of a window's inner area,
// full width.

#include <QObject>

class QWidget;

namespace ui {

class PictureBox;

class EdgeAligner : public QObject {
public:
  EdgeAligner(PictureBox *box, QWidget *client, bool bottom);

protected:
  bool eventFilter(QObject *watched, QEvent *e) override;

private:
  PictureBox *box_;
  QWidget *client_;
  bool bottom_;
};

} // namespace ui

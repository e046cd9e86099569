#include "ui/edge_aligner.h"

#include "ui/picture_box.h"
#include "ui/twips.h"

#include <QEvent>
#include <QWidget>

namespace ui {

EdgeAligner::EdgeAligner(PictureBox *box, QWidget *client, bool bottom)
    : QObject(client), box_(box), client_(client), bottom_(bottom) {
  client->installEventFilter(this);
}

bool EdgeAligner::eventFilter(QObject *watched, QEvent *e) {
  // A minimized hosted window shrinks its inner area to nothing, and shows
  // it so for a moment on its way back; the box keeps its size (and its
  // kept drawing) until the area has room again.
  if (watched != client_ || (e->type() != QEvent::Resize && e->type() != QEvent::Show) ||
      client_->width() <= 0 || client_->height() <= 0)
    return false;
  box_->move(0, bottom_ ? toTwips(client_->height()) - box_->height() : 0,
             toTwips(client_->width()), box_->height());
  return false;
}

} // namespace ui

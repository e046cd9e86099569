#pragma once
// The looks the clinical windows share.
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/looks.h"

#include <QWidget>

namespace clinical_style {

inline const QColor kDarkGrey = QColor(64, 64, 64);

using looks::dataBox;
using looks::fieldLabel;
using looks::memoBox;

// A picture-only button on the window's own background: only a button with a
// handler of its own shows the hand.
inline ui::Props pictureButton(const char *picture, const char *tip, bool acts = false) {
  return looks::pictureButton(picture, tip, acts, ui::buttonFace());
}

// The lettered OK / Cancel / printer buttons: a dark plate with light words,
// no tooltip; a screen reader hears the word the picture shows.
inline ui::CommandButton &lettered(ui::CommandButton &b, const char *word) {
  b.widget()->setAccessibleName(QString::fromLatin1(word));
  return b;
}
inline ui::Props letteredButton(const char *picture) {
  return {.backColor = ui::kDarkRed, .picture = QString::fromLatin1(picture), .hand = true};
}

// A drop shadow: an opaque rectangle on the window's own surface, so every
// frame, box and button lies on top of it; PlaceShadows sets its place.
inline ui::Shape &shadow(ui::Form &form, ui::ControlArray<ui::Shape> &shapes, int index) {
  ui::Shape &s = form.shape(shapes, index, nullptr, {});
  s.setFillStyle(ui::Shape::Fill::Solid);
  s.setFillColor(ui::scrollBarColor());
  s.setBorderColor(ui::scrollBarColor());
  return s;
}

// Shadow rules, each value set on its own, the top first: a frame's shadow
// shows 40 twips on its right and 30 below it, a button's 20 and 40.
inline void shadowFrame(ui::Shape &s, const ui::Control &frame) {
  s.setTop(frame.top() + 120);
  s.setLeft(frame.left() + 20);
  s.setWidth(frame.width() + 20);
  s.setHeight(frame.height() - 90);
}
inline void shadowButton(ui::Shape &s, const ui::Control &button) {
  s.setTop(button.top() + 20);
  s.setLeft(button.left());
  s.setWidth(button.width() + 20);
  s.setHeight(button.height() + 20);
}

} // namespace clinical_style

#pragma once
// Where the patient window goes in the frame, and in what state: one owner,
// asked by the frame as its client area changes size, and by the patient
// window as it opens, resizes and is activated.
#include <QPointF>
#include <QSizeF>

class QStyle;
class Form1;

namespace app {

class PatientPlacement {
public:
  // The frame's outer size at its design size (twips): the patient window's
  // design inner area and its hosted window's title bar and borders. On the
  // desktop the windows were drawn for, exactly the size that gives the
  // hosted window its design area. Taken as the patient window opens.
  double frameWidth() const { return frameWidth_; }
  double frameHeight() const { return frameHeight_; }

  // The wide path: a screen wider than 12000 twips shows the patient window
  // as a normal window of the frame's size, however short it is (the frame's
  // client area scrolls to the rest); a narrower one maximized in the frame.
  bool atDesignSize() const;

  // Takes the frame's size from the patient window, just hosted, and gives
  // the window its opening state, size and caption.
  void open(Form1 &patient);

  // Where the window's top left corner goes on the wide path in a client
  // area of the given size (twips): centred above the frame's bottom bar,
  // but never with its title bar above or left of the area, out of sight.
  static QPointF place(QSizeF patientArea, QSizeF clientArea);

private:
  void measureFrame(QSizeF patientDesignArea, const QStyle *style);
  double frameWidth_ = 0;
  double frameHeight_ = 0;
};

PatientPlacement &patientPlacement();

} // namespace app

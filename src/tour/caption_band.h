#pragma once
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

namespace tour {

// The line along the bottom of the screen that tells what a step shows, in
// the program's colours. It keeps its strip to itself, so that nothing a
// step shows lies under it. On X11 (and offscreen) a window of its own
// above the others, which the desktop leaves out of the area it gives the
// windows, as it does a panel's; a window placed under it all the same is
// moved up clear of it. Where a program cannot place its windows (Wayland),
// a strip added to the bottom of the frame window, below its bottom bar
// (below the splash's picture before the frame is up).
class CaptionBand {
public:
  explicit CaptionBand(bool inFrame);
  ~CaptionBand();
  CaptionBand(const CaptionBand &) = delete;
  CaptionBand &operator=(const CaptionBand &) = delete;
  // Shows `caption`; with `hint`, the invitation to try the program too.
  void show(const QString &caption, bool hint = true);
  // Keeps the strip, empty, while a person has the program: the windows
  // keep the room the desktop gave them, and nothing jumps.
  void blank();
  // Brings the band back above windows opened since, and moves the windows
  // that lie under it up, clear of it.
  void raise();
  void hide();
  QString text() const;
  // The band while it exists (for tests and screenshots).
  QWidget *widget() const { return band_; }
  // The band's strip, in screen coordinates; empty while it is not shown.
  QRect area() const;

private:
  void place();
  void clearWindows();
  bool inFrame_;
  QPointer<QWidget> band_;
  // The splash, made taller to hold the band below its picture, and by how much.
  QPointer<QWidget> grown_;
  int grownBy_ = 0;
};

} // namespace tour

#pragma once
// Work that waits for a window's first paint.

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <initializer_list>
#include <vector>

class QWidget;

namespace ui {

// Runs `run` once, soon after the first paint of any of the watched widgets
// (the first is the helper's parent): a frame's area may be covered whole by
// a maximized hosted window and never paint itself. Nothing runs if that
// widget is gone by then.
class AfterFirstPaint : public QObject {
public:
  AfterFirstPaint(std::initializer_list<QWidget *> watched, std::function<void()> run);

protected:
  bool eventFilter(QObject *watched, QEvent *e) override;

private:
  std::vector<QPointer<QWidget>> watched_;
  std::function<void()> run_;
};

// Sets the window's icon once one of `painted` has painted, and keeps a
// top-level window on the screen.
void finishAfterFirstPaint(QWidget *window, std::initializer_list<QWidget *> painted,
                           const QString &icon);

} // namespace ui

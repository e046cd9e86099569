#pragma once
// Lets the event loop catch up: pending events, the deletions they scheduled,
// then what the toolkit queued while handling them (a scroll area showing the
// scroll bars a move calls for).
#include <QApplication>
#include <QEvent>

inline void settle() {
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
}

#pragma once
// Putting the program back as a round starts, once a visitor has left.
#include <QString>
#include <QStringList>

namespace tour {

// Ends what a visitor may have left holding the input or running an event
// loop of its own: open menus and pick lists, a tooltip, a drag, a message
// box or another modal window. Returns what it ended, in words.
QStringList endTransients();

struct PutBack {
  QStringList closed; // what was closed, in words
  QStringList stuck;  // windows that would not close
};

// Closes every window the visitor opened as its close box does (its unload
// handler runs: the promotion window gives the patient window back its
// size), stops the sounds, and makes the frame and the patient window
// afresh as the program opens them: the sample patient's first record on
// its own section, nothing typed, the music stage as at start, the frame in
// its place and size. Windows that would not close go with the rest.
PutBack putBack();

} // namespace tour

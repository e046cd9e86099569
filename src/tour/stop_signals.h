#pragma once
// SIGINT and SIGTERM end a stand in good order: `stop` runs in the event
// loop (not in the signal handler) with the signal's name.
#include <functional>

namespace tour {

void onStopSignals(std::function<void(const char *name)> stop);

} // namespace tour

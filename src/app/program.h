#pragma once
#include <functional>

namespace app {

// The whole program, as main() runs it: the display prepared, the look
// installed, the splash shown; then the event loop until the program ends.
// `afterSplashShown`, when given, runs once the splash is shown and before the
// event loop starts (the start-up benchmark ends the process at its first
// paint from there). Never returns: the process exits with the loop's status.
[[noreturn]] void runProgram(int argc, char **argv,
                             const std::function<void()> &afterSplashShown = {});

} // namespace app

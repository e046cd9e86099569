/*
 * Carries SIGINT and SIGTERM into the Qt event loop through a socket pair: the handler writes the
 * signal's number to one end, and a socket notifier on the other end reads it and calls `stop`.
 */
#include "tour/stop_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace tour {

namespace {

int wakeFds[2] = {-1, -1};

// All a signal handler may do: write the signal's number where the event loop reads.
void caught(int signal) {
  const auto byte = static_cast<char>(signal);
  [[maybe_unused]] const ssize_t written = ::write(wakeFds[0], &byte, 1);
}

} // namespace

void onStopSignals(std::function<void(const char *name)> stop) {
  // The pair is made once and reused by later calls; if it cannot be made, no handler is
  // installed.
  if (wakeFds[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM, 0, wakeFds) != 0)
    return;
  auto *notifier = new QSocketNotifier(wakeFds[1], QSocketNotifier::Read, qApp);
  QObject::connect(notifier, &QSocketNotifier::activated, qApp, [stop = std::move(stop)] {
    char byte = 0;
    if (::read(wakeFds[1], &byte, 1) == 1)
      stop(byte == SIGINT ? "SIGINT" : "SIGTERM");
  });
  struct sigaction action = {};
  action.sa_handler = caught;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

} // namespace tour

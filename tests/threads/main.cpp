// main() of the audio threads' stress test: a core application for the
// players' UI-thread side and nothing else, so the ThreadSanitizer build
// compiles and links only the platform library, which draws nothing.
#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv) {
  qputenv("SDL_AUDIODRIVER", "dummy");
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

// ClinovaDemo: the splash, then the frame with the patient window.
#include "app/program.h"

int main(int argc, char **argv) { app::runProgram(argc, argv); }

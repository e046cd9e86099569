// Form26's handlers: the window is a preview; both buttons close it.
#include "clinical/prescription_window.h"

void Form26::bind() {
  Command1->onClick = [this] { Command1_Click(); };
  Command2->onClick = [this] { Command2_Click(); };
}

void Form26::Command1_Click() { unload(); }

void Form26::Command2_Click() { unload(); }

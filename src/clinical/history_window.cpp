// Form29's handlers: the shadows when the window opens, and closing.
#include "clinical/history_window.h"
#include "clinical/clinical_style.h"

void Form29::bind() {
  CmdOK->onClick = [this] { CmdOK_Click(); };
  CmdCancel->onClick = [this] { CmdCancel_Click(); };
}

void Form29::Form_Load() { PlaceShadows(); }

// Each shape index is paired with the control it shadows: 0, 3 and 1 go behind the three frames,
// and 5 and 4 go behind OK and Cancel.
void Form29::PlaceShadows() {
  using namespace clinical_style;
  shadowFrame(Shape1(0), *Frame2);
  shadowFrame(Shape1(3), *Frame3);
  shadowFrame(Shape1(1), *Frame1);
  shadowButton(Shape1(5), *CmdOK);
  shadowButton(Shape1(4), *CmdCancel);
}

// OK does the same as Cancel. It only unloads the window.
void Form29::CmdOK_Click() { unload(); }

void Form29::CmdCancel_Click() { unload(); }

#include "lists/expenses_window.h"

#include "platform/clock.h"
#include "ui/gradient.h"

void Form4::bind() {
  CmdOK->onClick = [this] { CmdOK_Click(); };
  CmdCancel->onClick = [this] { CmdCancel_Click(); };
}

void Form4::Form_Load() {
  ui::PaintStripGradient(*PictureButtonsBack);
  Combo3->setText(platform::clock().shortDate());
}

// Nothing typed is kept: the next opening starts from the design again.
void Form4::CmdOK_Click() { unload(); }

void Form4::CmdCancel_Click() { unload(); }

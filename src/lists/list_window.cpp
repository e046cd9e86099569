#include "lists/list_window.h"

void ListWindow::bind() {
  List1->onClick = [this] { List1_Click(); };
}

// Selecting the first entry announces itself as a click would, so the name
// field shows it.
void ListWindow::Form_Load() { List1->setListIndex(0); }

void ListWindow::List1_Click() { txtFields(2).setText(List1->text()); }

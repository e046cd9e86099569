#pragma once

namespace ui {

// Makes windowless controls reachable through the desktop's accessibility
// interface as accessible children of their container.
void installAccessibility();

} // namespace ui

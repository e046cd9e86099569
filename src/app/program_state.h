#pragma once
#include <cstdint>

// Program-wide state shared by the frame and the patient window.
namespace app {

inline float FrameWidth = 0; // frame's outer size in twips, read when it loads
inline float FrameHeight = 0;

} // namespace app

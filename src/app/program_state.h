#pragma once
#include <cstdint>

// Program-wide state shared by the frame and the patient window.
namespace app {

inline std::int16_t RecordNumber = 1; // sample record shown, 1 to 3
inline float FrameWidth = 0;          // frame's outer size in twips, read when it loads
inline float FrameHeight = 0;

} // namespace app

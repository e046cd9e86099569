#pragma once
// Layouts are in twips; a logical pixel is 15 of them, as at 96 dots per inch.

namespace ui {

inline constexpr int kTwipsPerPixel = 15;

// Twips to pixels and back, unrounded; callers pick their own rounding.
constexpr double toPixels(double twips) { return twips / kTwipsPerPixel; }
constexpr double toTwips(double pixels) { return pixels * kTwipsPerPixel; }

} // namespace ui

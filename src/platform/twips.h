#pragma once
// Layouts are in twips; a logical pixel is 15 of them, as at 96 dots per inch.
// The screen reports its size in twips, so the factor lives at the bottom
// layer; the forms layer takes it from here (ui/twips.h).

namespace platform {

inline constexpr int kTwipsPerPixel = 15;

// Twips to pixels and back, unrounded; callers pick their own rounding.
constexpr double toPixels(double twips) { return twips / kTwipsPerPixel; }
constexpr double toTwips(double pixels) { return pixels * kTwipsPerPixel; }

} // namespace platform

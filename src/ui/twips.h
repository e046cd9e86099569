#pragma once
// The forms layer's twips: a logical pixel is 15 of them (platform/twips.h).

#include "platform/twips.h"

namespace ui {

using platform::kTwipsPerPixel;
using platform::toPixels;
using platform::toTwips;

} // namespace ui

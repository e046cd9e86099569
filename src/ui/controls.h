#pragma once
// The forms layer: controls with twips geometry, windowed ones as Qt widgets,
// windowless ones (labels, images, lines, shapes) painted by their container.
// Every control family at once; a file that needs only one includes its header.

#include "ui/button_controls.h"
#include "ui/containers.h"
#include "ui/control.h"
#include "ui/ole_container.h"
#include "ui/picture_box.h"
#include "ui/scroll_bar.h"
#include "ui/text_controls.h"
#include "ui/timer.h"
#include "ui/windowless_controls.h"

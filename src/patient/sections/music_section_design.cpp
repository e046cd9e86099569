/*
 * Defines designMusicSection with an empty body; it creates no controls.
 */
#include "patient/patient_window.h"
#include "patient/sections/section_style.h"

void Form1::designMusicSection() {}

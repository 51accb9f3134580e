#pragma once
// What the X11 window managers are asked directly, where Qt has no word for it.
class QWidget;

namespace mofu {

// Asks for a minimised window back without the keyboard: the window manager
// is asked for its normal state, and the window is marked as not used yet, so
// that the map Qt sends next hands it no focus either. Nothing off X11.
void UnminimizeQuietly(QWidget& w);

}  // namespace mofu

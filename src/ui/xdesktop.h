#pragma once
// What the X11 window managers are asked directly, where Qt has no word for it,
// and what Qt asks of them that the pet must not.
#include <cstdint>

class QWidget;

namespace mofu {

// Asks for a minimised window back without the keyboard: the window manager
// is asked for its normal state, and the window is marked as not used yet, so
// that the map Qt sends next hands it no focus either. Nothing off X11.
void UnminimizeQuietly(QWidget& w);

// Qt asks for the keyboard for a modal window as soon as it is mapped: the
// window refuses it until it is on the screen, then takes it again when the
// user comes to it. Nothing off X11.
void RefuseKeyboardWhileMapping(QWidget& w);
// Undoes the above at once, for a window closed before it was on the screen.
void TakeKeyboardAgain(QWidget& w);

// Asks for a window forward as the user's act at the X server time `time`
// (a launcher's), which window managers let through. Nothing off X11.
void ComeForwardAtUserTime(QWidget& w, uint32_t time);

}  // namespace mofu

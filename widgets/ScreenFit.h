// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's windows have fixed sizes in logical pixels (the main window 640 × 480; every
// dialog is smaller, and the preview fills the screen). A scale factor that leaves a screen
// fewer logical pixels than that (2 on a 1024 × 768 screen) would put the windows partly off
// it, so such a screen gets a smaller scale: the largest that lets the windows fit, in steps of
// a quarter, never below 1. Screens that fit keep theirs.

#include <QSize>
#include <QSizeF>

class QScreen;

namespace numerilo {

// The room the program's windows need, in logical pixels.
inline constexpr QSize kWindowRoom{640, 480};

// The device pixel ratio to use instead of ratio on a screen whose available area is available
// logical pixels at that ratio, so that needed fits; ratio itself where it fits or is 1 or less.
qreal fittingRatio(qreal ratio, QSizeF available, QSize needed);

// Lowers the scale of every screen that is too small for needed (see above). Call after the
// application object exists and before the first window is made.
void fitScreensTo(QSize needed = kWindowRoom);

} // namespace numerilo

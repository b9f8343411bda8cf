// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtGui/private/qhighdpiscaling_p.h>

#include <algorithm>
#include <cmath>

namespace numerilo {

namespace {

// The global factor QT_SCALE_FACTOR gives (1 without it), which Qt multiplies with a screen's
// own factor.
qreal globalFactor() {
    bool ok = false;
    const qreal factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok && factor > 0 ? factor : 1.0;
}

} // namespace

qreal fittingRatio(qreal ratio, QSizeF available, QSize needed) {
    if (ratio <= 1.0 || available.isEmpty() || needed.isEmpty())
        return ratio;
    const qreal room =
        std::min(available.width() / needed.width(), available.height() / needed.height());
    if (room >= 1.0)
        return ratio;
    // In quarters, the steps in which desktops offer scales; never below 1.
    return std::max(1.0, std::floor(ratio * room * 4.0 + 1e-9) / 4.0);
}

void fitScreensTo(QSize needed) {
    for (QScreen* screen : QGuiApplication::screens()) {
        const qreal ratio = screen->devicePixelRatio();
        const qreal fitting = fittingRatio(ratio, screen->availableGeometry().size(), needed);
        if (fitting >= ratio)
            continue;
        // The ratio is the window system's own (a Wayland output's scale) times Qt's factor;
        // only Qt's factor can change. A screen's own factor replaces the one Qt derives from
        // the screen's resolution and is multiplied with the global one.
        const qreal qtFactor = QHighDpiScaling::factor(screen);
        const qreal windowSystem = ratio / qtFactor;
        QHighDpiScaling::setScreenFactor(screen, fitting / windowSystem / globalFactor());
    }
}

} // namespace numerilo

// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/OwnPalette.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QWidget>

namespace numerilo {

void useOwnPalette(QWidget& window) {
    const QPalette own = window.style()->standardPalette();
    window.setPalette(own);
    // A control under a style sheet takes the application's palette, not its window's, and a
    // sheet polishing it later puts the application's colours back. So every colour a control
    // shows from the desktop's palette becomes ours; the colours of its sheet and of its form
    // stay as they are.
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (control->isWindow())
            continue;
        const QPalette desktop = QApplication::palette(control);
        QPalette palette = control->palette();
        bool changed = false;
        for (int group = 0; group < QPalette::NColorGroups; ++group) {
            for (int role = 0; role < QPalette::NColorRoles; ++role) {
                const auto g = QPalette::ColorGroup(group);
                const auto r = QPalette::ColorRole(role);
                if (palette.brush(g, r) == desktop.brush(g, r) &&
                    palette.brush(g, r) != own.brush(g, r)) {
                    palette.setBrush(g, r, own.brush(g, r));
                    changed = true;
                }
            }
        }
        if (changed)
            control->setPalette(palette);
    }
}

} // namespace numerilo

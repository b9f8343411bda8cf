// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "aids/AidRunner.h"

#include "aids/AidWindow.h"

namespace numerilo {

std::optional<int> runAid(Aid aid, int operand1, int operand2, const std::string& sign,
                          QWidget* parent, std::function<void(Sound)> playSound) {
    AidWindow window(aid, operand1, operand2, sign, parent);
    window.setSoundPlayer(std::move(playSound));
    const std::optional<int> number = window.run();
    // The window the aid belongs to takes the keyboard back, whichever way the aid closed: a
    // window manager may otherwise leave the focus on no window at all.
    if (parent)
        parent->window()->activateWindow();
    return number;
}

} // namespace numerilo

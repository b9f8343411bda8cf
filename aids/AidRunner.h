// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening an aid window for a task: the dialog port calls runAid.

#include "aids/Aid.h"
#include "common/Sound.h"

#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace numerilo {

// Creates the aid window for the task over parent, gives it playSound (may be empty: silent),
// runs it modally and destroys it. Returns the number of its result cells when it was left with
// " Zurück", std::nullopt when it was closed otherwise.
std::optional<int> runAid(Aid aid, int operand1, int operand2, const std::string& sign,
                          QWidget* parent, std::function<void(Sound)> playSound);

} // namespace numerilo

// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's two sounds: one for a right answer, one for a wrong one.

#include <string_view>

namespace numerilo {

enum class Sound { Right, Wrong };

// The name of the sound's resource ("richtig", "falsch").
constexpr std::string_view soundName(Sound sound) {
    return sound == Sound::Right ? "richtig" : "falsch";
}

} // namespace numerilo

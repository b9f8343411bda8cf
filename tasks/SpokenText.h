// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader says for a task shown with signs: the signs as the words a child says
// ("7 • 8 =" is "7 mal 8 gleich"); speech synthesizers read the dot as a bullet and ":" and "-"
// as punctuation.

#include <string>
#include <string_view>

namespace numerilo {

// The task text with each sign, standing between blanks, replaced by its word: "•" mal,
// ":" geteilt durch, "+" plus, "-" minus, "=" gleich. Blanks in a row become one.
std::string spokenTask(std::string_view shown);

} // namespace numerilo

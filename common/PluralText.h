// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace numerilo {

// "1 Aufgabe" for a count of 1; "<count> Aufgaben" for every other count, 0 and negatives too.
std::string pluralText(int count, std::string_view singular, std::string_view plural);

} // namespace numerilo

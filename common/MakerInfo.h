// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The maker's details that the program shows: the web address printed in the worksheet's margin
// and shown by the information window. One place, so both always agree.

#include <string_view>

namespace numerilo {

inline constexpr std::string_view kMakerWebAddress = "https://www.numerilo.de";

} // namespace numerilo

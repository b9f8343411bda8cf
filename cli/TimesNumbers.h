// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The numbers of the option --zahlen: the times tables of several numbers at once.

#include <string>
#include <string_view>
#include <vector>

namespace numerilo::cli {

// As in the number-range dialog: numbers 1 to 20; at most ten of them on one sheet.
inline constexpr int kSmallestTimesNumber = 1;
inline constexpr int kLargestTimesNumber = 20;
inline constexpr int kMaxTimesNumbers = 10;

struct TimesNumbers {
    std::vector<int> numbers; // in the order given
    std::string error;        // a message for the user; empty when the list is good
};

// Reads a list such as "3,4,7" (blanks around the numbers allowed): whole numbers from 1 to 20,
// none twice, at most ten. Anything else gives no numbers and a German message that names the
// option and the offending part.
TimesNumbers parseTimesNumbers(std::string_view text);

} // namespace numerilo::cli

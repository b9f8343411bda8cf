// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tasks/SpokenText.h"

#include "common/Translate.h"
#include "tasks/Task.h"

#include <array>
#include <utility>

namespace numerilo {

std::string spokenTask(std::string_view shown) {
    // The table is built on each call from coreText. A sign is replaced only when it is a whole
    // word, so "-5" stays as it is.
    const std::array<std::pair<std::string_view, std::string>, 5> words = {{
        {kSignTimes, coreText("SpokenText", "mal")},
        {kSignDivide, coreText("SpokenText", "geteilt durch")},
        {kSignPlus, coreText("SpokenText", "plus")},
        {kSignMinus, coreText("SpokenText", "minus")},
        {"=", coreText("SpokenText", "gleich")},
    }};
    std::string spoken;
    std::size_t pos = 0;
    while (pos < shown.size()) {
        const std::size_t blank = shown.find(' ', pos);
        const std::size_t end = blank == std::string_view::npos ? shown.size() : blank;
        std::string_view word = shown.substr(pos, end - pos);
        // end + 1 steps past the blank. At the last word it passes size() and ends the loop.
        pos = end + 1;
        // Empty words come from a leading blank or from blanks in a row, so "7  +  8" becomes "7
        // plus 8".
        if (word.empty())
            continue;
        for (const auto& [sign, said] : words) {
            if (word == sign) {
                // word then views a string in words, which lives until the function returns.
                word = said;
                break;
            }
        }
        if (!spoken.empty())
            spoken += ' ';
        spoken += word;
    }
    return spoken;
}

} // namespace numerilo

// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/TimesNumbers.h"

#include "common/Translate.h"

#include <algorithm>
#include <charconv>

namespace numerilo::cli {

namespace {

// Removes only spaces and tabs from both ends. For example, " 7\t" becomes "7". An empty or
// all-blank text gives an empty view, which the caller treats as a missing entry.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Every rejection has this shape: no numbers and a message. Callers therefore test only the error
// text.
TimesNumbers failure(std::string message) {
    return {{}, std::move(message)};
}

} // namespace

TimesNumbers parseTimesNumbers(std::string_view text) {
    // Built once because two cases share it: the all-blank input and every empty part, as in ",3",
    // "3,,4" or "3,". The message quotes the whole text, not the part.
    const std::string listHint = withArguments(
        coreText("TimesNumbers", "--zahlen erwartet eine Liste von Zahlen wie 3,4,7, nicht \"%1\""),
        {text});
    if (trimmed(text).empty())
        return failure(listHint);

    TimesNumbers result;
    std::size_t start = 0;
    for (;;) {
        // Each part runs from start to the next comma, or to the end of the text for the last
        // part.
        const std::size_t comma = text.find(',', start);
        const std::string_view part = trimmed(
            text.substr(start, comma == std::string_view::npos ? text.npos : comma - start));
        if (part.empty()) // two commas in a row, or one at either end
            return failure(listHint);
        int value = 0;
        // The whole part must be consumed. "7x" and "3 4" stop early and fail on end. "+3" fails
        // because from_chars accepts no plus sign. A value too large for int fails through ec.
        const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (ec != std::errc() || end != part.data() + part.size() || value < kSmallestTimesNumber ||
            value > kLargestTimesNumber)
            return failure(withArguments(
                coreText("TimesNumbers",
                         "--zahlen erwartet ganze Zahlen von %1 bis %2, nicht \"%3\""),
                {std::to_string(kSmallestTimesNumber), std::to_string(kLargestTimesNumber), part}));
        // Each number is checked against the ones already accepted. So "3,4,3" fails on the second
        // 3.
        if (std::find(result.numbers.begin(), result.numbers.end(), value) != result.numbers.end())
            return failure(withArguments(
                coreText("TimesNumbers", "--zahlen nennt die Zahl %1 mehr als einmal"),
                {std::to_string(value)}));
        result.numbers.push_back(value);
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    // The count is checked only after every part is accepted. For example, eleven distinct valid
    // numbers give "höchstens 10 Zahlen, nicht 11", but a bad part anywhere is reported first.
    if (int(result.numbers.size()) > kMaxTimesNumbers)
        return failure(withArguments(
            coreText("TimesNumbers", "--zahlen erlaubt höchstens %1 Zahlen, nicht %2"),
            {std::to_string(kMaxTimesNumbers), std::to_string(result.numbers.size())}));
    return result;
}

} // namespace numerilo::cli

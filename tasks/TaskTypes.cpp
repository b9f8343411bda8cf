// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tasks/TaskTypes.h"

#include "common/Translate.h"

#include <array>
#include <charconv>

namespace numerilo {

namespace {

// The rows of one group share one of these constants, and groupsOf joins neighbouring rows that
// have the same group.
constexpr std::string_view kTimesTables = NUMERILO_TRANSLATE("TaskType", "Einmaleins");
constexpr std::string_view kAddSub = NUMERILO_TRANSLATE("TaskType", "Addieren und Subtrahieren");
constexpr std::string_view kDivide = NUMERILO_TRANSLATE("TaskType", "Dividieren");
constexpr std::string_view kMultiply = NUMERILO_TRANSLATE("TaskType", "Multiplizieren");
constexpr std::string_view kMixed = NUMERILO_TRANSLATE("TaskType", "Gemischte Aufgaben");

// This is the same size and help flag as the Kleines Einmaleins row, used for captions outside the
// table.
constexpr Display kDefaultDisplay{54, false};

using enum TaskRule;

// The bare one-number leaf only leads to the number-range dialog; a generator given that
// caption itself draws the small times table, as for an unknown caption.
constexpr std::array<TaskType, 21> kTaskTypes = {{
    {NUMERILO_TRANSLATE("TaskType", "Kleines Einmaleins"), kTimesTables, SmallTimesTable, 54,
     false},
    {NUMERILO_TRANSLATE("TaskType", "Großes Einmaleins"), kTimesTables, LargeTimesTable, 50, true},
    {NUMERILO_TRANSLATE("TaskType", "Zehner-Einmaleins"), kTimesTables, TensTimesTable, 54, false},
    {NUMERILO_TRANSLATE("TaskType", "Einmaleins einer Zahl"), kTimesTables, SmallTimesTable, 54,
     false},
    {NUMERILO_TRANSLATE("TaskType", "Addieren und Subtrahieren bis 10"), kAddSub, AddSub10, 54,
     false},
    {NUMERILO_TRANSLATE("TaskType", "Addieren und Subtrahieren bis 20 ohne Zehnerübergang"),
     kAddSub, AddSub20NoCarry, 54, false},
    {NUMERILO_TRANSLATE("TaskType", "Addieren und Subtrahieren bis 20"), kAddSub, AddSub20, 54,
     false},
    {NUMERILO_TRANSLATE("TaskType", "Addieren und Subtrahieren bis 100 mit Zehnerzahl"), kAddSub,
     AddSub100Tens, 54, false},
    {NUMERILO_TRANSLATE("TaskType", "Addieren und Subtrahieren bis 100 ohne Zehnerübergang"),
     kAddSub, AddSub100NoCarry, 54, false},
    {NUMERILO_TRANSLATE("TaskType", "Addieren und Subtrahieren bis 100"), kAddSub, AddSub100, 54,
     false},
    {NUMERILO_TRANSLATE("TaskType", "Addieren und Subtrahieren bis 1000"), kAddSub, AddSub1000, 42,
     true},
    {NUMERILO_TRANSLATE("TaskType", "Addieren und Subtrahieren bis 10000"), kAddSub, AddSub10000,
     36, true},
    {NUMERILO_TRANSLATE("TaskType", "Dividieren bis 100"), kDivide, Div100, 54, false},
    {NUMERILO_TRANSLATE("TaskType", "Dividieren bis 1000 durch einstellige Zahl"), kDivide,
     Div1000ByOneDigit, 46, true},
    {NUMERILO_TRANSLATE("TaskType", "Dividieren bis 1000 durch zweistellige Zahl"), kDivide,
     Div1000ByTwoDigits, 46, true},
    {NUMERILO_TRANSLATE("TaskType", "Dividieren durch Zehnerzahl"), kDivide, DivByTens, 40, true},
    {NUMERILO_TRANSLATE("TaskType", "Multiplizieren bis 1000 mit einstelliger Zahl"), kMultiply,
     Mult1000ByOneDigit, 50, false},
    {NUMERILO_TRANSLATE("TaskType", "Multiplizieren bis 1000 mit zweistelliger Zahl"), kMultiply,
     Mult1000ByTwoDigits, 46, true},
    {NUMERILO_TRANSLATE("TaskType", "Multiplizieren bis 1000000"), kMultiply, Mult1000000, 36,
     true},
    {NUMERILO_TRANSLATE("TaskType", "Gemischte Aufgaben bis 100"), kMixed, Mixed100, 54, false},
    {NUMERILO_TRANSLATE("TaskType", "Gemischte Aufgaben bis 1000"), kMixed, Mixed1000, 46, true},
}};

// A new group starts whenever a row's group differs from the row before, so groups and captions
// keep the table's order. The four Einmaleins rows form one group of four captions.
std::vector<TaskTypeGroup> groupsOf(std::span<const TaskType> types) {
    std::vector<TaskTypeGroup> groups;
    for (const TaskType& type : types) {
        if (groups.empty() || groups.back().caption != type.group)
            groups.push_back({type.group, {}});
        groups.back().types.push_back(type.caption);
    }
    return groups;
}

} // namespace

std::span<const TaskType> taskTypes() {
    return kTaskTypes;
}

// This is an exact, linear match on the caption. A numbered times-table caption is not in the
// table and gives nullptr.
const TaskType* findTaskType(std::string_view caption) {
    for (const TaskType& type : kTaskTypes)
        if (type.caption == caption)
            return &type;
    return nullptr;
}

// The table is searched first, so the bare one-number leaf yields SmallTimesTable. A caption
// outside the table that contains kCaptionEinmaleinsDerZahl yields OneNumber, and any other
// caption yields SmallTimesTable.
TaskRule ruleFor(std::string_view caption) {
    if (const TaskType* type = findTaskType(caption))
        return type->rule;
    if (caption.find(kCaptionEinmaleinsDerZahl) != std::string_view::npos)
        return OneNumber;
    return SmallTimesTable;
}

// Size and help flag come from the caption's row; captions outside the table get kDefaultDisplay.
Display displayFor(std::string_view caption) {
    if (const TaskType* type = findTaskType(caption))
        return {type->displaySize, type->helpShown};
    return kDefaultDisplay;
}

// Gives the digits of the largest result for the caption's rule, looked up through ruleFor. An
// unknown caption counts as the small times table and gets 3.
int resultDigits(std::string_view caption) {
    switch (ruleFor(caption)) {
    case AddSub10:
    case AddSub20NoCarry:
    case AddSub20:
    case AddSub100Tens:
    case AddSub100NoCarry:
    case AddSub100:
    case Div100:
        return 2;         // up to 99 (up to 10 for the division)
    case SmallTimesTable: // up to 10 • 10
    case LargeTimesTable: // up to 20 • 20
    case TensTimesTable:  // up to 10 • 90
    case OneNumber:       // up to 30 • 20
    case Div1000ByOneDigit:
    case Div1000ByTwoDigits:
    case DivByTens:
    case Mixed100:
        return 3;
    case AddSub1000:
    case AddSub10000: // up to 9999
    case Mult1000ByOneDigit:
    case Mult1000ByTwoDigits:
    case Mixed1000:
        return 4; // up to 1000
    case Mult1000000:
        return 7; // up to 1000000
    }
    return 7;
}

// The vector is built from the table on the first call; later calls return the same vector.
const std::vector<TaskTypeGroup>& catalogue() {
    static const std::vector<TaskTypeGroup> groups = groupsOf(kTaskTypes);
    return groups;
}

bool isCatalogueType(std::string_view caption) {
    return findTaskType(caption) != nullptr;
}

// timesTableCaption(7, 1, 10) gives the head followed by " 7 (1 bis 10)".
std::string timesTableCaption(int number, int from, int to) {
    return std::string(kCaptionEinmaleinsDerZahl) + " " + std::to_string(number) + " (" +
           std::to_string(from) + " bis " + std::to_string(to) + ")";
}

std::optional<TimesTable> parseTimesTableCaption(std::string_view caption) {
    const std::string_view head = kCaptionEinmaleinsDerZahl;
    // The head must be followed by at least a blank and one more character.
    if (!caption.starts_with(head) || caption.size() < head.size() + 2)
        return std::nullopt;
    // Three numbers in their places; the caption made from them must be the same text.
    int values[3] = {0, 0, 0};
    // The + 1 steps over the blank after the head.
    const char* at = caption.data() + head.size() + 1;
    const char* end = caption.data() + caption.size();
    for (int& value : values) {
        // Skipping non-digits also drops a minus sign, so a negative number rebuilds a different
        // caption and is rejected below.
        while (at < end && (*at < '0' || *at > '9'))
            ++at;
        // A missing or overflowing number returns nullopt.
        const auto [next, ec] = std::from_chars(at, end, value);
        if (ec != std::errc())
            return std::nullopt;
        at = next;
    }
    // Rebuilding the caption rejects anything the format would not produce, such as leading zeros
    // or extra text.
    if (timesTableCaption(values[0], values[1], values[2]) != caption)
        return std::nullopt;
    return TimesTable{values[0], values[1], values[2]};
}

// A single number gives the one-number caption, so it parses as that. {3, 4, 7} with 1 and 10
// gives the plural head followed by " 3, 4, 7 (1 bis 10)".
std::string timesTablesCaption(const std::vector<int>& numbers, int from, int to) {
    if (numbers.size() == 1)
        return timesTableCaption(numbers.front(), from, to);
    std::string caption(kCaptionEinmaleinsDerZahlen);
    for (std::size_t i = 0; i < numbers.size(); ++i)
        caption += (i == 0 ? " " : ", ") + std::to_string(numbers[i]);
    return caption + " (" + std::to_string(from) + " bis " + std::to_string(to) + ")";
}

namespace {

// The numbers of a caption made by timesTablesCaption from several numbers, as their text
// ("3, 4, 7"), and the range; none for any other text.
struct TimesTablesText {
    std::string numbers;
    int from;
    int to;
};
std::optional<TimesTablesText> parseTimesTablesCaption(std::string_view caption) {
    const std::string_view head = kCaptionEinmaleinsDerZahlen;
    if (!caption.starts_with(head))
        return std::nullopt;
    std::vector<int> values;
    // No blank is skipped here, because the digit search passes over it.
    const char* at = caption.data() + head.size();
    const char* end = caption.data() + caption.size();
    // Collects every run of digits after the head. The loop ends through the break when only
    // non-digits such as ")" remain, as from_chars then finds no number.
    while (at < end) {
        while (at < end && (*at < '0' || *at > '9'))
            ++at;
        int value = 0;
        const auto [next, ec] = std::from_chars(at, end, value);
        if (ec != std::errc())
            break;
        values.push_back(value);
        at = next;
    }
    // Two table numbers and the range are the least a plural caption holds; the last two numbers
    // read are the range.
    if (values.size() < 4)
        return std::nullopt;
    const int to = values.back();
    values.pop_back();
    const int from = values.back();
    values.pop_back();
    if (timesTablesCaption(values, from, to) != caption)
        return std::nullopt;
    // The numbers are joined again as text to fill %1 of the translated pattern.
    std::string numbers;
    for (const int number : values)
        numbers += (numbers.empty() ? "" : ", ") + std::to_string(number);
    return TimesTablesText{numbers, from, to};
}

} // namespace

// Numbered captions are translated through a pattern with their numbers filled in, and are shown
// unchanged when that pattern has no translation. Every other caption goes to coreText as its own
// key.
std::string shownCaption(std::string_view caption) {
    if (const auto table = parseTimesTableCaption(caption)) {
        if (auto shown = translation("TaskType", "Einmaleins der Zahl %1 (%2 bis %3)"))
            return withArguments(*shown, {std::to_string(table->number),
                                          std::to_string(table->from), std::to_string(table->to)});
        return std::string(caption);
    }
    if (const auto tables = parseTimesTablesCaption(caption)) {
        if (auto shown = translation("TaskType", "Einmaleins der Zahlen %1 (%2 bis %3)"))
            return withArguments(*shown, {tables->numbers, std::to_string(tables->from),
                                          std::to_string(tables->to)});
        return std::string(caption);
    }
    return coreText("TaskType", std::string(caption).c_str());
}

} // namespace numerilo

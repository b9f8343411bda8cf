// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one table of task types: for each of the 21 German captions its group in the task-type
// tree, the rule that draws its tasks, the display size of the main window and whether the
// Hilfe button is shown. A type is identified by its caption, compared exactly.

#include "common/Translate.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace numerilo {

// Type captions that other parts of the program name directly.
inline constexpr std::string_view kCaptionKleinesEinmaleins =
    NUMERILO_TRANSLATE("TaskType", "Kleines Einmaleins");
inline constexpr std::string_view kCaptionEinmaleinsEinerZahl =
    NUMERILO_TRANSLATE("TaskType", "Einmaleins einer Zahl");
inline constexpr std::string_view kCaptionEinmaleinsDerZahl =
    NUMERILO_TRANSLATE("TaskType", "Einmaleins der Zahl");
inline constexpr std::string_view kCaptionEinmaleinsDerZahlen =
    NUMERILO_TRANSLATE("TaskType", "Einmaleins der Zahlen");

// How the tasks of a type are drawn.
enum class TaskRule {
    SmallTimesTable,
    LargeTimesTable,
    TensTimesTable,
    OneNumber, // the times table of one number, for "Einmaleins der Zahl N (a bis b)"
    AddSub10,
    AddSub20NoCarry,
    AddSub20,
    AddSub100Tens,
    AddSub100NoCarry,
    AddSub100,
    AddSub1000,
    AddSub10000,
    Div100,
    Div1000ByOneDigit,
    Div1000ByTwoDigits,
    DivByTens,
    Mult1000ByOneDigit,
    Mult1000ByTwoDigits,
    Mult1000000,
    Mixed100,
    Mixed1000,
};

struct TaskType {
    std::string_view caption;
    std::string_view group; // the tree node above it
    TaskRule rule;
    int displaySize; // points of task, entry and result in the main window
    bool helpShown;  // the Hilfe button with the aid for the task's sign
};

// The 21 types in the order of the task-type tree.
std::span<const TaskType> taskTypes();

// The type of exactly this caption, or none.
const TaskType* findTaskType(std::string_view caption);

// The rule for a generator's task type: the caption's own rule; else the times table of one number
// when the caption names one ("Einmaleins der Zahl ..."); else the small times table.
TaskRule ruleFor(std::string_view caption);

// Display size and Hilfe for a caption; other captions (the composed one-number caption, an
// empty one) get 54 points and no Hilfe.
struct Display {
    int size;
    bool helpVisible;
};
Display displayFor(std::string_view caption);

// The most digits a result of the caption's tasks has (7 for "Multiplizieren bis 1000000",
// whose largest result is 1000000), by the caption's rule as ruleFor finds it.
int resultDigits(std::string_view caption);

// One group of the catalogue: a tree node that is not a type, and its type captions in order.
struct TaskTypeGroup {
    std::string_view caption;
    std::vector<std::string_view> types;
};

// The catalogue: five groups with 21 type captions, in the order of the task-type tree.
const std::vector<TaskTypeGroup>& catalogue();

// True when caption is one of the 21 type captions (exact comparison).
bool isCatalogueType(std::string_view caption);

// The composed caption of the times table of one number, e.g.
// "Einmaleins der Zahl 9 (1 bis 10)".
std::string timesTableCaption(int number, int from, int to);

// The number and the range of a caption made by timesTableCaption; none for any other text.
struct TimesTable {
    int number;
    int from;
    int to;
};
std::optional<TimesTable> parseTimesTableCaption(std::string_view caption);

// The caption of the times tables of several numbers, in the order given, e.g.
// "Einmaleins der Zahlen 3, 4, 7 (1 bis 10)"; for a single number the caption of its times table.
// The generator takes it for the one-number rule, which then mixes its timesNumbers.
std::string timesTablesCaption(const std::vector<int>& numbers, int from, int to);

// What a user sees of a caption: the caption in the user's language (common/Translate.h), the
// composed times-table captions with their numbers; the caption itself in German and for a
// text that is no caption.
std::string shownCaption(std::string_view caption);

} // namespace numerilo

// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "series/DialogRules.h"

#include "common/PluralText.h"
#include "common/Translate.h"
#include "tasks/Task.h"

#include <algorithm>

namespace numerilo {

void TaskTypeChoice::nodeSelected(std::string_view text, bool hasChildren) {
    // Moving onto a group drops the earlier leaf, so canConfirm turns false until a leaf is chosen
    // again.
    if (hasChildren)
        chosen_.clear();
    else
        chosen_ = text;
}

std::string hardTasksEntryText(int hardTaskCount) {
    if (auto text = translation("TaskTypeDialog", "Schwere Aufgaben üben (%n Aufgabe(n))", nullptr,
                                hardTaskCount))
        return *text;
    // Used when no translation is found: the German text with pluralText choosing the word for the
    // count.
    return "Schwere Aufgaben üben (" + pluralText(hardTaskCount, "Aufgabe", "Aufgaben") + ")";
}

int clampToLimits(int value, SpinLimits limits) {
    return std::clamp(value, limits.min, limits.max);
}

void NumberRangeRules::setNumber(int value) {
    values_.number = clampToLimits(value, kNumberLimits);
}

void NumberRangeRules::setFrom(int value) {
    values_.from = clampToLimits(value, kFromLimits);
    // For example, from 9 and to 10, setFrom(12) gives to 13; from is at most 20, so to stays
    // within kToLimits.
    if (values_.from >= values_.to)
        values_.to = values_.from + 1;
}

void NumberRangeRules::setTo(int value) {
    values_.to = clampToLimits(value, kToLimits);
    // For example, from 9 and to 10, setTo(5) drops from to 1 rather than lowering it to 4.
    if (values_.from >= values_.to)
        values_.from = 1;
}

std::string NumberRangeRules::timesText() const {
    return std::string(kSignTimes) + " " + std::to_string(values_.number);
}

bool LearnNowTimer::timeUp() {
    // A later firing returns false, so the caller's sound and button changes happen only once.
    if (state_ == State::Ready)
        return false;
    state_ = State::Ready;
    return true;
}

SeriesEndChoice seriesEndChoice(bool confirmed, bool newSelected, bool printSelected,
                                bool endSelected) {
    if (!confirmed)
        return SeriesEndChoice::None;
    // End is tested first, so it wins when several buttons report selected.
    if (endSelected)
        return SeriesEndChoice::End;
    if (printSelected)
        return SeriesEndChoice::Print;
    if (newSelected)
        return SeriesEndChoice::NewTasks;
    return SeriesEndChoice::None;
}

bool togglesSolutionSheet(bool isF5, bool altHeld) {
    return isF5 && altHeld;
}

} // namespace numerilo

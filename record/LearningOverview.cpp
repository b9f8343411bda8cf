// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/LearningOverview.h"

#include <algorithm>
#include <cmath>

namespace numerilo {

namespace {

constexpr std::string_view kSignTimes = "\u2022";

} // namespace

// True only for the sign kSignTimes with both operands from 1 to kMapSize.
bool onTimesMap(int operand1, std::string_view sign, int operand2) {
    return sign == kSignTimes && operand1 >= 1 && operand1 <= LearningOverview::kMapSize &&
           operand2 >= 1 && operand2 <= LearningOverview::kMapSize;
}

namespace {

// Row-major and 1-based with no range check, so row and column must lie from 1 to 10: row 3,
// column 7 gives index 26.
std::size_t cellIndex(int row, int column) {
    return static_cast<std::size_t>((row - 1) * LearningOverview::kMapSize + (column - 1));
}

Rgb mix(Rgb from, Rgb to, double t) {
    // Each channel moves linearly from from to to and is rounded; t 0 gives from, t 1 gives to.
    const auto channel = [t](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
    };
    return {channel(from.red, to.red), channel(from.green, to.green), channel(from.blue, to.blue)};
}

} // namespace

const MapCell& LearningOverview::cell(int row, int column) const {
    return timesMap[cellIndex(row, column)];
}

MapCell& LearningOverview::cell(int row, int column) {
    return timesMap[cellIndex(row, column)];
}

const TypeFigures* LearningOverview::hardestType() const {
    const TypeFigures* hardest = nullptr;
    for (const TypeFigures& type : types) {
        if (type.tasks == 0)
            continue;
        if (!hardest) {
            hardest = &type;
            continue;
        }
        // a/b < c/d without division.
        const long long lhs = 1LL * type.rightFirstTry * hardest->tasks;
        const long long rhs = 1LL * hardest->rightFirstTry * type.tasks;
        if (lhs < rhs || (lhs == rhs && type.tasks > hardest->tasks))
            hardest = &type;
    }
    return hardest;
}

std::string shortDayText(const std::string& day) {
    // Anything shorter than yyyy-mm-dd comes back unchanged; leading zeros stay, so 2026-03-05
    // gives 05.03.
    if (day.size() < 10)
        return day;
    return day.substr(8, 2) + "." + day.substr(5, 2) + ".";
}

int percentOf(int part, int whole) {
    // This is 100 * part / whole plus one half, floored: 1 of 8 gives 208 / 16 = 13.
    return whole > 0 ? static_cast<int>((200LL * part + whole) / (2LL * whole)) : 0;
}

Rgb cellColour(const MapCell& cell) {
    if (cell.asked == 0)
        return {205, 205, 205};
    // Dark enough for black text and light enough for the hatching of a hard fact.
    constexpr Rgb red{232, 96, 80};
    constexpr Rgb yellow{246, 214, 92};
    constexpr Rgb green{98, 190, 104};
    const double share = static_cast<double>(cell.rightFirstTry) / cell.asked;
    // The share picks the half of the scale: 3 of 4 right is 0.75, t 0.5 between yellow and green,
    // giving 172, 202, 98.
    return share < 0.5 ? mix(red, yellow, share * 2) : mix(yellow, green, (share - 0.5) * 2);
}

} // namespace numerilo

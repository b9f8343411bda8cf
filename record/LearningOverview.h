// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a child stands, read from the learning record in one go (RecordReader::overview): the map
// of the small times table, the last days of practice, the figures per task type and the hardest
// tasks. The Lernstand window, the printed report and the class overview all show this one value.

#include "common/Graphics.h"
#include "record/Record.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace numerilo {

// One fact of the small times table (row • column, both 1 to 10).
struct MapCell {
    int asked = 0;
    int rightFirstTry = 0;
    bool hard = false; // one of the child's hard tasks
};

struct LearningOverview {
    static constexpr int kMapSize = 10;
    // The days of practice the trend shows, the latest ones.
    static constexpr int kTrendDays = 30;
    // The hardest tasks the window and the report list.
    static constexpr int kHardestShown = 10;

    int series = 0;
    int tasks = 0;
    int rightFirstTry = 0;
    std::array<MapCell, kMapSize * kMapSize> timesMap{};
    std::vector<DayFigures> days; // at most kTrendDays, oldest first
    std::vector<TypeFigures> types;
    std::vector<HardTask> hardest; // at most kHardestShown, hardest first
    int hardCount = 0;             // every hard task

    bool empty() const { return tasks == 0; }
    // row and column 1 to 10.
    const MapCell& cell(int row, int column) const;
    MapCell& cell(int row, int column);
    // The type with the smallest share right at the first try (of two alike, the one with more
    // tasks); nothing without tasks.
    const TypeFigures* hardestType() const;
};

// A task of the small times table, on the map.
bool onTimesMap(int operand1, std::string_view sign, int operand2);

// "17.12." for the local day "2026-12-17".
std::string shortDayText(const std::string& day);

// part of whole in per cent, rounded half up; 0 when whole is 0.
int percentOf(int part, int whole);

// The colour of a map cell: grey for a fact never practised, else from red (never right at
// the first try) through yellow to green (always right at the first try).
Rgb cellColour(const MapCell& cell);

} // namespace numerilo

// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Quiet fakes of the series ports: dialogs that answer at once, without a window, with answers
// a test may set, and counts of how often each was asked.

#include "series/SeriesPorts.h"

#include <optional>
#include <string>

namespace numerilo::test {

class QuietDialogs : public SeriesDialogs {
public:
    // Answers.
    std::string taskType; // empty: closed without a choice
    NumberRange numberRange;
    SeriesEndChoice seriesEndChoice = SeriesEndChoice::NewTasks;
    std::optional<int> aidNumber;
    // How often each was asked.
    int taskTypeAsked = 0;
    int learnNowShown = 0;
    int seriesEndShown = 0;
    int aidsOpened = 0;

    std::string chooseTaskType(int) override {
        ++taskTypeAsked;
        return taskType;
    }
    NumberRange chooseNumberRange() override { return numberRange; }
    bool showLearnNow(const std::string&, int) override {
        ++learnNowShown;
        return true;
    }
    SeriesEnd showSeriesEnd(const std::string&, bool solutionSheet) override {
        ++seriesEndShown;
        return {seriesEndChoice, solutionSheet};
    }
    std::optional<int> openAid(Aid, int, int, const std::string&) override {
        ++aidsOpened;
        return aidNumber;
    }
    void showPreview(const std::string&, const Series&) override {}
};

} // namespace numerilo::test

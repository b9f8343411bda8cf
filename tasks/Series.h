// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A practice series: its tasks in the order of the worksheet, the current task (the one on the
// screen) and the counters that the end-of-series summary and the worksheet report, with the
// generator that draws its tasks.
//
// The counters change only through the operations below, so they always agree with the tasks:
// solvedCount() is the number of tasks marked solved, a task takes at most kMaxWrongTries wrong
// tries, and its last one gives it up. The series owns its generator: every task of a series
// comes from it, and a new series (clear) begins a fresh round of its several times numbers.

#include "tasks/Generator.h"
#include "tasks/Task.h"

#include <cstdint>
#include <vector>

namespace numerilo {

class Series {
public:
    // The tasks of a full series.
    static constexpr std::int32_t kTaskCount = 40;
    // The wrong tries a task takes; the last gives it up.
    static constexpr std::int32_t kMaxWrongTries = 3;

    Series() = default;                                       // generator seeded by the system
    explicit Series(std::uint64_t seed) : generator_(seed) {} // the same tasks every time

    // The settings of the tasks still to be drawn.
    Generator& generator() { return generator_; }
    const Generator& generator() const { return generator_; }

    const std::vector<Task>& tasks() const { return tasks_; }
    // True when the series holds kTaskCount tasks or more.
    bool full() const { return std::ssize(tasks_) >= kTaskCount; }
    // The index of the current task in tasks(); -1 when there is none.
    std::int32_t currentIndex() const { return currentIndex_; }
    // The current task, or nullptr before the first one of the series is presented.
    const Task* current() const;

    std::int32_t presentedCount() const { return presentedCount_; }
    std::int32_t solvedCount() const;
    std::int32_t givenUpCount() const { return givenUpCount_; }
    // Wrong tries of the current task, 0 to kMaxWrongTries.
    std::int32_t wrongTries() const { return wrongTries_; }
    std::int32_t wrongTotal() const { return wrongTotal_; }

    // The worksheet of the series as a solution sheet: every result printed.
    bool solutionSheet() const { return solutionSheet_; }
    void setSolutionSheet(bool on) { solutionSheet_ = on; }

    // Draws one task, appends it and makes it the current one, with no wrong tries yet; counts
    // it as presented. Does not look at kTaskCount.
    const Task& presentNext();
    // The current task answered right: marked solved. Nothing when there is no current task or
    // it is solved or given up already.
    void answeredRight();
    // One wrong try of the current task, counted for it and in the total; the kMaxWrongTries-th
    // gives the task up. Nothing when there is no current task or it is solved or given up
    // already.
    void answeredWrong();
    // Draws tasks until the series holds kTaskCount, for the worksheet; nothing when it holds
    // that many or more. The tasks drawn are not presented: the current task and the counters
    // stay.
    void fillUp();
    // A new series: no tasks, no current task, every counter 0 and no solution sheet; the next
    // task of several times numbers begins a fresh round. The generator keeps its settings.
    void clear();

private:
    // The current task while it can still be answered.
    Task* open();

    Generator generator_;
    std::vector<Task> tasks_;
    std::int32_t currentIndex_ = -1;
    std::int32_t presentedCount_ = 0;
    std::int32_t givenUpCount_ = 0;
    std::int32_t wrongTries_ = 0;
    std::int32_t wrongTotal_ = 0;
    bool solutionSheet_ = false;
};

} // namespace numerilo

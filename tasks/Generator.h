// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The generator of tasks: next() draws one new task of the task type, by the rule that the
// table of task types (TaskTypes.h) gives its caption, from the program's one source of
// randomness. With a fixed seed it draws the same tasks in the same order every time, which
// the tools' worksheets rely on.

#include "tasks/Task.h"
#include "tasks/TaskTypes.h"

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace numerilo {

// The program's one source of randomness. draw(n) is uniform from 0 to n - 1, draw(n <= 0) is 0.
// Seeded once: from the system's entropy source, or with a fixed seed for tests and tools.
class Random {
public:
    Random();
    explicit Random(std::uint64_t seed);
    int draw(int n);

private:
    std::mt19937_64 engine_;
};

class Generator {
public:
    Generator();                            // seeded from the system's entropy source
    explicit Generator(std::uint64_t seed); // fixed seed: the same tasks every time

    // The caption whose rule next() follows; "Kleines Einmaleins" at first.
    const std::string& taskType() const { return taskType_; }
    void setTaskType(std::string_view caption) { taskType_ = caption; }

    // The times table of one number: the number and the range of its multipliers (callers keep
    // from <= to). 0, 1 and 10 at first.
    std::int32_t timesNumber() const { return timesNumber_; }
    std::int32_t rangeFrom() const { return rangeFrom_; }
    std::int32_t rangeTo() const { return rangeTo_; }
    void setTimesTable(std::int32_t number, std::int32_t from, std::int32_t to);

    // The times tables of several numbers at once: when not empty, the one-number rule takes its
    // number from this list instead of timesNumber, mixed evenly: every round of as many tasks
    // as there are numbers gives each number once, in a shuffled order. A round also begins
    // anew when the list has changed since the last one began.
    const std::vector<std::int32_t>& timesNumbers() const { return timesNumbers_; }
    void setTimesNumbers(std::vector<std::int32_t> numbers) { timesNumbers_ = std::move(numbers); }
    // The next task of several numbers begins a fresh round (a new series does this).
    void startNewRound() { roundLeft_.clear(); }

    // Tasks given in advance (the child's hard tasks): next() hands them out in this order
    // before it draws any. Once they are used up, a task type whose caption names no rule of its
    // own draws by the rules of the given tasks' types in turn. An empty list ends both.
    void setGivenTasks(std::vector<Task> tasks);
    const std::vector<std::string>& givenTypes() const { return givenTypes_; }

    // Draws one new task of the task type (or hands out the next given task); the task carries
    // the caption of the type whose rule drew it.
    Task next();

private:
    Task byRule(TaskRule rule);
    Task smallTimesTable();
    Task multiplyUpTo(std::int32_t secondFactor, std::int32_t bound);
    Task addSub(TaskRule rule);
    std::int32_t nextTimesNumber();

    Random random_;
    std::string taskType_{kCaptionKleinesEinmaleins};
    std::int32_t timesNumber_ = 0;
    std::int32_t rangeFrom_ = 1;
    std::int32_t rangeTo_ = 10;
    std::vector<std::int32_t> timesNumbers_;
    // The numbers of timesNumbers_ still due in the current round, and the list they came from.
    std::vector<std::int32_t> roundLeft_;
    std::vector<std::int32_t> roundOf_;
    std::vector<Task> given_;             // still to hand out, the next one last
    std::vector<std::string> givenTypes_; // the given tasks' types, each once, in order
    std::size_t nextGivenType_ = 0;
};

} // namespace numerilo

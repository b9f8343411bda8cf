// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The task set of a practice series.
//
// TaskSet holds the current task type, the tasks generated so far (in the order of the
// worksheet), the current task and the counters that the end-of-series summary and the
// worksheet report. It is also the generator: generateTask draws one new task of the current
// type, by the rule that the table of task types (TaskTypes.h) gives its caption.

#include "tasks/TaskTypes.h"

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace numerilo {

// The four signs of a task. The multiplication dot is U+2022 BULLET (three bytes in UTF-8, one
// character on screen and paper).
inline constexpr std::string_view kSignPlus = "+";
inline constexpr std::string_view kSignMinus = "-";
inline constexpr std::string_view kSignTimes = "\u2022";
inline constexpr std::string_view kSignDivide = ":";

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

// One task. Only Solved changes after construction.
class Task {
public:
    Task(std::int32_t operand1, std::int32_t operand2, std::int32_t result, std::string_view sign);

    std::int32_t operand1;
    std::int32_t operand2;
    std::int32_t result;
    std::string sign; // "+", "-", "•" or ":"
    bool solved = false;
};

// Task text as "7 • 8 = 56".
std::string taskTextOf(std::int32_t operand1, std::string_view sign, std::int32_t operand2,
                       std::int32_t result);

class TaskSet {
public:
    TaskSet();                            // seeded from the system's entropy source
    explicit TaskSet(std::uint64_t seed); // fixed seed: the same series every time

    // Empties Tasks, sets currentIndex to -1 and zeroes the five counters and solutionSheet;
    // the next series starts a fresh round of timesNumbers. Keeps taskType, the one-number
    // settings, taskCount and the current-task fields.
    void clear();
    // Draws one task of taskType, makes it current and appends it. Does not look at taskCount.
    void generateTask();
    // Generates tasks until Tasks holds taskCount; nothing when it holds that many or more.
    void fillUp();

    // The current task (the one generated last).
    std::int32_t operand1 = 0;
    std::int32_t operand2 = 0;
    std::int32_t result = 0;
    std::string sign;
    // The times table of one number: the number and the range of its multipliers.
    std::int32_t timesNumber = 0;
    std::int32_t rangeFrom = 1; // callers keep rangeFrom <= rangeTo
    std::int32_t rangeTo = 10;
    // The times tables of several numbers at once: when not empty, the one-number rule takes its
    // number from this list instead of timesNumber, mixed evenly: every round of as many tasks
    // as there are numbers gives each number once, in a shuffled order.
    std::vector<std::int32_t> timesNumbers;
    std::int32_t taskCount = 40;
    // Counters of the series; only Clear resets them together.
    std::int32_t presentedCount = 0;
    std::int32_t givenUpCount = 0;
    std::int32_t solvedCount = 0;
    std::int32_t wrongTries = 0;
    std::int32_t wrongTotal = 0;
    std::string taskType{kCaptionKleinesEinmaleins};
    std::string taskText;
    std::int32_t currentIndex = -1;
    std::vector<Task> tasks;
    bool solutionSheet = false;

private:
    void run(TaskRule rule);
    void setTask(std::int32_t op1, std::string_view sign, std::int32_t op2, std::int32_t result);
    void smallTimesTable();
    void multiply(std::int32_t op1, std::int32_t op2);
    void divide(std::int32_t quotient, std::int32_t divisor, std::int32_t scale = 1);
    void multiplyUpTo(std::int32_t secondFactor, std::int32_t bound);
    void divideFrom(std::int32_t x, std::int32_t divisor, std::int32_t scale);
    void addSub(TaskRule rule);
    std::int32_t nextTimesNumber();

    Random random_;
    // The numbers of timesNumbers still due in the current round, and the list they came from.
    std::vector<std::int32_t> roundLeft_;
    std::vector<std::int32_t> roundOf_;
};

} // namespace numerilo

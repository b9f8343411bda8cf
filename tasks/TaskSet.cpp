// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tasks/TaskSet.h"

#include <array>
#include <utility>

namespace numerilo {

// std::random_device supplies one unsigned int to seed the 64-bit engine; only the seeded
// constructor repeats its draws.
Random::Random() : engine_(std::random_device{}()) {}

Random::Random(std::uint64_t seed) : engine_(seed) {}

// A fresh distribution on each call keeps all state in the engine. n <= 0 giving 0 matters here:
// addSub passes 10 - op2, which is 0 when op2 is 10.
int Random::draw(int n) {
    if (n <= 0)
        return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}

Task::Task(std::int32_t operand1, std::int32_t operand2, std::int32_t result, std::string_view sign)
    : operand1(operand1), operand2(operand2), result(result), sign(sign) {}

std::string taskTextOf(std::int32_t operand1, std::string_view sign, std::int32_t operand2,
                       std::int32_t result) {
    std::string text = std::to_string(operand1);
    text += ' ';
    text += sign;
    text += ' ';
    text += std::to_string(operand2);
    text += " = ";
    text += std::to_string(result);
    return text;
}

TaskSet::TaskSet() = default;

TaskSet::TaskSet(std::uint64_t seed) : random_(seed) {}

// Emptying roundLeft_ is enough for a fresh round, because nextTimesNumber reshuffles whenever it
// is empty.
void TaskSet::clear() {
    tasks.clear();
    currentIndex = -1;
    presentedCount = 0;
    givenUpCount = 0;
    solvedCount = 0;
    wrongTries = 0;
    wrongTotal = 0;
    solutionSheet = false;
    roundLeft_.clear();
}

// The operands start at 1 because the loops of smallTimesTable depend on it. presentedCount is not
// changed here.
void TaskSet::generateTask() {
    operand1 = 1;
    operand2 = 1;
    wrongTries = 0;

    run(ruleFor(taskType));

    // The task is copied from the fields that the rule last set through setTask, and every rule
    // ends in setTask.
    tasks.emplace_back(operand1, operand2, result, sign);
    currentIndex = static_cast<std::int32_t>(tasks.size()) - 1;
}

// Each generated task becomes the current one, so afterwards currentIndex points at the last task.
void TaskSet::fillUp() {
    while (static_cast<std::int32_t>(tasks.size()) < taskCount)
        generateTask();
}

void TaskSet::setTask(std::int32_t op1, std::string_view sign, std::int32_t op2,
                      std::int32_t result) {
    operand1 = op1;
    operand2 = op2;
    this->result = result;
    this->sign = sign;
    taskText = taskTextOf(op1, sign, op2, result);
}

void TaskSet::run(TaskRule rule) {
    auto draw = [this](int n) { return random_.draw(n); };
    switch (rule) {
    case TaskRule::Mixed100: {
        static constexpr std::array<TaskRule, 4> kRules = {TaskRule::SmallTimesTable,
                                                           TaskRule::TensTimesTable,
                                                           TaskRule::AddSub100, TaskRule::Div100};
        // Each of the four rules has one chance in four. The recursion stops one level down, since
        // none of them is a mixed rule.
        run(kRules[static_cast<std::size_t>(draw(4))]);
        return;
    }
    case TaskRule::Mixed1000: {
        static constexpr std::array<TaskRule, 3> kRules = {
            TaskRule::Mult1000ByTwoDigits, TaskRule::AddSub1000, TaskRule::Div1000ByTwoDigits};
        run(kRules[static_cast<std::size_t>(draw(3))]);
        return;
    }
    case TaskRule::SmallTimesTable:
        smallTimesTable();
        return;
    case TaskRule::LargeTimesTable: {
        // The factors are 2 to 20 and 11 to 20.
        const int op1 = draw(19) + 2;
        const int op2 = draw(10) + 11;
        multiply(op1, op2);
        return;
    }
    case TaskRule::TensTimesTable: {
        const int op1 = draw(9) + 2;
        const int op2 = (draw(9) + 1) * 10;
        multiply(op1, op2);
        return;
    }
    case TaskRule::OneNumber: {
        // With 3 and 7 listed, every two tasks use 3 once and 7 once.
        const std::int32_t number = timesNumbers.empty() ? timesNumber : nextTimesNumber();
        // With rangeFrom == rangeTo, draw(1) is 0 and the multiplier is rangeFrom.
        multiply(rangeFrom + draw(rangeTo - rangeFrom + 1), number);
        return;
    }
    case TaskRule::Mult1000ByOneDigit:
        multiplyUpTo(draw(9) + 1, 1000);
        return;
    case TaskRule::Mult1000ByTwoDigits:
        multiplyUpTo(draw(70) + 5, 1000);
        return;
    case TaskRule::Mult1000000:
        // With 100 drawn, the first factor is 2 to 10000, so the product is at most 1000000.
        multiplyUpTo(draw(900) + 100, 1000000);
        return;
    case TaskRule::Div100: {
        // Quotient and divisor are both 2 to 10, so the dividend is at most 100.
        const int q = draw(9) + 2;
        const int d = draw(9) + 2;
        divide(q, d);
        return;
    }
    case TaskRule::Div1000ByOneDigit: {
        // x = 100 with divisor 7 gives the quotient 14 and the task 98 : 7 = 14.
        const int x = draw(970) + 30;
        divideFrom(x, draw(8) + 2, 1);
        return;
    }
    case TaskRule::Div1000ByTwoDigits: {
        const int x = draw(900) + 100;
        divideFrom(x, draw(92) + 8, 1);
        return;
    }
    case TaskRule::DivByTens: {
        const int x = draw(970) + 30;
        // Scale 10 makes the divisor a tens number: x = 100 and 7 give 980 : 70 = 14.
        divideFrom(x, draw(8) + 2, 10);
        return;
    }
    default:
        addSub(rule);
        return;
    }
}

void TaskSet::smallTimesTable() {
    // Operand1 and Operand2 are 1 here (set by generateTask), so each loop draws at least once.
    while (operand1 < 2)
        operand1 = random_.draw(10) + 1;
    // Redrawing every value below 2 leaves each factor uniform over 2 to 10.
    while (operand2 < 2)
        operand2 = random_.draw(10) + 1;
    multiply(operand1, operand2);
}

// This is a Fisher–Yates shuffle, handed out from the back. run calls it only when timesNumbers is
// not empty.
std::int32_t TaskSet::nextTimesNumber() {
    // A new round when the last one is used up or the list has changed since it began.
    if (roundLeft_.empty() || roundOf_ != timesNumbers) {
        roundOf_ = timesNumbers;
        roundLeft_ = timesNumbers;
        for (std::size_t i = roundLeft_.size(); i > 1; --i)
            std::swap(roundLeft_[i - 1], roundLeft_[std::size_t(random_.draw(int(i)))]);
    }
    const std::int32_t number = roundLeft_.back();
    roundLeft_.pop_back();
    return number;
}

void TaskSet::multiply(std::int32_t op1, std::int32_t op2) {
    setTask(op1, kSignTimes, op2, op1 * op2);
}

// draw(m - 1) + 2 gives 2 to m, so the product with secondFactor is at most bound.
void TaskSet::multiplyUpTo(std::int32_t secondFactor, std::int32_t bound) {
    // The second factor is drawn first and bounds the first: 2 .. bound div secondFactor.
    const std::int32_t m = bound / secondFactor;
    multiply(random_.draw(m - 1) + 2, secondFactor);
}

// The dividend is built from the quotient, so each division comes out even.
void TaskSet::divide(std::int32_t quotient, std::int32_t divisor, std::int32_t scale) {
    setTask(quotient * divisor * scale, kSignDivide, divisor * scale, quotient);
}

void TaskSet::divideFrom(std::int32_t x, std::int32_t divisor, std::int32_t scale) {
    // The dividend is the largest multiple of the divisor not above x.
    divide(x / divisor, divisor, scale);
}

// This redraws, sign included, until the task passes. A subtraction with result 0 is rejected, and
// for AddSub10 a second operand of 0 is rejected too.
void TaskSet::addSub(TaskRule rule) {
    auto draw = [this](int n) { return random_.draw(n); };
    for (;;) {
        const bool addition = draw(2) == 0;
        int op1 = 0;
        int op2 = 0;
        int result = 0;
        switch (rule) {
        case TaskRule::AddSub10:
            if (addition) {
                // s = 7 and t = 3 give 3 + 4 = 7. t = s makes op2 0, and that task is redrawn.
                const int s = draw(10) + 1;
                result = s;
                const int t = draw(s) + 1;
                op1 = t;
                op2 = s - t;
            } else {
                // op2 = 4 and e = 3 give 7 - 4 = 3. e = 0 is redrawn.
                op2 = draw(10) + 1;
                const int e = draw(10 - op2);
                op1 = op2 + e;
                result = e;
            }
            break;
        case TaskRule::AddSub20NoCarry:
        case TaskRule::AddSub100NoCarry: {
            const int tens = rule == TaskRule::AddSub20NoCarry ? 2 : 9;
            op2 = draw(8) + 2;
            if (addition) {
                // u + op2 stays at most 9, so no ten is crossed: op2 = 4, u = 3 and tens 1 give 13
                // + 4 = 17.
                const int u = draw(9 - op2) + 1;
                op1 = u + 10 * draw(tens);
                result = op1 + op2;
            } else {
                // v is at least op2, so nothing is borrowed: op2 = 4, v = 6 and tens 1 give 16 - 4
                // = 12.
                const int v = draw(10 - op2) + op2;
                op1 = v + 10 * draw(tens);
                result = op1 - op2;
            }
            break;
        }
        case TaskRule::AddSub20:
        case TaskRule::AddSub100: {
            const int span = rule == TaskRule::AddSub20 ? 20 : 80;
            const int base = rule == TaskRule::AddSub20 ? 1 : 20;
            if (addition) {
                // The sum is 1 to 20 or 20 to 99. op2 = sum - op1 then runs from 0 to sum - 1.
                result = draw(span) + base;
                op1 = draw(result) + 1;
                op2 = result - op1;
            } else {
                op1 = draw(span) + base;
                op2 = draw(op1) + 1;
                result = op1 - op2;
            }
            break;
        }
        case TaskRule::AddSub100Tens:
        case TaskRule::AddSub1000:
        case TaskRule::AddSub10000: {
            const int bound = rule == TaskRule::AddSub100Tens ? 100
                              : rule == TaskRule::AddSub1000  ? 1000
                                                              : 10000;
            op2 = rule == TaskRule::AddSub100Tens ? (draw(9) + 1) * 10 : draw(900) + 100;
            if (addition) {
                // The sum stays below bound: bound 1000 and op2 300 give at most 699 + 300 = 999.
                op1 = draw(bound - 1 - op2) + 1;
                result = op1 + op2;
            } else {
                // The minuend op2 + e stays below bound, and e = 0 is redrawn.
                const int e = draw(bound - op2);
                op1 = op2 + e;
                result = e;
            }
            break;
        }
        default:
            break;
        }
        setTask(op1, addition ? kSignPlus : kSignMinus, op2, result);

        const bool zeroDifference = !addition && op1 == op2;
        const bool zeroOperand = rule == TaskRule::AddSub10 && op2 == 0;
        if (!zeroDifference && !zeroOperand)
            return;
    }
}

} // namespace numerilo

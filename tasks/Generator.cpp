// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tasks/Generator.h"

#include <algorithm>
#include <array>
#include <utility>

namespace numerilo {

namespace {

// The product becomes the task's result; the two factors are shown in the order given.
Task multiply(std::int32_t op1, std::int32_t op2) {
    return Task(op1, op2, op1 * op2, kSignTimes);
}

// Builds the division backwards from its answer, so it always comes out even: the dividend is
// quotient*divisor*scale, the shown divisor is divisor*scale and the result is quotient. With
// quotient 7, divisor 4 and scale 10, the task is 280 ÷ 40 = 7.
Task divide(std::int32_t quotient, std::int32_t divisor, std::int32_t scale = 1) {
    return Task(quotient * divisor * scale, divisor * scale, quotient, kSignDivide);
}

// The dividend is the largest multiple of the divisor not above x.
Task divideFrom(std::int32_t x, std::int32_t divisor, std::int32_t scale) {
    // Integer division rounds x down, and scale multiplies both sides afterwards: x 53, divisor 6
    // and scale 10 give 480 ÷ 60 = 8.
    return divide(x / divisor, divisor, scale);
}

} // namespace

Random::Random() : engine_(std::random_device{}()) {}

// A fixed seed replaces std::random_device, so the same seed gives the same draws with the same
// standard library.
Random::Random(std::uint64_t seed) : engine_(seed) {}

int Random::draw(int n) {
    // A count of zero or less yields 0 instead of building a distribution over 0..-1. Callers rely
    // on this, e.g. draw(9 - op2) with op2 9.
    if (n <= 0)
        return 0;
    // Uniform over 0..n-1 inclusive, so draw(10) + 1 gives 1..10.
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}

Generator::Generator() = default;

Generator::Generator(std::uint64_t seed) : random_(seed) {}

// Read by the OneNumber rule: number is the fixed factor when no list of numbers is set, and
// from..to is the inclusive range of the multiplier.
void Generator::setTimesTable(std::int32_t number, std::int32_t from, std::int32_t to) {
    timesNumber_ = number;
    rangeFrom_ = from;
    rangeTo_ = to;
}

void Generator::setGivenTasks(std::vector<Task> tasks) {
    // Collects each distinct non-empty type once, in order of first appearance, and restarts the
    // rotation that next uses for captions without a type of their own.
    givenTypes_.clear();
    nextGivenType_ = 0;
    for (const Task& task : tasks)
        if (!task.type.empty() &&
            std::find(givenTypes_.begin(), givenTypes_.end(), task.type) == givenTypes_.end())
            givenTypes_.push_back(task.type);
    // Reversed so that next can pop from the back and still hand the tasks out in the order given.
    std::reverse(tasks.begin(), tasks.end());
    given_ = std::move(tasks);
}

Task Generator::next() {
    // Given tasks come first, each once, before any task is generated.
    if (!given_.empty()) {
        Task task = std::move(given_.back());
        given_.pop_back();
        return task;
    }
    // A type of the given tasks, in turn, for a caption that is no type of its own.
    std::string type = taskType_;
    if (!givenTypes_.empty() && !isCatalogueType(taskType_) && !parseTimesTableCaption(taskType_)) {
        // Round-robin over the collected types: with {A, B}, successive calls yield A, B, A, and
        // so on.
        type = givenTypes_[nextGivenType_++ % givenTypes_.size()];
        if (const auto table = parseTimesTableCaption(type)) {
            // Its own times table; the generator's settings stay as they were.
            const std::int32_t multiplier = table->from + random_.draw(table->to - table->from + 1);
            // The multiplier comes from the parsed table's inclusive from..to range, e.g. 3..7
            // gives 3 + draw(5).
            Task task = multiply(multiplier, table->number);
            task.type = type;
            return task;
        }
    }
    // A catalogue type, a times-table caption of the generator's own and any type picked above
    // without a table all go through the rule for that type and are labelled with it.
    Task task = byRule(ruleFor(type));
    task.type = std::move(type);
    return task;
}

Task Generator::byRule(TaskRule rule) {
    auto draw = [this](int n) { return random_.draw(n); };
    switch (rule) {
    // A mixed rule picks one of its component rules with equal chance and recurses once into it.
    case TaskRule::Mixed100: {
        static constexpr std::array<TaskRule, 4> kRules = {TaskRule::SmallTimesTable,
                                                           TaskRule::TensTimesTable,
                                                           TaskRule::AddSub100, TaskRule::Div100};
        return byRule(kRules[static_cast<std::size_t>(draw(4))]);
    }
    case TaskRule::Mixed1000: {
        static constexpr std::array<TaskRule, 3> kRules = {
            TaskRule::Mult1000ByTwoDigits, TaskRule::AddSub1000, TaskRule::Div1000ByTwoDigits};
        return byRule(kRules[static_cast<std::size_t>(draw(3))]);
    }
    case TaskRule::SmallTimesTable:
        return smallTimesTable();
    case TaskRule::LargeTimesTable: {
        // First factor 2..20, second factor 11..20.
        const int op1 = draw(19) + 2;
        const int op2 = draw(10) + 11;
        return multiply(op1, op2);
    }
    case TaskRule::TensTimesTable: {
        // A factor 2..10 times a tens number 10..90.
        const int op1 = draw(9) + 2;
        const int op2 = (draw(9) + 1) * 10;
        return multiply(op1, op2);
    }
    case TaskRule::OneNumber: {
        // The number first: a new round of several numbers draws its shuffle before the
        // multiplier.
        const std::int32_t number = timesNumbers_.empty() ? timesNumber_ : nextTimesNumber();
        // The multiplier is drawn from rangeFrom_..rangeTo_ inclusive; with to below from, draw
        // gets a count of zero or less and the multiplier is rangeFrom_.
        const std::int32_t multiplier = rangeFrom_ + draw(rangeTo_ - rangeFrom_ + 1);
        return multiply(multiplier, number);
    }
    case TaskRule::Mult1000ByOneDigit:
        // Second factor 1..9 with bound 1000; below it is 5..74 with bound 1000 and 100..999 with
        // bound 1000000.
        return multiplyUpTo(draw(9) + 1, 1000);
    case TaskRule::Mult1000ByTwoDigits:
        return multiplyUpTo(draw(70) + 5, 1000);
    case TaskRule::Mult1000000:
        return multiplyUpTo(draw(900) + 100, 1000000);
    case TaskRule::Div100: {
        // Quotient and divisor are each 2..10, so the dividend is 4..100.
        const int q = draw(9) + 2;
        const int d = draw(9) + 2;
        return divide(q, d);
    }
    case TaskRule::Div1000ByOneDigit: {
        // x is at least 30 and the divisor at most 9, so the quotient is at least 3.
        const int x = draw(970) + 30;
        return divideFrom(x, draw(8) + 2, 1);
    }
    case TaskRule::Div1000ByTwoDigits: {
        // x 100..999 and divisor 8..99 keep the quotient at least 1, e.g. x 100 and divisor 99
        // give 99 ÷ 99 = 1.
        const int x = draw(900) + 100;
        return divideFrom(x, draw(92) + 8, 1);
    }
    case TaskRule::DivByTens: {
        // Like the one-digit division, with dividend and divisor times 10: at most 9990 ÷ 90.
        const int x = draw(970) + 30;
        return divideFrom(x, draw(8) + 2, 10);
    }
    default:
        return addSub(rule);
    }
}

Task Generator::smallTimesTable() {
    // Both factors start at 1, so each loop draws at least once.
    std::int32_t op1 = 1;
    std::int32_t op2 = 1;
    // Rejects 1, so each factor is uniform over 2..10.
    while (op1 < 2)
        op1 = random_.draw(10) + 1;
    while (op2 < 2)
        op2 = random_.draw(10) + 1;
    return multiply(op1, op2);
}

// Callers must keep timesNumbers_ non-empty; OneNumber checks this before calling.
std::int32_t Generator::nextTimesNumber() {
    // A new round when the last one is used up or the list has changed since it began.
    if (roundLeft_.empty() || roundOf_ != timesNumbers_) {
        roundOf_ = timesNumbers_;
        roundLeft_ = timesNumbers_;
        // Fisher–Yates shuffle: each position i-1 swaps with a uniform index 0..i-1, so each entry
        // comes once per round in random order.
        for (std::size_t i = roundLeft_.size(); i > 1; --i)
            std::swap(roundLeft_[i - 1], roundLeft_[std::size_t(random_.draw(int(i)))]);
    }
    const std::int32_t number = roundLeft_.back();
    roundLeft_.pop_back();
    return number;
}

Task Generator::multiplyUpTo(std::int32_t secondFactor, std::int32_t bound) {
    // The second factor is drawn first and bounds the first: 2 .. bound div secondFactor.
    const std::int32_t m = bound / secondFactor;
    // draw(m - 1) + 2 spans 2..m, which keeps the product at most bound: a second factor of 74
    // gives m 13 and products up to 962.
    return multiply(random_.draw(m - 1) + 2, secondFactor);
}

Task Generator::addSub(TaskRule rule) {
    auto draw = [this](int n) { return random_.draw(n); };
    for (;;) {
        // The operation is drawn anew, together with the operands, on every retry.
        const bool addition = draw(2) == 0;
        int op1 = 0;
        int op2 = 0;
        int result = 0;
        switch (rule) {
        case TaskRule::AddSub10:
            if (addition) {
                // Addition: a sum of 1..10 is split into t (1..s) and the rest, which is 0 when t
                // equals s and is then redrawn.
                const int s = draw(10) + 1;
                result = s;
                const int t = draw(s) + 1;
                op1 = t;
                op2 = s - t;
            } else {
                // Subtraction: subtrahend 1..10 and difference 0..9-op2, so the minuend stays at
                // most 9.
                op2 = draw(10) + 1;
                const int e = draw(10 - op2);
                op1 = op2 + e;
                result = e;
            }
            break;
        case TaskRule::AddSub20NoCarry:
        case TaskRule::AddSub100NoCarry: {
            const int tens = rule == TaskRule::AddSub20NoCarry ? 2 : 9;
            // Second operand 2..9. For op2 up to 8, addition keeps u + op2 at most 9, and
            // subtraction takes units v from op2 to 9; then 0..1 or 0..8 tens are added to op1.
            // E.g. op2 3, v 7 and one ten give 17 - 3 = 14.
            op2 = draw(8) + 2;
            if (addition) {
                const int u = draw(9 - op2) + 1;
                op1 = u + 10 * draw(tens);
                result = op1 + op2;
            } else {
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
                // The sum is 1..20 or 20..99, split at op1 (1..sum), so op2 may be 0 here.
                // Subtraction draws the minuend from the same range and op2 from 1..op1.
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
            // The second operand is a tens number 10..90 or a number 100..999. Addition keeps the
            // sum at most bound-1, e.g. bound 1000 and op2 400 allow op1 1..599. Subtraction draws
            // the difference from 0..bound-op2-1.
            op2 = rule == TaskRule::AddSub100Tens ? (draw(9) + 1) * 10 : draw(900) + 100;
            if (addition) {
                op1 = draw(bound - 1 - op2) + 1;
                result = op1 + op2;
            } else {
                const int e = draw(bound - op2);
                op1 = op2 + e;
                result = e;
            }
            break;
        }
        default:
            break;
        }
        // A difference of 0, and up to 10 an operand 0, are drawn again from the choice of
        // operation.
        const bool zeroDifference = !addition && op1 == op2;
        const bool zeroOperand = rule == TaskRule::AddSub10 && op2 == 0;
        if (!zeroDifference && !zeroOperand)
            return Task(op1, op2, result, addition ? kSignPlus : kSignMinus);
    }
}

} // namespace numerilo

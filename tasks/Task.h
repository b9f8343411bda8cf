// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One task of a series, its four signs and its text.

#include <cstdint>
#include <string>
#include <string_view>

namespace numerilo {

// The four signs of a task. The multiplication dot is U+2022 BULLET (three bytes in UTF-8, one
// character on screen and paper).
inline constexpr std::string_view kSignPlus = "+";
inline constexpr std::string_view kSignMinus = "-";
inline constexpr std::string_view kSignTimes = "\u2022";
inline constexpr std::string_view kSignDivide = ":";

// Task text as "7 • 8 = 56".
std::string taskTextOf(std::int32_t operand1, std::string_view sign, std::int32_t operand2,
                       std::int32_t result);

// One task: operands, sign and result, and whether it was solved at the computer.
class Task {
public:
    Task(std::int32_t operand1, std::int32_t operand2, std::int32_t result, std::string_view sign);

    // The task with its result, "7 • 8 = 56", as the learn-now dialog and the tools show it.
    std::string text() const { return taskTextOf(operand1, sign, operand2, result); }

    std::int32_t operand1;
    std::int32_t operand2;
    std::int32_t result;
    std::string sign; // "+", "-", "•" or ":"
    bool solved = false;
    // The caption of the type whose rule drew it; empty for a task made by hand.
    std::string type;
};

} // namespace numerilo

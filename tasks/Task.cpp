// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tasks/Task.h"

namespace numerilo {

Task::Task(std::int32_t operand1, std::int32_t operand2, std::int32_t result, std::string_view sign)
    : operand1(operand1), operand2(operand2), result(result), sign(sign) {}

// Blanks go around the sign and on both sides of "=": taskTextOf(7, kSignTimes, 8, 56) gives "7 •
// 8 = 56". std::to_string supplies the minus of a negative number.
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

} // namespace numerilo

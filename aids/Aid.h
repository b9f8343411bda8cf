// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three written-calculation aids a child can open for a task.

namespace numerilo {

enum class Aid { Addition, Multiplication, Division };

} // namespace numerilo

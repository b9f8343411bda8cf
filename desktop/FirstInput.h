// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Work that only someone at the keyboard or mouse needs (the sound module, the learning record's
// store) waits for the first key or mouse button pressed anywhere in the application: a start
// that nobody touches never loads it.

#include <functional>

class QCoreApplication;

namespace numerilo {

// Runs job once, at the first key or mouse button pressed in app, before that press is handled
// (a key's shortcut check comes first, so the job also precedes a shortcut's action).
void runAtFirstInput(QCoreApplication& app, std::function<void()> job);

} // namespace numerilo

// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Lernstand window as the program opens it: the record is read through the record module
// (numerilo-record.so, which the program has loaded after its first frame), the window shows it
// and offers its report through the print module.

#include "record/LearningOverview.h"

#include <QString>

#include <functional>
#include <string>

class QWidget;

namespace numerilo {

// Reads the overview of the record at path through the record module. Without a record the
// overview stays empty and so does problem; a record that cannot be read, or no usable module,
// leaves a sentence for the user in problem.
LearningOverview overviewFromModule(const std::string& path, QString& problem);

// The user's full name from the account, else the login name; empty when neither is known.
std::string accountName();

// Shows the Lernstand window of the record at path over parent; true when the child asked for a
// series of the hard tasks. recording: whether the record is switched on (only then can its hard
// tasks be practised).
bool showLearningState(const std::string& path, bool recording, QWidget* parent);

} // namespace numerilo

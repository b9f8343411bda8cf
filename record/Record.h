// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The values of the learning record: what a series and an ended task leave in the store, and
// what the store tells about them afterwards (the hard tasks, the figures per task type, per
// task and per day). Plain values, shared by the program, the tool and their tests.

#include "common/Translate.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace numerilo {

// The caption of a series of the child's own hard tasks, also the worksheet's type line.
inline constexpr std::string_view kCaptionHardTasks =
    NUMERILO_TRANSLATE("TaskType", "Schwere Aufgaben");

// The aid opened for a task; the names are the store's (and the tool's) values.
enum class AidUsed { None, Addition, Multiplication, Division };
std::string_view aidName(AidUsed aid); // "", "addition", "multiplikation", "division"
std::optional<AidUsed> aidFromName(std::string_view name);

// $XDG_DATA_HOME/numerilo/lernstand.sqlite, or ~/.local/share/numerilo/lernstand.sqlite when
// XDG_DATA_HOME is unset or not absolute; empty when neither that nor HOME is set.
std::string defaultRecordPath(const char* xdgDataHome, const char* home);

// Deletes the record's file with its -wal and -shm files. 0, or the error number of the first
// removal that failed (a file that is not there is no failure).
int removeRecordFiles(const std::string& path);

// A series as it begins. Times are milliseconds since the Unix epoch.
struct SeriesStart {
    std::int64_t startedMs = 0;
    std::string taskType;
    // The multipliers of a times table of one number; none for the other types.
    std::optional<int> rangeFrom;
    std::optional<int> rangeTo;
};

// One task as it ended: answered right, or shown to learn after the third wrong entry.
struct TaskRecord {
    int position = 1; // 1 to 40 in its series
    int operand1 = 0;
    std::string sign;
    int operand2 = 0;
    int result = 0;
    int tries = 1;                 // entries judged, 1 to 3
    std::vector<int> wrongEntries; // in the order typed; -1 for Enter on an empty field
    bool solved = false;           // right at the computer
    bool learnNow = false;         // shown to learn after the third wrong entry
    AidUsed aid = AidUsed::None;
    std::int64_t milliseconds = 0; // from showing the task to the right answer or learn-now
    std::int64_t endedMs = 0;
    // The type whose rule drew the task (in a series of hard tasks, the type it came from).
    std::string taskType;
};

// A task the child needed more than one try for or had to learn, and has not yet answered right
// at the first try in two later series.
struct HardTask {
    int operand1 = 0;
    std::string sign;
    int operand2 = 0;
    int result = 0;
    std::string taskType; // the type of its latest miss
    int misses = 0;       // tasks of it with more than one try or learn-now
    std::int64_t lastMissMs = 0;
};

// One recorded task with the caption of its series, as the tool's table lists them.
struct RecordedTask {
    std::string seriesType;
    TaskRecord task;
};

// Figures of one task type (the series' caption).
struct TypeFigures {
    std::string taskType;
    int series = 0;
    int tasks = 0;
    int rightFirstTry = 0;     // solved with one try
    std::int64_t medianMs = 0; // median time of its tasks
};

// Figures of one task (operand 1, sign, operand 2) over every series.
struct FactFigures {
    int operand1 = 0;
    std::string sign;
    int operand2 = 0;
    int result = 0;
    int asked = 0;
    int rightFirstTry = 0;
    int learnNow = 0;
};

// Figures of one local day ("2026-12-17").
struct DayFigures {
    std::string day;
    int tasks = 0;
    int rightFirstTry = 0;
    int solved = 0;
};

// Whose record it is: the user account the program runs as. The record keeps it in a table of
// its own beside the versioned ones, so that every program version reads and writes the file as
// before.
struct RecordOwner {
    std::string login;
    std::string fullName; // the first field of the account's comment (GECOS); may be empty
    // The name to show: the full name, else the login name.
    std::string shownName() const { return fullName.empty() ? login : fullName; }
};
// The account this process runs as; empty when the system does not know it.
RecordOwner currentAccount();

} // namespace numerilo

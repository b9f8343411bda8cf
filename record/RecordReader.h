// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a learning record without changing it: the teachers' tool and any window over the
// record. The file is opened read-only, so it can be read while the program writes to it (WAL);
// a missing file, one that is not a record, and one of a newer program are refused.
//
// What it tells: every task in the order it ended (the tool's table), the figures per task type
// (the tool's summary), per task (operand 1, sign, operand 2) and per local day, and the hard
// tasks, as a window or a class overview would show them.

#include "record/LearningOverview.h"
#include "record/Record.h"
#include "record/RecordSchema.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace numerilo {

class RecordReader {
public:
    enum class Refusal { Missing, NotARecord, Newer, Unreadable };

    RecordReader() = default;
    ~RecordReader();
    RecordReader(const RecordReader&) = delete;
    RecordReader& operator=(const RecordReader&) = delete;

    // Opens the store at path read-only; the reason it is refused, or nothing.
    std::optional<Refusal> open(const std::string& path);
    // The schema version of the open file.
    int version() const { return version_; }
    // SQLite's message of the last failure.
    std::string lastError() const;

    // Calls visit for every task in the order they ended; false when reading failed.
    bool forEachTask(const std::function<void(const RecordedTask&)>& visit) const;
    // In the order each type was first practised.
    bool typeFigures(std::vector<TypeFigures>& out) const;
    // Most asked first.
    bool factFigures(std::vector<FactFigures>& out) const;
    // Oldest day first.
    bool dayFigures(std::vector<DayFigures>& out) const;
    bool hardTasks(int limit, std::vector<HardTask>& out) const;
    // Everything the Lernstand window, the report and the class overview show.
    bool overview(LearningOverview& out) const;
    // Whose record it is; empty when the file names nobody.
    RecordOwner owner() const;

private:
    SchemaState openAs(const std::string& path, bool immutable);

    sqlite3* db_ = nullptr;
    int version_ = 0;
};

} // namespace numerilo

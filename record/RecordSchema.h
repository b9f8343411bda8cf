// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the writing store and the reader share: where the record lives, its schema and the
// version it carries (PRAGMA user_version), the upgrade of an older file, a small wrapper of
// SQLite's statements, and the query of the hard tasks.

#include "record/Record.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace numerilo {

// The schema version this program writes. Version 1 had no task type per task.
inline constexpr int kRecordSchemaVersion = 2;

// The state of an open database against this program's schema.
enum class SchemaState {
    Current, // version 2 with its tables
    Empty,   // no tables at all: a new store
    Older,   // an older version of the record
    Newer,   // written by a newer program: left as it is
    Foreign, // tables of something else
    Damaged, // not a database, or its pages do not read
    Failed,  // could not be read for another reason (locked, no memory)
};
SchemaState schemaState(sqlite3* db, int& version);

// Creates the tables in an empty database, or brings an older one to the current version, in
// one transaction. False (and nothing changed) when a step fails.
bool createOrUpgradeSchema(sqlite3* db, int fromVersion);

// Creates exactly the version-1 schema (the tests' older file).
bool createVersion1Schema(sqlite3* db);

// Writes owner into the record unless it holds that owner already; false when the write failed.
bool recordOwner(sqlite3* db, const RecordOwner& owner);
// The owner the record names; empty for a record that names none (written before owners were).
RecordOwner readOwner(sqlite3* db);

// The hard tasks, most missed and most recently missed first; limit < 0 for all.
bool queryHardTasks(sqlite3* db, int limit, std::vector<HardTask>& out);

// Finds the hard tasks in one pass over the tasks in the order they ended: a miss makes a task
// hard and starts its count of later series with a right answer at the first try afresh.
class HardTaskTracker {
public:
    void add(std::int64_t series, int operand1, std::string_view sign, int operand2, int result,
             int tries, bool solved, bool learnNow, std::int64_t endedMs,
             std::string_view taskType);
    // Most missed and most recently missed first; limit < 0 for all.
    std::vector<HardTask> hardTasks(int limit) const;

private:
    struct State {
        HardTask task;
        std::int64_t lastMissSeries = -1;
        std::int64_t lastCountedSeries = -1;
        int laterFirstTries = 0;
    };
    std::unordered_map<std::uint64_t, State> facts_;
};

// "2026-12-17T09:05:03" in local time.
std::string localTimeText(std::int64_t unixMs);
// The local day of a moment: "2026-12-17", and the moments it begins and ends (exclusive).
struct LocalDay {
    std::string text;
    std::int64_t beginMs = 0;
    std::int64_t endMs = 0;
};
LocalDay localDayOf(std::int64_t unixMs);
// "20261217-090503" in local time, for the name of a file put aside.
std::string localStampText(std::int64_t unixMs);

// One prepared statement, finalised when it goes.
class Statement {
public:
    Statement(sqlite3* db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return stmt_ != nullptr; }
    Statement& bind(int index, std::int64_t value);
    Statement& bind(int index, std::string_view text);
    Statement& bindNull(int index);
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int step();
    void reset();
    std::int64_t integer(int column) const;
    bool isNull(int column) const;
    std::string text(int column) const;
    // The text in SQLite's own memory, valid until the next step.
    std::string_view view(int column) const;
    sqlite3_stmt* handle() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// Runs statements without results; the SQLite result code.
int execute(sqlite3* db, const char* sql);

} // namespace numerilo

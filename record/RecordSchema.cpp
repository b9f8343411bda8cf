// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/RecordSchema.h"

#include <sqlite3.h>

#include <algorithm>
#include <ctime>
#include <map>
#include <tuple>

namespace numerilo {

namespace {

// Version 1: the series and their tasks. Times are milliseconds since the Unix epoch (UTC).
constexpr const char* kVersion1 = R"sql(
CREATE TABLE series (
    id           INTEGER PRIMARY KEY,
    started_ms   INTEGER NOT NULL,
    ended_ms     INTEGER,
    task_type    TEXT    NOT NULL,
    range_from   INTEGER,
    range_to     INTEGER,
    tasks_worked INTEGER NOT NULL DEFAULT 0,
    tasks_solved INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE tasks (
    id            INTEGER PRIMARY KEY,
    series_id     INTEGER NOT NULL REFERENCES series(id),
    position      INTEGER NOT NULL CHECK (position BETWEEN 1 AND 40),
    operand1      INTEGER NOT NULL,
    sign          TEXT    NOT NULL,
    operand2      INTEGER NOT NULL,
    result        INTEGER NOT NULL,
    tries         INTEGER NOT NULL CHECK (tries BETWEEN 1 AND 3),
    wrong_entries TEXT    NOT NULL DEFAULT '',
    solved        INTEGER NOT NULL CHECK (solved IN (0, 1)),
    learn_now     INTEGER NOT NULL CHECK (learn_now IN (0, 1)),
    aid           TEXT    NOT NULL DEFAULT '',
    milliseconds  INTEGER NOT NULL,
    ended_ms      INTEGER NOT NULL
);
PRAGMA user_version = 1;
)sql";

// Version 2: each task keeps the type whose rule drew it (a series of hard tasks mixes types);
// the tasks of older files take their series' type.
constexpr const char* kVersion2 = R"sql(
ALTER TABLE tasks ADD COLUMN task_type TEXT NOT NULL DEFAULT '';
UPDATE tasks SET task_type = (SELECT series.task_type FROM series WHERE series.id = tasks.series_id);
PRAGMA user_version = 2;
)sql";

// True only when the query prepared and returned a row, so a statement that fails to prepare reads
// as "no such table". The name is bound as a parameter, not spliced into the SQL.
bool tableExists(sqlite3* db, const char* name) {
    Statement query(db, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?");
    return query.ok() && query.bind(1, std::string_view(name)).step() == SQLITE_ROW;
}

// Milliseconds become whole seconds by truncating division, so a negative moment with a remainder
// rounds toward zero; parts stays all zero if localtime_r cannot convert.
std::tm localTime(std::int64_t unixMs) {
    const std::time_t seconds = static_cast<std::time_t>(unixMs / 1000);
    std::tm parts{};
    localtime_r(&seconds, &parts);
    return parts;
}

} // namespace

// Checks run in a fixed order: the version first, then whether the schema pages read, then Newer
// before any table check, so a file of a newer program is never called foreign. Examples: version
// 0 with no schema entries is Empty, version 0 with three is Foreign, version 1 with both tables
// is Older.
SchemaState schemaState(sqlite3* db, int& version) {
    version = 0;
    {
        Statement query(db, "PRAGMA user_version");
        // When the statement did not prepare, the connection's last error code is judged instead
        // of a step result.
        const int code = query.ok() ? query.step() : sqlite3_errcode(db);
        if (code != SQLITE_ROW) {
            // Masking with 0xff reduces an extended result code to its primary code, so every
            // variant of SQLITE_CORRUPT or SQLITE_NOTADB counts as Damaged.
            const int primary = code & 0xff;
            return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? SchemaState::Damaged
                                                                         : SchemaState::Failed;
        }
        // The version is set only after a successful read; on every earlier return the caller sees
        // 0.
        version = static_cast<int>(query.integer(0));
    }
    // Reading the schema reads the file's first pages: a damaged file shows here.
    Statement count(db, "SELECT count(*) FROM sqlite_schema");
    const int code = count.ok() ? count.step() : sqlite3_errcode(db);
    if (code != SQLITE_ROW) {
        const int primary = code & 0xff;
        return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? SchemaState::Damaged
                                                                     : SchemaState::Failed;
    }
    if (version > kRecordSchemaVersion)
        return SchemaState::Newer;
    // An unversioned database with any table at all belongs to something else; only one with no
    // schema entries is taken as a new store.
    if (version == 0)
        return count.integer(0) == 0 ? SchemaState::Empty : SchemaState::Foreign;
    // A versioned file still needs both of this program's tables to count as a record.
    if (!tableExists(db, "series") || !tableExists(db, "tasks"))
        return SchemaState::Foreign;
    return version == kRecordSchemaVersion ? SchemaState::Current : SchemaState::Older;
}

// Each step runs only when the file is below its version: from 0 both scripts run, from 1 only
// kVersion2. Each script sets user_version itself, and BEGIN IMMEDIATE takes the write lock before
// the first change, so a failure anywhere leaves the file as it was.
bool createOrUpgradeSchema(sqlite3* db, int fromVersion) {
    if (execute(db, "BEGIN IMMEDIATE") != SQLITE_OK)
        return false;
    bool ok = true;
    if (fromVersion < 1)
        ok = execute(db, kVersion1) == SQLITE_OK;
    if (ok && fromVersion < 2)
        ok = execute(db, kVersion2) == SQLITE_OK;
    // A failed COMMIT is rolled back too, so the caller never sees a half-upgraded file.
    if (ok && execute(db, "COMMIT") == SQLITE_OK)
        return true;
    execute(db, "ROLLBACK");
    return false;
}

// An empty login means there is nobody to write and counts as success. The write happens only when
// login or full name differ from what is stored; DELETE before INSERT keeps the owner table at one
// row.
bool recordOwner(sqlite3* db, const RecordOwner& owner) {
    if (owner.login.empty())
        return true;
    const RecordOwner stored = readOwner(db);
    if (stored.login == owner.login && stored.fullName == owner.fullName)
        return true;
    if (execute(db, "BEGIN IMMEDIATE") != SQLITE_OK)
        return false;
    // Both statements run through one sqlite3_exec call, the table being made on first use.
    bool ok = execute(db, "CREATE TABLE IF NOT EXISTS owner (login TEXT NOT NULL, "
                          "full_name TEXT NOT NULL); DELETE FROM owner;") == SQLITE_OK;
    if (ok) {
        Statement insert(db, "INSERT INTO owner (login, full_name) VALUES (?, ?)");
        ok = insert.ok() && insert.bind(1, std::string_view(owner.login))
                                    .bind(2, std::string_view(owner.fullName))
                                    .step() == SQLITE_DONE;
    }
    if (ok && execute(db, "COMMIT") == SQLITE_OK)
        return true;
    execute(db, "ROLLBACK");
    return false;
}

// Empty when the owner table is absent or holds no row; only the first row is read.
RecordOwner readOwner(sqlite3* db) {
    RecordOwner owner;
    if (!tableExists(db, "owner"))
        return owner;
    Statement query(db, "SELECT login, full_name FROM owner LIMIT 1");
    if (query.ok() && query.step() == SQLITE_ROW) {
        owner.login = query.text(0);
        owner.fullName = query.text(1);
    }
    return owner;
}

// Runs without a transaction and leaves user_version at 1.
bool createVersion1Schema(sqlite3* db) {
    return execute(db, kVersion1) == SQLITE_OK;
}

namespace {

// The fact as one key: the operands and the sign's first byte (the four signs differ there).
std::uint64_t factKey(int operand1, std::string_view sign, int operand2) {
    // The sign's first byte, or 0 for an empty sign.
    const auto code =
        static_cast<std::uint64_t>(sign.empty() ? 0 : static_cast<unsigned char>(sign[0]));
    // Operand 1 sits from bit 36 upward, the sign byte from bit 28, operand 2 in the low bits,
    // joined by XOR; negative operands enter as their 32-bit pattern.
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(operand1)) << 36) ^ (code << 28) ^
           static_cast<std::uint64_t>(static_cast<std::uint32_t>(operand2));
}

} // namespace

// A miss is a task that took more than one try or was marked learnNow. The first miss fixes the
// operands and sign; every miss updates result, type, count, time and series and restarts
// laterFirstTries at 0. A first-try right answer counts at most once per series, and only in a
// series after the last miss. Example: missed in series 5, right at once later in 5 (not counted),
// twice in 6 (counts 1), once in 7 (counts 2).
void HardTaskTracker::add(std::int64_t series, int operand1, std::string_view sign, int operand2,
                          int result, int tries, bool solved, bool learnNow, std::int64_t endedMs,
                          std::string_view taskType) {
    // operator[] makes a default state for every fact seen, missed or not; hardTasks passes over
    // those with no misses.
    State& state = facts_[factKey(operand1, sign, operand2)];
    if (tries > 1 || learnNow) {
        if (state.task.misses == 0) {
            state.task.operand1 = operand1;
            state.task.sign = sign;
            state.task.operand2 = operand2;
        }
        state.task.result = result;
        state.task.taskType = taskType;
        state.task.misses += 1;
        state.task.lastMissMs = endedMs;
        state.lastMissSeries = series;
        state.laterFirstTries = 0;
    } else if (state.task.misses > 0 && solved && series > state.lastMissSeries &&
               series != state.lastCountedSeries) {
        state.lastCountedSeries = series;
        state.laterFirstTries += 1;
    }
}

// A fact stays hard while it has misses and fewer than two later series answered right at the
// first try.
std::vector<HardTask> HardTaskTracker::hardTasks(int limit) const {
    std::vector<HardTask> out;
    for (const auto& [key, state] : facts_)
        if (state.task.misses > 0 && state.laterFirstTries < 2)
            out.push_back(state.task);
    // The last key, operands then sign, gives ties a fixed order, since the map's iteration order
    // is unspecified.
    std::sort(out.begin(), out.end(), [](const HardTask& a, const HardTask& b) {
        if (a.misses != b.misses)
            return a.misses > b.misses;
        if (a.lastMissMs != b.lastMissMs)
            return a.lastMissMs > b.lastMissMs;
        return std::tie(a.operand1, a.sign, a.operand2) < std::tie(b.operand1, b.sign, b.operand2);
    });
    // A negative limit keeps all; a limit of 0 yields an empty list.
    if (limit >= 0 && std::ssize(out) > limit)
        out.resize(static_cast<std::size_t>(limit));
    return out;
}

// ORDER BY id replays the tasks in the order they were written, which the tracker's counts depend
// on.
bool queryHardTasks(sqlite3* db, int limit, std::vector<HardTask>& out) {
    Statement query(db, "SELECT series_id, operand1, sign, operand2, result, tries, solved, "
                        "learn_now, ended_ms, task_type FROM tasks ORDER BY id");
    if (!query.ok())
        return false;
    HardTaskTracker tracker;
    int code;
    while ((code = query.step()) == SQLITE_ROW)
        tracker.add(query.integer(0), static_cast<int>(query.integer(1)), query.view(2),
                    static_cast<int>(query.integer(3)), static_cast<int>(query.integer(4)),
                    static_cast<int>(query.integer(5)), query.integer(6) != 0,
                    query.integer(7) != 0, query.integer(8), query.view(9));
    // A step error ends the loop early; out is left untouched and false is returned.
    if (code != SQLITE_DONE)
        return false;
    out = tracker.hardTasks(limit);
    return true;
}

std::string localTimeText(std::int64_t unixMs) {
    const std::tm parts = localTime(unixMs);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &parts);
    return text;
}

// Midnight is found by zeroing the clock fields with tm_isdst = -1, so mktime decides daylight
// saving itself; adding one to tm_mday lets mktime roll over month and year. A day on which the
// clocks change thus spans its true 23 or 25 hours.
LocalDay localDayOf(std::int64_t unixMs) {
    std::tm parts = localTime(unixMs);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &parts);
    parts.tm_hour = 0;
    parts.tm_min = 0;
    parts.tm_sec = 0;
    parts.tm_isdst = -1;
    const std::int64_t begin = static_cast<std::int64_t>(std::mktime(&parts)) * 1000;
    parts.tm_mday += 1;
    parts.tm_isdst = -1;
    const std::int64_t end = static_cast<std::int64_t>(std::mktime(&parts)) * 1000;
    // A moment mktime cannot place (before 1970 on some systems) is a day of its own.
    if (begin > unixMs || end <= unixMs)
        return {text, unixMs, unixMs + 1};
    return {text, begin, end};
}

std::string localStampText(std::int64_t unixMs) {
    const std::tm parts = localTime(unixMs);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

// Only the first statement in sql is prepared, and sql need not end in a NUL because its length is
// passed. On failure stmt_ is null, which ok() reports.
Statement::Statement(sqlite3* db, std::string_view sql) {
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr) !=
        SQLITE_OK) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
    }
}

Statement::~Statement() {
    sqlite3_finalize(stmt_);
}

Statement& Statement::bind(int index, std::int64_t value) {
    sqlite3_bind_int64(stmt_, index, value);
    return *this;
}

Statement& Statement::bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text at once, so the caller's view may end right
    // after binding.
    sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return *this;
}

Statement& Statement::bindNull(int index) {
    sqlite3_bind_null(stmt_, index);
    return *this;
}

// An unprepared statement steps as SQLITE_ERROR, which callers treat like any failed step.
int Statement::step() {
    return stmt_ ? sqlite3_step(stmt_) : SQLITE_ERROR;
}

// Bindings are cleared too, so a reused statement starts without the values of its last run.
void Statement::reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

std::int64_t Statement::integer(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

bool Statement::isNull(int column) const {
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

// A NULL column gives an empty view; the view lasts only until the next step, reset or finalise.
std::string_view Statement::view(int column) const {
    const auto* bytes = sqlite3_column_text(stmt_, column);
    return bytes ? std::string_view(reinterpret_cast<const char*>(bytes),
                                    static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)))
                 : std::string_view();
}

std::string Statement::text(int column) const {
    const auto* bytes = sqlite3_column_text(stmt_, column);
    return bytes ? std::string(reinterpret_cast<const char*>(bytes),
                               static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)))
                 : std::string();
}

// sqlite3_exec runs each statement in the string in turn and stops at the first error, whose code
// is returned.
int execute(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

} // namespace numerilo

// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/RecordStore.h"

#include "record/RecordSchema.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace numerilo {

namespace {

// Suffixes of the WAL journal and its shared-memory index, which sit beside the file under its
// name.
constexpr const char* kSidecars[] = {"-wal", "-shm"};

// error is an errno value, turned into its system message.
std::string systemError(const std::string& what, int error) {
    return what + ": " + std::strerror(error);
}

// Makes every missing folder of the file's path, each with mode 0700.
std::optional<std::string> makeFolders(const std::string& path) {
    // The search starts at index 1 so an absolute path's leading slash yields no empty folder
    // name, and only prefixes ending at a slash are made, never the file itself. Example:
    // "/h/a/r.db" makes "/h" and "/h/a". EEXIST is accepted, so folders that exist keep their
    // mode.
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        const std::string folder = path.substr(0, slash);
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
            return systemError("cannot make the folder " + folder, errno);
    }
    return std::nullopt;
}

// db is null only when sqlite3_open_v2 could not allocate a connection.
std::string sqliteError(sqlite3* db, const std::string& what) {
    return what + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
}

} // namespace

RecordStore::RecordStore(std::string path, RecordOwner owner)
    : path_(std::move(path)), owner_(std::move(owner)) {}

RecordStore::~RecordStore() {
    close();
}

// Any earlier connection and put-aside name are dropped first. An empty note with no connection is
// openFile's sign of a damaged file: it is renamed aside and opening is tried once more, a second
// damaged result being reported as a message. Every other problem is returned as it is.
std::optional<std::string> RecordStore::open(std::int64_t nowMs) {
    close();
    putAside_.clear();
    if (path_.empty())
        return "no home folder to keep it in";
    if (auto problem = makeFolders(path_))
        return problem;
    auto problem = openFile();
    if (problem && !db_ && problem->empty()) {
        // Damaged: put aside, then begin a new one.
        if (auto asideProblem = putDamagedAside(nowMs))
            return asideProblem;
        problem = openFile();
        if (problem && problem->empty())
            problem = "the new file does not read either";
    }
    return problem;
}

// Opens the file at path_; an empty note (and no database) says that the file is damaged.
std::optional<std::string> RecordStore::openFile() {
    // lstat does not follow links, so a symbolic link at path_ is refused as not a regular file. A
    // missing file is made here with O_EXCL and mode 0600, so it exists with owner-only rights
    // before SQLite opens it.
    struct stat info {};
    if (::lstat(path_.c_str(), &info) == 0) {
        if (!S_ISREG(info.st_mode))
            return path_ + " is in the way: not a regular file";
    } else if (errno != ENOENT) {
        return systemError("cannot look at " + path_, errno);
    } else {
        const int fd =
            ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0)
            return systemError("cannot make " + path_, errno);
        ::close(fd);
    }

    sqlite3* db = nullptr;
    // Without SQLITE_OPEN_CREATE, SQLite opens only the file checked or made above.
    if (sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW,
                        nullptr) != SQLITE_OK) {
        // sqlite3_open_v2 may hand back a connection even when it fails; its message is read
        // before it is closed.
        std::string note = sqliteError(db, "cannot open " + path_);
        sqlite3_close_v2(db);
        return note;
    }
    // Another process holding the file locked waits the child's typing no longer than this.
    sqlite3_busy_timeout(db, 50);
    int version = 0;
    std::optional<std::string> note;
    // Damaged closes at once and returns the empty note; Newer, Foreign and Failed set a note and
    // are closed below; the remaining states go on to setup.
    switch (schemaState(db, version)) {
    case SchemaState::Damaged:
        sqlite3_close_v2(db);
        return std::string();
    case SchemaState::Newer:
        note = path_ + " was written by a newer program (version " + std::to_string(version) +
               "); it is left as it is";
        break;
    case SchemaState::Foreign:
        note = path_ + " holds something else; it is left as it is";
        break;
    case SchemaState::Failed:
        note = sqliteError(db, "cannot read " + path_);
        break;
    case SchemaState::Empty:
    case SchemaState::Older:
    case SchemaState::Current:
        break;
    }
    if (!note) {
        // WAL lets the teachers' tool read while the program writes; NORMAL syncs at each
        // checkpoint, not at each commit, and a killed process loses nothing committed.
        Statement wal(db, "PRAGMA journal_mode = WAL");
        if (wal.step() != SQLITE_ROW || wal.text(0) != "wal")
            note = sqliteError(db, "cannot write beside " + path_);
    }
    if (!note && execute(db, "PRAGMA synchronous = NORMAL") != SQLITE_OK)
        note = sqliteError(db, "cannot set up " + path_);
    // Empty (version 0) and Older get their tables; a Current file skips this.
    if (!note && version < kRecordSchemaVersion && !createOrUpgradeSchema(db, version))
        note = sqliteError(db, "cannot write the tables of " + path_);
    // The owner is written only after the tables exist.
    if (!note && !recordOwner(db, owner_))
        note = sqliteError(db, "cannot write whose record " + path_ + " is");
    if (note) {
        sqlite3_close_v2(db);
        return note;
    }
    // seriesId_ is reset so the next task opens a fresh series row in this file.
    db_ = db;
    seriesId_ = 0;
    return std::nullopt;
}

std::optional<std::string> RecordStore::putDamagedAside(std::int64_t nowMs) {
    // The new name adds the local time stamp to the path; a name already taken is refused, not
    // overwritten.
    const std::string aside = path_ + ".defekt-" + localStampText(nowMs);
    if (::access(aside.c_str(), F_OK) == 0)
        return path_ + " is damaged, and " + aside + " is taken already";
    if (::rename(path_.c_str(), aside.c_str()) != 0)
        return systemError(path_ + " is damaged and cannot be put aside", errno);
    // Its journal belongs to it and goes along.
    for (const char* sidecar : kSidecars)
        ::rename((path_ + sidecar).c_str(), (aside + sidecar).c_str());
    putAside_ = aside;
    return std::nullopt;
}

// No row is written here: the series reaches the file with its first task, so a series without
// tasks leaves nothing.
void RecordStore::beginSeries(SeriesStart start) {
    series_ = std::move(start);
    seriesId_ = 0;
}

// Without a connection or a begun series, nothing is written and no problem reported. close()
// keeps series_, so after reopening, the same series gets a new row in the new file and this task
// is written once more.
std::optional<std::string> RecordStore::recordTask(const TaskRecord& task) {
    if (!db_ || !series_)
        return std::nullopt;
    bool damaged = false;
    auto problem = writeTask(task, damaged);
    if (damaged) {
        // The file went bad while the program ran: put aside and begin anew with this task.
        close();
        if (auto openProblem = open(task.endedMs))
            return openProblem;
        problem = writeTask(task, damaged);
    }
    return problem;
}

// The series row (on the first task), the task row and the counters go in one transaction.
// failed() marks damage by the primary code and rolls back; seriesId_ is kept only after COMMIT,
// so a rolled-back series row is inserted again with the next task.
std::optional<std::string> RecordStore::writeTask(const TaskRecord& task, bool& damaged) {
    damaged = false;
    const auto failed = [this, &damaged](int code) {
        damaged = (code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB;
        std::string note = sqliteError(db_, "cannot write to " + path_);
        execute(db_, "ROLLBACK");
        return note;
    };
    int code = execute(db_, "BEGIN IMMEDIATE");
    if (code != SQLITE_OK)
        return failed(code);
    std::int64_t seriesId = seriesId_;
    if (seriesId == 0) {
        Statement insert(db_, "INSERT INTO series (started_ms, task_type, range_from, range_to) "
                              "VALUES (?, ?, ?, ?)");
        insert.bind(1, series_->startedMs).bind(2, series_->taskType);
        series_->rangeFrom ? insert.bind(3, std::int64_t{*series_->rangeFrom}) : insert.bindNull(3);
        series_->rangeTo ? insert.bind(4, std::int64_t{*series_->rangeTo}) : insert.bindNull(4);
        if ((code = insert.step()) != SQLITE_DONE)
            return failed(code);
        seriesId = sqlite3_last_insert_rowid(db_);
    }
    std::string wrong;
    // Wrong entries are joined by ';', e.g. {12, 15} gives "12;15"; none gives an empty text.
    for (const int entry : task.wrongEntries) {
        if (!wrong.empty())
            wrong += ';';
        wrong += std::to_string(entry);
    }
    Statement insert(db_, "INSERT INTO tasks (series_id, position, operand1, sign, operand2, "
                          "result, tries, wrong_entries, solved, learn_now, aid, milliseconds, "
                          "ended_ms, task_type) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    insert.bind(1, seriesId)
        .bind(2, std::int64_t{task.position})
        .bind(3, std::int64_t{task.operand1})
        .bind(4, task.sign)
        .bind(5, std::int64_t{task.operand2})
        .bind(6, std::int64_t{task.result})
        .bind(7, std::int64_t{task.tries})
        .bind(8, wrong)
        .bind(9, std::int64_t{task.solved})
        .bind(10, std::int64_t{task.learnNow})
        .bind(11, aidName(task.aid))
        .bind(12, task.milliseconds)
        .bind(13, task.endedMs)
        .bind(14, task.taskType);
    if ((code = insert.step()) != SQLITE_DONE)
        return failed(code);
    // tasks_worked grows by one, tasks_solved by the task's solved value of 0 or 1.
    Statement counters(db_, "UPDATE series SET tasks_worked = tasks_worked + 1, "
                            "tasks_solved = tasks_solved + ? WHERE id = ?");
    counters.bind(1, std::int64_t{task.solved}).bind(2, seriesId);
    if ((code = counters.step()) != SQLITE_DONE)
        return failed(code);
    if ((code = execute(db_, "COMMIT")) != SQLITE_OK)
        return failed(code);
    seriesId_ = seriesId;
    return std::nullopt;
}

// The series is forgotten before writing, so it ends even if the update fails. A series that got
// no task has no row, and nothing is written; the update commits on its own, outside any
// transaction.
std::optional<std::string> RecordStore::endSeries(std::int64_t endedMs) {
    const std::int64_t seriesId = seriesId_;
    series_.reset();
    seriesId_ = 0;
    if (!db_ || seriesId == 0)
        return std::nullopt;
    Statement update(db_, "UPDATE series SET ended_ms = ? WHERE id = ?");
    update.bind(1, endedMs).bind(2, seriesId);
    if (update.step() != SQLITE_DONE)
        return sqliteError(db_, "cannot write to " + path_);
    return std::nullopt;
}

// Empty both when the file is closed and when the query fails; the two cases look alike.
std::vector<HardTask> RecordStore::hardTasks(int limit) const {
    std::vector<HardTask> tasks;
    if (db_)
        queryHardTasks(db_, limit, tasks);
    return tasks;
}

// sqlite3_close_v2 lets the connection go even if a statement were still open.
void RecordStore::close() {
    if (db_)
        sqlite3_close_v2(db_);
    db_ = nullptr;
    seriesId_ = 0;
}

// The connection is closed first so no file is held open while removeRecordFiles works; its result
// is returned as it is.
int RecordStore::remove() {
    close();
    return removeRecordFiles(path_);
}

} // namespace numerilo

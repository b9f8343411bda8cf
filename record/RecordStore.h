// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The learning record as the program writes it: one SQLite file per user (mode 0600, in a folder
// made with mode 0700), in WAL mode, its schema versioned by PRAGMA user_version. Each ended
// task is committed in a transaction of its own, with its series' counters, so that a killed
// program loses at most the task on screen; a series is written with its first ended task.
//
// Nothing here may stop a series: every failure is returned as a short note for standard error,
// and the store then records nothing (open) or drops that one task (a write). An older file is
// upgraded in one transaction; a newer one, or one of another program, is left untouched. A
// file that is not a database or whose pages do not read is put aside as
// "lernstand.sqlite.defekt-YYYYMMDD-HHMMSS", never deleted, and a new one begun.

#include "record/RecordBackend.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace numerilo {

class RecordStore : public RecordBackend {
public:
    // owner: whose record it is, kept in the file (nobody's when empty).
    explicit RecordStore(std::string path, RecordOwner owner = currentAccount());
    ~RecordStore() override;
    RecordStore(const RecordStore&) = delete;
    RecordStore& operator=(const RecordStore&) = delete;

    const std::string& path() const { return path_; }

    // Opens (or creates) the store. nowMs names a damaged file put aside. Nothing when the store
    // is ready; else what went wrong, and the store stays closed.
    std::optional<std::string> open(std::int64_t nowMs) override;
    bool isOpen() const override { return db_ != nullptr; }
    // The file a damaged store was put aside as by the last open; empty when none was.
    const std::string& putAside() const override { return putAside_; }

    // A new series begins; it is written with its first ended task.
    void beginSeries(SeriesStart start) override;
    // Writes the task and its series' counters in one transaction. Nothing on success (also
    // while closed: there is nothing to write to), else what went wrong; the task is then lost,
    // and the store stays open for the next one.
    std::optional<std::string> recordTask(const TaskRecord& task) override;
    // The series ended now (its end stays empty when the program ends first).
    std::optional<std::string> endSeries(std::int64_t endedMs) override;

    // The hard tasks, most missed and most recent first; empty while closed.
    std::vector<HardTask> hardTasks(int limit) const override;

    void close() override;
    // Closes the store and deletes its file with the -wal and -shm files. 0, or the error
    // number of the first removal that failed (a file that is not there is no failure).
    int remove() override;

private:
    std::optional<std::string> openFile();
    std::optional<std::string> putDamagedAside(std::int64_t nowMs);
    std::optional<std::string> writeTask(const TaskRecord& task, bool& damaged);

    std::string path_;
    RecordOwner owner_;
    std::string putAside_;
    sqlite3* db_ = nullptr;
    std::optional<SeriesStart> series_; // the series on screen
    std::int64_t seriesId_ = 0;         // its row, 0 until its first task is written
};

} // namespace numerilo

// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's learning record: the series' log kept in the store, the switch that turns
// recording off and on, and deleting the record. Nothing here stops a series: while the store is
// not open (not yet, switched off, or it failed) the series goes on and nothing is kept. What
// went wrong is named once on standard error.
//
// The store comes from the record module (numerilo-record.so, with the SQLite library), which
// openStore loads; the program calls it at the child's first key or click, so that a start
// nobody touches neither loads SQLite nor waits for the disk.

#include "record/RecordBackend.h"
#include "series/SeriesPorts.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace numerilo {

class LearningRecord : public SeriesLog {
public:
    // The program's note on standard error.
    using Note = std::function<void(const std::string&)>;
    // Makes the store for a file; nullptr with the reason in error when there is none.
    using MakeStore =
        std::function<std::unique_ptr<RecordBackend>(const std::string& path, std::string& error)>;

    // path: the store's file; wallMs: the wall clock (names a damaged file put aside); note:
    // where a failure goes (standard error when empty); makeStore: the store's maker (the record
    // module's when empty).
    LearningRecord(std::string path, std::function<std::int64_t()> wallMs, Note note = {},
                   MakeStore makeStore = {});

    // Puts reading the user's switch (readSwitch) and opening the store off until start() or
    // the first call that needs the store (a task ended, the hard tasks asked for, the switch
    // set, the record deleted), whichever comes first. A series that ends before needs none.
    void startLater(std::function<bool()> readSwitch);
    // Does what startLater put off, once; nothing without it.
    void start();

    // The user's switch: on at first; off closes the store.
    bool isOn() const { return on_; }
    void setOn(bool on);
    // Opens the store when the switch is on; a failure is noted once.
    void openStore();
    bool isOpen() const { return store_ && store_->isOpen(); }
    const std::string& path() const { return path_; }

    // Removes the store with its -wal and -shm files and, while the switch is on, begins a new
    // one. 0, or the error number of the removal that failed.
    int deleteRecord();

    void seriesBegun(const SeriesStart& start) override;
    void taskEnded(const TaskRecord& task) override;
    void seriesEnded(std::int64_t endedMs) override;
    std::vector<HardTask> hardTasks(int limit) override;

private:
    void noteOnce(const std::optional<std::string>& problem);

    std::string path_;
    std::function<std::int64_t()> wallMs_;
    Note note_;
    MakeStore makeStore_;
    std::unique_ptr<RecordBackend> store_;
    std::optional<SeriesStart> series_; // the series on screen, for a store made later
    std::function<bool()> putOff_;      // reads the switch; set until start()
    bool on_ = true;
    bool noted_ = false;
};

// Where the record lives for this user: $XDG_DATA_HOME/numerilo/lernstand.sqlite.
std::string userRecordPath();

} // namespace numerilo

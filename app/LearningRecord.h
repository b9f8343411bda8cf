// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's learning record: the series' log kept in the store (record/RecordStore), the
// switch that turns recording off and on, and deleting the record. Nothing here stops a series:
// while the store is not open (not yet, switched off, or it failed) the series goes on and
// nothing is kept. What went wrong is named once on standard error.
//
// The store is opened after the first frame (openStore), not at start, so that a start does not
// wait for the disk.

#include "record/RecordStore.h"
#include "series/SeriesPorts.h"

#include <cstdint>
#include <functional>
#include <string>

namespace numerilo {

class LearningRecord : public SeriesLog {
public:
    // The program's note on standard error.
    using Note = std::function<void(const std::string&)>;

    // path: the store's file; wallMs: the wall clock (names a damaged file put aside); note:
    // where a failure goes (standard error when empty).
    LearningRecord(std::string path, std::function<std::int64_t()> wallMs, Note note = {});

    // The user's switch: on at first; off closes the store.
    bool isOn() const { return on_; }
    void setOn(bool on);
    // Opens the store when the switch is on; a failure is noted once.
    void openStore();
    bool isOpen() const { return store_.isOpen(); }
    const std::string& path() const { return store_.path(); }

    // Removes the store with its -wal and -shm files and, while the switch is on, begins a new
    // one. 0, or the error number of the removal that failed.
    int deleteRecord();

    void seriesBegun(const SeriesStart& start) override;
    void taskEnded(const TaskRecord& task) override;
    void seriesEnded(std::int64_t endedMs) override;
    std::vector<HardTask> hardTasks(int limit) override;

private:
    void noteOnce(const std::optional<std::string>& problem);

    RecordStore store_;
    std::function<std::int64_t()> wallMs_;
    Note note_;
    bool on_ = true;
    bool noted_ = false;
};

// Where the record lives for this user: $XDG_DATA_HOME/numerilo/lernstand.sqlite.
std::string userRecordPath();

} // namespace numerilo

// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The store as the program reaches it: the record module (numerilo-record.so, the store on the
// SQLite library) makes one for a file, so that the program loads SQLite only once its first
// frame is on the screen. RecordStore says what each call does.

#include "record/LearningOverview.h"
#include "record/Record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace numerilo {

class RecordBackend {
public:
    virtual ~RecordBackend() = default;

    virtual std::optional<std::string> open(std::int64_t nowMs) = 0;
    virtual bool isOpen() const = 0;
    virtual const std::string& putAside() const = 0;
    virtual void beginSeries(SeriesStart start) = 0;
    virtual std::optional<std::string> recordTask(const TaskRecord& task) = 0;
    virtual std::optional<std::string> endSeries(std::int64_t endedMs) = 0;
    virtual std::vector<HardTask> hardTasks(int limit) const = 0;
    virtual void close() = 0;
    virtual int remove() = 0;
};

// The module's entry point: a new store for the file at path (the caller owns it), or nullptr
// when the module was built for another interface version than the caller's.
constexpr int kRecordBackendInterface = 1;
using RecordBackendEntry = RecordBackend* (*)(int interfaceVersion, const char* path);
constexpr char kRecordBackendEntryName[] = "numeriloRecordStore";

// The module's second entry point: reads the overview of the record at path (read-only, also
// while the store writes to it). The outcome tells why there is none.
enum class OverviewOutcome : int { Read, Missing, NotARecord, Newer, Unreadable, OtherVersion };
constexpr int kRecordOverviewInterface = 1;
using RecordOverviewEntry = OverviewOutcome (*)(int interfaceVersion, const char* path,
                                                LearningOverview& out);
constexpr char kRecordOverviewEntryName[] = "numeriloRecordOverview";

} // namespace numerilo

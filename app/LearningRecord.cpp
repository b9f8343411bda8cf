// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LearningRecord.h"

#include "desktop/ModuleLoader.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace numerilo {

namespace {

// Looks up the record module's entry and asks it for a store of path. The error names a missing
// module when there is no entry, and a mismatch when the entry returns no store.
std::unique_ptr<RecordBackend> storeFromModule(const std::string& path, std::string& error) {
    QString why;
    const auto entry = reinterpret_cast<RecordBackendEntry>(
        moduleEntry(QStringLiteral("numerilo-record"), kRecordBackendEntryName, &why));
    RecordBackend* store = entry ? entry(kRecordBackendInterface, path.c_str()) : nullptr;
    if (!store)
        error = entry ? "numerilo-record.so does not fit this program"
                      : "no record module: " + why.toStdString();
    return std::unique_ptr<RecordBackend>(store);
}

} // namespace

LearningRecord::LearningRecord(std::string path, std::function<std::int64_t()> wallMs, Note note,
                               MakeStore makeStore)
    : path_(std::move(path)), wallMs_(std::move(wallMs)), note_(std::move(note)),
      makeStore_(std::move(makeStore)) {
    // Empty note and maker fall back to standard error and the module loader, so both can be
    // called later without checks.
    if (!note_)
        note_ = [](const std::string& text) {
            std::fprintf(stderr, "numerilo: learning record: %s\n", text.c_str());
            std::fflush(stderr);
        };
    if (!makeStore_)
        makeStore_ = storeFromModule;
}

void LearningRecord::noteOnce(const std::optional<std::string>& problem) {
    // Only the first problem is reported; later ones and empty optionals are dropped.
    if (!problem || noted_)
        return;
    noted_ = true;
    note_(*problem + "; the series goes on without it");
}

void LearningRecord::startLater(std::function<bool()> readSwitch) {
    putOff_ = std::move(readSwitch);
}

void LearningRecord::start() {
    if (!putOff_)
        return;
    // exchange empties putOff_ before the switch is read, so the start call inside setOn below
    // returns at once instead of recursing.
    const bool on = std::exchange(putOff_, nullptr)();
    setOn(on);
    // This is needed even when the switch reads on: on_ starts true, and setOn then returns early
    // without opening.
    openStore();
}

void LearningRecord::setOn(bool on) {
    // start runs first, so a put-off switch reading cannot later override this choice.
    start();
    if (on == on_)
        return;
    on_ = on;
    if (on_)
        openStore();
    else if (store_)
        store_->close();
}

void LearningRecord::openStore() {
    if (!on_ || isOpen())
        return;
    if (!store_) {
        std::string error;
        store_ = makeStore_(path_, error);
        if (!store_) {
            noteOnce(error);
            return;
        }
        // A store made mid-series is told about the series already on screen.
        if (series_)
            store_->beginSeries(*series_);
    }
    noteOnce(store_->open(wallMs_()));
    if (!store_->putAside().empty())
        note_(path_ + " did not read and was put aside as " + store_->putAside());
}

int LearningRecord::deleteRecord() {
    start();
    // Without a store, the record's files are removed by path directly.
    const int error = store_ ? store_->remove() : removeRecordFiles(path_);
    // Only a successful removal reopens, and only with the switch on, which begins a new store.
    if (error == 0 && on_)
        openStore();
    return error;
}

void LearningRecord::seriesBegun(const SeriesStart& start) {
    series_ = start;
    if (store_)
        store_->beginSeries(start);
}

void LearningRecord::taskEnded(const TaskRecord& task) {
    start();
    if (on_ && store_)
        noteOnce(store_->recordTask(task));
}

void LearningRecord::seriesEnded(std::int64_t endedMs) {
    // series_ is cleared even while the switch is off, so a store made later does not begin a
    // finished series.
    series_.reset();
    if (on_ && store_)
        noteOnce(store_->endSeries(endedMs));
}

std::vector<HardTask> LearningRecord::hardTasks(int limit) {
    start();
    return on_ && store_ ? store_->hardTasks(limit) : std::vector<HardTask>{};
}

std::string userRecordPath() {
    return defaultRecordPath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

} // namespace numerilo

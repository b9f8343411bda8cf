// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LearningRecord.h"

#include "record/RecordSchema.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace numerilo {

LearningRecord::LearningRecord(std::string path, std::function<std::int64_t()> wallMs, Note note)
    : store_(std::move(path)), wallMs_(std::move(wallMs)), note_(std::move(note)) {
    if (!note_)
        note_ = [](const std::string& text) {
            std::fprintf(stderr, "numerilo: learning record: %s\n", text.c_str());
            std::fflush(stderr);
        };
}

void LearningRecord::noteOnce(const std::optional<std::string>& problem) {
    if (!problem || noted_)
        return;
    noted_ = true;
    note_(*problem + "; the series goes on without it");
}

void LearningRecord::setOn(bool on) {
    if (on == on_)
        return;
    on_ = on;
    if (on_)
        openStore();
    else
        store_.close();
}

void LearningRecord::openStore() {
    if (!on_ || store_.isOpen())
        return;
    noteOnce(store_.open(wallMs_()));
    if (!store_.putAside().empty())
        note_(store_.path() + " did not read and was put aside as " + store_.putAside());
}

int LearningRecord::deleteRecord() {
    const int error = store_.remove();
    if (error == 0 && on_)
        openStore();
    return error;
}

void LearningRecord::seriesBegun(const SeriesStart& start) {
    store_.beginSeries(start);
}

void LearningRecord::taskEnded(const TaskRecord& task) {
    if (on_)
        noteOnce(store_.recordTask(task));
}

void LearningRecord::seriesEnded(std::int64_t endedMs) {
    if (on_)
        noteOnce(store_.endSeries(endedMs));
}

std::vector<HardTask> LearningRecord::hardTasks(int limit) {
    return on_ ? store_.hardTasks(limit) : std::vector<HardTask>{};
}

std::string userRecordPath() {
    return defaultRecordPath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

} // namespace numerilo

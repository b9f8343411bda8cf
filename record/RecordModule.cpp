// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The record module numerilo-record.so: the store on the SQLite library, made for the program
// once its first frame is on the screen, and the reader of the Lernstand window.

#include "record/RecordBackend.h"
#include "record/RecordReader.h"
#include "record/RecordStore.h"

extern "C" __attribute__((visibility("default"))) numerilo::RecordBackend*
numeriloRecordStore(int interfaceVersion, const char* path) {
    if (interfaceVersion != numerilo::kRecordBackendInterface || !path)
        return nullptr;
    return new numerilo::RecordStore(path);
}

extern "C" __attribute__((visibility("default"))) numerilo::OverviewOutcome
numeriloRecordOverview(int interfaceVersion, const char* path, numerilo::LearningOverview& out) {
    using numerilo::OverviewOutcome;
    using numerilo::RecordReader;
    if (interfaceVersion != numerilo::kRecordOverviewInterface || !path)
        return OverviewOutcome::OtherVersion;
    RecordReader reader;
    if (const auto refusal = reader.open(path)) {
        switch (*refusal) {
        case RecordReader::Refusal::Missing:
            return OverviewOutcome::Missing;
        case RecordReader::Refusal::NotARecord:
            return OverviewOutcome::NotARecord;
        case RecordReader::Refusal::Newer:
            return OverviewOutcome::Newer;
        case RecordReader::Refusal::Unreadable:
            return OverviewOutcome::Unreadable;
        }
    }
    return reader.overview(out) ? OverviewOutcome::Read : OverviewOutcome::Unreadable;
}

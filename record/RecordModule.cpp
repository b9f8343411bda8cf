// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The record module numerilo-record.so: the store on the SQLite library, made for the program
// once its first frame is on the screen.

#include "record/RecordBackend.h"
#include "record/RecordStore.h"

extern "C" __attribute__((visibility("default"))) numerilo::RecordBackend*
numeriloRecordStore(int interfaceVersion, const char* path) {
    if (interfaceVersion != numerilo::kRecordBackendInterface || !path)
        return nullptr;
    return new numerilo::RecordStore(path);
}

// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes series of times-table answers into a learning record, as the program would: the
// fixtures of the Lernstand tests and benchmarks. Links numerilo_record_core.

#include "record/RecordStore.h"

#include <cstdint>
#include <string>
#include <vector>

namespace numerilo::testing {

// One answer: the fact, the entries judged (1 to 3) and whether it ended in learn-now.
struct Answer {
    int op1;
    int op2;
    int tries = 1;
    bool learnNow = false;
};

// One series of the answers, begun at startedMs, its tasks a second apart. False when a write
// failed.
inline bool recordSeries(RecordStore& store, std::int64_t startedMs,
                         const std::vector<Answer>& answers,
                         const std::string& type = "Kleines Einmaleins") {
    store.beginSeries({startedMs, type, {}, {}});
    int position = 0;
    for (const Answer& a : answers) {
        TaskRecord t;
        t.position = ++position;
        t.operand1 = a.op1;
        t.sign = "\u2022";
        t.operand2 = a.op2;
        t.result = a.op1 * a.op2;
        t.tries = a.tries;
        t.solved = !a.learnNow;
        t.learnNow = a.learnNow;
        for (int i = 1; i < a.tries; ++i)
            t.wrongEntries.push_back(t.result + i);
        t.milliseconds = 1500 * a.tries;
        t.endedMs = startedMs + 1000 * position;
        t.taskType = type;
        if (store.recordTask(t))
            return false;
    }
    return !store.endSeries(startedMs + 1000 * (position + 1));
}

} // namespace numerilo::testing

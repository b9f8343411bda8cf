// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a learning record of COUNT tasks (series of 40 of several types, about one in six tasks
// missed) to PATH through the program's store, each task in its own transaction as the program
// commits it. For bench/record_bench.sh; judges nothing.

#include "record/RecordStore.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <random>

using namespace numerilo;

int main(int argc, char* argv[]) {
    int count = 0;
    if ((argc != 3 && argc != 5) ||
        std::from_chars(argv[2], argv[2] + std::strlen(argv[2]), count).ec != std::errc() ||
        count <= 0) {
        std::fprintf(stderr, "usage: record_fill PATH COUNT [LOGIN FULL-NAME]\n");
        return 2;
    }
    // The record of nobody in particular, unless an owner is named.
    RecordStore store(argv[1], argc == 5 ? RecordOwner{argv[3], argv[4]} : RecordOwner{});
    if (const auto problem = store.open(0)) {
        std::fprintf(stderr, "record_fill: %s\n", problem->c_str());
        return 1;
    }
    const char* types[] = {"Kleines Einmaleins", "Großes Einmaleins", "Dividieren bis 100",
                           "Addieren und Subtrahieren bis 100"};
    std::mt19937 random(1);
    std::int64_t clock = 1750000000000;
    for (int done = 0; done < count;) {
        const char* type = types[random() % 4];
        store.beginSeries({clock, type, {}, {}});
        for (int position = 1; position <= 40 && done < count; ++position, ++done) {
            TaskRecord task;
            task.position = position;
            task.operand1 = 2 + static_cast<int>(random() % 9);
            task.operand2 = 2 + static_cast<int>(random() % 9);
            task.sign = "\u2022";
            task.result = task.operand1 * task.operand2;
            const int misses = random() % 6 == 0 ? 1 + static_cast<int>(random() % 3) : 0;
            for (int i = 0; i < misses; ++i)
                task.wrongEntries.push_back(task.result + 1 + i);
            task.learnNow = misses == 3;
            task.solved = !task.learnNow;
            task.tries = misses + (task.solved ? 1 : 0);
            task.aid = random() % 20 == 0 ? AidUsed::Multiplication : AidUsed::None;
            task.milliseconds = 1500 + random() % 8000;
            clock += task.milliseconds + 2000;
            task.endedMs = clock;
            task.taskType = type;
            if (const auto problem = store.recordTask(task)) {
                std::fprintf(stderr, "record_fill: %s\n", problem->c_str());
                return 1;
            }
        }
        store.endSeries(clock);
        clock += 3600000;
    }
    return 0;
}

// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Time from the Enter key to the feedback drawn, in the real main window: the key goes into
// the entry field, the course judges the entry, and the changed window is painted and handed
// to the display. Prints the figures for right and wrong entries, and the same with the learning
// record writing each ended task to its store (rounds with and without it alternate, so that the
// machine's drifting load sways both alike); judges nothing.

#include "app/LearningRecord.h"
#include "record/RecordStore.h"
#include "series/MainWindow.h"
#include "support/QuietFakes.h"
#include "tasks/Series.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace numerilo;

namespace {

double milliseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Prints key=value lines: feedback_KIND_n, _median_ms, _p95_ms and _max_ms.
void report(const char* kind, std::vector<double> times) {
    std::sort(times.begin(), times.end());
    const auto at = [&](double q) {
        return times[static_cast<std::size_t>(q * static_cast<double>(times.size() - 1))];
    };
    std::printf("feedback_%s_n=%zu\nfeedback_%s_median_ms=%.2f\nfeedback_%s_p95_ms=%.2f\n"
                "feedback_%s_max_ms=%.2f\n",
                kind, times.size(), kind, at(0.5), kind, at(0.95), kind, times.back());
}

// Sends Enter to the entry field and returns when the window has been repainted and flushed.
double timeEnter(QLineEdit* field) {
    QApplication::processEvents();
    const auto start = std::chrono::steady_clock::now();
    QTest::keyClick(field, Qt::Key_Return);
    QApplication::processEvents();
    return milliseconds(std::chrono::steady_clock::now() - start);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Series series(2024);
    // Dialogs that answer at once; a new series starts when one ends.
    test::QuietDialogs dialogs;
    MainWindow mainWindow(series, dialogs, [](Sound) {});
    mainWindow.show();
    if (!QTest::qWaitForWindowExposed(&mainWindow))
        return 1;
    auto* field = mainWindow.findChild<QLineEdit*>(QStringLiteral("resultEdit"));
    QTemporaryDir folder;
    LearningRecord record(
        (folder.path() + "/numerilo/lernstand.sqlite").toStdString(),
        [] { return std::int64_t{1781690400000}; }, {},
        [](const std::string& path, std::string&) { return std::make_unique<RecordStore>(path); });
    record.openStore();
    if (!record.isOpen())
        return 1;

    std::vector<double> right;
    std::vector<double> wrong;
    std::vector<double> rightRecorded;
    std::vector<double> wrongRecorded;
    for (int round = 0; round < 400; ++round) {
        const bool recorded = round % 4 >= 2;
        mainWindow.course().setLog(recorded ? &record : nullptr);
        if (round % 2 == 1) {
            QTest::keyClicks(field, QString::number(series.current()->result + 1));
            (recorded ? wrongRecorded : wrong).push_back(timeEnter(field));
        }
        QTest::keyClicks(field, QString::number(series.current()->result));
        (recorded ? rightRecorded : right).push_back(timeEnter(field));
        // Enter again: the next task.
        QTest::keyClick(&mainWindow, Qt::Key_Return);
        QApplication::processEvents();
    }
    // Enter key to feedback drawn: a right entry (ant, Weiter, result), a wrong one (message,
    // beep).
    report("right", right);
    report("wrong", wrong);
    // The same with the learning record: a right entry ends the task and writes it.
    report("right_recorded", rightRecorded);
    report("wrong_recorded", wrongRecorded);
    return 0;
}

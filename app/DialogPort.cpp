// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DialogPort.h"

#include "aids/AidRunner.h"
#include "series/LearnNowDialog.h"
#include "series/NumberRangeDialog.h"
#include "series/SeriesEndDialog.h"
#include "series/TaskTypeDialog.h"

namespace numerilo {

DialogPort::DialogPort(ShowPreview showPreview, std::function<void(Sound)> playSound)
    : showPreview_(std::move(showPreview)), playSound_(std::move(playSound)) {}

std::string DialogPort::chooseTaskType(int hardTaskCount) {
    // Each dialog is a local, so it is created over the main window and destroyed when the call
    // returns.
    TaskTypeDialog dialog(mainWindow_, hardTaskCount);
    return dialog.run();
}

NumberRange DialogPort::chooseNumberRange() {
    NumberRangeDialog dialog(mainWindow_);
    // run's result is not used; the range is read from the dialog afterwards.
    dialog.run();
    return dialog.values();
}

bool DialogPort::showLearnNow(const std::string& taskText, int intervalMs) {
    LearnNowDialog dialog(mainWindow_, playSound_);
    dialog.setTask(QString::fromStdString(taskText));
    // The interval is set before start, so the first tick already uses intervalMs.
    dialog.timer().setInterval(intervalMs);
    dialog.timer().start();
    return dialog.run();
}

SeriesEnd DialogPort::showSeriesEnd(const std::string& summary, bool solutionSheet) {
    SeriesEndDialog dialog(solutionSheet, mainWindow_);
    dialog.setSummary(QString::fromStdString(summary));
    const SeriesEndChoice choice = dialog.run();
    // The solution-sheet flag is read back from the dialog after run, not taken from the value
    // passed in.
    return {choice, dialog.solutionSheet()};
}

std::optional<int> DialogPort::openAid(Aid aid, int operand1, int operand2,
                                       const std::string& sign) {
    return runAid(aid, operand1, operand2, sign, mainWindow_, playSound_);
}

void DialogPort::showPreview(const std::string& documentName, const Series& series) {
    // With an empty preview function this call does nothing.
    if (showPreview_)
        showPreview_(documentName, series, mainWindow_);
}

} // namespace numerilo

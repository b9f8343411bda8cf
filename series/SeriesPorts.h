// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two interfaces through which the series course acts: the screen of the main window,
// told what to show, and the dialogs of the series. The Qt main window and the program's
// dialog port implement them; tests use fakes.

#include "aids/Aid.h"
#include "record/Record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace numerilo {

class Series;

// The picture in the window's round opening.
enum class Picture { Question, Ant };

class SeriesScreen {
public:
    virtual ~SeriesScreen() = default;

    // A task waiting for its result: the task text, an empty entry field with Enter beside
    // it, no result, no Weiter, an empty message line.
    virtual void showTask(const std::string& task) = 0;
    // The task solved: the result in place of the entry field, Weiter in place of Enter, an
    // empty message line.
    virtual void showSolved(const std::string& result) = 0;
    // A wrong entry: the task waits again with an empty entry field and the message.
    virtual void showWrong(const std::string& message) = 0;
    virtual void clearMessage() = 0;
    // Puts a number into the entry field (the field reports the change as typing does).
    virtual void showEntry(const std::string& text) = 0;
    virtual void setEnterEnabled(bool enabled) = 0;
    virtual void focusEntry() = 0;
    // The ant is painted at once, before the sound that follows.
    virtual void showPicture(Picture picture) = 0;
    // Font size in points of task, entry and result; Enter and Hilfe move below the entry.
    // resultDigits: the most digits a result of the series has; the entry field shows that
    // many whole and takes them when typed (at least six).
    virtual void setDisplaySize(int points, int resultDigits) = 0;
    virtual void setHelpVisible(bool visible) = 0;
    virtual void showTaskType(const std::string& caption) = 0;
    // The number of tasks so far, kept in a hidden label.
    virtual void showTaskNumber(int number) = 0;
    // Paints the whole window at once, before a long job such as the print preview.
    virtual void refresh() = 0;
    virtual void beep() = 0;
    // The information window, the settings dialog and the Lernstand window, opened by the
    // window's owner.
    virtual void openInfo() = 0;
    virtual void openOptions() = 0;
    virtual void openLearningState() = 0;
    // Closes the main window, which ends the program.
    virtual void close() = 0;
};

// The three values of the number-range dialog, read however it was closed.
struct NumberRange {
    int number = 9; // the number of the times table
    int from = 1;   // smallest multiplier
    int to = 10;    // largest multiplier
};

// What the child chose at the end of a series; None when the dialog was not confirmed.
enum class SeriesEndChoice { NewTasks, Print, End, None };

struct SeriesEnd {
    SeriesEndChoice choice = SeriesEndChoice::None;
    bool solutionSheet = false; // the switch as the dialog left it (Alt+F5 flips it)
};

class SeriesDialogs {
public:
    virtual ~SeriesDialogs() = default;

    // Task-type dialog: the chosen type caption, or an empty text. With hard tasks
    // (hardTaskCount > 0) it offers their series too, chosen as kCaptionHardTasks.
    virtual std::string chooseTaskType(int hardTaskCount) = 0;
    // Number-range dialog: the values of its spin fields when it closed.
    virtual NumberRange chooseNumberRange() = 0;
    // Learn-now dialog showing taskText; "Weiter" appears after intervalMs.
    // True when it closed with its OK result.
    virtual bool showLearnNow(const std::string& taskText, int intervalMs) = 0;
    // End-of-series dialog with the summary; solutionSheet is the switch it starts with.
    virtual SeriesEnd showSeriesEnd(const std::string& summary, bool solutionSheet) = 0;
    // An aid window for the task; its number, or none when it was not left with "Zurück".
    virtual std::optional<int> openAid(Aid aid, int operand1, int operand2,
                                       const std::string& sign) = 0;
    // The print preview of the named document, laid out from series.
    virtual void showPreview(const std::string& documentName, const Series& series) = 0;
};

// The learning record as the series sees it: what begins and ends, and the child's hard tasks.
// The program's record keeps it in its store; without one nothing is kept.
class SeriesLog {
public:
    virtual ~SeriesLog() = default;

    virtual void seriesBegun(const SeriesStart& start) = 0;
    // A task ended: answered right, or shown to learn after the third wrong entry.
    virtual void taskEnded(const TaskRecord& task) = 0;
    virtual void seriesEnded(std::int64_t endedMs) = 0;
    // The hard tasks, most missed and most recent first; limit < 0 for all.
    virtual std::vector<HardTask> hardTasks(int limit) = 0;
};

} // namespace numerilo

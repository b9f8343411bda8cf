// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The course of a practice series: shows one task at a time, checks the child's entry, gives
// three tries, shows the task to learn after the third wrong entry, counts right answers and
// ends the series after Series::kTaskCount tasks with a summary. It also holds the key rules of the
// main window's entry field.
//
// Every counter lives in the series; the course itself knows only its phase (a task asking
// for its result, or solved) and the entry field's text, which the screen hands in. It tells
// the screen what to show through SeriesScreen and opens dialogs through SeriesDialogs, so
// the Qt window (MainWindow) just forwards its events here, and tests drive it with fakes.
//
// Every series, and every task the moment it ends, is reported to the learning record
// (SeriesLog) when there is one; a series of the child's hard tasks draws its tasks from it.

#include "common/Sound.h"
#include "series/SeriesPorts.h"
#include "tasks/Series.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace numerilo {

class SeriesCourse {
public:
    // Plays a sound; returns at once.
    using PlaySound = std::function<void(Sound)>;

    // Display size of a new window, in points.
    static constexpr int kStartDisplaySize = 52;
    // How long the learn-now dialog shows the task before "Weiter" appears.
    static constexpr int kLearnNowIntervalMs = 15000;
    // The entry field holds at most this many characters.
    static constexpr int kResultMaxLength = 6;
    // Three wrong entries end a task.
    static constexpr int kMaxWrongTries = Series::kMaxWrongTries;
    // Enter and Backspace as they arrive as typed characters.
    static constexpr char32_t kKeyEnter = U'\r';
    static constexpr char32_t kKeyBackspace = U'\b';

    enum class Phase { Asking, Solved };

    // The learning record's clocks, in milliseconds: a steady one for the time a task took and
    // the wall clock (since the Unix epoch) for when things happened.
    struct Clocks {
        std::function<std::int64_t()> steadyMs;
        std::function<std::int64_t()> wallMs;
    };

    SeriesCourse(Series& series, SeriesScreen& screen, SeriesDialogs& dialogs, PlaySound playSound);

    // The learning record from now on (none: nothing is reported), told at once of the series
    // on screen. Clocks left empty are the system's.
    void setLog(SeriesLog* log, Clocks clocks = {});

    // The window is ready: display size 52 and the first task.
    void start();
    // Shows a new task, or ends the series when it is full.
    void nextTask();
    // Judges the entry against the current task (the Enter button and the Enter key); nothing
    // before the first task.
    void checkEntry();
    // Weiter: the next task, or the end of a series that is already full.
    void goOn();
    // The close button: summary and the choice of new tasks, worksheet or end.
    void close();
    // The task-type button or label: task-type dialog (and number-range dialog), then a new
    // series.
    void chooseTaskType();
    // Hilfe: opens the aid that fits the sign of the current task; other signs, and no task, do
    // nothing.
    void openHelp();
    // Runs an aid for the current task (before the first task: operands 0 and no sign) and takes
    // its number into the entry field while the task is asking for its result.
    void openAid(Aid aid);
    // The information and settings buttons: a sound, then the screen opens the window.
    void openInfo();
    void openOptions();
    // The Lernstand button: a sound, then the screen opens the window.
    void openLearningState();
    // A new series of the child's hard tasks, as if chosen in the task-type dialog; nothing
    // while there are none.
    void practiseHardTasks();

    // A character typed in the window, seen before the entry field. While the task asks for
    // its result it clears the message line, Enter checks the entry, and the result says
    // whether the character passes on to the field (digits and Backspace only). Once the task
    // is solved, Enter goes to the next task and nothing passes on.
    bool keyTyped(char32_t key);
    // The entry field's text after every change: Enter is enabled exactly when it is not empty.
    void entryChanged(std::string_view text);

    Phase phase() const { return phase_; }

    // The entry as a number: -1 for an empty or unreadable text.
    static int readEntry(std::string_view text);
    // "Du hast N Aufgaben bearbeitet\r\nund M davon gelöst."
    static std::string summary(int taskCount, int solvedCount);

private:
    // The task with its result, shown for learning after the third wrong entry.
    void showLearnNow();
    // Summary and the choice of new tasks, worksheet or end.
    void finishSeries();
    void askTaskType();
    // Ends the series on screen and begins one of the type chosen (a caption, or empty for the
    // fallback type).
    void switchTaskType(const std::string& chosen);
    void play(Sound sound);
    // A new series begins (its type set, no task yet): its hard tasks are drawn from the
    // record, and the record is told.
    void beginSeries();
    // The series on screen ends; the record is told.
    void endSeries();
    // The current task ended; the record is told.
    void taskEnded(bool solved);
    // The most digits a result of the series has.
    int seriesResultDigits() const;

    Series& series_;
    SeriesScreen& screen_;
    SeriesDialogs& dialogs_;
    PlaySound playSound_;
    Phase phase_ = Phase::Asking;
    std::string entry_;

    SeriesLog* log_ = nullptr;
    Clocks clocks_;
    SeriesStart seriesStart_;
    bool seriesOpen_ = false;
    // The current task as the record wants it.
    std::vector<int> wrongEntries_;
    AidUsed aidUsed_ = AidUsed::None;
    std::int64_t shownAtMs_ = 0;
};

} // namespace numerilo

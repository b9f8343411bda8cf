// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "series/SeriesCourse.h"

#include "common/PluralText.h"
#include "tasks/TaskSet.h"

#include <charconv>
#include <utility>

namespace numerilo {

namespace {

// The type of a new series when the task-type dialog was closed without a choice.
constexpr std::string_view kFallbackType = "Addieren und Subtrahieren bis 100";

constexpr std::string_view kWrongFirst = "Eingabe falsch!   -  Bitte noch mal nachrechnen!";
constexpr std::string_view kWrongAgain = "Eingabe wieder falsch!   -  Letzte Chance!";

} // namespace

SeriesCourse::SeriesCourse(TaskSet& taskSet, SeriesScreen& screen, SeriesDialogs& dialogs,
                           PlaySound playSound)
    : taskSet_(taskSet), screen_(screen), dialogs_(dialogs), playSound_(std::move(playSound)) {}

void SeriesCourse::play(Sound sound) {
    if (playSound_)
        playSound_(sound);
}

int SeriesCourse::readEntry(std::string_view text) {
    int value = -1;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Only a text that is one whole non-negative number counts; anything else is unreadable.
    if (text.empty() || ec != std::errc() || ptr != end || value < 0)
        return -1;
    return value;
}

std::string SeriesCourse::summary(int taskCount, int solvedCount) {
    return "Du hast " + pluralText(taskCount, "Aufgabe", "Aufgaben") + " bearbeitet\r\nund " +
           std::to_string(solvedCount) + " davon gelöst.";
}

void SeriesCourse::start() {
    screen_.setDisplaySize(kStartDisplaySize, resultDigits(taskSet_.taskType));
    nextTask();
    // The field starts empty, so Enter starts disabled.
    screen_.setEnterEnabled(!entry_.empty());
}

void SeriesCourse::nextTask() {
    if (std::ssize(taskSet_.tasks) >= taskSet_.taskCount) {
        finishSeries();
        return;
    }
    taskSet_.generateTask();
    phase_ = Phase::Asking;
    screen_.showTask(std::to_string(taskSet_.operand1) + " " + taskSet_.sign + " " +
                     std::to_string(taskSet_.operand2) + " =");
    screen_.focusEntry();
    screen_.showPicture(Picture::Question);
    screen_.showTaskType(taskSet_.taskType);
    screen_.showTaskNumber(static_cast<int>(taskSet_.tasks.size()));
    ++taskSet_.presentedCount;
}

void SeriesCourse::checkEntry() {
    const int entry = readEntry(entry_);
    // The current task; none only before the first task of a series has been drawn.
    Task* task = nullptr;
    if (taskSet_.currentIndex >= 0 && taskSet_.currentIndex < std::ssize(taskSet_.tasks))
        task = &taskSet_.tasks[static_cast<std::size_t>(taskSet_.currentIndex)];
    if (entry == taskSet_.result) {
        if (task)
            task->solved = true;
        phase_ = Phase::Solved;
        screen_.showSolved(std::to_string(taskSet_.result));
        screen_.showPicture(Picture::Ant);
        ++taskSet_.solvedCount;
        play(Sound::Right);
    } else {
        if (task)
            task->solved = false;
        phase_ = Phase::Asking;
        screen_.showWrong(std::string(taskSet_.wrongTries >= 1 ? kWrongAgain : kWrongFirst));
        screen_.beep();
        screen_.showPicture(Picture::Question);
        ++taskSet_.wrongTries;
        ++taskSet_.wrongTotal;
        play(Sound::Wrong);
    }
    if (taskSet_.wrongTries >= kMaxWrongTries) {
        showLearnNow();
        ++taskSet_.givenUpCount;
        nextTask();
    }
}

void SeriesCourse::showLearnNow() {
    dialogs_.showLearnNow(taskSet_.taskText, kLearnNowIntervalMs);
}

void SeriesCourse::finishSeries() {
    const SeriesEnd end = dialogs_.showSeriesEnd(
        summary(static_cast<int>(taskSet_.tasks.size()), taskSet_.solvedCount),
        taskSet_.solutionSheet);
    // The worksheet reads the switch from the task set.
    taskSet_.solutionSheet = end.solutionSheet;
    if (end.choice == SeriesEndChoice::NewTasks) {
        taskSet_.clear();
        nextTask();
        play(Sound::Right);
    } else if (end.choice == SeriesEndChoice::Print) {
        screen_.refresh();
        taskSet_.fillUp();
        dialogs_.showPreview("Aufgabenblatt", taskSet_);
        taskSet_.clear();
        nextTask();
    } else {
        screen_.close();
    }
}

void SeriesCourse::askTaskType() {
    std::string result = dialogs_.chooseTaskType();
    if (result == kCaptionEinmaleinsEinerZahl) {
        const NumberRange range = dialogs_.chooseNumberRange();
        taskSet_.rangeFrom = range.from;
        taskSet_.rangeTo = range.to;
        taskSet_.timesNumber = range.number;
        result = timesTableCaption(range.number, range.from, range.to);
    }
    taskSet_.clear();
    taskSet_.taskType = result.empty() ? std::string(kFallbackType) : result;
    nextTask();
    play(Sound::Right);
    // The table looks at the dialog's answer, so an empty answer gets the default display;
    // the entry fits the results of the type drawn.
    const Display display = displayFor(result);
    screen_.setDisplaySize(display.size, resultDigits(taskSet_.taskType));
    screen_.setHelpVisible(display.helpVisible);
}

void SeriesCourse::openAid(Aid aid) {
    const std::optional<int> number =
        dialogs_.openAid(aid, taskSet_.operand1, taskSet_.operand2, taskSet_.sign);
    if (phase_ == Phase::Asking && number && *number > 0)
        screen_.showEntry(std::to_string(*number));
}

void SeriesCourse::goOn() {
    if (taskSet_.taskCount < std::ssize(taskSet_.tasks))
        finishSeries();
    else
        nextTask();
}

void SeriesCourse::close() {
    play(Sound::Right);
    finishSeries();
}

void SeriesCourse::chooseTaskType() {
    play(Sound::Right);
    askTaskType();
}

void SeriesCourse::openHelp() {
    const std::string& sign = taskSet_.sign;
    if (sign == kSignDivide)
        openAid(Aid::Division);
    else if (sign == kSignTimes)
        openAid(Aid::Multiplication);
    else if (sign == kSignPlus || sign == kSignMinus)
        openAid(Aid::Addition);
}

void SeriesCourse::openInfo() {
    play(Sound::Wrong);
    screen_.openInfo();
}

void SeriesCourse::openOptions() {
    play(Sound::Right);
    screen_.openOptions();
}

bool SeriesCourse::keyTyped(char32_t key) {
    if (phase_ == Phase::Solved) {
        if (key == kKeyEnter)
            nextTask();
        return false;
    }
    screen_.clearMessage();
    if (key == kKeyEnter) {
        checkEntry();
        return false;
    }
    return key == kKeyBackspace || (key >= U'0' && key <= U'9');
}

void SeriesCourse::entryChanged(std::string_view text) {
    entry_ = text;
    screen_.setEnterEnabled(!entry_.empty());
}

} // namespace numerilo

// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "series/SeriesCourse.h"

#include "common/PluralText.h"

#include <charconv>
#include <utility>

namespace numerilo {

namespace {

// The type of a new series when the task-type dialog was closed without a choice.
constexpr std::string_view kFallbackType = "Addieren und Subtrahieren bis 100";

constexpr std::string_view kWrongFirst = "Eingabe falsch!   -  Bitte noch mal nachrechnen!";
constexpr std::string_view kWrongAgain = "Eingabe wieder falsch!   -  Letzte Chance!";

} // namespace

SeriesCourse::SeriesCourse(Series& series, SeriesScreen& screen, SeriesDialogs& dialogs,
                           PlaySound playSound)
    : series_(series), screen_(screen), dialogs_(dialogs), playSound_(std::move(playSound)) {}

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
    screen_.setDisplaySize(kStartDisplaySize, resultDigits(series_.generator().taskType()));
    nextTask();
    // The field starts empty, so Enter starts disabled.
    screen_.setEnterEnabled(!entry_.empty());
}

void SeriesCourse::nextTask() {
    if (series_.full()) {
        finishSeries();
        return;
    }
    const Task& task = series_.presentNext();
    phase_ = Phase::Asking;
    screen_.showTask(std::to_string(task.operand1) + " " + task.sign + " " +
                     std::to_string(task.operand2) + " =");
    screen_.focusEntry();
    screen_.showPicture(Picture::Question);
    screen_.showTaskType(series_.generator().taskType());
    screen_.showTaskNumber(static_cast<int>(series_.tasks().size()));
}

void SeriesCourse::checkEntry() {
    // Every series has its first task as soon as it begins (start, a new series, another task
    // type); before start there is nothing to judge.
    const Task* task = series_.current();
    if (!task)
        return;
    const int entry = readEntry(entry_);
    if (entry == task->result) {
        series_.answeredRight();
        phase_ = Phase::Solved;
        screen_.showSolved(std::to_string(task->result));
        screen_.showPicture(Picture::Ant);
        play(Sound::Right);
    } else {
        phase_ = Phase::Asking;
        screen_.showWrong(std::string(series_.wrongTries() >= 1 ? kWrongAgain : kWrongFirst));
        screen_.beep();
        screen_.showPicture(Picture::Question);
        series_.answeredWrong();
        play(Sound::Wrong);
    }
    // The third wrong try has given the task up: the child learns it, and the next one comes.
    if (series_.wrongTries() >= kMaxWrongTries) {
        showLearnNow();
        nextTask();
    }
}

void SeriesCourse::showLearnNow() {
    dialogs_.showLearnNow(series_.current()->text(), kLearnNowIntervalMs);
}

void SeriesCourse::finishSeries() {
    const SeriesEnd end = dialogs_.showSeriesEnd(
        summary(static_cast<int>(series_.tasks().size()), series_.solvedCount()),
        series_.solutionSheet());
    // The worksheet reads the switch from the series.
    series_.setSolutionSheet(end.solutionSheet);
    if (end.choice == SeriesEndChoice::NewTasks) {
        series_.clear();
        nextTask();
        play(Sound::Right);
    } else if (end.choice == SeriesEndChoice::Print) {
        screen_.refresh();
        series_.fillUp();
        dialogs_.showPreview("Aufgabenblatt", series_);
        series_.clear();
        nextTask();
    } else {
        screen_.close();
    }
}

void SeriesCourse::askTaskType() {
    std::string result = dialogs_.chooseTaskType();
    Generator& generator = series_.generator();
    if (result == kCaptionEinmaleinsEinerZahl) {
        const NumberRange range = dialogs_.chooseNumberRange();
        generator.setTimesTable(range.number, range.from, range.to);
        result = timesTableCaption(range.number, range.from, range.to);
    }
    series_.clear();
    generator.setTaskType(result.empty() ? kFallbackType : result);
    nextTask();
    play(Sound::Right);
    // The table looks at the dialog's answer, so an empty answer gets the default display;
    // the entry fits the results of the type drawn.
    const Display display = displayFor(result);
    screen_.setDisplaySize(display.size, resultDigits(generator.taskType()));
    screen_.setHelpVisible(display.helpVisible);
}

void SeriesCourse::openAid(Aid aid) {
    const Task* task = series_.current();
    const std::optional<int> number =
        task ? dialogs_.openAid(aid, task->operand1, task->operand2, task->sign)
             : dialogs_.openAid(aid, 0, 0, std::string());
    if (phase_ == Phase::Asking && number && *number > 0)
        screen_.showEntry(std::to_string(*number));
}

void SeriesCourse::goOn() {
    if (Series::kTaskCount < std::ssize(series_.tasks()))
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
    const Task* task = series_.current();
    if (!task)
        return;
    const std::string& sign = task->sign;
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

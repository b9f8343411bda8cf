// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "series/SeriesCourse.h"

#include "common/PluralText.h"
#include "common/Translate.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <utility>

namespace numerilo {

namespace {

// The type of a new series when the task-type dialog was closed without a choice.
constexpr std::string_view kFallbackType = "Addieren und Subtrahieren bis 100";

constexpr const char* kWrongFirst =
    NUMERILO_TRANSLATE("SeriesCourse", "Eingabe falsch!   -  Bitte noch mal nachrechnen!");
constexpr const char* kWrongAgain =
    NUMERILO_TRANSLATE("SeriesCourse", "Eingabe wieder falsch!   -  Letzte Chance!");

// Maps the aid window that was opened to the value kept in the task record. A value outside the
// three cases falls through to None.
AidUsed aidUsed(Aid aid) {
    switch (aid) {
    case Aid::Addition:
        return AidUsed::Addition;
    case Aid::Multiplication:
        return AidUsed::Multiplication;
    case Aid::Division:
        return AidUsed::Division;
    }
    return AidUsed::None;
}

// True when the task comes from another type than the series' (a series of hard tasks).
bool ownTypeOf(const Task& task, const Generator& generator) {
    // A task with an empty type counts as one of the series' own type.
    return !task.type.empty() && task.type != generator.taskType();
}

// Fills in only the clocks left empty: the steady clock for durations, and the system clock for
// milliseconds since the epoch. Clocks that are passed in, such as a test's, are kept.
SeriesCourse::Clocks withSystemClocks(SeriesCourse::Clocks clocks) {
    using namespace std::chrono;
    if (!clocks.steadyMs)
        clocks.steadyMs = [] {
            return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
        };
    if (!clocks.wallMs)
        clocks.wallMs = [] {
            return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
        };
    return clocks;
}

} // namespace

// Starts with the system clocks and no record; setLog can replace both later.
SeriesCourse::SeriesCourse(Series& series, SeriesScreen& screen, SeriesDialogs& dialogs,
                           PlaySound playSound)
    : series_(series), screen_(screen), dialogs_(dialogs), playSound_(std::move(playSound)),
      clocks_(withSystemClocks({})) {}

void SeriesCourse::setLog(SeriesLog* log, Clocks clocks) {
    log_ = log;
    clocks_ = withSystemClocks(std::move(clocks));
    // A record attached while a series is open is told of it at once, so its later task and end
    // reports have a series to belong to.
    if (log_ && seriesOpen_)
        log_->seriesBegun(seriesStart_);
}

void SeriesCourse::beginSeries() {
    Generator& generator = series_.generator();
    // For a hard-task series the generator gets up to Series::kTaskCount of the record's hard
    // tasks, each keeping its own type. Without a record the list is empty.
    if (generator.taskType() == kCaptionHardTasks) {
        std::vector<Task> given;
        for (const HardTask& hard :
             log_ ? log_->hardTasks(Series::kTaskCount) : std::vector<HardTask>{}) {
            Task task(hard.operand1, hard.operand2, hard.result, hard.sign);
            task.type = hard.taskType;
            given.push_back(std::move(task));
        }
        generator.setGivenTasks(std::move(given));
    } else {
        // Any other type clears the given tasks, so those of an earlier hard-task series are not
        // drawn again.
        generator.setGivenTasks({});
    }
    seriesStart_ = SeriesStart{clocks_.wallMs(), generator.taskType(), {}, {}};
    // The range is recorded only for a times-table caption; otherwise both range fields stay
    // empty.
    if (parseTimesTableCaption(generator.taskType())) {
        seriesStart_.rangeFrom = generator.rangeFrom();
        seriesStart_.rangeTo = generator.rangeTo();
    }
    // seriesOpen_ lets endSeries report each begun series only once, however often it is called.
    seriesOpen_ = true;
    if (log_)
        log_->seriesBegun(seriesStart_);
}

void SeriesCourse::endSeries() {
    if (seriesOpen_ && log_)
        log_->seriesEnded(clocks_.wallMs());
    seriesOpen_ = false;
}

void SeriesCourse::taskEnded(bool solved) {
    const Task* task = series_.current();
    // With no record or no current task, nothing is reported.
    if (!log_ || !task)
        return;
    TaskRecord record;
    record.position = series_.currentIndex() + 1;
    record.operand1 = task->operand1;
    record.sign = task->sign;
    record.operand2 = task->operand2;
    record.result = task->result;
    // Tries count the wrong entries plus the right one. Two wrong entries and then the right one
    // give 3. A task given up after three wrong entries also gives 3, with solved false.
    record.tries = static_cast<int>(wrongEntries_.size()) + (solved ? 1 : 0);
    record.wrongEntries = wrongEntries_;
    record.solved = solved;
    record.learnNow = !solved;
    record.aid = aidUsed_;
    // This is the time since the task was shown, clamped at zero so that clocks passed in through
    // setLog cannot make it negative.
    record.milliseconds = std::max<std::int64_t>(0, clocks_.steadyMs() - shownAtMs_);
    record.endedMs = clocks_.wallMs();
    record.taskType = task->type;
    log_->taskEnded(record);
}

int SeriesCourse::seriesResultDigits() const {
    const Generator& generator = series_.generator();
    // Starts from the series' type and widens to every type its given tasks come from, so the
    // entry field fits a hard-task series drawn from several types.
    int digits = resultDigits(generator.taskType());
    for (const std::string& type : generator.givenTypes())
        digits = std::max(digits, resultDigits(type));
    return digits;
}

void SeriesCourse::play(Sound sound) {
    if (playSound_)
        playSound_(sound);
}

int SeriesCourse::readEntry(std::string_view text) {
    int value = -1;
    const char* end = text.data() + text.size();
    // value stays -1 when nothing is parsed. "42" gives 42. "4a" stops at 'a', so ptr != end and
    // the result is -1. "-3" parses but is negative, so -1. A number too large for int sets
    // result_out_of_range, so -1.
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Only a text that is one whole non-negative number counts; anything else is unreadable.
    if (text.empty() || ec != std::errc() || ptr != end || value < 0)
        return -1;
    return value;
}

std::string SeriesCourse::summary(int taskCount, int solvedCount) {
    // The translation, which picks the plural from taskCount, is used when there is one; otherwise
    // the German text is built with pluralText.
    if (auto text =
            translation("SeriesCourse", "Du hast %n Aufgabe(n) bearbeitet\r\nund %1 davon gelöst.",
                        nullptr, taskCount))
        return withArguments(*text, {std::to_string(solvedCount)});
    return "Du hast " + pluralText(taskCount, "Aufgabe", "Aufgaben") + " bearbeitet\r\nund " +
           std::to_string(solvedCount) + " davon gelöst.";
}

void SeriesCourse::start() {
    // beginSeries must come first, because seriesResultDigits reads the given types it sets.
    beginSeries();
    screen_.setDisplaySize(kStartDisplaySize, seriesResultDigits());
    nextTask();
    // The field starts empty, so Enter starts disabled.
    screen_.setEnterEnabled(!entry_.empty());
}

void SeriesCourse::nextTask() {
    // A full series shows the summary instead of another task.
    if (series_.full()) {
        finishSeries();
        return;
    }
    const Task& task = series_.presentNext();
    // Per-task state is reset here; shownAtMs_ marks the start of the task's recorded time.
    phase_ = Phase::Asking;
    wrongEntries_.clear();
    aidUsed_ = AidUsed::None;
    shownAtMs_ = clocks_.steadyMs();
    // The tasks of the child's hard tasks come from several types: Hilfe where the task's has it.
    if (ownTypeOf(task, series_.generator()))
        screen_.setHelpVisible(displayFor(task.type).helpVisible);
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
    // An empty or unreadable entry reads as -1; when it is wrong, that -1 is what wrongEntries_
    // keeps.
    const int entry = readEntry(entry_);
    if (entry == task->result) {
        series_.answeredRight();
        phase_ = Phase::Solved;
        screen_.showSolved(std::to_string(task->result));
        screen_.showPicture(Picture::Ant);
        play(Sound::Right);
        taskEnded(true);
    } else {
        wrongEntries_.push_back(entry);
        phase_ = Phase::Asking;
        // The count is read before answeredWrong counts this try. With three tries, the first
        // wrong entry gets kWrongFirst and the second and third get kWrongAgain.
        screen_.showWrong(
            coreText("SeriesCourse", series_.wrongTries() >= 1 ? kWrongAgain : kWrongFirst));
        screen_.beep();
        screen_.showPicture(Picture::Question);
        series_.answeredWrong();
        play(Sound::Wrong);
    }
    // The third wrong try has given the task up: the child learns it, and the next one comes.
    if (series_.wrongTries() >= kMaxWrongTries) {
        // The task is reported before the learn-now dialog, so its time leaves out the dialog. It
        // is also reported before nextTask, which moves current() on.
        taskEnded(false);
        showLearnNow();
        nextTask();
    }
}

void SeriesCourse::showLearnNow() {
    // The only call, in checkEntry, comes while the given-up task is still current.
    dialogs_.showLearnNow(series_.current()->text(), kLearnNowIntervalMs);
}

void SeriesCourse::finishSeries() {
    // The series is reported ended before the dialog, so its end time does not include the time
    // the child spends choosing.
    endSeries();
    const SeriesEnd end = dialogs_.showSeriesEnd(
        summary(static_cast<int>(series_.tasks().size()), series_.solvedCount()),
        series_.solutionSheet());
    // The worksheet reads the switch from the series.
    series_.setSolutionSheet(end.solutionSheet);
    // NewTasks and Print both begin a new series of the same type. Print first paints the window,
    // fills the series up and shows its preview.
    if (end.choice == SeriesEndChoice::NewTasks) {
        series_.clear();
        beginSeries();
        nextTask();
        play(Sound::Right);
    } else if (end.choice == SeriesEndChoice::Print) {
        screen_.refresh();
        series_.fillUp();
        dialogs_.showPreview("Aufgabenblatt", series_);
        series_.clear();
        beginSeries();
        nextTask();
    } else {
        // End, and a dialog that was not confirmed (None), both close the main window.
        screen_.close();
    }
}

void SeriesCourse::askTaskType() {
    // Only the number of hard tasks is needed here, so all of them are asked for with limit -1.
    const int hardTaskCount = log_ ? static_cast<int>(log_->hardTasks(-1).size()) : 0;
    std::string result = dialogs_.chooseTaskType(hardTaskCount);
    Generator& generator = series_.generator();
    // The times table of one number needs the number-range dialog; the caption is then rebuilt
    // from the chosen values.
    if (result == kCaptionEinmaleinsEinerZahl) {
        const NumberRange range = dialogs_.chooseNumberRange();
        generator.setTimesTable(range.number, range.from, range.to);
        result = timesTableCaption(range.number, range.from, range.to);
    }
    switchTaskType(result);
}

void SeriesCourse::practiseHardTasks() {
    // Asking for one hard task is enough to know whether there are any.
    if (!log_ || log_->hardTasks(1).empty())
        return;
    switchTaskType(std::string(kCaptionHardTasks));
}

void SeriesCourse::switchTaskType(const std::string& result) {
    Generator& generator = series_.generator();
    // The order matters: the old series is reported ended before the series is cleared and the new
    // type begins. An empty answer gets kFallbackType.
    endSeries();
    series_.clear();
    generator.setTaskType(result.empty() ? kFallbackType : result);
    beginSeries();
    // The table looks at the dialog's answer, so an empty answer gets the default display;
    // the entry fits the results of the type drawn.
    nextTask();
    play(Sound::Right);
    Display display = displayFor(result);
    // A series of hard tasks takes the smallest display of the types it draws from.
    for (const std::string& type : generator.givenTypes())
        display.size = std::min(display.size, displayFor(type).size);
    screen_.setDisplaySize(display.size, seriesResultDigits());
    const Task* first = series_.current();
    // The first task's own Hilfe setting is used when it comes from another type than the series'.
    screen_.setHelpVisible(first && ownTypeOf(*first, generator)
                               ? displayFor(first->type).helpVisible
                               : display.helpVisible);
}

void SeriesCourse::openAid(Aid aid) {
    const Task* task = series_.current();
    // Without a task the aid still opens, with operands 0 and no sign.
    const std::optional<int> number =
        task ? dialogs_.openAid(aid, task->operand1, task->operand2, task->sign)
             : dialogs_.openAid(aid, 0, 0, std::string());
    // Only an aid opened while the task is asking counts for the record, and a later aid
    // overwrites an earlier one.
    if (task && phase_ == Phase::Asking)
        aidUsed_ = aidUsed(aid);
    // Zero, no number, or an aid left after the task was solved puts nothing into the field.
    if (phase_ == Phase::Asking && number && *number > 0)
        screen_.showEntry(std::to_string(*number));
}

void SeriesCourse::goOn() {
    // Otherwise nextTask runs, and it ends the series itself once the series is full.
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
    // A sign other than these four opens no aid.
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

void SeriesCourse::openLearningState() {
    play(Sound::Right);
    screen_.openLearningState();
}

bool SeriesCourse::keyTyped(char32_t key) {
    // A solved task shows its result, so no character reaches the entry field; Enter moves on to
    // the next task.
    if (phase_ == Phase::Solved) {
        if (key == kKeyEnter)
            nextTask();
        return false;
    }
    // While the task is asking, any key clears the message line first.
    screen_.clearMessage();
    if (key == kKeyEnter) {
        checkEntry();
        return false;
    }
    // For example, '7' and Backspace pass on but 'a' does not. Enter was already handled above and
    // returns false.
    return key == kKeyBackspace || (key >= U'0' && key <= U'9');
}

void SeriesCourse::entryChanged(std::string_view text) {
    // entry_ is the text that checkEntry judges.
    entry_ = text;
    screen_.setEnterEnabled(!entry_.empty());
}

} // namespace numerilo

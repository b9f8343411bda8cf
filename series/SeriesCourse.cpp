#include "series/SeriesCourse.h"

#include "services/PluralText.h"
#include "tasks/TaskSet.h"

#include <array>
#include <charconv>
#include <utility>

namespace numerilo {

namespace {

// Display size and Hilfe button of the types that need a smaller font or an aid; every other
// caption gets DefaultDisplay.
struct DisplayRow {
    std::string_view caption;
    SeriesCourse::Display display;
};

constexpr std::array<DisplayRow, 10> kDisplayRows = {{
    {"Großes Einmaleins", {50, true}},
    {"Addieren und Subtrahieren bis 1000", {42, true}},
    {"Addieren und Subtrahieren bis 10000", {36, true}},
    {"Dividieren bis 1000 durch einstellige Zahl", {46, true}},
    {"Dividieren durch Zehnerzahl", {40, true}},
    {"Dividieren bis 1000 durch zweistellige Zahl", {46, true}},
    {"Multiplizieren bis 1000 mit einstelliger Zahl", {50, false}},
    {"Multiplizieren bis 1000 mit zweistelliger Zahl", {46, true}},
    {"Multiplizieren bis 1000000", {36, true}},
    {"Gemischte Aufgaben bis 1000", {46, true}},
}};

constexpr SeriesCourse::Display kDefaultDisplay{54, false};

// The type of a new series when the task-type dialog was closed without a choice.
constexpr std::string_view kFallbackType = "Addieren und Subtrahieren bis 100";

constexpr std::string_view kWrongFirst = "Eingabe falsch!   -  Bitte noch mal nachrechnen!";
constexpr std::string_view kWrongAgain = "Eingabe wieder falsch!   -  Letzte Chance!";

// End-of-series choices.
constexpr int kResultNewTasks = 1;
constexpr int kResultPrint = 2;

} // namespace

SeriesCourse::SeriesCourse(TaskSet& aufgaben, SeriesScreen& window, SeriesDialogs& dialogs,
                             PlaySound playWave)
    : aufgaben_(aufgaben), window_(window), dialogs_(dialogs), playWave_(std::move(playWave)) {}

void SeriesCourse::play(std::string_view name) {
    if (playWave_)
        playWave_(name);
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

SeriesCourse::Display SeriesCourse::displayFor(std::string_view caption) {
    for (const auto& row : kDisplayRows)
        if (row.caption == caption)
            return row.display;
    return kDefaultDisplay;
}

std::string SeriesCourse::summary(int taskCount, int solvedCount) {
    return "Du hast " + pluralText(taskCount, "Aufgabe", "Aufgaben") + " bearbeitet\r\nund " +
           std::to_string(solvedCount) + " davon gelöst.";
}

void SeriesCourse::formCreate() {
    setDisplaySize(kStartDisplaySize);
    nextTask();
    // The field starts empty, so Enter starts disabled.
    eResultChange();
}

void SeriesCourse::setDisplaySize(int size) {
    window_.setDisplayFontSize(size);
    window_.setTop(ScreenControl::btEnter,
                   window_.top(ScreenControl::eResult) + window_.height(ScreenControl::eResult) + 10);
    window_.setTop(ScreenControl::btHelp, window_.top(ScreenControl::btEnter));
}

void SeriesCourse::nextTask() {
    if (std::ssize(aufgaben_.tasks) >= aufgaben_.taskCount) {
        finishSeries();
        return;
    }
    aufgaben_.generateTask();
    window_.setText(ScreenControl::eAufgabe, std::to_string(aufgaben_.operand1) + " " + aufgaben_.sign +
                                            " " + std::to_string(aufgaben_.operand2) + " =");
    window_.setText(ScreenControl::eResultOK, std::to_string(aufgaben_.result));
    window_.setVisible(ScreenControl::btNext, false);
    window_.setVisible(ScreenControl::btEnter, true);
    window_.setVisible(ScreenControl::eAufgabe, true);
    window_.setVisible(ScreenControl::eResult, true);
    window_.setVisible(ScreenControl::eResultOK, false);
    window_.setText(ScreenControl::eResult, "");
    window_.setText(ScreenControl::eMessage, "");
    window_.focusResult();
    window_.drawPicture(0);
    window_.setText(ScreenControl::lbAufgabenart, aufgaben_.taskType);
    window_.setText(ScreenControl::lbAufgabenZahl, std::to_string(aufgaben_.tasks.size()));
    ++aufgaben_.presentedCount;
}

void SeriesCourse::checkResult() {
    const int entry = readEntry(window_.text(ScreenControl::eResult));
    // The current task; none only before the first task of a series has been drawn.
    Task* task = nullptr;
    if (aufgaben_.currentIndex >= 0 && aufgaben_.currentIndex < std::ssize(aufgaben_.tasks))
        task = &aufgaben_.tasks[static_cast<std::size_t>(aufgaben_.currentIndex)];
    if (entry == aufgaben_.result) {
        if (task)
            task->solved = true;
        window_.setVisible(ScreenControl::btNext, true);
        window_.setVisible(ScreenControl::btEnter, false);
        window_.setVisible(ScreenControl::eResultOK, true);
        window_.setVisible(ScreenControl::eResult, false);
        window_.setText(ScreenControl::eMessage, "");
        window_.drawPicture(1);
        window_.repaintPicture();
        ++aufgaben_.solvedCount;
        play("richtig");
    } else {
        if (task)
            task->solved = false;
        window_.setVisible(ScreenControl::btNext, false);
        window_.setVisible(ScreenControl::btEnter, true);
        window_.setVisible(ScreenControl::eResultOK, false);
        window_.setVisible(ScreenControl::eAufgabe, true);
        window_.setVisible(ScreenControl::eResult, true);
        window_.setText(ScreenControl::eResult, "");
        window_.setText(ScreenControl::eMessage,
                        std::string(aufgaben_.wrongTries >= 1 ? kWrongAgain : kWrongFirst));
        window_.beep();
        window_.drawPicture(0);
        ++aufgaben_.wrongTries;
        ++aufgaben_.wrongTotal;
        play("falsch");
    }
    if (aufgaben_.wrongTries >= kMaxWrongTries) {
        showLearnNow();
        ++aufgaben_.givenUpCount;
        nextTask();
    }
}

void SeriesCourse::showLearnNow() {
    dialogs_.showLearnNow(aufgaben_.taskText, kLearnNowIntervalMs);
}

void SeriesCourse::finishSeries() {
    const int outcome = dialogs_.showResult(
        summary(static_cast<int>(aufgaben_.tasks.size()), aufgaben_.solvedCount), aufgaben_);
    if (outcome == kResultNewTasks) {
        aufgaben_.clear();
        nextTask();
        play("richtig");
    } else if (outcome == kResultPrint) {
        window_.repaintWindow();
        aufgaben_.fillUp();
        dialogs_.showPreview("Aufgabenblatt", aufgaben_);
        aufgaben_.clear();
        nextTask();
    } else {
        window_.closeWindow();
    }
}

void SeriesCourse::chooseTaskType() {
    std::string result = dialogs_.chooseTaskType();
    if (result == kCaptionEinmaleinsEinerZahl) {
        const NumberRange range = dialogs_.chooseNumberRange();
        aufgaben_.rangeFrom = range.UG;
        aufgaben_.rangeTo = range.OG;
        aufgaben_.timesNumber = range.zahl;
        result = timesTableCaption(range.zahl, range.UG, range.OG);
    }
    aufgaben_.clear();
    aufgaben_.taskType = result.empty() ? std::string(kFallbackType) : result;
    nextTask();
    play("richtig");
    // The table looks at the dialog's answer, so an empty answer gets the default display.
    const Display display = displayFor(result);
    setDisplaySize(display.size);
    window_.setVisible(ScreenControl::btHelp, display.helpVisible);
}

void SeriesCourse::openAid(Aid aid) {
    const int number =
        dialogs_.openAid(aid, aufgaben_.operand1, aufgaben_.operand2, aufgaben_.sign);
    if (window_.isVisible(ScreenControl::eResult) && number > 0)
        window_.setText(ScreenControl::eResult, std::to_string(number));
}

void SeriesCourse::btNextClick() {
    if (aufgaben_.taskCount < std::ssize(aufgaben_.tasks))
        finishSeries();
    else
        nextTask();
}

void SeriesCourse::btEnterClick() {
    checkResult();
}

void SeriesCourse::btCloseClick() {
    play("richtig");
    finishSeries();
}

void SeriesCourse::btAufgabenauswahlClick() {
    play("richtig");
    chooseTaskType();
}

void SeriesCourse::btHelpClick() {
    const std::string& sign = aufgaben_.sign;
    if (sign == kSignDivide)
        acHelpDivExecute();
    else if (sign == kSignTimes)
        acHelpMultExecute();
    else if (sign == kSignPlus || sign == kSignMinus)
        acHelpAddExecute();
}

void SeriesCourse::acHelpAddExecute() {
    openAid(Aid::Addition);
}

void SeriesCourse::acHelpMultExecute() {
    openAid(Aid::Multiplication);
}

void SeriesCourse::acHelpDivExecute() {
    openAid(Aid::Division);
}

void SeriesCourse::btInfoClick() {
    play("falsch");
}

void SeriesCourse::acOptionsExecute() {
    play("richtig");
}

void SeriesCourse::formKeyPress(char32_t key) {
    if (key == kKeyEnter && !window_.isVisible(ScreenControl::eResult))
        nextTask();
}

bool SeriesCourse::eResultKeyPress(char32_t key) {
    window_.setText(ScreenControl::eMessage, "");
    if (key == kKeyEnter) {
        checkResult();
        return false;
    }
    return key == kKeyBackspace || (key >= U'0' && key <= U'9');
}

void SeriesCourse::eResultChange() {
    window_.setEnabled(ScreenControl::btEnter, !window_.text(ScreenControl::eResult).empty());
}

} // namespace numerilo

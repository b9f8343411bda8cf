#include "series/SeriesCourse.h"

#include "services/PluralText.h"
#include "tasks/bkAufgaben.h"

#include <array>
#include <charconv>
#include <utility>

namespace numerilo {

namespace {

// Display size and Hilfe button of the types that need a smaller font or an aid; every other
// caption gets DefaultDisplay.
struct TDisplayRow {
    std::string_view Caption;
    TSeriesCourse::TDisplay Display;
};

constexpr std::array<TDisplayRow, 10> kDisplayRows = {{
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

constexpr TSeriesCourse::TDisplay kDefaultDisplay{54, false};

// The type of a new series when the task-type dialog was closed without a choice.
constexpr std::string_view kFallbackType = "Addieren und Subtrahieren bis 100";

constexpr std::string_view kWrongFirst = "Eingabe falsch!   -  Bitte noch mal nachrechnen!";
constexpr std::string_view kWrongAgain = "Eingabe wieder falsch!   -  Letzte Chance!";

// End-of-series choices.
constexpr int kResultNewTasks = 1;
constexpr int kResultPrint = 2;

} // namespace

TSeriesCourse::TSeriesCourse(TAufgaben& aufgaben, IMainWindowOps& window, IDialogPort& dialogs,
                             TPlayWave playWave)
    : aufgaben_(aufgaben), window_(window), dialogs_(dialogs), playWave_(std::move(playWave)) {}

void TSeriesCourse::Play(std::string_view name) {
    if (playWave_)
        playWave_(name);
}

int TSeriesCourse::ReadEntry(std::string_view text) {
    int value = -1;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Only a text that is one whole non-negative number counts; anything else is unreadable.
    if (text.empty() || ec != std::errc() || ptr != end || value < 0)
        return -1;
    return value;
}

TSeriesCourse::TDisplay TSeriesCourse::DisplayFor(std::string_view caption) {
    for (const auto& row : kDisplayRows)
        if (row.Caption == caption)
            return row.Display;
    return kDefaultDisplay;
}

std::string TSeriesCourse::Summary(int taskCount, int solvedCount) {
    return "Du hast " + PluralText(taskCount, "Aufgabe", "Aufgaben") + " bearbeitet\r\nund " +
           std::to_string(solvedCount) + " davon gelöst.";
}

void TSeriesCourse::FormCreate() {
    SetDisplaySize(StartDisplaySize);
    NextTask();
    // The field starts empty, so Enter starts disabled.
    eResultChange();
}

void TSeriesCourse::SetDisplaySize(int size) {
    window_.SetDisplayFontSize(size);
    window_.SetTop(TControl::btEnter,
                   window_.Top(TControl::eResult) + window_.Height(TControl::eResult) + 10);
    window_.SetTop(TControl::btHelp, window_.Top(TControl::btEnter));
}

void TSeriesCourse::NextTask() {
    if (std::ssize(aufgaben_.Tasks) >= aufgaben_.TaskCount) {
        FinishSeries();
        return;
    }
    aufgaben_.GenerateTask();
    window_.SetText(TControl::eAufgabe, std::to_string(aufgaben_.Operand1) + " " + aufgaben_.Sign +
                                            " " + std::to_string(aufgaben_.Operand2) + " =");
    window_.SetText(TControl::eResultOK, std::to_string(aufgaben_.Result));
    window_.SetVisible(TControl::btNext, false);
    window_.SetVisible(TControl::btEnter, true);
    window_.SetVisible(TControl::eAufgabe, true);
    window_.SetVisible(TControl::eResult, true);
    window_.SetVisible(TControl::eResultOK, false);
    window_.SetText(TControl::eResult, "");
    window_.SetText(TControl::eMessage, "");
    window_.FocusResult();
    window_.DrawPicture(0);
    window_.SetText(TControl::lbAufgabenart, aufgaben_.TaskType);
    window_.SetText(TControl::lbAufgabenZahl, std::to_string(aufgaben_.Tasks.size()));
    ++aufgaben_.PresentedCount;
}

void TSeriesCourse::CheckResult() {
    const int entry = ReadEntry(window_.Text(TControl::eResult));
    // The current task; none only before the first task of a series has been drawn.
    TMatheaufgabe* task = nullptr;
    if (aufgaben_.CurrentIndex >= 0 && aufgaben_.CurrentIndex < std::ssize(aufgaben_.Tasks))
        task = &aufgaben_.Tasks[static_cast<std::size_t>(aufgaben_.CurrentIndex)];
    if (entry == aufgaben_.Result) {
        if (task)
            task->Solved = true;
        window_.SetVisible(TControl::btNext, true);
        window_.SetVisible(TControl::btEnter, false);
        window_.SetVisible(TControl::eResultOK, true);
        window_.SetVisible(TControl::eResult, false);
        window_.SetText(TControl::eMessage, "");
        window_.DrawPicture(1);
        window_.RepaintPicture();
        ++aufgaben_.SolvedCount;
        Play("richtig");
    } else {
        if (task)
            task->Solved = false;
        window_.SetVisible(TControl::btNext, false);
        window_.SetVisible(TControl::btEnter, true);
        window_.SetVisible(TControl::eResultOK, false);
        window_.SetVisible(TControl::eAufgabe, true);
        window_.SetVisible(TControl::eResult, true);
        window_.SetText(TControl::eResult, "");
        window_.SetText(TControl::eMessage,
                        std::string(aufgaben_.WrongTries >= 1 ? kWrongAgain : kWrongFirst));
        window_.Beep();
        window_.DrawPicture(0);
        ++aufgaben_.WrongTries;
        ++aufgaben_.WrongTotal;
        Play("falsch");
    }
    if (aufgaben_.WrongTries >= MaxWrongTries) {
        ShowLearnNow();
        ++aufgaben_.GivenUpCount;
        NextTask();
    }
}

void TSeriesCourse::ShowLearnNow() {
    dialogs_.ShowLearnNow(aufgaben_.TaskText, LearnNowIntervalMs);
}

void TSeriesCourse::FinishSeries() {
    const int outcome = dialogs_.ShowResult(
        Summary(static_cast<int>(aufgaben_.Tasks.size()), aufgaben_.SolvedCount), aufgaben_);
    if (outcome == kResultNewTasks) {
        aufgaben_.Clear();
        NextTask();
        Play("richtig");
    } else if (outcome == kResultPrint) {
        window_.RepaintWindow();
        aufgaben_.FillUp();
        dialogs_.ShowPreview("Aufgabenblatt", aufgaben_);
        aufgaben_.Clear();
        NextTask();
    } else {
        window_.CloseWindow();
    }
}

void TSeriesCourse::ChooseTaskType() {
    std::string result = dialogs_.ChooseTaskType();
    if (result == CaptionEinmaleinsEinerZahl) {
        const TNumberRange range = dialogs_.ChooseNumberRange();
        aufgaben_.RangeFrom = range.UG;
        aufgaben_.RangeTo = range.OG;
        aufgaben_.TimesNumber = range.Zahl;
        result = TimesTableCaption(range.Zahl, range.UG, range.OG);
    }
    aufgaben_.Clear();
    aufgaben_.TaskType = result.empty() ? std::string(kFallbackType) : result;
    NextTask();
    Play("richtig");
    // The table looks at the dialog's answer, so an empty answer gets the default display.
    const TDisplay display = DisplayFor(result);
    SetDisplaySize(display.Size);
    window_.SetVisible(TControl::btHelp, display.HelpVisible);
}

void TSeriesCourse::OpenAid(TAid aid) {
    const int number =
        dialogs_.OpenAid(aid, aufgaben_.Operand1, aufgaben_.Operand2, aufgaben_.Sign);
    if (window_.IsVisible(TControl::eResult) && number > 0)
        window_.SetText(TControl::eResult, std::to_string(number));
}

void TSeriesCourse::btNextClick() {
    if (aufgaben_.TaskCount < std::ssize(aufgaben_.Tasks))
        FinishSeries();
    else
        NextTask();
}

void TSeriesCourse::btEnterClick() {
    CheckResult();
}

void TSeriesCourse::btCloseClick() {
    Play("richtig");
    FinishSeries();
}

void TSeriesCourse::btAufgabenauswahlClick() {
    Play("richtig");
    ChooseTaskType();
}

void TSeriesCourse::btHelpClick() {
    const std::string& sign = aufgaben_.Sign;
    if (sign == SignDivide)
        acHelpDivExecute();
    else if (sign == SignTimes)
        acHelpMultExecute();
    else if (sign == SignPlus || sign == SignMinus)
        acHelpAddExecute();
}

void TSeriesCourse::acHelpAddExecute() {
    OpenAid(TAid::Add);
}

void TSeriesCourse::acHelpMultExecute() {
    OpenAid(TAid::Mult);
}

void TSeriesCourse::acHelpDivExecute() {
    OpenAid(TAid::Div);
}

void TSeriesCourse::btInfoClick() {
    Play("falsch");
}

void TSeriesCourse::acOptionsExecute() {
    Play("richtig");
}

void TSeriesCourse::FormKeyPress(char32_t key) {
    if (key == KeyEnter && !window_.IsVisible(TControl::eResult))
        NextTask();
}

bool TSeriesCourse::eResultKeyPress(char32_t key) {
    window_.SetText(TControl::eMessage, "");
    if (key == KeyEnter) {
        CheckResult();
        return false;
    }
    return key == KeyBackspace || (key >= U'0' && key <= U'9');
}

void TSeriesCourse::eResultChange() {
    window_.SetEnabled(TControl::btEnter, !window_.Text(TControl::eResult).empty());
}

} // namespace numerilo

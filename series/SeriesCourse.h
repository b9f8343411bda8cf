#pragma once
// The course of a practice series: shows one task at a time, checks the child's entry, gives
// three tries, shows the task to learn after the third wrong entry, counts right answers and
// ends the series after TaskCount tasks with a summary. It also holds the key rules of the
// main window's entry field.
//
// The course keeps no data of its own: every counter lives in the task set. It acts on the
// main window only through IMainWindowOps and opens dialogs only through IDialogPort, so the
// Qt window (TfrmMain) just forwards its events here, and tests drive it with fakes.

#include "series/SeriesPorts.h"

#include <functional>
#include <string>
#include <string_view>

namespace numerilo {

class TAufgaben;

class TSeriesCourse {
public:
    // Plays the named sound ("richtig" or "falsch"); returns at once.
    using TPlayWave = std::function<void(std::string_view)>;

    // Display size of a new window, in points.
    static constexpr int StartDisplaySize = 52;
    // How long the learn-now dialog shows the task before "Weiter" appears.
    static constexpr int LearnNowIntervalMs = 15000;
    // The entry field holds at most this many characters.
    static constexpr int ResultMaxLength = 6;
    // Three wrong entries end a task.
    static constexpr int MaxWrongTries = 3;
    // Enter and Backspace as they arrive as typed characters.
    static constexpr char32_t KeyEnter = U'\r';
    static constexpr char32_t KeyBackspace = U'\b';

    TSeriesCourse(TAufgaben& aufgaben, IMainWindowOps& window, IDialogPort& dialogs,
                  TPlayWave playWave);

    // Window created: display size 52 and the first task.
    void FormCreate();
    // Font size of task, entry and result in points; moves Enter and Hilfe below the entry.
    void SetDisplaySize(int size);
    // Shows a new task, or ends the series when TaskCount tasks have been presented.
    void NextTask();
    // Judges the entry field against the current task.
    void CheckResult();
    // The task with its result, shown for learning after the third wrong entry.
    void ShowLearnNow();
    // Summary and the choice of new tasks, worksheet or end.
    void FinishSeries();
    // Task-type dialog (and number-range dialog), then a new series.
    void ChooseTaskType();
    // Runs an aid for the current task and takes its number into the entry field while the
    // field is visible.
    void OpenAid(TAid aid);

    void btNextClick();
    void btEnterClick();
    void btCloseClick();
    // Also the click on the task-type label.
    void btAufgabenauswahlClick();
    // Opens the aid that fits the sign of the current task; other signs do nothing.
    void btHelpClick();
    void acHelpAddExecute();
    void acHelpMultExecute();
    void acHelpDivExecute();
    // The sounds before the information window and the settings dialog; the window opens
    // those itself.
    void btInfoClick();
    void acOptionsExecute();

    // Every character typed anywhere in the window, seen before the focused control: Enter
    // while the entry field is hidden (task solved) goes to the next task. The character is
    // passed on in every case.
    void FormKeyPress(char32_t key);
    // A character typed into the entry field. Clears the message line; Enter checks the entry.
    // True when the character passes on to the field (digits and Backspace only).
    bool eResultKeyPress(char32_t key);
    // After every change of the entry field's text: Enter is enabled exactly when the field is
    // not empty.
    void eResultChange();

    // The entry as a number: -1 for an empty or unreadable text.
    static int ReadEntry(std::string_view text);
    // Display size and whether Hilfe is shown for a chosen type caption.
    struct TDisplay {
        int Size;
        bool HelpVisible;
    };
    static TDisplay DisplayFor(std::string_view caption);
    // "Du hast N Aufgaben bearbeitet\r\nund M davon gelöst."
    static std::string Summary(int taskCount, int solvedCount);

private:
    TAufgaben& aufgaben_;
    IMainWindowOps& window_;
    IDialogPort& dialogs_;
    TPlayWave playWave_;

    void Play(std::string_view name);
};

} // namespace numerilo

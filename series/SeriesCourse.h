#pragma once
// The course of a practice series: shows one task at a time, checks the child's entry, gives
// three tries, shows the task to learn after the third wrong entry, counts right answers and
// ends the series after taskCount tasks with a summary. It also holds the key rules of the
// main window's entry field.
//
// The course keeps no data of its own: every counter lives in the task set. It acts on the
// main window only through SeriesScreen and opens dialogs only through SeriesDialogs, so the
// Qt window (MainWindow) just forwards its events here, and tests drive it with fakes.

#include "series/SeriesPorts.h"

#include <functional>
#include <string>
#include <string_view>

namespace numerilo {

class TaskSet;

class SeriesCourse {
public:
    // Plays the named sound ("richtig" or "falsch"); returns at once.
    using PlaySound = std::function<void(std::string_view)>;

    // Display size of a new window, in points.
    static constexpr int kStartDisplaySize = 52;
    // How long the learn-now dialog shows the task before "Weiter" appears.
    static constexpr int kLearnNowIntervalMs = 15000;
    // The entry field holds at most this many characters.
    static constexpr int kResultMaxLength = 6;
    // Three wrong entries end a task.
    static constexpr int kMaxWrongTries = 3;
    // Enter and Backspace as they arrive as typed characters.
    static constexpr char32_t kKeyEnter = U'\r';
    static constexpr char32_t kKeyBackspace = U'\b';

    SeriesCourse(TaskSet& aufgaben, SeriesScreen& window, SeriesDialogs& dialogs,
                  PlaySound playWave);

    // Window created: display size 52 and the first task.
    void formCreate();
    // Font size of task, entry and result in points; moves Enter and Hilfe below the entry.
    void setDisplaySize(int size);
    // Shows a new task, or ends the series when taskCount tasks have been presented.
    void nextTask();
    // Judges the entry field against the current task.
    void checkResult();
    // The task with its result, shown for learning after the third wrong entry.
    void showLearnNow();
    // Summary and the choice of new tasks, worksheet or end.
    void finishSeries();
    // Task-type dialog (and number-range dialog), then a new series.
    void chooseTaskType();
    // Runs an aid for the current task and takes its number into the entry field while the
    // field is visible.
    void openAid(Aid aid);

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
    void formKeyPress(char32_t key);
    // A character typed into the entry field. Clears the message line; Enter checks the entry.
    // True when the character passes on to the field (digits and Backspace only).
    bool eResultKeyPress(char32_t key);
    // After every change of the entry field's text: Enter is enabled exactly when the field is
    // not empty.
    void eResultChange();

    // The entry as a number: -1 for an empty or unreadable text.
    static int readEntry(std::string_view text);
    // Display size and whether Hilfe is shown for a chosen type caption.
    struct Display {
        int size;
        bool helpVisible;
    };
    static Display displayFor(std::string_view caption);
    // "Du hast N Aufgaben bearbeitet\r\nund M davon gelöst."
    static std::string summary(int taskCount, int solvedCount);

private:
    TaskSet& aufgaben_;
    SeriesScreen& window_;
    SeriesDialogs& dialogs_;
    PlaySound playWave_;

    void play(std::string_view name);
};

} // namespace numerilo

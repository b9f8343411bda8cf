#pragma once
// The two interfaces through which the series course acts on the screen:
// the main window's operations and the dialogs of the series. The Qt main window and a small
// class that creates, runs and destroys the real dialogs implement them; tests use fakes.

#include "aids/Aid.h"

#include <string>

namespace numerilo {

class TaskSet;

// Controls of the main window that the series course touches.
enum class ScreenControl {
    eAufgabe,       // the task, e.g. "7 • 8 ="
    eResult,        // the child's entry
    eResultOK,      // the correct result, shown in place of eResult once solved
    eMessage,       // message line
    btEnter,        // "Enter"
    btNext,         // " Weiter"
    btHelp,         // "Hilfe"
    lbAufgabenart,  // the task type
    lbAufgabenZahl, // hidden: number of tasks so far
};

class SeriesScreen {
public:
    virtual ~SeriesScreen() = default;

    virtual void setText(ScreenControl control, const std::string& text) = 0;
    virtual std::string text(ScreenControl control) const = 0;
    virtual void setVisible(ScreenControl control, bool visible) = 0;
    virtual bool isVisible(ScreenControl control) const = 0;
    virtual void setEnabled(ScreenControl control, bool enabled) = 0;
    virtual void focusResult() = 0;
    // Font size in points of eAufgabe, eResult and eResultOK; eResult's height follows it.
    virtual void setDisplayFontSize(int points) = 0;
    virtual int top(ScreenControl control) const = 0;
    virtual int height(ScreenControl control) const = 0;
    virtual void setTop(ScreenControl control, int top) = 0;
    // Clears imRound and draws picture 0 (question mark) or 1 (ant) at its top left.
    virtual void drawPicture(int index) = 0;
    virtual void repaintPicture() = 0;
    virtual void repaintWindow() = 0;
    virtual void beep() = 0;
    // Closes the main window, which ends the program.
    virtual void closeWindow() = 0;
};

// The three values of the number-range dialog, read however it was closed.
struct NumberRange {
    int zahl = 9;
    int UG = 1;
    int OG = 10;
};

class SeriesDialogs {
public:
    virtual ~SeriesDialogs() = default;

    // Task-type dialog: the chosen type caption, or an empty text.
    virtual std::string chooseTaskType() = 0;
    // Number-range dialog: the values of its spin fields when it closed.
    virtual NumberRange chooseNumberRange() = 0;
    // Learn-now dialog showing taskText; "Weiter" appears after intervalMs.
    // True when it closed with its OK result.
    virtual bool showLearnNow(const std::string& taskText, int intervalMs) = 0;
    // End-of-series dialog: 1 new tasks, 2 print, 3 end, -1 not confirmed. Alt+F5 in it flips
    // aufgaben.solutionSheet.
    virtual int showResult(const std::string& summary, TaskSet& aufgaben) = 0;
    // An aid window for the task; the number it returns (0 when not left with "Zurück").
    virtual int openAid(Aid aid, int operand1, int operand2, const std::string& sign) = 0;
    // The print preview of the named document, laid out from aufgaben.
    virtual void showPreview(const std::string& documentName, TaskSet& aufgaben) = 0;
};

} // namespace numerilo

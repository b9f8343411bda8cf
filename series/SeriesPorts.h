#pragma once
// The two interfaces through which the series course acts on the screen:
// the main window's operations and the dialogs of the series. The Qt main window and a small
// class that creates, runs and destroys the real dialogs implement them; tests use fakes.

#include <string>

namespace numerilo {

class TAufgaben;

// Controls of the main window that the series course touches.
enum class TControl {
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

class IMainWindowOps {
public:
    virtual ~IMainWindowOps() = default;

    virtual void SetText(TControl control, const std::string& text) = 0;
    virtual std::string Text(TControl control) const = 0;
    virtual void SetVisible(TControl control, bool visible) = 0;
    virtual bool IsVisible(TControl control) const = 0;
    virtual void SetEnabled(TControl control, bool enabled) = 0;
    virtual void FocusResult() = 0;
    // Font size in points of eAufgabe, eResult and eResultOK; eResult's height follows it.
    virtual void SetDisplayFontSize(int points) = 0;
    virtual int Top(TControl control) const = 0;
    virtual int Height(TControl control) const = 0;
    virtual void SetTop(TControl control, int top) = 0;
    // Clears imRound and draws picture 0 (question mark) or 1 (ant) at its top left.
    virtual void DrawPicture(int index) = 0;
    virtual void RepaintPicture() = 0;
    virtual void RepaintWindow() = 0;
    virtual void Beep() = 0;
    // Closes the main window, which ends the program.
    virtual void CloseWindow() = 0;
};

enum class TAid { Add, Mult, Div };

// The three values of the number-range dialog, read however it was closed.
struct TNumberRange {
    int Zahl = 9;
    int UG = 1;
    int OG = 10;
};

class IDialogPort {
public:
    virtual ~IDialogPort() = default;

    // Task-type dialog: the chosen type caption, or an empty text.
    virtual std::string ChooseTaskType() = 0;
    // Number-range dialog: the values of its spin fields when it closed.
    virtual TNumberRange ChooseNumberRange() = 0;
    // Learn-now dialog showing taskText; "Weiter" appears after intervalMs.
    // True when it closed with its OK result.
    virtual bool ShowLearnNow(const std::string& taskText, int intervalMs) = 0;
    // End-of-series dialog: 1 new tasks, 2 print, 3 end, -1 not confirmed. Alt+F5 in it flips
    // aufgaben.SolutionSheet.
    virtual int ShowResult(const std::string& summary, TAufgaben& aufgaben) = 0;
    // An aid window for the task; the number it returns (0 when not left with "Zurück").
    virtual int OpenAid(TAid aid, int operand1, int operand2, const std::string& sign) = 0;
    // The print preview of the named document, laid out from aufgaben.
    virtual void ShowPreview(const std::string& documentName, TAufgaben& aufgaben) = 0;
};

} // namespace numerilo

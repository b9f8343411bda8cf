#pragma once
// The print job: shows a document in a fresh preview window and lets the worksheet layout draw
// it on the preview's page canvas. One object serves the whole run; each preview window lives
// for one request.

#include "print/fmAufgabenblatt.h"

#include <string>

class QWidget;

namespace numerilo {

class IPageCanvas;
class TAufgaben;
class TPagePreview;
class TfrmBKGmPreview;

class TBKGmPrint {
public:
    // aufgaben must outlive the print job. The name is asked with the German input box, the
    // date read from the system clock.
    explicit TBKGmPrint(TAufgaben& aufgaben);
    // The same with the name prompt and the clock given (tests, tools).
    TBKGmPrint(TAufgaben& aufgaben, TfmAufgabenblatt::TNamePrompt askName,
               TfmAufgabenblatt::TClock today = {});

    // Shows the named document in a new preview window over parent and returns when the window
    // has closed. The window is released also when rendering or showing fails.
    void ShowPreview(const std::string& documentName, QWidget* parent = nullptr);
    // Remembers the preview component and its page canvas; nullptr forgets them.
    void AttachPreview(TPagePreview* preview);
    // Draws the named document on the attached preview's canvas; nothing without one.
    void RenderDocument(const std::string& documentName);

    // The preview window while ShowPreview runs, otherwise nullptr.
    TfrmBKGmPreview* CurrentPreview() const { return current_; }

private:
    TAufgaben& aufgaben_;
    TfmAufgabenblatt::TNamePrompt askName_;
    TfmAufgabenblatt::TClock today_;
    TPagePreview* preview_ = nullptr;
    IPageCanvas* canvas_ = nullptr;
    TfrmBKGmPreview* current_ = nullptr;
};

// Shows the worksheet preview of aufgaben over parent, as the end of a series asks for it.
void ShowWorksheetPreview(const std::string& documentName, TAufgaben& aufgaben, QWidget* parent);

} // namespace numerilo

/*
 * TBKGmPrint keeps the task set, the name prompt and the clock for the whole run. ShowPreview
 * opens one preview window and marks it current while it shows. RenderDocument draws a worksheet
 * only on a canvas that AttachPreview has set. When ShowPreview leaves, both the current window
 * and the attachment are cleared.
 */
#include "print/BKGmPrint.h"

#include "print/NameInputBox.h"
#include "print/PagePreview.h"
#include "print/fBKGmPreview.h"

#include <QApplication>

#include <memory>

namespace numerilo {

// The lambda looks up the active window each time it asks, not when the job is built.
TBKGmPrint::TBKGmPrint(TAufgaben& aufgaben)
    : TBKGmPrint(aufgaben, [] { return AskWorksheetName(QApplication::activeWindow()); }) {}

TBKGmPrint::TBKGmPrint(TAufgaben& aufgaben, TfmAufgabenblatt::TNamePrompt askName,
                       TfmAufgabenblatt::TClock today)
    : aufgaben_(aufgaben), askName_(std::move(askName)), today_(std::move(today)) {}

void TBKGmPrint::ShowPreview(const std::string& documentName, QWidget* parent) {
    // The window is released when this scope ends, also by an exception.
    auto window = std::make_unique<TfrmBKGmPreview>(*this, parent);
    current_ = window.get();
    // Forget is declared after window, so its destructor runs first and clears both pointers
    // before the window they refer to is destroyed.
    struct Forget {
        TBKGmPrint& job;
        ~Forget() {
            job.current_ = nullptr;
            job.AttachPreview(nullptr);
        }
    } forget{*this};
    window->ShowDocument(documentName);
}

void TBKGmPrint::AttachPreview(TPagePreview* preview) {
    preview_ = preview;
    canvas_ = preview ? &preview->Canvas() : nullptr;
}

void TBKGmPrint::RenderDocument(const std::string& documentName) {
    if (!canvas_)
        return;
    TfmAufgabenblatt sheet(aufgaben_, *canvas_, askName_, today_);
    sheet.RenderDocument(documentName);
}

void ShowWorksheetPreview(const std::string& documentName, TAufgaben& aufgaben, QWidget* parent) {
    TBKGmPrint job(aufgaben);
    job.ShowPreview(documentName, parent);
}

} // namespace numerilo

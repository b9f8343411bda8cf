#include "print/PrintJob.h"

#include "print/NamePrompt.h"
#include "print/PagePreview.h"
#include "print/PreviewWindow.h"

#include <QApplication>

#include <memory>

namespace numerilo {

PrintJob::PrintJob(TaskSet& aufgaben)
    : PrintJob(aufgaben, [] { return askWorksheetName(QApplication::activeWindow()); }) {}

PrintJob::PrintJob(TaskSet& aufgaben, WorksheetLayout::NamePrompt askName,
                       WorksheetLayout::Clock today)
    : aufgaben_(aufgaben), askName_(std::move(askName)), today_(std::move(today)) {}

void PrintJob::showPreview(const std::string& documentName, QWidget* parent) {
    // The window is released when this scope ends, also by an exception.
    auto window = std::make_unique<PreviewWindow>(*this, parent);
    current_ = window.get();
    struct Forget {
        PrintJob& job;
        ~Forget() {
            job.current_ = nullptr;
            job.attachPreview(nullptr);
        }
    } forget{*this};
    window->showDocument(documentName);
}

void PrintJob::attachPreview(PagePreview* preview) {
    preview_ = preview;
    canvas_ = preview ? &preview->canvas() : nullptr;
}

void PrintJob::renderDocument(const std::string& documentName) {
    if (!canvas_)
        return;
    WorksheetLayout sheet(aufgaben_, *canvas_, askName_, today_);
    sheet.renderDocument(documentName);
}

void showWorksheetPreview(const std::string& documentName, TaskSet& aufgaben, QWidget* parent) {
    PrintJob job(aufgaben);
    job.showPreview(documentName, parent);
}

} // namespace numerilo

// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PrintJob.h"

#include "print/NamePrompt.h"
#include "print/PagePreview.h"
#include "print/PreviewWindow.h"

#include <QApplication>

#include <memory>

namespace numerilo {

// The lambda looks up the active window only when the name is asked, not when the job is made.
PrintJob::PrintJob(const Series& series)
    : PrintJob(series, [] { return askWorksheetName(QApplication::activeWindow()); }) {}

PrintJob::PrintJob(const Series& series, WorksheetLayout::NamePrompt askName,
                   WorksheetLayout::Clock today)
    : render_([&series, askName = std::move(askName),
               today = std::move(today)](const std::string& documentName, PageCanvas& canvas) {
          WorksheetLayout sheet(series, canvas, askName, today);
          sheet.renderDocument(documentName);
      }) {}

PrintJob::PrintJob(Render render) : render_(std::move(render)) {}

void PrintJob::showPreview(const std::string& documentName, QWidget* parent) {
    // The window is released when this scope ends, also by an exception.
    auto window = std::make_unique<PreviewWindow>(*this, parent);
    // ForgetPreview is declared after window, so it is destroyed first. The canvas pointer and
    // currentPreview_ are cleared before the window and its page view go, even when showDocument
    // throws.
    currentPreview_ = window.get();
    struct ForgetPreview {
        PrintJob& job;
        ~ForgetPreview() {
            job.currentPreview_ = nullptr;
            job.attachPreview(nullptr);
        }
    } forgetPreview{*this};
    window->showDocument(documentName);
}

void PrintJob::attachPreview(PagePreview* preview) {
    // canvas_ points into the preview's page view and is valid only while that view lives.
    canvas_ = preview ? &preview->canvas() : nullptr;
}

void PrintJob::renderDocument(const std::string& documentName) {
    if (canvas_ && render_)
        render_(documentName, *canvas_);
}

void showWorksheetPreview(const std::string& documentName, const Series& series, QWidget* parent) {
    PrintJob job(series);
    job.showPreview(documentName, parent);
}

void showDocumentPreview(const std::string& documentName,
                         const std::function<void(PageCanvas&)>& draw, QWidget* parent) {
    // The document name is ignored. draw is held by reference, which holds because job ends with
    // this call.
    PrintJob job([&draw](const std::string&, PageCanvas& canvas) { draw(canvas); });
    job.showPreview(documentName, parent);
}

} // namespace numerilo

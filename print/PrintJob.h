// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The print job: shows a document in a fresh preview window and lets the worksheet layout draw
// it on the preview's page canvas. One object serves the whole run; each preview window lives
// for one request.

#include "print/WorksheetLayout.h"

#include <functional>
#include <string>

class QWidget;

namespace numerilo {

class PageCanvas;
class Series;
class PagePreview;
class PreviewWindow;

class PrintJob {
public:
    // Draws the named document on the canvas.
    using Render = std::function<void(const std::string& documentName, PageCanvas& canvas)>;

    // Any document: render draws it.
    explicit PrintJob(Render render);
    // series must outlive the print job. The name is asked with the German input box, the
    // date read from the system clock.
    explicit PrintJob(const Series& series);
    // The same with the name prompt and the clock given (tests, tools).
    PrintJob(const Series& series, WorksheetLayout::NamePrompt askName,
             WorksheetLayout::Clock today = {});

    // Shows the named document in a new preview window over parent and returns when the window
    // has closed. The window is released also when rendering or showing fails.
    void showPreview(const std::string& documentName, QWidget* parent = nullptr);
    // Draws from now on on the page canvas of preview; nullptr forgets it.
    void attachPreview(PagePreview* preview);
    // Draws the named document on the attached preview's canvas; nothing without one.
    void renderDocument(const std::string& documentName);

    // The preview window while showPreview runs, otherwise nullptr.
    PreviewWindow* currentPreview() const { return currentPreview_; }

private:
    Render render_;
    PageCanvas* canvas_ = nullptr;
    PreviewWindow* currentPreview_ = nullptr;
};

// Shows the worksheet preview of series over parent, as the end of a series asks for it.
void showWorksheetPreview(const std::string& documentName, const Series& series, QWidget* parent);
// Shows the preview of the document that draw draws over parent.
void showDocumentPreview(const std::string& documentName,
                         const std::function<void(PageCanvas&)>& draw, QWidget* parent);

} // namespace numerilo

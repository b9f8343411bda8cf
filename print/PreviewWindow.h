// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The print preview window: the page full-screen with zoom, page and print buttons, the
// thumbnail strip (only for documents of more than one page) and a status bar with page counter
// and job title. It is created by the print job for one document and shown modally.

#include <QDialog>

#include <memory>
#include <optional>
#include <string>

class QKeyEvent;
class QLabel;
class QPrinter;

namespace Ui {
class PreviewWindow;
}

namespace numerilo {

class PrintJob;
class PagePreview;

class PreviewWindow : public QDialog {
    Q_OBJECT

public:
    // Attaches its page view to printJob, which must outlive the window.
    explicit PreviewWindow(PrintJob& printJob, QWidget* parent = nullptr);
    ~PreviewWindow() override;

    // Renders the document, shows the window maximised and modally, and clears the document
    // once the window has closed.
    void showDocument(const std::string& documentName);
    // The steps before showing: renders the document under the busy cursor and sets up the
    // page controls.
    void loadDocument(const std::string& documentName);
    // Thumbnail strip and page buttons for the number of pages, page 1, status texts.
    void updatePageControls();
    // The print runs for the choices the print dialog left in printer: one job per copy, each
    // of one copy; into a file, one job holding every copy one after the other, since each job
    // would write the file anew. Returns the number of jobs, or nothing when one could not be
    // started.
    std::optional<int> printCopies(QPrinter& printer);

    PagePreview* pagePreview() const;
    // The texts of the status bar: the page counter ("Seite 1 von 2") and the job title.
    QString pageCounterText() const;
    QString jobTitleText() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Attaches the page view to the print job and prepares an empty portrait page.
    void prepareEmptyPage();
    // Closes the window on Escape; true when the key was used.
    bool closeOnEscape(const QKeyEvent* event);
    // Keeps the zoom buttons at the right end of the toolbar.
    void alignZoomButtons();
    // Asks for printer, copies and pages, then prints.
    void printDocument();
    // The left button zooms in one step, any other button out.
    void zoomByMouse(Qt::MouseButton button);
    void showPageCounter();

    std::unique_ptr<::Ui::PreviewWindow> ui_;
    PrintJob& printJob_;
    QLabel* pageCounterLabel_ = nullptr;
    QLabel* jobTitleLabel_ = nullptr;
};

} // namespace numerilo

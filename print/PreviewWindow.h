#pragma once
// The print preview window: the page full-screen with zoom, page and print buttons, the
// thumbnail strip (only for documents of more than one page) and a status bar with page counter
// and job title. It is created by the print job for one document and shown modally.

#include <QDialog>

#include <memory>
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
    // of one copy. Returns the number of runs.
    int printCopies(QPrinter& printer);

    PagePreview* preview() const;
    // Text of status panel 0 (page counter) or 1 (job title).
    QString statusText(int panel) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void formCreate();
    // True when the key was handled.
    bool formKeyDown(QKeyEvent* event);
    void formResize();
    void btCloseClick();
    void btPrintClick();
    void btPreviousPageClick();
    void btNextPageClick();
    void btZoom100Click();
    void btZoomWidthClick();
    void btZoomPageClick();
    void GMPVMouseDown(Qt::MouseButton button);
    void gmPVPageChanged();

    std::unique_ptr<::Ui::PreviewWindow> ui;
    PrintJob& printJob_;
    QLabel* statusPages_ = nullptr;
    QLabel* statusTitle_ = nullptr;
};

} // namespace numerilo

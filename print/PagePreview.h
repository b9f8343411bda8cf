// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The preview component: keeps the page document (the recorded drawing of every page), shows it
// with paging and zoom, and prints it. The page view is Qt's print preview widget, painted from
// the document at the printer's resolution; the thumbnail strip lists the pages beside it.

#include "print/PrintRuns.h"
#include "print/RecordingCanvas.h"

#include <QListWidget>
#include <QPrinter>
#include <QWidget>

#include <memory>
#include <vector>

class QGraphicsView;
class QPrintPreviewWidget;

namespace numerilo {

class PagePreview : public QWidget {
    Q_OBJECT

public:
    explicit PagePreview(QWidget* parent = nullptr);
    ~PagePreview() override;

    // The page canvas the document is drawn on, between beginUpdate and endUpdate.
    PageCanvas& canvas() { return document_; }
    const RecordingCanvas& document() const { return document_; }
    RecordingCanvas& document() { return document_; }

    // Drawing on the canvas is shown after endUpdate.
    void beginUpdate();
    void endUpdate();
    // Empties the document; one empty page remains and is current.
    void clearDocument();

    int pageCount() const { return document_.pageCount(); }
    int currentPage() const; // 1-based
    void gotoPage(int page); // kept within 1 to pageCount
    void nextPage();
    void previousPage();

    // Page width fills the view, rounded down to a whole per cent; kept when the view is
    // resized.
    void zoomToWidth();
    // The whole page fits, rounded down to a whole per cent; kept when the view is resized.
    void zoomToPage();
    void setZoomPercent(int percent);
    void zoomIn();  // one step
    void zoomOut(); // one step
    int zoomPercent() const;

    QString jobTitle() const { return QString::fromStdString(document_.jobTitle()); }
    void setJobTitle(const QString& title) { document_.setJobTitle(title.toStdString()); }

    // Prints the pages from..to (1-based) as one print job on printer, which is set to the
    // document's paper and title, full sheet, one copy per job. False when the job could not
    // be started (the printer or the file refused it).
    bool printRange(QPrinter& printer, int from, int to) const;
    bool printAll(QPrinter& printer) const { return printRange(printer, 1, pageCount()); }
    // Prints the runs one after the other as one print job, each on sheets of its own: several
    // copies in one file. False when the job could not be started.
    bool printRunsAsOneJob(QPrinter& printer, const std::vector<PrintRun>& runs) const;

    // Renders a page (1-based) as an image width pixels wide, for thumbnails.
    QImage pageImage(int page, int width) const;

    // The view's scene widget, where mouse presses land.
    QWidget* pageViewport() const;

signals:
    void pageChanged();
    // A mouse button went down on the page, the second press of a double click included.
    void pagePressed(Qt::MouseButton button);
    void documentChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Paints the whole document for the page view.
    void paintDocument(QPrinter* printer);
    // Tells pageChanged when the view shows another page than before.
    void reportPageChange();
    void roundZoom();
    void refit();

    // A fitted zoom is fitted again whenever the view changes its size.
    enum class Fit { None, Width, Page };
    Fit fit_ = Fit::None;

    RecordingCanvas document_;
    std::unique_ptr<QPrinter> printer_;
    QPrintPreviewWidget* view_ = nullptr;
    QGraphicsView* graphicsView_ = nullptr;
    int updateDepth_ = 0;
    int lastPage_ = 0;
};

// The thumbnail strip: one small picture per page with the caption "Seite #"; a click shows
// that page in the preview.
class PageThumbnails : public QListWidget {
    Q_OBJECT

public:
    explicit PageThumbnails(QWidget* parent = nullptr);
    void setPreview(PagePreview* preview);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void rebuild();
    void renderIcons();
    void followPage();

    PagePreview* preview_ = nullptr;
};

} // namespace numerilo

// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PagePreview.h"

#include "print/QtPageCanvas.h"

#include <QGraphicsView>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace numerilo {

namespace {

// The printer's settings for preview and print: full sheet, no margins, colour, one-sided.
void setUpPrinter(QPrinter& printer, const RecordingCanvas& document) {
    // Full page with zero margins makes the printer's page the whole sheet, so the document's
    // centimetres from the paper corner are not shifted by a margin.
    printer.setFullPage(true);
    printer.setPageLayout(toPageLayout(document.paperSize(), document.orientation()));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    printer.setColorMode(QPrinter::Color);
    printer.setDuplex(QPrinter::DuplexNone);
    printer.setDocName(QString::fromStdString(document.jobTitle()));
}

} // namespace

PagePreview::PagePreview(QWidget* parent)
    : QWidget(parent), document_(qtTextMeasure()),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    setUpPrinter(*printer_, document_);
    view_ = new QPrintPreviewWidget(printer_.get(), this);
    view_->setObjectName("pageView");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    setFocusProxy(view_);

    // The view asks for pages through paintRequested whenever it refreshes, and paintDocument
    // answers with every page of the document.
    connect(view_, &QPrintPreviewWidget::paintRequested, this, &PagePreview::paintDocument);
    connect(view_, &QPrintPreviewWidget::previewChanged, this, &PagePreview::reportPageChange);
    // The inner graphics view may be absent. Then no presses are caught, a resize does not refit,
    // and pageViewport falls back to the whole preview widget.
    graphicsView_ = view_->findChild<QGraphicsView*>();
    if (graphicsView_) {
        graphicsView_->setFrameShape(QFrame::NoFrame);
        graphicsView_->viewport()->installEventFilter(this);
    }
}

PagePreview::~PagePreview() = default;

void PagePreview::beginUpdate() {
    ++updateDepth_;
}

void PagePreview::endUpdate() {
    // Only the outermost end refreshes: begin, begin, end leaves the depth at 1 and returns, and
    // the second end reaches 0 and refreshes. An end without a begin refreshes at once and leaves
    // the depth at 0.
    if (updateDepth_ > 0 && --updateDepth_ > 0)
        return;
    // The paper and title may have changed while drawing, so the printer is set again before the
    // view repaints.
    setUpPrinter(*printer_, document_);
    view_->updatePreview();
    emit documentChanged();
    // The page count may have shrunk, which moves the clamped current page.
    reportPageChange();
}

void PagePreview::clearDocument() {
    document_.clear();
    // Inside an update, the refresh is left to endUpdate.
    if (updateDepth_ == 0) {
        view_->updatePreview();
        emit documentChanged();
    }
}

int PagePreview::currentPage() const {
    return std::clamp(view_->currentPage(), 1, pageCount());
}

void PagePreview::gotoPage(int page) {
    // Out-of-range pages are clamped: with 5 pages, gotoPage(7) shows page 5, and nextPage there
    // stays on 5 without emitting pageChanged.
    view_->setCurrentPage(std::clamp(page, 1, pageCount()));
    reportPageChange();
}

void PagePreview::nextPage() {
    gotoPage(currentPage() + 1);
}

void PagePreview::previousPage() {
    gotoPage(currentPage() - 1);
}

// A fitted factor of 1.2378 becomes 1.23, shown as 123 per cent.
void PagePreview::roundZoom() {
    // Down to a whole per cent, so a fitted page never overflows the view by a fraction and
    // brings up a scroll bar.
    view_->setZoomFactor(std::floor(view_->zoomFactor() * 100) / 100);
}

void PagePreview::zoomToWidth() {
    fit_ = Fit::Width;
    refit();
}

void PagePreview::zoomToPage() {
    fit_ = Fit::Page;
    refit();
}

void PagePreview::refit() {
    if (fit_ == Fit::Width)
        view_->fitToWidth();
    else if (fit_ == Fit::Page)
        view_->fitInView();
    else
        return;
    // Reached only after a fit, so a manual zoom is left as it is, also on resize.
    roundZoom();
}

void PagePreview::setZoomPercent(int percent) {
    // Any manual zoom ends the fit mode, so a later resize no longer changes the zoom; 150 gives
    // the factor 1.5.
    fit_ = Fit::None;
    view_->setZoomFactor(percent / 100.0);
}

void PagePreview::zoomIn() {
    fit_ = Fit::None;
    view_->zoomIn();
}

void PagePreview::zoomOut() {
    fit_ = Fit::None;
    view_->zoomOut();
}

int PagePreview::zoomPercent() const {
    // Rounds to the nearest per cent, while roundZoom cuts down: a factor of 0.996 reads as 100.
    return int(std::lround(view_->zoomFactor() * 100));
}

bool PagePreview::printRange(QPrinter& printer, int from, int to) const {
    return printRunsAsOneJob(printer, {PrintRun{from, to}});
}

bool PagePreview::printRunsAsOneJob(QPrinter& printer, const std::vector<PrintRun>& runs) const {
    // The caller's printer first gets the document's paper and title, so the print matches the
    // preview.
    setUpPrinter(printer, document_);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        // A new sheet is started only between runs, so the first run begins on the job's first
        // sheet and no empty sheet ends the job.
        if (i > 0)
            printer.newPage();
        paintPages(document_, painter, printer, runs[i].from, runs[i].to);
    }
    return painter.end();
}

QImage PagePreview::pageImage(int page, int width) const {
    // Painted at a readable resolution and scaled down, so small fonts still leave a trace.
    const PaperExtent paper = paperExtent(document_.paperSize(), document_.orientation());
    // A sheet 21 cm wide is painted 630 pixels wide, then scaled to the requested width, such as
    // 70 for a thumbnail.
    constexpr double dotsPerCm = 30;
    QImage image(int(paper.width * dotsPerCm), int(paper.height * dotsPerCm), QImage::Format_RGB32);
    image.setDotsPerMeterX(int(dotsPerCm * 100));
    image.setDotsPerMeterY(int(dotsPerCm * 100));
    image.fill(Qt::white);
    {
        // The painter lives in this block so it has finished with the image before scaling. The
        // page number is made 0-based for replayPage.
        QPainter painter(&image);
        QtPageCanvas canvas(painter);
        document_.replayPage(page - 1, canvas);
    }
    return image.scaledToWidth(width, Qt::SmoothTransformation);
}

QWidget* PagePreview::pageViewport() const {
    return graphicsView_ ? graphicsView_->viewport() : view_;
}

bool PagePreview::eventFilter(QObject* watched, QEvent* event) {
    if (graphicsView_ && watched == graphicsView_->viewport()) {
        // The second press of a double click arrives as a double-click event: a step too.
        if (event->type() == QEvent::MouseButtonPress ||
            event->type() == QEvent::MouseButtonDblClick) {
            emit pagePressed(static_cast<QMouseEvent*>(event)->button());
            // Presses are consumed and not passed on to the view.
            return true;
        }
        // A resize refits when a fit mode is set, so width or page fit is kept.
        if (event->type() == QEvent::Resize)
            refit();
    }
    return QWidget::eventFilter(watched, event);
}

void PagePreview::paintDocument(QPrinter* printer) {
    QPainter painter(printer);
    paintPages(document_, painter, *printer, 1, pageCount());
}

void PagePreview::reportPageChange() {
    const int page = currentPage();
    if (page != lastPage_) {
        // lastPage_ starts at 0, so the first report always emits.
        lastPage_ = page;
        emit pageChanged();
    }
}

PageThumbnails::PageThumbnails(QWidget* parent) : QListWidget(parent) {
    setViewMode(QListView::IconMode);
    setFlow(QListView::TopToBottom);
    setWrapping(false);
    setMovement(QListView::Static);
    setIconSize(QSize(70, 99));
    setSpacing(4);
}

void PageThumbnails::setPreview(PagePreview* preview) {
    preview_ = preview;
    connect(preview, &PagePreview::documentChanged, this, &PageThumbnails::rebuild);
    connect(preview, &PagePreview::pageChanged, this, &PageThumbnails::followPage);
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        // A row matching the current page only followed the preview, and row -1 means no
        // selection; both are ignored, so no page change loops back.
        if (preview_ && row >= 0 && row + 1 != preview_->currentPage())
            preview_->gotoPage(row + 1);
    });
    rebuild();
}

void PageThumbnails::rebuild() {
    // Signals are blocked so that clearing and refilling the list does not send the preview to
    // another page.
    const QSignalBlocker blocker(this);
    clear();
    for (int page = 1; preview_ && page <= preview_->pageCount(); ++page)
        new QListWidgetItem(tr("Seite %1").arg(page), this);
    // Pictures only while the strip is shown: a one-page document hides it.
    if (isVisible())
        renderIcons();
    followPage();
}

void PageThumbnails::showEvent(QShowEvent* event) {
    QListWidget::showEvent(event);
    // Draws the icons left missing while the strip was hidden; items that already have one keep
    // it.
    renderIcons();
}

void PageThumbnails::renderIcons() {
    for (int row = 0; preview_ && row < count() && row < preview_->pageCount(); ++row)
        if (item(row)->icon().isNull())
            item(row)->setIcon(
                QPixmap::fromImage(preview_->pageImage(row + 1, iconSize().width())));
}

void PageThumbnails::followPage() {
    if (!preview_)
        return;
    // Blocked so that setting the row here does not send gotoPage back to the preview.
    const QSignalBlocker blocker(this);
    setCurrentRow(preview_->currentPage() - 1);
}

} // namespace numerilo

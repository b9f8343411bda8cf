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
void SetUpPrinter(QPrinter& printer, const TRecordingCanvas& document) {
    printer.setFullPage(true);
    printer.setPageLayout(ToPageLayout(document.PaperSize(), document.Orientation()));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    printer.setColorMode(QPrinter::Color);
    printer.setDuplex(QPrinter::DuplexNone);
    printer.setDocName(QString::fromStdString(document.JobTitle()));
}

} // namespace

TPagePreview::TPagePreview(QWidget* parent)
    : QWidget(parent), document_(QtTextMeasure()),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    SetUpPrinter(*printer_, document_);
    view_ = new QPrintPreviewWidget(printer_.get(), this);
    view_->setObjectName("pageView");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    setFocusProxy(view_);

    connect(view_, &QPrintPreviewWidget::paintRequested, this, &TPagePreview::PaintRequested);
    connect(view_, &QPrintPreviewWidget::previewChanged, this, &TPagePreview::PreviewChanged);
    graphicsView_ = view_->findChild<QGraphicsView*>();
    if (graphicsView_) {
        graphicsView_->setFrameShape(QFrame::NoFrame);
        graphicsView_->viewport()->installEventFilter(this);
    }
}

TPagePreview::~TPagePreview() = default;

void TPagePreview::BeginUpdate() {
    ++updateDepth_;
}

void TPagePreview::EndUpdate() {
    if (updateDepth_ > 0 && --updateDepth_ > 0)
        return;
    SetUpPrinter(*printer_, document_);
    view_->updatePreview();
    emit DocumentChanged();
    PreviewChanged();
}

void TPagePreview::ClearDocument() {
    document_.Clear();
    if (updateDepth_ == 0) {
        view_->updatePreview();
        emit DocumentChanged();
    }
}

int TPagePreview::CurrentPage() const {
    return std::clamp(view_->currentPage(), 1, PageCount());
}

void TPagePreview::GotoPage(int page) {
    view_->setCurrentPage(std::clamp(page, 1, PageCount()));
    PreviewChanged();
}

void TPagePreview::NextPage() {
    GotoPage(CurrentPage() + 1);
}

void TPagePreview::PreviousPage() {
    GotoPage(CurrentPage() - 1);
}

void TPagePreview::RoundZoom() {
    view_->setZoomFactor(std::round(view_->zoomFactor() * 100) / 100);
}

void TPagePreview::ZoomToWidth() {
    fit_ = TFit::Width;
    Refit();
}

void TPagePreview::ZoomToPage() {
    fit_ = TFit::Page;
    Refit();
}

void TPagePreview::Refit() {
    if (fit_ == TFit::Width)
        view_->fitToWidth();
    else if (fit_ == TFit::Page)
        view_->fitInView();
    else
        return;
    RoundZoom();
}

void TPagePreview::SetZoomPercent(int percent) {
    fit_ = TFit::None;
    view_->setZoomFactor(percent / 100.0);
}

void TPagePreview::ZoomIn() {
    fit_ = TFit::None;
    view_->zoomIn();
}

void TPagePreview::ZoomOut() {
    fit_ = TFit::None;
    view_->zoomOut();
}

int TPagePreview::ZoomPercent() const {
    return int(std::lround(view_->zoomFactor() * 100));
}

void TPagePreview::PrintRange(QPrinter& printer, int from, int to) const {
    SetUpPrinter(printer, document_);
    QPainter painter;
    if (!painter.begin(&printer))
        return; // the platform reports printer errors
    PaintPages(document_, painter, printer, from, to);
    painter.end();
}

QImage TPagePreview::PageImage(int page, int width) const {
    // Painted at a readable resolution and scaled down, so small fonts still leave a trace.
    const TPaperExtent paper = PaperExtent(document_.PaperSize(), document_.Orientation());
    constexpr double dotsPerCm = 30;
    QImage image(int(paper.Width * dotsPerCm), int(paper.Height * dotsPerCm), QImage::Format_RGB32);
    image.setDotsPerMeterX(int(dotsPerCm * 100));
    image.setDotsPerMeterY(int(dotsPerCm * 100));
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        TQtPageCanvas canvas(painter);
        document_.ReplayPage(page - 1, canvas);
    }
    return image.scaledToWidth(width, Qt::SmoothTransformation);
}

QWidget* TPagePreview::PageViewport() const {
    return graphicsView_ ? graphicsView_->viewport() : view_;
}

bool TPagePreview::eventFilter(QObject* watched, QEvent* event) {
    if (graphicsView_ && watched == graphicsView_->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            emit MouseDown(static_cast<QMouseEvent*>(event)->button());
            return true;
        }
        if (event->type() == QEvent::Resize)
            Refit();
    }
    return QWidget::eventFilter(watched, event);
}

void TPagePreview::PaintRequested(QPrinter* printer) {
    QPainter painter(printer);
    PaintPages(document_, painter, *printer, 1, PageCount());
}

void TPagePreview::PreviewChanged() {
    const int page = CurrentPage();
    if (page != lastPage_) {
        lastPage_ = page;
        emit PageChanged();
    }
}

TPageThumbnails::TPageThumbnails(QWidget* parent) : QListWidget(parent) {
    setViewMode(QListView::IconMode);
    setFlow(QListView::TopToBottom);
    setWrapping(false);
    setMovement(QListView::Static);
    setIconSize(QSize(70, 99));
    setSpacing(4);
}

void TPageThumbnails::SetPreview(TPagePreview* preview) {
    preview_ = preview;
    connect(preview, &TPagePreview::DocumentChanged, this, &TPageThumbnails::Rebuild);
    connect(preview, &TPagePreview::PageChanged, this, &TPageThumbnails::FollowPage);
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (preview_ && row >= 0 && row + 1 != preview_->CurrentPage())
            preview_->GotoPage(row + 1);
    });
    Rebuild();
}

void TPageThumbnails::Rebuild() {
    const QSignalBlocker blocker(this);
    clear();
    for (int page = 1; preview_ && page <= preview_->PageCount(); ++page)
        new QListWidgetItem(QString("Seite %1").arg(page), this);
    // Pictures only while the strip is shown: a one-page document hides it.
    if (isVisible())
        RenderIcons();
    FollowPage();
}

void TPageThumbnails::showEvent(QShowEvent* event) {
    QListWidget::showEvent(event);
    RenderIcons();
}

void TPageThumbnails::RenderIcons() {
    for (int row = 0; preview_ && row < count() && row < preview_->PageCount(); ++row)
        if (item(row)->icon().isNull())
            item(row)->setIcon(
                QPixmap::fromImage(preview_->PageImage(row + 1, iconSize().width())));
}

void TPageThumbnails::FollowPage() {
    if (!preview_)
        return;
    const QSignalBlocker blocker(this);
    setCurrentRow(preview_->CurrentPage() - 1);
}

} // namespace numerilo

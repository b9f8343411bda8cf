#include "print/PreviewWindow.h"
#include "ui_PreviewWindow.h"

#include "print/PrintJob.h"
#include "print/PagePreview.h"
#include "print/PreviewGlyphs.h"
#include "print/PrintRuns.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>

namespace numerilo {

namespace {

// The busy cursor for the lifetime of the object, restored also when an exception passes.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

constexpr int kZoomButtonWidth = 30;
constexpr int kZoomButtonGap = 2;
constexpr int kZoomRightMargin = 5;

} // namespace

PreviewWindow::PreviewWindow(PrintJob& printJob, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<::Ui::PreviewWindow>()), printJob_(printJob) {
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);

    ui->btClose->setIcon(previewGlyph(PreviewGlyphKind::Close));
    ui->btPrint->setIcon(previewGlyph(PreviewGlyphKind::Print));
    ui->btPreviousPage->setIcon(previewGlyph(PreviewGlyphKind::PreviousPage));
    ui->btNextPage->setIcon(previewGlyph(PreviewGlyphKind::NextPage));
    ui->btZoom100->setIcon(previewGlyph(PreviewGlyphKind::Zoom100));
    ui->btZoomWidth->setIcon(previewGlyph(PreviewGlyphKind::ZoomWidth));
    ui->btZoomPage->setIcon(previewGlyph(PreviewGlyphKind::ZoomPage));

    statusPages_ = new QLabel(this);
    statusPages_->setObjectName("StatusPanel0");
    statusPages_->setAccessibleDescription("Seitenzähler");
    statusPages_->setFixedWidth(120);
    statusTitle_ = new QLabel(this);
    statusTitle_->setObjectName("StatusPanel1");
    statusTitle_->setAccessibleDescription("Titel des Druckauftrags");
    ui->StatusBar->addWidget(statusPages_);
    ui->StatusBar->addWidget(statusTitle_, 1);

    ui->GmThumbnails->setPreview(ui->gmPV);

    connect(ui->btClose, &QToolButton::clicked, this, &PreviewWindow::btCloseClick);
    connect(ui->btPrint, &QToolButton::clicked, this, &PreviewWindow::btPrintClick);
    connect(ui->btPreviousPage, &QToolButton::clicked, this, &PreviewWindow::btPreviousPageClick);
    connect(ui->btNextPage, &QToolButton::clicked, this, &PreviewWindow::btNextPageClick);
    connect(ui->btZoom100, &QToolButton::clicked, this, &PreviewWindow::btZoom100Click);
    connect(ui->btZoomWidth, &QToolButton::clicked, this, &PreviewWindow::btZoomWidthClick);
    connect(ui->btZoomPage, &QToolButton::clicked, this, &PreviewWindow::btZoomPageClick);
    connect(ui->gmPV, &PagePreview::mouseDown, this, &PreviewWindow::GMPVMouseDown);
    connect(ui->gmPV, &PagePreview::pageChanged, this, &PreviewWindow::gmPVPageChanged);

    // Keys reach the window before its controls: Esc closes from anywhere.
    qApp->installEventFilter(this);
    formCreate();
}

PreviewWindow::~PreviewWindow() {
    qApp->removeEventFilter(this);
}

void PreviewWindow::formCreate() {
    const BusyCursor busy;
    printJob_.attachPreview(ui->gmPV);
    PagePreview& pv = *ui->gmPV;
    pv.beginUpdate();
    pv.setJobTitle("Formular");
    pv.document().setPaper(PaperSize::A4, Orientation::Portrait);
    pv.zoomToWidth();
    pv.endUpdate();
}

void PreviewWindow::showDocument(const std::string& documentName) {
    loadDocument(documentName);
    // Maximised, also where no window manager acts on the state.
    if (const QScreen* screen = this->screen())
        setGeometry(screen->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
    exec();
    ui->gmPV->clearDocument();
}

void PreviewWindow::loadDocument(const std::string& documentName) {
    {
        const BusyCursor busy;
        PagePreview& pv = *ui->gmPV;
        pv.clearDocument();
        pv.beginUpdate();
        printJob_.renderDocument(documentName);
        pv.endUpdate();
    }
    updatePageControls();
}

void PreviewWindow::updatePageControls() {
    PagePreview& pv = *ui->gmPV;
    const bool severalPages = pv.pageCount() >= 2;
    ui->GmThumbnails->setVisible(severalPages);
    ui->btPreviousPage->setEnabled(severalPages);
    ui->btNextPage->setEnabled(severalPages);
    pv.gotoPage(1);
    statusTitle_->setText(" " + pv.jobTitle());
    statusPages_->setText(QString("Seite 1 von %1").arg(pv.pageCount()));
}

int PreviewWindow::printCopies(QPrinter& printer) {
    PagePreview& pv = *ui->gmPV;
    const auto runs = printRuns(printer.copyCount(), printer.printRange() == QPrinter::AllPages,
                                printer.fromPage(), printer.toPage(), pv.pageCount());
    // Each run prints one copy: the dialog also set the printer's own copy count, which would
    // otherwise multiply every run.
    printer.setCopyCount(1);
    for (const PrintRun& run : runs)
        pv.printRange(printer, run.from, run.to);
    return int(runs.size());
}

PagePreview* PreviewWindow::preview() const {
    return ui->gmPV;
}

QString PreviewWindow::statusText(int panel) const {
    return panel == 0 ? statusPages_->text() : statusTitle_->text();
}

bool PreviewWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this &&
        formKeyDown(static_cast<QKeyEvent*>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}

bool PreviewWindow::formKeyDown(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    return false;
}

void PreviewWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    formResize();
}

void PreviewWindow::formResize() {
    // The zoom buttons stay at the right end of the toolbar.
    const int width = ui->pnTop->contentsRect().width();
    const int zoomPage = width - kZoomButtonWidth - kZoomRightMargin;
    const int step = kZoomButtonWidth + kZoomButtonGap;
    ui->btZoomPage->move(zoomPage, ui->btZoomPage->y());
    ui->btZoomWidth->move(zoomPage - step, ui->btZoomWidth->y());
    ui->btZoom100->move(zoomPage - 2 * step, ui->btZoom100->y());
    ui->gmPV->zoomToWidth();
}

void PreviewWindow::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    // The window has no title bar; a one-pixel border sets it off.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void PreviewWindow::btCloseClick() {
    close();
}

void PreviewWindow::btPrintClick() {
    PagePreview& pv = *ui->gmPV;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(pv.jobTitle());
    printer.setCollateCopies(true);
    printer.setFromTo(1, pv.pageCount());
    QPrintDialog dlgPrint(&printer, this);
    dlgPrint.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dlgPrint.setMinMax(1, pv.pageCount());
    if (dlgPrint.exec() != QDialog::Accepted)
        return;
    printCopies(printer);
}

void PreviewWindow::btPreviousPageClick() {
    ui->gmPV->previousPage();
}

void PreviewWindow::btNextPageClick() {
    ui->gmPV->nextPage();
}

void PreviewWindow::btZoom100Click() {
    ui->gmPV->setZoomPercent(100);
}

void PreviewWindow::btZoomWidthClick() {
    ui->gmPV->zoomToWidth();
}

void PreviewWindow::btZoomPageClick() {
    ui->gmPV->zoomToPage();
}

void PreviewWindow::GMPVMouseDown(Qt::MouseButton button) {
    if (button == Qt::LeftButton)
        ui->gmPV->zoomIn();
    else
        ui->gmPV->zoomOut();
}

void PreviewWindow::gmPVPageChanged() {
    PagePreview& pv = *ui->gmPV;
    statusPages_->setText(QString("Seite %1 von %2").arg(pv.currentPage()).arg(pv.pageCount()));
}

} // namespace numerilo

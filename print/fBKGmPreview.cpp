/*
 * A frameless, maximised preview dialog shows a print job's pages with thumbnails, paging and zoom
 * buttons, and prints them through the system print dialog. The constructor calls FormCreate,
 * which attaches the preview to the print job. ShowDocument then has the job render the named
 * document, refreshes the controls, runs the dialog modally and empties the preview when it
 * closes. Printing splits the chosen copies and range into runs, each printed as one copy.
 */
#include "print/fBKGmPreview.h"
#include "ui_fBKGmPreview.h"

#include "print/BKGmPrint.h"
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
class TBusyCursor {
public:
    // Qt keeps override cursors on a stack, so each construction pushes one wait cursor and each
    // destruction pops it. Copying is deleted so that one push is never popped twice.
    TBusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TBusyCursor() { QApplication::restoreOverrideCursor(); }
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;
};

// Pixel geometry of the three zoom buttons, used by FormResize to pin them to the toolbar's right
// edge.
constexpr int ZoomButtonWidth = 30;
constexpr int ZoomButtonGap = 2;
constexpr int ZoomRightMargin = 5;

} // namespace

TfrmBKGmPreview::TfrmBKGmPreview(TBKGmPrint& printJob, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<::Ui::TfrmBKGmPreview>()), printJob_(printJob) {
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);

    ui->btClose->setIcon(PreviewGlyph(TPreviewGlyph::Close));
    ui->btPrint->setIcon(PreviewGlyph(TPreviewGlyph::Print));
    ui->btPreviousPage->setIcon(PreviewGlyph(TPreviewGlyph::PreviousPage));
    ui->btNextPage->setIcon(PreviewGlyph(TPreviewGlyph::NextPage));
    ui->btZoom100->setIcon(PreviewGlyph(TPreviewGlyph::Zoom100));
    ui->btZoomWidth->setIcon(PreviewGlyph(TPreviewGlyph::ZoomWidth));
    ui->btZoomPage->setIcon(PreviewGlyph(TPreviewGlyph::ZoomPage));

    // The fixed width keeps the page counter from shifting the title, and stretch 1 gives the
    // title all the remaining room.
    statusPages_ = new QLabel(this);
    statusPages_->setObjectName("StatusPanel0");
    statusPages_->setAccessibleDescription("Seitenzähler");
    statusPages_->setFixedWidth(120);
    statusTitle_ = new QLabel(this);
    statusTitle_->setObjectName("StatusPanel1");
    statusTitle_->setAccessibleDescription("Titel des Druckauftrags");
    ui->StatusBar->addWidget(statusPages_);
    ui->StatusBar->addWidget(statusTitle_, 1);

    ui->GmThumbnails->SetPreview(ui->gmPV);

    connect(ui->btClose, &QToolButton::clicked, this, &TfrmBKGmPreview::btCloseClick);
    connect(ui->btPrint, &QToolButton::clicked, this, &TfrmBKGmPreview::btPrintClick);
    connect(ui->btPreviousPage, &QToolButton::clicked, this, &TfrmBKGmPreview::btPreviousPageClick);
    connect(ui->btNextPage, &QToolButton::clicked, this, &TfrmBKGmPreview::btNextPageClick);
    connect(ui->btZoom100, &QToolButton::clicked, this, &TfrmBKGmPreview::btZoom100Click);
    connect(ui->btZoomWidth, &QToolButton::clicked, this, &TfrmBKGmPreview::btZoomWidthClick);
    connect(ui->btZoomPage, &QToolButton::clicked, this, &TfrmBKGmPreview::btZoomPageClick);
    connect(ui->gmPV, &TPagePreview::MouseDown, this, &TfrmBKGmPreview::GMPVMouseDown);
    connect(ui->gmPV, &TPagePreview::PageChanged, this, &TfrmBKGmPreview::gmPVPageChanged);

    // Keys reach the window before its controls: Esc closes from anywhere.
    qApp->installEventFilter(this);
    // FormCreate runs after the connections, so the preview is attached to the print job before
    // ShowDocument can render anything.
    FormCreate();
}

TfrmBKGmPreview::~TfrmBKGmPreview() {
    qApp->removeEventFilter(this);
}

void TfrmBKGmPreview::FormCreate() {
    const TBusyCursor busy;
    printJob_.AttachPreview(ui->gmPV);
    TPagePreview& pv = *ui->gmPV;
    pv.BeginUpdate();
    pv.SetJobTitle("Formular");
    pv.Document().SetPaper(TPaperSize::A4, TOrientation::Portrait);
    pv.ZoomToWidth();
    pv.EndUpdate();
}

void TfrmBKGmPreview::ShowDocument(const std::string& documentName) {
    // The document loads before the window shows, so the controls and counter are right from the
    // first paint. exec() blocks until the dialog closes, and only then is the preview emptied.
    LoadDocument(documentName);
    // Maximised, also where no window manager acts on the state.
    if (const QScreen* screen = this->screen())
        setGeometry(screen->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
    exec();
    ui->gmPV->ClearDocument();
}

void TfrmBKGmPreview::LoadDocument(const std::string& documentName) {
    {
        const TBusyCursor busy;
        TPagePreview& pv = *ui->gmPV;
        // The preview is cleared before rendering, so a second document replaces the first instead
        // of adding to it.
        pv.ClearDocument();
        pv.BeginUpdate();
        printJob_.RenderDocument(documentName);
        pv.EndUpdate();
    }
    // This runs after the inner block, when the busy cursor has already been restored.
    UpdatePageControls();
}

void TfrmBKGmPreview::UpdatePageControls() {
    TPagePreview& pv = *ui->gmPV;
    // Thumbnails and paging buttons are only useful with two pages or more; a single page hides
    // and disables them.
    const bool severalPages = pv.PageCount() >= 2;
    ui->GmThumbnails->setVisible(severalPages);
    ui->btPreviousPage->setEnabled(severalPages);
    ui->btNextPage->setEnabled(severalPages);
    // Each newly loaded document opens on page 1, which the counter text below matches.
    pv.GotoPage(1);
    statusTitle_->setText(" " + pv.JobTitle());
    statusPages_->setText(QString("Seite 1 von %1").arg(pv.PageCount()));
}

int TfrmBKGmPreview::PrintCopies(QPrinter& printer) {
    TPagePreview& pv = *ui->gmPV;
    // copyCount() is read here, before setCopyCount(1) below resets it.
    const auto runs = PrintRuns(printer.copyCount(), printer.printRange() == QPrinter::AllPages,
                                printer.fromPage(), printer.toPage(), pv.PageCount());
    // Each run prints one copy: the dialog also set the printer's own copy count, which would
    // otherwise multiply every run.
    printer.setCopyCount(1);
    for (const TPrintRun& run : runs)
        pv.PrintRange(printer, run.From, run.To);
    return int(runs.size());
}

TPagePreview* TfrmBKGmPreview::Preview() const {
    return ui->gmPV;
}

QString TfrmBKGmPreview::StatusText(int panel) const {
    return panel == 0 ? statusPages_->text() : statusTitle_->text();
}

bool TfrmBKGmPreview::eventFilter(QObject* watched, QEvent* event) {
    // The filter sees events for every object in the application, so only key presses for widgets
    // inside this dialog's window are handled. Returning true consumes the key.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this &&
        FormKeyDown(static_cast<QKeyEvent*>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}

bool TfrmBKGmPreview::FormKeyDown(QKeyEvent* event) {
    // Only Esc is handled; other keys return false and reach their control as usual.
    if (event->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    return false;
}

void TfrmBKGmPreview::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    FormResize();
}

void TfrmBKGmPreview::FormResize() {
    // The zoom buttons stay at the right end of the toolbar.
    const int width = ui->pnTop->contentsRect().width();
    // A toolbar 800 px wide, for example, puts ZoomPage at 765, ZoomWidth at 733 and Zoom100 at
    // 701, each 32 px apart; the buttons keep their y.
    const int zoomPage = width - ZoomButtonWidth - ZoomRightMargin;
    const int step = ZoomButtonWidth + ZoomButtonGap;
    ui->btZoomPage->move(zoomPage, ui->btZoomPage->y());
    ui->btZoomWidth->move(zoomPage - step, ui->btZoomWidth->y());
    ui->btZoom100->move(zoomPage - 2 * step, ui->btZoom100->y());
    // Every resize refits the page to the width, replacing any 100 % or whole-page zoom chosen
    // before.
    ui->gmPV->ZoomToWidth();
}

void TfrmBKGmPreview::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    // The window has no title bar; a one-pixel border sets it off.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    // The border is drawn after the base paint so it lies on top. Shrinking the rect by one pixel
    // keeps the right and bottom lines inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TfrmBKGmPreview::btCloseClick() {
    close();
}

void TfrmBKGmPreview::btPrintClick() {
    TPagePreview& pv = *ui->gmPV;
    // The dialog starts on the full page range. PrintPageRange lets the user narrow it, and
    // setMinMax keeps it within 1..PageCount. Cancelling prints nothing.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(pv.JobTitle());
    printer.setCollateCopies(true);
    printer.setFromTo(1, pv.PageCount());
    QPrintDialog dlgPrint(&printer, this);
    dlgPrint.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dlgPrint.setMinMax(1, pv.PageCount());
    if (dlgPrint.exec() != QDialog::Accepted)
        return;
    PrintCopies(printer);
}

void TfrmBKGmPreview::btPreviousPageClick() {
    ui->gmPV->PreviousPage();
}

void TfrmBKGmPreview::btNextPageClick() {
    ui->gmPV->NextPage();
}

void TfrmBKGmPreview::btZoom100Click() {
    ui->gmPV->SetZoomPercent(100);
}

void TfrmBKGmPreview::btZoomWidthClick() {
    ui->gmPV->ZoomToWidth();
}

void TfrmBKGmPreview::btZoomPageClick() {
    ui->gmPV->ZoomToPage();
}

void TfrmBKGmPreview::GMPVMouseDown(Qt::MouseButton button) {
    // The left button zooms in; every other button zooms out.
    if (button == Qt::LeftButton)
        ui->gmPV->ZoomIn();
    else
        ui->gmPV->ZoomOut();
}

void TfrmBKGmPreview::gmPVPageChanged() {
    TPagePreview& pv = *ui->gmPV;
    // Keeps the counter in step whenever the preview reports a page change.
    statusPages_->setText(QString("Seite %1 von %2").arg(pv.CurrentPage()).arg(pv.PageCount()));
}

} // namespace numerilo

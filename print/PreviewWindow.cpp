// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PreviewWindow.h"
#include "ui_PreviewWindow.h"

#include "print/PagePreview.h"
#include "print/PreviewGlyphs.h"
#include "print/PrintJob.h"
#include "print/PrintRuns.h"
#include "widgets/OwnPalette.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>

namespace numerilo {

namespace {

// Printing into a file, Qt's print dialog proposes the document's name as a PDF in the working
// or home folder, but on X11 only; elsewhere (Wayland) it proposes the bare folder, which the
// dialog then refuses as a folder. The same name is proposed everywhere.
void proposeFileName(QPrintDialog& dialog, const QString& documentName) {
    // Qt's dialog names its file field "filename"; when no such field exists, the field text is
    // not a folder, or the name is empty, the dialog keeps its own proposal. For example, "/tmp"
    // becomes "/tmp/Formular.pdf", and "/tmp/" gets no second slash.
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    if (!field || documentName.isEmpty() || !QFileInfo(field->text()).isDir())
        return;
    QString name = field->text();
    if (!name.endsWith(QLatin1Char('/')))
        name += QLatin1Char('/');
    field->setText(name + documentName + QStringLiteral(".pdf"));
}

// The busy cursor for the lifetime of the object, restored also when an exception passes.
class BusyCursor {
public:
    // The override cursor is pushed here and popped in the destructor, so nested BusyCursor
    // objects stack and unwind in order.
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    // Copying is refused, so each object restores exactly the one cursor it set.
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// Pixel sizes that alignZoomButtons uses to place the three zoom buttons from the toolbar's right
// edge.
constexpr int kZoomButtonWidth = 30;
constexpr int kZoomButtonGap = 2;
constexpr int kZoomRightMargin = 5;

} // namespace

PreviewWindow::PreviewWindow(PrintJob& printJob, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<::Ui::PreviewWindow>()), printJob_(printJob) {
    ui_->setupUi(this);
    // A dialog of the main window for the window manager too (WM_TRANSIENT_FOR): minimised and
    // brought back with it, never left alone above a window that takes no input.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    useOwnPalette(*this);

    ui_->closeButton->setIcon(previewIcon(PreviewGlyph::Close));
    ui_->printButton->setIcon(previewIcon(PreviewGlyph::Print));
    ui_->previousPageButton->setIcon(previewIcon(PreviewGlyph::PreviousPage));
    ui_->nextPageButton->setIcon(previewIcon(PreviewGlyph::NextPage));
    ui_->zoom100Button->setIcon(previewIcon(PreviewGlyph::Zoom100));
    ui_->zoomWidthButton->setIcon(previewIcon(PreviewGlyph::ZoomWidth));
    ui_->zoomPageButton->setIcon(previewIcon(PreviewGlyph::ZoomPage));

    // The labels have this window as parent, so Qt deletes them with it. The counter's fixed width
    // keeps the title from shifting as the counter text changes length.
    pageCounterLabel_ = new QLabel(this);
    pageCounterLabel_->setObjectName("pageCounterLabel");
    pageCounterLabel_->setAccessibleDescription(tr("Seitenzähler"));
    pageCounterLabel_->setFixedWidth(120);
    jobTitleLabel_ = new QLabel(this);
    jobTitleLabel_->setObjectName("jobTitleLabel");
    jobTitleLabel_->setAccessibleDescription(tr("Titel des Druckauftrags"));
    ui_->statusBar->addWidget(pageCounterLabel_);
    // With stretch 1 the title label takes all the status bar width the counter leaves.
    ui_->statusBar->addWidget(jobTitleLabel_, 1);

    PagePreview* pages = ui_->pagePreview;
    // The thumbnail strip follows this page view.
    ui_->thumbnails->setPreview(pages);

    connect(ui_->closeButton, &QToolButton::clicked, this, &QWidget::close);
    connect(ui_->printButton, &QToolButton::clicked, this, &PreviewWindow::printDocument);
    connect(ui_->previousPageButton, &QToolButton::clicked, pages, &PagePreview::previousPage);
    connect(ui_->nextPageButton, &QToolButton::clicked, pages, &PagePreview::nextPage);
    // Because pages is the context object, the connection ends if the page view is destroyed
    // before the button.
    connect(ui_->zoom100Button, &QToolButton::clicked, pages,
            [pages] { pages->setZoomPercent(100); });
    connect(ui_->zoomWidthButton, &QToolButton::clicked, pages, &PagePreview::zoomToWidth);
    connect(ui_->zoomPageButton, &QToolButton::clicked, pages, &PagePreview::zoomToPage);
    connect(pages, &PagePreview::pagePressed, this, &PreviewWindow::zoomByMouse);
    connect(pages, &PagePreview::pageChanged, this, &PreviewWindow::showPageCounter);

    // Keys reach the window before its controls: Esc closes from anywhere.
    qApp->installEventFilter(this);
    // Attaching the page view to the job here lets showDocument render into it without further
    // setup.
    prepareEmptyPage();
}

PreviewWindow::~PreviewWindow() {
    // The filter sits on the whole application, so it must be removed before this object is gone,
    // or later events would reach a destroyed window.
    qApp->removeEventFilter(this);
}

void PreviewWindow::prepareEmptyPage() {
    // The busy cursor covers only this function and is restored when it returns or throws.
    const BusyCursor busy;
    printJob_.attachPreview(ui_->pagePreview);
    PagePreview& pages = *ui_->pagePreview;
    pages.beginUpdate();
    pages.setJobTitle("Formular");
    pages.document().setPaper(PaperSize::A4, Orientation::Portrait);
    pages.zoomToWidth();
    pages.endUpdate();
}

// exec() blocks until the window closes. Clearing afterwards drops the rendered pages while the
// window object may still live on.
void PreviewWindow::showDocument(const std::string& documentName) {
    loadDocument(documentName);
    // Maximised, also where no window manager acts on the state.
    if (const QScreen* screen = this->screen())
        setGeometry(screen->availableGeometry());
    // The geometry is set first, so the window fills the screen's free area even where the
    // maximised state is ignored.
    setWindowState(windowState() | Qt::WindowMaximized);
    exec();
    ui_->pagePreview->clearDocument();
}

void PreviewWindow::loadDocument(const std::string& documentName) {
    {
        // The inner scope ends the busy cursor once rendering is done, before the controls are
        // updated.
        const BusyCursor busy;
        PagePreview& pages = *ui_->pagePreview;
        // Clearing first keeps pages of an earlier document from mixing with the new one.
        // renderDocument draws only while the job has a canvas attached, which prepareEmptyPage
        // did.
        pages.clearDocument();
        pages.beginUpdate();
        printJob_.renderDocument(documentName);
        pages.endUpdate();
    }
    updatePageControls();
}

void PreviewWindow::updatePageControls() {
    PagePreview& pages = *ui_->pagePreview;
    // A one-page document hides the thumbnails and disables both page buttons; from two pages on
    // they are shown and enabled.
    const bool severalPages = pages.pageCount() >= 2;
    ui_->thumbnails->setVisible(severalPages);
    ui_->previousPageButton->setEnabled(severalPages);
    ui_->nextPageButton->setEnabled(severalPages);
    pages.gotoPage(1);
    jobTitleLabel_->setText(" " + pages.jobTitle());
    // The counter text matches the gotoPage(1) call above it.
    pageCounterLabel_->setText(tr("Seite 1 von %1").arg(pages.pageCount()));
}

std::optional<int> PreviewWindow::printCopies(QPrinter& printer) {
    PagePreview& pages = *ui_->pagePreview;
    // For example, 3 copies of all 4 pages give three runs {1, 4}. A printer then gets three jobs
    // and 3 is returned; a file gets one job and 1 is returned.
    const auto runs = printRuns(printer.copyCount(), printer.printRange() == QPrinter::AllPages,
                                printer.fromPage(), printer.toPage(), pages.pageCount());
    // Each run prints one copy: the dialog also set the printer's own copy count, which would
    // otherwise multiply every run.
    printer.setCopyCount(1);
    // No runs, such as a document without pages or a range outside it, returns 0. That is a value,
    // not a failure.
    if (runs.empty())
        return 0;
    if (!printer.outputFileName().isEmpty())
        return pages.printRunsAsOneJob(printer, runs) ? std::optional(1) : std::nullopt;
    // The first run that cannot be printed stops the loop, and later runs are not tried.
    for (const PrintRun& run : runs)
        if (!pages.printRange(printer, run.from, run.to))
            return std::nullopt;
    return int(runs.size());
}

PagePreview* PreviewWindow::pagePreview() const {
    return ui_->pagePreview;
}

QString PreviewWindow::pageCounterText() const {
    return pageCounterLabel_->text();
}

QString PreviewWindow::jobTitleText() const {
    return jobTitleLabel_->text();
}

bool PreviewWindow::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses in widgets of this window are handled. Keys in another top-level window,
    // such as the print dialog, go their own way, so Esc there closes only that dialog.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this &&
        closeOnEscape(static_cast<QKeyEvent*>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}

bool PreviewWindow::closeOnEscape(const QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    return false;
}

void PreviewWindow::resizeEvent(QResizeEvent* event) {
    // The base class runs first so the toolbar has its new size before the buttons are placed.
    QDialog::resizeEvent(event);
    alignZoomButtons();
    // Each resize refits the page to the new width, whatever zoom was chosen before.
    ui_->pagePreview->zoomToWidth();
}

void PreviewWindow::alignZoomButtons() {
    // For example, a width of 400 puts the page button at x 365, the width button at 333 and the
    // 100% button at 301; each keeps its y.
    const int width = ui_->toolBar->contentsRect().width();
    const int zoomPage = width - kZoomButtonWidth - kZoomRightMargin;
    const int step = kZoomButtonWidth + kZoomButtonGap;
    ui_->zoomPageButton->move(zoomPage, ui_->zoomPageButton->y());
    ui_->zoomWidthButton->move(zoomPage - step, ui_->zoomWidthButton->y());
    ui_->zoom100Button->move(zoomPage - 2 * step, ui_->zoom100Button->y());
}

void PreviewWindow::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    // The window has no title bar; a one-pixel border sets it off.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    // Shrinking the rectangle by one pixel keeps the right and bottom lines inside the widget,
    // since a one-pixel outline is drawn one pixel wider than the rectangle.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void PreviewWindow::printDocument() {
    const PagePreview& pages = *ui_->pagePreview;
    // The page range is preset to the whole document, and setMinMax below keeps the dialog's
    // choices within 1 to pageCount.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(pages.jobTitle());
    printer.setCollateCopies(true);
    printer.setFromTo(1, pages.pageCount());
    QPrintDialog dialog(&printer, this);
    // The proposal must be in place before exec, while the dialog's file field still holds Qt's
    // default.
    proposeFileName(dialog, printer.docName());
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setMinMax(1, pages.pageCount());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Only nullopt counts as failure; an optional holding 0 passes without a warning. The message
    // names the file when printing went to one.
    if (!printCopies(printer))
        QMessageBox::warning(this, tr("Drucken"),
                             printer.outputFileName().isEmpty()
                                 ? tr("Das Aufgabenblatt konnte nicht gedruckt werden.")
                                 : tr("Die Datei \"%1\" konnte nicht geschrieben werden.")
                                       .arg(printer.outputFileName()));
}

void PreviewWindow::zoomByMouse(Qt::MouseButton button) {
    // Any button other than the left one, such as the right or middle, zooms out.
    if (button == Qt::LeftButton)
        ui_->pagePreview->zoomIn();
    else
        ui_->pagePreview->zoomOut();
}

// Runs on each pageChanged signal from the page view.
void PreviewWindow::showPageCounter() {
    const PagePreview& pages = *ui_->pagePreview;
    pageCounterLabel_->setText(
        tr("Seite %1 von %2").arg(pages.currentPage()).arg(pages.pageCount()));
}

} // namespace numerilo

// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The print preview window offscreen: page controls for one and two pages, status texts, zoom
// by mouse, buttons and resize, Esc from any control, the whole showPreview path, printing
// copies into a file and the name prompt.

#include "print/NamePrompt.h"
#include "print/PagePreview.h"
#include "print/PreviewWindow.h"
#include "print/PrintJob.h"
#include "tasks/Series.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <stdexcept>

using namespace numerilo;

namespace {

// A full series whose first task was solved at the computer.
Series fullSeries() {
    // Seed 99 with one task presented and answered right, then filled up: 40 tasks, 1 of them
    // solved, which showPreviewRunsAndReleasesTheWindow checks afterwards.
    Series set(99);
    set.presentNext();
    set.answeredRight();
    set.fillUp();
    return set;
}

// Runs action on the modal dialog as soon as it is up.
void whenModal(std::function<void(QWidget*)> action) {
    // The timer has no parent and polls every 10 ms until a modal widget is active. It is stopped
    // and handed to deleteLater before the action runs, so the running slot is not deleted under
    // itself. The call must come before the call that opens the modal, because that call blocks in
    // its own event loop; if no modal ever appears, the timer keeps polling.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            action(modal);
        }
    });
    timer->start();
}

// Looks only at the first page and only for an exact match of a whole text.
bool anyTextOnPage(const PagePreview& preview, const std::string& text) {
    for (const CanvasOp& op : preview.document().page(0))
        if (op.text == text)
            return true;
    return false;
}

} // namespace

// The slots are declared here and defined below; each builds its own series, job and window.
class TestPreviewWindow : public QObject {
    Q_OBJECT

private slots:
    void onePageHidesThumbnails();
    void twoPagesShowThumbnailsAndPageButtons();
    void zoomByMouse();
    void zoomButtonsAndResize();
    void doubleClickZoomsTwoSteps_data();
    void doubleClickZoomsTwoSteps();
    void pageWidthNeedsNoHorizontalScrollBar_data();
    void pageWidthNeedsNoHorizontalScrollBar();
    void escClosesFromAnyControl_data();
    void escClosesFromAnyControl();
    void showPreviewRunsAndReleasesTheWindow();
    void failedRenderingRestoresCursor();
    void printCopiesIntoOneFile_data();
    void printCopiesIntoOneFile();
    void printIntoAnUnwritableFileFails();
    void printDialogProposesAFile();
    void namePrompt_data();
    void namePrompt();
};

void TestPreviewWindow::onePageHidesThumbnails() {
    Series set = fullSeries();
    int asked = 0;
    // The name callback counts its calls, so the test can show when the document asks for the
    // name.
    PrintJob job(set, [&] {
        ++asked;
        return std::string("Tom");
    });
    PreviewWindow window(job);
    QCOMPARE(window.windowTitle(), QString("Druckvorschau"));
    QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(window.pagePreview()->jobTitle(), QString("Formular"));

    window.loadDocument("Aufgabenblatt");
    // Loading the document asks for the name exactly once and draws it onto the page.
    QCOMPARE(asked, 1);
    QVERIFY(anyTextOnPage(*window.pagePreview(), "Tom"));
    QCOMPARE(window.pagePreview()->pageCount(), 1);
    // With one page the thumbnail list is hidden and both page buttons are disabled.
    QVERIFY(window.findChild<QWidget*>("thumbnails")->isHidden());
    QVERIFY(!window.findChild<QToolButton*>("previousPageButton")->isEnabled());
    QVERIFY(!window.findChild<QToolButton*>("nextPageButton")->isEnabled());
    QCOMPARE(window.pageCounterText(), QString("Seite 1 von 1"));
    // The job title text begins with a blank.
    QCOMPARE(window.jobTitleText(), QString(" Aufgabenblatt"));
}

void TestPreviewWindow::twoPagesShowThumbnailsAndPageButtons() {
    Series set = fullSeries();
    PrintJob job(set, [] { return std::string(); });
    PreviewWindow window(job);
    window.resize(900, 700);
    window.loadDocument("Aufgabenblatt");
    // A second page, as a longer document would have.
    PagePreview& preview = *window.pagePreview();
    // A page added by hand between beginUpdate and endUpdate; updatePageControls must then be
    // called, or the thumbnails and buttons would still count one page.
    preview.beginUpdate();
    preview.document().newPage();
    preview.canvas().drawTextLeft(3, 3, "Seite zwei");
    preview.endUpdate();
    window.updatePageControls();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    auto* thumbnails = window.findChild<QListWidget*>("thumbnails");
    QVERIFY(thumbnails->isVisible());
    QCOMPARE(thumbnails->count(), 2);
    QCOMPARE(thumbnails->item(0)->text(), QString("Seite 1"));
    QCOMPARE(thumbnails->item(1)->text(), QString("Seite 2"));
    QVERIFY(!thumbnails->item(1)->icon().isNull());
    QCOMPARE(window.pageCounterText(), QString("Seite 1 von 2"));

    auto* next = window.findChild<QToolButton*>("nextPageButton");
    auto* previous = window.findChild<QToolButton*>("previousPageButton");
    // With two pages both buttons are enabled, even on the first page.
    QVERIFY(next->isEnabled() && previous->isEnabled());
    QTest::mouseClick(next, Qt::LeftButton);
    // QTRY waits because the page change may only arrive through the event loop.
    QTRY_COMPARE(window.pageCounterText(), QString("Seite 2 von 2"));
    QCOMPARE(thumbnails->currentRow(), 1);
    QTest::mouseClick(previous, Qt::LeftButton);
    QTRY_COMPARE(window.pageCounterText(), QString("Seite 1 von 2"));
    // Choosing a thumbnail drives the preview; rows count from 0 and pages from 1, so row 1 is
    // page 2.
    thumbnails->setCurrentRow(1);
    QTRY_COMPARE(preview.currentPage(), 2);
}

void TestPreviewWindow::zoomByMouse() {
    Series set = fullSeries();
    PrintJob job(set, [] { return std::string(); });
    PreviewWindow window(job);
    window.resize(1000, 800);
    window.loadDocument("Aufgabenblatt");
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    PagePreview& preview = *window.pagePreview();
    QWidget* page = preview.pageViewport();

    const int start = preview.zoomPercent();
    // A left click zooms in at the clicked point.
    QTest::mouseClick(page, Qt::LeftButton, {}, QPoint(200, 200));
    const int zoomedIn = preview.zoomPercent();
    QVERIFY2(zoomedIn > start, qPrintable(QString("%1 -> %2").arg(start).arg(zoomedIn)));
    // Two right clicks are needed to get below the start: the first only undoes the zoom in.
    QTest::mouseClick(page, Qt::RightButton, {}, QPoint(200, 200));
    QTest::mouseClick(page, Qt::RightButton, {}, QPoint(200, 200));
    QVERIFY(preview.zoomPercent() < start);
    // A middle click must leave the zoom more than one percent below the start.
    QTest::mouseClick(page, Qt::MiddleButton, {}, QPoint(200, 200));
    QVERIFY(preview.zoomPercent() < start - 1);
}

void TestPreviewWindow::zoomButtonsAndResize() {
    Series set = fullSeries();
    PrintJob job(set, [] { return std::string(); });
    PreviewWindow window(job);
    window.resize(1000, 700);
    window.loadDocument("Aufgabenblatt");
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    PagePreview& preview = *window.pagePreview();

    // zoom100 gives exactly 100; page width and whole page are computed from the view's size.
    QTest::mouseClick(window.findChild<QToolButton*>("zoom100Button"), Qt::LeftButton);
    QCOMPARE(preview.zoomPercent(), 100);
    QTest::mouseClick(window.findChild<QToolButton*>("zoomWidthButton"), Qt::LeftButton);
    const int width = preview.zoomPercent();
    QTest::mouseClick(window.findChild<QToolButton*>("zoomPageButton"), Qt::LeftButton);
    const int whole = preview.zoomPercent();
    // A portrait page in a wide window: the whole page needs a smaller zoom than its width.
    QVERIFY2(whole < width, qPrintable(QString("page %1, width %2").arg(whole).arg(width)));

    // Any change of size returns to page width, and the zoom buttons keep to the right end.
    QTest::mouseClick(window.findChild<QToolButton*>("zoom100Button"), Qt::LeftButton);
    // The window is resized after zooming to 100, so a result other than 100 that equals a fresh
    // zoomToWidth proves the resize went back to page width.
    window.resize(800, 600);
    QTRY_COMPARE(window.width(), 800);
    const int afterResize = preview.zoomPercent();
    preview.zoomToWidth();
    QCOMPARE(afterResize, preview.zoomPercent());
    QVERIFY(afterResize != 100);
    const int toolbar = window.findChild<QWidget*>("toolBar")->width();
    // The buttons sit 32 pixels apart, measured from the toolbar's right edge, so they move along
    // with any resize.
    QCOMPARE(window.findChild<QToolButton*>("zoomPageButton")->x(), toolbar - 35);
    QCOMPARE(window.findChild<QToolButton*>("zoomWidthButton")->x(), toolbar - 67);
    QCOMPARE(window.findChild<QToolButton*>("zoom100Button")->x(), toolbar - 99);
}

void TestPreviewWindow::doubleClickZoomsTwoSteps_data() {
    QTest::addColumn<int>("button");
    QTest::newRow("left: in") << int(Qt::LeftButton);
    QTest::newRow("right: out") << int(Qt::RightButton);
}

// Each press is a zoom step, also the second press of a double click, which the window system
// delivers as a double-click event. The presses go through the window, as real ones do.
void TestPreviewWindow::doubleClickZoomsTwoSteps() {
    QFETCH(int, button);
    Series set = fullSeries();
    PrintJob job(set, [] { return std::string(); });
    PreviewWindow window(job);
    window.resize(1000, 800);
    window.loadDocument("Aufgabenblatt");
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    PagePreview& preview = *window.pagePreview();
    QWidget* page = preview.pageViewport();
    // The point is mapped into window coordinates, because the clicks are sent to the window
    // handle and reach the viewport the way real ones do.
    const QPoint at = page->mapTo(&window, QPoint(200, 200));
    const auto mouseButton = static_cast<Qt::MouseButton>(button);

    // Both sequences start at 100, so two single clicks and one double click can be compared.
    preview.setZoomPercent(100);
    QTest::mouseClick(window.windowHandle(), mouseButton, {}, at);
    QTest::mouseClick(window.windowHandle(), mouseButton, {}, at);
    const int twoClicks = preview.zoomPercent();
    QVERIFY(twoClicks != 100);

    preview.setZoomPercent(100);
    QTest::mouseDClick(window.windowHandle(), mouseButton, {}, at);
    // A double click must zoom as far as two separate clicks, so its second press is not lost as a
    // double-click event.
    QCOMPARE(preview.zoomPercent(), twoClicks);
}

void TestPreviewWindow::pageWidthNeedsNoHorizontalScrollBar_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("1920x1080") << QSize(1920, 1080);
    QTest::newRow("1366x768") << QSize(1366, 768);
    QTest::newRow("1100x800") << QSize(1100, 800);
    QTest::newRow("1280x1024") << QSize(1280, 1024);
    QTest::newRow("800x600") << QSize(800, 600);
}

// The fitted zoom is rounded down, so at page width the page never overflows the view.
void TestPreviewWindow::pageWidthNeedsNoHorizontalScrollBar() {
    QFETCH(QSize, size);
    Series set = fullSeries();
    PrintJob job(set, [] { return std::string(); });
    PreviewWindow window(job);
    window.loadDocument("Aufgabenblatt");
    // The size is set after the document is loaded; QTRY_COMPARE waits until the platform has
    // applied it.
    window.setGeometry(QRect(QPoint(0, 0), size));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(window.size(), size);
    // The viewport's parent is the scroll area whose scroll bars are checked.
    auto* view = qobject_cast<QAbstractScrollArea*>(window.pagePreview()->pageViewport()->parent());
    QVERIFY(view);
    QTest::mouseClick(window.findChild<QToolButton*>("zoomWidthButton"), Qt::LeftButton);
    // Lets the zoom's layout settle before the scroll bars are looked at.
    QApplication::processEvents();
    // A visible vertical scroll bar takes its width from the view, which is the case in which a
    // horizontal one could appear.
    QVERIFY(view->verticalScrollBar()->isVisible()); // a page at its width is taller than the view
    QVERIFY2(!view->horizontalScrollBar()->isVisible(),
             qPrintable(QString("zoom %1 %").arg(window.pagePreview()->zoomPercent())));
}

void TestPreviewWindow::escClosesFromAnyControl_data() {
    QTest::addColumn<QString>("control");
    QTest::newRow("page view") << QString("page");
    QTest::newRow("close button") << QString("closeButton");
    QTest::newRow("zoom button") << QString("zoomPageButton");
    QTest::newRow("window") << QString();
}

void TestPreviewWindow::escClosesFromAnyControl() {
    QFETCH(QString, control);
    Series set = fullSeries();
    PrintJob job(set, [] { return std::string(); });
    PreviewWindow window(job);
    window.loadDocument("Aufgabenblatt");
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // An empty name stands for the window itself and "page" for the viewport; any other name is
    // looked up as a child.
    QWidget* target = control.isEmpty()   ? static_cast<QWidget*>(&window)
                      : control == "page" ? window.pagePreview()->pageViewport()
                                          : window.findChild<QWidget*>(control);
    QVERIFY(target);
    // Focus is set first, so the key reaches the chosen control rather than the window.
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Escape);
    // QTRY waits because closing may happen through the event loop.
    QTRY_VERIFY(!window.isVisible());
}

void TestPreviewWindow::showPreviewRunsAndReleasesTheWindow() {
    Series set = fullSeries();
    PrintJob job(set, [] { return std::string("Ida"); });
    QPointer<PreviewWindow> seen;
    QString pageCounter, jobTitle;
    bool named = false;
    // Set up before showPreview, which blocks until the preview is closed; the closure reads
    // everything while the window is still open.
    whenModal([&](QWidget* modal) {
        seen = job.currentPreview();
        QCOMPARE(modal, static_cast<QWidget*>(seen.data()));
        // showPreview shows the window maximized and as the active modal widget.
        QVERIFY(seen->windowState() & Qt::WindowMaximized);
        pageCounter = seen->pageCounterText();
        jobTitle = seen->jobTitleText();
        named = anyTextOnPage(*seen->pagePreview(), "Ida");
        QTest::mouseClick(seen->findChild<QToolButton*>("closeButton"), Qt::LeftButton);
    });
    job.showPreview("Aufgabenblatt");
    QVERIFY(named);
    QCOMPARE(pageCounter, QString("Seite 1 von 1"));
    QCOMPARE(jobTitle, QString(" Aufgabenblatt"));
    // After closing, the QPointer is null and the job no longer holds the window, so showPreview
    // itself releases it.
    QVERIFY(seen.isNull());
    QVERIFY(job.currentPreview() == nullptr);
    // The wait cursor set for rendering has been removed.
    QVERIFY(QApplication::overrideCursor() == nullptr);
    // Nothing of the series was changed by the layout.
    QCOMPARE(set.solvedCount(), 1);
    QCOMPARE(int(set.tasks().size()), 40);
}

void TestPreviewWindow::failedRenderingRestoresCursor() {
    Series set = fullSeries();
    // The name callback throws while the page is drawn.
    PrintJob job(set, []() -> std::string { throw std::runtime_error("kein Name"); });
    bool thrown = false;
    try {
        job.showPreview("Aufgabenblatt");
    } catch (const std::runtime_error&) {
        thrown = true;
    }
    QVERIFY(thrown);
    // Even after the throw, the cursor is restored and no preview remains with the job.
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QVERIFY(job.currentPreview() == nullptr);
    // Either no top-level widget is left or none of them is modal.
    QVERIFY(QApplication::topLevelWidgets().size() == 0 || !QApplication::activeModalWidget());
}

void TestPreviewWindow::printCopiesIntoOneFile_data() {
    QTest::addColumn<int>("copies");
    QTest::addColumn<bool>("range");
    QTest::addColumn<int>("pages");
    // Pages in the file equal copies times printed pages: one copy gives 1, two copies give 2, and
    // three copies of page 1 alone give 3.
    QTest::newRow("one copy") << 1 << false << 1;
    QTest::newRow("two copies, two pages") << 2 << false << 2;
    QTest::newRow("page range, three copies") << 3 << true << 3;
}

// Printed into a file, the copies follow one another in one file and one job: a job per copy
// would write the file anew each time and leave a single copy.
void TestPreviewWindow::printCopiesIntoOneFile() {
    QFETCH(int, copies);
    QFETCH(bool, range);
    QFETCH(int, pages);
    Series set = fullSeries();
    PrintJob job(set, [] { return std::string(); });
    PreviewWindow window(job);
    window.loadDocument("Aufgabenblatt");

    QTemporaryDir dir;
    const QString file = dir.filePath("blatt.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setCopyCount(copies);
    if (range) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(1, 1);
    }
    // printCopies returns 1 in every row and sets the printer back to a single copy, because it
    // writes the copies into one job itself.
    QCOMPARE(window.printCopies(printer), std::optional<int>(1));
    QCOMPARE(printer.copyCount(), 1);
    QFile pdf(file);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    QVERIFY(bytes.startsWith("%PDF"));
    // Page objects are counted by "/Type /Page" followed by a line end, ">" or a blank, so the
    // "/Type /Pages" tree node is not counted.
    QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") +
                 bytes.count("/Type /Page>") + bytes.count("/Type /Page "),
             pages);
}

// A file that cannot be written is a failure, not a print.
void TestPreviewWindow::printIntoAnUnwritableFileFails() {
    Series set = fullSeries();
    PrintJob job(set, [] { return std::string(); });
    PreviewWindow window(job);
    window.loadDocument("Aufgabenblatt");
    QTemporaryDir dir;
    // The folder "fehlt" does not exist in the temporary directory, so the file cannot be created.
    const QString file = dir.filePath("fehlt/blatt.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setCopyCount(2);
    // A failure returns nullopt and leaves no file behind.
    QCOMPARE(window.printCopies(printer), std::nullopt);
    QVERIFY(!QFile::exists(file));
}

// Printing into a file, the print dialog proposes the worksheet's name as a PDF on every platform
// (Qt's dialog proposes only the folder off X11; these tests run on the offscreen platform).
void TestPreviewWindow::printDialogProposesAFile() {
    Series set = fullSeries();
    PrintJob job(set, [] { return std::string(); });
    PreviewWindow window(job);
    window.loadDocument("Aufgabenblatt");
    window.show();
    QString proposed;
    // Reads the proposed file name from the dialog's "filename" field, if there is one, and
    // rejects the dialog so nothing is printed.
    whenModal([&](QWidget* modal) {
        if (auto* field = modal->findChild<QLineEdit*>(QStringLiteral("filename")))
            proposed = field->text();
        static_cast<QDialog*>(modal)->reject();
    });
    // The print button opens the dialog modally; whenModal was armed before the click.
    QTest::mouseClick(window.findChild<QToolButton*>("printButton"), Qt::LeftButton);
    const QFileInfo file(proposed);
    QCOMPARE(file.fileName(), QString("Aufgabenblatt.pdf"));
    // The proposal is the worksheet's title with ".pdf", in the home folder or in the current
    // folder.
    QVERIFY2(file.dir() == QDir::home() || file.dir() == QDir::current(), qPrintable(proposed));
}

void TestPreviewWindow::namePrompt_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("button"); // "OK", "Abbrechen" or "Esc"
    QTest::addColumn<QString>("name");
    QTest::newRow("name") << QString("Anna") << QString("OK") << QString("Anna");
    // Blanks are returned as typed, not trimmed.
    QTest::newRow("blanks kept") << QString("  ") << QString("OK") << QString("  ");
    QTest::newRow("empty") << QString() << QString("OK") << QString();
    // Cancel and Esc both return an empty name, the same as an empty name confirmed with OK.
    QTest::newRow("cancelled") << QString("Anna") << QString("Abbrechen") << QString();
    QTest::newRow("escape") << QString("Anna") << QString("Esc") << QString();
}

void TestPreviewWindow::namePrompt() {
    QFETCH(QString, typed);
    QFETCH(QString, button);
    QFETCH(QString, name);
    QString title, prompt;
    QStringList buttons;
    int boxWidth = 0;
    int fieldWidth = 0;
    // Armed before askWorksheetName, which blocks until the box is closed; inside, it records
    // title, prompt, buttons and widths before typing.
    whenModal([&](QWidget* modal) {
        auto* box = qobject_cast<QInputDialog*>(modal);
        QVERIFY(box);
        title = box->windowTitle();
        prompt = box->labelText();
        for (QPushButton* b : box->findChildren<QPushButton*>())
            buttons << b->text();
        auto* edit = box->findChild<QLineEdit*>();
        // The field starts empty every time.
        QVERIFY(edit && edit->text().isEmpty());
        boxWidth = box->width();
        fieldWidth = edit->width();
        QTest::keyClicks(edit, typed);
        if (button == "Esc") {
            // Esc goes to the field and must close the box as Cancel does.
            QTest::keyClick(edit, Qt::Key_Escape);
            return;
        }
        for (QPushButton* b : box->findChildren<QPushButton*>())
            if (b->text() == button)
                QTest::mouseClick(b, Qt::LeftButton);
    });
    // A null parent is passed.
    QCOMPARE(QString::fromStdString(askWorksheetName(nullptr)), name);
    QCOMPARE(title, QString("Bitte Namen eingeben"));
    QCOMPARE(prompt, QString("Dein Name:"));
    // Sorted, because the button order depends on the platform's style.
    buttons.sort();
    QCOMPARE(buttons, QStringList({"Abbrechen", "OK"}));
    // As wide as asked, with room in the field for a long name.
    QVERIFY2(boxWidth >= 320, qPrintable(QString::number(boxWidth)));
    QVERIFY2(fieldWidth >= 290, qPrintable(QString::number(fieldWidth)));
}

// QTEST_MAIN creates the QApplication that the widgets and the print dialog need.
QTEST_MAIN(TestPreviewWindow)
#include "tst_PreviewWindow.moc"

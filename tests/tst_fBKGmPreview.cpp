// The print preview window offscreen: page controls for one and two pages, status texts, zoom
// by mouse, buttons and resize, Esc from any control, the whole ShowPreview path, print runs
// and the name prompt.

#include "print/BKGmPrint.h"
#include "print/NameInputBox.h"
#include "print/PagePreview.h"
#include "print/fBKGmPreview.h"
#include "tasks/bkAufgaben.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <stdexcept>

using namespace numerilo;

namespace {

// After FillUp the set holds 40 tasks, as showPreviewRunsAndReleasesTheWindow checks; one task is
// marked solved so a test can confirm the layout leaves the set unchanged.
TAufgaben FullSeries() {
    TAufgaben set(99);
    set.FillUp();
    set.Tasks[0].Solved = true;
    set.SolvedCount = 1;
    return set;
}

// Runs action on the modal dialog as soon as it is up.
void WhenModal(std::function<void(QWidget*)> action) {
    // Polls every 10 ms through the event loop, so it must be set up before the blocking call. The
    // timer has no parent and frees itself with deleteLater. It stops before action runs, so
    // action runs exactly once even if it starts a nested loop.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        // activeModalWidget stays null until a modal window is up, so the timer keeps polling
        // until then.
        if (QWidget* modal = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            action(modal);
        }
    });
    timer->start();
}

// Only the first page is searched, and a text matches only when it is equal as a whole.
bool AnyTextOnPage(const TPagePreview& preview, const std::string& text) {
    for (const TCanvasOp& op : preview.Document().Page(0))
        if (op.Text == text)
            return true;
    return false;
}

} // namespace

class TestBKGmPreview : public QObject {
    Q_OBJECT

private slots:
    void onePageHidesThumbnails();
    void twoPagesShowThumbnailsAndPageButtons();
    void zoomByMouse();
    void zoomButtonsAndResize();
    void escClosesFromAnyControl_data();
    void escClosesFromAnyControl();
    void showPreviewRunsAndReleasesTheWindow();
    void failedRenderingRestoresCursor();
    void printCopiesOneCopyPerRun_data();
    void printCopiesOneCopyPerRun();
    void nameInputBox_data();
    void nameInputBox();
};

void TestBKGmPreview::onePageHidesThumbnails() {
    TAufgaben set = FullSeries();
    int asked = 0;
    // The name callback counts its calls, so the test can show LoadDocument asks exactly once and
    // puts the answer on the page.
    TBKGmPrint job(set, [&] {
        ++asked;
        return std::string("Tom");
    });
    TfrmBKGmPreview window(job);
    QCOMPARE(window.windowTitle(), QString("Druckvorschau"));
    QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
    // The job title is already set before any document is loaded.
    QCOMPARE(window.Preview()->JobTitle(), QString("Formular"));

    window.LoadDocument("Aufgabenblatt");
    QCOMPARE(asked, 1);
    QVERIFY(AnyTextOnPage(*window.Preview(), "Tom"));
    QCOMPARE(window.Preview()->PageCount(), 1);
    QVERIFY(window.findChild<QWidget*>("GmThumbnails")->isHidden());
    QVERIFY(!window.findChild<QToolButton*>("btPreviousPage")->isEnabled());
    QVERIFY(!window.findChild<QToolButton*>("btNextPage")->isEnabled());
    QCOMPARE(window.StatusText(0), QString("Seite 1 von 1"));
    // The second status field carries the document name with a leading space.
    QCOMPARE(window.StatusText(1), QString(" Aufgabenblatt"));
}

void TestBKGmPreview::twoPagesShowThumbnailsAndPageButtons() {
    TAufgaben set = FullSeries();
    TBKGmPrint job(set, [] { return std::string(); });
    TfrmBKGmPreview window(job);
    // The size is set before showing so the thumbnail list has room to be visible.
    window.resize(900, 700);
    window.LoadDocument("Aufgabenblatt");
    // A second page, as a longer document would have.
    TPagePreview& preview = *window.Preview();
    // The extra page is drawn between BeginUpdate and EndUpdate; the window is then told to
    // rebuild its thumbnails and page buttons from the two-page document.
    preview.BeginUpdate();
    preview.Document().NewPage();
    preview.Canvas().TextLeft(3, 3, "Seite zwei");
    preview.EndUpdate();
    window.UpdatePageControls();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    auto* thumbnails = window.findChild<QListWidget*>("GmThumbnails");
    QVERIFY(thumbnails->isVisible());
    QCOMPARE(thumbnails->count(), 2);
    QCOMPARE(thumbnails->item(0)->text(), QString("Seite 1"));
    QCOMPARE(thumbnails->item(1)->text(), QString("Seite 2"));
    QVERIFY(!thumbnails->item(1)->icon().isNull());
    QCOMPARE(window.StatusText(0), QString("Seite 1 von 2"));

    auto* next = window.findChild<QToolButton*>("btNextPage");
    auto* previous = window.findChild<QToolButton*>("btPreviousPage");
    QVERIFY(next->isEnabled() && previous->isEnabled());
    QTest::mouseClick(next, Qt::LeftButton);
    // QTRY_COMPARE waits, since the page change may only appear after pending events run.
    QTRY_COMPARE(window.StatusText(0), QString("Seite 2 von 2"));
    QCOMPARE(thumbnails->currentRow(), 1);
    QTest::mouseClick(previous, Qt::LeftButton);
    QTRY_COMPARE(window.StatusText(0), QString("Seite 1 von 2"));
    // Selecting a thumbnail row moves the preview; rows count from 0 and CurrentPage from 1, so
    // row 1 is page 2.
    thumbnails->setCurrentRow(1);
    QTRY_COMPARE(preview.CurrentPage(), 2);
}

void TestBKGmPreview::zoomByMouse() {
    TAufgaben set = FullSeries();
    TBKGmPrint job(set, [] { return std::string(); });
    TfrmBKGmPreview window(job);
    window.resize(1000, 800);
    window.LoadDocument("Aufgabenblatt");
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TPagePreview& preview = *window.Preview();
    QWidget* page = preview.PageViewport();

    const int start = preview.ZoomPercent();
    // A left click zooms in; after two right clicks the zoom is below its start, and a middle
    // click must leave it more than one percent under start.
    QTest::mouseClick(page, Qt::LeftButton, {}, QPoint(200, 200));
    const int zoomedIn = preview.ZoomPercent();
    QVERIFY2(zoomedIn > start, qPrintable(QString("%1 -> %2").arg(start).arg(zoomedIn)));
    QTest::mouseClick(page, Qt::RightButton, {}, QPoint(200, 200));
    QTest::mouseClick(page, Qt::RightButton, {}, QPoint(200, 200));
    QVERIFY(preview.ZoomPercent() < start);
    QTest::mouseClick(page, Qt::MiddleButton, {}, QPoint(200, 200));
    QVERIFY(preview.ZoomPercent() < start - 1);
}

void TestBKGmPreview::zoomButtonsAndResize() {
    TAufgaben set = FullSeries();
    TBKGmPrint job(set, [] { return std::string(); });
    TfrmBKGmPreview window(job);
    window.resize(1000, 700);
    window.LoadDocument("Aufgabenblatt");
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TPagePreview& preview = *window.Preview();

    QTest::mouseClick(window.findChild<QToolButton*>("btZoom100"), Qt::LeftButton);
    QCOMPARE(preview.ZoomPercent(), 100);
    QTest::mouseClick(window.findChild<QToolButton*>("btZoomWidth"), Qt::LeftButton);
    // Width and whole-page zoom are recorded at the same window size, so they can be compared.
    const int width = preview.ZoomPercent();
    QTest::mouseClick(window.findChild<QToolButton*>("btZoomPage"), Qt::LeftButton);
    const int whole = preview.ZoomPercent();
    // A portrait page in a wide window: the whole page needs a smaller zoom than its width.
    QVERIFY2(whole < width, qPrintable(QString("page %1, width %2").arg(whole).arg(width)));

    // Any change of size returns to page width, and the zoom buttons keep to the right end.
    QTest::mouseClick(window.findChild<QToolButton*>("btZoom100"), Qt::LeftButton);
    // The zoom is set to 100 first so that a value after the resize differing from 100 and equal
    // to ZoomToWidth's result proves the resize reset it.
    window.resize(800, 600);
    QTRY_COMPARE(window.width(), 800);
    const int afterResize = preview.ZoomPercent();
    preview.ZoomToWidth();
    QCOMPARE(afterResize, preview.ZoomPercent());
    QVERIFY(afterResize != 100);
    const int toolbar = window.findChild<QWidget*>("pnTop")->width();
    // The three zoom buttons sit 32 pixels apart, measured from the toolbar's right edge: 35, 67
    // and 99.
    QCOMPARE(window.findChild<QToolButton*>("btZoomPage")->x(), toolbar - 35);
    QCOMPARE(window.findChild<QToolButton*>("btZoomWidth")->x(), toolbar - 67);
    QCOMPARE(window.findChild<QToolButton*>("btZoom100")->x(), toolbar - 99);
}

void TestBKGmPreview::escClosesFromAnyControl_data() {
    QTest::addColumn<QString>("control");
    QTest::newRow("page view") << QString("page");
    QTest::newRow("close button") << QString("btClose");
    QTest::newRow("zoom button") << QString("btZoomPage");
    // An empty name stands for the window itself as the focused target.
    QTest::newRow("window") << QString();
}

void TestBKGmPreview::escClosesFromAnyControl() {
    QFETCH(QString, control);
    TAufgaben set = FullSeries();
    TBKGmPrint job(set, [] { return std::string(); });
    TfrmBKGmPreview window(job);
    window.LoadDocument("Aufgabenblatt");
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWidget* target = control.isEmpty()   ? static_cast<QWidget*>(&window)
                      : control == "page" ? window.Preview()->PageViewport()
                                          : window.findChild<QWidget*>(control);
    QVERIFY(target);
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Escape);
    // The window may close through the event loop, hence the waiting check.
    QTRY_VERIFY(!window.isVisible());
}

void TestBKGmPreview::showPreviewRunsAndReleasesTheWindow() {
    TAufgaben set = FullSeries();
    TBKGmPrint job(set, [] { return std::string("Ida"); });
    // QPointer turns null once the window is destroyed, which shows that ShowPreview released it
    // after the run.
    QPointer<TfrmBKGmPreview> seen;
    QString status0, status1;
    bool named = false;
    WhenModal([&](QWidget* modal) {
        seen = job.CurrentPreview();
        // The modal widget must be the job's current preview window itself.
        QCOMPARE(modal, static_cast<QWidget*>(seen.data()));
        QVERIFY(seen->windowState() & Qt::WindowMaximized);
        status0 = seen->StatusText(0);
        status1 = seen->StatusText(1);
        named = AnyTextOnPage(*seen->Preview(), "Ida");
        QTest::mouseClick(seen->findChild<QToolButton*>("btClose"), Qt::LeftButton);
    });
    job.ShowPreview("Aufgabenblatt");
    QVERIFY(named);
    QCOMPARE(status0, QString("Seite 1 von 1"));
    QCOMPARE(status1, QString(" Aufgabenblatt"));
    QVERIFY(seen.isNull());
    QVERIFY(job.CurrentPreview() == nullptr);
    // The wait cursor set around rendering must be gone once ShowPreview returns.
    QVERIFY(QApplication::overrideCursor() == nullptr);
    // Nothing of the task set was changed by the layout.
    QCOMPARE(set.SolvedCount, 1);
    QCOMPARE(int(set.Tasks.size()), 40);
}

void TestBKGmPreview::failedRenderingRestoresCursor() {
    TAufgaben set = FullSeries();
    // The name callback throws; the exception leaves ShowPreview, and the cursor and preview must
    // still be cleaned up.
    TBKGmPrint job(set, []() -> std::string { throw std::runtime_error("kein Name"); });
    bool thrown = false;
    try {
        job.ShowPreview("Aufgabenblatt");
    } catch (const std::runtime_error&) {
        thrown = true;
    }
    QVERIFY(thrown);
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QVERIFY(job.CurrentPreview() == nullptr);
    // Either no top-level widget is left, or none of them is running modally.
    QVERIFY(QApplication::topLevelWidgets().size() == 0 || !QApplication::activeModalWidget());
}

void TestBKGmPreview::printCopiesOneCopyPerRun_data() {
    QTest::addColumn<int>("copies");
    QTest::addColumn<bool>("range");
    QTest::addColumn<int>("runs");
    // In every row the expected number of runs equals the requested copy count, with or without a
    // page range.
    QTest::newRow("one copy") << 1 << false << 1;
    QTest::newRow("two copies, two runs") << 2 << false << 2;
    QTest::newRow("page range, three copies") << 3 << true << 3;
}

void TestBKGmPreview::printCopiesOneCopyPerRun() {
    QFETCH(int, copies);
    QFETCH(bool, range);
    QFETCH(int, runs);
    TAufgaben set = FullSeries();
    TBKGmPrint job(set, [] { return std::string(); });
    TfrmBKGmPreview window(job);
    window.LoadDocument("Aufgabenblatt");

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
    // PrintCopies reports its runs and leaves the printer's copy count at 1. The PDF on disk then
    // holds one page, since each run writes the same file.
    QCOMPARE(window.PrintCopies(printer), runs);
    QCOMPARE(printer.copyCount(), 1);
    QFile pdf(file);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    QVERIFY(bytes.startsWith("%PDF"));
    // The four endings count page objects but exclude "/Type /Pages", whose next character is "s".
    QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") +
                 bytes.count("/Type /Page>") + bytes.count("/Type /Page "),
             1);
}

void TestBKGmPreview::nameInputBox_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("button"); // "OK", "Abbrechen" or "Esc"
    QTest::addColumn<QString>("name");
    // Blanks are returned as typed, not trimmed; cancel and Escape return empty even when text was
    // typed.
    QTest::newRow("name") << QString("Anna") << QString("OK") << QString("Anna");
    QTest::newRow("blanks kept") << QString("  ") << QString("OK") << QString("  ");
    QTest::newRow("empty") << QString() << QString("OK") << QString();
    QTest::newRow("cancelled") << QString("Anna") << QString("Abbrechen") << QString();
    QTest::newRow("escape") << QString("Anna") << QString("Esc") << QString();
}

void TestBKGmPreview::nameInputBox() {
    QFETCH(QString, typed);
    QFETCH(QString, button);
    QFETCH(QString, name);
    QString title, prompt;
    QStringList buttons;
    WhenModal([&](QWidget* modal) {
        auto* box = qobject_cast<QInputDialog*>(modal);
        QVERIFY(box);
        title = box->windowTitle();
        prompt = box->labelText();
        for (QPushButton* b : box->findChildren<QPushButton*>())
            buttons << b->text();
        auto* edit = box->findChild<QLineEdit*>();
        // The name field must start empty each time the box is opened.
        QVERIFY(edit && edit->text().isEmpty());
        QTest::keyClicks(edit, typed);
        if (button == "Esc") {
            QTest::keyClick(edit, Qt::Key_Escape);
            // Escape closes the box, so no button may be clicked afterwards.
            return;
        }
        for (QPushButton* b : box->findChildren<QPushButton*>())
            if (b->text() == button)
                QTest::mouseClick(b, Qt::LeftButton);
    });
    // AskWorksheetName blocks until the box closes; the checks above run during that time.
    QCOMPARE(QString::fromStdString(AskWorksheetName(nullptr)), name);
    QCOMPARE(title, QString("Bitte Namen eingeben"));
    QCOMPARE(prompt, QString("Dein Name:"));
    // Sorted so the comparison does not depend on the order of the buttons in the box.
    buttons.sort();
    QCOMPARE(buttons, QStringList({"Abbrechen", "OK"}));
}

QTEST_MAIN(TestBKGmPreview)
#include "tst_fBKGmPreview.moc"

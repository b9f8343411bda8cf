// The four dialogs through the calls the dialog port makes: each opens borderless and modal,
// centred over the main window, and gives back what the series needs.

#include "series/SeriesDialogs.h"
#include "tasks/bkAufgaben.h"

#include "DialogTestHelpers.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <string>
#include <vector>

using namespace numerilo;
using numerilo::test::WhenShown;

namespace {

// Looks up the tree "tvFormu" for exactly one item whose text matches at any depth, and fails the
// test on zero or several matches. It then double-clicks the centre of that item.
void DoubleClickNode(QDialog* dialog, const QString& text) {
    auto* tree = dialog->findChild<QTreeWidget*>("tvFormu");
    const auto found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    QCOMPARE(found.size(), 1);
    // Expands the parent first, because a child of a collapsed parent has an empty visual rect and
    // the click would miss it.
    if (found.first()->parent())
        found.first()->parent()->setExpanded(true);
    const QPoint at = tree->visualItemRect(found.first()).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at); // a double click begins so
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
}

} // namespace

// QtTest calls init before each test function and cleanup after it, so every test gets a fresh,
// visible main window to centre the dialogs on.
class TestSeriesDialogs : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void centredBorderlessModal();
    void dialogsInTheOrderOfASeries();

private:
    // Owned by the test and deleted in cleanup. Deleting it also deletes any dialog still parented
    // to it.
    QWidget* mainWindow = nullptr;
};

void TestSeriesDialogs::init() {
    mainWindow = new QWidget;
    // A fixed geometry gives a known centre. QRect::center of (200,150, 640x480) is ((200+839)/2,
    // (150+629)/2), which is (519, 389).
    mainWindow->setGeometry(200, 150, 640, 480);
    mainWindow->show();
    // Waits until the window is exposed so its geometry is final before any dialog centres itself
    // over it.
    QVERIFY(QTest::qWaitForWindowExposed(mainWindow));
}

void TestSeriesDialogs::cleanup() {
    delete mainWindow;
    mainWindow = nullptr;
}

void TestSeriesDialogs::centredBorderlessModal() {
    // Worked from the fixed geometry in init, this is (519, 389).
    const QPoint centre = mainWindow->geometry().center();
    std::vector<QString> seen;
    // Runs for each dialog as it is shown. It records the object name so the order and identity of
    // the dialogs can be compared afterwards.
    auto check = [&](QDialog* shown) {
        seen.push_back(shown->objectName());
        QVERIFY(shown->isModal());
        QCOMPARE(shown->parentWidget(), mainWindow);
        QVERIFY(shown->windowFlags().testFlag(Qt::FramelessWindowHint));
        // Allows at most 2 pixels of Manhattan distance, which absorbs rounding when a dialog's
        // width or height is odd. The message gives position, size and target centre.
        QVERIFY2((shown->geometry().center() - centre).manhattanLength() <= 2,
                 qPrintable(QString("%1,%2 %3x%4 vs %5,%6")
                                .arg(shown->x())
                                .arg(shown->y())
                                .arg(shown->width())
                                .arg(shown->height())
                                .arg(centre.x())
                                .arg(centre.y())));
    };
    // Only the result dialog needs a task set; seed 1 is arbitrary here.
    TAufgaben aufgaben(1);
    // A callback is registered before each Run call because each call shows a modal dialog and
    // does not return until that dialog is gone.
    WhenShown(check);
    RunTaskTypeDialog(mainWindow);
    WhenShown(check);
    RunNumberRangeDialog(mainWindow);
    WhenShown(check);
    // No sound callback is passed; only placement and flags are checked.
    RunLearnNowDialog(mainWindow, "7 \u2022 8 = 56", 15000, {});
    WhenShown(check);
    RunResultDialog(mainWindow, "Zusammenfassung", aufgaben);
    // The object names identify which dialog each call opened, in call order.
    QCOMPARE(seen, (std::vector<QString>{"TfrmAufgabenauswahl", "TfrmZahlenbereich", "TfrmError",
                                         "TfrmResult"}));
    // Every window was destroyed when its call returned.
    QVERIFY(mainWindow->findChildren<QDialog*>().isEmpty());
}

// A series of the times table of 7 from 3 to 10: the type, the range, one learn-now after
// three wrong entries, and at the end the worksheet as a solution sheet.
void TestSeriesDialogs::dialogsInTheOrderOfASeries() {
    // Seed 7 fixes the generated tasks, so the task text checked in the learn-now dialog is
    // reproducible.
    TAufgaben aufgaben(7);

    // Opens the first top-level branch and double-clicks the one-number leaf. The double click
    // both selects the leaf and closes the dialog.
    WhenShown([](QDialog* shown) {
        shown->findChild<QTreeWidget*>("tvFormu")->topLevelItem(0)->setExpanded(true);
        DoubleClickNode(shown, "Einmaleins einer Zahl");
    });
    const std::string type = RunTaskTypeDialog(mainWindow);
    // The returned type is the caption text of the chosen leaf.
    QCOMPARE(type, std::string(CaptionEinmaleinsEinerZahl));

    WhenShown([](QDialog* shown) {
        // eZahl is changed by two Down key steps rather than setValue, so the spin box's own
        // stepping is exercised. The checks below expect this to leave 7.
        auto* zahl = shown->findChild<QSpinBox*>("eZahl");
        QTest::keyClick(zahl, Qt::Key_Down);
        QTest::keyClick(zahl, Qt::Key_Down);
        // Only the lower bound is set. The upper bound keeps its initial value, which the checks
        // expect to be 10.
        shown->findChild<QSpinBox*>("eUG")->setValue(3);
        QTest::mouseClick(shown->findChild<QToolButton*>("btOK"), Qt::LeftButton);
    });
    const TNumberRange range = RunNumberRangeDialog(mainWindow);
    QCOMPARE(range.Zahl, 7);
    QCOMPARE(range.UG, 3);
    QCOMPARE(range.OG, 10);

    // Clear empties tasks and counters but keeps type and settings. The range is therefore copied
    // in afterwards.
    aufgaben.Clear();
    aufgaben.TimesNumber = range.Zahl;
    aufgaben.RangeFrom = range.UG;
    aufgaben.RangeTo = range.OG;
    // For 7 from 3 to 10 this gives "Einmaleins der Zahl 7 (3 bis 10)", following the caption
    // pattern tested in tst_bkAufgaben.
    aufgaben.TaskType = TimesTableCaption(range.Zahl, range.UG, range.OG);
    aufgaben.GenerateTask();
    // In one-number tables the practised number is always the second operand.
    QCOMPARE(aufgaben.Operand2, 7);

    std::vector<std::string> played;
    WhenShown([&](QDialog* shown) {
        // The label must show exactly the current task's text.
        QCOMPARE(shown->findChild<QLabel*>("lbAufgabe")->text().toStdString(), aufgaben.TaskText);
        // The first Return must not close the dialog. The OK button has to appear first, waited
        // for up to 5 s, and only the second Return closes it.
        QTest::keyClick(shown, Qt::Key_Return);
        QVERIFY(shown->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(shown->findChild<QToolButton*>("btOK")->isVisible(), 5000);
        QTest::keyClick(shown, Qt::Key_Return);
    });
    // The dialog returns true here, and the callback collects the name of each sound it plays.
    QVERIFY(RunLearnNowDialog(mainWindow, aufgaben.TaskText, 200,
                              [&](std::string_view name) { played.emplace_back(name); }));
    // Exactly one sound, named "richtig", is played for this run.
    QCOMPARE(played, std::vector<std::string>{"richtig"});

    WhenShown([](QDialog* shown) {
        // The label shows the summary text passed to RunResultDialog unchanged, including its CR
        // LF line break.
        QCOMPARE(shown->findChild<QLabel*>("lbMessage")->text(),
                 QString("Du hast 1 Aufgabe bearbeitet\r\nund 0 davon gelöst."));
        // Alt+F5 goes to whatever widget has focus. The click lands at (8,16) inside rbPrint, and
        // the final Return confirms.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5, Qt::AltModifier);
        QTest::mouseClick(shown->findChild<QRadioButton*>("rbPrint"), Qt::LeftButton, {},
                          QPoint(8, 16));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    // Choosing rbPrint makes the call return 2 and sets SolutionSheet on the set.
    QCOMPARE(RunResultDialog(mainWindow, "Du hast 1 Aufgabe bearbeitet\r\nund 0 davon gelöst.",
                             aufgaben),
             2);
    QVERIFY(aufgaben.SolutionSheet);
}

QTEST_MAIN(TestSeriesDialogs)
#include "tst_SeriesDialogs.moc"

// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The four dialogs through the calls the dialog port makes: each opens borderless and modal,
// centred over the main window, and gives back what the series needs.

#include "app/DialogPort.h"
#include "print/PrintJob.h"
#include "series/LearnNowDialog.h"
#include "series/NumberRangeDialog.h"
#include "series/SeriesEndDialog.h"
#include "series/TaskTypeDialog.h"
#include "tasks/Series.h"

#include "support/ModalDriver.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>
#include <string>
#include <vector>

using namespace numerilo;
using numerilo::test::whenShown;

namespace {

// Drives the dialog port's four calls against a fresh 640×480 main window that init creates and
// cleanup deletes for each test, and checks what each dialog looks like and gives back. Before
// every port call, whenShown is given a callback that acts on the dialog that call opens. It
// inspects the dialog or clicks and types into it so the call can return. storedLayout builds each
// dialog class directly and checks one control per data row. dialogsInTheOrderOfASeries chains the
// calls in series order, feeding the chosen range into a Series, and checks the returned values
// and the sounds played. doubleClickNode finds a tree item by its exact caption and double-clicks
// it in the viewport.
void doubleClickNode(QDialog* dialog, const QString& text) {
    auto* tree = dialog->findChild<QTreeWidget*>("typeTree");
    // MatchRecursive also searches child items, so a caption under a category is found as well.
    const auto found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    // The caption must be unique in the tree; with zero or several matches the test fails here.
    QCOMPARE(found.size(), 1);
    // A collapsed parent would leave the child without a visible rectangle, and the click would
    // land on some other point of the viewport.
    if (found.first()->parent())
        found.first()->parent()->setExpanded(true);
    const QPoint at = tree->visualItemRect(found.first()).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at); // a double click begins so
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
}

} // namespace

class TestDialogPort : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void centredBorderlessModal();
    void storedLayout_data();
    void storedLayout();
    void dialogsInTheOrderOfASeries();

private:
    // Owned by the test: created anew in init and deleted in cleanup. Any dialog still parented to
    // it is deleted with it.
    QWidget* mainWindow = nullptr;
};

void TestDialogPort::init() {
    mainWindow = new QWidget;
    // With this geometry, QRect::center() is ((200+839)/2, (150+629)/2) = (519, 389). This is the
    // point centredBorderlessModal compares each dialog's centre against.
    mainWindow->setGeometry(200, 150, 640, 480);
    mainWindow->show();
    // The main window must be exposed before the test reads its geometry and before dialogs are
    // centred over it.
    QVERIFY(QTest::qWaitForWindowExposed(mainWindow));
}

void TestDialogPort::cleanup() {
    delete mainWindow;
    mainWindow = nullptr;
}

void TestDialogPort::centredBorderlessModal() {
    const QPoint centre = mainWindow->geometry().center();
    std::vector<QString> seen;
    // QVERIFY and QCOMPARE inside this lambda return only from the lambda. The object name
    // recorded first still shows in seen, even when a later check fails.
    auto check = [&](QDialog* shown) {
        seen.push_back(shown->objectName());
        QVERIFY(shown->isModal());
        QCOMPARE(shown->parentWidget(), mainWindow);
        QVERIFY(shown->windowFlags().testFlag(Qt::FramelessWindowHint));
        // Integer halving of odd sizes can put the centres a pixel apart on each axis. For
        // example, an offset of (1, 1) has a Manhattan length of 2 and still passes.
        QVERIFY2((shown->geometry().center() - centre).manhattanLength() <= 2,
                 qPrintable(QString("%1,%2 %3x%4 vs %5,%6")
                                .arg(shown->x())
                                .arg(shown->y())
                                .arg(shown->width())
                                .arg(shown->height())
                                .arg(centre.x())
                                .arg(centre.y())));
    };
    Series series(1);
    PrintJob printJob(series, [] { return std::string(); });
    // No sound callback is given here, because this test checks only placement and modality.
    DialogPort port(printJob, {});
    port.setMainWindow(mainWindow);
    // check is registered anew before each of the four calls. Each call returns only after its
    // dialog has been handled.
    whenShown(check);
    port.chooseTaskType(0);
    whenShown(check);
    port.chooseNumberRange();
    whenShown(check);
    port.showLearnNow("7 \u2022 8 = 56", 15000);
    whenShown(check);
    port.showSeriesEnd("Zusammenfassung", false);
    // Each check ran once, in call order. This shows that each call opened exactly the dialog
    // class named.
    QCOMPARE(seen, (std::vector<QString>{"TaskTypeDialog", "NumberRangeDialog", "LearnNowDialog",
                                         "SeriesEndDialog"}));
    // Every window was destroyed when its call returned.
    QVERIFY(mainWindow->findChildren<QDialog*>().isEmpty());
}

// Places (left, top within the window's panel; width and height where fixed) and fonts
// (character height in pixels, bold) of the controls.
void TestDialogPort::storedLayout_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("place"); // width or height 0: sized to its text
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");

    // The window column picks which dialog class storedLayout builds. Rows are grouped by dialog.
    const QString auswahl = "TaskTypeDialog";
    QTest::newRow("type titleLabel")
        << auswahl << "titleLabel" << QRect(10, 16, 0, 0) << 13 << true;
    QTest::newRow("type typeTree") << auswahl << "typeTree" << QRect(9, 40, 504, 321) << 16 << true;
    QTest::newRow("type okButton")
        << auswahl << "okButton" << QRect(232, 367, 113, 41) << 21 << true;

    const QString number = "NumberRangeDialog";
    QTest::newRow("range titleLabel")
        << number << "titleLabel" << QRect(10, 16, 0, 0) << 19 << true;
    QTest::newRow("range numberLabel")
        << number << "numberLabel" << QRect(32, 72, 0, 0) << 16 << true;
    QTest::newRow("range numberSpin")
        << number << "numberSpin" << QRect(232, 64, 97, 40) << 27 << true;
    QTest::newRow("range rangeLabel")
        << number << "rangeLabel" << QRect(32, 136, 0, 0) << 16 << true;
    QTest::newRow("range fromSpin") << number << "fromSpin" << QRect(56, 176, 65, 27) << 16 << true;
    QTest::newRow("range fromTimesLabel")
        << number << "fromTimesLabel" << QRect(128, 176, 0, 0) << 21 << true;
    QTest::newRow("range untilLabel")
        << number << "untilLabel" << QRect(192, 178, 0, 0) << 16 << true;
    QTest::newRow("range toSpin") << number << "toSpin" << QRect(248, 176, 65, 27) << 16 << true;
    QTest::newRow("range toTimesLabel")
        << number << "toTimesLabel" << QRect(320, 176, 0, 0) << 21 << true;
    QTest::newRow("range okButton")
        << number << "okButton" << QRect(136, 269, 113, 41) << 21 << true;

    const QString error = "LearnNowDialog";
    // Unlike the other titles, this one has a fixed width and height, so both are compared
    // exactly.
    QTest::newRow("learn titleLabel")
        << error << "titleLabel" << QRect(174, 16, 174, 22) << 19 << true;
    // 10 px wider than the window was first drawn with: "Lerne jetzt:" needs 187 px in Liberation
    // Sans Bold at 35 px.
    QTest::newRow("learn learnLabel")
        << error << "learnLabel" << QRect(16, 72, 195, 41) << 35 << true;
    QTest::newRow("learn taskLabel") << error << "taskLabel" << QRect(111, 152, 0, 0) << 48 << true;
    // A height of 16 with a width of 0: the width only has to fit the text, but the height must
    // match exactly.
    QTest::newRow("learn timeLabel")
        << error << "timeLabel" << QRect(16, 278, 0, 16) << 13 << false;
    QTest::newRow("learn okButton")
        << error << "okButton" << QRect(192, 260, 140, 41) << 21 << true;

    const QString result = "SeriesEndDialog";
    QTest::newRow("end summaryLabel")
        << result << "summaryLabel" << QRect(16, 12, 377, 53) << 16 << true;
    QTest::newRow("end questionLabel")
        << result << "questionLabel" << QRect(8, 64, 0, 0) << 19 << true;
    QTest::newRow("end newTasksButton")
        << result << "newTasksButton" << QRect(56, 104, 241, 33) << 16 << true;
    QTest::newRow("end printButton")
        << result << "printButton" << QRect(56, 144, 305, 33) << 16 << true;
    QTest::newRow("end endButton")
        << result << "endButton" << QRect(56, 184, 305, 33) << 16 << true;
    // This is the only OK button here with 12 px plain text. The others use 21 px bold.
    QTest::newRow("end okButton") << result << "okButton" << QRect(308, 232, 75, 25) << 12 << false;
}

void TestDialogPort::storedLayout() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QRect, place);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);

    std::unique_ptr<QDialog> dialog;
    // Any window name other than the first three builds a SeriesEndDialog, passing false to its
    // constructor.
    if (window == "TaskTypeDialog")
        dialog = std::make_unique<TaskTypeDialog>();
    else if (window == "NumberRangeDialog")
        dialog = std::make_unique<NumberRangeDialog>();
    else if (window == "LearnNowDialog")
        dialog = std::make_unique<LearnNowDialog>();
    else
        dialog = std::make_unique<SeriesEndDialog>(false);
    auto* widget = dialog->findChild<QWidget*>(control);
    QVERIFY(widget);
    // Positions are measured inside the panel named "frame", so each control must be a direct
    // child of it.
    QCOMPARE(widget->parentWidget()->objectName(), QString("frame"));
    // Polishing applies the style and the inherited font before position and font are read.
    widget->ensurePolished();
    QCOMPARE(widget->pos(), place.topLeft());
    if (place.width() > 0)
        QCOMPARE(widget->width(), place.width());
    else // sized to its text: none of it is cut off
        QVERIFY(widget->width() >= widget->sizeHint().width());
    if (place.height() > 0)
        QCOMPARE(widget->height(), place.height());
    QCOMPARE(widget->font().pixelSize(), pixelSize);
    QCOMPARE(widget->font().bold(), bold);
    // QFontInfo reports the family actually resolved. The row fails if the font was substituted
    // because it is not installed.
    QCOMPARE(QFontInfo(widget->font()).family(), QString("Liberation Sans"));
}

// A series of the times table of 7 from 3 to 10: the type, the range, one learn-now after
// three wrong entries, and at the end the worksheet as a solution sheet.
void TestDialogPort::dialogsInTheOrderOfASeries() {
    Series series(7);
    PrintJob printJob(series, [] { return std::string(); });
    std::vector<std::string> played;
    // Every sound the port plays is recorded by name, in order.
    DialogPort port(printJob, [&](Sound sound) { played.emplace_back(soundName(sound)); });
    port.setMainWindow(mainWindow);

    whenShown([](QDialog* shown) {
        // The first top-level item is expanded before the search. doubleClickNode also expands the
        // found item's parent.
        shown->findChild<QTreeWidget*>("typeTree")->topLevelItem(0)->setExpanded(true);
        doubleClickNode(shown, "Einmaleins einer Zahl");
    });
    const std::string type = port.chooseTaskType(0);
    QCOMPARE(type, std::string(kCaptionEinmaleinsEinerZahl));

    whenShown([](QDialog* shown) {
        auto* number = shown->findChild<QSpinBox*>("numberSpin");
        // Two Down steps must land on 7, as checked below. toSpin is left untouched, so range.to
        // being 10 comes from its initial value.
        QTest::keyClick(number, Qt::Key_Down);
        QTest::keyClick(number, Qt::Key_Down);
        shown->findChild<QSpinBox*>("fromSpin")->setValue(3);
        QTest::mouseClick(shown->findChild<QToolButton*>("okButton"), Qt::LeftButton);
    });
    const NumberRange range = port.chooseNumberRange();
    QCOMPARE(range.number, 7);
    QCOMPARE(range.from, 3);
    QCOMPARE(range.to, 10);

    series.clear();
    // The series is rebuilt from the chosen range, so the next task is taken from the 7 times
    // table, 3 to 10.
    series.generator().setTimesTable(range.number, range.from, range.to);
    series.generator().setTaskType(timesTableCaption(range.number, range.from, range.to));
    const Task& task = series.presentNext();
    QCOMPARE(task.operand2, 7);

    whenShown([&](QDialog* shown) {
        QCOMPARE(shown->findChild<QLabel*>("taskLabel")->text().toStdString(), task.text());
        // The first Return does not close the dialog. The OK button appears later, within 5000 ms,
        // and the second Return then closes it.
        QTest::keyClick(shown, Qt::Key_Return);
        QVERIFY(shown->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(shown->findChild<QToolButton*>("okButton")->isVisible(), 5000);
        QTest::keyClick(shown, Qt::Key_Return);
    });
    QVERIFY(port.showLearnNow(task.text(), 1500));
    // Closing the learn-now dialog played exactly one sound, "richtig".
    QCOMPARE(played, std::vector<std::string>{"richtig"});

    whenShown([](QDialog* shown) {
        QCOMPARE(shown->findChild<QLabel*>("summaryLabel")->text(),
                 QString("Du hast 1 Aufgabe bearbeitet\r\nund 0 davon gelöst."));
        // The key is sent to whichever widget has focus, not to a named control.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5, Qt::AltModifier);
        // The point (8, 16) is in the radio button's own coordinates.
        QTest::mouseClick(shown->findChild<QRadioButton*>("printButton"), Qt::LeftButton, {},
                          QPoint(8, 16));
        // Return on the focused widget closes the dialog, with Print expected as the choice.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    const SeriesEnd end =
        port.showSeriesEnd("Du hast 1 Aufgabe bearbeitet\r\nund 0 davon gelöst.", false);
    QCOMPARE(end.choice, SeriesEndChoice::Print);
    QVERIFY(end.solutionSheet);
}

QTEST_MAIN(TestDialogPort)
#include "tst_DialogPort.moc"

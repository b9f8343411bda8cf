// The end-of-series dialog: outcome codes, Enter, closing and the hidden Alt+F5 key.

#include "series/fResult.h"
#include "tasks/bkAufgaben.h"

#include "DialogTestHelpers.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace numerilo;
using numerilo::test::WhenShown;

namespace {

// Where a key goes: the focused control, as the child's keyboard sends it.
QWidget* KeyTarget(QWidget* dialog) {
    // Qt delivers a real key press to the focused control, not to the dialog, so the key is sent
    // to the focus widget the way a keyboard would send it, falling back to the dialog when
    // nothing has focus.
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus : dialog;
}

} // namespace

class TestResult : public QObject {
    Q_OBJECT

private slots:
    void enterChoosesNewTasks();
    void outcomes_data();
    void outcomes();
    void closedOtherwise();
    void solutionSheetKey_data();
    void solutionSheetKey();
};

// With no input, OK has the focus and rbNew is checked, so Return gives outcome 1 and leaves
// SolutionSheet unset. The message comes back unchanged, including its \r\n.
void TestResult::enterChoosesNewTasks() {
    TAufgaben aufgaben(1);
    TfrmResult dialog(aufgaben);
    dialog.SetMessage("Du hast 40 Aufgaben bearbeitet\r\nund 35 davon gelöst.");
    WhenShown([](QDialog* shown) {
        QCOMPARE(QApplication::focusWidget(), shown->findChild<QPushButton*>("btnOK"));
        QVERIFY(shown->findChild<QRadioButton*>("rbNew")->isChecked());
        QTest::keyClick(KeyTarget(shown), Qt::Key_Return);
    });
    QCOMPARE(dialog.Execute(), 1);
    QVERIFY(!aufgaben.SolutionSheet);
    QCOMPARE(dialog.Message(), QString("Du hast 40 Aufgaben bearbeitet\r\nund 35 davon gelöst."));
}

// Each radio button maps to one outcome code: rbNew 1, rbPrint 2 and rbEnd 3.
void TestResult::outcomes_data() {
    QTest::addColumn<QString>("radio");
    QTest::addColumn<int>("outcome");
    QTest::newRow("new tasks") << "rbNew" << 1;
    QTest::newRow("print") << "rbPrint" << 2;
    QTest::newRow("end") << "rbEnd" << 3;
}

void TestResult::outcomes() {
    QFETCH(QString, radio);
    QFETCH(int, outcome);
    TAufgaben aufgaben(1);
    TfrmResult dialog(aufgaben);
    WhenShown([&](QDialog* shown) {
        // Clicks at the fixed point (8, 16) of the button instead of QTest's default, the centre
        // of the widget.
        QTest::mouseClick(shown->findChild<QRadioButton*>(radio), Qt::LeftButton, {},
                          QPoint(8, 16));
        QTest::mouseClick(shown->findChild<QPushButton*>("btnOK"), Qt::LeftButton);
    });
    QCOMPARE(dialog.Execute(), outcome);
}

// Escape does not close the dialog. Closing it through the window gives -1 even with rbPrint
// checked, so a checked radio button only counts when OK ends the dialog.
void TestResult::closedOtherwise() {
    TAufgaben aufgaben(1);
    TfrmResult dialog(aufgaben);
    WhenShown([](QDialog* shown) {
        QTest::keyClick(KeyTarget(shown), Qt::Key_Escape); // no cancel
        QVERIFY(shown->isVisible());
        shown->findChild<QRadioButton*>("rbPrint")->setChecked(true);
        shown->close();
    });
    QCOMPARE(dialog.Execute(), -1);
}

// Keys: "A" Alt+F5, "F" F5 alone, "X" Alt+F6, "T" Tab (moves the focus to the radio buttons).
void TestResult::solutionSheetKey_data() {
    // The rows show that Alt+F5 toggles the flag: pressing it twice undoes it, even with other
    // keys between. F5 alone, Alt with F6 and a focus moved to a radio button neither set nor
    // reset it.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("solutionSheet");
    QTest::newRow("Alt+F5 once") << "A" << true;
    QTest::newRow("Alt+F5 twice") << "AA" << false;
    QTest::newRow("F5 alone") << "F" << false;
    QTest::newRow("Alt with another key") << "X" << false;
    QTest::newRow("Alt+F5 on a radio button") << "TA" << true;
    QTest::newRow("Alt+F5 twice around other keys") << "AFTXA" << false;
}

void TestResult::solutionSheetKey() {
    QFETCH(QString, keys);
    QFETCH(bool, solutionSheet);
    TAufgaben aufgaben(1);
    TfrmResult dialog(aufgaben);
    WhenShown([&](QDialog* shown) {
        const QString before = shown->findChild<QLabel*>("lbMessage")->text();
        // The target is looked up again for every key, because a Tab moves the focus and later
        // keys must follow it.
        for (QChar key : keys) {
            QWidget* target = KeyTarget(shown);
            switch (key.toLatin1()) {
            case 'A':
                QTest::keyClick(target, Qt::Key_F5, Qt::AltModifier);
                break;
            case 'F':
                QTest::keyClick(target, Qt::Key_F5);
                break;
            case 'X':
                QTest::keyClick(target, Qt::Key_F6, Qt::AltModifier);
                break;
            case 'T':
                QTest::keyClick(target, Qt::Key_Tab);
                break;
            }
        }
        QCOMPARE(shown->findChild<QLabel*>("lbMessage")->text(), before); // no visible sign
        QVERIFY(shown->isVisible());
        // Ends through OK, so the dialog closes normally before the flag is checked.
        shown->findChild<QPushButton*>("btnOK")->click();
    });
    dialog.Execute();
    QCOMPARE(aufgaben.SolutionSheet, solutionSheet);
}

QTEST_MAIN(TestResult)
#include "tst_fResult.moc"

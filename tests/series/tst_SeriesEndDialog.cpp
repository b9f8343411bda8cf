// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The end-of-series dialog: outcome codes, Enter, closing and the hidden Alt+F5 key.

#include "series/SeriesEndDialog.h"

#include "support/ModalDriver.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace numerilo;
using numerilo::test::whenShown;

namespace {

// Where a key goes: the focused control, as the child's keyboard sends it.
QWidget* keyTarget(QWidget* dialog) {
    // Falls back to the dialog when no widget in the application has focus, so a key click always
    // has a receiver.
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus : dialog;
}

} // namespace

class TestSeriesEndDialog : public QObject {
    Q_OBJECT

private slots:
    void enterChoosesNewTasks();
    void outcomes_data();
    void outcomes();
    void closedOtherwise();
    void solutionSheetKey_data();
    void solutionSheetKey();
};

void TestSeriesEndDialog::enterChoosesNewTasks() {
    SeriesEndDialog dialog(false);
    // The summary holds a CRLF line break and an umlaut; the last check shows that summary() gives
    // this text back exactly as it was set.
    dialog.setSummary("Du hast 40 Aufgaben bearbeitet\r\nund 35 davon gelöst.");
    whenShown([](QDialog* shown) {
        // On show, OK has the focus and the new-tasks radio button is checked, so Return on the
        // focused control confirms NewTasks.
        QCOMPARE(QApplication::focusWidget(), shown->findChild<QPushButton*>("okButton"));
        QVERIFY(shown->findChild<QRadioButton*>("newTasksButton")->isChecked());
        QTest::keyClick(keyTarget(shown), Qt::Key_Return);
    });
    QCOMPARE(dialog.run(), SeriesEndChoice::NewTasks);
    // Without Alt+F5 the solution sheet stays off.
    QVERIFY(!dialog.solutionSheet());
    QCOMPARE(dialog.summary(), QString("Du hast 40 Aufgaben bearbeitet\r\nund 35 davon gelöst."));
}

// Each row pairs a radio button's object name with the SeriesEndChoice that run() must return once
// that button is chosen and OK is clicked.
void TestSeriesEndDialog::outcomes_data() {
    QTest::addColumn<QString>("radio");
    QTest::addColumn<SeriesEndChoice>("outcome");
    QTest::newRow("new tasks") << "newTasksButton" << SeriesEndChoice::NewTasks;
    QTest::newRow("print") << "printButton" << SeriesEndChoice::Print;
    QTest::newRow("end") << "endButton" << SeriesEndChoice::End;
}

void TestSeriesEndDialog::outcomes() {
    QFETCH(QString, radio);
    QFETCH(SeriesEndChoice, outcome);
    SeriesEndDialog dialog(false);
    whenShown([&](QDialog* shown) {
        auto* choice = shown->findChild<QRadioButton*>(radio);
        auto* ok = shown->findChild<QPushButton*>("okButton");
        // Clicks at a fixed point inside the radio button instead of at its centre.
        QTest::mouseClick(choice, Qt::LeftButton, {}, QPoint(8, 16));
        // OK, which has the focus, tells a screen reader the chosen way on.
        QVERIFY2(ok->accessibleDescription().startsWith("Gewählt: " + choice->accessibleName()),
                 qPrintable(ok->accessibleDescription()));
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    QCOMPARE(dialog.run(), outcome);
}

void TestSeriesEndDialog::closedOtherwise() {
    SeriesEndDialog dialog(false);
    whenShown([](QDialog* shown) {
        // Escape on the focused control must not close the dialog; it is still visible afterwards.
        QTest::keyClick(keyTarget(shown), Qt::Key_Escape); // no cancel
        QVERIFY(shown->isVisible());
        // Print is checked before the window is closed, yet run() returns None: closing is no
        // choice, whatever radio button is checked.
        shown->findChild<QRadioButton*>("printButton")->setChecked(true);
        shown->close();
    });
    QCOMPARE(dialog.run(), SeriesEndChoice::None);
}

// Keys: "A" Alt+F5, "F" F5 alone, "X" Alt+F6, "T" Tab (moves the focus to the radio buttons).
void TestSeriesEndDialog::solutionSheetKey_data() {
    // Each character of keys is turned into one key click in solutionSheetKey.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("solutionSheet");
    QTest::newRow("Alt+F5 once") << "A" << true;
    // A second Alt+F5 turns the sheet off again, so the key toggles. In "AFTXA" the two presses
    // still cancel out, so F5, Tab and Alt+F6 between them neither toggle nor reset it.
    QTest::newRow("Alt+F5 twice") << "AA" << false;
    QTest::newRow("F5 alone") << "F" << false;
    QTest::newRow("Alt with another key") << "X" << false;
    // Tab moves the focus to a radio button first; Alt+F5 must work there too.
    QTest::newRow("Alt+F5 on a radio button") << "TA" << true;
    QTest::newRow("Alt+F5 twice around other keys") << "AFTXA" << false;
}

void TestSeriesEndDialog::solutionSheetKey() {
    QFETCH(QString, keys);
    QFETCH(bool, solutionSheet);
    SeriesEndDialog dialog(false);
    whenShown([&](QDialog* shown) {
        const QString before = shown->findChild<QLabel*>("summaryLabel")->text();
        for (QChar key : keys) {
            // Looked up again for each key, because a Tab changes which control has the focus.
            QWidget* target = keyTarget(shown);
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
        QCOMPARE(shown->findChild<QLabel*>("summaryLabel")->text(), before); // no visible sign
        QVERIFY(shown->isVisible());
        // OK ends run(); its outcome is not the point here, only solutionSheet() afterwards.
        shown->findChild<QPushButton*>("okButton")->click();
    });
    dialog.run();
    QCOMPARE(dialog.solutionSheet(), solutionSheet);
}

QTEST_MAIN(TestSeriesEndDialog)
#include "tst_SeriesEndDialog.moc"

// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A whole series through the real main window and the real dialogs, driven like a child would:
// choose the times table of 7, answer 39 tasks right and one wrong three times (learn-now),
// read the summary, switch on the solution sheet and end the program.

#include "support/ModalDriver.h"

#include "app/DialogPort.h"
#include "print/PrintJob.h"
#include "series/LearnNowDialog.h"
#include "series/MainWindow.h"
#include "tasks/Series.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

using namespace numerilo;
using numerilo::test::whenShown;

namespace {

// "12 • 7 =" -> 84
int answerOf(const QString& task) {
    const QStringList parts = task.split(' ', Qt::SkipEmptyParts);
    if (parts.size() != 4 || parts[1] != QString("•"))
        return -1;
    return parts[0].toInt() * parts[2].toInt();
}

} // namespace

class TestSeriesRun : public QObject {
    Q_OBJECT

private slots:
    void wholeSeries() {
        Series series(2024);
        PrintJob printJob(series, [] { return std::string(); });
        std::vector<std::string> sounds;
        auto playSound = [&sounds](Sound sound) { sounds.emplace_back(soundName(sound)); };
        DialogPort dialogs(printJob, playSound);
        MainWindow window(series, dialogs, playSound);
        dialogs.setMainWindow(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        auto* taskLabel = window.findChild<QLabel*>("taskLabel");
        auto* resultEdit = window.findChild<QLineEdit*>("resultEdit");
        auto* messageLabel = window.findChild<QLabel*>("messageLabel");
        QVERIFY(taskLabel && resultEdit && messageLabel);

        // The task-type dialog: double-click the leaf "Einmaleins einer Zahl"; then the
        // number-range dialog: 7 by the spin buttons' keys, range 1 to 10, "Weiter".
        bool chose = false, ranged = false;
        whenShown([&](QDialog* typeDialog) {
            auto* tree = typeDialog->findChild<QTreeWidget*>("typeTree");
            QVERIFY(tree);
            const auto items =
                tree->findItems("Einmaleins einer Zahl", Qt::MatchExactly | Qt::MatchRecursive);
            QCOMPARE(items.size(), 1);
            tree->setCurrentItem(items[0]);
            whenShown([&](QDialog* rangeDialog) {
                auto* numberSpin = rangeDialog->findChild<QSpinBox*>("numberSpin");
                QVERIFY(numberSpin);
                QCOMPARE(numberSpin->value(), 9);
                numberSpin->setFocus();
                QTest::keyClick(numberSpin, Qt::Key_Down);
                QTest::keyClick(numberSpin, Qt::Key_Down);
                QCOMPARE(numberSpin->value(), 7);
                QTest::mouseClick(rangeDialog->findChild<QToolButton*>("okButton"), Qt::LeftButton);
                ranged = true;
            });
            const QRect rect = tree->visualItemRect(items[0]);
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, rect.center());
            QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, rect.center());
            chose = !typeDialog->isVisible();
        });
        QTest::mouseClick(window.findChild<QToolButton*>("taskTypeButton"), Qt::LeftButton);
        QVERIFY(chose && ranged);
        QCOMPARE(series.generator().taskType(), std::string("Einmaleins der Zahl 7 (1 bis 10)"));

        bool learned = false, summarised = false;
        for (int task = 1; task <= 40; ++task) {
            QVERIFY(resultEdit->isVisible());
            const int answer = answerOf(taskLabel->text());
            QVERIFY2(answer > 0, qPrintable(taskLabel->text()));
            QVERIFY(taskLabel->text().endsWith(" • 7 ="));
            if (task == 3) {
                // Three wrong entries: the two messages, then the learn-now window, whose
                // timer the series sets to 15 s; here it is cut short.
                const QString taskText = taskLabel->text() + " " + QString::number(answer);
                QTest::keyClicks(resultEdit, QString::number(answer + 1));
                QTest::keyClick(resultEdit, Qt::Key_Return);
                QCOMPARE(messageLabel->text(),
                         QString("Eingabe falsch!   -  Bitte noch mal nachrechnen!"));
                QTest::keyClicks(resultEdit, QString::number(answer + 2));
                QTest::keyClick(resultEdit, Qt::Key_Return);
                QCOMPARE(messageLabel->text(),
                         QString("Eingabe wieder falsch!   -  Letzte Chance!"));
                whenShown([&](QDialog* dialog) {
                    auto* learnNow = qobject_cast<LearnNowDialog*>(dialog);
                    QVERIFY(learnNow);
                    QCOMPARE(learnNow->findChild<QLabel*>("taskLabel")->text(), taskText);
                    QCOMPARE(learnNow->timer().interval(), 15000);
                    QVERIFY(learnNow->timer().isActive());
                    QTest::keyClick(learnNow, Qt::Key_Space); // ignored while waiting
                    QVERIFY(learnNow->isVisible());
                    learnNow->timer().start(1);
                    QTRY_VERIFY(learnNow->findChild<QToolButton*>("okButton")->isVisible());
                    QTest::keyClick(learnNow, Qt::Key_Space);
                    learned = !learnNow->isVisible();
                });
                QTest::keyClicks(resultEdit, "0");
                QTest::keyClick(resultEdit, Qt::Key_Return);
                QVERIFY(learned);
                QCOMPARE(series.givenUpCount(), 1);
                continue;
            }
            QTest::keyClicks(resultEdit, QString::number(answer));
            QTest::keyClick(resultEdit, Qt::Key_Return);
            QVERIFY(!resultEdit->isVisible());
            QCOMPARE(series.solvedCount(), task - (task > 3 ? 1 : 0));
            if (task == 40) {
                // The next Enter opens the summary: Alt+F5 switches the solution sheet on
                // (nothing shows it), then " Programm beenden" ends the program.
                whenShown([&](QDialog* dialog) {
                    const QString summary = dialog->findChild<QLabel*>("summaryLabel")->text();
                    QVERIFY2(summary.startsWith("Du hast 40 Aufgaben bearbeitet"),
                             qPrintable(summary));
                    QVERIFY2(summary.endsWith("und 39 davon gelöst."), qPrintable(summary));
                    // Keys go where a real key goes: to the focused control (the OK button).
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5, Qt::AltModifier);
                    QTest::mouseClick(dialog->findChild<QRadioButton*>("endButton"),
                                      Qt::LeftButton);
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                    summarised = !dialog->isVisible();
                });
            }
            QTest::keyClick(&window, Qt::Key_Return);
        }
        QVERIFY(summarised);
        QVERIFY(series.solutionSheet());
        QTRY_VERIFY(!window.isVisible()); // the main window has closed: the program ends
        QCOMPARE(int(series.tasks().size()), 40);
        QCOMPARE(series.wrongTotal(), 3);
        QCOMPARE(series.presentedCount(), 40);
        // "richtig" for each right answer, the type choice and the learn-now window's "Weiter".
        QCOMPARE(std::count(sounds.begin(), sounds.end(), "richtig"), 39 + 1 + 1 + 1);
        QCOMPARE(std::count(sounds.begin(), sounds.end(), "falsch"), 3);
    }
};

QTEST_MAIN(TestSeriesRun)
#include "tst_SeriesRun.moc"

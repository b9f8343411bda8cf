// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The learn-now dialog: keys before and after its timer, the one "richtig", closing.

#include "series/LearnNowDialog.h"

#include "support/ModalDriver.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <string>
#include <vector>

using namespace numerilo;
using numerilo::test::whenShown;

namespace {

constexpr int kShortInterval = 300; // ms; a series sets 15000

bool nextButtonShown(QWidget* dialog) {
    return dialog->findChild<QToolButton*>("okButton")->isVisible();
}

} // namespace

class TestLearnNowDialog : public QObject {
    Q_OBJECT

private slots:
    void keysWaitForTheTimer();
    void nextButtonCloses();
    void closedByTheWindowSystem();
    void startsWaiting();
};

void TestLearnNowDialog::keysWaitForTheTimer() {
    std::vector<std::string> played;
    LearnNowDialog dialog(nullptr, [&](Sound sound) { played.emplace_back(soundName(sound)); });
    dialog.setTask(QString::fromUtf8("7 \u2022 8 = 56"));
    dialog.timer().setInterval(kShortInterval);
    whenShown([&](QDialog* shown) {
        // Started here, so the keys below surely come before the timer, however slow the
        // machine; the keys are delivered at once, without the event loop.
        dialog.timer().start();
        for (int key : {int(Qt::Key_A), int(Qt::Key_Return), int(Qt::Key_Escape), int(Qt::Key_5),
                        int(Qt::Key_Space)}) {
            QTest::keyClick(shown, Qt::Key(key));
            QVERIFY(shown->isVisible());
        }
        QVERIFY(!nextButtonShown(shown));
        QVERIFY(shown->findChild<QLabel*>("timeLabel")->isVisible());
        QVERIFY(played.empty());

        QTRY_VERIFY_WITH_TIMEOUT(nextButtonShown(shown), 5000);
        QVERIFY(!shown->findChild<QLabel*>("timeLabel")->isVisible());
        QVERIFY(!dialog.timer().isActive());
        QTest::qWait(2 * kShortInterval);
        QCOMPARE(played, std::vector<std::string>{"richtig"}); // once, when "Weiter" shows

        QTest::keyClick(shown, Qt::Key_Shift); // no character: still open
        QTest::keyClick(shown, Qt::Key_F2);
        QVERIFY(shown->isVisible());
        // "Weiter" has the focus, so a screen reader says it; a key it does not take goes on to
        // the dialog, and the first typed key closes it.
        QCOMPARE(QApplication::focusWidget(), shown->findChild<QToolButton*>("okButton"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X);
    });
    QVERIFY(dialog.run());
    QCOMPARE(dialog.task(), QString::fromUtf8("7 \u2022 8 = 56"));
}

void TestLearnNowDialog::nextButtonCloses() {
    LearnNowDialog dialog;
    dialog.timer().setInterval(kShortInterval);
    dialog.timer().start();
    whenShown([&](QDialog* shown) {
        QTRY_VERIFY_WITH_TIMEOUT(nextButtonShown(shown), 5000);
        QTest::mouseClick(shown->findChild<QToolButton*>("okButton"), Qt::LeftButton);
    });
    QVERIFY(dialog.run());
}

void TestLearnNowDialog::closedByTheWindowSystem() {
    int plays = 0;
    LearnNowDialog dialog(nullptr, [&](Sound) { ++plays; });
    dialog.timer().start(); // 15000 ms: closed long before
    whenShown([](QDialog* shown) { shown->close(); });
    QVERIFY(!dialog.run());
    QCOMPARE(plays, 0);
}

// The task label keeps its left edge and grows with the text; the timer waits for the caller.
void TestLearnNowDialog::startsWaiting() {
    LearnNowDialog dialog;
    QVERIFY(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(dialog.size(), QSize(528, 331));
    QVERIFY(!dialog.timer().isActive());
    QCOMPARE(dialog.timer().interval(), 15000);
    auto* task = dialog.findChild<QLabel*>("taskLabel");
    dialog.setTask(QString::fromUtf8("999 \u2022 888 = 887112"));
    QCOMPARE(task->x(), 111);
    QVERIFY(task->width() >= task->sizeHint().width());
    QVERIFY(task->width() > 300);
}

QTEST_MAIN(TestLearnNowDialog)
#include "tst_LearnNowDialog.moc"

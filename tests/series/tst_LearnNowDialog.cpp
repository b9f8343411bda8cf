// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The learn-now dialog: keys before and after its timer, the one "richtig", closing.

#include "series/LearnNowDialog.h"

#include "support/ModalDriver.h"

#include <QApplication>
#include <QElapsedTimer>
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
    void taskShownWhole_data();
    void taskShownWhole();
};

void TestLearnNowDialog::keysWaitForTheTimer() {
    std::vector<std::string> played;
    LearnNowDialog dialog(nullptr, [&](Sound sound) { played.emplace_back(soundName(sound)); });
    dialog.setTask(QString::fromUtf8("7 \u2022 8 = 56"));
    dialog.timer().setInterval(kShortInterval);
    QElapsedTimer sinceStart;
    qint64 shownAfter = -1;
    QObject::connect(&dialog.timer(), &QTimer::timeout, &dialog,
                     [&] { shownAfter = shownAfter < 0 ? sinceStart.elapsed() : shownAfter; });
    whenShown([&](QDialog* shown) {
        // Started here, so the keys below surely come before the timer, however slow the
        // machine; the keys are delivered at once, without the event loop.
        sinceStart.start();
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
        // Never early, as a coarse timer may be.
        QVERIFY2(shownAfter >= kShortInterval, qPrintable(QString::number(shownAfter)));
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
    QCOMPARE(dialog.timer().timerType(), Qt::PreciseTimer);
}

// Every task is shown whole: at the form's 48 pixels from x = 111 where it fits, else smaller
// on the same middle line, ending inside the white frame.
void TestLearnNowDialog::taskShownWhole_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fullSize");
    QTest::newRow("small times table") << QString::fromUtf8("7 \u2022 8 = 56") << true;
    QTest::newRow("large times table") << QString::fromUtf8("19 \u2022 20 = 380") << true;
    QTest::newRow("addition to 10000") << "4567 + 5432 = 9999" << false;
    QTest::newRow("six-digit result") << QString::fromUtf8("1011 \u2022 262 = 264882") << false;
    QTest::newRow("seven-digit result") << QString::fromUtf8("10000 \u2022 100 = 1000000") << false;
}

void TestLearnNowDialog::taskShownWhole() {
    QFETCH(QString, text);
    QFETCH(bool, fullSize);
    LearnNowDialog dialog;
    auto* task = dialog.findChild<QLabel*>("taskLabel");
    auto* frame = task->parentWidget();
    // The designed middle line: a text that fits at 48 pixels.
    dialog.setTask("1");
    const int middle = task->geometry().center().y();
    QCOMPARE(task->pos(), QPoint(111, 152));
    QCOMPARE(task->font().pixelSize(), 48);

    dialog.setTask(text);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(task->text(), text);
    QCOMPARE(task->x(), 111);
    QVERIFY(task->width() >= QFontMetrics(task->font()).horizontalAdvance(text));
    QVERIFY2(task->geometry().right() < frame->width() - 8,
             qPrintable(QString::number(task->geometry().right())));
    QVERIFY(qAbs(task->geometry().center().y() - middle) <= 1);
    if (fullSize) {
        QCOMPARE(task->font().pixelSize(), 48);
        QCOMPARE(task->y(), 152);
    } else {
        QVERIFY(task->font().pixelSize() < 48);
        QVERIFY(task->font().pixelSize() >= 30); // still large
        QVERIFY(task->font().bold());
    }
}

QTEST_MAIN(TestLearnNowDialog)
#include "tst_LearnNowDialog.moc"

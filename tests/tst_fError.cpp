// The learn-now dialog: keys before and after its timer, the one "richtig", closing.

#include "series/fError.h"

#include "DialogTestHelpers.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <string>
#include <vector>

using namespace numerilo;
using numerilo::test::WhenShown;

namespace {

constexpr int ShortInterval = 300; // ms; a series sets 15000

bool WeiterShown(QWidget* dialog) {
    return dialog->findChild<QToolButton*>("btOK")->isVisible();
}

} // namespace

class TestError : public QObject {
    Q_OBJECT

private slots:
    void keysWaitForTheTimer();
    void weiterButtonCloses();
    void closedByTheWindowSystem();
    void startsWaiting();
};

void TestError::keysWaitForTheTimer() {
    std::vector<std::string> played;
    TfrmError dialog(nullptr, [&](std::string_view name) { played.emplace_back(name); });
    dialog.SetAufgabe(QString::fromUtf8("7 \u2022 8 = 56"));
    dialog.Timer.setInterval(ShortInterval);
    WhenShown([&](QDialog* shown) {
        // Started here, so the keys below surely come before the timer, however slow the
        // machine; the keys are delivered at once, without the event loop.
        dialog.Timer.start();
        for (int key : {int(Qt::Key_A), int(Qt::Key_Return), int(Qt::Key_Escape), int(Qt::Key_5),
                        int(Qt::Key_Space)}) {
            QTest::keyClick(shown, Qt::Key(key));
            QVERIFY(shown->isVisible());
        }
        QVERIFY(!WeiterShown(shown));
        QVERIFY(shown->findChild<QLabel*>("lbTime")->isVisible());
        QVERIFY(played.empty());

        QTRY_VERIFY_WITH_TIMEOUT(WeiterShown(shown), 5000);
        QVERIFY(!shown->findChild<QLabel*>("lbTime")->isVisible());
        QVERIFY(!dialog.Timer.isActive());
        QTest::qWait(2 * ShortInterval);
        QCOMPARE(played, std::vector<std::string>{"richtig"}); // once, when "Weiter" shows

        QTest::keyClick(shown, Qt::Key_Shift); // no character: still open
        QTest::keyClick(shown, Qt::Key_F2);
        QVERIFY(shown->isVisible());
        QTest::keyClick(shown, Qt::Key_X); // the first typed key closes it
    });
    QVERIFY(dialog.Execute());
    QCOMPARE(dialog.Aufgabe(), QString::fromUtf8("7 \u2022 8 = 56"));
}

void TestError::weiterButtonCloses() {
    TfrmError dialog;
    dialog.Timer.setInterval(ShortInterval);
    dialog.Timer.start();
    WhenShown([&](QDialog* shown) {
        QTRY_VERIFY_WITH_TIMEOUT(WeiterShown(shown), 5000);
        QTest::mouseClick(shown->findChild<QToolButton*>("btOK"), Qt::LeftButton);
    });
    QVERIFY(dialog.Execute());
}

void TestError::closedByTheWindowSystem() {
    int plays = 0;
    TfrmError dialog(nullptr, [&](std::string_view) { ++plays; });
    dialog.Timer.start(); // 15000 ms: closed long before
    WhenShown([](QDialog* shown) { shown->close(); });
    QVERIFY(!dialog.Execute());
    QCOMPARE(plays, 0);
}

// The task label keeps its left edge and grows with the text; the timer waits for the caller.
void TestError::startsWaiting() {
    TfrmError dialog;
    QVERIFY(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(dialog.size(), QSize(528, 331));
    QVERIFY(!dialog.Timer.isActive());
    QCOMPARE(dialog.Timer.interval(), 15000);
    auto* task = dialog.findChild<QLabel*>("lbAufgabe");
    dialog.SetAufgabe(QString::fromUtf8("999 \u2022 888 = 887112"));
    QCOMPARE(task->x(), 111);
    QVERIFY(task->width() >= task->sizeHint().width());
    QVERIFY(task->width() > 300);
}

QTEST_MAIN(TestError)
#include "tst_fError.moc"

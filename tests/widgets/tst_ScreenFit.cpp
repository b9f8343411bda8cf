// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The scale of a screen too small for the windows at it: the rule as a table, and a real screen
// (the offscreen platform's 800 × 800) at a scale factor of 2 (set by the test's environment),
// which leaves 400 × 400 logical pixels until the scale is lowered.

#include "widgets/ScreenFit.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

using namespace numerilo;

class TestScreenFit : public QObject {
    Q_OBJECT

private slots:
    void fittingRatio_data();
    void fittingRatio();
    void screenTooSmallAtTwo();
};

void TestScreenFit::fittingRatio_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSizeF>("available");
    QTest::addColumn<qreal>("expected");
    // 1024 × 768 with a panel of 32 pixels, at the ratios of the scale factors asked for.
    QTest::newRow("1 on 1024x736") << 1.0 << QSizeF(1024, 736) << 1.0;
    QTest::newRow("1.5 on 1024x736, fits") << 1.5 << QSizeF(1024 / 1.5, 736 / 1.5) << 1.5;
    QTest::newRow("2 on 1024x736") << 2.0 << QSizeF(512, 368) << 1.5;
    QTest::newRow("2 on 1024x768, no panel") << 2.0 << QSizeF(512, 384) << 1.5;
    QTest::newRow("3 on 1920x1080") << 3.0 << QSizeF(640, 360) << 2.25;
    QTest::newRow("2 on 1280x960, exactly") << 2.0 << QSizeF(640, 480) << 2.0;
    QTest::newRow("2 on 1280x958") << 2.0 << QSizeF(640, 479) << 1.75;
    QTest::newRow("1.25 on 640x480: not below 1") << 1.25 << QSizeF(512, 384) << 1.0;
    QTest::newRow("1 on 600x400 stays") << 1.0 << QSizeF(600, 400) << 1.0;
}

void TestScreenFit::fittingRatio() {
    QFETCH(qreal, ratio);
    QFETCH(QSizeF, available);
    QFETCH(qreal, expected);
    const qreal fitting = numerilo::fittingRatio(ratio, available, kWindowRoom);
    QCOMPARE(fitting, expected);
    // What it gives fits, unless the ratio stayed at 1 or above the screen's room.
    if (fitting < ratio && fitting > 1.0) {
        QVERIFY(available.width() * ratio / fitting >= kWindowRoom.width());
        QVERIFY(available.height() * ratio / fitting >= kWindowRoom.height());
    }
}

void TestScreenFit::screenTooSmallAtTwo() {
    QScreen* screen = QGuiApplication::primaryScreen();
    QCOMPARE(screen->devicePixelRatio(), 2.0);
    QCOMPARE(screen->availableGeometry().size(), QSize(400, 400));
    fitScreensTo(kWindowRoom);
    // 800 / 640 = 1.25: the window room fits exactly.
    QCOMPARE(screen->devicePixelRatio(), 1.25);
    QCOMPARE(screen->availableGeometry().size(), QSize(640, 640));
    QWidget window;
    window.setFixedSize(kWindowRoom);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.devicePixelRatioF(), 1.25);
    // Called again, nothing changes.
    fitScreensTo(kWindowRoom);
    QCOMPARE(screen->devicePixelRatio(), 1.25);
}

QTEST_MAIN(TestScreenFit)
#include "tst_ScreenFit.moc"

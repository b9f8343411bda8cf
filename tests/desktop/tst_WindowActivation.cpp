// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The token a later start hands over for the Wayland activation request.

#include "desktop/SingleInstance.h"
#include "desktop/WindowActivation.h"

#include <QTest>

using namespace numerilo;

// Each row sets up a LaunchTokens with a start-up identifier and an activation token, and compares
// the token waylandActivationToken returns for it.
class TestWindowActivation : public QObject {
    Q_OBJECT
private slots:
    void waylandToken_data() {
        QTest::addColumn<QByteArray>("startupId");
        QTest::addColumn<QByteArray>("activationToken");
        QTest::addColumn<QByteArray>("token");
        // When both are present, the activation token wins even though the start-up identifier
        // looks like an X11 one.
        QTest::newRow("own token")
            << QByteArray("launcher-12_TIME99") << QByteArray("wl-7") << QByteArray("wl-7");
        // GIO hands the compositor's token over as the start-up identifier.
        QTest::newRow("start-up id only")
            << QByteArray("gio-8f3a") << QByteArray() << QByteArray("gio-8f3a");
        // With no activation token, the start-up identifier is used with its "_TIME" part cut off:
        // "host-3-app_TIME1234" becomes "host-3-app".
        QTest::newRow("X11 time cut off")
            << QByteArray("host-3-app_TIME1234") << QByteArray() << QByteArray("host-3-app");
        // Only the last "_TIME" counts, so "a_TIME1-b_TIME2" keeps the earlier one and gives
        // "a_TIME1-b".
        QTest::newRow("last _TIME only")
            << QByteArray("a_TIME1-b_TIME2") << QByteArray() << QByteArray("a_TIME1-b");
        // With both empty, the result is empty too.
        QTest::newRow("nothing") << QByteArray() << QByteArray() << QByteArray();
    }
    void waylandToken() {
        QFETCH(QByteArray, startupId);
        QFETCH(QByteArray, activationToken);
        QFETCH(QByteArray, token);
        LaunchTokens launch;
        launch.startupId = startupId;
        launch.activationToken = activationToken;
        QCOMPARE(waylandActivationToken(launch), token);
    }
};

QTEST_GUILESS_MAIN(TestWindowActivation)
#include "tst_WindowActivation.moc"

// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's name and version as the windows show them.

#include "app/ProgramInfo.h"

#include <QRegularExpression>
#include <QTest>

using namespace numerilo;

class TestProgramInfo : public QObject {
    Q_OBJECT
private slots:
    void nameAndVersion() {
        QCOMPARE(productName(), "BKS Numerilo");
        // The version is the project's (the build's), never one written into the code.
        QCOMPARE(productVersion(), QStringLiteral(NUMERILO_PROJECT_VERSION));
        QVERIFY(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$"))
                    .match(productVersion())
                    .hasMatch());
    }
};

QTEST_GUILESS_MAIN(TestProgramInfo)
#include "tst_ProgramInfo.moc"

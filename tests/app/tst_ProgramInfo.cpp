// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's name and version as the windows show them.

#include "app/ProgramInfo.h"

#include <QTest>

using namespace numerilo;

class TestProgramInfo : public QObject {
    Q_OBJECT
private slots:
    void nameAndVersion() {
        QCOMPARE(productName(), "BKS Numerilo");
        QCOMPARE(productVersion(), "1.0.0");
    }
};

QTEST_GUILESS_MAIN(TestProgramInfo)
#include "tst_ProgramInfo.moc"

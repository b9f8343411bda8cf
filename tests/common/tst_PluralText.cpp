// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/PluralText.h"

#include <QTest>

using namespace numerilo;

class TestPluralText : public QObject {
    Q_OBJECT
private slots:
    // Only exactly 1 takes the singular word. Zero and negative counts take the plural, and the
    // count is printed with its sign.
    void cases_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("one") << 1 << "1 Aufgabe";
        QTest::newRow("zero") << 0 << "0 Aufgaben";
        QTest::newRow("many") << 12 << "12 Aufgaben";
        QTest::newRow("negative") << -1 << "-1 Aufgaben";
    }
    void cases() {
        QFETCH(int, count);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(pluralText(count, "Aufgabe", "Aufgaben")), text);
    }
};

QTEST_APPLESS_MAIN(TestPluralText)
#include "tst_PluralText.moc"

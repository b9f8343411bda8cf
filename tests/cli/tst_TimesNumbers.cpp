// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The list of --zahlen: good lists in the order given, and every kind of bad list with its message.

#include "cli/TimesNumbers.h"

#include <QTest>

using namespace numerilo::cli;

class TestTimesNumbers : public QObject {
    Q_OBJECT

private slots:
    // Good lists must come back in the order given, with no error.
    void goodLists_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("numbers");
        QTest::newRow("three") << "3,4,7" << QList<int>{3, 4, 7};
        QTest::newRow("order kept") << "7,3,4" << QList<int>{7, 3, 4};
        // Blanks and tabs around each number are trimmed.
        QTest::newRow("blanks") << " 3 , 4,\t7 " << QList<int>{3, 4, 7};
        QTest::newRow("one") << "20" << QList<int>{20};
        // Ten numbers is the most that is accepted. The "eleven" row below fails on the count.
        QTest::newRow("ten") << "1,2,3,4,5,6,7,8,9,10" << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    }
    void goodLists() {
        QFETCH(QString, text);
        QFETCH(QList<int>, numbers);
        const auto list = parseTimesNumbers(text.toStdString());
        QCOMPARE(QString::fromStdString(list.error), QString());
        QCOMPARE(QList<int>(list.numbers.begin(), list.numbers.end()), numbers);
    }

    // There are two templates. A list with empty items, or with no items at all, gets the list
    // message quoting the whole text. An item that is not a whole number from 1 to 20 gets the
    // range message quoting only that item.
    void badLists_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString list = "--zahlen erwartet eine Liste von Zahlen wie 3,4,7, nicht \"%1\"";
        const QString range = "--zahlen erwartet ganze Zahlen von 1 bis 20, nicht \"%1\"";
        QTest::newRow("empty") << "" << list.arg("");
        QTest::newRow("blanks only") << "  " << list.arg("  ");
        QTest::newRow("double comma") << "3,,4" << list.arg("3,,4");
        QTest::newRow("leading comma") << ",3" << list.arg(",3");
        QTest::newRow("trailing comma") << "3," << list.arg("3,");
        QTest::newRow("word") << "drei" << range.arg("drei");
        // Only the bad item, "x", is quoted, not the whole list.
        QTest::newRow("word later") << "3,x,7" << range.arg("x");
        QTest::newRow("0") << "3,0" << range.arg("0");
        QTest::newRow("21") << "21" << range.arg("21");
        QTest::newRow("negative") << "-3" << range.arg("-3");
        QTest::newRow("fraction") << "3.5" << range.arg("3.5");
        // Blanks inside an item are not trimmed away, so "1 2" is one bad item, not two numbers.
        QTest::newRow("blank inside") << "1 2" << range.arg("1 2");
        // A value too large for an int is reported as out of range, with the digits quoted as
        // given.
        QTest::newRow("overflow") << "99999999999999999999" << range.arg("99999999999999999999");
        // A repeated number gets its own message naming that number.
        QTest::newRow("repeat") << "3,4,3"
                                << "--zahlen nennt die Zahl 3 mehr als einmal";
        QTest::newRow("eleven") << "1,2,3,4,5,6,7,8,9,10,11"
                                << "--zahlen erlaubt höchstens 10 Zahlen, nicht 11";
    }
    void badLists() {
        QFETCH(QString, text);
        QFETCH(QString, message);
        const auto list = parseTimesNumbers(text.toStdString());
        QCOMPARE(QString::fromStdString(list.error), message);
        // A bad list never returns the numbers it read before the error.
        QVERIFY(list.numbers.empty());
    }
};

QTEST_APPLESS_MAIN(TestTimesNumbers)
#include "tst_TimesNumbers.moc"

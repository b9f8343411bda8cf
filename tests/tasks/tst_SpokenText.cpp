// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tasks as a screen reader says them: the signs become words, the numbers stay.

#include "tasks/Generator.h"
#include "tasks/SpokenText.h"
#include "tasks/TaskTypes.h"

#include <QTest>

#include <string>

using namespace numerilo;

// Checks spokenTask in two ways: on hand-written texts, and on tasks drawn for every task type,
// where the expected words are built from each task's fields.
class TestSpokenText : public QObject {
    Q_OBJECT

private slots:
    void spokenTask_data();
    void spokenTask();
    void everyTypeSpeaksWithoutSigns();
};

void TestSpokenText::spokenTask_data() {
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("spoken");
    // Each row pairs a text as shown with the words expected for it. The rows expect each
    // free-standing sign to be replaced by its word and runs of blanks to be merged. Leading and
    // trailing blanks are dropped, a sign inside a longer token such as "a-b" is kept, and empty
    // input gives empty output.
    QTest::newRow("times") << "7 \u2022 8 ="
                           << "7 mal 8 gleich";
    QTest::newRow("divide") << "56 : 7 ="
                            << "56 geteilt durch 7 gleich";
    QTest::newRow("plus") << "250 + 170 ="
                          << "250 plus 170 gleich";
    QTest::newRow("minus") << "965 - 780 ="
                           << "965 minus 780 gleich";
    QTest::newRow("with result") << "7 \u2022 8 = 56"
                                 << "7 mal 8 gleich 56";
    QTest::newRow("blanks in a row") << " 7  \u2022 8 = "
                                     << "7 mal 8 gleich";
    QTest::newRow("sign inside a word stays") << "a-b 3:4"
                                              << "a-b 3:4";
    QTest::newRow("empty") << ""
                           << "";
}

void TestSpokenText::spokenTask() {
    QFETCH(QString, shown);
    QFETCH(QString, spoken);
    // spokenTask works on std::string, so both sides go through QString for the comparison and its
    // failure message.
    QCOMPARE(QString::fromStdString(numerilo::spokenTask(shown.toStdString())), spoken);
}

// Every task of every type, shown as the main window and the learn-now window show it, is said
// without a sign and with its numbers in their order.
void TestSpokenText::everyTypeSpeaksWithoutSigns() {
    // A fixed seed makes the 20 tasks of each type the same on every run.
    Generator generator(7);
    for (const TaskType& type : taskTypes()) {
        generator.setTaskType(type.caption);
        for (int i = 0; i < 20; ++i) {
            const Task task = generator.next();
            const std::string spoken = numerilo::spokenTask(task.text());
            // The expectation is built from operand1, sign, operand2 and result rather than from
            // text(), so it also checks that text() shows these fields in this order. Operands 7
            // and 8 with the times sign and result 56 must read "7 mal 8 gleich 56". Any sign
            // other than times, divide or plus is expected as "minus".
            const std::string expected = std::to_string(task.operand1) + " " +
                                         std::string(task.sign == kSignTimes    ? "mal"
                                                     : task.sign == kSignDivide ? "geteilt durch"
                                                     : task.sign == kSignPlus   ? "plus"
                                                                                : "minus") +
                                         " " + std::to_string(task.operand2) + " gleich " +
                                         std::to_string(task.result);
            QCOMPARE(spoken, expected);
        }
    }
}

QTEST_APPLESS_MAIN(TestSpokenText)
#include "tst_SpokenText.moc"

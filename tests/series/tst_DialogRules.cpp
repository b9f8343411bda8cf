// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the series' dialogs, without a display.

#include "series/DialogRules.h"

#include <QTest>

#include <charconv>
#include <sstream>

using namespace numerilo;

// Checks the series' dialog rules without a display: each slot builds a rule object or calls a
// free function, feeds it steps decoded from a short string in its data table, and compares what
// comes out. The number-range rows spell out the clamping of each value and how the smallest and
// largest multiplier push each other. The Alt+F5 rows replay key presses and track the toggled
// sheet by hand. QTEST_APPLESS_MAIN runs all of this without a QApplication, so nothing here
// creates a widget.
class TestDialogRules : public QObject {
    Q_OBJECT

private slots:
    void taskTypeChoice();
    void numberRange_data();
    void numberRange();
    void numberRangeLabelText();
    void learnNow();
    void seriesEndChoice_data();
    void seriesEndChoice();
    void solutionSheetKey_data();
    void solutionSheetKey();
};

void TestDialogRules::taskTypeChoice() {
    TaskTypeChoice choice;
    QVERIFY(choice.chosenType().empty());
    QVERIFY(!choice.canConfirm());
    QCOMPARE(choice.result(true), std::string());

    // The second argument marks a group. A leaf (false) becomes the choice, and result(true)
    // returns it, while result(false) returns an empty string even with a choice made.
    choice.nodeSelected("Dividieren bis 100", false);
    QCOMPARE(choice.chosenType(), std::string("Dividieren bis 100"));
    QVERIFY(choice.canConfirm());
    QCOMPARE(choice.result(true), std::string("Dividieren bis 100"));
    QCOMPARE(choice.result(false), std::string()); // closed another way: nothing chosen

    choice.nodeSelected("Multiplizieren", true); // a group empties the choice again
    QVERIFY(choice.chosenType().empty());
    QVERIFY(!choice.canConfirm());
    QCOMPARE(choice.result(true), std::string());
}

// Steps are "Z<n>", "U<n>" or "O<n>": set the number, the smallest or the largest multiplier to n,
// one after the other.
void TestDialogRules::numberRange_data() {
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("ug");
    QTest::addColumn<int>("og");

    // Traced from these rows: the start is number 9, range 1 to 10. "U12" pushes OG to UG+1 = 13.
    // "U12 O12" keeps OG 12 and drops UG back to 1. Together the rows show these limits: UG from 1
    // to 20, OG from 5 to 30, and the number from 1 to 20.
    QTest::newRow("start values") << "" << 9 << 1 << 10;
    QTest::newRow("UG below OG changes nothing else") << "U4" << 9 << 4 << 10;
    QTest::newRow("UG 12 against OG 10 pushes OG to 13") << "U12" << 9 << 12 << 13;
    QTest::newRow("then OG 12 drops UG to 1") << "U12 O12" << 9 << 1 << 12;
    QTest::newRow("UG equal to OG") << "U10" << 9 << 10 << 11;
    QTest::newRow("OG equal to UG") << "U7 O7" << 9 << 1 << 7;
    QTest::newRow("UG at its largest") << "U20" << 9 << 20 << 21;
    QTest::newRow("OG at its smallest") << "U3 O5" << 9 << 3 << 5;
    QTest::newRow("UG above its limit") << "U25" << 9 << 20 << 21;
    QTest::newRow("UG below its limit") << "U0" << 9 << 1 << 10;
    QTest::newRow("OG below its limit") << "U4 O3" << 9 << 4 << 5;
    // OG 2 is first raised to its limit 5, which is below UG 6, so UG drops to 1.
    QTest::newRow("OG below its limit meets UG") << "U6 O2" << 9 << 1 << 5;
    QTest::newRow("OG above its limit") << "O99" << 9 << 1 << 30;
    QTest::newRow("Zahl within") << "Z7" << 7 << 1 << 10;
    QTest::newRow("Zahl below its limit") << "Z0" << 1 << 1 << 10;
    QTest::newRow("Zahl above its limit") << "Z21" << 20 << 1 << 10;
    QTest::newRow("Zahl leaves the range alone") << "U12 Z3" << 3 << 12 << 13;
}

void TestDialogRules::numberRange() {
    QFETCH(QString, steps);
    QFETCH(int, number);
    QFETCH(int, ug);
    QFETCH(int, og);

    NumberRangeRules rules;
    std::istringstream in(steps.toStdString());
    std::string step;
    // Steps are split on whitespace, so an empty string runs no step and leaves the start values.
    // The number is read from the characters after the letter, and the whole rest must be
    // consumed. A step such as "U1x" or a lone "U" fails there instead of being taken as some
    // value.
    while (in >> step) {
        int value = 0;
        const auto [end, error] =
            std::from_chars(step.data() + 1, step.data() + step.size(), value);
        QVERIFY(error == std::errc() && end == step.data() + step.size());
        switch (step[0]) {
        case 'Z':
            rules.setNumber(value);
            break;
        case 'U':
            rules.setFrom(value);
            break;
        case 'O':
            rules.setTo(value);
            break;
        default:
            QFAIL("unknown step");
        }
    }
    QCOMPARE(rules.values().number, number);
    QCOMPARE(rules.values().from, ug);
    QCOMPARE(rules.values().to, og);
    // Whatever the steps, the rules keep UG strictly below OG.
    QVERIFY(rules.values().from < rules.values().to);
}

void TestDialogRules::numberRangeLabelText() {
    NumberRangeRules rules;
    // The label text is a bullet, a space and the current number.
    QCOMPARE(rules.timesText(), std::string("\u2022 9"));
    rules.setNumber(17);
    QCOMPARE(rules.timesText(), std::string("\u2022 17"));
}

void TestDialogRules::learnNow() {
    LearnNowTimer learnNow;
    QCOMPARE(learnNow.state(), LearnNowTimer::State::Waiting);
    QVERIFY(!learnNow.keyCloses());

    // Only the first tick switches from Waiting to Ready and returns true. Once Ready, a key
    // closes the dialog.
    QVERIFY(learnNow.timeUp()); // "Weiter" appears, "richtig" plays
    QCOMPARE(learnNow.state(), LearnNowTimer::State::Ready);
    QVERIFY(learnNow.keyCloses());

    QVERIFY(!learnNow.timeUp()); // a late second tick shows nothing and plays nothing
    QVERIFY(learnNow.keyCloses());
}

void TestDialogRules::seriesEndChoice_data() {
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<bool>("newSelected");
    QTest::addColumn<bool>("printSelected");
    QTest::addColumn<bool>("endSelected");
    QTest::addColumn<SeriesEndChoice>("outcome");

    using enum SeriesEndChoice;
    QTest::newRow("new tasks") << true << true << false << false << NewTasks;
    QTest::newRow("print") << true << false << true << false << Print;
    QTest::newRow("end") << true << false << false << true << End;
    // Confirmed with nothing selected still gives None, as does any row that is not confirmed,
    // whatever is selected.
    QTest::newRow("nothing selected") << true << false << false << false << None;
    QTest::newRow("not confirmed, new selected") << false << true << false << false << None;
    QTest::newRow("not confirmed, end selected") << false << false << false << true << None;
    // The last two rows fix the order when several are selected: End before Print, Print before
    // NewTasks.
    QTest::newRow("end wins over print") << true << false << true << true << End;
    QTest::newRow("print wins over new") << true << true << true << false << Print;
}

void TestDialogRules::seriesEndChoice() {
    QFETCH(bool, confirmed);
    QFETCH(bool, newSelected);
    QFETCH(bool, printSelected);
    QFETCH(bool, endSelected);
    QFETCH(SeriesEndChoice, outcome);
    QCOMPARE(numerilo::seriesEndChoice(confirmed, newSelected, printSelected, endSelected),
             outcome);
}

// Keys are "A" (Alt+F5), "F" (F5 alone) or "X" (Alt with another key), pressed in order.
void TestDialogRules::solutionSheetKey_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("solutionSheet");

    QTest::newRow("Alt+F5 once") << "A" << true;
    QTest::newRow("Alt+F5 twice") << "AA" << false;
    QTest::newRow("Alt+F5 three times") << "AAA" << true;
    QTest::newRow("F5 alone") << "F" << false;
    QTest::newRow("Alt with another key") << "X" << false;
    QTest::newRow("others between two Alt+F5") << "AFXA" << false;
}

void TestDialogRules::solutionSheetKey() {
    QFETCH(QString, keys);
    QFETCH(bool, solutionSheet);

    // Each letter is decoded into the two flags. 'A' gives F5 with Alt, 'F' gives F5 without Alt,
    // and 'X' gives Alt without F5. Only 'A' may toggle the sheet. So "AFXA" toggles twice and
    // ends with no sheet, and "AAA" toggles three times and ends with one.
    bool sheet = false;
    for (QChar key : keys) {
        const bool isF5 = key != 'X';
        const bool alt = key != 'F';
        const bool toggles = togglesSolutionSheet(isF5, alt);
        QCOMPARE(toggles, key == 'A');
        if (toggles)
            sheet = !sheet;
    }
    QCOMPARE(sheet, solutionSheet);
}

// There is no QApplication, so the rules under test must work with plain std::string values and no
// Qt GUI objects.
QTEST_APPLESS_MAIN(TestDialogRules)
#include "tst_DialogRules.moc"

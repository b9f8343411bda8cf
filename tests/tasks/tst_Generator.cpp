// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The generator: the catalogue, dispatch, every generation rule, the tasks a seed gives, and a
// task's text.

#include "tasks/Generator.h"

#include <QTest>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

using namespace numerilo;

namespace {

// Each type in ranges() is drawn this many times, which is enough for rare corner tasks to show up
// among the checked ones.
constexpr int kDraws = 20000;

using Check = std::function<bool(const Task&)>;

// True only for a times sign whose result is the exact product, for example 7 • 8 = 56; the range
// rules of the times types build on it.
bool isMult(const Task& t) {
    return t.sign == kSignTimes && t.result == t.operand1 * t.operand2;
}
// Demands a positive divisor, an exact division and a dividend no smaller than the divisor, so the
// quotient is at least 1; for example 24 : 8 = 3 passes because 3 * 8 == 24 and 24 >= 8, while 3 :
// 8 fails.
bool isDiv(const Task& t) {
    return t.sign == kSignDivide && t.operand2 > 0 && t.result * t.operand2 == t.operand1 &&
           t.operand1 >= t.operand2;
}
// A plus sign with the true sum; it sets no bounds, so each type's own check adds them.
bool isAdd(const Task& t) {
    return t.sign == kSignPlus && t.result == t.operand1 + t.operand2;
}
// A minus sign with the true difference of at least 1, so every subtraction rule built on it
// already rejects a difference of 0, such as 10 - 10 = 0.
bool isSub(const Task& t) {
    return t.sign == kSignMinus && t.result == t.operand1 - t.operand2 && t.result >= 1;
}
// Both bounds are inclusive: in(10, 2, 10) and in(2, 2, 10) are true, in(11, 2, 10) is false.
bool in(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}
// The last decimal digit; for example 47 gives 7. The carry rules compare it with the second
// operand.
int units(int v) {
    return v % 10;
}

// An add/sub type: additions and subtractions each checked by their own condition.
Check addSub(std::function<bool(const Task&)> add, std::function<bool(const Task&)> sub) {
    // A task passes only as an addition meeting `add` or a subtraction meeting `sub`; a times or
    // divide sign fails both branches, so a stray operation in an add/sub type is caught.
    return [add, sub](const Task& t) { return (isAdd(t) && add(t)) || (isSub(t) && sub(t)); };
}

// What every type may yield, after rejection.
const std::map<std::string, Check>& rangeChecks() {
    // Built once on the first call and keyed by the exact catalogue caption; ranges_data() makes
    // one test row per entry, and catalogue() checks that there are 18 entries and that each key
    // is a catalogue type.
    static const std::map<std::string, Check> checks = {
        {"Kleines Einmaleins",
         [](const auto& t) { return isMult(t) && in(t.operand1, 2, 10) && in(t.operand2, 2, 10); }},
        {"Großes Einmaleins",
         [](const auto& t) {
             // The first factor runs from 2 to 20 and the second from 11 to 20, so 2 • 11 = 22
             // passes, as reachableEdges() expects.
             return isMult(t) && in(t.operand1, 2, 20) && in(t.operand2, 11, 20);
         }},
        {"Zehner-Einmaleins",
         [](const auto& t) {
             // The second factor must be a multiple of ten from 10 to 90, for example 3 • 70 =
             // 210.
             return isMult(t) && in(t.operand1, 2, 10) && in(t.operand2, 10, 90) &&
                    t.operand2 % 10 == 0;
         }},
        {"Addieren und Subtrahieren bis 10",
         addSub(
             [](const auto& t) {
                 // Both summands are at least 1 and the sum lies in 2..10. In the subtraction
                 // branch the subtrahend lies in 1..8 with a minuend of at most 9, so 9 - 8 = 1
                 // passes.
                 return t.operand1 >= 1 && t.operand2 >= 1 && in(t.result, 2, 10);
             },
             [](const auto& t) { return in(t.operand2, 1, 8) && t.operand1 <= 9; })},
        {"Addieren und Subtrahieren bis 20 ohne Zehnerübergang",
         addSub(
             [](const auto& t) {
                 // For `tens`, operand1 / 10 <= 1 keeps the first operand below 20.
                 const int u = units(t.operand1);
                 const bool tens = t.operand1 / 10 <= 1;
                 // Adding 9 is the single exception: it is allowed only from a units digit of 1,
                 // ending exactly on a ten, as in 1 + 9 = 10 and 11 + 9 = 20.
                 if (t.operand2 == 9)
                     return tens && u == 1 && (t.result == 10 || t.result == 20);
                 // Otherwise the second summand lies in 2..8 and the units digits add up to at
                 // most 9, so there is no carry; 11 + 8 passes because 1 + 8 = 9, while 15 + 5
                 // fails.
                 return tens && in(t.operand2, 2, 8) && u >= 1 && u + t.operand2 <= 9;
             },
             [](const auto& t) {
                 // The subtrahend 2..9 may not exceed the first operand's units digit, so there is
                 // no borrow; 16 - 5 passes because 6 >= 5. An equal digit, as in 6 - 6 = 0, still
                 // fails through isSub().
                 return in(t.operand2, 2, 9) && units(t.operand1) >= t.operand2 &&
                        t.operand1 / 10 <= 1;
             })},
        {"Addieren und Subtrahieren bis 20",
         addSub(
             [](const auto& t) {
                 // The second summand may be 0, so 1 + 0 = 1 is allowed; the sum runs from 1 to
                 // 20.
                 return in(t.result, 1, 20) && t.operand1 >= 1 && t.operand2 >= 0;
             },
             [](const auto& t) { return in(t.operand1, 2, 20) && in(t.result, 1, 19); })},
        {"Addieren und Subtrahieren bis 100 mit Zehnerzahl",
         addSub(
             [](const auto& t) {
                 // The second operand is a multiple of ten from 10 to 90 and the sum is at most
                 // 99, for example 11 + 70 = 81. Subtractions use the same subtrahends with a
                 // minuend of at most 99.
                 return in(t.operand2, 10, 90) && t.operand2 % 10 == 0 && t.operand1 >= 1 &&
                        t.result <= 99;
             },
             [](const auto& t) {
                 return in(t.operand2, 10, 90) && t.operand2 % 10 == 0 && t.operand1 <= 99;
             })},
        {"Addieren und Subtrahieren bis 100 ohne Zehnerübergang",
         addSub(
             [](const auto& t) {
                 // This is the same carry rule as the rule up to 20, but the tens digit may go up
                 // to 8.
                 const int u = units(t.operand1);
                 const bool tens = t.operand1 / 10 <= 8;
                 // Adding 9 is allowed only from units 1 to a round ten of at most 90, so 81 + 9 =
                 // 90 is the top case.
                 if (t.operand2 == 9)
                     return tens && u == 1 && t.result % 10 == 0 && t.result <= 90;
                 return tens && in(t.operand2, 2, 8) && u >= 1 && u + t.operand2 <= 9;
             },
             [](const auto& t) {
                 // The subtraction has no borrow, as in 26 - 5 = 21, with a minuend below 90.
                 return in(t.operand2, 2, 9) && units(t.operand1) >= t.operand2 &&
                        t.operand1 / 10 <= 8;
             })},
        {"Addieren und Subtrahieren bis 100",
         addSub(
             [](const auto& t) {
                 // The sum must lie in 20..99; the second summand may be 0. In the subtraction
                 // branch the minuend lies in 20..99.
                 return in(t.result, 20, 99) && t.operand1 >= 1 && t.operand2 >= 0;
             },
             [](const auto& t) { return in(t.operand1, 20, 99); })},
        {"Addieren und Subtrahieren bis 1000",
         addSub(
             [](const auto& t) {
                 // The second summand is three-digit. A sum of 1000 is allowed only as 1 + 999,
                 // which reachableEdges() looks for; every other sum stays at or below 999.
                 return in(t.operand2, 100, 999) && t.operand1 >= 1 &&
                        (t.result <= 999 || (t.result == 1000 && t.operand1 == 1));
             },
             [](const auto& t) { return in(t.operand2, 100, 998) && t.operand1 <= 999; })},
        {"Addieren und Subtrahieren bis 10000",
         addSub(
             [](const auto& t) {
                 // Three-digit second operands, with sums of at most 9999 and minuends of at most
                 // 9999.
                 return in(t.operand2, 100, 999) && t.operand1 >= 1 && t.result <= 9999;
             },
             [](const auto& t) { return in(t.operand2, 100, 999) && t.operand1 <= 9999; })},
        {"Dividieren bis 100",
         [](const auto& t) {
             // Both the divisor and the quotient lie in 2..10, with a dividend of at most 100, for
             // example 24 : 8 = 3.
             return isDiv(t) && in(t.operand2, 2, 10) && in(t.result, 2, 10) && t.operand1 <= 100;
         }},
        {"Dividieren bis 1000 durch einstellige Zahl",
         [](const auto& t) {
             // The divisor lies in 2..9 and the quotient in 3..499. The last bound shifts with the
             // divisor: for 9 the dividend must exceed 30 - 9 - 1 = 20, so 27 : 9 = 3 passes; for
             // 2 it must exceed 27.
             return isDiv(t) && in(t.operand2, 2, 9) && in(t.result, 3, 499) && t.operand1 <= 999 &&
                    t.operand1 > 30 - t.operand2 - 1;
         }},
        {"Dividieren bis 1000 durch zweistellige Zahl",
         [](const auto& t) {
             // The divisor lies in 8..99 and the quotient may be 1, so 99 : 99 = 1 is a valid
             // edge.
             return isDiv(t) && in(t.operand2, 8, 99) && in(t.result, 1, 124) && t.operand1 <= 999;
         }},
        {"Dividieren durch Zehnerzahl",
         [](const auto& t) {
             // The divisor is a multiple of ten from 20 to 90, and the dividend is a multiple of
             // ten of at most 9990, for example 1840 : 80 = 23.
             return isDiv(t) && in(t.operand2, 20, 90) && t.operand2 % 10 == 0 &&
                    in(t.result, 3, 499) && t.operand1 <= 9990 && t.operand1 % 10 == 0;
         }},
        {"Multiplizieren bis 1000 mit einstelliger Zahl",
         [](const auto& t) {
             // The second factor lies in 1..9, the first is at least 2, and the product is at most
             // 1000, so 1000 • 1 = 1000 is the top edge.
             return isMult(t) && in(t.operand2, 1, 9) && t.operand1 >= 2 && t.result <= 1000;
         }},
        {"Multiplizieren bis 1000 mit zweistelliger Zahl",
         [](const auto& t) {
             // The second factor lies in 5..74 with a product of at most 1000; 13 • 74 = 962 is
             // one reachable edge.
             return isMult(t) && in(t.operand2, 5, 74) && t.operand1 >= 2 && t.result <= 1000;
         }},
        {"Multiplizieren bis 1000000",
         [](const auto& t) {
             // The second factor is three-digit and the product is at most 1000000.
             return isMult(t) && in(t.operand2, 100, 999) && t.operand1 >= 2 && t.result <= 1000000;
         }},
    };
    return checks;
}

// Draws `draws` tasks of a type with a fixed seed.
std::vector<Task> draw(const std::string& type, int draws, std::uint64_t seed = 7) {
    // The seed fixes the whole sequence, so every test that uses draw() sees the same tasks on
    // each run.
    Generator generator(seed);
    generator.setTaskType(type);
    // The 9 times table from 1 to 10 is set for every draw, so a type read as a one-number table
    // yields 9 as the second operand (see oneNumberTable).
    generator.setTimesTable(9, 1, 10);
    std::vector<Task> tasks;
    for (int i = 0; i < draws; ++i)
        tasks.push_back(generator.next());
    return tasks;
}

// Bounds of a binomial share: mean +- 5 standard deviations, never flaky with a fixed seed.
void checkShare(int hits, int n, double p, const char* what) {
    // Standard deviation of a binomial count; for n = 30000 and p = 0.25 it is 75, so hits must
    // lie within 7125..7875.
    const double sd = std::sqrt(n * p * (1 - p));
    QVERIFY2(std::abs(hits - n * p) < 5 * sd,
             qPrintable(
                 QString("%1: %2 of %3, expected about %4").arg(what).arg(hits).arg(n).arg(n * p)));
}

} // namespace

// A Qt Test class: each private slot is a test, and a slot ending in _data supplies the rows that
// QFETCH reads in its partner slot.
class TestGenerator : public QObject {
    Q_OBJECT

private slots:
    // A fresh generator has no one-number table, the range 1..10 and an empty number list.
    void defaults() {
        Generator generator(1);
        QCOMPARE(generator.taskType(), std::string("Kleines Einmaleins"));
        QCOMPARE(generator.timesNumber(), 0);
        QCOMPARE(generator.rangeFrom(), 1);
        QCOMPARE(generator.rangeTo(), 10);
        QVERIFY(generator.timesNumbers().empty());
    }

    // A fixed seed gives the very tasks it always gave: worksheets made with a seed can be made
    // again. The first three tasks and the 100th, which every draw before it moves.
    void seededTasksStay_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("number");
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("seed");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QString>("last");
        // Defaults fit every type except the several-numbers row: no one number, no list, the
        // range 1..10. The type caption serves as the row name.
        const auto row = [](const char* type, int seed, const QStringList& first, const char* last,
                            int number = 0, const QList<int>& numbers = {}, int from = 1,
                            int to = 10) {
            QTest::newRow(type) << QString(type) << number << numbers << from << to << seed << first
                                << QString(last);
        };
        // Seed 11 is used for every row but the last, which uses seed 5 with the numbers 3, 4, 7
        // from 2 to 12.
        row("Kleines Einmaleins", 11, {"2 • 8 = 16", "4 • 7 = 28", "3 • 9 = 27"}, "8 • 8 = 64");
        row("Großes Einmaleins", 11, {"5 • 18 = 90", "9 • 17 = 153", "3 • 13 = 39"}, "4 • 18 = 72");
        row("Zehner-Einmaleins", 11, {"3 • 70 = 210", "5 • 70 = 350", "2 • 30 = 60"},
            "3 • 70 = 210");
        row("Einmaleins der Zahl 9 (1 bis 10)", 11, {"2 • 9 = 18", "8 • 9 = 72", "4 • 9 = 36"},
            "7 • 9 = 63", 9);
        row("Addieren und Subtrahieren bis 10", 11, {"4 + 4 = 8", "3 - 1 = 2", "8 - 7 = 1"},
            "5 - 4 = 1");
        row("Addieren und Subtrahieren bis 20 ohne Zehnerübergang", 11,
            {"11 + 8 = 19", "15 + 4 = 19", "6 - 5 = 1"}, "16 - 5 = 11");
        row("Addieren und Subtrahieren bis 20", 11, {"7 + 9 = 16", "2 - 1 = 1", "14 - 8 = 6"},
            "3 + 2 = 5");
        row("Addieren und Subtrahieren bis 100 mit Zehnerzahl", 11,
            {"11 + 70 = 81", "35 - 10 = 25", "85 - 70 = 15"}, "10 + 80 = 90");
        row("Addieren und Subtrahieren bis 100 ohne Zehnerübergang", 11,
            {"61 + 8 = 69", "65 + 4 = 69", "26 - 5 = 21"}, "21 + 6 = 27");
        row("Addieren und Subtrahieren bis 100", 11,
            {"31 + 50 = 81", "24 - 7 = 17", "73 - 39 = 34"}, "30 + 3 = 33");
        row("Addieren und Subtrahieren bis 1000", 11,
            {"77 + 796 = 873", "392 - 152 = 240", "860 - 703 = 157"}, "678 + 247 = 925");
        row("Addieren und Subtrahieren bis 10000", 11,
            {"3479 + 796 = 4275", "2948 - 152 = 2796", "5631 - 703 = 4928"}, "2353 + 414 = 2767");
        row("Dividieren bis 100", 11, {"24 : 8 = 3", "40 : 8 = 5", "8 : 4 = 2"}, "24 : 8 = 3");
        row("Dividieren bis 1000 durch einstellige Zahl", 11,
            {"184 : 8 = 23", "392 : 7 = 56", "84 : 4 = 21"}, "175 : 7 = 25");
        row("Dividieren bis 1000 durch zweistellige Zahl", 11,
            {"237 : 79 = 3", "432 : 72 = 6", "136 : 34 = 4"}, "216 : 72 = 3");
        row("Dividieren durch Zehnerzahl", 11,
            {"1840 : 80 = 23", "3920 : 70 = 56", "840 : 40 = 21"}, "1750 : 70 = 25");
        row("Multiplizieren bis 1000 mit einstelliger Zahl", 11,
            {"387 • 2 = 774", "175 • 4 = 700", "285 • 1 = 285"}, "351 • 2 = 702");
        row("Multiplizieren bis 1000 mit zweistelliger Zahl", 11,
            {"49 • 16 = 784", "23 • 31 = 713", "33 • 9 = 297"}, "47 • 15 = 705");
        row("Multiplizieren bis 1000000", 11,
            {"3107 • 249 = 773643", "1588 • 440 = 698720", "1869 • 152 = 284088"},
            "2957 • 237 = 700809");
        row("Gemischte Aufgaben bis 100", 11, {"8 • 4 = 32", "38 + 4 = 42", "89 - 25 = 64"},
            "2 • 10 = 20");
        row("Gemischte Aufgaben bis 1000", 11, {"7 • 59 = 413", "136 : 34 = 4", "672 : 56 = 12"},
            "833 : 17 = 49");
        row("Einmaleins der Zahlen 3, 4, 7 (2 bis 12)", 5,
            {"4 • 7 = 28", "9 • 3 = 27", "2 • 4 = 8"}, "3 • 4 = 12", 0, {3, 4, 7}, 2, 12);
    }
    void seededTasksStay() {
        QFETCH(QString, type);
        QFETCH(int, number);
        QFETCH(QList<int>, numbers);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, seed);
        // QFETCH gives an int, so the seed is widened to the generator's 64-bit seed type.
        Generator generator{std::uint64_t(seed)};
        generator.setTaskType(type.toStdString());
        // Table and list are set on every row, whatever the type, so each row runs the same
        // sequence of calls.
        generator.setTimesTable(number, from, to);
        generator.setTimesNumbers(std::vector<std::int32_t>(numbers.begin(), numbers.end()));
        QStringList first;
        for (int i = 0; i < 3; ++i)
            first << QString::fromStdString(generator.next().text());
        QTEST(first, "first");
        // This skips tasks 4 to 99, so the next call yields the 100th task.
        for (int i = 3; i < 99; ++i)
            generator.next();
        QTEST(QString::fromStdString(generator.next().text()), "last");
    }

    void taskText_data() {
        QTest::addColumn<int>("op1");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<int>("op2");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("text");
        QTest::newRow("times") << 7 << QString("•") << 8 << 56 << QString("7 • 8 = 56");
        QTest::newRow("minus") << 15 << QString("-") << 7 << 8 << QString("15 - 7 = 8");
        QTest::newRow("divide") << 4560 << QString(":") << 80 << 57 << QString("4560 : 80 = 57");
        // The row checks that a seven-digit result is printed in full, without separators.
        QTest::newRow("million") << 10000 << QString("•") << 100 << 1000000
                                 << QString("10000 • 100 = 1000000");
    }
    void taskText() {
        QFETCH(int, op1);
        QFETCH(QString, sign);
        QFETCH(int, op2);
        QFETCH(int, result);
        QFETCH(QString, text);
        // The free function and Task::text() must give the same text for the same four values.
        QCOMPARE(QString::fromStdString(taskTextOf(op1, sign.toStdString(), op2, result)), text);
        QCOMPARE(QString::fromStdString(Task(op1, op2, result, sign.toStdString()).text()), text);
    }

    void catalogue() {
        const auto& groups = numerilo::catalogue();
        // The catalogue has 5 groups with 21 types in total; the set has the same size, so no
        // caption occurs twice.
        QCOMPARE(int(groups.size()), 5);
        int types = 0;
        std::set<std::string_view> unique;
        for (const auto& g : groups)
            for (auto t : g.types) {
                ++types;
                unique.insert(t);
            }
        QCOMPARE(types, 21);
        QCOMPARE(int(unique.size()), 21);
        // The catalogue's captions are string_views, which need not end in a null byte, so they
        // are converted with an explicit length.
        QCOMPARE(QString::fromUtf8(groups[1].types[1].data(), qsizetype(groups[1].types[1].size())),
                 QString("Addieren und Subtrahieren bis 20 ohne Zehnerübergang"));
        // Every catalogue type except the bare one-number leaf has a rule of its own.
        for (const auto& [caption, check] : rangeChecks())
            QVERIFY2(isCatalogueType(caption), caption.c_str());
        // Of the catalogue's types, these 18 have a range rule of their own here.
        QCOMPARE(int(rangeChecks().size()), 18);
        QCOMPARE(QString::fromStdString(timesTableCaption(9, 1, 10)),
                 QString("Einmaleins der Zahl 9 (1 bis 10)"));
    }

    // Every task of every type lies in the ranges its rule gives; no negatives, no difference 0.
    void ranges_data() {
        QTest::addColumn<QString>("type");
        for (const auto& [caption, check] : rangeChecks())
            QTest::newRow(caption.c_str()) << QString::fromStdString(caption);
    }
    void ranges() {
        QFETCH(QString, type);
        // The row names come from the same map, so at() always finds the key.
        const auto& check = rangeChecks().at(type.toStdString());
        // The main window's entry field shows this many digits whole.
        const int digits = resultDigits(type.toStdString());
        std::size_t widest = 0;
        for (const auto& t : draw(type.toStdString(), kDraws)) {
            const auto text = taskTextOf(t.operand1, t.sign, t.operand2, t.result);
            QVERIFY2(check(t), text.c_str());
            QVERIFY2(t.operand1 >= 0 && t.operand2 >= 0 && t.result >= 0, text.c_str());
            // The width counts decimal digits; for example 1000000 has 7.
            widest = std::max(widest, std::to_string(t.result).size());
        }
        QVERIFY2(int(widest) <= digits, qPrintable(QString::number(widest)));
    }

    // Boundary tasks that the rules can reach, and some they must never reach.
    void reachableEdges_data() {
        // Reachable rows stop at the first match; an unreachable row must pass all draws without a
        // match.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("task");
        QTest::addColumn<bool>("reachable");
        QTest::newRow("10 • 10") << "Kleines Einmaleins"
                                 << "10 • 10 = 100" << true;
        QTest::newRow("no factor 1") << "Kleines Einmaleins"
                                     << "1 • 5 = 5" << false;
        QTest::newRow("2 • 11") << "Großes Einmaleins"
                                << "2 • 11 = 22" << true;
        QTest::newRow("27 : 9") << "Dividieren bis 1000 durch einstellige Zahl"
                                << "27 : 9 = 3" << true;
        QTest::newRow("99 : 99") << "Dividieren bis 1000 durch zweistellige Zahl"
                                 << "99 : 99 = 1" << true;
        QTest::newRow("1000 • 1") << "Multiplizieren bis 1000 mit einstelliger Zahl"
                                  << "1000 • 1 = 1000" << true;
        QTest::newRow("13 • 74") << "Multiplizieren bis 1000 mit zweistelliger Zahl"
                                 << "13 • 74 = 962" << true;
        QTest::newRow("1 + 9 = 10") << "Addieren und Subtrahieren bis 20 ohne Zehnerübergang"
                                    << "1 + 9 = 10" << true;
        QTest::newRow("11 + 9 = 20") << "Addieren und Subtrahieren bis 20 ohne Zehnerübergang"
                                     << "11 + 9 = 20" << true;
        QTest::newRow("81 + 9 = 90") << "Addieren und Subtrahieren bis 100 ohne Zehnerübergang"
                                     << "81 + 9 = 90" << true;
        QTest::newRow("1 + 0 = 1") << "Addieren und Subtrahieren bis 20"
                                   << "1 + 0 = 1" << true;
        QTest::newRow("1 + 999") << "Addieren und Subtrahieren bis 1000"
                                 << "1 + 999 = 1000" << true;
        QTest::newRow("10 - 0 never") << "Addieren und Subtrahieren bis 10"
                                      << "10 - 10 = 0" << false;
    }
    void reachableEdges() {
        QFETCH(QString, type);
        QFETCH(QString, task);
        QFETCH(bool, reachable);
        bool seen = false;
        // Seed 11 with 150000 draws, far more than ranges() uses, so rare edges such as 1 + 999 =
        // 1000 are met.
        for (const auto& t : draw(type.toStdString(), 150000, 11))
            if (QString::fromStdString(taskTextOf(t.operand1, t.sign, t.operand2, t.result)) ==
                task) {
                seen = true;
                break;
            }
        QCOMPARE(seen, reachable);
    }

    void fallbacks_data() {
        QTest::addColumn<QString>("type");
        // The match is exact, so a trailing blank, a different letter case or an empty string is
        // not a known type, and each row falls back to the small times table.
        QTest::newRow("bare leaf") << "Einmaleins einer Zahl";
        QTest::newRow("unknown") << "Bruchrechnen";
        QTest::newRow("trailing blank") << "Dividieren bis 100 ";
        QTest::newRow("other case") << "kleines einmaleins";
        QTest::newRow("empty") << "";
    }
    void fallbacks() {
        QFETCH(QString, type);
        // Each fallback draw must satisfy the rule of the small times table.
        const auto& kleines = rangeChecks().at("Kleines Einmaleins");
        for (const auto& t : draw(type.toStdString(), 2000))
            QVERIFY(kleines(t));
    }

    void oneNumberTable() {
        // Recognised anywhere in the caption; the practised number always second.
        for (const std::string& type :
             {timesTableCaption(9, 1, 10), std::string("xx Einmaleins der Zahl")}) {
            std::map<int, int> multipliers;
            // Each of the 10 multipliers is expected 1000 times; with sd = 30 the check allows
            // 850..1150.
            const int n = 10000;
            for (const Task& t : draw(type, n, 5)) {
                QCOMPARE(t.operand2, 9);
                QCOMPARE(t.sign, std::string(kSignTimes));
                QVERIFY(in(t.operand1, 1, 10));
                ++multipliers[t.operand1];
            }
            // All values 1..10 must occur as multipliers.
            QCOMPARE(int(multipliers.size()), 10);
            for (const auto& [m, count] : multipliers)
                checkShare(count, n, 0.1, "multiplier");
        }
        // A one-value range gives that multiplier only.
        Generator generator(6);
        // With the range 4..4, every draw has the multiplier 4.
        generator.setTaskType(timesTableCaption(3, 4, 4));
        generator.setTimesTable(3, 4, 4);
        QCOMPARE(generator.next().text(), std::string("4 • 3 = 12"));
    }

    // Several numbers: the one-number rule with each number once per round, shuffled.
    void severalNumbers() {
        const auto drawMany = [](Generator& generator, int n) {
            std::vector<Task> tasks;
            for (int i = 0; i < n; ++i)
                tasks.push_back(generator.next());
            return tasks;
        };
        // The list is set first, then the range with number 0, and the caption is built from the
        // list; the caption check below shows it.
        Generator generator(8);
        generator.setTimesNumbers({3, 4, 7});
        generator.setTimesTable(0, 2, 12);
        generator.setTaskType(timesTablesCaption(generator.timesNumbers(), 2, 12));
        QCOMPARE(generator.taskType(), std::string("Einmaleins der Zahlen 3, 4, 7 (2 bis 12)"));
        const std::vector<Task> tasks = drawMany(generator, 40);
        std::map<int, int> perNumber;
        std::set<std::vector<int>> orders;
        // 13 full rounds of three cover tasks 0..38; each round, once sorted, must be exactly 3,
        // 4, 7.
        for (std::size_t round = 0; round < 13; ++round) {
            std::vector<int> order;
            for (std::size_t i = 3 * round; i < 3 * round + 3; ++i)
                order.push_back(tasks[i].operand2);
            orders.insert(order);
            std::sort(order.begin(), order.end());
            QCOMPARE(order, (std::vector<int>{3, 4, 7}));
        }
        // If every round kept one order, the set would hold only that one order.
        QVERIFY2(orders.size() > 2, "the rounds are not shuffled");
        std::set<int> multipliers;
        for (const Task& t : tasks) {
            QVERIFY(isMult(t) && in(t.operand1, 2, 12));
            ++perNumber[t.operand2];
            multipliers.insert(t.operand1);
        }
        QCOMPARE(int(perNumber.size()), 3); // 13 rounds and one more task: 14, 13, 13
        for (const auto& [number, count] : perNumber)
            QVERIFY(count == 13 || count == 14);
        // The multipliers come from 2..12, eleven values; more than 8 distinct ones among 40 tasks
        // shows they vary.
        QVERIFY(multipliers.size() > 8);

        // Ten numbers in 40 tasks: four each.
        Generator ten(9);
        ten.setTimesNumbers({1, 2, 3, 5, 8, 11, 13, 17, 19, 20});
        ten.setTaskType(timesTablesCaption(ten.timesNumbers(), 1, 10));
        std::map<int, int> counts;
        for (const Task& t : drawMany(ten, 40))
            ++counts[t.operand2];
        QCOMPARE(int(counts.size()), 10);
        for (const auto& [number, count] : counts)
            QCOMPARE(count, 4);

        // A new round on request (a new series asks for one), or after a changed list.
        generator.startNewRound();
        generator.next();
        generator.startNewRound();
        std::set<int> round;
        for (const Task& t : drawMany(generator, 3))
            round.insert(t.operand2);
        QCOMPARE(round, (std::set<int>{3, 4, 7}));
        generator.next(); // one of a new round of 3, 4, 7
        // Changing the list starts a new round at once, even though only one task of the old round
        // has been drawn.
        generator.setTimesNumbers({5, 6});
        const auto changed = drawMany(generator, 2);
        QCOMPARE((std::set<int>{changed[0].operand2, changed[1].operand2}), (std::set<int>{5, 6}));

        // One number is that number's own times table.
        QCOMPARE(timesTablesCaption({7}, 1, 10), std::string("Einmaleins der Zahl 7 (1 bis 10)"));
    }

    void mixedShares() {
        const int n = 30000;
        {
            // The mixed type up to 100 draws from four rules, about a quarter each.
            int kleines = 0, zehner = 0, addsub = 0, div = 0;
            for (const auto& t : draw("Gemischte Aufgaben bis 100", n)) {
                if (t.sign == kSignDivide)
                    ++div;
                else if (t.sign == kSignPlus || t.sign == kSignMinus)
                    ++addsub;
                else if (t.operand2 % 10 == 0 && t.operand2 >= 20)
                    ++zehner; // 10 can be either rule: counted below
                else if (t.operand2 == 10)
                    ; // ambiguous
                else
                    ++kleines;
                // Each mixed task must still satisfy one of the four rules it is drawn from.
                QVERIFY(rangeChecks().at("Kleines Einmaleins")(t) ||
                        rangeChecks().at("Zehner-Einmaleins")(t) ||
                        rangeChecks().at("Addieren und Subtrahieren bis 100")(t) ||
                        rangeChecks().at("Dividieren bis 100")(t));
            }
            checkShare(addsub, n, 0.25, "bis 100: add/sub");
            checkShare(div, n, 0.25, "bis 100: division");
            // Kleines: operand2 in 2..9 is 8/9 of its tasks; Zehner: operand2 20..90 is 8/9.
            checkShare(kleines, n, 0.25 * 8 / 9, "bis 100: small times table");
            checkShare(zehner, n, 0.25 * 8 / 9, "bis 100: tens times table");
        }
        {
            // The mixed type up to 1000 draws from three rules; with p = 1/3 the expected count is
            // 10000, and with sd of about 82 the check allows roughly ±408.
            int mult = 0, addsub = 0, div = 0;
            for (const auto& t : draw("Gemischte Aufgaben bis 1000", n)) {
                if (t.sign == kSignDivide)
                    ++div;
                else if (t.sign == kSignTimes)
                    ++mult;
                else
                    ++addsub;
                QVERIFY(rangeChecks().at("Multiplizieren bis 1000 mit zweistelliger Zahl")(t) ||
                        rangeChecks().at("Addieren und Subtrahieren bis 1000")(t) ||
                        rangeChecks().at("Dividieren bis 1000 durch zweistellige Zahl")(t));
            }
            checkShare(mult, n, 1.0 / 3, "bis 1000: multiplication");
            checkShare(addsub, n, 1.0 / 3, "bis 1000: add/sub");
            checkShare(div, n, 1.0 / 3, "bis 1000: division");
        }
    }

    void additionShareWithRejection() {
        // Rejected candidates are redrawn from the choice of operation: 100 additions come
        // against 89 accepted subtractions (subtrahends 9 and 10 always fail), so about 53 %.
        const int n = 30000;
        int additions = 0;
        for (const auto& t : draw("Addieren und Subtrahieren bis 10", n))
            additions += t.sign == kSignPlus;
        // 100/189 is about 0.529, that is about 15873 additions of 30000.
        checkShare(additions, n, 100.0 / 189.0, "bis 10: additions");
    }

    void seedsRepeatAndDiffer() {
        // The same seed twice gives the same texts, and seed 100 gives different ones.
        const auto a = draw("Addieren und Subtrahieren bis 1000", 40, 99);
        const auto b = draw("Addieren und Subtrahieren bis 1000", 40, 99);
        const auto c = draw("Addieren und Subtrahieren bis 1000", 40, 100);
        auto texts = [](const auto& tasks) {
            std::vector<std::string> out;
            for (const auto& t : tasks)
                out.push_back(taskTextOf(t.operand1, t.sign, t.operand2, t.result));
            return out;
        };
        QVERIFY(texts(a) == texts(b));
        QVERIFY(texts(a) != texts(c));
        // Tasks drawn in a row differ (the generator is not re-seeded per task).
        Generator fresh;
        fresh.setTaskType("Addieren und Subtrahieren bis 10000");
        std::vector<Task> tasks;
        for (int i = 0; i < 40; ++i)
            tasks.push_back(fresh.next());
        const auto all = texts(tasks);
        const std::set<std::string> distinct(all.begin(), all.end());
        // 40 tasks drawn in a row must include more than 30 distinct texts.
        QVERIFY(distinct.size() > 30);
    }

    void randomSource() {
        Random r(1);
        // A bound of 0, a negative bound and a bound of 1 all give 0.
        QCOMPARE(r.draw(0), 0);
        QCOMPARE(r.draw(-3), 0);
        QCOMPARE(r.draw(1), 0);
        std::map<int, int> counts;
        for (int i = 0; i < 60000; ++i) {
            // A bound of 6 gives 0..5; each value is expected 10000 times in 60000 draws, and with
            // sd of about 91 the check allows about ±456.
            const int v = r.draw(6);
            QVERIFY(in(v, 0, 5));
            ++counts[v];
        }
        for (const auto& [v, c] : counts)
            checkShare(c, 60000, 1.0 / 6, "R(6)");
    }

    // The caption of a times table of one number reads back to its three numbers; any other
    // text, also one that only looks alike, reads as none.
    void timesTableCaptionReadsBack() {
        // The caption is written and read back, so the three numbers must survive the round trip.
        const auto table = parseTimesTableCaption(timesTableCaption(17, 3, 25));
        QVERIFY(table);
        QCOMPARE(table->number, 17);
        QCOMPARE(table->from, 3);
        QCOMPARE(table->to, 25);
        // These look-alikes are rejected: a missing number or range, a trailing blank, a leading
        // zero, the plural form and unrelated captions.
        for (const char* other :
             {"Kleines Einmaleins", "Einmaleins der Zahl", "Einmaleins der Zahl 7",
              "Einmaleins der Zahl 7 (1 bis 10) ", "Einmaleins der Zahl 07 (1 bis 10)",
              "Einmaleins der Zahlen 3, 4 (1 bis 10)", "Schwere Aufgaben"})
            QVERIFY2(!parseTimesTableCaption(other), other);
    }

    // Given tasks come first, in their order and with their own types; then every task is drawn
    // by the given types' rules in turn (a times table of one number by its own numbers), and
    // the generator's own settings stay. An empty list ends both.
    void givenTasksThenTheirTypes() {
        Generator generator(5);
        // The generator's own type is a caption with no range rule here; it comes back once the
        // given list is emptied.
        generator.setTaskType("Schwere Aufgaben");
        Task first(7, 8, 56, kSignTimes);
        first.type = "Kleines Einmaleins";
        Task second(14, 3, 42, kSignTimes);
        second.type = timesTableCaption(3, 11, 20);
        generator.setGivenTasks({first, second});
        QCOMPARE(generator.next().text(), std::string("7 • 8 = 56"));
        const Task handed = generator.next();
        QCOMPARE(handed.text(), std::string("14 • 3 = 42"));
        QCOMPARE(handed.type, timesTableCaption(3, 11, 20));
        // After the two given tasks, the draws alternate between the given types: even steps use
        // the small times table, odd steps the 3 times table with multipliers 11..20.
        for (int i = 0; i < 20; ++i) {
            const Task task = generator.next();
            QCOMPARE(task.type,
                     i % 2 == 0 ? std::string("Kleines Einmaleins") : timesTableCaption(3, 11, 20));
            if (i % 2 == 1) {
                QCOMPARE(task.operand2, 3);
                QVERIFY(task.operand1 >= 11 && task.operand1 <= 20);
            }
        }
        // A given one-number type does not change the generator's own times number.
        QCOMPARE(generator.timesNumber(), 0);
        // An empty list ends both the given tasks and their types, so the generator returns to its
        // own type.
        generator.setGivenTasks({});
        QCOMPARE(generator.next().type, std::string("Schwere Aufgaben"));
        // A type of its own draws by its own rule even with types given.
        generator.setTaskType("Dividieren bis 100");
        generator.setGivenTasks({first});
        // This first result is not checked; the second must already carry the generator's own
        // type, not the given task's small times table.
        generator.next();
        QCOMPARE(generator.next().type, std::string("Dividieren bis 100"));
    }
};

// No QApplication is created, because these tests use neither widgets nor an event loop.
QTEST_APPLESS_MAIN(TestGenerator)
#include "tst_Generator.moc"

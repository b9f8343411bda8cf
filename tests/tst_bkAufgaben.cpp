// The task set: defaults, counters, the catalogue, dispatch and every generation rule.

#include "tasks/bkAufgaben.h"

#include <QTest>

#include <functional>
#include <map>
#include <set>

using namespace numerilo;

namespace {

// Number of tasks drawn per type in ranges(); used together with the fixed seed in Draw.
constexpr int kDraws = 20000;

using Check = std::function<bool(const TMatheaufgabe&)>;

// A product task with a correct result; no operand ranges are checked here.
bool IsMult(const TMatheaufgabe& t) {
    return t.Sign == SignTimes && t.Result == t.Operand1 * t.Operand2;
}
// An exact division with a positive divisor. The dividend is at least the divisor, so the quotient
// is at least 1.
bool IsDiv(const TMatheaufgabe& t) {
    return t.Sign == SignDivide && t.Operand2 > 0 && t.Result * t.Operand2 == t.Operand1 &&
           t.Operand1 >= t.Operand2;
}
bool IsAdd(const TMatheaufgabe& t) {
    return t.Sign == SignPlus && t.Result == t.Operand1 + t.Operand2;
}
bool IsSub(const TMatheaufgabe& t) {
    // Requires a difference of at least 1, which excludes both negative results and 0.
    return t.Sign == SignMinus && t.Result == t.Operand1 - t.Operand2 && t.Result >= 1;
}
bool In(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}
int Units(int v) {
    // Last decimal digit for non-negative values, e.g. 47 gives 7.
    return v % 10;
}

// An add/sub type: additions and subtractions each checked by their own condition.
Check AddSub(std::function<bool(const TMatheaufgabe&)> add,
             std::function<bool(const TMatheaufgabe&)> sub) {
    // A task passes if it is an addition meeting the add rule or a subtraction meeting the sub
    // rule. Any other sign fails.
    return
        [add, sub](const TMatheaufgabe& t) { return (IsAdd(t) && add(t)) || (IsSub(t) && sub(t)); };
}

// What every type may yield, after rejection.
const std::map<std::string, Check>& RangeChecks() {
    // Built once on first use and keyed by type caption; it holds 18 rules. Each lambda states the
    // full range of tasks a type may produce after the generator has rejected candidates.
    static const std::map<std::string, Check> checks = {
        {"Kleines Einmaleins",
         [](const auto& t) { return IsMult(t) && In(t.Operand1, 2, 10) && In(t.Operand2, 2, 10); }},
        {"Großes Einmaleins",
         [](const auto& t) {
             return IsMult(t) && In(t.Operand1, 2, 20) && In(t.Operand2, 11, 20);
         }},
        {"Zehner-Einmaleins",
         [](const auto& t) {
             return IsMult(t) && In(t.Operand1, 2, 10) && In(t.Operand2, 10, 90) &&
                    t.Operand2 % 10 == 0;
         }},
        {"Addieren und Subtrahieren bis 10",
         AddSub(
             [](const auto& t) {
                 // Sub rule: subtrahend 1..8 and minuend at most 9, with IsSub demanding a
                 // difference of at least 1. 9 - 8 = 1 passes; 10 - 10 fails.
                 return t.Operand1 >= 1 && t.Operand2 >= 1 && In(t.Result, 2, 10);
             },
             [](const auto& t) { return In(t.Operand2, 1, 8) && t.Operand1 <= 9; })},
        {"Addieren und Subtrahieren bis 20 ohne Zehnerübergang",
         AddSub(
             [](const auto& t) {
                 // Without carrying, the tens digit of the first operand is 0 or 1. A 9 may only
                 // be added to units 1, reaching a full ten: 1 + 9 = 10 or 11 + 9 = 20.
                 const int u = Units(t.Operand1);
                 const bool tens = t.Operand1 / 10 <= 1;
                 if (t.Operand2 == 9)
                     return tens && u == 1 && (t.Result == 10 || t.Result == 20);
                 // Otherwise the addend is 2..8 and units plus addend stay at most 9. 13 + 6 = 19
                 // passes; 14 + 6 fails.
                 return tens && In(t.Operand2, 2, 8) && u >= 1 && u + t.Operand2 <= 9;
             },
             [](const auto& t) {
                 // No borrowing: the minuend's units are at least the subtrahend. 17 - 5 = 12
                 // passes; 13 - 5 fails.
                 return In(t.Operand2, 2, 9) && Units(t.Operand1) >= t.Operand2 &&
                        t.Operand1 / 10 <= 1;
             })},
        {"Addieren und Subtrahieren bis 20",
         AddSub(
             [](const auto& t) {
                 // An addend of 0 is allowed here, so 1 + 0 = 1 is valid.
                 return In(t.Result, 1, 20) && t.Operand1 >= 1 && t.Operand2 >= 0;
             },
             [](const auto& t) { return In(t.Operand1, 2, 20) && In(t.Result, 1, 19); })},
        {"Addieren und Subtrahieren bis 100 mit Zehnerzahl",
         AddSub(
             [](const auto& t) {
                 // The second operand is a multiple of ten from 10 to 90, and the sum stays at
                 // most 99.
                 return In(t.Operand2, 10, 90) && t.Operand2 % 10 == 0 && t.Operand1 >= 1 &&
                        t.Result <= 99;
             },
             [](const auto& t) {
                 return In(t.Operand2, 10, 90) && t.Operand2 % 10 == 0 && t.Operand1 <= 99;
             })},
        {"Addieren und Subtrahieren bis 100 ohne Zehnerübergang",
         AddSub(
             [](const auto& t) {
                 const int u = Units(t.Operand1);
                 // The first operand lies below 90 (tens digit at most 8). The 9 case mirrors the
                 // rule up to 20: 81 + 9 = 90 is the largest.
                 const bool tens = t.Operand1 / 10 <= 8;
                 if (t.Operand2 == 9)
                     return tens && u == 1 && t.Result % 10 == 0 && t.Result <= 90;
                 return tens && In(t.Operand2, 2, 8) && u >= 1 && u + t.Operand2 <= 9;
             },
             [](const auto& t) {
                 return In(t.Operand2, 2, 9) && Units(t.Operand1) >= t.Operand2 &&
                        t.Operand1 / 10 <= 8;
             })},
        {"Addieren und Subtrahieren bis 100",
         AddSub(
             [](const auto& t) {
                 // The sum lies between 20 and 99; the addend may be 0.
                 return In(t.Result, 20, 99) && t.Operand1 >= 1 && t.Operand2 >= 0;
             },
             [](const auto& t) { return In(t.Operand1, 20, 99); })},
        {"Addieren und Subtrahieren bis 1000",
         AddSub(
             [](const auto& t) {
                 // Sums stay at most 999, except that 1 + 999 = 1000 is let through.
                 return In(t.Operand2, 100, 999) && t.Operand1 >= 1 &&
                        (t.Result <= 999 || (t.Result == 1000 && t.Operand1 == 1));
             },
             [](const auto& t) { return In(t.Operand2, 100, 998) && t.Operand1 <= 999; })},
        {"Addieren und Subtrahieren bis 10000",
         AddSub(
             [](const auto& t) {
                 return In(t.Operand2, 100, 999) && t.Operand1 >= 1 && t.Result <= 9999;
             },
             [](const auto& t) { return In(t.Operand2, 100, 999) && t.Operand1 <= 9999; })},
        {"Dividieren bis 100",
         [](const auto& t) {
             // Divisor and quotient are both 2..10, and the dividend is at most 100.
             return IsDiv(t) && In(t.Operand2, 2, 10) && In(t.Result, 2, 10) && t.Operand1 <= 100;
         }},
        {"Dividieren bis 1000 durch einstellige Zahl",
         [](const auto& t) {
             // The last term requires dividend > 29 - divisor. With divisor 9 the dividend must
             // exceed 20, so 27 : 9 = 3 passes.
             return IsDiv(t) && In(t.Operand2, 2, 9) && In(t.Result, 3, 499) && t.Operand1 <= 999 &&
                    t.Operand1 > 30 - t.Operand2 - 1;
         }},
        {"Dividieren bis 1000 durch zweistellige Zahl",
         [](const auto& t) {
             // The divisor range 8..99 with quotient from 1 allows 99 : 99 = 1.
             return IsDiv(t) && In(t.Operand2, 8, 99) && In(t.Result, 1, 124) && t.Operand1 <= 999;
         }},
        {"Dividieren durch Zehnerzahl",
         [](const auto& t) {
             // Divisor is a multiple of ten from 20 to 90, and the dividend is a multiple of ten
             // up to 9990.
             return IsDiv(t) && In(t.Operand2, 20, 90) && t.Operand2 % 10 == 0 &&
                    In(t.Result, 3, 499) && t.Operand1 <= 9990 && t.Operand1 % 10 == 0;
         }},
        {"Multiplizieren bis 1000 mit einstelliger Zahl",
         [](const auto& t) {
             return IsMult(t) && In(t.Operand2, 1, 9) && t.Operand1 >= 2 && t.Result <= 1000;
         }},
        {"Multiplizieren bis 1000 mit zweistelliger Zahl",
         [](const auto& t) {
             return IsMult(t) && In(t.Operand2, 5, 74) && t.Operand1 >= 2 && t.Result <= 1000;
         }},
        {"Multiplizieren bis 1000000",
         [](const auto& t) {
             // The second factor has three digits and the product is at most one million.
             return IsMult(t) && In(t.Operand2, 100, 999) && t.Operand1 >= 2 && t.Result <= 1000000;
         }},
    };
    return checks;
}

// Generates draws tasks of a type with a fixed seed.
std::vector<TMatheaufgabe> Draw(const std::string& type, int draws, std::uint64_t seed = 7) {
    // TimesNumber is set to 9 so that one-number types have a number to practise. The same seed
    // gives the same list every time.
    TAufgaben set(seed);
    set.TaskType = type;
    set.TimesNumber = 9;
    // Each call appends one task to Tasks, so the returned vector has exactly draws entries.
    for (int i = 0; i < draws; ++i)
        set.GenerateTask();
    return set.Tasks;
}

// Bounds of a binomial share: mean +- 5 standard deviations, never flaky with a fixed seed.
void CheckShare(int hits, int n, double p, const char* what) {
    // Binomial standard deviation. For n = 30000, p = 0.25 it is sqrt(5625) = 75, so hits must lie
    // within 375 of 7500.
    const double sd = std::sqrt(n * p * (1 - p));
    QVERIFY2(std::abs(hits - n * p) < 5 * sd,
             qPrintable(
                 QString("%1: %2 of %3, expected about %4").arg(what).arg(hits).arg(n).arg(n * p)));
}

} // namespace

// No widgets are used, so QTEST_APPLESS_MAIN runs it without a QApplication.
class TestAufgaben : public QObject {
    Q_OBJECT

private slots:
    void newSet() {
        TAufgaben set(1);
        QCOMPARE(set.TaskType, std::string("Kleines Einmaleins"));
        QVERIFY(set.Tasks.empty());
        QCOMPARE(set.CurrentIndex, -1);
        QCOMPARE(set.TaskCount, 40);
        QCOMPARE(set.RangeFrom, 1);
        QCOMPARE(set.RangeTo, 10);
        QCOMPARE(set.TimesNumber, 0);
        // The five counters are checked together through their sum.
        QCOMPARE(set.SolvedCount + set.GivenUpCount + set.PresentedCount + set.WrongTotal +
                     set.WrongTries,
                 0);
        QVERIFY(!set.SolutionSheet);
    }

    void generateMakesCurrentTask() {
        TAufgaben set(2);
        for (int i = 0; i < 3; ++i) {
            // Both counters are set before each call to show which one GenerateTask resets.
            set.WrongTries = 2;
            set.WrongTotal = 5;
            set.GenerateTask();
            QCOMPARE(set.CurrentIndex, i);
            QCOMPARE(int(set.Tasks.size()), i + 1);
            const auto& t = set.Tasks.back();
            QCOMPARE(t.Operand1, set.Operand1);
            QCOMPARE(t.Operand2, set.Operand2);
            QCOMPARE(t.Result, set.Result);
            QCOMPARE(t.Sign, set.Sign);
            QVERIFY(!t.Solved);
            QCOMPARE(set.WrongTries, 0); // generation resets the tries of the task ...
            QCOMPARE(set.WrongTotal, 5); // ... and nothing else
            // The task text is always derived from the appended task's fields.
            QCOMPARE(set.TaskText, TaskTextOf(t.Operand1, t.Sign, t.Operand2, t.Result));
        }
    }

    void clearKeepsTypeAndSettings() {
        TAufgaben set(3);
        set.TaskType = TimesTableCaption(7, 2, 12);
        set.TimesNumber = 7;
        set.RangeFrom = 2;
        set.RangeTo = 12;
        set.GenerateTask();
        // Tasks, counters and the solution flag are set to non-default values so Clear can be seen
        // resetting them.
        set.Tasks[0].Solved = true;
        set.PresentedCount = set.GivenUpCount = set.SolvedCount = set.WrongTries = set.WrongTotal =
            3;
        set.SolutionSheet = true;
        const auto op1 = set.Operand1;
        set.Clear();
        QVERIFY(set.Tasks.empty());
        QCOMPARE(set.CurrentIndex, -1);
        QCOMPARE(set.PresentedCount + set.GivenUpCount + set.SolvedCount + set.WrongTries +
                     set.WrongTotal,
                 0);
        QVERIFY(!set.SolutionSheet);
        QCOMPARE(set.TaskType, std::string("Einmaleins der Zahl 7 (2 bis 12)"));
        QCOMPARE(set.TimesNumber, 7);
        QCOMPARE(set.RangeFrom, 2);
        QCOMPARE(set.RangeTo, 12);
        // Operand1 is compared against its value before Clear.
        QCOMPARE(set.Operand1, op1); // the current-task fields stay
    }

    // FillUp tops the set up to 40 tasks and never removes any, so 41 stays 41.
    void fillUp_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("empty") << 0 << 40;
        QTest::newRow("12 tasks") << 12 << 40;
        QTest::newRow("39 tasks") << 39 << 40;
        QTest::newRow("40 tasks") << 40 << 40;
        QTest::newRow("41 tasks") << 41 << 41;
    }
    void fillUp() {
        QFETCH(int, before);
        QFETCH(int, after);
        TAufgaben set(4);
        for (int i = 0; i < before; ++i)
            set.GenerateTask();
        // Existing tasks are marked solved so the added ones can be told apart by their unsolved
        // flag.
        for (auto& t : set.Tasks)
            t.Solved = true;
        set.FillUp();
        QCOMPARE(int(set.Tasks.size()), after);
        // After filling, the current task is the last one.
        QCOMPARE(set.CurrentIndex, after - 1);
        for (int i = before; i < after; ++i)
            QVERIFY(!set.Tasks[std::size_t(i)].Solved);
        QCOMPARE(set.Tasks.back().Result, set.Result);
    }

    void taskText_data() {
        QTest::addColumn<int>("op1");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<int>("op2");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("text");
        // Times uses "•", divide ":", and the numbers are printed without separators even at a
        // million.
        QTest::newRow("times") << 7 << QString("•") << 8 << 56 << QString("7 • 8 = 56");
        QTest::newRow("minus") << 15 << QString("-") << 7 << 8 << QString("15 - 7 = 8");
        QTest::newRow("divide") << 4560 << QString(":") << 80 << 57 << QString("4560 : 80 = 57");
        QTest::newRow("million") << 10000 << QString("•") << 100 << 1000000
                                 << QString("10000 • 100 = 1000000");
    }
    void taskText() {
        QFETCH(int, op1);
        QFETCH(QString, sign);
        QFETCH(int, op2);
        QFETCH(int, result);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(TaskTextOf(op1, sign.toStdString(), op2, result)), text);
    }

    // The catalogue has 5 groups with 21 captions, none repeated.
    void catalogue() {
        const auto& groups = Catalogue();
        QCOMPARE(int(groups.size()), 5);
        int types = 0;
        std::set<std::string_view> unique;
        for (const auto& g : groups)
            for (auto t : g.Types) {
                ++types;
                unique.insert(t);
            }
        QCOMPARE(types, 21);
        QCOMPARE(int(unique.size()), 21);
        // The string_view is converted with its explicit size, because a view carries no
        // terminating null.
        QCOMPARE(QString::fromUtf8(groups[1].Types[1].data(), qsizetype(groups[1].Types[1].size())),
                 QString("Addieren und Subtrahieren bis 20 ohne Zehnerübergang"));
        // Every catalogue type except the bare one-number leaf has a rule of its own.
        for (const auto& [caption, check] : RangeChecks())
            QVERIFY2(IsCatalogueType(caption), caption.c_str());
        // There are 18 rule entries, so 3 catalogue captions have no rule in RangeChecks.
        QCOMPARE(int(RangeChecks().size()), 18);
        QCOMPARE(QString::fromStdString(TimesTableCaption(9, 1, 10)),
                 QString("Einmaleins der Zahl 9 (1 bis 10)"));
    }

    // Every task of every type lies in the ranges its rule gives; no negatives, no difference 0.
    void ranges_data() {
        QTest::addColumn<QString>("type");
        // One data row per rule, named by its caption.
        for (const auto& [caption, check] : RangeChecks())
            QTest::newRow(caption.c_str()) << QString::fromStdString(caption);
    }
    void ranges() {
        QFETCH(QString, type);
        // at() finds every row's caption, since the rows come from the same map.
        const auto& check = RangeChecks().at(type.toStdString());
        for (const auto& t : Draw(type.toStdString(), kDraws)) {
            const auto text = TaskTextOf(t.Operand1, t.Sign, t.Operand2, t.Result);
            QVERIFY2(check(t), text.c_str());
            // Separately from the type rule, no operand or result may be negative.
            QVERIFY2(t.Operand1 >= 0 && t.Operand2 >= 0 && t.Result >= 0, text.c_str());
        }
    }

    // Boundary tasks that the rules can reach, and some they must never reach.
    void reachableEdges_data() {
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
        // Stops at the first match; a row expecting false scans all 150000 draws.
        for (const auto& t : Draw(type.toStdString(), 150000, 11))
            if (QString::fromStdString(TaskTextOf(t.Operand1, t.Sign, t.Operand2, t.Result)) ==
                task) {
                seen = true;
                break;
            }
        QCOMPARE(seen, reachable);
    }

    // Captions that match no rule exactly: the bare leaf, an unknown name, a trailing blank,
    // different case and empty.
    void fallbacks_data() {
        QTest::addColumn<QString>("type");
        QTest::newRow("bare leaf") << "Einmaleins einer Zahl";
        QTest::newRow("unknown") << "Bruchrechnen";
        QTest::newRow("trailing blank") << "Dividieren bis 100 ";
        QTest::newRow("other case") << "kleines einmaleins";
        QTest::newRow("empty") << "";
    }
    void fallbacks() {
        QFETCH(QString, type);
        const auto& kleines = RangeChecks().at("Kleines Einmaleins");
        // Every one of these falls back to small-times-table tasks, so the caption lookup is exact
        // and case-sensitive.
        for (const auto& t : Draw(type.toStdString(), 2000))
            QVERIFY(kleines(t));
    }

    void oneNumberTable() {
        // Recognised anywhere in the caption; the practised number always second.
        for (const std::string& type :
             {TimesTableCaption(9, 1, 10), std::string("xx Einmaleins der Zahl")}) {
            TAufgaben set(5);
            set.TaskType = type;
            set.TimesNumber = 9;
            std::map<int, int> multipliers;
            // Multipliers come from the default range 1..10. With n = 10000 and p = 0.1, sd = 30,
            // so each count must lie within 150 of 1000.
            const int n = 10000;
            for (int i = 0; i < n; ++i) {
                set.GenerateTask();
                QCOMPARE(set.Operand2, 9);
                QCOMPARE(set.Sign, std::string(SignTimes));
                QVERIFY(In(set.Operand1, 1, 10));
                ++multipliers[set.Operand1];
            }
            // All ten multipliers must occur at least once.
            QCOMPARE(int(multipliers.size()), 10);
            for (const auto& [m, count] : multipliers)
                CheckShare(count, n, 0.1, "multiplier");
        }
        // A one-value range gives that multiplier only.
        TAufgaben set(6);
        set.TaskType = TimesTableCaption(3, 4, 4);
        set.TimesNumber = 3;
        // With from and to both 4 the only task is 4 • 3 = 12.
        set.RangeFrom = set.RangeTo = 4;
        set.GenerateTask();
        QCOMPARE(set.TaskText, std::string("4 • 3 = 12"));
    }

    void mixedShares() {
        // The mixed types draw evenly from four rules up to 100 and from three rules up to 1000;
        // tasks are classified by sign and second operand.
        const int n = 30000;
        {
            int kleines = 0, zehner = 0, addsub = 0, div = 0;
            for (const auto& t : Draw("Gemischte Aufgaben bis 100", n)) {
                if (t.Sign == SignDivide)
                    ++div;
                else if (t.Sign == SignPlus || t.Sign == SignMinus)
                    ++addsub;
                else if (t.Operand2 % 10 == 0 && t.Operand2 >= 20)
                    ++zehner; // 10 can be either rule: counted below
                else if (t.Operand2 == 10)
                    ; // ambiguous
                else
                    ++kleines;
                QVERIFY(RangeChecks().at("Kleines Einmaleins")(t) ||
                        RangeChecks().at("Zehner-Einmaleins")(t) ||
                        RangeChecks().at("Addieren und Subtrahieren bis 100")(t) ||
                        RangeChecks().at("Dividieren bis 100")(t));
            }
            CheckShare(addsub, n, 0.25, "bis 100: add/sub");
            CheckShare(div, n, 0.25, "bis 100: division");
            // Kleines: operand2 in 2..9 is 8/9 of its tasks; Zehner: operand2 20..90 is 8/9.
            CheckShare(kleines, n, 0.25 * 8 / 9, "bis 100: small times table");
            CheckShare(zehner, n, 0.25 * 8 / 9, "bis 100: tens times table");
        }
        {
            int mult = 0, addsub = 0, div = 0;
            for (const auto& t : Draw("Gemischte Aufgaben bis 1000", n)) {
                if (t.Sign == SignDivide)
                    ++div;
                else if (t.Sign == SignTimes)
                    ++mult;
                else
                    ++addsub;
                QVERIFY(RangeChecks().at("Multiplizieren bis 1000 mit zweistelliger Zahl")(t) ||
                        RangeChecks().at("Addieren und Subtrahieren bis 1000")(t) ||
                        RangeChecks().at("Dividieren bis 1000 durch zweistellige Zahl")(t));
            }
            // Each third is about 10000 of 30000, with sd about 81.6.
            CheckShare(mult, n, 1.0 / 3, "bis 1000: multiplication");
            CheckShare(addsub, n, 1.0 / 3, "bis 1000: add/sub");
            CheckShare(div, n, 1.0 / 3, "bis 1000: division");
        }
    }

    void additionShareWithRejection() {
        // Rejected candidates are redrawn from the choice of operation: 100 additions come
        // against 89 accepted subtractions (subtrahends 9 and 10 always fail), so about 53 %.
        const int n = 30000;
        int additions = 0;
        for (const auto& t : Draw("Addieren und Subtrahieren bis 10", n))
            additions += t.Sign == SignPlus;
        // The expected share 100/189 is about 15873 of 30000; sd is about 86.5, so the bound is
        // about 432.
        CheckShare(additions, n, 100.0 / 189.0, "bis 10: additions");
    }

    // The same seed must give the same 40 texts, and a different seed different ones.
    void seedsRepeatAndDiffer() {
        const auto a = Draw("Addieren und Subtrahieren bis 1000", 40, 99);
        const auto b = Draw("Addieren und Subtrahieren bis 1000", 40, 99);
        const auto c = Draw("Addieren und Subtrahieren bis 1000", 40, 100);
        auto texts = [](const auto& tasks) {
            std::vector<std::string> out;
            for (const auto& t : tasks)
                out.push_back(TaskTextOf(t.Operand1, t.Sign, t.Operand2, t.Result));
            return out;
        };
        QVERIFY(texts(a) == texts(b));
        QVERIFY(texts(a) != texts(c));
        // Tasks drawn in a row differ (the generator is not re-seeded per task).
        TAufgaben fresh;
        fresh.TaskType = "Addieren und Subtrahieren bis 10000";
        fresh.FillUp();
        const auto all = texts(fresh.Tasks);
        const std::set<std::string> distinct(all.begin(), all.end());
        QVERIFY(distinct.size() > 30);
    }

    void randomSource() {
        // R(n) gives 0..n-1 and gives 0 for any n of 1 or less.
        TRandom r(1);
        QCOMPARE(r.R(0), 0);
        QCOMPARE(r.R(-3), 0);
        QCOMPARE(r.R(1), 0);
        std::map<int, int> counts;
        // Each face of R(6) is expected 10000 times; sd is about 91.3, so the bound is about 456.
        for (int i = 0; i < 60000; ++i) {
            const int v = r.R(6);
            QVERIFY(In(v, 0, 5));
            ++counts[v];
        }
        for (const auto& [v, c] : counts)
            CheckShare(c, 60000, 1.0 / 6, "R(6)");
    }
};

QTEST_APPLESS_MAIN(TestAufgaben)
#include "tst_bkAufgaben.moc"

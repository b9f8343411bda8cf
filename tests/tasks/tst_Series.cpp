// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The series: its tasks come from its generator in order, the counters change only with the
// operations and always agree with the tasks, filling up and clearing.

#include "tasks/Series.h"

#include <QTest>

#include <algorithm>
#include <set>

using namespace numerilo;

namespace {

std::vector<std::string> textsOf(const std::vector<Task>& tasks) {
    std::vector<std::string> texts;
    for (const Task& task : tasks)
        texts.push_back(task.text());
    return texts;
}

// The first n tasks of a generator of this seed and type.
std::vector<std::string> drawn(std::uint64_t seed, const std::string& type, int n) {
    Generator generator(seed);
    generator.setTaskType(type);
    std::vector<std::string> texts;
    for (int i = 0; i < n; ++i)
        texts.push_back(generator.next().text());
    return texts;
}

// What holds after every operation, whatever came before.
void checkInvariants(const Series& series) {
    const auto flagged = std::count_if(series.tasks().begin(), series.tasks().end(),
                                       [](const Task& task) { return task.solved; });
    QCOMPARE(series.solvedCount(), int(flagged));
    QVERIFY(series.wrongTries() >= 0 && series.wrongTries() <= Series::kMaxWrongTries);
    QVERIFY(series.presentedCount() <= int(series.tasks().size()));
    QVERIFY(series.solvedCount() + series.givenUpCount() <= series.presentedCount());
    QVERIFY(series.wrongTotal() >= Series::kMaxWrongTries * series.givenUpCount());
    QCOMPARE(series.current() != nullptr, series.currentIndex() >= 0);
    if (const Task* task = series.current())
        QCOMPARE(task, &series.tasks()[std::size_t(series.currentIndex())]);
}

} // namespace

class TestSeries : public QObject {
    Q_OBJECT

private slots:
    void newSeries() {
        Series series(1);
        QVERIFY(series.tasks().empty());
        QCOMPARE(series.currentIndex(), -1);
        QVERIFY(!series.current());
        QCOMPARE(Series::kTaskCount, 40);
        QVERIFY(!series.full());
        QCOMPARE(series.presentedCount() + series.solvedCount() + series.givenUpCount() +
                     series.wrongTries() + series.wrongTotal(),
                 0);
        QVERIFY(!series.solutionSheet());
    }

    // Every task presented is the generator's next, appended and made current, with no wrong
    // tries yet; the other counters stay.
    void presentNextMakesCurrentTask() {
        Series series(2);
        const auto expected = drawn(2, "Kleines Einmaleins", 3);
        for (int i = 0; i < 3; ++i) {
            series.answeredWrong();
            series.answeredWrong();
            const Task& task = series.presentNext();
            QCOMPARE(series.currentIndex(), i);
            QCOMPARE(int(series.tasks().size()), i + 1);
            QCOMPARE(series.current(), &task);
            QCOMPARE(task.text(), expected[std::size_t(i)]);
            QVERIFY(!task.solved);
            QCOMPARE(series.wrongTries(), 0);
            QCOMPARE(series.wrongTotal(), 2 * i);
            QCOMPARE(series.presentedCount(), i + 1);
        }
    }

    // Scripts of operations: P present the next task, R answered right, W answered wrong,
    // F fill up, C clear. Then the counters; the invariants hold after every step.
    void operations_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("tasks");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("presented");
        QTest::addColumn<int>("solved");
        QTest::addColumn<int>("givenUp");
        QTest::addColumn<int>("tries");
        QTest::addColumn<int>("wrongTotal");
        const auto row = [](const char* name, const char* script, QList<int> values) {
            QTest::newRow(name) << QString(script) << values[0] << values[1] << values[2]
                                << values[3] << values[4] << values[5] << values[6];
        };
        //                                                  tasks cur pres solv gvUp try tot
        row("nothing", "", {0, -1, 0, 0, 0, 0, 0});
        row("answers before the first task", "RWWW", {0, -1, 0, 0, 0, 0, 0});
        row("right", "PR", {1, 0, 1, 1, 0, 0, 0});
        row("right twice counts once", "PRR", {1, 0, 1, 1, 0, 0, 0});
        row("wrong after right changes nothing", "PRW", {1, 0, 1, 1, 0, 0, 0});
        row("two wrong, then right", "PWWR", {1, 0, 1, 1, 0, 2, 2});
        row("third wrong gives up", "PWWW", {1, 0, 1, 0, 1, 3, 3});
        row("no fourth try", "PWWWW", {1, 0, 1, 0, 1, 3, 3});
        row("no right after giving up", "PWWWR", {1, 0, 1, 0, 1, 3, 3});
        row("next task: tries from 0", "PWWWPW", {2, 1, 2, 0, 1, 1, 4});
        row("mixed", "PRPWWWPWRP", {4, 3, 4, 2, 1, 0, 4});
        row("fill up keeps current and tries", "PRPWFW", {40, 1, 2, 1, 0, 2, 2});
        row("clear", "PRPWWWPWC", {0, -1, 0, 0, 0, 0, 0});
        row("after clear", "PRPWWWCPW", {1, 0, 1, 0, 0, 1, 1});
    }
    void operations() {
        QFETCH(QString, script);
        Series series(3);
        for (QChar step : script) {
            switch (step.toLatin1()) {
            case 'P':
                series.presentNext();
                break;
            case 'R':
                series.answeredRight();
                break;
            case 'W':
                series.answeredWrong();
                break;
            case 'F':
                series.fillUp();
                break;
            case 'C':
                series.clear();
                break;
            default:
                QFAIL("unknown script letter");
            }
            checkInvariants(series);
            if (QTest::currentTestFailed())
                return;
        }
        QTEST(int(series.tasks().size()), "tasks");
        QTEST(series.currentIndex(), "current");
        QTEST(series.presentedCount(), "presented");
        QTEST(series.solvedCount(), "solved");
        QTEST(series.givenUpCount(), "givenUp");
        QTEST(series.wrongTries(), "tries");
        QTEST(series.wrongTotal(), "wrongTotal");
    }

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
        Series series(4);
        for (int i = 0; i < before; ++i) {
            series.presentNext();
            series.answeredRight();
        }
        series.fillUp();
        QCOMPARE(int(series.tasks().size()), after);
        QVERIFY(series.full());
        // The tasks drawn are not presented: the current task and the counters stay.
        QCOMPARE(series.currentIndex(), before - 1);
        QCOMPARE(series.presentedCount(), before);
        QCOMPARE(series.solvedCount(), before);
        for (int i = before; i < after; ++i)
            QVERIFY(!series.tasks()[std::size_t(i)].solved);
        // Presented or filled up, the tasks are the generator's in order: the worksheet of a
        // seed holds the same tasks however many were solved at the computer.
        QCOMPARE(textsOf(series.tasks()), drawn(4, "Kleines Einmaleins", after));
    }

    void clearKeepsGeneratorSettings() {
        Series series(5);
        Generator& generator = series.generator();
        generator.setTaskType(timesTablesCaption({3, 4, 7}, 2, 12));
        generator.setTimesTable(7, 2, 12);
        generator.setTimesNumbers({3, 4, 7});
        series.presentNext();
        series.answeredRight();
        series.presentNext();
        series.answeredWrong();
        series.setSolutionSheet(true);
        series.clear();
        QVERIFY(series.tasks().empty());
        QVERIFY(!series.current());
        QCOMPARE(series.presentedCount() + series.solvedCount() + series.givenUpCount() +
                     series.wrongTries() + series.wrongTotal(),
                 0);
        QVERIFY(!series.solutionSheet());
        QCOMPARE(generator.taskType(), std::string("Einmaleins der Zahlen 3, 4, 7 (2 bis 12)"));
        QCOMPARE(generator.timesNumber(), 7);
        QCOMPARE(generator.rangeFrom(), 2);
        QCOMPARE(generator.rangeTo(), 12);
        QCOMPARE(generator.timesNumbers(), (std::vector<std::int32_t>{3, 4, 7}));
        // The round of 3, 4, 7 was one task short; the new series begins a fresh one.
        std::set<int> round;
        for (int i = 0; i < 3; ++i)
            round.insert(series.presentNext().operand2);
        QCOMPARE(round, (std::set<int>{3, 4, 7}));
    }
};

QTEST_APPLESS_MAIN(TestSeries)
#include "tst_Series.moc"

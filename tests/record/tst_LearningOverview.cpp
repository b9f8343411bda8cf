// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The overview of a learning record as the Lernstand window, the report and the class overview
// show it: read from a real store, and the colours and shares it is shown with.

#include "record/LearningOverview.h"
#include "record/RecordReader.h"
#include "record/RecordStore.h"
#include "support/RecordedSeries.h"

#include <QTemporaryDir>
#include <QTest>

#include <random>

using namespace numerilo;
using numerilo::testing::Answer;
using numerilo::testing::recordSeries;

namespace {

// Timestamps here are milliseconds since the epoch, so a day is 24 · 3600 · 1000 = 86 400 000 of
// them and kStart + n · kDay is noon n days later.
constexpr std::int64_t kDay = 24LL * 3600 * 1000;
constexpr std::int64_t kStart = 1781690400000; // 2026-06-17, noon in Europe

} // namespace

// Runs without an application object (see the main macro below), so it checks only the figures,
// percentages and Rgb colours, never a widget.
class TestLearningOverview : public QObject {
    Q_OBJECT

private slots:
    // The reader groups tasks into day strings, so a fixed time zone makes those strings the same
    // on every machine; kStart at noon keeps each kDay step well inside one local day.
    void initTestCase() { qputenv("TZ", "Europe/Berlin"); }
    void figuresOfARecord();
    void trendKeepsTheLastThirtyDays();
    void emptyRecord();
    void onePassAgreesWithTheQueries();
    void percentRoundsHalfUp_data();
    void percentRoundsHalfUp();
    void cellColours();
    void hardestTypeOfTwo();
};

// Eight tasks in three series over two days: 4 + 3 + 1 tasks, right at the first try 3 + 2 + 1 =
// 6, and 7 • 8 is the only fact missed.
void TestLearningOverview::figuresOfARecord() {
    QTemporaryDir dir;
    const std::string path = dir.filePath("lernstand.sqlite").toStdString();
    {
        RecordStore store(path);
        // open gives back an optional problem, so an empty result means the store is ready.
        QVERIFY(!store.open(kStart));
        // 7 • 8 five times: right at once three times, two misses (one of them learn-now).
        QVERIFY(recordSeries(store, kStart, {{7, 8}, {7, 8, 2}, {3, 4}, {12, 3}}));
        // The right 7 • 8 after the learn-now miss comes later in the same series, and a first try
        // after a miss in its own series does not count, so 7 • 8 stays hard.
        QVERIFY(recordSeries(store, kStart + kDay, {{7, 8}, {7, 8, 3, true}, {7, 8}}));
        // A minute later on the second day but of another type: the series adds a type without
        // adding a day.
        QVERIFY(recordSeries(store, kStart + kDay + 60000, {{2, 2}}, "Einmaleins mit 2"));
    }
    // The store's scope has closed above, so the reader sees the finished file.
    RecordReader reader;
    QVERIFY(!reader.open(path));
    LearningOverview overview;
    QVERIFY(reader.overview(overview));
    QCOMPARE(overview.series, 3);
    QCOMPARE(overview.tasks, 8);
    QCOMPARE(overview.rightFirstTry, 6);
    // Cells are indexed by the two operands as they were asked.
    const MapCell& fact = overview.cell(7, 8);
    QCOMPARE(fact.asked, 5);
    QCOMPARE(fact.rightFirstTry, 3);
    QVERIFY(fact.hard); // missed in the last series, not yet right twice since
    // A fact and its swapped form are separate cells: 8 • 7 was never asked, even though 7 • 8
    // was.
    QCOMPARE(overview.cell(8, 7).asked, 0);
    QCOMPARE(overview.cell(3, 4).asked, 1);
    QVERIFY(!overview.cell(3, 4).hard);
    QCOMPARE(overview.cell(2, 2).asked, 1);
    // 12 • 3 lies beyond the map and is counted only in the totals.
    int mapped = 0;
    for (const MapCell& cell : overview.timesMap)
        mapped += cell.asked;
    // Eight tasks minus the one 12 • 3 give 7.
    QCOMPARE(mapped, 7);
    QCOMPARE(overview.days.size(), 2u);
    QCOMPARE(overview.days[0].day, std::string("2026-06-17"));
    // The first day holds the first series only: 7 • 8, 7 • 8 with two tries, 3 • 4 and 12 • 3,
    // three of them right at once.
    QCOMPARE(overview.days[0].tasks, 4);
    QCOMPARE(overview.days[0].rightFirstTry, 3);
    QCOMPARE(overview.types.size(), 2u);
    // The two series recorded without a type name share one type.
    QCOMPARE(overview.types[0].series, 2);
    QCOMPARE(overview.hardCount, 1);
    QCOMPARE(overview.hardest.size(), 1u);
    // 7 • 8 was missed twice: once with two tries and once as learn-now.
    QCOMPARE(overview.hardest[0].misses, 2);
}

// The trend keeps days on which something was practised, not calendar days: offset 40 has no
// series, so the 30 days kept are offsets 11 to 39 and 41.
void TestLearningOverview::trendKeepsTheLastThirtyDays() {
    QTemporaryDir dir;
    const std::string path = dir.filePath("lernstand.sqlite").toStdString();
    {
        RecordStore store(path);
        QVERIFY(!store.open(kStart));
        // 40 days of practice, every other one with a miss; eleven facts missed for good.
        for (int day = 0; day < 40; ++day)
            QVERIFY(recordSeries(store, kStart + day * kDay,
                                 {{1 + day % 10, 1 + day / 10, day % 2 == 0 ? 1 : 2}}));
        // A day skipped after day 39; the eleven misses here are on top of the twenty odd-day
        // misses, so 31 facts end up hard, more than the overview lists.
        QVERIFY(recordSeries(store, kStart + 41 * kDay,
                             {{9, 9, 2},
                              {9, 8, 2},
                              {9, 7, 2},
                              {9, 6, 2},
                              {9, 5, 2},
                              {9, 4, 2},
                              {9, 3, 2},
                              {9, 2, 2},
                              {9, 1, 2},
                              {8, 9, 2},
                              {8, 8, 2}}));
    }
    RecordReader reader;
    QVERIFY(!reader.open(path));
    LearningOverview overview;
    QVERIFY(reader.overview(overview));
    QCOMPARE(overview.days.size(), std::size_t(LearningOverview::kTrendDays));
    // With 41 practised days and 30 kept, the first 11 are dropped and the list starts at offset
    // 11.
    QCOMPARE(overview.days.front().day, std::string("2026-06-28")); // the 12th of 41 days
    QCOMPARE(overview.days.back().day, std::string("2026-07-28"));
    QCOMPARE(overview.days.back().tasks, 11);
    // hardest is cut to kHardestShown while hardCount still counts every hard fact.
    QCOMPARE(overview.hardest.size(), std::size_t(LearningOverview::kHardestShown));
    QVERIFY(overview.hardCount > LearningOverview::kHardestShown);
    // 8 • 8 appears only in the last series, missed once and never answered again.
    QVERIFY(overview.cell(8, 8).hard);
}

void TestLearningOverview::emptyRecord() {
    QTemporaryDir dir;
    const std::string path = dir.filePath("lernstand.sqlite").toStdString();
    {
        RecordStore store(path);
        QVERIFY(!store.open(kStart));
    }
    RecordReader reader;
    QVERIFY(!reader.open(path));
    LearningOverview overview;
    // A stale value in the target must not survive: overview fills the struct anew instead of
    // adding to it.
    overview.tasks = 5; // read afresh
    QVERIFY(reader.overview(overview));
    QVERIFY(overview.empty());
    QVERIFY(overview.days.empty());
    // With no types there is none to pick, and hardestType reports that with a null pointer rather
    // than throwing.
    QCOMPARE(overview.hardestType(), nullptr);
}

// The overview is read in one pass; the reader's separate queries say the same of a record of
// many days, types and misses.
void TestLearningOverview::onePassAgreesWithTheQueries() {
    // Sixty random series checked field by field against the reader's separate queries: types, map
    // cells, the trend's days and the hard list.
    QTemporaryDir dir;
    const std::string path = dir.filePath("lernstand.sqlite").toStdString();
    {
        RecordStore store(path);
        QVERIFY(!store.open(kStart));
        // A fixed seed makes the record, and so every comparison below, the same on each run.
        std::mt19937 random(7);
        const char* types[] = {"Kleines Einmaleins", "Großes Einmaleins", "Einmaleins mit 7"};
        // Series s lands on day s/2 + s/5: series 9 on day 4 + 1 = 5, series 10 on day 5 + 2 = 7,
        // so day 6 stays empty, and series 59 on day 29 + 11 = 40; the minute offsets keep series
        // of one day apart.
        for (int series = 0; series < 60; ++series) {
            std::vector<Answer> answers;
            for (int i = 0; i < 12; ++i) {
                // One task in five takes two or three tries, and only three-try tasks can be
                // learn-now, by a coin toss.
                const int tries = random() % 5 == 0 ? 2 + static_cast<int>(random() % 2) : 1;
                answers.push_back({1 + static_cast<int>(random() % 12),
                                   1 + static_cast<int>(random() % 10), tries,
                                   tries == 3 && random() % 2 == 0});
            }
            // Two or three series a day, some days left out.
            QVERIFY(recordSeries(store, kStart + (series / 2 + series / 5) * kDay + series * 60000,
                                 answers, types[random() % 3]));
        }
    }
    RecordReader reader;
    QVERIFY(!reader.open(path));
    LearningOverview overview;
    QVERIFY(reader.overview(overview));
    std::vector<TypeFigures> types;
    std::vector<FactFigures> facts;
    std::vector<DayFigures> days;
    std::vector<HardTask> hard;
    // -1 asks for every hard task with no limit, which the size check against kHardestShown below
    // relies on.
    QVERIFY(reader.typeFigures(types) && reader.factFigures(facts) && reader.dayFigures(days) &&
            reader.hardTasks(-1, hard));
    QCOMPARE(overview.types.size(), types.size());
    for (std::size_t i = 0; i < types.size(); ++i) {
        QCOMPARE(overview.types[i].taskType, types[i].taskType);
        QCOMPARE(overview.types[i].series, types[i].series);
        QCOMPARE(overview.types[i].tasks, types[i].tasks);
        QCOMPARE(overview.types[i].rightFirstTry, types[i].rightFirstTry);
        QCOMPARE(overview.types[i].medianMs, types[i].medianMs);
    }
    for (const FactFigures& fact : facts) {
        // Facts off the map, such as a first operand of 11 or 12, appear only in the fact query
        // and have no cell to compare.
        if (!onTimesMap(fact.operand1, fact.sign, fact.operand2))
            continue;
        QCOMPARE(overview.cell(fact.operand1, fact.operand2).asked, fact.asked);
        QCOMPARE(overview.cell(fact.operand1, fact.operand2).rightFirstTry, fact.rightFirstTry);
    }
    QVERIFY(days.size() > std::size_t(LearningOverview::kTrendDays));
    // The overview keeps the newest kTrendDays days, so it must match the tail of the full day
    // list.
    const std::size_t skipped = days.size() - LearningOverview::kTrendDays;
    QCOMPARE(overview.days.size(), std::size_t(LearningOverview::kTrendDays));
    for (std::size_t i = 0; i < overview.days.size(); ++i) {
        QCOMPARE(overview.days[i].day, days[skipped + i].day);
        QCOMPARE(overview.days[i].tasks, days[skipped + i].tasks);
        QCOMPARE(overview.days[i].rightFirstTry, days[skipped + i].rightFirstTry);
    }
    QCOMPARE(overview.hardCount, int(hard.size()));
    QVERIFY(hard.size() > std::size_t(LearningOverview::kHardestShown));
    // hardest is the head of the full hard list, in the same order.
    for (std::size_t i = 0; i < overview.hardest.size(); ++i) {
        QCOMPARE(overview.hardest[i].operand1, hard[i].operand1);
        QCOMPARE(overview.hardest[i].operand2, hard[i].operand2);
        QCOMPARE(overview.hardest[i].misses, hard[i].misses);
        QCOMPARE(overview.hardest[i].taskType, hard[i].taskType);
    }
}

void TestLearningOverview::percentRoundsHalfUp_data() {
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("whole");
    QTest::addColumn<int>("percent");
    // A whole of zero yields 0 rather than a division by zero.
    QTest::newRow("none") << 0 << 0 << 0;
    QTest::newRow("all") << 7 << 7 << 100;
    // 1 of 200 is exactly 0.5 %, which rounds up to 1.
    QTest::newRow("a half rounds up") << 1 << 200 << 1; // 0.5 %
    QTest::newRow("two thirds") << 2 << 3 << 67;
    QTest::newRow("one third") << 1 << 3 << 33;
    // 99.999 % rounds to 100 even though not every task was right.
    QTest::newRow("large") << 99999 << 100000 << 100;
}

void TestLearningOverview::percentRoundsHalfUp() {
    QFETCH(int, part);
    QFETCH(int, whole);
    QFETCH(int, percent);
    QCOMPARE(percentOf(part, whole), percent);
}

// Each call passes a MapCell with four tasks asked and 0, 1, 2 or 4 of them right at the first
// try.
void TestLearningOverview::cellColours() {
    const Rgb never = cellColour({4, 0, false});
    const Rgb half = cellColour({4, 2, false});
    const Rgb always = cellColour({4, 4, false});
    // A default cell has never been asked and comes out grey, with all three channels equal.
    const Rgb unpractised = cellColour({});
    QVERIFY(never.red > never.green);                                      // reddish
    QVERIFY(always.green > always.red);                                    // greenish
    QVERIFY(half.red > 200 && half.green > 200 && half.blue < half.green); // yellowish
    QCOMPARE(unpractised.red, unpractised.green);
    QCOMPARE(unpractised.green, unpractised.blue);
    // Shares in between lie between their neighbours.
    const Rgb quarter = cellColour({4, 1, false});
    // Green rises with the share: one right of four lies between none and two.
    QVERIFY(quarter.green > never.green && quarter.green < half.green);
}

// hardestType picks the lowest share of right first tries; equal shares go to the type with more
// tasks.
void TestLearningOverview::hardestTypeOfTwo() {
    LearningOverview overview;
    // Shares are 9 of 10, 5 of 10 and 10 of 20.
    overview.types = {{"A", 1, 10, 9, 0}, {"B", 1, 10, 5, 0}, {"C", 1, 20, 10, 0}};
    // B and C both at half: C has more tasks.
    QCOMPARE(overview.hardestType()->taskType, std::string("C"));
    // 0 of 3 is the lowest share, so D wins despite having the fewest tasks.
    overview.types.push_back({"D", 1, 3, 0, 0});
    QCOMPARE(overview.hardestType()->taskType, std::string("D"));
    // shortDayText turns a year-month-day string into day and month, each followed by a dot, as
    // the trend's description uses it.
    QCOMPARE(shortDayText("2026-12-17"), std::string("17.12."));
}

// No application object is built, which is enough because this test creates no widget.
QTEST_APPLESS_MAIN(TestLearningOverview)
#include "tst_LearningOverview.moc"

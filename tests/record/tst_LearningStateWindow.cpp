// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Lernstand window over a generated record: the map's cells as a screen reader and a
// tooltip get them, the trend, the tables, the practise button's choice, and the friendly
// sentence of an empty record or one that cannot be read.

#include "record/LearningCharts.h"
#include "record/LearningStateWindow.h"
#include "record/RecordReader.h"
#include "record/RecordStore.h"
#include "support/RecordedSeries.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace numerilo;
using numerilo::testing::recordSeries;

namespace {

// Milliseconds in a day, matching the millisecond timestamps the store takes.
constexpr std::int64_t kDay = 24LL * 3600 * 1000;
constexpr std::int64_t kStart = 1781690400000; // 2026-06-17

// A record the reader refuses leaves the overview default-constructed; the result of overview() is
// not checked here, initTestCase checks the task count instead.
LearningOverview overviewOf(const std::string& path) {
    RecordReader reader;
    LearningOverview overview;
    if (!reader.open(path))
        reader.overview(overview);
    return overview;
}

// findChild searches the whole widget tree by object name and returns null when nothing matches,
// so the names below must match the window's objectName settings.
template <typename T> T* child(QWidget& window, const char* name) {
    return window.findChild<T*>(QString::fromLatin1(name));
}

} // namespace

// The window and its table are real widgets, so the main macro below builds a full application.
class TestLearningStateWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void mapCellsAreReadAndColoured();
    void figuresAndTrend();
    void practiseButtonChoosesHardTasks();
    void emptyAndUnreadable_data();
    void emptyAndUnreadable();

private:
    // Holds the record file for the whole test run; the overview is read from it only once.
    QTemporaryDir dir_;
    // Each test builds its windows from this shared overview, and tests that change it work on a
    // copy.
    LearningOverview overview_;
};

// The record: 7 • 8 five times with one miss in the first series, 3 • 4 twice, 6 • 6 once as
// learn-now and 2 • 9 once with two tries.
void TestLearningStateWindow::initTestCase() {
    qputenv("TZ", "Europe/Berlin");
    const std::string path = dir_.filePath("lernstand.sqlite").toStdString();
    RecordStore store(path);
    QVERIFY(!store.open(kStart));
    // Five tasks on the first day, three of them right at once: 7 • 8 twice and 3 • 4.
    QVERIFY(recordSeries(store, kStart, {{7, 8}, {7, 8, 2}, {7, 8}, {3, 4}, {6, 6, 3, true}}));
    QVERIFY(recordSeries(store, kStart + kDay, {{7, 8}, {7, 8}, {3, 4}}));
    // A series of a second type on the third day, whose single task is a miss.
    QVERIFY(
        recordSeries(store, kStart + 2 * kDay, {{2, 9, 2}}, "Einmaleins der Zahl 2 (1 bis 10)"));
    overview_ = overviewOf(path);
    // 5 + 3 + 1 tasks, a check that the reader did open the file.
    QCOMPARE(overview_.tasks, 9);
}

void TestLearningStateWindow::mapCellsAreReadAndColoured() {
    LearningStateWindow window(overview_);
    window.show();
    auto* map = child<QTableWidget>(window, "mapTable");
    QVERIFY(map);
    // One row and one column per factor from 1 to 10.
    QCOMPARE(map->rowCount(), 10);
    QCOMPARE(map->columnCount(), 10);

    // Through the accessibility interface, as a screen reader asks for it.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(map);
    // The table must expose a table interface, or a screen reader could not walk its cells.
    QVERIFY(table && table->tableInterface());
    QCOMPARE(table->tableInterface()->rowCount(), 10);
    const auto spoken = [&](int row, int column) {
        // Factors start at 1 while rows and columns start at 0.
        QAccessibleInterface* cell = table->tableInterface()->cellAt(row - 1, column - 1);
        return cell ? cell->text(QAccessible::Name) : QString("(no cell)");
    };
    // Missed in the first series and right at once in one later series only: still hard.
    QCOMPARE(spoken(7, 8), QString("7 mal 8: 5 mal geübt, 4 mal sofort richtig, schwer"));
    QCOMPARE(spoken(6, 6), QString("6 mal 6: 1 mal geübt, 0 mal sofort richtig, schwer"));
    QCOMPARE(spoken(2, 9), QString("2 mal 9: 1 mal geübt, 0 mal sofort richtig, schwer"));
    // Cells exist for every pair, and one never asked says so instead of giving zero counts; 9 • 2
    // is kept apart from the asked 2 • 9.
    QCOMPARE(spoken(9, 2), QString("9 mal 2: noch nicht geübt"));
    // Right at once in two series after no miss, so 3 • 4 carries no hard mark.
    QCOMPARE(spoken(3, 4), QString("3 mal 4: 2 mal geübt, 2 mal sofort richtig"));

    // Row 6 and column 7 are 7 • 8; the cell shows the product and reuses the spoken text as its
    // tooltip.
    const QTableWidgetItem* fact = map->item(6, 7);
    QCOMPARE(fact->text(), QString("56"));
    QCOMPARE(fact->toolTip(), spoken(7, 8));
    QCOMPARE(fact->data(MapCellDelegate::kHardRole).toBool(), true);
    QCOMPARE(map->item(2, 3)->data(MapCellDelegate::kHardRole).toBool(), false);
    // Always right is green, never right red, never practised grey.
    const QColor always = map->item(2, 3)->data(MapCellDelegate::kColourRole).value<QColor>();
    const QColor never = map->item(5, 5)->data(MapCellDelegate::kColourRole).value<QColor>();
    const QColor none = map->item(8, 1)->data(MapCellDelegate::kColourRole).value<QColor>();
    QVERIFY(always.green() > always.red());
    QVERIFY(never.red() > never.green());
    QVERIFY(none.red() == none.green() && none.green() == none.blue());

    // The hatching is drawn: a hard cell's pixels differ from its plain colour beyond the
    // digits.
    const QImage shot = map->viewport()->grab().toImage();
    const QRect hard = map->visualItemRect(map->item(5, 5));
    int otherPixels = 0;
    // A strip 2 to 8 pixels in from the cell's left edge, where the digits do not reach, compared
    // with the plain colour 6 • 6 was given.
    for (int x = hard.left() + 2; x < hard.left() + 8; ++x)
        for (int y = hard.top() + 2; y < hard.bottom() - 2; ++y)
            otherPixels += QColor(shot.pixel(x, y)) != never;
    QVERIFY2(otherPixels > 3, "a hard cell is marked by more than its colour");
}

// 6 of 9 tasks right at once is 66.7 %, shown as 67 %.
void TestLearningStateWindow::figuresAndTrend() {
    LearningStateWindow window(overview_);
    QCOMPARE(child<QLabel>(window, "summaryLabel")->text(),
             QString("3 Serien, 9 Aufgaben, davon 67 % beim ersten Versuch richtig"));
    auto* types = child<QTableWidget>(window, "typeTable");
    QCOMPARE(types->rowCount(), 2);
    QCOMPARE(types->item(0, 0)->text(), QString("Kleines Einmaleins"));
    // Columns hold type, series, tasks and share; the default type has 2 series, 8 tasks and 6 of
    // 8 = 75 % right at once.
    QCOMPARE(types->item(0, 1)->text(), QString("2"));
    QCOMPARE(types->item(0, 2)->text(), QString("8"));
    QCOMPARE(types->item(0, 3)->text(), QString("75 %"));
    QCOMPARE(types->item(1, 0)->text(), QString("Einmaleins der Zahl 2 (1 bis 10)"));
    auto* hardest = child<QListWidget>(window, "hardList");
    QCOMPARE(hardest->count(), 3);
    // Each missed once: the most recently missed first.
    QCOMPARE(hardest->item(0)->text(), QString("2 • 9 = 18   (1-mal daneben)"));
    QCOMPARE(hardest->item(1)->text(), QString("6 • 6 = 36   (1-mal daneben)"));
    QCOMPARE(hardest->item(2)->text(), QString("7 • 8 = 56   (1-mal daneben)"));
    auto* trend = child<TrendChart>(window, "trendChart");
    QCOMPARE(trend->days().size(), 3u);
    // Per practised day: 3 of 5 = 60 %, 3 of 3 = 100 % and 0 of 1 = 0 %.
    QCOMPARE(
        trend->accessibleDescription(),
        QString("Anteil sofort richtig je Übungstag: 17.06.: 60 %, 18.06.: 100 %, 19.06.: 0 %"));
}

void TestLearningStateWindow::practiseButtonChoosesHardTasks() {
    LearningStateWindow window(overview_);
    auto* practise = child<QPushButton>(window, "practiseButton");
    QVERIFY(practise->isEnabled());
    // The zero-delay timer fires only once run has started processing events, so the click ends
    // run with the button's choice.
    QTimer::singleShot(0, practise, [practise] { practise->click(); });
    QCOMPARE(window.run(), LearningStateWindow::Choice::PractiseHardTasks);

    LearningStateWindow again(overview_);
    auto* close = child<QPushButton>(again, "closeButton");
    QTimer::singleShot(0, close, [close] { close->click(); });
    QCOMPARE(again.run(), LearningStateWindow::Choice::Close);

    // With the record switched off its tasks cannot be practised.
    LearningStateWindow off(overview_);
    // Practise is offered by default and switched off here.
    off.offerPractise(false);
    // An unshown widget is never visible, so the window must be shown for the visibility check to
    // mean anything.
    off.show();
    QVERIFY(!child<QPushButton>(off, "practiseButton")->isVisible());

    // Without hard tasks there is nothing to practise.
    LearningOverview easy = overview_;
    easy.hardest.clear();
    easy.hardCount = 0;
    LearningStateWindow plain(easy);
    QVERIFY(!child<QPushButton>(plain, "practiseButton")->isEnabled());
}

// An empty problem text means the record holds nothing; a non-empty one is the reason it could not
// be read.
void TestLearningStateWindow::emptyAndUnreadable_data() {
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("nothing recorded")
        << QString()
        << QString("Hier ist noch nichts aufgezeichnet. Sobald du Aufgaben rechnest, "
                   "siehst du hier, was du schon gut kannst und was du noch üben "
                   "kannst.");
    QTest::newRow("unreadable") << QString("Die Datei des Lernstands kann nicht gelesen werden.")
                                << QString("Der Lernstand kann gerade nicht gelesen werden.");
}

void TestLearningStateWindow::emptyAndUnreadable() {
    QFETCH(QString, problem);
    QFETCH(QString, sentence);
    // An empty overview with the problem text given, as a caller would build the window when
    // reading failed or found nothing.
    LearningStateWindow window(LearningOverview{}, problem);
    // A no-op print action is set, so the hidden print button below is checked while an action is
    // present.
    window.setPrintReport([](QWidget*) {});
    window.show();
    auto* pages = child<QStackedWidget>(window, "pages");
    // Both cases switch to the empty page instead of showing an empty map.
    QCOMPARE(pages->currentWidget()->objectName(), QString("emptyPage"));
    QCOMPARE(child<QLabel>(window, "emptyLabel")->text(), sentence);
    // The problem text goes to the summary line as it was given, so in the first row the summary
    // is empty.
    QCOMPARE(child<QLabel>(window, "summaryLabel")->text(), problem);
    QVERIFY(!child<QPushButton>(window, "practiseButton")->isVisible());
    QVERIFY(!child<QPushButton>(window, "printButton")->isVisible());
    QVERIFY(child<QPushButton>(window, "closeButton")->isVisible());
}

// Builds the application object the widgets and the accessibility interface need.
QTEST_MAIN(TestLearningStateWindow)
#include "tst_LearningStateWindow.moc"

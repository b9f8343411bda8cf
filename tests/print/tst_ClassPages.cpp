// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Class sets: the seeds of the pages, and the pages drawn on a recording canvas with the
// worksheet layout.

#include "print/ClassPages.h"

#include <QTest>

#include <map>
#include <set>

using namespace numerilo;

namespace {

Date fixedDay() {
    return Date{7, 9, 2024};
}

// The calls of a page as comparable lines.
QStringList describe(const std::vector<CanvasOp>& ops) {
    QStringList lines;
    for (const CanvasOp& op : ops)
        lines << QString("%1 %2 %3 %4 %5 %6")
                     .arg(int(op.kind))
                     .arg(op.x1)
                     .arg(op.y1)
                     .arg(op.x2)
                     .arg(op.y2)
                     .arg(QString::fromStdString(op.text));
    return lines;
}

QStringList taskTexts(const Series& series) {
    QStringList texts;
    for (const Task& t : series.tasks())
        texts << QString::fromStdString(t.text());
    return texts;
}

ClassSheets threeChildren() {
    ClassSheets sheets;
    sheets.names = {"Lena Müller", "Tom", "Ayşe Yılmaz"};
    sheets.seed = 2024;
    return sheets;
}

} // namespace

class TestClassPages : public QObject {
    Q_OBJECT

private slots:
    void pageSeeds() {
        std::set<std::uint64_t> seeds;
        for (std::uint64_t seed : {0u, 1u, 2u})
            for (int page = 0; page < 100; ++page)
                seeds.insert(classPageSeed(seed, page));
        QCOMPARE(int(seeds.size()), 300);
        QCOMPARE(classPageSeed(5, 3), classPageSeed(5, 3));
    }

    // One page per name, in order, each its own tasks; the same seed draws the same set.
    void pages() {
        const ClassSheets sheets = threeChildren();
        RecordingCanvas document;
        QList<QPair<int, int>> progress;
        drawClassSheets(
            sheets, document, [&](int done, int total) { progress << qMakePair(done, total); },
            fixedDay);
        QCOMPARE(document.pageCount(), 3);
        QCOMPARE(progress, (QList<QPair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));

        std::set<QStringList> taskLists;
        for (int page = 0; page < 3; ++page) {
            // Each page is the program's worksheet of that page's tasks and child.
            const Series set = classPageTasks(sheets, page);
            QCOMPARE(int(set.tasks().size()), 40);
            taskLists.insert(taskTexts(set));
            RecordingCanvas single;
            const std::string name = sheets.names[std::size_t(page)];
            WorksheetLayout(
                set, single, [&] { return name; }, fixedDay)
                .drawWorksheet();
            QCOMPARE(describe(document.page(page)), describe(single.page(0)));
            bool named = false;
            for (const CanvasOp& op : document.page(page))
                named |= op.kind == CanvasOpKind::TextRight && op.text == name;
            QVERIFY(named);
        }
        QCOMPARE(int(taskLists.size()), 3);

        RecordingCanvas again;
        drawClassSheets(sheets, again, {}, fixedDay);
        for (int page = 0; page < 3; ++page)
            QCOMPARE(describe(again.page(page)), describe(document.page(page)));

        ClassSheets other = sheets;
        other.seed = 2025;
        QVERIFY(taskTexts(classPageTasks(other, 0)) != taskTexts(classPageTasks(sheets, 0)));
        // A longer list keeps the pages of the names before it.
        other = sheets;
        other.names.push_back("Jonas");
        QCOMPARE(taskTexts(classPageTasks(other, 2)), taskTexts(classPageTasks(sheets, 2)));
    }

    // The solution pages hold the worksheets' tasks page for page, all results, the mark.
    void solutionPages() {
        ClassSheets sheets = threeChildren();
        sheets.solvedCount = 5;
        ClassSheets solutions = sheets;
        solutions.solutionSheet = true;
        RecordingCanvas document;
        drawClassSheets(solutions, document, {}, fixedDay);
        for (int page = 0; page < 3; ++page) {
            const Series worksheet = classPageTasks(sheets, page);
            const Series solution = classPageTasks(solutions, page);
            QCOMPARE(taskTexts(solution), taskTexts(worksheet));
            QVERIFY(solution.solutionSheet() && !worksheet.solutionSheet());
            QCOMPARE(worksheet.solvedCount(), 5);
            QVERIFY(worksheet.tasks()[4].solved && !worksheet.tasks()[5].solved);
            // The tasks solved at the computer are the page's first tasks, not others.
            ClassSheets noneSolved = sheets;
            noneSolved.solvedCount = 0;
            QCOMPARE(taskTexts(classPageTasks(noneSolved, page)), taskTexts(worksheet));
            int marks = 0;
            for (const CanvasOp& op : document.page(page))
                marks += op.kind == CanvasOpKind::TextRotated && op.text == "Lösungsblatt";
            QCOMPARE(marks, 1);
        }
    }

    // The settings reach every page: the times tables of several numbers, mixed.
    void severalNumbers() {
        ClassSheets sheets = threeChildren();
        sheets.timesNumbers = {3, 4, 7};
        sheets.rangeFrom = 2;
        sheets.rangeTo = 12;
        sheets.taskType = timesTablesCaption(sheets.timesNumbers, 2, 12);
        for (int page = 0; page < 3; ++page) {
            const Series set = classPageTasks(sheets, page);
            QCOMPARE(set.generator().taskType(),
                     std::string("Einmaleins der Zahlen 3, 4, 7 (2 bis 12)"));
            std::map<int, int> counts;
            for (const Task& t : set.tasks()) {
                QVERIFY(t.operand1 >= 2 && t.operand1 <= 12);
                QCOMPARE(t.result, t.operand1 * t.operand2);
                ++counts[t.operand2];
            }
            QCOMPARE(int(counts.size()), 3);
            for (const auto& [number, count] : counts)
                QVERIFY2(count == 13 || count == 14, qPrintable(QString::number(number)));
        }
    }
};

QTEST_APPLESS_MAIN(TestClassPages)
#include "tst_ClassPages.moc"

// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Class sets: reading names files (good and bad), the seeds of the pages, and the pages drawn on
// a recording canvas with the worksheet layout.

#include "cli/ClassSheets.h"
#include "desktop/FileWrite.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include <set>

using namespace numerilo;
using namespace numerilo::tools;

namespace {

// A fixed day is passed to every drawing call, so two drawings of the same set give identical page
// records whatever day the test runs on.
Date fixedDay() {
    return Date{7, 9, 2024};
}

// The calls of a page as comparable lines.
QStringList describe(const std::vector<CanvasOp>& ops) {
    // Each canvas call becomes one line holding its kind as a number, both coordinate pairs and
    // its text. Pages can then be compared with QCOMPARE, and a mismatch prints the calls that
    // differ.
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

// Gives the task texts of a series in order. Two series are taken to hold the same tasks when
// these lists are equal.
QStringList taskTexts(const Series& series) {
    QStringList texts;
    for (const Task& t : series.tasks())
        texts << QString::fromStdString(t.text());
    return texts;
}

// Three names, two with non-ASCII letters, and a fixed seed. The tests copy this and change one
// field to see its effect.
ClassSheets threeChildren() {
    ClassSheets sheets;
    sheets.names = {"Lena Müller", "Tom", "Ayşe Yılmaz"};
    sheets.seed = 2024;
    return sheets;
}

} // namespace

class TestClassSheets : public QObject {
    Q_OBJECT

private slots:
    // Rows marked valid must be accepted by isValidUtf8. The invalid rows, as their names say,
    // cover a Latin-1 byte, a stray continuation byte, a sequence cut short, overlong forms, a
    // surrogate and a code point above U+10FFFF.
    void utf8_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("valid");
        QTest::newRow("ascii") << QByteArray("Tom") << true;
        QTest::newRow("umlaut") << QByteArray("M\xC3\xBCller") << true;
        QTest::newRow("four bytes") << QByteArray("\xF0\x9F\x90\x9C") << true;
        QTest::newRow("largest") << QByteArray("\xF4\x8F\xBF\xBF") << true;
        QTest::newRow("latin-1") << QByteArray("M\xFCller") << false;
        QTest::newRow("lone continuation") << QByteArray("a\x80") << false;
        QTest::newRow("cut short") << QByteArray("M\xC3") << false;
        QTest::newRow("overlong") << QByteArray("\xC0\xAF") << false;
        QTest::newRow("overlong three") << QByteArray("\xE0\x80\xAF") << false;
        QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << false;
        QTest::newRow("above U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << false;
    }
    void utf8() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, valid);
        // The byte count is passed explicitly, so the view covers every byte of the array rather
        // than stopping at a terminator.
        QCOMPARE(isValidUtf8(std::string_view(bytes.constData(), std::size_t(bytes.size()))),
                 valid);
    }

    // Each row pairs file contents with the expected names and error text. Names are trimmed,
    // blank lines are skipped, a leading byte-order mark is dropped and duplicates are kept. Every
    // error row expects an empty name list, so an error never comes with partial names.
    void parseNames_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("error");
        const QStringList none;
        QTest::newRow("plain") << QByteArray("Lena\nTom\n") << QStringList{"Lena", "Tom"}
                               << QString();
        QTest::newRow("blanks, blank lines, CRLF, no last newline")
            << QByteArray("\n  Lena Müller \r\n\t\n Tom") << QStringList{"Lena Müller", "Tom"}
            << QString();
        QTest::newRow("byte-order mark")
            << QByteArray("\xEF\xBB\xBFLena\n") << QStringList{"Lena"} << QString();
        QTest::newRow("same name twice")
            << QByteArray("Tom\nTom\n") << QStringList{"Tom", "Tom"} << QString();
        QTest::newRow("empty file")
            << QByteArray() << none << "die Namensdatei \"k.txt\" enthält keinen Namen";
        QTest::newRow("blank lines only") << QByteArray(" \n\r\n\t\n") << none
                                          << "die Namensdatei \"k.txt\" enthält keinen Namen";
        QTest::newRow("latin-1 line")
            << QByteArray("Lena\n\nM\xFCller\n") << none
            << "Zeile 3 der Namensdatei \"k.txt\" ist kein gültiger UTF-8-Text";
        QTest::newRow("bad byte in a blank line")
            << QByteArray("Lena\n \xA0\n") << none
            << "Zeile 2 der Namensdatei \"k.txt\" ist kein gültiger UTF-8-Text";
        // Each name is followed by an empty line, so 100 names span 200 lines. The limit counts
        // names, not lines, and the error for 101 gives the count.
        QByteArray hundred, hundredOne;
        QStringList hundredNames;
        for (int i = 1; i <= 100; ++i) {
            hundred += "Kind " + QByteArray::number(i) + "\n\n";
            hundredNames << "Kind " + QString::number(i);
        }
        hundredOne = hundred + "Noch eins\n";
        QTest::newRow("100 names") << hundred << hundredNames << QString();
        QTest::newRow("101 names")
            << hundredOne << none
            << "die Namensdatei \"k.txt\" enthält 101 Namen, höchstens 100 sind erlaubt";
    }
    void parseNames() {
        QFETCH(QByteArray, contents);
        QFETCH(QStringList, names);
        QFETCH(QString, error);
        const auto list = parseNameList(
            std::string_view(contents.constData(), std::size_t(contents.size())), "k.txt");
        QCOMPARE(QString::fromStdString(list.error), error);
        QStringList read;
        for (const auto& name : list.names)
            read << QString::fromStdString(name);
        QCOMPARE(read, names);
    }

    // Each error names the path exactly as given. A missing path, a folder and an oversized file
    // each get their own message.
    void readFiles() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const auto path = [&](const char* name) { return dir.filePath(name).toStdString(); };
        auto write = [&](const char* name, const QByteArray& bytes) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(bytes), bytes.size());
        };
        write("klasse.txt", "Lena\nTom\n");
        QCOMPARE(readNameList(path("klasse.txt")).names, (std::vector<std::string>{"Lena", "Tom"}));

        const std::string missing = path("fehlt.txt");
        QCOMPARE(readNameList(missing).error, "die Namensdatei \"" + missing + "\" gibt es nicht");
        QCOMPARE(readNameList(dir.path().toStdString()).error,
                 "die Namensdatei \"" + dir.path().toStdString() +
                     "\" ist ein Ordner, keine Textdatei");
        // Too large: read no further than the limit, whatever follows.
        write("gross.txt", QByteArray(int(kMaxNameFileBytes), 'a') + "\n");
        // The file holds kMaxNameFileBytes letters plus a newline, one byte over the limit, which
        // is enough to be refused.
        QCOMPARE(readNameList(path("gross.txt")).error,
                 "die Namensdatei \"" + path("gross.txt") +
                     "\" ist zu groß für eine Namensliste (mehr als 1 MiB)");
        // /dev/zero never ends, so this call returns only because reading stops at the limit. Only
        // the presence of some error is checked.
        QVERIFY(!readNameList("/dev/zero").error.empty());
        // Parse errors name the file.
        write("leer.txt", "\n\n");
        QCOMPARE(readNameList(path("leer.txt")).error,
                 "die Namensdatei \"" + path("leer.txt") + "\" enthält keinen Namen");
    }

    // The file keeps only its owner's write permission, so opening it for reading fails with a
    // permission error. Root ignores permissions, hence the skip.
    void unreadableFile() {
        if (geteuid() == 0)
            QSKIP("root reads any file: the unreadable case needs a normal user");
        QTemporaryDir dir;
        QFile file(dir.filePath("geheim.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Lena\n");
        file.close();
        QVERIFY(file.setPermissions(QFileDevice::WriteOwner));
        const std::string path = dir.filePath("geheim.txt").toStdString();
        QCOMPARE(readNameList(path).error,
                 "die Namensdatei \"" + path + "\" kann nicht gelesen werden (keine Berechtigung)");
    }

    // Three base seeds times 100 pages must give 300 distinct page seeds, so no two pages in these
    // sets share one. Equal arguments must always give the same seed.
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
        // The progress callback runs once per page with pages done and the total, giving 1, 2, 3
        // of 3 here.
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
            // The class document's page must match, call for call, a worksheet drawn alone for
            // that page's series with the child's name and the same fixed day.
            WorksheetLayout(
                set, single, [&] { return name; }, fixedDay)
                .drawWorksheet();
            QCOMPARE(describe(document.page(page)), describe(single.page(0)));
            bool named = false;
            // The child's name must appear as a right-aligned text call on its own page.
            for (const CanvasOp& op : document.page(page))
                named |= op.kind == CanvasOpKind::TextRight && op.text == name;
            QVERIFY(named);
        }
        // Three distinct task lists show that the pages did not share tasks.
        QCOMPARE(int(taskLists.size()), 3);

        RecordingCanvas again;
        // Drawing again with no progress callback must still give the same pages, since the seed
        // and day are fixed.
        drawClassSheets(sheets, again, {}, fixedDay);
        for (int page = 0; page < 3; ++page)
            QCOMPARE(describe(again.page(page)), describe(document.page(page)));

        ClassSheets other = sheets;
        other.seed = 2025;
        // A different seed must change the tasks even of the first page.
        QVERIFY(taskTexts(classPageTasks(other, 0)) != taskTexts(classPageTasks(sheets, 0)));
        // A longer list keeps the pages of the names before it.
        other = sheets;
        other.names.push_back("Jonas");
        QCOMPARE(taskTexts(classPageTasks(other, 2)), taskTexts(classPageTasks(sheets, 2)));
    }

    // The solution pages hold the worksheets' tasks page for page, all results, the mark.
    void solutionPages() {
        // With solvedCount 5, the first five tasks of each page count as solved. Index 4 is solved
        // and index 5 is not.
        ClassSheets sheets = threeChildren();
        sheets.solvedCount = 5;
        ClassSheets solutions = sheets;
        solutions.solutionSheet = true;
        RecordingCanvas document;
        drawClassSheets(solutions, document, {}, fixedDay);
        for (int page = 0; page < 3; ++page) {
            const Series worksheet = classPageTasks(sheets, page);
            const Series solution = classPageTasks(solutions, page);
            // The solution flag must not change which tasks a page draws, only how the page is
            // marked.
            QCOMPARE(taskTexts(solution), taskTexts(worksheet));
            QVERIFY(solution.solutionSheet() && !worksheet.solutionSheet());
            QCOMPARE(worksheet.solvedCount(), 5);
            QVERIFY(worksheet.tasks()[4].solved && !worksheet.tasks()[5].solved);
            // The tasks solved at the computer are the page's first tasks, not others.
            ClassSheets noneSolved = sheets;
            noneSolved.solvedCount = 0;
            // The task texts stay the same whatever solvedCount is, so marking tasks solved never
            // redraws them.
            QCOMPARE(taskTexts(classPageTasks(noneSolved, page)), taskTexts(worksheet));
            // Each solution page carries the rotated "Lösungsblatt" text exactly once.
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
        // The caption is built from the numbers and the range. It must equal the generator's task
        // type on every page, as checked below.
        sheets.taskType = timesTablesCaption(sheets.timesNumbers, 2, 12);
        for (int page = 0; page < 3; ++page) {
            const Series set = classPageTasks(sheets, page);
            QCOMPARE(set.generator().taskType(),
                     std::string("Einmaleins der Zahlen 3, 4, 7 (2 bis 12)"));
            std::map<int, int> counts;
            // The first operand stays in the range 2 to 12, and the second is the table's number,
            // so the result must be their product.
            for (const Task& t : set.tasks()) {
                QVERIFY(t.operand1 >= 2 && t.operand1 <= 12);
                QCOMPARE(t.result, t.operand1 * t.operand2);
                ++counts[t.operand2];
            }
            // 40 tasks over three numbers split as 14, 13 and 13 in some order, so each number
            // occurs 13 or 14 times.
            QCOMPARE(int(counts.size()), 3);
            for (const auto& [number, count] : counts)
                QVERIFY2(count == 13 || count == 14, qPrintable(QString::number(number)));
        }
    }
};

// No application object is created: every page is drawn on a RecordingCanvas and compared as text.
QTEST_APPLESS_MAIN(TestClassSheets)
#include "tst_ClassSheets.moc"

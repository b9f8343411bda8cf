// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet layout drawn on a recording canvas: positions, fonts, pens and texts of the page.

#include "common/MakerInfo.h"
#include "print/PrintRuns.h"
#include "print/RecordingCanvas.h"
#include "print/WorksheetLayout.h"
#include "tasks/Series.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace numerilo;

// Registers std::string with Qt's meta-type system, which QTest::addColumn<std::string> and QFETCH
// need for the data-driven tests below.
Q_DECLARE_METATYPE(std::string)

namespace {

// Uses an absolute tolerance of 1e-9 cm because anchors such as 4.4 + 0.9 * row carry
// floating-point rounding, so exact equality could fail. The grid checks further down loosen y to
// 1e-6 for the same reason.
bool near(double a, double b) {
    return std::abs(a - b) < 1e-9;
}

// A series of count tasks, 40 unless told; the first `solved` solved at the computer.
Series series(int solved, int count = 40) {
    Series set(4711);
    // Presents count tasks in turn and marks only the first `solved` as answered right. For
    // example, series(12) gives 40 tasks: 12 show results and 28 stay open for writing by hand.
    for (int i = 0; i < count; ++i) {
        set.presentNext();
        if (i < solved)
            set.answeredRight();
    }
    return set;
}

// Presents the multiplication operand1 • operand2: the times table of operand2 with operand1 as
// its one multiplier draws just it.
void presentProduct(Series& set, int operand1, int operand2) {
    // Caption and table use the same arguments, so the task type text names the one-multiplier
    // table that presentNext then draws from.
    set.generator().setTaskType(timesTableCaption(operand2, operand1, operand1));
    set.generator().setTimesTable(operand2, operand1, operand1);
    set.presentNext();
}

// Draws the worksheet of set with the given name and the 7th of September 2024.
std::vector<CanvasOp> draw(const Series& set, const std::string& name = "",
                           const std::string& document = "Aufgabenblatt") {
    // The name lambda captures `name` by reference. This holds only because the layout is used and
    // discarded inside this call. Page 0 is returned by value, so the canvas can go out of scope.
    RecordingCanvas canvas;
    WorksheetLayout sheet(
        set, canvas, [&] { return name; },
        [] {
            return Date{7, 9, 2024};
        });
    // Only the exact document name "Aufgabenblatt" draws anything; otherDocumentDrawsNothing
    // checks that any other string leaves the page empty.
    sheet.renderDocument(document);
    return canvas.page(0);
}

// Keeps the recorded order, so callers can rely on front() being the first shape of that kind the
// layout drew.
std::vector<CanvasOp> ofKind(const std::vector<CanvasOp>& ops, CanvasOpKind kind) {
    std::vector<CanvasOp> found;
    for (const CanvasOp& op : ops)
        if (op.kind == kind)
            found.push_back(op);
    return found;
}

// Texts of any alignment that read exactly `text`.
std::vector<CanvasOp> texts(const std::vector<CanvasOp>& ops, const std::string& text) {
    // The range test depends on TextLeft through TextRotated being consecutive enumerators in
    // CanvasOpKind. Reordering the enum would change what counts as text.
    std::vector<CanvasOp> found;
    for (const CanvasOp& op : ops)
        if (op.text == text && op.kind >= CanvasOpKind::TextLeft &&
            op.kind <= CanvasOpKind::TextRotated)
            found.push_back(op);
    return found;
}

// Returns the first op of that kind anchored at (x, y) within 1e-9. The text is not compared, so
// callers check it themselves.
std::optional<CanvasOp> textAt(const std::vector<CanvasOp>& ops, CanvasOpKind kind, double x,
                               double y) {
    for (const CanvasOp& op : ops)
        if (op.kind == kind && near(op.x1, x) && near(op.y1, y))
            return op;
    return std::nullopt;
}

// Matches both corners, not only the starting point, so a line of a different length at the same
// start does not count.
bool hasShape(const std::vector<CanvasOp>& ops, CanvasOpKind kind, double x1, double y1, double x2,
              double y2) {
    for (const CanvasOp& op : ops)
        if (op.kind == kind && near(op.x1, x1) && near(op.y1, y1) && near(op.x2, x2) &&
            near(op.y2, y2))
            return true;
    return false;
}

// Font comparisons with == check family, size, style and colour together, so a bold or coloured
// text fails even at the right size.
const Font arial(int size) {
    return Font{"Arial", size, FontStyle::Normal, kColorBlack};
}

// Shared by statements and solutionSheet: the solution sheet keeps the statement that belongs to
// the 12 tasks solved at the computer.
const std::string kStatement12 =
    "Du hast 12 Aufgaben am Computer gelöst. Bitte füll die restlichen Felder von Hand aus!";

} // namespace

class TestWorksheetLayout : public QObject {
    Q_OBJECT

private slots:
    void header();
    void namePrompt_data();
    void namePrompt();
    void promptComesFirst();
    void longNamesStayInTheirRoom_data();
    void longNamesStayInTheirRoom();
    void statements_data();
    void statements();
    void gridOfFortyTasks();
    void shortSeriesEndsEarly();
    void solutionSheet();
    void largeNumbersShrinkToTheirRoom();
    void otherDocumentDrawsNothing_data();
    void otherDocumentDrawsNothing();
    void formatDate_data();
    void formatDate();
    void replayRepeatsEveryCall();
    void printRuns_data();
    void printRuns();
};

// Calls drawWorksheet directly instead of renderDocument, and still expects the job title, A4
// portrait and exactly one page.
void TestWorksheetLayout::header() {
    Series set = series(0);
    set.generator().setTaskType("Einmaleins der Zahl 9 (1 bis 10)");
    RecordingCanvas canvas;
    WorksheetLayout sheet(
        set, canvas, [] { return ""; },
        [] {
            return Date{7, 9, 2024};
        });
    sheet.drawWorksheet();
    const auto& ops = canvas.page(0);

    QCOMPARE(canvas.jobTitle(), std::string("Aufgabenblatt"));
    QVERIFY(canvas.paperSize() == PaperSize::A4);
    QVERIFY(canvas.orientation() == Orientation::Portrait);
    QCOMPARE(canvas.pageCount(), 1);

    // The title sits 0.5 cm right of and 0.3 cm below the top-left corner of the header frame
    // (2.5, 1.5).
    const auto title = textAt(ops, CanvasOpKind::TextLeft, 3.0, 1.8);
    QVERIFY(title);
    QCOMPARE(title->text, std::string("Aufgabenblatt"));
    QVERIFY(title->font == arial(24));

    // Header frame and footer rule with the thick pen and a clear brush.
    const auto rounds = ofKind(ops, CanvasOpKind::RoundedRect);
    QVERIFY(!rounds.empty());
    // front() assumes the header frame is recorded before any of the eight group frames, which
    // share the same kind.
    const CanvasOp& frame = rounds.front();
    QVERIFY(near(frame.x1, 2.5) && near(frame.y1, 1.5) && near(frame.x2, 19.5) &&
            near(frame.y2, 3.0));
    QVERIFY(near(frame.cornerWidth, 0.4) && near(frame.cornerHeight, 0.4));
    QCOMPARE(frame.pen.width, 4);
    QVERIFY(frame.brush.style == BrushStyle::Clear);
    const auto lines = ofKind(ops, CanvasOpKind::Line);
    QVERIFY(hasShape(ops, CanvasOpKind::Line, 2.5, 26.5, 19.5, 26.5));
    // Every line at y 26.5 must use the thick pen, not only the one that spans 2.5 to 19.5.
    for (const CanvasOp& line : lines)
        if (near(line.y1, 26.5))
            QCOMPARE(line.pen.width, 4);

    // Just below the footer rule, the task type starts at the left margin and the date ends at the
    // right margin. The date reads day.month.year without leading zeros.
    const auto type = textAt(ops, CanvasOpKind::TextLeft, 2.5, 26.6);
    QVERIFY(type);
    QCOMPARE(type->text, set.generator().taskType());
    QVERIFY(type->font == arial(12));
    const auto date = textAt(ops, CanvasOpKind::TextRight, 19.5, 26.6);
    QVERIFY(date);
    QCOMPARE(date->text, std::string("7.9.2024"));
    QVERIFY(date->font == arial(12));

    // Outside the solution sheet, the margin credit is the only rotated text. It is turned 90
    // degrees at x 2.0 and starts from y 25.0.
    const auto margin = ofKind(ops, CanvasOpKind::TextRotated);
    QCOMPARE(margin.size(), std::size_t(1));
    QVERIFY(near(margin[0].x1, 2.0) && near(margin[0].y1, 25.0) && near(margin[0].angle, 90));
    QCOMPARE(margin[0].text, "BKS Numerilo    " + std::string(kMakerWebAddress));
    QVERIFY(margin[0].font == arial(8));
}

// Only the empty string brings the prompt. Any other name is printed as given, even blanks only or
// a leading blank.
void TestWorksheetLayout::namePrompt_data() {
    QTest::addColumn<std::string>("name");
    QTest::newRow("cancelled or empty") << std::string();
    QTest::newRow("name") << std::string("Lena Müller");
    QTest::newRow("blanks only") << std::string("   ");
    QTest::newRow("leading blank kept") << std::string(" Tom");
}

void TestWorksheetLayout::namePrompt() {
    QFETCH(std::string, name);
    const auto ops = draw(series(0), name);
    // Either the "Name:" prompt, right-aligned at 12.5, with a writing line from 12.8 to 19.2 at y
    // 2.7, or the written name right-aligned at 19.0 on the same y 2.1. Never both.
    const bool writingLine = hasShape(ops, CanvasOpKind::Line, 12.8, 2.7, 19.2, 2.7);
    const auto prompt = textAt(ops, CanvasOpKind::TextRight, 12.5, 2.1);
    const auto written = textAt(ops, CanvasOpKind::TextRight, 19.0, 2.1);
    if (name.empty()) {
        QVERIFY(prompt);
        QCOMPARE(prompt->text, std::string("Name:"));
        QVERIFY(prompt->font == arial(12));
        QVERIFY(writingLine);
        // Every line at the writing-line height must be thin, so no thick rule may share that y.
        for (const CanvasOp& line : ofKind(ops, CanvasOpKind::Line))
            if (near(line.y1, 2.7))
                QCOMPARE(line.pen.width, 1);
        QVERIFY(!written);
    } else {
        QVERIFY(written);
        QCOMPARE(written->text, name);
        QVERIFY(written->font == arial(12));
        QVERIFY(!prompt);
        QVERIFY(!writingLine);
    }
}

void TestWorksheetLayout::longNamesStayInTheirRoom_data() {
    QTest::addColumn<std::string>("name");
    // Worked against the measure below: 43 'a' at 12 pt is 43 × 0.556 × 12 × 2.54 / 72 ≈ 10.12 cm,
    // leaving its left edge at 8.88 ≥ 8.7. 44 'a' need ≈ 10.36 cm, reaching 8.64, so they drop to
    // 11 pt.
    QTest::addColumn<int>("size"); // the font size the name is printed in
    QTest::addColumn<bool>("cut");
    QTest::newRow("short name") << std::string("Lena Müller") << 12 << false;
    QTest::newRow("thirty W") << std::string(30, 'W') << 10 << false;
    QTest::newRow("just fits at 12 points") << std::string(43, 'a') << 12 << false;
    QTest::newRow("one more: 11 points") << std::string(44, 'a') << 11 << false;
    QTest::newRow("300 characters") << std::string(300, 'x') << 8 << true;
    std::string umlauts;
    for (int i = 0; i < 120; ++i)
        umlauts += "Ä";
    QTest::newRow("umlauts cut whole") << umlauts << 8 << true;
    QTest::newRow("cut before a blank")
        << std::string(37, 'W') + " " + std::string(40, 'W') << 8 << true;
}

// A long name keeps to the room from 8.7 to 19.0 cm, clear of the title "Aufgabenblatt": it
// shrinks down to 8 points on its baseline, and what still does not fit is cut with "…".
void TestWorksheetLayout::longNamesStayInTheirRoom() {
    QFETCH(std::string, name);
    QFETCH(int, size);
    QFETCH(bool, cut);
    // Widths as Arial sets them: "W" 0.944, "…" 1.0, "Ä" 0.667, a blank 0.278, others 0.556
    // of the font size.
    const auto measure = [](const Font& font, const std::string& text) {
        double ems = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text.compare(i, 3, "\u2026") == 0) {
                ems += 1.0;
                i += 2;
            } else if (text.compare(i, 2, "Ä") == 0) {
                ems += 0.667;
                i += 1;
            } else {
                ems += text[i] == 'W' ? 0.944 : text[i] == ' ' ? 0.278 : 0.556;
            }
        }
        // Converts ems to cm: a point is 1/72 inch and an inch is 2.54 cm, so 12 pt is about 0.423
        // cm per em.
        return ems * font.size * 2.54 / 72;
    };
    const Series set = series(3);
    // The canvas gets this measure, so the widths the layout fits the name against are the same
    // ones recomputed in the checks below.
    RecordingCanvas canvas(measure);
    // No date supplier is passed here, so the constructor's default is used. The footer date is
    // not checked in this test.
    WorksheetLayout(set, canvas, [&] { return name; }).drawWorksheet();
    const auto& ops = canvas.page(0);

    std::optional<CanvasOp> written;
    // Searches a y band rather than the exact anchor 2.1, because a smaller font moves the text's
    // top down.
    for (const CanvasOp& op : ofKind(ops, CanvasOpKind::TextRight))
        if (near(op.x1, 19.0) && op.y1 > 2.0 && op.y1 < 2.3)
            written = op;
    QVERIFY(written);
    QCOMPARE(written->font.size, size);
    QVERIFY(written->font == arial(size));
    // Keeps the baseline: the top drops by 0.905 of the point-size difference. At 8 pt that is
    // 0.905 × 4 × 2.54 / 72 ≈ 0.128 cm, giving y ≈ 2.228.
    QVERIFY(std::abs(written->y1 - (2.1 + 0.905 * (12 - size) * 2.54 / 72)) < 1e-9);
    const double left = 19.0 - measure(written->font, written->text);
    QVERIFY2(left >= 8.7 - 1e-9, qPrintable(QString::number(left)));
    // An uncut name is printed unchanged in the largest size that fits: one point more would push
    // its left edge past 8.7.
    if (!cut) {
        QCOMPARE(written->text, name);
        if (size < 12) // the next size up would not have fitted
            QVERIFY(19.0 - measure(arial(size + 1), name) < 8.7);
        return;
    }
    const std::string ellipsis = "\u2026";
    const std::string& text = written->text;
    // A cut text is a non-blank-ending prefix of the name followed by "…". The QString round trip
    // proves no multi-byte character was split.
    QVERIFY(text.size() > ellipsis.size());
    QCOMPARE(text.substr(text.size() - ellipsis.size()), ellipsis);
    const std::string head = text.substr(0, text.size() - ellipsis.size());
    QCOMPARE(name.substr(0, head.size()), head);
    QVERIFY(head.back() != ' ');
    QVERIFY(QString::fromUtf8(text.c_str()).toUtf8() == QByteArray(text.c_str())); // whole UTF-8
    // As much of the name as fits: one character more would not.
    const std::size_t next = name.find_first_not_of(' ', head.size());
    std::size_t end = next + 1;
    while (end < name.size() && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80)
        ++end;
    QVERIFY(19.0 - measure(written->font, name.substr(0, end) + ellipsis) < 8.7);
}

// callsBeforePrompt starts at 99, so a supplier that never runs fails the check. The supplier must
// run exactly once, before anything is recorded on page 0.
void TestWorksheetLayout::promptComesFirst() {
    const Series set = series(3);
    RecordingCanvas canvas;
    int asked = 0;
    std::size_t callsBeforePrompt = 99;
    WorksheetLayout sheet(
        set, canvas,
        [&] {
            ++asked;
            callsBeforePrompt = canvas.page(0).size();
            return std::string("Ida");
        },
        [] {
            return Date{1, 1, 2025};
        });
    sheet.renderDocument("Aufgabenblatt");
    QCOMPARE(asked, 1);
    QCOMPARE(callsBeforePrompt, std::size_t(0));
}

// Statistics read total (solved/given up/wrong tries). There is no statement or statistics line
// when nothing was solved, and no statistics line when all 40 were.
void TestWorksheetLayout::statements_data() {
    QTest::addColumn<int>("solved");
    QTest::addColumn<std::string>("statement");
    QTest::addColumn<std::string>("statistics");
    QTest::newRow("S=0") << 0 << std::string() << std::string();
    QTest::newRow("S=1") << 1
                         << std::string("Du hast 1 Aufgabe am Computer gelöst. Bitte füll die "
                                        "restlichen Felder von Hand aus!")
                         << std::string("40 (1/1/5)");
    QTest::newRow("S=12") << 12 << kStatement12 << std::string("40 (12/1/5)");
    QTest::newRow("S=40")
        << 40 << std::string("Herzlichen Glückwunsch. Du hast alle Aufgaben am Computer gelöst!")
        << std::string();
}

void TestWorksheetLayout::statements() {
    QFETCH(int, solved);
    QFETCH(std::string, statement);
    QFETCH(std::string, statistics);
    // The first `solved` tasks solved; where tasks are left, one of them given up and two wrong
    // tries at the next: 1 given up, 5 wrong in all.
    Series set(4711);
    // With tasks left, the first extra task gets 3 wrong tries and is then left for the next,
    // which counts as given up. The second gets 2, so wrong tries total 5. At 40 solved, full()
    // stops the loop at once.
    for (int i = 0; i < solved; ++i) {
        set.presentNext();
        set.answeredRight();
    }
    for (int wrong : {3, 2}) {
        if (set.full())
            break;
        set.presentNext();
        for (int i = 0; i < wrong; ++i)
            set.answeredWrong();
    }
    // fillUp completes the series, so each case still draws 40 rows.
    set.fillUp();
    const auto ops = draw(set, "Max");

    const auto sentence = textAt(ops, CanvasOpKind::TextLeft, 2.5, 3.2);
    QCOMPARE(sentence.has_value(), !statement.empty());
    if (sentence) {
        QCOMPARE(sentence->text, statement);
        QVERIFY(sentence->font == arial(10));
    }
    const auto line = textAt(ops, CanvasOpKind::TextRight, 16.5, 26.6);
    QCOMPARE(line.has_value(), !statistics.empty());
    if (line) {
        QCOMPARE(line->text, statistics);
        QVERIFY(line->font == arial(10));
    }

    // Results of the solved tasks, boxes for the others.
    QCOMPARE(ofKind(ops, CanvasOpKind::Rectangle).size(), std::size_t(40 - solved));
}

// Groups of five rows sit in frames 6.0 wide and 4.8 tall, with tops 5.4 cm apart. The first row
// lies 0.3 below its frame's top.
void TestWorksheetLayout::gridOfFortyTasks() {
    const Series set = series(12);
    const auto ops = draw(set, "Max");

    // Group frames: four per column, thick pen, clear brush.
    const double frameTops[] = {4.1, 9.5, 14.9, 20.3};
    for (double left : {3.0, 13.0})
        for (double top : frameTops) {
            bool found = false;
            for (const CanvasOp& op : ofKind(ops, CanvasOpKind::RoundedRect))
                if (near(op.x1, left) && std::abs(op.y1 - top) < 1e-6 && near(op.x2, left + 6.0) &&
                    std::abs(op.y2 - (top + 4.8)) < 1e-6) {
                    found = true;
                    QCOMPARE(op.pen.width, 4);
                    QVERIFY(op.brush.style == BrushStyle::Clear);
                    QVERIFY(near(op.cornerWidth, 0.4) && near(op.cornerHeight, 0.4));
                }
            QVERIFY2(found, qPrintable(QString("frame at %1, %2").arg(left).arg(top)));
        }
    // One header frame plus four group frames in each of the two columns.
    QCOMPARE(ofKind(ops, CanvasOpKind::RoundedRect).size(), std::size_t(1 + 8));

    // Every row: operands, sign, "=" and result or box, in Arial 14 with the thin pen.
    for (int i = 0; i < 40; ++i) {
        const Task& task = set.tasks()[std::size_t(i)];
        const int row = i % 20;
        const double x0 = i < 20 ? 4.0 : 14.0;
        // The integer division row / 5 adds an extra 0.9 gap after every five rows. Task 7 (row 6)
        // lands at 4.4 + 5.4 + 0.9 = 10.7, and row 5 at 9.8, 0.3 below the second frame top 9.5.
        const double y = 4.4 + 0.9 * row + 0.9 * (row / 5);
        const auto tolerantAt = [&](CanvasOpKind kind, double x) -> std::optional<CanvasOp> {
            for (const CanvasOp& op : ops)
                if (op.kind == kind && near(op.x1, x) && std::abs(op.y1 - y) < 1e-6)
                    return op;
            return std::nullopt;
        };
        // Column offsets from x0: first operand ends at +0.5, sign is centred at +1.25, second
        // operand ends at +2.4, "=" starts at +2.6, the result ends at +4.3, and the box spans
        // +3.2 to +4.7.
        const auto op1 = tolerantAt(CanvasOpKind::TextRight, x0 + 0.5);
        const auto sign = tolerantAt(CanvasOpKind::TextCentred, x0 + 1.25);
        const auto op2 = tolerantAt(CanvasOpKind::TextRight, x0 + 2.4);
        const auto equals = tolerantAt(CanvasOpKind::TextLeft, x0 + 2.6);
        QVERIFY2(op1 && sign && op2 && equals, qPrintable(QString("row of task %1").arg(i + 1)));
        QCOMPARE(op1->text, std::to_string(task.operand1));
        QCOMPARE(sign->text, task.sign);
        QCOMPARE(op2->text, std::to_string(task.operand2));
        QCOMPARE(equals->text, std::string("="));
        QVERIFY(op1->font == arial(14));
        const auto result = tolerantAt(CanvasOpKind::TextRight, x0 + 4.3);
        bool box = false;
        for (const CanvasOp& op : ofKind(ops, CanvasOpKind::Rectangle))
            if (near(op.x1, x0 + 3.2) && std::abs(op.y1 - (y - 0.1)) < 1e-6 &&
                near(op.x2, x0 + 4.7) && std::abs(op.y2 - (y + 0.7)) < 1e-6) {
                box = true;
                QCOMPARE(op.pen.width, 1);
            }
        // Tasks 1 to 12 were solved in series(12), so they show their results. Every later one has
        // a thin box from 0.1 above to 0.7 below its row's top.
        if (i < 12) {
            QVERIFY(result);
            QCOMPARE(result->text, std::to_string(task.result));
            QVERIFY(!box);
        } else {
            QVERIFY(!result);
            QVERIFY2(box, qPrintable(QString("box of task %1").arg(i + 1)));
        }
    }

    // The 21st task opens the right column at the height of the first.
    const auto first = textAt(ops, CanvasOpKind::TextRight, 4.5, 4.4);
    const auto twentyFirst = textAt(ops, CanvasOpKind::TextRight, 14.5, 4.4);
    QVERIFY(first && twentyFirst);
    QCOMPARE(twentyFirst->text, std::to_string(set.tasks()[20].operand1));
    // A worksheet that is not a solution sheet has no label between the columns.
    QVERIFY(!textAt(ops, CanvasOpKind::TextRotated, 10.0, 17.5));
}

void TestWorksheetLayout::shortSeriesEndsEarly() {
    const auto ops = draw(series(0, 7));
    // Seven tasks fill one group of five and a second of two, so there are two group frames
    // besides the header. Each open task has a box and an "=".
    QCOMPARE(ofKind(ops, CanvasOpKind::RoundedRect).size(), std::size_t(1 + 2));
    QCOMPARE(ofKind(ops, CanvasOpKind::Rectangle).size(), std::size_t(7));
    QVERIFY(texts(ops, "=").size() == 7);
}

void TestWorksheetLayout::solutionSheet() {
    Series set = series(12);
    set.setSolutionSheet(true);
    const auto ops = draw(set, "");
    QVERIFY(ofKind(ops, CanvasOpKind::Rectangle).empty());
    for (int i = 0; i < 40; ++i) {
        const int row = i % 20;
        const double x0 = i < 20 ? 4.0 : 14.0;
        const double y = 4.4 + 0.9 * row + 0.9 * (row / 5);
        bool found = false;
        // The last matching op decides `found`, so a stray second text at the result anchor would
        // also have to carry the result.
        for (const CanvasOp& op : ofKind(ops, CanvasOpKind::TextRight))
            if (near(op.x1, x0 + 4.3) && std::abs(op.y1 - y) < 1e-6)
                found = op.text == std::to_string(set.tasks()[std::size_t(i)].result);
        QVERIFY2(found, qPrintable(QString("result of task %1").arg(i + 1)));
    }
    const auto label = textAt(ops, CanvasOpKind::TextRotated, 10.0, 17.5);
    QVERIFY(label);
    QCOMPARE(label->text, std::string("Lösungsblatt"));
    QVERIFY(near(label->angle, 90));
    QVERIFY(label->font == arial(20));
    // Statement and statistics still follow the tasks solved at the computer.
    QCOMPARE(textAt(ops, CanvasOpKind::TextLeft, 2.5, 3.2)->text, kStatement12);
    // series(12) has no wrong tries and nothing given up, hence 12/0/0.
    QCOMPARE(textAt(ops, CanvasOpKind::TextRight, 16.5, 26.6)->text, std::string("40 (12/0/0)"));
}

void TestWorksheetLayout::largeNumbersShrinkToTheirRoom() {
    // Widths as Arial sets digits: 0.556 of the font size per character (not per byte).
    const auto measure = [](const Font& font, const std::string& text) {
        // Counts characters by skipping UTF-8 continuation bytes, so "•" is one character and not
        // three bytes.
        const auto characters =
            std::count_if(text.begin(), text.end(), [](char b) { return (b & 0xC0) != 0x80; });
        return double(characters) * 0.556 * font.size * 2.54 / 72;
    };
    Series set(1);
    presentProduct(set, 1716, 535);
    set.answeredRight();
    presentProduct(set, 7, 8);
    set.answeredRight();
    // This product is wide enough to overflow the result column at 14 pt. The second product, 7 •
    // 8, is small and fits at 14 pt.
    QCOMPARE(set.tasks()[0].text(), std::string("1716 • 535 = 918060"));
    RecordingCanvas canvas(measure);
    WorksheetLayout(set, canvas, [] { return ""; }).drawWorksheet();
    const auto& ops = canvas.page(0);

    std::optional<CanvasOp> big;
    for (const CanvasOp& op : ofKind(ops, CanvasOpKind::TextRight))
        if (op.text == "918060")
            big = op;
    QVERIFY(big);
    // The anchor stays at x0 + 4.3; only the size shrinks.
    QVERIFY(near(big->x1, 8.3));
    // Same baseline as the row: the top moves down by the difference of the ascents.
    QVERIFY(std::abs(big->y1 - (4.4 + 0.905 * (14 - big->font.size) * 2.54 / 72)) < 1e-9);
    QCOMPARE(big->text, std::string("918060"));
    QVERIFY(big->font.size < 14 && big->font.size >= 6);
    // The result ends at its anchor and starts right of the "=" (x 6.6 plus its width).
    const double equalsRight = 6.6 + measure(arial(14), "=");
    // Six digits at 14 pt take about 1.65 cm, but only 8.3 - 6.87 ≈ 1.43 cm is free after the "=".
    // At 12 pt they take 1.41 cm and start at 6.89, right of the "=". At 13 pt they would start at
    // 6.77, within the 0.1 allowance.
    QVERIFY(8.3 - measure(big->font, big->text) > equalsRight);
    QVERIFY(8.3 - measure(arial(big->font.size + 1), big->text) <= equalsRight + 0.1);
    // Numbers with room keep the grid font, and the next row is back to it.
    QVERIFY(textAt(ops, CanvasOpKind::TextRight, 4.5, 4.4)->font == arial(14));
    QVERIFY(textAt(ops, CanvasOpKind::TextRight, 6.4, 4.4)->font == arial(14));
    const auto next = textAt(ops, CanvasOpKind::TextRight, 8.3, 5.3);
    QVERIFY(next);
    QCOMPARE(next->text, std::string("56"));
    QVERIFY(next->font == arial(14));
}

// Matching is exact: case, trailing blanks and the empty string all count as other documents.
void TestWorksheetLayout::otherDocumentDrawsNothing_data() {
    QTest::addColumn<std::string>("document");
    QTest::newRow("other") << std::string("Formular");
    QTest::newRow("lower case") << std::string("aufgabenblatt");
    QTest::newRow("trailing blank") << std::string("Aufgabenblatt ");
    QTest::newRow("empty") << std::string();
}

void TestWorksheetLayout::otherDocumentDrawsNothing() {
    QFETCH(std::string, document);
    const Series set = series(5);
    RecordingCanvas canvas;
    bool asked = false;
    WorksheetLayout sheet(set, canvas, [&] {
        asked = true;
        return std::string("x");
    });
    sheet.renderDocument(document);
    QVERIFY(canvas.page(0).empty());
    // Nothing may be drawn, and the name supplier must not be asked either.
    QVERIFY(!asked);
}

void TestWorksheetLayout::formatDate_data() {
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<std::string>("text");
    QTest::newRow("single digits") << 7 << 9 << 2024 << std::string("7.9.2024");
    QTest::newRow("double digits") << 31 << 12 << 2025 << std::string("31.12.2025");
    QTest::newRow("first") << 1 << 1 << 2030 << std::string("1.1.2030");
}

void TestWorksheetLayout::formatDate() {
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(std::string, text);
    QCOMPARE(numerilo::formatDate(Date{day, month, year}), text);
    // Only a plausible range is checked for the system date, because its actual value changes from
    // run to run.
    const Date today = systemToday();
    QVERIFY(today.day >= 1 && today.day <= 31 && today.month >= 1 && today.month <= 12);
    QVERIFY(today.year >= 2024);
}

void TestWorksheetLayout::replayRepeatsEveryCall() {
    Series set = series(20);
    set.setSolutionSheet(true);
    RecordingCanvas original;
    WorksheetLayout(set, original, [] { return "Jo"; }).drawWorksheet();
    RecordingCanvas copy;
    original.replayPage(0, copy);
    const auto& a = original.page(0);
    const auto& b = copy.page(0);
    QCOMPARE(a.size(), b.size());
    // Compares kind, text, x1, y2, angle, font, pen and brush of each op. Not every coordinate is
    // compared.
    for (std::size_t i = 0; i < a.size(); ++i) {
        QVERIFY(a[i].kind == b[i].kind);
        QCOMPARE(a[i].text, b[i].text);
        QVERIFY(near(a[i].x1, b[i].x1) && near(a[i].y2, b[i].y2) && near(a[i].angle, b[i].angle));
        QVERIFY(a[i].font == b[i].font && a[i].pen == b[i].pen && a[i].brush == b[i].brush);
    }
    // Replaying a page also carries over the job title.
    QCOMPARE(copy.jobTitle(), std::string("Aufgabenblatt"));
    original.clear();
    // clear leaves one empty page. An index past the end, such as page 5, reads as empty.
    QCOMPARE(original.pageCount(), 1);
    QVERIFY(original.page(0).empty());
    QVERIFY(original.page(5).empty());
}

void TestWorksheetLayout::printRuns_data() {
    QTest::addColumn<int>("copies");
    QTest::addColumn<bool>("all");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("runs");
    QTest::addColumn<int>("runFrom");
    QTest::addColumn<int>("runTo");
    // Columns: copies, all pages, range from/to, page count, expected number of runs, and the one
    // range each run covers.
    QTest::newRow("one copy, all") << 1 << true << 0 << 0 << 1 << 1 << 1 << 1;
    QTest::newRow("two copies: two runs") << 2 << true << 0 << 0 << 3 << 2 << 1 << 3;
    QTest::newRow("range") << 3 << false << 2 << 3 << 4 << 3 << 2 << 3;
    // A range reaching past the last page is clipped: 2 to 9 of 3 pages prints 2 to 3. A range of
    // 0 to 0 means all pages, and a range starting after the last page gives no runs.
    QTest::newRow("range beyond the end") << 1 << false << 2 << 9 << 3 << 1 << 2 << 3;
    QTest::newRow("range not set") << 1 << false << 0 << 0 << 2 << 1 << 1 << 2;
    QTest::newRow("range outside") << 1 << false << 5 << 6 << 2 << 0 << 0 << 0;
    // Zero or negative copies give no runs at all.
    QTest::newRow("no copies") << 0 << true << 0 << 0 << 1 << 0 << 0 << 0;
    QTest::newRow("negative copies") << -1 << true << 0 << 0 << 1 << 0 << 0 << 0;
}

void TestWorksheetLayout::printRuns() {
    QFETCH(int, copies);
    QFETCH(bool, all);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, pages);
    QFETCH(int, runs);
    QFETCH(int, runFrom);
    QFETCH(int, runTo);
    const auto result = numerilo::printRuns(copies, all, from, to, pages);
    QCOMPARE(int(result.size()), runs);
    // Each run must cover the same range, one run per copy.
    for (const PrintRun& run : result)
        QVERIFY(run == (PrintRun{runFrom, runTo}));
}

// No application object is created: the recording canvas needs no GUI or font system.
QTEST_APPLESS_MAIN(TestWorksheetLayout)
#include "tst_WorksheetLayout.moc"

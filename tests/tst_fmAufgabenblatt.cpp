// The worksheet layout drawn on a recording canvas: positions, fonts, pens and texts of the page.

#include "print/PrintRuns.h"
#include "print/RecordingCanvas.h"
#include "print/fmAufgabenblatt.h"
#include "services/MakerInfo.h"
#include "tasks/bkAufgaben.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace numerilo;

// Registers std::string so that addColumn and QFETCH can carry it in the data-driven tests.
Q_DECLARE_METATYPE(std::string)

namespace {

// Coordinates are in centimetres, as the measure below shows by converting points with 2.54 / 72.
// Values computed from row sums are compared elsewhere within 1e-6 instead.
bool Near(double a, double b) {
    return std::abs(a - b) < 1e-9;
}

// A full series of 40 tasks; the first `solved` marked solved at the computer.
TAufgaben Series(int solved, int count = 40) {
    // Sets both the Solved flags of the first tasks and SolvedCount, so that the two stay in step
    // for every test that uses this helper.
    TAufgaben set(4711);
    for (int i = 0; i < count; ++i)
        set.GenerateTask();
    for (int i = 0; i < solved; ++i)
        set.Tasks[std::size_t(i)].Solved = true;
    set.SolvedCount = solved;
    return set;
}

// Draws the worksheet of set with the given name and the 7th of September 2024.
std::vector<TCanvasOp> Draw(const TAufgaben& set, const std::string& name = "",
                            const std::string& document = "Aufgabenblatt") {
    // A fresh canvas with a fixed date keeps the footer at "7.9.2024". Only page 0 is returned.
    TRecordingCanvas canvas;
    TfmAufgabenblatt sheet(
        set, canvas, [&] { return name; },
        [] {
            return TDate{7, 9, 2024};
        });
    sheet.RenderDocument(document);
    return canvas.Page(0);
}

// Keeps the drawing order, so front() is the first operation of that kind that was drawn.
std::vector<TCanvasOp> OfKind(const std::vector<TCanvasOp>& ops, TCanvasOpKind kind) {
    std::vector<TCanvasOp> found;
    for (const TCanvasOp& op : ops)
        if (op.Kind == kind)
            found.push_back(op);
    return found;
}

// Texts of any alignment that read exactly `text`.
std::vector<TCanvasOp> Texts(const std::vector<TCanvasOp>& ops, const std::string& text) {
    // Relies on the text kinds TextLeft through TextRotated being contiguous in TCanvasOpKind.
    std::vector<TCanvasOp> found;
    for (const TCanvasOp& op : ops)
        if (op.Text == text && op.Kind >= TCanvasOpKind::TextLeft &&
            op.Kind <= TCanvasOpKind::TextRotated)
            found.push_back(op);
    return found;
}

// Returns the first operation of that kind whose anchor X1, Y1 matches within 1e-9, or nothing.
std::optional<TCanvasOp> TextAt(const std::vector<TCanvasOp>& ops, TCanvasOpKind kind, double x,
                                double y) {
    for (const TCanvasOp& op : ops)
        if (op.Kind == kind && Near(op.X1, x) && Near(op.Y1, y))
            return op;
    return std::nullopt;
}

bool HasShape(const std::vector<TCanvasOp>& ops, TCanvasOpKind kind, double x1, double y1,
              double x2, double y2) {
    for (const TCanvasOp& op : ops)
        if (op.Kind == kind && Near(op.X1, x1) && Near(op.Y1, y1) && Near(op.X2, x2) &&
            Near(op.Y2, y2))
            return true;
    return false;
}

// Operations are compared with ==, so size, style and colour must all match: normal style, black.
const TFont Arial(int size) {
    return TFont{"Arial", size, TFontStyle::Normal, clBlack};
}

// Shared by the statements rows for 12 solved tasks and by the solution-sheet test, where the same
// sentence must appear.
const std::string Statement12 =
    "Du hast 12 Aufgaben am Computer gelöst. Bitte füll die restlichen Felder von Hand aus!";

} // namespace

class TestAufgabenblatt : public QObject {
    Q_OBJECT

private slots:
    void header();
    void namePrompt_data();
    void namePrompt();
    void promptComesFirst();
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

// Calls DrawWorksheet directly rather than RenderDocument, then checks the job settings (title,
// A4, portrait, one page) before the layout.
void TestAufgabenblatt::header() {
    TAufgaben set = Series(0);
    set.TaskType = "Einmaleins der Zahl 9 (1 bis 10)";
    TRecordingCanvas canvas;
    TfmAufgabenblatt sheet(
        set, canvas, [] { return ""; },
        [] {
            return TDate{7, 9, 2024};
        });
    sheet.DrawWorksheet();
    const auto& ops = canvas.Page(0);

    QCOMPARE(canvas.JobTitle(), std::string("Aufgabenblatt"));
    QVERIFY(canvas.PaperSize() == TPaperSize::A4);
    QVERIFY(canvas.Orientation() == TOrientation::Portrait);
    QCOMPARE(canvas.PageCount(), 1);

    const auto title = TextAt(ops, TCanvasOpKind::TextLeft, 3.0, 1.8);
    QVERIFY(title);
    QCOMPARE(title->Text, std::string("Aufgabenblatt"));
    QVERIFY(title->Font == Arial(24));

    // Header frame and footer rule with the thick pen and a clear brush.
    const auto rounds = OfKind(ops, TCanvasOpKind::RoundRect);
    QVERIFY(!rounds.empty());
    // The header frame is the first rounded rectangle drawn: 2.5–19.5 cm across and 1.5–3.0 cm
    // down, with 0.4 cm corners.
    const TCanvasOp& frame = rounds.front();
    QVERIFY(Near(frame.X1, 2.5) && Near(frame.Y1, 1.5) && Near(frame.X2, 19.5) &&
            Near(frame.Y2, 3.0));
    QVERIFY(Near(frame.CornerWidth, 0.4) && Near(frame.CornerHeight, 0.4));
    QCOMPARE(frame.Pen.Width, 4);
    QVERIFY(frame.Brush.Style == TBrushStyle::Clear);
    const auto lines = OfKind(ops, TCanvasOpKind::Line);
    QVERIFY(HasShape(ops, TCanvasOpKind::Line, 2.5, 26.5, 19.5, 26.5));
    // Every line on the footer rule's height of 26.5 cm must use the thick pen of width 4.
    for (const TCanvasOp& line : lines)
        if (Near(line.Y1, 26.5))
            QCOMPARE(line.Pen.Width, 4);

    const auto type = TextAt(ops, TCanvasOpKind::TextLeft, 2.5, 26.6);
    QVERIFY(type);
    QCOMPARE(type->Text, set.TaskType);
    QVERIFY(type->Font == Arial(12));
    const auto date = TextAt(ops, TCanvasOpKind::TextRight, 19.5, 26.6);
    QVERIFY(date);
    QCOMPARE(date->Text, std::string("7.9.2024"));
    QVERIFY(date->Font == Arial(12));

    // A normal sheet has exactly one rotated text, the margin credit at (2, 25), turned 90°; the
    // solution sheet adds its label.
    const auto margin = OfKind(ops, TCanvasOpKind::TextRotated);
    QCOMPARE(margin.size(), std::size_t(1));
    QVERIFY(Near(margin[0].X1, 2.0) && Near(margin[0].Y1, 25.0) && Near(margin[0].Angle, 90));
    QCOMPARE(margin[0].Text, "BKS Numerilo    " + std::string(MakerWebAddress));
    QVERIFY(margin[0].Font == Arial(8));
}

// An empty name gives the printed prompt and a writing line. Any other name, even blanks only or
// one with a leading blank, is written exactly as given, right-aligned at 19 cm.
void TestAufgabenblatt::namePrompt_data() {
    QTest::addColumn<std::string>("name");
    QTest::newRow("cancelled or empty") << std::string();
    QTest::newRow("name") << std::string("Lena Müller");
    QTest::newRow("blanks only") << std::string("   ");
    QTest::newRow("leading blank kept") << std::string(" Tom");
}

void TestAufgabenblatt::namePrompt() {
    QFETCH(std::string, name);
    const auto ops = Draw(Series(0), name);
    // The writing line runs from 12.8 to 19.2 cm at the height of 2.7 cm, and the "Name:" prompt
    // ends at 12.5 cm.
    const bool writingLine = HasShape(ops, TCanvasOpKind::Line, 12.8, 2.7, 19.2, 2.7);
    const auto prompt = TextAt(ops, TCanvasOpKind::TextRight, 12.5, 2.1);
    const auto written = TextAt(ops, TCanvasOpKind::TextRight, 19.0, 2.1);
    if (name.empty()) {
        QVERIFY(prompt);
        QCOMPARE(prompt->Text, std::string("Name:"));
        QVERIFY(prompt->Font == Arial(12));
        QVERIFY(writingLine);
        for (const TCanvasOp& line : OfKind(ops, TCanvasOpKind::Line))
            if (Near(line.Y1, 2.7))
                QCOMPARE(line.Pen.Width, 1);
        QVERIFY(!written);
    } else {
        QVERIFY(written);
        QCOMPARE(written->Text, name);
        QVERIFY(written->Font == Arial(12));
        QVERIFY(!prompt);
        QVERIFY(!writingLine);
    }
}

// The name callback must be called exactly once and before anything is drawn. It records the page
// size at that moment, which must be 0; the starting value of 99 shows when it was never called.
void TestAufgabenblatt::promptComesFirst() {
    const TAufgaben set = Series(3);
    TRecordingCanvas canvas;
    int asked = 0;
    std::size_t callsBeforePrompt = 99;
    TfmAufgabenblatt sheet(
        set, canvas,
        [&] {
            ++asked;
            callsBeforePrompt = canvas.Page(0).size();
            return std::string("Ida");
        },
        [] {
            return TDate{1, 1, 2025};
        });
    sheet.RenderDocument("Aufgabenblatt");
    QCOMPARE(asked, 1);
    QCOMPARE(callsBeforePrompt, std::size_t(0));
}

// The statistics read "total (solved/given up/wrong)". With 0 or all 40 solved there is no
// statistics line, and 0 also has no statement; 1 solved takes the singular "Aufgabe".
void TestAufgabenblatt::statements_data() {
    QTest::addColumn<int>("solved");
    QTest::addColumn<std::string>("statement");
    QTest::addColumn<std::string>("statistics");
    QTest::newRow("S=0") << 0 << std::string() << std::string();
    QTest::newRow("S=1") << 1
                         << std::string("Du hast 1 Aufgabe am Computer gelöst. Bitte füll die "
                                        "restlichen Felder von Hand aus!")
                         << std::string("40 (1/1/5)");
    QTest::newRow("S=12") << 12 << Statement12 << std::string("40 (12/1/5)");
    QTest::newRow("S=40")
        << 40 << std::string("Herzlichen Glückwunsch. Du hast alle Aufgaben am Computer gelöst!")
        << std::string();
}

void TestAufgabenblatt::statements() {
    QFETCH(int, solved);
    QFETCH(std::string, statement);
    QFETCH(std::string, statistics);
    TAufgaben set = Series(solved);
    // One given-up task and 5 wrong answers, so that the statistics show "/1/5".
    set.GivenUpCount = 1;
    set.WrongTotal = 5;
    const auto ops = Draw(set, "Max");

    const auto sentence = TextAt(ops, TCanvasOpKind::TextLeft, 2.5, 3.2);
    QCOMPARE(sentence.has_value(), !statement.empty());
    if (sentence) {
        QCOMPARE(sentence->Text, statement);
        QVERIFY(sentence->Font == Arial(10));
    }
    const auto line = TextAt(ops, TCanvasOpKind::TextRight, 16.5, 26.6);
    QCOMPARE(line.has_value(), !statistics.empty());
    if (line) {
        QCOMPARE(line->Text, statistics);
        QVERIFY(line->Font == Arial(10));
    }

    // Results of the solved tasks, boxes for the others.
    QCOMPARE(OfKind(ops, TCanvasOpKind::Rectangle).size(), std::size_t(40 - solved));
}

void TestAufgabenblatt::gridOfFortyTasks() {
    const TAufgaben set = Series(12);
    const auto ops = Draw(set, "Max");

    // Group frames: four per column, thick pen, clear brush.
    const double frameTops[] = {4.1, 9.5, 14.9, 20.3};
    for (double left : {3.0, 13.0})
        for (double top : frameTops) {
            bool found = false;
            for (const TCanvasOp& op : OfKind(ops, TCanvasOpKind::RoundRect))
                if (Near(op.X1, left) && std::abs(op.Y1 - top) < 1e-6 && Near(op.X2, left + 6.0) &&
                    std::abs(op.Y2 - (top + 4.8)) < 1e-6) {
                    found = true;
                    QCOMPARE(op.Pen.Width, 4);
                    QVERIFY(op.Brush.Style == TBrushStyle::Clear);
                    QVERIFY(Near(op.CornerWidth, 0.4) && Near(op.CornerHeight, 0.4));
                }
            QVERIFY2(found, qPrintable(QString("frame at %1, %2").arg(left).arg(top)));
        }
    // One header frame plus eight group frames, four in each column.
    QCOMPARE(OfKind(ops, TCanvasOpKind::RoundRect).size(), std::size_t(1 + 8));

    // Every row: operands, sign, "=" and result or box, in Arial 14 with the thin pen.
    for (int i = 0; i < 40; ++i) {
        const TMatheaufgabe& task = set.Tasks[std::size_t(i)];
        const int row = i % 20;
        const double x0 = i < 20 ? 4.0 : 14.0;
        // The worked rows show the layout: task 8 (i = 7) is row 7 of the left column, so y = 4.4
        // + 6.3 + 0.9 = 11.6, while task 26 (i = 25) is row 5 of the right column at x0 = 14, so y
        // = 4.4 + 4.5 + 0.9 = 9.8, 0.3 below the second frame's top of 9.5.
        const double y = 4.4 + 0.9 * row + 0.9 * (row / 5);
        // y comes from sums of 0.9, so it is matched within 1e-6 rather than through TextAt's
        // 1e-9.
        const auto tolerantAt = [&](TCanvasOpKind kind, double x) -> std::optional<TCanvasOp> {
            for (const TCanvasOp& op : ops)
                if (op.Kind == kind && Near(op.X1, x) && std::abs(op.Y1 - y) < 1e-6)
                    return op;
            return std::nullopt;
        };
        // Offsets from x0: the first operand is right-aligned at +0.5, the sign centred at +1.25,
        // the second operand right-aligned at +2.4 and "=" left-aligned at +2.6. A result is
        // right-aligned at +4.3, and a box spans +3.2 to +4.7 and y − 0.1 to y + 0.7.
        const auto op1 = tolerantAt(TCanvasOpKind::TextRight, x0 + 0.5);
        const auto sign = tolerantAt(TCanvasOpKind::TextCentred, x0 + 1.25);
        const auto op2 = tolerantAt(TCanvasOpKind::TextRight, x0 + 2.4);
        const auto equals = tolerantAt(TCanvasOpKind::TextLeft, x0 + 2.6);
        QVERIFY2(op1 && sign && op2 && equals, qPrintable(QString("row of task %1").arg(i + 1)));
        QCOMPARE(op1->Text, std::to_string(task.Operand1));
        QCOMPARE(sign->Text, task.Sign);
        QCOMPARE(op2->Text, std::to_string(task.Operand2));
        QCOMPARE(equals->Text, std::string("="));
        QVERIFY(op1->Font == Arial(14));
        const auto result = tolerantAt(TCanvasOpKind::TextRight, x0 + 4.3);
        bool box = false;
        for (const TCanvasOp& op : OfKind(ops, TCanvasOpKind::Rectangle))
            if (Near(op.X1, x0 + 3.2) && std::abs(op.Y1 - (y - 0.1)) < 1e-6 &&
                Near(op.X2, x0 + 4.7) && std::abs(op.Y2 - (y + 0.7)) < 1e-6) {
                box = true;
                QCOMPARE(op.Pen.Width, 1);
            }
        // Series(12) marked the first twelve tasks solved, so only those show a result instead of
        // a box.
        if (i < 12) {
            QVERIFY(result);
            QCOMPARE(result->Text, std::to_string(task.Result));
            QVERIFY(!box);
        } else {
            QVERIFY(!result);
            QVERIFY2(box, qPrintable(QString("box of task %1").arg(i + 1)));
        }
    }

    // The 21st task opens the right column at the height of the first.
    const auto first = TextAt(ops, TCanvasOpKind::TextRight, 4.5, 4.4);
    const auto twentyFirst = TextAt(ops, TCanvasOpKind::TextRight, 14.5, 4.4);
    QVERIFY(first && twentyFirst);
    QCOMPARE(twentyFirst->Text, std::to_string(set.Tasks[20].Operand1));
    // A normal sheet has no solution label at (10, 17.5).
    QVERIFY(!TextAt(ops, TCanvasOpKind::TextRotated, 10.0, 17.5));
}

void TestAufgabenblatt::shortSeriesEndsEarly() {
    // 7 tasks fill rows 0–4 and 5–6, giving two group frames plus the header frame, with 7 boxes
    // and 7 "=" signs.
    const auto ops = Draw(Series(0, 7));
    QCOMPARE(OfKind(ops, TCanvasOpKind::RoundRect).size(), std::size_t(1 + 2));
    QCOMPARE(OfKind(ops, TCanvasOpKind::Rectangle).size(), std::size_t(7));
    QVERIFY(Texts(ops, "=").size() == 7);
}

// A solution sheet prints every result, draws no boxes and adds a rotated "Lösungsblatt" label in
// Arial 20.
void TestAufgabenblatt::solutionSheet() {
    TAufgaben set = Series(12);
    set.SolutionSheet = true;
    const auto ops = Draw(set, "");
    QVERIFY(OfKind(ops, TCanvasOpKind::Rectangle).empty());
    for (int i = 0; i < 40; ++i) {
        const int row = i % 20;
        const double x0 = i < 20 ? 4.0 : 14.0;
        const double y = 4.4 + 0.9 * row + 0.9 * (row / 5);
        bool found = false;
        for (const TCanvasOp& op : OfKind(ops, TCanvasOpKind::TextRight))
            if (Near(op.X1, x0 + 4.3) && std::abs(op.Y1 - y) < 1e-6)
                found = op.Text == std::to_string(set.Tasks[std::size_t(i)].Result);
        QVERIFY2(found, qPrintable(QString("result of task %1").arg(i + 1)));
    }
    const auto label = TextAt(ops, TCanvasOpKind::TextRotated, 10.0, 17.5);
    QVERIFY(label);
    QCOMPARE(label->Text, std::string("Lösungsblatt"));
    QVERIFY(Near(label->Angle, 90));
    QVERIFY(label->Font == Arial(20));
    // Statement and statistics still follow the tasks solved at the computer.
    QCOMPARE(TextAt(ops, TCanvasOpKind::TextLeft, 2.5, 3.2)->Text, Statement12);
    // Given-up and wrong counts are never set here and show as 0.
    QCOMPARE(TextAt(ops, TCanvasOpKind::TextRight, 16.5, 26.6)->Text, std::string("40 (12/0/0)"));
}

void TestAufgabenblatt::largeNumbersShrinkToTheirRoom() {
    // Widths as Arial sets digits: 0.556 of the font size per character (not per byte).
    const auto measure = [](const TFont& font, const std::string& text) {
        // Counts UTF-8 characters by skipping continuation bytes (10xxxxxx), so "ö" counts once.
        const auto characters =
            std::count_if(text.begin(), text.end(), [](char b) { return (b & 0xC0) != 0x80; });
        // With this measure "918060" at 14 pt is 6 × 0.556 × 14 × 2.54 / 72 ≈ 1.65 cm, and "=" is
        // ≈ 0.27 cm, which puts its right edge at 6.87.
        return double(characters) * 0.556 * font.Size * 2.54 / 72;
    };
    TAufgaben set(1);
    // Task 0 lies in the left column, so its result is anchored at 4.0 + 4.3 = 8.3. Its operands
    // 1716 and 535 fit their room at 14 pt.
    set.Tasks.emplace_back(1716, 535, 918060, SignTimes);
    set.Tasks.emplace_back(7, 8, 56, SignTimes);
    set.Tasks[0].Solved = set.Tasks[1].Solved = true;
    TRecordingCanvas canvas(measure);
    TfmAufgabenblatt(set, canvas, [] { return ""; }).DrawWorksheet();
    const auto& ops = canvas.Page(0);

    std::optional<TCanvasOp> big;
    for (const TCanvasOp& op : OfKind(ops, TCanvasOpKind::TextRight))
        if (op.Text == "918060")
            big = op;
    QVERIFY(big);
    QVERIFY(Near(big->X1, 8.3));
    // Same baseline as the row: the top moves down by the difference of the ascents.
    QVERIFY(std::abs(big->Y1 - (4.4 + 0.905 * (14 - big->Font.Size) * 2.54 / 72)) < 1e-9);
    QCOMPARE(big->Text, std::string("918060"));
    QVERIFY(big->Font.Size < 14 && big->Font.Size >= 6);
    // The result ends at its anchor and starts right of the "=" (x 6.6 plus its width).
    const double equalsRight = 6.6 + measure(Arial(14), "=");
    // Together with the next check this leaves 12 pt: 8.3 − 1.41 = 6.89 > 6.87, while 13 pt would
    // start at 6.77 and overlap the "=".
    QVERIFY(8.3 - measure(big->Font, big->Text) > equalsRight);
    QVERIFY(8.3 - measure(Arial(big->Font.Size + 1), big->Text) <= equalsRight + 0.1);
    // Numbers with room keep the grid font, and the next row is back to it.
    QVERIFY(TextAt(ops, TCanvasOpKind::TextRight, 4.5, 4.4)->Font == Arial(14));
    QVERIFY(TextAt(ops, TCanvasOpKind::TextRight, 6.4, 4.4)->Font == Arial(14));
    // The next row lies 0.9 cm lower, at 5.3, and is back at 14 pt.
    const auto next = TextAt(ops, TCanvasOpKind::TextRight, 8.3, 5.3);
    QVERIFY(next);
    QCOMPARE(next->Text, std::string("56"));
    QVERIFY(next->Font == Arial(14));
}

// Only the exact name "Aufgabenblatt" draws anything. Other case, a trailing blank or an empty
// name draw nothing, and the name callback is never asked.
void TestAufgabenblatt::otherDocumentDrawsNothing_data() {
    QTest::addColumn<std::string>("document");
    QTest::newRow("other") << std::string("Formular");
    QTest::newRow("lower case") << std::string("aufgabenblatt");
    QTest::newRow("trailing blank") << std::string("Aufgabenblatt ");
    QTest::newRow("empty") << std::string();
}

void TestAufgabenblatt::otherDocumentDrawsNothing() {
    QFETCH(std::string, document);
    const TAufgaben set = Series(5);
    TRecordingCanvas canvas;
    bool asked = false;
    TfmAufgabenblatt sheet(set, canvas, [&] {
        asked = true;
        return std::string("x");
    });
    sheet.RenderDocument(document);
    QVERIFY(canvas.Page(0).empty());
    QVERIFY(!asked);
}

// Day and month are written without leading zeros.
void TestAufgabenblatt::formatDate_data() {
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<std::string>("text");
    QTest::newRow("single digits") << 7 << 9 << 2024 << std::string("7.9.2024");
    QTest::newRow("double digits") << 31 << 12 << 2025 << std::string("31.12.2025");
    QTest::newRow("first") << 1 << 1 << 2030 << std::string("1.1.2030");
}

void TestAufgabenblatt::formatDate() {
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(std::string, text);
    QCOMPARE(FormatDate(TDate{day, month, year}), text);
    // SystemToday is only checked for a plausible calendar date.
    const TDate today = SystemToday();
    QVERIFY(today.Day >= 1 && today.Day <= 31 && today.Month >= 1 && today.Month <= 12);
    QVERIFY(today.Year >= 2024);
}

// A replay must repeat every recorded operation in order and carry the job title. Clear leaves one
// empty page, and a page index past the end reads as empty.
void TestAufgabenblatt::replayRepeatsEveryCall() {
    TAufgaben set = Series(20);
    set.SolutionSheet = true;
    TRecordingCanvas original;
    TfmAufgabenblatt(set, original, [] { return "Jo"; }).DrawWorksheet();
    TRecordingCanvas copy;
    original.ReplayPage(0, copy);
    const auto& a = original.Page(0);
    const auto& b = copy.Page(0);
    QCOMPARE(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        QVERIFY(a[i].Kind == b[i].Kind);
        QCOMPARE(a[i].Text, b[i].Text);
        QVERIFY(Near(a[i].X1, b[i].X1) && Near(a[i].Y2, b[i].Y2) && Near(a[i].Angle, b[i].Angle));
        QVERIFY(a[i].Font == b[i].Font && a[i].Pen == b[i].Pen && a[i].Brush == b[i].Brush);
    }
    QCOMPARE(copy.JobTitle(), std::string("Aufgabenblatt"));
    original.Clear();
    QCOMPARE(original.PageCount(), 1);
    QVERIFY(original.Page(0).empty());
    QVERIFY(original.Page(5).empty());
}

// Worked rows: two copies of a 3-page job give two runs of 1–3. A range of 2–9 on 3 pages is cut
// to 2–3. A range of 0–0 with all unset prints every page. A range starting past the last page, or
// zero or negative copies, gives no runs.
void TestAufgabenblatt::printRuns_data() {
    QTest::addColumn<int>("copies");
    QTest::addColumn<bool>("all");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("runs");
    QTest::addColumn<int>("runFrom");
    QTest::addColumn<int>("runTo");
    QTest::newRow("one copy, all") << 1 << true << 0 << 0 << 1 << 1 << 1 << 1;
    QTest::newRow("two copies: two runs") << 2 << true << 0 << 0 << 3 << 2 << 1 << 3;
    QTest::newRow("range") << 3 << false << 2 << 3 << 4 << 3 << 2 << 3;
    QTest::newRow("range beyond the end") << 1 << false << 2 << 9 << 3 << 1 << 2 << 3;
    QTest::newRow("range not set") << 1 << false << 0 << 0 << 2 << 1 << 1 << 2;
    QTest::newRow("range outside") << 1 << false << 5 << 6 << 2 << 0 << 0 << 0;
    QTest::newRow("no copies") << 0 << true << 0 << 0 << 1 << 0 << 0 << 0;
    QTest::newRow("negative copies") << -1 << true << 0 << 0 << 1 << 0 << 0 << 0;
}

void TestAufgabenblatt::printRuns() {
    QFETCH(int, copies);
    QFETCH(bool, all);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, pages);
    QFETCH(int, runs);
    QFETCH(int, runFrom);
    QFETCH(int, runTo);
    const auto result = PrintRuns(copies, all, from, to, pages);
    QCOMPARE(int(result.size()), runs);
    for (const TPrintRun& run : result)
        QVERIFY(run == (TPrintRun{runFrom, runTo}));
}

// No QApplication is created here: drawing goes to the recording canvas, and the date and name
// come from callbacks.
QTEST_APPLESS_MAIN(TestAufgabenblatt)
#include "tst_fmAufgabenblatt.moc"

// The grid models of the three aids, without a display.
//
// Grids are written as short strings, one character a cell: "." an empty cell, "*" the
// multiplication dot, "|" between rows. Keys are written the same way: a digit or letter is
// typed, "#" is Enter, "~" Backspace (key-down, then the character, as the window sends it),
// "X" Delete (key-down only), "<" ">" "^" "v" the arrow keys, "T" Tab and "S" Shift+Tab.
// Sounds are "r" for "richtig" and "f" for "falsch".

#include "aids/AidGrid.h"

#include <QTest>

#include <climits>
#include <memory>
#include <optional>
#include <random>

using namespace numerilo;

namespace {

// Records each sound the grid plays as one letter: r for SoundRichtig, f for SoundFalsch and ? for
// any other name. A key sequence's sounds can then be compared as one string such as "rrf". Fn
// captures this, so the recorder must outlive every call the grid makes through OnSound.
struct TRecorder {
    std::string sounds;
    TAidGrid::TSoundFn Fn() {
        return [this](std::string_view name) {
            if (name == SoundRichtig)
                sounds += 'r';
            else if (name == SoundFalsch)
                sounds += 'f';
            else
                sounds += '?';
        };
    }
};

std::string RowText(const TAidGrid& grid, int row) {
    std::string text;
    for (int col = 0; col < grid.ColCount(); ++col) {
        const std::string& cell = grid.Cell(col, row);
        // One character per cell: an empty cell shows ".", the multiplication dot shows "*", and
        // anything else shows its own text, which may be several bytes long.
        text += cell.empty() ? std::string(".") : cell == "\u2022" ? std::string("*") : cell;
    }
    return text;
}

std::string Picture(const TAidGrid& grid, int firstRow, int lastRow) {
    std::string text;
    for (int row = firstRow; row <= lastRow; ++row)
        text += (row > firstRow ? "|" : "") + RowText(grid, row);
    return text;
}

void Press(TAidGrid& grid, std::string_view keys) {
    for (const char key : keys) {
        switch (key) {
        case '#':
            grid.KeyPress(CharEnter);
            break;
        case '~':
            // Backspace is sent as a key-down followed by the character, the way the window
            // delivers it. Each of the two may sound, so one "~" can add two letters.
            grid.KeyDown(TKeyDown::Backspace);
            grid.KeyPress(CharBackspace);
            break;
        case 'X':
            // Delete has no character, so only the key-down is sent.
            grid.KeyDown(TKeyDown::Delete);
            break;
        case '<':
            grid.Navigate(TNavKey::Left);
            break;
        case '>':
            grid.Navigate(TNavKey::Right);
            break;
        case '^':
            grid.Navigate(TNavKey::Up);
            break;
        case 'v':
            grid.Navigate(TNavKey::Down);
            break;
        case 'T':
            grid.Navigate(TNavKey::Tab);
            break;
        case 'S':
            grid.Navigate(TNavKey::BackTab);
            break;
        default:
            // Any other byte is typed as itself. The cast through unsigned char keeps bytes of
            // 0x80 and above positive instead of sign-extending them into a huge code point.
            grid.KeyPress(static_cast<unsigned char>(key));
        }
    }
}

QString Q(std::string_view text) {
    // A string_view need not end in a zero byte, so the length is passed explicitly.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The number a result text spells, worked out digit by digit: digits only, at most INT32_MAX.
std::int64_t Spell(const std::string& text) {
    if (text.empty())
        return 0;
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return 0;
        value = value * 10 + (c - '0');
        // Returning as soon as the value passes INT32_MAX keeps it below ten times that plus 9,
        // well inside int64, so a text of any length cannot overflow it.
        if (value > INT32_MAX)
            return 0;
    }
    return value;
}

} // namespace

// Each slot builds its own grid. Sounds are recorded only after OnSound is set, so set-up keys
// pressed before that leave no trace.
class TestAidGrid : public QObject {
    Q_OBJECT
private slots:
    // --- shared helpers --------------------------------------------------------------------

    void readDigits_data() {
        // The rows expect ReadDigits to accept ASCII digits only, with any number of leading
        // zeros, up to INT32_MAX. A sign, a blank, a letter, another symbol, a non-ASCII digit,
        // empty text or a value past INT32_MAX all give 0.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("leading zero") << "013" << 13;
        QTest::newRow("largest") << "2147483647" << INT32_MAX;
        QTest::newRow("one beyond") << "2147483648" << 0;
        QTest::newRow("thirteen digits") << "9999999999999" << 0;
        QTest::newRow("many leading zeros") << "00000000000000000042" << 42;
        QTest::newRow("minus") << "-5" << 0;
        QTest::newRow("plus") << "+5" << 0;
        QTest::newRow("letter") << "1a" << 0;
        QTest::newRow("blank") << " 1" << 0;
        QTest::newRow("hex prefix") << "$1A" << 0;
        QTest::newRow("non-ascii digit") << "\u0661" << 0;
    }
    void readDigits() {
        QFETCH(QString, text);
        QFETCH(int, value);
        // toStdString converts to UTF-8, so the non-ASCII row reaches ReadDigits as a multi-byte
        // sequence.
        QCOMPARE(ReadDigits(text.toStdString()), value);
    }

    void firstCharacter_data() {
        // The rows expect FirstCharacter to return the first UTF-8 character whole, with its
        // length taken from the lead byte: two, three and four bytes in the umlaut, dot and emoji
        // rows. A sequence cut short, or a lone continuation byte, yields only the first byte.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("first");
        QTest::newRow("empty") << QByteArray("") << QByteArray("");
        QTest::newRow("digits") << QByteArray("12") << QByteArray("1");
        QTest::newRow("umlaut") << QByteArray("\xC3\xA4"
                                              "5")
                                << QByteArray("\xC3\xA4");
        QTest::newRow("dot") << QByteArray("\xE2\x80\xA2x") << QByteArray("\xE2\x80\xA2");
        QTest::newRow("emoji") << QByteArray("\xF0\x9F\x98\x80!") << QByteArray("\xF0\x9F\x98\x80");
        QTest::newRow("cut lead byte") << QByteArray("\xE2\x80") << QByteArray("\xE2");
        QTest::newRow("stray continuation") << QByteArray("\x80\x80") << QByteArray("\x80");
    }
    void firstCharacter() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, first);
        const std::string s = text.toStdString();
        // FirstCharacter's result is copied into a std::string, then converted to QByteArray for
        // the comparison.
        QCOMPARE(QByteArray::fromStdString(std::string(FirstCharacter(s))), first);
    }

    void pointsToPixels() {
        // Each expected value equals points × 4 / 3 rounded to the nearest pixel. 14 gives 18.67,
        // so 19; 10 gives 13.33, so 13; 8 gives 10.67, so 11.
        QCOMPARE(PointsToPixels(14), 19);
        QCOMPARE(PointsToPixels(12), 16);
        QCOMPARE(PointsToPixels(10), 13);
        QCOMPARE(PointsToPixels(9), 12);
        QCOMPARE(PointsToPixels(8), 11);
    }

    void textOrigin_data() {
        QTest::addColumn<int>("hAlign");
        QTest::addColumn<int>("vAlign");
        QTest::addColumn<int>("textWidth");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        // Cell (100, 50) to (140, 75): W 40, H 25; the text is 15 pixels high.
        QTest::newRow("centred, odd rest truncates") << 0 << 0 << 11 << 114 << 55;
        // In the row before, x = 100 + (40 − 11) / 2 = 114, with 29 halved and truncated, and y =
        // 50 + (25 − 15) / 2 = 55. Here (40 − 45) / 2 truncates to −2, so x = 98, left of the
        // cell's edge.
        QTest::newRow("centred, wider than the cell") << 0 << 0 << 45 << 98 << 55;
        // Right-aligned: 140 − 11 − 6 = 123, six pixels left of the right edge.
        QTest::newRow("right, 6 from the edge") << 1 << 0 << 11 << 123 << 55;
        // Top-aligned: y = 51, one pixel below the cell top, and x = 100 + (40 − 10) / 2 = 115.
        QTest::newRow("hanging from the top") << 0 << 1 << 10 << 115 << 51;
    }
    void textOrigin() {
        QFETCH(int, hAlign);
        QFETCH(int, vAlign);
        QFETCH(int, textWidth);
        QFETCH(int, x);
        QFETCH(int, y);
        TCellStyle style;
        style.HAlign = hAlign ? THAlign::Right : THAlign::Centre;
        style.VAlign = vAlign ? TVAlign::Top : TVAlign::Centre;
        QCOMPARE(TextOrigin(style, {100, 50, 140, 75}, textWidth, 15), (TPoint{x, y}));
        // The bar is the bottom three pixels of the cell across its full width whatever the style,
        // so it is checked in every row.
        QCOMPARE(BarRect({100, 50, 140, 75}), (TRect{100, 72, 140, 75}));
    }

    void firstVisible_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("expected");
        // The division grid: row 0 25 pixels, rows 1 to 11 20 pixels, in 241 pixels.
        QTest::newRow("top row") << 0 << 0 << 0;
        // Rows 0 to 10 take 25 + 10 × 20 = 225 of the 241 pixels, so the view need not scroll.
        QTest::newRow("row 10 fits") << 0 << 10 << 0;
        // Row 11 would add 20 more pixels, past 241, so the first visible row moves down by one.
        QTest::newRow("row 11 scrolls one") << 0 << 11 << 1;
        // Row 5 is still visible from row 1, so the view stays where it is.
        QTest::newRow("stays scrolled") << 1 << 5 << 1;
        // A cursor above the first visible row scrolls the view up to it.
        QTest::newRow("back to the top") << 1 << 0 << 0;
    }
    void firstVisible() {
        QFETCH(int, first);
        QFETCH(int, cursor);
        QFETCH(int, expected);
        std::vector<int> heights(12, 20);
        heights[0] = 25;
        QCOMPARE(FirstVisible(heights, 1, 241, first, cursor), expected);
    }

    // --- addition and subtraction ----------------------------------------------------------

    void addSetUp() {
        // Expected layout for 347 + 85: a heading row, then the two operands right-aligned so
        // their units share column 5, then a 25-pixel carry row and the result row. The cursor
        // starts on the units cell of the result row, and building the grid plays no sound.
        TRecorder rec;
        TAddGrid grid(347, 85, "+");
        grid.OnSound = rec.Fn();
        QCOMPARE(grid.ColCount(), 6);
        QCOMPARE(grid.RowCount(), 5);
        QCOMPARE(grid.RowHeights(), (std::vector<int>{40, 40, 40, 25, 40}));
        QCOMPARE(grid.ColWidth(0), 40);
        for (int col = 1; col <= 5; ++col)
            QCOMPARE(Q(grid.Cell(col, 0)), QStringList({"ZT", "T", "H", "Z", "E"})[col - 1]);
        QCOMPARE(Q(Picture(grid, 1, 4)), "...347|+...85|......|=.....");
        // Result is computed at construction from the operands: 347 + 85 = 432.
        QCOMPARE(grid.Result, 432);
        QCOMPARE(Q(grid.Title()), "Hilfsmittel:   Schriftliche Addition");
        QCOMPARE(Q(grid.AufgabeText()), "Aufgabe:  347 + 85 = ?");
        QCOMPARE(grid.Col(), 5);
        QCOMPARE(grid.Row(), 4);
        QCOMPARE(grid.Tag, 1);
        QVERIFY(!grid.ImOKVisible());
        // An empty result row reads as 0.
        QCOMPARE(grid.ReadResult(), 0);
        QCOMPARE(Q(rec.sounds), "");
    }

    void addSubtraction() {
        TAddGrid grid(503, 178, "-");
        // With "-" Result is the difference: 503 − 178 = 325.
        QCOMPARE(grid.Result, 325);
        QCOMPARE(Q(grid.Title()), "Hilfsmittel:   Schriftliche Subtraktion");
        QCOMPARE(Q(grid.AufgabeText()), "Aufgabe:  503 - 178 = ?");
        QCOMPARE(Q(Picture(grid, 1, 2)), "...503|-..178");
    }

    void addOtherSignAdds() {
        // Any sign other than "-", here "x", makes an addition: 20 + 5 = 25.
        TAddGrid grid(20, 5, "x");
        QCOMPARE(grid.Result, 25);
        QCOMPARE(Q(grid.Title()), "Hilfsmittel:   Schriftliche Addition");
    }

    void addKeys_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("rows34"); // carry row | result row
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("sounds");
        QTest::addColumn<int>("reads");
        QTest::addColumn<bool>("imOK");
        // Task 347 + 85 = 432, cursor from (5, 4).
        QTest::newRow("units leftwards") << "234"
                                         << "......|=..432" << 2 << 4 << "rrr" << 432 << true;
        // Each digit is written at the cursor, and the cursor then steps one column left. In the
        // row before, 2, 3, 4 land in columns 5, 4, 3 and read 432, with the cursor in column 2.
        // Here only 32 is read, which differs from 432, so the check mark stays hidden.
        QTest::newRow("two digits not yet") << "23"
                                            << "......|=...32" << 3 << 4 << "rr" << 32 << false;
        // Column 1 is the leftmost the cursor reaches. The fifth and sixth digits are both written
        // there, the sixth over the fifth, and each sounds f, leaving 6, 4, 3, 2, 1 in columns 1
        // to 5.
        QTest::newRow("digit in column 1 stays")
            << "123456"
            << "......|=64321" << 1 << 4 << "rrrrff" << 64321 << false;
        // Enter moves left without writing: 2 goes into column 5, Enter skips column 4, and 4 goes
        // into column 3. The empty column 4 counts as 0, so 402 is read.
        QTest::newRow("empty cell counts 0") << "2#4"
                                             << "......|=..4.2" << 2 << 4 << "rrr" << 402 << false;
        QTest::newRow("letter refused") << "a"
                                        << "......|=....." << 5 << 4 << "f" << 0 << false;
        QTest::newRow("umlaut refused") << "\xC3"
                                        << "......|=....." << 5 << 4 << "f" << 0 << false;
        QTest::newRow("enter column 5 to 4") << "#"
                                             << "......|=....." << 4 << 4 << "r" << 0 << false;
        QTest::newRow("enter column 3 to 2") << "##"
                                             << "......|=....." << 3 << 4 << "rr" << 0 << false;
        QTest::newRow("enter column 1 to 5") << "####"
                                             << "......|=....." << 1 << 4 << "rrrr" << 0 << false;
        // After column 1, Enter wraps back to column 5 of the same row.
        QTest::newRow("enter wraps") << "#####"
                                     << "......|=....." << 5 << 4 << "rrrrr" << 0 << false;
        // After 234 the cursor is in column 2. ">" goes to column 3, and Backspace empties it and
        // steps left again, leaving 032, which reads as 32.
        QTest::newRow("backspace empties, moves left")
            << "234>~"
            << "......|=...32" << 2 << 4 << "rrrrr" << 32 << false;
        // In column 1 Backspace has nowhere to go and sounds f.
        QTest::newRow("backspace in column 1")
            << "####~"
            << "......|=....." << 1 << 4 << "rrrrf" << 0 << false;
        // "^" moves to the carry row. Its digits are written leftwards as in the result row, but
        // ReadResult ignores them.
        QTest::newRow("carry row never counts") << "^11"
                                                << "....11|=....." << 3 << 3 << "rrr" << 0 << false;
        // A carry written after the right result leaves the check mark shown, because only the
        // result row is compared.
        QTest::newRow("picture whatever the carries")
            << "234^9"
            << "..9...|=..432" << 1 << 3 << "rrrrr" << 432 << true;
        // Rows 1 and 2 hold the operands, so moving up from the carry row is refused with f.
        QTest::newRow("up into the numbers refused")
            << "^^"
            << "......|=....." << 5 << 3 << "rf" << 0 << false;
        // Moving past the bottom or right edge does nothing and plays nothing.
        QTest::newRow("down below the grid ignored")
            << "v"
            << "......|=....." << 5 << 4 << "" << 0 << false;
        QTest::newRow("right beyond the grid ignored")
            << ">"
            << "......|=....." << 5 << 4 << "" << 0 << false;
        // Tab from the last cell wraps to row 0, which cannot be entered, so it is refused with f.
        QTest::newRow("tab wraps into row 0, refused")
            << "T"
            << "......|=....." << 5 << 4 << "f" << 0 << false;
        // Tab moves right: Enter went to column 4, and Tab comes back to column 5.
        QTest::newRow("tab moves right") << "#T"
                                         << "......|=....." << 5 << 4 << "rr" << 0 << false;
        QTest::newRow("shift tab to column 0 refused")
            << "####S"
            << "......|=....." << 1 << 4 << "rrrrf" << 0 << false;
        // In this grid Delete neither empties a cell nor sounds: the 2 stays in column 5 after the
        // move to column 3.
        QTest::newRow("delete does nothing here")
            << "2<X"
            << "......|=....2" << 3 << 4 << "rr" << 2 << false;
    }
    void addKeys() {
        QFETCH(QString, keys);
        QFETCH(QString, rows34);
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(QString, sounds);
        QFETCH(int, reads);
        QFETCH(bool, imOK);
        TRecorder rec;
        TAddGrid grid(347, 85, "+");
        grid.OnSound = rec.Fn();
        // The keys are reduced to Latin-1 bytes, one byte per key for Press.
        Press(grid, keys.toLatin1().toStdString());
        QCOMPARE(Q(Picture(grid, 3, 4)), rows34);
        QCOMPARE(grid.Col(), col);
        QCOMPARE(grid.Row(), row);
        QCOMPARE(Q(rec.sounds), sounds);
        QCOMPARE(grid.ReadResult(), reads);
        QCOMPARE(grid.ImOKVisible(), imOK);
        // Whatever the keys, the operand rows keep their set-up texts.
        QCOMPARE(Q(Picture(grid, 1, 2)), "...347|+...85");
    }

    void addClicks_data() {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("moves");
        QTest::addColumn<QString>("sounds");
        // A click on the heading, an operand, the sign or the equals cell is refused with f and
        // leaves the cursor where it is. A click on another enterable cell moves with r. A click
        // on the cursor cell or outside the grid returns false without a sound.
        QTest::newRow("heading") << 3 << 0 << false << "f";
        QTest::newRow("first number") << 5 << 1 << false << "f";
        QTest::newRow("sign") << 0 << 2 << false << "f";
        QTest::newRow("equals") << 0 << 4 << false << "f";
        QTest::newRow("carry cell") << 2 << 3 << true << "r";
        QTest::newRow("result cell") << 1 << 4 << true << "r";
        QTest::newRow("cursor cell itself") << 5 << 4 << false << "";
        QTest::newRow("outside") << 6 << 4 << false << "";
    }
    void addClicks() {
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(bool, moves);
        QFETCH(QString, sounds);
        TRecorder rec;
        TAddGrid grid(347, 85, "+");
        grid.OnSound = rec.Fn();
        QCOMPARE(grid.MoveTo(col, row), moves);
        QCOMPARE(grid.Col(), moves ? col : 5);
        QCOMPARE(grid.Row(), moves ? row : 4);
        QCOMPARE(Q(rec.sounds), sounds);
    }

    void tagZeroMovesSilently() {
        TRecorder rec;
        TAddGrid grid(347, 85, "+");
        grid.OnSound = rec.Fn();
        // With Tag 0, MoveTo accepts even a heading cell and plays nothing, unlike the refused
        // heading click with Tag 1.
        grid.Tag = 0;
        QVERIFY(grid.MoveTo(3, 0));
        QCOMPARE(Q(rec.sounds), "");
    }

    void addStyles_data() {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("yellow");
        QTest::addColumn<QString>("face");
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<bool>("blue");
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("bar");
        // The rows expect yellow only for result digit cells, the cursor cell included, and white
        // for the equals cell. Headings use 9-point Courier New with a bar. Operands and signs use
        // 14-point bold Arial. Carry cells, column 0 included, use 8-point italic blue,
        // right-aligned, with a bar.
        QTest::newRow("heading") << 2 << 0 << false << "Courier New" << 9 << false << false << false
                                 << false << true;
        QTest::newRow("heading column 0")
            << 0 << 0 << false << "Courier New" << 9 << false << false << false << false << true;
        QTest::newRow("number") << 3 << 1 << false << "Arial" << 14 << true << false << false
                                << false << false;
        QTest::newRow("sign") << 0 << 2 << false << "Arial" << 14 << true << false << false << false
                              << false;
        QTest::newRow("carry") << 4 << 3 << false << "Arial" << 8 << false << true << true << true
                               << true;
        QTest::newRow("carry column 0")
            << 0 << 3 << false << "Arial" << 8 << false << true << true << true << true;
        QTest::newRow("result") << 1 << 4 << true << "Arial" << 14 << true << false << false
                                << false << false;
        QTest::newRow("result cursor cell")
            << 5 << 4 << true << "Arial" << 14 << true << false << false << false << false;
        QTest::newRow("equals") << 0 << 4 << false << "Arial" << 14 << true << false << false
                                << false << false;
    }
    void addStyles() {
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(bool, yellow);
        QFETCH(QString, face);
        QFETCH(int, points);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(bool, blue);
        QFETCH(bool, right);
        QFETCH(bool, bar);
        // Each row builds a fresh grid and reads one cell's style at once, so only the set-up
        // state is styled.
        const TCellStyle style = TAddGrid(347, 85, "+").Style(col, row);
        QCOMPARE(style.Fill, yellow ? ColorYellow : ColorWhite);
        QCOMPARE(Q(style.FontFace), face);
        QCOMPARE(style.FontPoints, points);
        QCOMPARE(style.Bold, bold);
        QCOMPARE(style.Italic, italic);
        // FontColor is dereferenced here; the division grid leaves it unset for work cells.
        QCOMPARE(*style.FontColor, blue ? ColorBlue : ColorBlack);
        QCOMPARE(style.HAlign, right ? THAlign::Right : THAlign::Centre);
        QCOMPARE(style.VAlign, TVAlign::Centre);
        QCOMPARE(style.Bar, bar);
    }

    void addLongOperandStaysInside() {
        TAddGrid grid(1234567, 9876543, "+");
        // Operands longer than five digits keep only their last five, in columns 1 to 5, so
        // 1234567 shows 34567 and the column 1 heading stays. Result still uses the whole values:
        // 1234567 + 9876543 = 11111110.
        QCOMPARE(Q(Picture(grid, 1, 2)), ".34567|+76543");
        QCOMPARE(Q(grid.Cell(1, 0)), "ZT");
        QCOMPARE(grid.Result, 11111110);
        // A negative operand stands with its minus sign.
        TAddGrid negative(-12, 3, "-");
        QCOMPARE(Q(Picture(negative, 1, 2)), "...-12|-....3");
        QCOMPARE(negative.Result, -15);
        TAddGrid extreme(INT_MIN, INT_MAX, "-");
        // INT_MIN − INT_MAX does not fit in 32 bits. The expected value is computed in int64, so
        // the comparison passes only if Result holds the 64-bit difference.
        QCOMPARE(extreme.Result, std::int64_t(INT_MIN) - INT_MAX);
    }

    void editRule_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("cell");
        QTest::addColumn<int>("reads");
        // Row 4 of 347 + 85 holds 4 in column 4 and 2 in column 5; the edit is in column 3.
        QTest::newRow("one digit") << QByteArray("4") << QByteArray("4") << 442;
        // SetEditText keeps only the first character of its text, so pasting 91 leaves 9 in column
        // 3, and 942 is read.
        QTest::newRow("pasted digits keep the first") << QByteArray("91") << QByteArray("9") << 942;
        // A letter stays in the cell but counts as 0 in its column, so columns 3 to 5 read 0, 4,
        // 2, that is 42.
        QTest::newRow("pasted letter reads 0") << QByteArray("a") << QByteArray("a") << 42;
        // The first character is kept whole, with all its bytes, not cut to its first byte.
        QTest::newRow("umlaut kept whole")
            << QByteArray("\xC3\xA4x") << QByteArray("\xC3\xA4") << 42;
        QTest::newRow("emptied") << QByteArray("") << QByteArray("") << 42;
    }
    void editRule() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, cell);
        QFETCH(int, reads);
        TRecorder rec;
        TAddGrid grid(347, 85, "+");
        Press(grid, "24");
        // Set after the set-up keys, so only what SetEditText plays is recorded, and the rows
        // expect nothing.
        grid.OnSound = rec.Fn();
        QVERIFY(!grid.ImOKVisible());
        // The edit goes into the cursor cell, which is column 3 after 24 was typed leftwards from
        // column 5.
        grid.SetEditText(text.toStdString());
        QCOMPARE(QByteArray::fromStdString(grid.Cell(3, 4)), cell);
        QCOMPARE(grid.ReadResult(), reads);
        QCOMPARE(Q(rec.sounds), "");
        QVERIFY(!grid.ImOKVisible()); // the picture waits for the next typed character
    }

    void closeCheck_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<int>("entered");
        QTest::addColumn<QString>("sounds");
        // A right result closes without asking and without a sound. A different entry, even an
        // empty row read as 0, asks with f and leaves the entered value in EnteredResult.
        QTest::newRow("right") << "234" << false << 432 << "";
        QTest::newRow("one off") << "134" << true << 431 << "f";
        QTest::newRow("empty row") << "" << true << 0 << "f";
    }
    void closeCheck() {
        QFETCH(QString, keys);
        QFETCH(bool, asks);
        QFETCH(int, entered);
        QFETCH(QString, sounds);
        TRecorder rec;
        TAddGrid grid(347, 85, "+");
        Press(grid, keys.toStdString());
        grid.OnSound = rec.Fn();
        QCOMPARE(grid.CloseCheck(), asks);
        QCOMPARE(grid.EnteredResult, entered);
        QCOMPARE(Q(rec.sounds), sounds);
        QCOMPARE(Q(AidWarningText), "Warnung:\r\n\r\nDein Ergebnis k\u00f6nnte falsch sein!\r\n\r\n"
                                    "M\u00f6chtest du die Rechnung noch einmal pr\u00fcfen?");
    }

    // --- multiplication --------------------------------------------------------------------

    void multSetUp() {
        TRecorder rec;
        // For 12 • 15 the columns are the 2 + 1 + 2 cells of "12*15". The rows are the task, one
        // partial product per digit of 15, a 20-pixel carry row and the result row. The cursor
        // starts at the right end of the first partial-product row, and Tab does not move it.
        TMultGrid grid(12, 15, "\u2022");
        grid.OnSound = rec.Fn();
        QCOMPARE(grid.ColCount(), 5);
        QCOMPARE(grid.RowCount(), 5);
        QCOMPARE(grid.RowHeights(), (std::vector<int>{25, 30, 30, 20, 30}));
        QCOMPARE(grid.ColWidths(), (std::vector<int>(5, 30)));
        QCOMPARE(Q(Picture(grid, 0, 4)), "12*15|.....|.....|.....|.....");
        QCOMPARE(grid.Result, 180);
        QCOMPARE(grid.Col(), 4);
        QCOMPARE(grid.Row(), 1);
        QCOMPARE(grid.Tag, 1);
        QCOMPARE(Q(grid.Title()), "Hilfsmittel:   Schriftliche Multiplikation");
        QCOMPARE(Q(grid.AufgabeText()), "Aufgabe:  12 \u2022 15 = ?");
        QCOMPARE(Q(rec.sounds), "");
        QVERIFY(!grid.TabMoves());
    }

    void multSizes_data() {
        QTest::addColumn<int>("operand1");
        QTest::addColumn<int>("operand2");
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("row0");
        // Columns are the digits of both operands plus one for the dot: 3 + 2 + 1 = 6. Rows are
        // the digits of the second operand plus three: 2 + 3 = 5, and 5 + 3 = 8 for 99999.
        QTest::newRow("3 by 2") << 123 << 45 << 6 << 5 << "123*45";
        QTest::newRow("3 by 3") << 123 << 456 << 7 << 6 << "123*456";
        QTest::newRow("1 by 1") << 7 << 8 << 3 << 4 << "7*8";
        QTest::newRow("5 by 5") << 99999 << 99999 << 11 << 8 << "99999*99999";
    }
    void multSizes() {
        QFETCH(int, operand1);
        QFETCH(int, operand2);
        QFETCH(int, cols);
        QFETCH(int, rows);
        QFETCH(QString, row0);
        TMultGrid grid(operand1, operand2, "x"); // the dot stands whatever the sign
        QCOMPARE(grid.ColCount(), cols);
        QCOMPARE(grid.RowCount(), rows);
        QCOMPARE(Q(RowText(grid, 0)), row0);
        // The carry row, second from last, is 20 pixels high, and the result row below it 30.
        QCOMPARE(grid.RowHeight(rows - 2), 20);
        QCOMPARE(grid.RowHeight(rows - 1), 30);
        QCOMPARE(grid.Col(), cols - 1);
        QCOMPARE(grid.Row(), 1);
        // Result is compared in int64, because 99999 × 99999 exceeds INT32_MAX.
        QCOMPARE(grid.Result, std::int64_t(operand1) * operand2);
    }

    void multKeys_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("rows14");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("sounds");
        QTest::addColumn<int>("reads");
        QTest::addColumn<bool>("imOK");
        // Task 12 • 15 = 180, cursor from (4, 1).
        QTest::newRow("result 180")
            << "vvv081"
            << ".....|.....|.....|..180" << 1 << 4 << "rrrrrr" << 180 << true;
        // Three downs reach the result row. 0 goes into column 4 and 8 into column 3, Enter skips
        // column 2, and 1 lands in column 1. Unlike addition, the empty cell is left out, so the
        // row reads 1 then 80, that is 180, and the check mark shows.
        QTest::newRow("gap closes up")
            << "vvv08#1"
            << ".....|.....|.....|.1.80" << 0 << 4 << "rrrrrrr" << 180 << true;
        // 0 and 6 fill columns 4 and 3 of row 1. A down moves to row 2 in column 2, where 0, 8, 1
        // fill columns 2 to 0. The result row stays empty and reads 0. A digit written into column
        // 0 plays nothing, so seven keys give six sounds.
        QTest::newRow("partial products never count")
            << "06v081v"
            << "...60|180..|.....|....." << 0 << 3 << "rrrrrr" << 0 << false;
        QTest::newRow("carry row never counts")
            << "vv11"
            << ".....|.....|...11|....." << 2 << 3 << "rrrr" << 0 << false;
        // Column 0 is the leftmost. The fifth and sixth digits are both written there without a
        // sound, leaving 6, 4, 3, 2, 1.
        QTest::newRow("digit in column 0 stays silent")
            << "123456"
            << "64321|.....|.....|....." << 0 << 1 << "rrrr" << 0 << false;
        // Enter in column 0 wraps to column 4 of the same row and sounds r.
        QTest::newRow("enter in column 0 to the last")
            << "1234#"
            << ".4321|.....|.....|....." << 4 << 1 << "rrrrr" << 0 << false;
        // Row 0 holds the task, so moving up from row 1 is refused.
        QTest::newRow("up into the task refused")
            << "^"
            << ".....|.....|.....|....." << 4 << 1 << "f" << 0 << false;
        // Tab and Shift+Tab do nothing here and play nothing, as TabMoves reported.
        QTest::newRow("tab stays") << "TS"
                                   << ".....|.....|.....|....." << 4 << 1 << "" << 0 << false;
        QTest::newRow("letter refused") << "q"
                                        << ".....|.....|.....|....." << 4 << 1 << "f" << 0 << false;
        // 0 and 8 go into columns 4 and 3, and ">" returns to column 3. Backspace empties that
        // cell and steps to column 2, so only the 0 remains and 0 is read.
        QTest::newRow("backspace")
            << "vvv08>~"
            << ".....|.....|.....|....0" << 2 << 4 << "rrrrrrr" << 0 << false;
    }
    void multKeys() {
        QFETCH(QString, keys);
        QFETCH(QString, rows14);
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(QString, sounds);
        QFETCH(int, reads);
        QFETCH(bool, imOK);
        TRecorder rec;
        TMultGrid grid(12, 15, "\u2022");
        grid.OnSound = rec.Fn();
        Press(grid, keys.toStdString());
        QCOMPARE(Q(Picture(grid, 1, 4)), rows14);
        QCOMPARE(grid.Col(), col);
        QCOMPARE(grid.Row(), row);
        QCOMPARE(Q(rec.sounds), sounds);
        QCOMPARE(grid.ReadResult(), reads);
        QCOMPARE(grid.ImOKVisible(), imOK);
        QCOMPARE(Q(RowText(grid, 0)), "12*15");
    }

    void multClickIntoTaskRefused() {
        TRecorder rec;
        TMultGrid grid(12, 15, "\u2022");
        grid.OnSound = rec.Fn();
        QVERIFY(!grid.MoveTo(2, 0));
        // Column 0 of the result row can be entered in this grid, unlike the equals cell of the
        // addition grid.
        QVERIFY(grid.MoveTo(0, 4)); // column 0 belongs to the calculation here
        QCOMPARE(Q(rec.sounds), "fr");
    }

    void multStyles() {
        TMultGrid grid(12, 15, "\u2022");
        // Result row yellow, column 0 included; the cursor cell silver.
        QCOMPARE(grid.Style(0, 4).Fill, ColorYellow);
        QCOMPARE(grid.Style(3, 4).Fill, ColorYellow);
        // The cursor cell is silver here, whereas the addition grid's cursor cell in its result
        // row is yellow.
        QCOMPARE(grid.Style(4, 1).Fill, ColorSilver);
        QCOMPARE(grid.Style(3, 1).Fill, ColorWhite);
        // Task row big and bold, with a bar; carry row small, blue, italic, right, with a bar.
        const TCellStyle task = grid.Style(2, 0);
        QCOMPARE(Q(task.FontFace), "Arial");
        QCOMPARE(task.FontPoints, 14);
        QVERIFY(task.Bold && !task.Italic && task.Bar);
        QCOMPARE(*task.FontColor, ColorBlack);
        const TCellStyle carry = grid.Style(0, 3);
        QCOMPARE(carry.FontPoints, 8);
        QVERIFY(!carry.Bold && carry.Italic && carry.Bar);
        QCOMPARE(*carry.FontColor, ColorBlue);
        QCOMPARE(carry.HAlign, THAlign::Right);
        // Only the task and carry rows have a bar; the partial products and the result row have
        // none.
        QVERIFY(!grid.Style(1, 1).Bar && !grid.Style(1, 4).Bar && !grid.Style(1, 2).Bar);
    }

    void multOverflowReadsZero() {
        TMultGrid grid(99999, 99999, "\u2022");
        // 99999 has five digits, so rows 1 to 5 hold partial products, row 6 is the carry row and
        // row 7 the result row. Six downs from row 1 reach it.
        Press(grid, "vvvvvv");
        QCOMPARE(grid.Row(), grid.ResultRow());
        // Ten nines fill columns 10 to 1 of the eleven. 9999999999 exceeds INT32_MAX, so it reads
        // as 0, as it would for ReadDigits.
        Press(grid, "9999999999"); // ten nines: 9999999999 does not fit
        QCOMPARE(grid.ReadResult(), 0);
        TMultGrid small(9, 9, "\u2022");
        // 9 • 9 has three columns and four rows. Two downs reach the result row, where 1 in column
        // 2 and 8 in column 1 read 81 and show the check mark.
        Press(small, "vv18");
        QCOMPARE(small.ReadResult(), 81);
        QVERIFY(small.ImOKVisible());
    }

    // --- division --------------------------------------------------------------------------

    void divSetUp() {
        TRecorder rec;
        // The task takes one row-0 cell per character, "156:12=" in columns 0 to 6, so the
        // quotient begins at Q() = 7. 156 / 12 = 13 has two digits, which gives the yellow cells 7
        // and 8; cell 7, under the cursor, is silver.
        TDivGrid grid(156, 12, ":");
        grid.OnSound = rec.Fn();
        QCOMPARE(grid.ColCount(), 20);
        QCOMPARE(grid.RowCount(), 12);
        QCOMPARE(grid.RowHeight(0), 25);
        QCOMPARE(grid.RowHeight(11), 20);
        QCOMPARE(grid.ColWidth(19), 20);
        QCOMPARE(Q(RowText(grid, 0)), "156:12=.............");
        QCOMPARE(grid.Q(), 7);
        QCOMPARE(grid.Result, 13);
        QCOMPARE(grid.QuotientLength(), 2);
        QCOMPARE(grid.Col(), 7);
        QCOMPARE(grid.Row(), 0);
        QCOMPARE(grid.Tag, 1);
        QCOMPARE(Q(grid.Title()), "Hilfsmittel:   Schriftliche Division");
        QCOMPARE(Q(grid.AufgabeText()), "Aufgabe:  156 : 12 = ?");
        QCOMPARE(Q(rec.sounds), "");
        for (int col = 0; col < 20; ++col) {
            const bool yellow = col == 7 || col == 8;
            QCOMPARE(grid.Style(col, 0).Fill, col == 7 ? ColorSilver
                                              : yellow ? ColorYellow
                                                       : ColorWhite);
        }
    }

    void divKeys_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("row0");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("sounds");
        QTest::addColumn<int>("reads");
        QTest::addColumn<bool>("imOK");
        // Task 156 : 12 = 13, cursor from (7, 0).
        QTest::newRow("quotient 13") << "13"
                                     << "156:12=13..........." << 9 << 0 << "rr" << 13 << true;
        // Here digits go rightwards from column 7. A third digit makes 130, which differs from 13.
        QTest::newRow("a further 0") << "130"
                                     << "156:12=130.........." << 10 << 0 << "rrr" << 130 << false;
        // Leading zeros do not change the value: 013 reads 13.
        QTest::newRow("leading zero") << "013"
                                      << "156:12=013.........." << 10 << 0 << "rrr" << 13 << true;
        // Enter moves right without writing, and the empty cell is left out, so 1, a gap, then 3
        // reads 13.
        QTest::newRow("gap closes up") << "1#3"
                                       << "156:12=1.3.........." << 10 << 0 << "rrr" << 13 << true;
        // Four rights reach column 11. Digits beyond the two yellow cells still count, so 13
        // written there is right.
        QTest::newRow("beyond the yellow cells counts")
            << ">>>>13"
            << "156:12=....13......." << 13 << 0 << "rrrrrr" << 13 << true;
        // Backspace in column 7 cannot step into the task: one Backspace plays r then f, and the
        // cursor stays.
        QTest::newRow("backspace into the task refused")
            << "~"
            << "156:12=............." << 7 << 0 << "rf" << 0 << false;
        // Backspace from column 8 steps back to column 7 without emptying the 1 already there.
        QTest::newRow("backspace after a digit")
            << "1~"
            << "156:12=1............" << 7 << 0 << "rrr" << 1 << false;
        QTest::newRow("left into the task refused")
            << "<"
            << "156:12=............." << 7 << 0 << "f" << 0 << false;
        QTest::newRow("letter refused") << "x"
                                        << "156:12=............." << 7 << 0 << "f" << 0 << false;
        QTest::newRow("tab to the next cell")
            << "T"
            << "156:12=............." << 8 << 0 << "r" << 0 << false;
        // Thirteen digits fill columns 7 to 19. The last is written in column 19 without a sound,
        // the cursor stays there, and the 13-digit value reads as 0.
        QTest::newRow("thirteen digits overflow")
            << "1111111111111"
            << "156:12=1111111111111" << 19 << 0 << "rrrrrrrrrrrr" << 0 << false;
        // Ten digits fill columns 7 to 16. INT32_MAX is read as it is, and one more reads as 0.
        QTest::newRow("largest that fits")
            << "2147483647"
            << "156:12=2147483647..." << 17 << 0 << "rrrrrrrrrr" << INT32_MAX << false;
        QTest::newRow("one beyond")
            << "2147483648"
            << "156:12=2147483648..." << 17 << 0 << "rrrrrrrrrr" << 0 << false;
    }
    void divKeys() {
        QFETCH(QString, keys);
        QFETCH(QString, row0);
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(QString, sounds);
        QFETCH(int, reads);
        QFETCH(bool, imOK);
        TRecorder rec;
        TDivGrid grid(156, 12, ":");
        grid.OnSound = rec.Fn();
        Press(grid, keys.toStdString());
        QCOMPARE(Q(RowText(grid, 0)), row0);
        QCOMPARE(grid.Col(), col);
        QCOMPARE(grid.Row(), row);
        QCOMPARE(Q(rec.sounds), sounds);
        QCOMPARE(grid.ReadResult(), reads);
        QCOMPARE(grid.ImOKVisible(), imOK);
    }

    void divEnterAtTheEnd() {
        TRecorder rec;
        TDivGrid grid(156, 12, ":");
        grid.OnSound = rec.Fn();
        QVERIFY(grid.MoveTo(19, 0));
        Press(grid, "#");
        QCOMPARE(grid.Col(), 19);
        QCOMPARE(Q(rec.sounds), "rf"); // the click, then the refused wrap to column 0
        // In a work row, Enter in column 19 keeps the cursor where it is and plays nothing.
        QVERIFY(grid.MoveTo(19, 4));
        rec.sounds.clear();
        Press(grid, "#");
        QCOMPARE(grid.Col(), 19);
        QCOMPARE(grid.Row(), 4);
        QCOMPARE(Q(rec.sounds), "");
        // A digit in column 19 is written and the cursor stays.
        Press(grid, "5");
        QCOMPARE(Q(grid.Cell(19, 4)), "5");
        QCOMPARE(grid.Col(), 19);
    }

    void divClearColumn_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("column1"); // column 1 from row 0 to row 11
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("sounds");
        // Both keys empty column 1 from the cursor row 2 down to row 11, leaving the task's 5 in
        // row 0 and the 1 in row 1. Delete keeps the cursor and plays r. Backspace also steps left
        // to column 0 and plays twice.
        QTest::newRow("delete") << "X"
                                << "51" << 1 << "r";
        QTest::newRow("backspace") << "~"
                                   << "51" << 0 << "rr";
    }
    void divClearColumn() {
        QFETCH(QString, key);
        QFETCH(QString, column1);
        QFETCH(int, col);
        QFETCH(QString, sounds);
        TRecorder rec;
        TDivGrid grid(156, 12, ":");
        // Fill column 1 from row 1 to row 11 with 1, 2, ..., then stand in row 2, column 1.
        for (int row = 1; row < 12; ++row) {
            QVERIFY(grid.MoveTo(1, row));
            // row % 10 keeps each entry to one digit: row 10 gets 0 and row 11 gets 1.
            Press(grid, std::to_string(row % 10));
        }
        QVERIFY(grid.MoveTo(1, 2));
        const bool pictureBefore = grid.ImOKVisible();
        grid.OnSound = rec.Fn();
        Press(grid, key.toStdString());
        std::string column;
        for (int row = 0; row < 12; ++row)
            column += grid.Cell(1, row).empty() ? "." : grid.Cell(1, row);
        // leftJustified pads the expected column with "." to all twelve rows.
        QCOMPARE(Q(column), QString(column1).leftJustified(12, '.'));
        QCOMPARE(grid.Col(), col);
        QCOMPARE(grid.Row(), 2);
        QCOMPARE(Q(rec.sounds), sounds);
        // ImOKVisible is compared with its value before the key only for Delete.
        if (key == "X")
            QCOMPARE(grid.ImOKVisible(), pictureBefore); // not recomputed on Delete
    }

    void divUnderline() {
        TDivGrid grid(156, 12, ":");
        // Clicks the cell, then types the digits rightwards from it.
        auto write = [&](int col, int row, std::string_view digits) {
            QVERIFY(grid.MoveTo(col, row));
            Press(grid, digits);
        };
        write(0, 1, "12");
        write(0, 2, "36");
        write(1, 3, "36");
        write(3, 1, "45");
        auto bars = [&](int row) {
            std::string text;
            for (int col = 0; col < 6; ++col)
                text += grid.Style(col, row).Bar ? 'B' : '.';
            return text;
        };
        // Row 1 gets a bar under 12 in columns 0 and 1 but not under 45 in columns 3 and 4. Row 2
        // gets none, row 3 gets one under 36 in columns 1 and 2, and row 0 has no bar.
        QCOMPARE(Q(bars(1)), "BB....");
        QCOMPARE(Q(bars(2)), "......");
        QCOMPARE(Q(bars(3)), ".BB...");
        QCOMPARE(Q(bars(0)), "......");
        // Work cells leave the font colour unset and use 10-point regular type; task-row cells are
        // 12-point bold and aligned to the top.
        QVERIFY(!grid.Style(1, 3).FontColor.has_value());
        QCOMPARE(grid.Style(1, 3).FontPoints, 10);
        QVERIFY(!grid.Style(1, 3).Bold);
        QCOMPARE(grid.Style(1, 0).FontPoints, 12);
        QVERIFY(grid.Style(1, 0).Bold);
        QCOMPARE(grid.Style(1, 0).VAlign, TVAlign::Top);
    }

    void divClicksIntoTaskRefused_data() {
        QTest::addColumn<int>("col");
        // Row-0 cells left of the quotient, that is the dividend, colon, divisor and equals cells,
        // are refused with f, and the cursor stays in column 7.
        QTest::newRow("dividend") << 1;
        QTest::newRow("colon") << 3;
        QTest::newRow("divisor") << 5;
        QTest::newRow("equals") << 6;
    }
    void divClicksIntoTaskRefused() {
        QFETCH(int, col);
        TRecorder rec;
        TDivGrid grid(156, 12, ":");
        grid.OnSound = rec.Fn();
        QVERIFY(!grid.MoveTo(col, 0));
        QCOMPARE(grid.Col(), 7);
        QCOMPARE(Q(rec.sounds), "f");
    }

    void divOddTasks() {
        // Too long for the row: cut at column 19, no quotient cell, the cursor on row 1.
        TDivGrid longTask(2147483647, 1999999999, ":");
        // 2147483647 : 1999999999 needs 10 + 1 + 10 + 1 = 22 cells but the row has 20, so the text
        // stops after the ninth divisor digit, in column 19. No quotient cell is left, so the
        // cursor starts at (0, 1), row 0 cannot be entered, and nothing typed is read.
        QCOMPARE(Q(RowText(longTask, 0)), "2147483647:199999999");
        QCOMPARE(longTask.Col(), 0);
        QCOMPARE(longTask.Row(), 1);
        QCOMPARE(longTask.ReadResult(), 0);
        // Integer division: 2147483647 / 1999999999 = 1.
        QCOMPARE(longTask.Result, 1);
        QVERIFY(!longTask.MoveTo(19, 0));
        // A divisor of 0 has no quotient; nothing matches.
        TDivGrid byZero(5, 0, ":");
        // With a divisor of 0, Result is −1, no quotient cell is marked, and CloseCheck asks even
        // for an empty entry.
        QCOMPARE(byZero.Result, -1);
        QCOMPARE(byZero.QuotientLength(), 0);
        QVERIFY(byZero.CloseCheck());
        TDivGrid extreme(INT_MIN, -1, ":");
        // INT_MIN / −1 = 2147483648 does not fit in 32 bits, so the comparison passes only if
        // Result holds it in 64 bits.
        QCOMPARE(extreme.Result, std::int64_t(2147483648LL));
    }

    // --- all three under random use ---------------------------------------------------------

    void randomUse_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("addition") << 0;
        QTest::newRow("multiplication") << 1;
        QTest::newRow("division") << 2;
    }
    void randomUse() {
        QFETCH(int, kind);
        // The seed differs per kind, so the three rows draw different sequences, each the same on
        // every run.
        std::mt19937 random(20260 + static_cast<unsigned>(kind));
        // draw(n) gives a uniform integer from 0 to n − 1.
        auto draw = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
        auto operand = [&]() -> std::int32_t {
            // INT32_MAX, INT32_MIN, 0 and a negative number down to −999 each come with chance
            // 1/8. Otherwise the operand is a number of one to six random digits.
            switch (draw(8)) {
            case 0:
                return INT32_MAX;
            case 1:
                return INT32_MIN;
            case 2:
                return 0;
            case 3:
                return -draw(1000);
            default: {
                std::int32_t value = 0;
                for (int digits = 1 + draw(6); digits > 0; --digits)
                    value = value * 10 + draw(10);
                return value;
            }
            }
        };
        // "?" is none of the operators the grids show, so each grid is also built with an unknown
        // sign.
        const char* signs[] = {"+", "-", "\u2022", ":", "?"};
        // Texts for SetEditText: empty, one digit, two digits, a letter, a two-byte character, a
        // three-byte sequence cut after two bytes, a minus sign and a blank.
        const std::string texts[] = {"", "7", "42", "a", "\xC3\xA4", "\xE2\x80", "-", " "};
        for (int task = 0; task < 40; ++task) {
            const std::int32_t a = operand();
            const std::int32_t b = operand();
            const std::string sign = signs[draw(5)];
            std::unique_ptr<TAidGrid> grid;
            if (kind == 0)
                grid = std::make_unique<TAddGrid>(a, b, sign);
            else if (kind == 1)
                grid = std::make_unique<TMultGrid>(a, b, sign);
            else
                grid = std::make_unique<TDivGrid>(a, b, sign);
            std::string sounds;
            // This handler is used instead of TRecorder. Any name other than SoundRichtig or
            // SoundFalsch fails, and names are appended whole, only to show that something
            // sounded.
            grid->OnSound = [&](std::string_view name) {
                QVERIFY(name == SoundRichtig || name == SoundFalsch);
                sounds += name;
            };
            const int cols = grid->ColCount();
            const int rows = grid->RowCount();
            // The cells the child may not enter keep their set-up texts.
            auto enterable = [&](int col, int row) {
                // The cells the earlier slots found refused: rows 0 to 2 and column 0 in the
                // addition grid, row 0 in the multiplication grid, and row-0 cells left of Q() in
                // the division grid.
                if (kind == 0)
                    return row >= 3 && col >= 1;
                if (kind == 1)
                    return row >= 1;
                return row >= 1 || col >= static_cast<TDivGrid&>(*grid).Q();
            };
            // Holds the set-up text of each cell that cannot be entered, in row-major order,
            // matching the index i used in the later check.
            std::vector<std::optional<std::string>> fixed;
            for (int row = 0; row < rows; ++row)
                for (int col = 0; col < cols; ++col)
                    fixed.push_back(enterable(col, row) ? std::nullopt
                                                        : std::optional(grid->Cell(col, row)));
            for (int step = 0; step < 3000; ++step) {
                // Shares out of 100: 40 digits, 8 Enter, 7 Backspace, 3 Delete, 3 other
                // characters, 19 navigation keys, 13 clicks and 7 edit texts.
                const int action = draw(100);
                bool typed = false;
                if (action < 40) {
                    grid->KeyPress(static_cast<char32_t>(U'0' + draw(10)));
                    typed = true;
                } else if (action < 48) {
                    grid->KeyPress(CharEnter);
                    typed = true;
                } else if (action < 55) {
                    grid->KeyDown(TKeyDown::Backspace);
                    grid->KeyPress(CharBackspace);
                    typed = true;
                } else if (action < 58) {
                    grid->KeyDown(TKeyDown::Delete);
                } else if (action < 61) {
                    // Other characters: a letter, escape, tab, a non-ASCII letter, a blank and a
                    // control code.
                    const char32_t others[] = {U'a', U'\x1b', U'\t', U'\u00e4', U' ', 0x16};
                    grid->KeyPress(others[draw(6)]);
                    typed = true;
                } else if (action < 80) {
                    grid->Navigate(static_cast<TNavKey>(draw(6)));
                } else if (action < 93) {
                    // Click targets run from −1 to cols and from −1 to rows, one cell beyond each
                    // edge, so clicks outside the grid are drawn too.
                    grid->MoveTo(draw(cols + 2) - 1, draw(rows + 2) - 1);
                } else {
                    grid->SetEditText(texts[draw(8)]);
                }
                // After any action the cursor stays inside the grid and on an enterable cell, and
                // Tag is still 1.
                QVERIFY(grid->Contains(grid->Col(), grid->Row()));
                QVERIFY(enterable(grid->Col(), grid->Row()));
                QCOMPARE(grid->Tag, 1);
                std::string spelled;
                std::int64_t spelledValue = 0;
                // Reads the result independently of ReadResult. In the addition grid, each of
                // columns 1 to 5 of row 4 is spelled on its own, so an empty or non-digit cell
                // counts 0, as with 402 and 42 above. The other grids first join their result
                // cells into one text, so empty cells drop out and a single non-digit makes the
                // whole value 0.
                if (kind == 0) {
                    for (int col = 1; col <= 5; ++col) {
                        const std::string& cell = grid->Cell(col, 4);
                        spelledValue = spelledValue * 10 + Spell(cell);
                    }
                } else if (kind == 1) {
                    for (int col = 0; col < cols; ++col)
                        spelled += grid->Cell(col, rows - 1);
                    spelledValue = Spell(spelled);
                } else {
                    for (int col = static_cast<TDivGrid&>(*grid).Q(); col < cols; ++col)
                        spelled += grid->Cell(col, 0);
                    spelledValue = Spell(spelled);
                }
                QCOMPARE(std::int64_t(grid->ReadResult()), spelledValue);
                // The check mark is recomputed only after a typed character; Delete, moves and
                // SetEditText leave it unchanged, as editRule and divClearColumn show. It is
                // therefore compared only after typed keys.
                if (typed)
                    QCOMPARE(grid->ImOKVisible(), grid->ReadResult() == grid->Result);
                // Every 50 steps, each fixed cell must still hold its set-up text, and each
                // enterable cell at most one UTF-8 character, so that it equals its own
                // FirstCharacter.
                if (step % 50 == 0) {
                    std::size_t i = 0;
                    for (int row = 0; row < rows; ++row)
                        for (int col = 0; col < cols; ++col, ++i) {
                            const std::string& cell = grid->Cell(col, row);
                            if (fixed[i])
                                QCOMPARE(cell, *fixed[i]);
                            else
                                QCOMPARE(FirstCharacter(cell).size(), cell.size());
                        }
                }
            }
            // Over the 3000 actions, every grid must have played at least one sound.
            QVERIFY(!sounds.empty());
        }
    }
};

QTEST_APPLESS_MAIN(TestAidGrid)
#include "tst_AidGrid.moc"

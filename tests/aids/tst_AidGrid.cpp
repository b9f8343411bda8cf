// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The grid models of the three aids, without a display.
//
// Grids are written as short strings, one character a cell: "." an empty cell, "*" the
// multiplication dot, "|" between rows. Keys are written the same way: a digit or letter is
// typed, "#" is Enter, "~" Backspace (the editing key, then the character, as the window sends
// it), "X" Delete (the editing key only), "<" ">" "^" "v" the arrow keys, "T" Tab and "S"
// Shift+Tab. Sounds are "r" for "richtig" and "f" for "falsch".

#include "aids/AidGrid.h"

#include <QTest>

#include <climits>
#include <memory>
#include <optional>
#include <random>

using namespace numerilo;

namespace {

// Collects each sound a grid plays as one letter, "r" for Sound::Right and "f" for any other
// sound, so a test can compare the whole sequence with a string such as "rrf". The callable from
// player() captures this Recorder by pointer, so the Recorder must stay alive as long as the grid
// may still play a sound; every test declares it before its grid.
struct Recorder {
    std::string sounds;
    AidGrid::SoundPlayer player() {
        return [this](Sound sound) { sounds += sound == Sound::Right ? 'r' : 'f'; };
    }
};

// Builds the compact form of one row, using the grid's column count. An empty cell becomes ".",
// the multiplication dot becomes "*", and any other text is copied whole. A cell holding "ZT"
// therefore adds two characters and the string grows longer than the row.
std::string rowText(const AidGrid& grid, int row) {
    std::string text;
    for (int col = 0; col < grid.colCount(); ++col) {
        const std::string& cell = grid.cell(col, row);
        // Each branch yields a std::string so that the nested conditional has a single type.
        text += cell.empty() ? std::string(".") : cell == "\u2022" ? std::string("*") : cell;
    }
    return text;
}

// Joins rows firstRow to lastRow, both included, with "|". Rows 1 to 4 of 347 + 85 give
// "...347|+...85|......|=.....".
std::string picture(const AidGrid& grid, int firstRow, int lastRow) {
    std::string text;
    // The "|" goes before every row except the first, so a single row gives no separator.
    for (int row = firstRow; row <= lastRow; ++row)
        text += (row > firstRow ? "|" : "") + rowText(grid, row);
    return text;
}

// Turns the key notation from the head comment into calls on the grid, one key at a time.
// Backspace makes two calls in the order the window sends them, so both the editing-key path and
// the typed-character path run. Delete makes only the editing-key call.
void press(AidGrid& grid, std::string_view keys) {
    for (const char key : keys) {
        switch (key) {
        case '#':
            grid.keyTyped(kCharEnter);
            break;
        case '~':
            grid.editKeyPressed(EditKey::Backspace);
            grid.keyTyped(kCharBackspace);
            break;
        case 'X':
            grid.editKeyPressed(EditKey::Delete);
            break;
        case '<':
            grid.navigate(NavigationKey::Left);
            break;
        case '>':
            grid.navigate(NavigationKey::Right);
            break;
        case '^':
            grid.navigate(NavigationKey::Up);
            break;
        case 'v':
            grid.navigate(NavigationKey::Down);
            break;
        case 'T':
            grid.navigate(NavigationKey::Tab);
            break;
        case 'S':
            grid.navigate(NavigationKey::BackTab);
            break;
        default:
            // The cast to unsigned char keeps a byte above 0x7F, such as a UTF-8 lead byte, as a
            // positive code. Where char is signed it would otherwise become negative.
            grid.keyTyped(static_cast<unsigned char>(key));
        }
    }
}

// Decodes with an explicit length, so the view does not need a terminating null.
QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The number a result text spells, worked out digit by digit: digits only, at most INT32_MAX.
std::int64_t spell(const std::string& text) {
    // Empty text spells 0, as an empty cell reads 0 in the grids.
    if (text.empty())
        return 0;
    std::int64_t value = 0;
    for (const char c : text) {
        // A single non-digit makes the whole text 0, not just that character, just as
        // readDigits_data expects for "1a" or "-5".
        if (c < '0' || c > '9')
            return 0;
        value = value * 10 + (c - '0');
        // The check runs after every digit. The value is at most INT32_MAX before each
        // multiplication, so value * 10 + 9 always fits in 64 bits. "2147483648" passes the limit
        // at its tenth digit and gives 0.
        if (value > INT32_MAX)
            return 0;
    }
    return value;
}

} // namespace

// Qt Test runs each private slot as a test. A slot named like another slot plus "_data" supplies
// that test's rows, and the test reads them with QFETCH.
class TestAidGrid : public QObject {
    Q_OBJECT
private slots:
    // --- shared helpers --------------------------------------------------------------------

    void readDigits_data() {
        // The rows pin down the reading rule: ASCII digits only, so any sign, blank, "$", letter
        // or non-ASCII digit gives 0. Values above INT32_MAX also give 0. Leading zeros do not
        // count towards the limit, so the twenty-character "00000000000000000042" still reads 42.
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
        // toStdString converts to UTF-8, so the non-ASCII digit reaches readDigits as several
        // bytes, none of them in '0' to '9'.
        QCOMPARE(numerilo::readDigits(text.toStdString()), value);
    }

    void firstCharacter_data() {
        // QByteArray keeps raw bytes, including broken UTF-8 that a QString would replace. The
        // expected result is the first character's bytes, as many as its lead byte announces. A
        // sequence cut short gives only its lead byte, and a stray continuation byte stands alone
        // as one byte.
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
        // The result is copied into a std::string before it is wrapped, so the comparison works on
        // plain bytes.
        QCOMPARE(QByteArray::fromStdString(std::string(numerilo::firstCharacter(s))), first);
    }

    void pointsToPixels() {
        // The expected values agree with rounding points × 4 / 3 to the nearest pixel. For
        // example, 10 gives 13.33, so 13, and 14 gives 18.67, so 19.
        QCOMPARE(numerilo::pointsToPixels(14), 19);
        QCOMPARE(numerilo::pointsToPixels(12), 16);
        QCOMPARE(numerilo::pointsToPixels(10), 13);
        QCOMPARE(numerilo::pointsToPixels(9), 12);
        QCOMPARE(numerilo::pointsToPixels(8), 11);
    }

    void textOrigin_data() {
        QTest::addColumn<int>("hAlign");
        QTest::addColumn<int>("vAlign");
        QTest::addColumn<int>("textWidth");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        // Cell (100, 50) to (140, 75): W 40, H 25; the text is 15 pixels high.
        QTest::newRow("centred, odd rest truncates") << 0 << 0 << 11 << 114 << 55;
        // The negative rest (40 − 45) / 2 truncates towards zero to −2, so x = 98 and the text
        // starts left of the cell.
        QTest::newRow("centred, wider than the cell") << 0 << 0 << 45 << 98 << 55;
        // Right alignment leaves 6 pixels: 140 − 11 − 6 = 123.
        QTest::newRow("right, 6 from the edge") << 1 << 0 << 11 << 123 << 55;
        // Top alignment puts y one pixel below the cell's top, at 51. Centring the width gives (40
        // − 10) / 2 = 15, so x = 115.
        QTest::newRow("hanging from the top") << 0 << 1 << 10 << 115 << 51;
    }
    void textOrigin() {
        QFETCH(int, hAlign);
        QFETCH(int, vAlign);
        QFETCH(int, textWidth);
        QFETCH(int, x);
        QFETCH(int, y);
        CellStyle style;
        style.hAlign = hAlign ? HAlign::Right : HAlign::Centre;
        style.vAlign = vAlign ? VAlign::Top : VAlign::Centre;
        QCOMPARE(numerilo::textOrigin(style, {100, 50, 140, 75}, textWidth, 15), (Point{x, y}));
        // The bar is the bottom three pixels of the cell (72 to 75) across its full width.
        QCOMPARE(barRect({100, 50, 140, 75}), (Rect{100, 72, 140, 75}));
    }

    void firstVisible_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("expected");
        // The division grid: row 0 25 pixels, rows 1 to 11 20 pixels, in 241 pixels.
        QTest::newRow("top row") << 0 << 0 << 0;
        QTest::newRow("row 10 fits") << 0 << 10 << 0;
        QTest::newRow("row 11 scrolls one") << 0 << 11 << 1;
        // A cursor that is already visible does not change the first row. A cursor above it (row 0
        // while row 1 is first) brings it back.
        QTest::newRow("stays scrolled") << 1 << 5 << 1;
        QTest::newRow("back to the top") << 1 << 0 << 0;
    }
    void firstVisible() {
        QFETCH(int, first);
        QFETCH(int, cursor);
        QFETCH(int, expected);
        // Twelve rows of 20 pixels, with row 0 changed to 25 as in the division grid.
        std::vector<int> heights(12, 20);
        heights[0] = 25;
        QCOMPARE(numerilo::firstVisible(heights, 1, 241, first, cursor), expected);
    }

    // --- addition and subtraction ----------------------------------------------------------

    void addSetUp() {
        Recorder rec;
        AdditionGrid grid(347, 85, "+");
        grid.setSoundPlayer(rec.player());
        // The grid has six columns: column 0 holds the sign and the equals sign, and columns 1 to
        // 5 the place values headed in row 0. It has five rows: heading, two operands, a 25-pixel
        // carry row and the result row. The cursor starts on the units cell of the result row, and
        // building the grid plays no sound.
        QCOMPARE(grid.colCount(), 6);
        QCOMPARE(grid.rowCount(), 5);
        QCOMPARE(grid.rowHeights(), (std::vector<int>{40, 40, 40, 25, 40}));
        QCOMPARE(grid.colWidth(0), 40);
        for (int col = 1; col <= 5; ++col)
            QCOMPARE(toQString(grid.cell(col, 0)),
                     QStringList({"ZT", "T", "H", "Z", "E"})[col - 1]);
        QCOMPARE(toQString(picture(grid, 1, 4)), "...347|+...85|......|=.....");
        QCOMPARE(grid.correctResult(), 432);
        QCOMPARE(toQString(grid.title()), "Hilfsmittel:   Schriftliche Addition");
        QCOMPARE(toQString(grid.taskText()), "Aufgabe:  347 + 85 = ?");
        QCOMPARE(grid.cursorCol(), 5);
        QCOMPARE(grid.cursorRow(), 4);
        QVERIFY(grid.checksMoves());
        QVERIFY(!grid.showsFace());
        QCOMPARE(grid.readResult(), 0);
        QCOMPARE(toQString(rec.sounds), "");
    }

    void addSubtraction() {
        AdditionGrid grid(503, 178, "-");
        // 503 − 178 = 325. Both operands are right-aligned to column 5 and the "-" sits in column
        // 0 of the second operand row.
        QCOMPARE(grid.correctResult(), 325);
        QCOMPARE(toQString(grid.title()), "Hilfsmittel:   Schriftliche Subtraktion");
        QCOMPARE(toQString(grid.taskText()), "Aufgabe:  503 - 178 = ?");
        QCOMPARE(toQString(picture(grid, 1, 2)), "...503|-..178");
    }

    void addOtherSignAdds() {
        // Any sign other than "-" adds: "x" gives 20 + 5 = 25 and the addition title.
        AdditionGrid grid(20, 5, "x");
        QCOMPARE(grid.correctResult(), 25);
        QCOMPARE(toQString(grid.title()), "Hilfsmittel:   Schriftliche Addition");
    }

    void addKeys_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("rows34"); // carry row | result row
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("sounds");
        QTest::addColumn<int>("reads");
        QTest::addColumn<bool>("face");
        // Task 347 + 85 = 432, cursor from (5, 4).
        QTest::newRow("units leftwards") << "234"
                                         << "......|=..432" << 2 << 4 << "rrr" << 432 << true;
        QTest::newRow("two digits not yet") << "23"
                                            << "......|=...32" << 3 << 4 << "rr" << 32 << false;
        // Digits 1 to 4 fill columns 5 to 2. Digit 5 lands in column 1, but the move into column 0
        // is refused ("f"). Digit 6 overwrites column 1 and is refused again, so the row reads
        // 64321.
        QTest::newRow("digit in column 1 stays")
            << "123456"
            << "......|=64321" << 1 << 4 << "rrrrff" << 64321 << false;
        // Enter moves left without writing. Column 4 stays empty and counts as 0, so 2, skip, 4
        // reads 402.
        QTest::newRow("empty cell counts 0") << "2#4"
                                             << "......|=..4.2" << 2 << 4 << "rrr" << 402 << false;
        QTest::newRow("letter refused") << "a"
                                        << "......|=....." << 5 << 4 << "f" << 0 << false;
        QTest::newRow("umlaut refused") << "\xC3"
                                        << "......|=....." << 5 << 4 << "f" << 0 << false;
        // Enter from column 5 goes to 4, and each further Enter one column more to the left. From
        // column 1 it wraps back to column 5, and every step sounds "r".
        QTest::newRow("enter column 5 to 4") << "#"
                                             << "......|=....." << 4 << 4 << "r" << 0 << false;
        QTest::newRow("enter column 3 to 2") << "##"
                                             << "......|=....." << 3 << 4 << "rr" << 0 << false;
        QTest::newRow("enter column 1 to 5") << "####"
                                             << "......|=....." << 1 << 4 << "rrrr" << 0 << false;
        QTest::newRow("enter wraps") << "#####"
                                     << "......|=....." << 5 << 4 << "rrrrr" << 0 << false;
        // After "234" the cursor is on column 2. ">" goes to column 3, and Backspace empties the 4
        // there and moves back to column 2, leaving 32.
        QTest::newRow("backspace empties, moves left")
            << "234>~"
            << "......|=...32" << 2 << 4 << "rrrrr" << 32 << false;
        // In column 1 the move left into column 0 is refused, so Backspace ends with "f" and the
        // cursor stays.
        QTest::newRow("backspace in column 1")
            << "####~"
            << "......|=....." << 1 << 4 << "rrrrf" << 0 << false;
        // "^" lifts the cursor to the carry row. The two 1s fill columns 5 and 4 there and the
        // result still reads 0.
        QTest::newRow("carry row never counts") << "^11"
                                                << "....11|=....." << 3 << 3 << "rrr" << 0 << false;
        // The 9 in the carry row does not affect the reading, so 432 still shows the face.
        QTest::newRow("picture whatever the carries")
            << "234^9"
            << "..9...|=..432" << 1 << 3 << "rrrrr" << 432 << true;
        // The first "^" reaches the carry row. The second would enter the operand row and is
        // refused.
        QTest::newRow("up into the numbers refused")
            << "^^"
            << "......|=....." << 5 << 3 << "rf" << 0 << false;
        // Moves past the grid's edge are ignored silently, unlike refused moves into cells of the
        // grid, which sound "f".
        QTest::newRow("down below the grid ignored")
            << "v"
            << "......|=....." << 5 << 4 << "" << 0 << false;
        QTest::newRow("right beyond the grid ignored")
            << ">"
            << "......|=....." << 5 << 4 << "" << 0 << false;
        // Tab from the last column of the last row wraps into row 0, which the cursor may not
        // enter, so it stays with "f". After one Enter, Tab simply goes right again.
        QTest::newRow("tab wraps into row 0, refused")
            << "T"
            << "......|=....." << 5 << 4 << "f" << 0 << false;
        QTest::newRow("tab moves right") << "#T"
                                         << "......|=....." << 5 << 4 << "rr" << 0 << false;
        QTest::newRow("shift tab to column 0 refused")
            << "####S"
            << "......|=....." << 1 << 4 << "rrrrf" << 0 << false;
        // "2" fills column 5 and "<" goes from column 4 to column 3. Delete alone then changes
        // nothing and plays nothing.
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
        QFETCH(bool, face);
        Recorder rec;
        AdditionGrid grid(347, 85, "+");
        grid.setSoundPlayer(rec.player());
        // toLatin1 gives one byte per character of the key string, so each character is one press.
        press(grid, keys.toLatin1().toStdString());
        QCOMPARE(toQString(picture(grid, 3, 4)), rows34);
        QCOMPARE(grid.cursorCol(), col);
        QCOMPARE(grid.cursorRow(), row);
        QCOMPARE(toQString(rec.sounds), sounds);
        QCOMPARE(grid.readResult(), reads);
        QCOMPARE(grid.showsFace(), face);
        // However the keys go, the two operand rows keep their set-up text.
        QCOMPARE(toQString(picture(grid, 1, 2)), "...347|+...85");
    }

    void addClicks_data() {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("moves");
        QTest::addColumn<QString>("sounds");
        // Cells of the heading, operand, sign and equals rows refuse the click with "f". The
        // cursor stays at (5, 4) and moveTo returns false.
        QTest::newRow("heading") << 3 << 0 << false << "f";
        QTest::newRow("first number") << 5 << 1 << false << "f";
        QTest::newRow("sign") << 0 << 2 << false << "f";
        QTest::newRow("equals") << 0 << 4 << false << "f";
        QTest::newRow("carry cell") << 2 << 3 << true << "r";
        QTest::newRow("result cell") << 1 << 4 << true << "r";
        // A click on the cursor cell itself, or on column 6 just outside the grid, returns false
        // and plays nothing.
        QTest::newRow("cursor cell itself") << 5 << 4 << false << "";
        QTest::newRow("outside") << 6 << 4 << false << "";
    }
    void addClicks() {
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(bool, moves);
        QFETCH(QString, sounds);
        Recorder rec;
        AdditionGrid grid(347, 85, "+");
        grid.setSoundPlayer(rec.player());
        QCOMPARE(grid.moveTo(col, row), moves);
        QCOMPARE(grid.cursorCol(), moves ? col : 5);
        QCOMPARE(grid.cursorRow(), moves ? row : 4);
        QCOMPARE(toQString(rec.sounds), sounds);
    }

    void uncheckedMovesAreSilent() {
        Recorder rec;
        AdditionGrid grid(347, 85, "+");
        grid.setSoundPlayer(rec.player());
        // With move checks off, moveTo enters even the heading row and plays no sound.
        grid.setChecksMoves(false);
        QVERIFY(grid.moveTo(3, 0));
        QCOMPARE(toQString(rec.sounds), "");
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
        // The expected styles by row: the heading is small Courier New with a bar. Operands,
        // signs, result and equals are 14-point bold Arial. The carry row, column 0 included, is
        // 8-point italic blue and right-aligned with a bar. Only the result row is yellow, and its
        // equals cell in column 0 stays white.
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
        // The style comes from a fresh grid, whose cursor is at (5, 4). None of the cells tested
        // is the cursor cell, which would be silver instead.
        const CellStyle style = AdditionGrid(347, 85, "+").style(col, row);
        QCOMPARE(style.fill, yellow ? kColorYellow : kColorWhite);
        QCOMPARE(toQString(style.fontFace), face);
        QCOMPARE(style.fontPoints, points);
        QCOMPARE(style.bold, bold);
        QCOMPARE(style.italic, italic);
        // fontColor is an optional. Every row here expects a colour to be set, so it is
        // dereferenced directly.
        QCOMPARE(*style.fontColor, blue ? kColorBlue : kColorBlack);
        QCOMPARE(style.hAlign, right ? HAlign::Right : HAlign::Centre);
        QCOMPARE(style.vAlign, VAlign::Centre);
        QCOMPARE(style.bar, bar);
    }

    // The cursor cell looks the same in all three grids, tinted and framed, wherever it
    // stands; the other cells keep their own fill and no frame.
    void cursorCellLook_data() {
        QTest::addColumn<int>("aid");
        QTest::addColumn<int>("operand1");
        QTest::addColumn<int>("operand2");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        // Each row gives a start and the keys that take the cursor to (col, row). The cell to its
        // left always exists, so the check on it is valid. The same "+" is passed to all three
        // kinds of grid.
        QTest::newRow("addition, result row") << int(Aid::Addition) << 347 << 85 << "" << 5 << 4;
        QTest::newRow("addition, carry row") << int(Aid::Addition) << 347 << 85 << "^" << 5 << 3;
        QTest::newRow("multiplication") << int(Aid::Multiplication) << 12 << 15 << "" << 4 << 1;
        QTest::newRow("multiplication, result row")
            << int(Aid::Multiplication) << 12 << 15 << "vvv" << 4 << 4;
        QTest::newRow("division, quotient") << int(Aid::Division) << 156 << 12 << "" << 7 << 0;
        QTest::newRow("division, free row") << int(Aid::Division) << 156 << 12 << "v" << 7 << 1;
    }
    void cursorCellLook() {
        QFETCH(int, aid);
        QFETCH(int, operand1);
        QFETCH(int, operand2);
        QFETCH(QString, keys);
        QFETCH(int, col);
        QFETCH(int, row);
        // makeAidGrid picks the grid class from the Aid value and returns it through an AidGrid
        // pointer, so only the shared interface is used here.
        const auto grid = makeAidGrid(static_cast<Aid>(aid), operand1, operand2, "+");
        press(*grid, keys.toStdString());
        QCOMPARE(grid->cursorCol(), col);
        QCOMPARE(grid->cursorRow(), row);
        const CellStyle cursor = grid->style(col, row);
        QCOMPARE(cursor.fill, kColorSilver);
        QVERIFY(cursor.cursorFrame);
        const CellStyle left = grid->style(col - 1, row);
        QVERIFY(!left.cursorFrame);
        QVERIFY(left.fill != kColorSilver);
    }

    void addLongOperandStaysInside() {
        // Only the last five digits of a long operand fit in columns 1 to 5, so 1234567 shows as
        // 34567. The correct result still uses the full values: 1234567 + 9876543 = 11111110.
        AdditionGrid grid(1234567, 9876543, "+");
        QCOMPARE(toQString(picture(grid, 1, 2)), ".34567|+76543");
        QCOMPARE(toQString(grid.cell(1, 0)), "ZT");
        QCOMPARE(grid.correctResult(), 11111110);
        // A negative operand stands with its minus sign.
        AdditionGrid negative(-12, 3, "-");
        // A negative operand takes a cell for its minus sign, so "-12" fills three cells. −12 − 3
        // = −15.
        QCOMPARE(toQString(picture(negative, 1, 2)), "...-12|-....3");
        QCOMPARE(negative.correctResult(), -15);
        AdditionGrid extreme(INT_MIN, INT_MAX, "-");
        // The expected value is computed in 64 bits: INT_MIN − INT_MAX is −4294967295, which does
        // not fit in an int.
        QCOMPARE(extreme.correctResult(), std::int64_t(INT_MIN) - INT_MAX);
    }

    void editRule_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("cell");
        QTest::addColumn<int>("reads");
        QTest::addColumn<bool>("face");
        // Row 4 of 347 + 85 holds 3 in column 4 and 2 in column 5; the edit is in column 3.
        QTest::newRow("one digit, now right") << QByteArray("4") << QByteArray("4") << 432 << true;
        // Only the first character of pasted text is kept, so "91" leaves 9 and the row reads 932.
        QTest::newRow("pasted digits keep the first")
            << QByteArray("91") << QByteArray("9") << 932 << false;
        // A letter is kept in the cell but counts as 0 there, so the row reads 032, that is 32.
        QTest::newRow("pasted letter reads 0") << QByteArray("a") << QByteArray("a") << 32 << false;
        // The first character is taken whole, with both bytes of the two-byte sequence, and the
        // rest is dropped.
        QTest::newRow("umlaut kept whole")
            << QByteArray("\xC3\xA4x") << QByteArray("\xC3\xA4") << 32 << false;
        QTest::newRow("emptied") << QByteArray("") << QByteArray("") << 32 << false;
    }
    void editRule() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, cell);
        QFETCH(int, reads);
        QFETCH(bool, face);
        Recorder rec;
        AdditionGrid grid(347, 85, "+");
        // The keys run before the recorder is attached, so only sounds from the edit itself would
        // be recorded, and the test expects none.
        press(grid, "23");
        grid.setSoundPlayer(rec.player());
        QVERIFY(!grid.showsFace());
        // setCursorCellText takes the place of the cell editor writing into the cursor cell.
        grid.setCursorCellText(text.toStdString());
        QCOMPARE(QByteArray::fromStdString(grid.cell(3, 4)), cell);
        QCOMPARE(grid.readResult(), reads);
        QCOMPARE(toQString(rec.sounds), "");
        QCOMPARE(grid.showsFace(), face);
    }

    // The laughing face follows every change of a result cell, the editing keys included: a row
    // that was right and loses a digit is no longer right, and an edit that makes it right shows
    // the face at once. "D" is Delete as the window sends it: the editing key, then the cell
    // editor empties the cell.
    void faceFollowsEveryChange_data() {
        QTest::addColumn<int>("aid");
        QTest::addColumn<int>("operand1");
        QTest::addColumn<int>("operand2");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("reads");
        QTest::addColumn<bool>("face");
        // 965 − 780 = 185. Digits 5, 8, 1 fill columns 5, 4, 3 leftwards.
        QTest::newRow("addition, right row") << int(Aid::Addition) << 965 << 780 << "-"
                                             << "581" << 185 << true;
        // ">>>" goes back from column 2 to the units. Delete there empties the 5, so the row reads
        // 180 and the face goes away. In the addition grid Delete alone does nothing, so "D" also
        // empties the cell the way the cell editor would.
        QTest::newRow("addition, Delete on the units") << int(Aid::Addition) << 965 << 780 << "-"
                                                       << "581>>>D" << 180 << false;
        QTest::newRow("addition, Delete then the digit again")
            << int(Aid::Addition) << 965 << 780 << "-"
            << "581>>>D5" << 185 << true;
        // 12 • 15 = 180 in the result row. Emptying the 0 in column 4 leaves "18", because in the
        // multiplication grid empty cells close up.
        QTest::newRow("multiplication, Delete in the result row")
            << int(Aid::Multiplication) << 12 << 15 << "\u2022"
            << "vvv081>>>D" << 18 << false;
        QTest::newRow("division, right quotient") << int(Aid::Division) << 189 << 3 << ":"
                                                  << "063" << 63 << true;
        // In the division grid Delete alone clears the cursor cell. "<<" reaches the 6 of 063, so
        // 0, empty, 3 reads 3.
        QTest::newRow("division, Delete on the 6") << int(Aid::Division) << 189 << 3 << ":"
                                                   << "063<<X" << 3 << false;
        // The cursor stands on the 9 of 639 after "<". Delete removes it, leaving 63 = 189 : 3,
        // which shows the face.
        QTest::newRow("division, Delete makes it right") << int(Aid::Division) << 189 << 3 << ":"
                                                         << "639<X" << 63 << true;
    }
    void faceFollowsEveryChange() {
        QFETCH(int, aid);
        QFETCH(int, operand1);
        QFETCH(int, operand2);
        QFETCH(QString, sign);
        QFETCH(QString, keys);
        QFETCH(int, reads);
        QFETCH(bool, face);
        const auto grid =
            makeAidGrid(static_cast<Aid>(aid), operand1, operand2, sign.toStdString());
        // Each character is handled on its own, so "D" can be turned into the two calls that the
        // key notation in press has no letter for.
        for (const QChar key : keys) {
            if (key == 'D') {
                grid->editKeyPressed(EditKey::Delete);
                grid->setCursorCellText({});
            } else {
                press(*grid, QString(key).toStdString());
            }
        }
        QCOMPARE(grid->readResult(), reads);
        QCOMPARE(grid->showsFace(), face);
    }

    void closeCheck_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<int>("entered");
        QTest::addColumn<QString>("sounds");
        // A right result closes without asking and plays nothing. A wrong or empty result asks,
        // plays "f" and reports the number read.
        QTest::newRow("right") << "234" << false << 432 << "";
        QTest::newRow("one off") << "134" << true << 431 << "f";
        QTest::newRow("empty row") << "" << true << 0 << "f";
    }
    void closeCheck() {
        QFETCH(QString, keys);
        QFETCH(bool, asks);
        QFETCH(int, entered);
        QFETCH(QString, sounds);
        Recorder rec;
        AdditionGrid grid(347, 85, "+");
        press(grid, keys.toStdString());
        // The player is attached after typing, so only the sound of the close check is recorded.
        grid.setSoundPlayer(rec.player());
        QCOMPARE(grid.checkResultOnClose(), asks);
        QCOMPARE(grid.enteredResult(), entered);
        QCOMPARE(toQString(rec.sounds), sounds);
        // The warning uses "\r\n" line breaks.
        QCOMPARE(toQString(kAidWarningText),
                 "Warnung:\r\n\r\nDein Ergebnis k\u00f6nnte falsch sein!\r\n\r\n"
                 "M\u00f6chtest du die Rechnung noch einmal pr\u00fcfen?");
    }

    // --- multiplication --------------------------------------------------------------------

    void multSetUp() {
        Recorder rec;
        MultiplicationGrid grid(12, 15, "\u2022");
        grid.setSoundPlayer(rec.player());
        // 12 • 15 has five 30-pixel columns. Its rows are the task row (25 pixels), two
        // partial-product rows (30 each), a 20-pixel carry row and a 30-pixel result row. The task
        // stands one character per cell and the cursor starts at the right end of the first
        // partial-product row.
        QCOMPARE(grid.colCount(), 5);
        QCOMPARE(grid.rowCount(), 5);
        QCOMPARE(grid.rowHeights(), (std::vector<int>{25, 30, 30, 20, 30}));
        QCOMPARE(grid.colWidths(), (std::vector<int>(5, 30)));
        QCOMPARE(toQString(picture(grid, 0, 4)), "12*15|.....|.....|.....|.....");
        QCOMPARE(grid.correctResult(), 180);
        QCOMPARE(grid.cursorCol(), 4);
        QCOMPARE(grid.cursorRow(), 1);
        QVERIFY(grid.checksMoves());
        QCOMPARE(toQString(grid.title()), "Hilfsmittel:   Schriftliche Multiplikation");
        QCOMPARE(toQString(grid.taskText()), "Aufgabe:  12 \u2022 15 = ?");
        QCOMPARE(toQString(rec.sounds), "");
        // In this grid Tab and Shift+Tab do not move the cursor, as the "tab stays" row of
        // multKeys shows.
        QVERIFY(!grid.tabMoves());
    }

    void multSizes_data() {
        QTest::addColumn<int>("operand1");
        QTest::addColumn<int>("operand2");
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("row0");
        // The rows agree with these counts: columns are the digits of both operands plus one for
        // the dot, and rows are the second operand's digits plus three. For 123 • 45 that is 3 + 2
        // + 1 = 6 columns and 2 + 3 = 5 rows.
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
        // "x" is passed on purpose: the task row still shows the dot.
        MultiplicationGrid grid(operand1, operand2, "x"); // the dot stands whatever the sign
        QCOMPARE(grid.colCount(), cols);
        QCOMPARE(grid.rowCount(), rows);
        QCOMPARE(toQString(rowText(grid, 0)), row0);
        // The carry row is always second to last at 20 pixels, and the result row last at 30.
        QCOMPARE(grid.rowHeight(rows - 2), 20);
        QCOMPARE(grid.rowHeight(rows - 1), 30);
        QCOMPARE(grid.cursorCol(), cols - 1);
        QCOMPARE(grid.cursorRow(), 1);
        // The product is compared in 64 bits, since 99999 • 99999 exceeds INT32_MAX.
        QCOMPARE(grid.correctResult(), std::int64_t(operand1) * operand2);
    }

    void multKeys_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("rows14");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("sounds");
        QTest::addColumn<int>("reads");
        QTest::addColumn<bool>("face");
        // Task 12 • 15 = 180, cursor from (4, 1).
        QTest::newRow("result 180")
            << "vvv081"
            << ".....|.....|.....|..180" << 1 << 4 << "rrrrrr" << 180 << true;
        QTest::newRow("gap closes up")
            << "vvv08#1"
            << ".....|.....|.....|.1.80" << 0 << 4 << "rrrrrrr" << 180 << true;
        QTest::newRow("partial products never count")
            << "06v081v"
            << "...60|180..|.....|....." << 0 << 3 << "rrrrrr" << 0 << false;
        QTest::newRow("carry row never counts")
            << "vv11"
            << ".....|.....|...11|....." << 2 << 3 << "rrrr" << 0 << false;
        // Four digits fill columns 4 to 1 with "r". Digits 5 and 6 land in column 0, and both are
        // written without a sound.
        QTest::newRow("digit in column 0 stays silent")
            << "123456"
            << "64321|.....|.....|....." << 0 << 1 << "rrrr" << 0 << false;
        // Enter from column 0 wraps to the last column with "r".
        QTest::newRow("enter in column 0 to the last")
            << "1234#"
            << ".4321|.....|.....|....." << 4 << 1 << "rrrrr" << 0 << false;
        QTest::newRow("up into the task refused")
            << "^"
            << ".....|.....|.....|....." << 4 << 1 << "f" << 0 << false;
        QTest::newRow("tab stays") << "TS"
                                   << ".....|.....|.....|....." << 4 << 1 << "" << 0 << false;
        QTest::newRow("letter refused") << "q"
                                        << ".....|.....|.....|....." << 4 << 1 << "f" << 0 << false;
        // "0" and "8" fill columns 4 and 3. ">" returns to column 3, and Backspace empties it and
        // moves to column 2, so the row reads "0", that is 0.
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
        QFETCH(bool, face);
        Recorder rec;
        MultiplicationGrid grid(12, 15, "\u2022");
        grid.setSoundPlayer(rec.player());
        press(grid, keys.toStdString());
        QCOMPARE(toQString(picture(grid, 1, 4)), rows14);
        QCOMPARE(grid.cursorCol(), col);
        QCOMPARE(grid.cursorRow(), row);
        QCOMPARE(toQString(rec.sounds), sounds);
        QCOMPARE(grid.readResult(), reads);
        QCOMPARE(grid.showsFace(), face);
        QCOMPARE(toQString(rowText(grid, 0)), "12*15");
    }

    void multClickIntoTaskRefused() {
        Recorder rec;
        MultiplicationGrid grid(12, 15, "\u2022");
        grid.setSoundPlayer(rec.player());
        QVERIFY(!grid.moveTo(2, 0));
        // Unlike addition, column 0 of the result row may be entered here, so the second click
        // sounds "r".
        QVERIFY(grid.moveTo(0, 4)); // column 0 belongs to the calculation here
        QCOMPARE(toQString(rec.sounds), "fr");
    }

    void multStyles() {
        MultiplicationGrid grid(12, 15, "\u2022");
        // Result row yellow, column 0 included; the cursor cell silver.
        QCOMPARE(grid.style(0, 4).fill, kColorYellow);
        QCOMPARE(grid.style(3, 4).fill, kColorYellow);
        QCOMPARE(grid.style(4, 1).fill, kColorSilver);
        QCOMPARE(grid.style(3, 1).fill, kColorWhite);
        // Task row big and bold, with a bar; carry row small, blue, italic, right, with a bar.
        const CellStyle task = grid.style(2, 0);
        QCOMPARE(toQString(task.fontFace), "Arial");
        QCOMPARE(task.fontPoints, 14);
        QVERIFY(task.bold && !task.italic && task.bar);
        QCOMPARE(*task.fontColor, kColorBlack);
        const CellStyle carry = grid.style(0, 3);
        QCOMPARE(carry.fontPoints, 8);
        QVERIFY(!carry.bold && carry.italic && carry.bar);
        QCOMPARE(*carry.fontColor, kColorBlue);
        QCOMPARE(carry.hAlign, HAlign::Right);
        // Partial-product and result cells carry no bar. Only the task and carry rows do.
        QVERIFY(!grid.style(1, 1).bar && !grid.style(1, 4).bar && !grid.style(1, 2).bar);
    }

    void multOverflowReadsZero() {
        MultiplicationGrid grid(99999, 99999, "\u2022");
        // Six downs from row 1 reach row 7, the result row of this eight-row grid.
        press(grid, "vvvvvv");
        QCOMPARE(grid.cursorRow(), grid.resultRow());
        // Ten nines spell 9999999999, beyond INT32_MAX, so the reading is 0.
        press(grid, "9999999999"); // ten nines: 9999999999 does not fit
        QCOMPARE(grid.readResult(), 0);
        MultiplicationGrid small(9, 9, "\u2022");
        // The 9 • 9 grid has three columns and four rows. "vv" reaches the result row, and 1 then
        // 8 fill columns 2 and 1, reading 81.
        press(small, "vv18");
        QCOMPARE(small.readResult(), 81);
        QVERIFY(small.showsFace());
    }

    // --- division --------------------------------------------------------------------------

    void divSetUp() {
        Recorder rec;
        DivisionGrid grid(156, 12, ":");
        grid.setSoundPlayer(rec.player());
        // Twenty 20-pixel columns and twelve rows: row 0 is 25 pixels and the rest 20. Row 0 holds
        // "156:12=" in columns 0 to 6, and the quotient starts in column 7.
        QCOMPARE(grid.colCount(), 20);
        QCOMPARE(grid.rowCount(), 12);
        QCOMPARE(grid.rowHeight(0), 25);
        QCOMPARE(grid.rowHeight(11), 20);
        QCOMPARE(grid.colWidth(19), 20);
        QCOMPARE(toQString(rowText(grid, 0)), "156:12=.............");
        QCOMPARE(grid.quotientCol(), 7);
        QCOMPARE(grid.correctResult(), 13);
        QCOMPARE(grid.quotientLength(), 2);
        QCOMPARE(grid.cursorCol(), 7);
        QCOMPARE(grid.cursorRow(), 0);
        QVERIFY(grid.checksMoves());
        QCOMPARE(toQString(grid.title()), "Hilfsmittel:   Schriftliche Division");
        QCOMPARE(toQString(grid.taskText()), "Aufgabe:  156 : 12 = ?");
        QCOMPARE(toQString(rec.sounds), "");
        // The quotient has two digits, so columns 7 and 8 are yellow. Column 7 is silver instead
        // because the cursor stands there.
        for (int col = 0; col < 20; ++col) {
            const bool yellow = col == 7 || col == 8;
            QCOMPARE(grid.style(col, 0).fill, col == 7 ? kColorSilver
                                              : yellow ? kColorYellow
                                                       : kColorWhite);
        }
    }

    void divKeys_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("row0");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("sounds");
        QTest::addColumn<int>("reads");
        QTest::addColumn<bool>("face");
        // Task 156 : 12 = 13, cursor from (7, 0).
        QTest::newRow("quotient 13") << "13"
                                     << "156:12=13..........." << 9 << 0 << "rr" << 13 << true;
        // A further 0 makes 130, which is no longer right.
        QTest::newRow("a further 0") << "130"
                                     << "156:12=130.........." << 10 << 0 << "rrr" << 130 << false;
        QTest::newRow("leading zero") << "013"
                                      << "156:12=013.........." << 10 << 0 << "rrr" << 13 << true;
        // Enter skips column 8, and the empty cell drops out of the reading, so 1, empty, 3 reads
        // 13.
        QTest::newRow("gap closes up") << "1#3"
                                       << "156:12=1.3.........." << 10 << 0 << "rrr" << 13 << true;
        // Four moves right put 13 in columns 11 and 12. Any cell from the quotient column on
        // counts, yellow or not.
        QTest::newRow("beyond the yellow cells counts")
            << ">>>>13"
            << "156:12=....13......." << 13 << 0 << "rrrrrr" << 13 << true;
        // Backspace clears with "r", then its move left into the "=" cell is refused with "f".
        QTest::newRow("backspace into the task refused")
            << "~"
            << "156:12=............." << 7 << 0 << "rf" << 0 << false;
        // 1 goes into column 7 and the cursor to column 8. Backspace acts on the empty column 8
        // and moves back to column 7, so the 1 stays.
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
        // Thirteen ones fill columns 7 to 19. The last one is written in column 19, where the
        // cursor stays without a sound, hence twelve "r". The value passes INT32_MAX and reads 0.
        QTest::newRow("thirteen digits overflow")
            << "1111111111111"
            << "156:12=1111111111111" << 19 << 0 << "rrrrrrrrrrrr" << 0 << false;
        // Ten digits fill columns 7 to 16 and the cursor ends on 17. 2147483647 is the largest
        // value read, and one more reads 0.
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
        QFETCH(bool, face);
        Recorder rec;
        DivisionGrid grid(156, 12, ":");
        grid.setSoundPlayer(rec.player());
        press(grid, keys.toStdString());
        QCOMPARE(toQString(rowText(grid, 0)), row0);
        QCOMPARE(grid.cursorCol(), col);
        QCOMPARE(grid.cursorRow(), row);
        QCOMPARE(toQString(rec.sounds), sounds);
        QCOMPARE(grid.readResult(), reads);
        QCOMPARE(grid.showsFace(), face);
    }

    void divEnterAtTheEnd() {
        Recorder rec;
        DivisionGrid grid(156, 12, ":");
        grid.setSoundPlayer(rec.player());
        // The click into column 19 sounds "r". Enter there tries to wrap to column 0 of row 0, the
        // task, and is refused with "f".
        QVERIFY(grid.moveTo(19, 0));
        press(grid, "#");
        QCOMPARE(grid.cursorCol(), 19);
        QCOMPARE(toQString(rec.sounds), "rf"); // the click, then the refused wrap to column 0
        QVERIFY(grid.moveTo(19, 4));
        rec.sounds.clear();
        // In a free row, Enter in column 19 keeps the cursor there and plays nothing.
        press(grid, "#");
        QCOMPARE(grid.cursorCol(), 19);
        QCOMPARE(grid.cursorRow(), 4);
        QCOMPARE(toQString(rec.sounds), "");
        // A digit in column 19 is written and the cursor stays.
        press(grid, "5");
        QCOMPARE(toQString(grid.cell(19, 4)), "5");
        QCOMPARE(grid.cursorCol(), 19);
    }

    void divClearColumn_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("column1"); // column 1 from row 0 to row 11
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("sounds");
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
        Recorder rec;
        DivisionGrid grid(156, 12, ":");
        // Fill column 1 from row 1 to row 11 with 1, 2, ..., then stand in row 2, column 1.
        for (int row = 1; row < 12; ++row) {
            QVERIFY(grid.moveTo(1, row));
            press(grid, std::to_string(row % 10));
        }
        QVERIFY(grid.moveTo(1, 2));
        grid.setSoundPlayer(rec.player());
        press(grid, key.toStdString());
        std::string column;
        for (int row = 0; row < 12; ++row)
            column += grid.cell(1, row).empty() ? "." : grid.cell(1, row);
        // Above the cursor, row 0 keeps the 5 of 156 and row 1 keeps its 1. leftJustified pads
        // "51" to all twelve rows with dots.
        QCOMPARE(toQString(column), QString(column1).leftJustified(12, '.'));
        QCOMPARE(grid.cursorCol(), col);
        QCOMPARE(grid.cursorRow(), 2);
        QCOMPARE(toQString(rec.sounds), sounds);
    }

    void divUnderline() {
        DivisionGrid grid(156, 12, ":");
        // Clicks the start cell, then types the digits, which move rightwards.
        auto write = [&](int col, int row, std::string_view digits) {
            QVERIFY(grid.moveTo(col, row));
            press(grid, digits);
        };
        write(0, 1, "12");
        write(0, 2, "36");
        write(1, 3, "36");
        write(3, 1, "45");
        auto bars = [&](int row) {
            std::string text;
            for (int col = 0; col < 6; ++col)
                text += grid.style(col, row).bar ? 'B' : '.';
            return text;
        };
        // The expected bars: under "12" in row 1 but not under "45" in the same row, none in row
        // 2, and under "36" in row 3, columns 1 and 2.
        QCOMPARE(toQString(bars(1)), "BB....");
        QCOMPARE(toQString(bars(2)), "......");
        QCOMPARE(toQString(bars(3)), ".BB...");
        QCOMPARE(toQString(bars(0)), "......");
        // A worked cell has no font colour set, is 10 points and not bold. The task row is 12
        // points, bold and top-aligned.
        QVERIFY(!grid.style(1, 3).fontColor.has_value());
        QCOMPARE(grid.style(1, 3).fontPoints, 10);
        QVERIFY(!grid.style(1, 3).bold);
        QCOMPARE(grid.style(1, 0).fontPoints, 12);
        QVERIFY(grid.style(1, 0).bold);
        QCOMPARE(grid.style(1, 0).vAlign, VAlign::Top);
    }

    void divClicksIntoTaskRefused_data() {
        QTest::addColumn<int>("col");
        // All four columns lie left of quotient column 7, inside the task.
        QTest::newRow("dividend") << 1;
        QTest::newRow("colon") << 3;
        QTest::newRow("divisor") << 5;
        QTest::newRow("equals") << 6;
    }
    void divClicksIntoTaskRefused() {
        QFETCH(int, col);
        Recorder rec;
        DivisionGrid grid(156, 12, ":");
        grid.setSoundPlayer(rec.player());
        QVERIFY(!grid.moveTo(col, 0));
        QCOMPARE(grid.cursorCol(), 7);
        QCOMPARE(toQString(rec.sounds), "f");
    }

    void divOddTasks() {
        // Too long for the row: cut at column 19, no quotient cell, the cursor on row 1.
        DivisionGrid longTask(2147483647, 1999999999, ":");
        // "2147483647:1999999999=" is 22 characters, so it is cut to the 20 columns and loses its
        // last "9" and "=". No cell is left for the quotient, so the cursor starts at (0, 1).
        QCOMPARE(toQString(rowText(longTask, 0)), "2147483647:199999999");
        QCOMPARE(longTask.cursorCol(), 0);
        QCOMPARE(longTask.cursorRow(), 1);
        QCOMPARE(longTask.readResult(), 0);
        // 2147483647 / 1999999999 truncates to 1.
        QCOMPARE(longTask.correctResult(), 1);
        QVERIFY(!longTask.moveTo(19, 0));
        // A divisor of 0 has no quotient; nothing matches.
        DivisionGrid byZero(5, 0, ":");
        QCOMPARE(byZero.correctResult(), -1);
        QCOMPARE(byZero.quotientLength(), 0);
        // With no matching quotient, closing always asks.
        QVERIFY(byZero.checkResultOnClose());
        DivisionGrid extreme(INT_MIN, -1, ":");
        // INT_MIN / −1 is 2147483648, one beyond INT_MAX, so the quotient is held in 64 bits.
        QCOMPARE(extreme.correctResult(), std::int64_t(2147483648LL));
    }

    // --- all three under random use ---------------------------------------------------------

    void randomUse_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("addition") << int(Aid::Addition);
        QTest::newRow("multiplication") << int(Aid::Multiplication);
        QTest::newRow("division") << int(Aid::Division);
    }
    void randomUse() {
        QFETCH(int, kind);
        const auto aid = static_cast<Aid>(kind);
        // A fixed seed for each kind makes every run replay the same keys, so a failure can be
        // repeated.
        std::mt19937 random(20260 + static_cast<unsigned>(kind));
        // Draws uniformly from 0 to n − 1.
        auto draw = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
        // Each of INT32_MAX, INT32_MIN and 0 comes up one time in eight, and small negatives down
        // to −999 also one time in eight. The rest are one to six random digits, where leading
        // zeros make shorter numbers.
        auto operand = [&]() -> std::int32_t {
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
        // Signs include the dot, the colon and an unknown "?", so that every grid builds from any
        // sign.
        const char* signs[] = {"+", "-", "\u2022", ":", "?"};
        // Texts for the cell editor: empty, digits, a letter, a two-byte character, a cut
        // multi-byte sequence, a minus and a blank.
        const std::string texts[] = {"", "7", "42", "a", "\xC3\xA4", "\xE2\x80", "-", " "};
        for (int task = 0; task < 40; ++task) {
            const std::int32_t a = operand();
            const std::int32_t b = operand();
            const std::string sign = signs[draw(5)];
            const std::unique_ptr<AidGrid> grid = makeAidGrid(aid, a, b, sign);
            std::string sounds;
            // Unlike Recorder, this player appends soundName, so only the presence of sounds is
            // checked.
            grid->setSoundPlayer([&](Sound sound) { sounds += soundName(sound); });
            const int cols = grid->colCount();
            const int rows = grid->rowCount();
            // The cells the child may not enter keep their set-up texts.
            auto enterable = [&](int col, int row) {
                if (aid == Aid::Addition)
                    return row >= 3 && col >= 1;
                if (aid == Aid::Multiplication)
                    return row >= 1;
                return row >= 1 || col >= dynamic_cast<DivisionGrid&>(*grid).quotientCol();
            };
            // A snapshot of each cell the cursor may not enter, stored row by row in the same
            // order the later check walks the cells.
            std::vector<std::optional<std::string>> fixed;
            for (int row = 0; row < rows; ++row)
                for (int col = 0; col < cols; ++col)
                    fixed.push_back(enterable(col, row) ? std::nullopt
                                                        : std::optional(grid->cell(col, row)));
            for (int step = 0; step < 3000; ++step) {
                const int action = draw(100);
                bool typed = false;
                // Out of 100: 40 digits, 8 Enter, 7 Backspace as the window sends it, 3 Delete
                // alone, 3 other characters, 19 navigation keys, 13 clicks and 7 cell-editor
                // texts.
                if (action < 40) {
                    grid->keyTyped(static_cast<char32_t>(U'0' + draw(10)));
                    typed = true;
                } else if (action < 48) {
                    grid->keyTyped(kCharEnter);
                    typed = true;
                } else if (action < 55) {
                    grid->editKeyPressed(EditKey::Backspace);
                    grid->keyTyped(kCharBackspace);
                    typed = true;
                } else if (action < 58) {
                    grid->editKeyPressed(EditKey::Delete);
                } else if (action < 61) {
                    const char32_t others[] = {U'a', U'\x1b', U'\t', U'\u00e4', U' ', 0x16};
                    grid->keyTyped(others[draw(6)]);
                    typed = true;
                } else if (action < 80) {
                    // draw(6) covers the six navigation keys that press also uses.
                    grid->navigate(static_cast<NavigationKey>(draw(6)));
                } else if (action < 93) {
                    // Clicks range from −1 to cols and from −1 to rows, one beyond each edge, to
                    // reach the ignored outside cases.
                    grid->moveTo(draw(cols + 2) - 1, draw(rows + 2) - 1);
                } else {
                    grid->setCursorCellText(texts[draw(8)]);
                }
                // After every action the cursor must be inside the grid, on an enterable cell, and
                // move checks must still be on.
                QVERIFY(grid->contains(grid->cursorCol(), grid->cursorRow()));
                QVERIFY(enterable(grid->cursorCol(), grid->cursorRow()));
                QVERIFY(grid->checksMoves());
                std::string spelled;
                std::int64_t spelledValue = 0;
                // The reading is spelled again independently. Addition reads columns 1 to 5 of row
                // 4 cell by cell, where an empty or non-digit cell counts 0. The other two join
                // their cells into one text, so gaps close and any non-digit makes the whole text
                // 0.
                if (aid == Aid::Addition) {
                    for (int col = 1; col <= 5; ++col) {
                        const std::string& cell = grid->cell(col, 4);
                        spelledValue = spelledValue * 10 + spell(cell);
                    }
                } else if (aid == Aid::Multiplication) {
                    for (int col = 0; col < cols; ++col)
                        spelled += grid->cell(col, rows - 1);
                    spelledValue = spell(spelled);
                } else {
                    for (int col = dynamic_cast<DivisionGrid&>(*grid).quotientCol(); col < cols;
                         ++col)
                        spelled += grid->cell(col, 0);
                    spelledValue = spell(spelled);
                }
                QCOMPARE(std::int64_t(grid->readResult()), spelledValue);
                // The face is compared only after a typed key. Moves, Delete alone and editor
                // texts are not checked here.
                if (typed)
                    QCOMPARE(grid->showsFace(), grid->readResult() == grid->correctResult());
                // Every fiftieth step, fixed cells must keep their set-up text and every other
                // cell may hold at most one character.
                if (step % 50 == 0) {
                    std::size_t i = 0;
                    for (int row = 0; row < rows; ++row)
                        for (int col = 0; col < cols; ++col, ++i) {
                            const std::string& cell = grid->cell(col, row);
                            if (fixed[i])
                                QCOMPARE(cell, *fixed[i]);
                            else
                                QCOMPARE(numerilo::firstCharacter(cell).size(), cell.size());
                        }
                }
            }
            // Over 3000 steps, each task must have played at least one sound.
            QVERIFY(!sounds.empty());
        }
    }
};

// Builds main without a QApplication, since the grids are tested without a display.
QTEST_APPLESS_MAIN(TestAidGrid)
#include "tst_AidGrid.moc"

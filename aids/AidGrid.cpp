// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "aids/AidGrid.h"

#include "common/Translate.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace numerilo {

namespace {

// Ten thousands, thousands, hundreds, tens, ones.
constexpr const char* kHeadings[] = {
    NUMERILO_TRANSLATE("AidGrid", "ZT"), NUMERILO_TRANSLATE("AidGrid", "T"),
    NUMERILO_TRANSLATE("AidGrid", "H"), NUMERILO_TRANSLATE("AidGrid", "Z"),
    NUMERILO_TRANSLATE("AidGrid", "E")};

bool isDigit(char32_t ch) {
    return ch >= U'0' && ch <= U'9';
}

// Only called after isDigit, so the code point is one ASCII byte.
std::string digitText(char32_t ch) {
    return std::string(1, static_cast<char>(ch));
}

} // namespace

// Scales by 96/72, rounding to nearest by adding half of 72 first: 14 points give (1344 + 36) / 72
// = 19, 9 points give 900 / 72 = 12.
int pointsToPixels(int points) {
    return (points * 96 + 36) / 72;
}

Point textOrigin(const CellStyle& style, const Rect& rect, int textWidth, int textHeight) {
    const int w = rect.width();
    const int h = rect.height();
    // Right alignment keeps 6 pixels to the right edge: a 40-pixel cell at left 0 with 10-pixel
    // text gives x = 40 - 10 - 6 = 24; centred it would be 15.
    const int x = style.hAlign == HAlign::Right ? rect.left + w - textWidth - 6
                                                : rect.left + (w - textWidth) / 2;
    const int y = style.vAlign == VAlign::Top ? rect.top + 1 : rect.top + (h - textHeight) / 2;
    return {x, y};
}

Rect barRect(const Rect& rect) {
    // Same left, right and bottom as the cell, starting 3 pixels above its bottom.
    return {rect.left, rect.bottom - 3, rect.right, rect.bottom};
}

int firstVisible(const std::vector<int>& sizes, int lineWidth, int extent, int first, int cursor) {
    // Without a valid cursor, first is only kept inside the list, 0 when it is empty.
    if (cursor < 0 || cursor >= static_cast<int>(sizes.size()))
        return std::clamp(first, 0, std::max(0, static_cast<int>(sizes.size()) - 1));
    // Clamping to cursor scrolls back when the cursor lies before the shown part; the loop below
    // only scrolls forwards.
    first = std::clamp(first, 0, cursor);
    // Pixels from column from up to and including the cursor's, each with its grid line.
    auto span = [&](int from) {
        int pixels = 0;
        for (int i = from; i <= cursor; ++i)
            pixels += sizes[static_cast<std::size_t>(i)] + lineWidth;
        return pixels;
    };
    // With sizes of 40, lineWidth 1, extent 100, cursor 5 and first 0, the spans 246, 205, 164,
    // 123 and 82 make first 4. If the cursor's column alone exceeds extent, first stops at cursor.
    while (first < cursor && span(first) > extent)
        ++first;
    return first;
}

std::int32_t readDigits(std::string_view text) {
    // Checking each byte first refuses what from_chars would accept or stop at, such as "-5" or
    // "12a"; leading zeros pass, so "007" reads 7.
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Overflow, such as "99999999999", comes back as result_out_of_range and reads as 0.
    if (error != std::errc() || end != text.data() + text.size())
        return 0;
    return value;
}

std::string_view firstCharacter(std::string_view text) {
    if (text.empty())
        return text;
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 1;
    // The lead byte gives the sequence length: 0xF0 to 0xF7 four bytes, 0xE0 to 0xEF three, 0xC2
    // to 0xDF two, any other byte one.
    if (lead >= 0xF0 && lead <= 0xF7)
        length = 4;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    // A lead byte whose continuation bytes are missing or wrong counts as one character.
    if (length > text.size())
        return text.substr(0, 1);
    // Each continuation byte must match 10xxxxxx, so the "•" of MultiplicationGrid stays whole in
    // one cell.
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            return text.substr(0, 1);
    return text.substr(0, length);
}

// --- AidGrid -------------------------------------------------------------------------------

AidGrid::AidGrid(std::int32_t operand1, std::int32_t operand2, std::string_view sign)
    : operand1_(operand1), operand2_(operand2), sign_(sign) {}

// Replaces the whole grid: equal column widths, every cell emptied, the cursor on (0, 0) without a
// move check; the constructors call it before writing cells or placing the cursor.
void AidGrid::resize(int colCount, int colWidth, std::vector<int> rowHeights) {
    colCount_ = colCount;
    colWidths_.assign(static_cast<std::size_t>(colCount), colWidth);
    rowHeights_ = std::move(rowHeights);
    // Row-major: cell (col, row) sits at row * colCount + col.
    cells_.assign(static_cast<std::size_t>(colCount) * rowHeights_.size(), std::string());
    cursorCol_ = 0;
    cursorRow_ = 0;
}

bool AidGrid::contains(int col, int row) const {
    return col >= 0 && col < colCount_ && row >= 0 && row < rowCount();
}

const std::string& AidGrid::cell(int col, int row) const {
    // Lets reads outside the grid return a reference just as reads inside do.
    static const std::string empty;
    if (!contains(col, row))
        return empty;
    return cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(colCount_) +
                  static_cast<std::size_t>(col)];
}

void AidGrid::setCell(int col, int row, std::string_view text) {
    if (!contains(col, row))
        return;
    cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(colCount_) +
           static_cast<std::size_t>(col)] = std::string(text);
}

// Advances one column per UTF-8 character, not per byte; characters past the last column fall to
// setCell's bounds check and are dropped.
void AidGrid::writeAcross(int row, int firstCol, std::string_view text) {
    int col = firstCol;
    while (!text.empty()) {
        const std::string_view ch = firstCharacter(text);
        setCell(col, row, ch);
        text.remove_prefix(ch.size());
        ++col;
    }
}

void AidGrid::play(Sound sound) const {
    if (playSound_)
        playSound_(sound);
}

bool AidGrid::allowMove(int col, int row) {
    if (!checksMoves_)
        return true;
    // Each checked move attempt inside the grid sounds once, right or wrong.
    const bool allowed = contains(col, row) && enterable(col, row);
    play(allowed ? Sound::Right : Sound::Wrong);
    return allowed;
}

bool AidGrid::moveTo(int col, int row) {
    // The cursor cell itself or a cell outside the grid returns before allowMove, so it makes no
    // sound.
    if (!contains(col, row) || (col == cursorCol_ && row == cursorRow_))
        return false;
    if (!allowMove(col, row))
        return false;
    cursorCol_ = col;
    cursorRow_ = row;
    return true;
}

void AidGrid::placeCursor(int col, int row) {
    // Checking is switched on afterwards even if it was off before; placing the cursor on (0, 0)
    // right after resize moves nothing.
    checksMoves_ = false;
    moveTo(col, row);
    checksMoves_ = true;
}

void AidGrid::navigate(NavigationKey key) {
    int col = cursorCol_;
    int row = cursorRow_;
    switch (key) {
    case NavigationKey::Left:
        --col;
        break;
    case NavigationKey::Right:
        ++col;
        break;
    case NavigationKey::Up:
        --row;
        break;
    case NavigationKey::Down:
        ++row;
        break;
    case NavigationKey::Tab:
        // Returns silently when the grid turns Tab off, as MultiplicationGrid does.
        if (!tabMoves())
            return;
        // Tab wraps from the last column to column 0 of the next row, and from the last row to row
        // 0: in the 6-by-5 addition grid, Tab on (5, 4) aims at (0, 0), which the move check
        // refuses with "falsch".
        if (++col >= colCount()) {
            col = 0;
            if (++row >= rowCount())
                row = 0;
        }
        break;
    case NavigationKey::BackTab:
        if (!tabMoves())
            return;
        // Shift+Tab mirrors it: from (0, 0) it aims at the last column of the last row.
        if (--col < 0) {
            col = colCount() - 1;
            if (--row < 0)
                row = rowCount() - 1;
        }
        break;
    }
    // An arrow past the edge yields a cell outside the grid, which moveTo ignores silently; any
    // other target goes through the move check.
    moveTo(col, row);
}

void AidGrid::setCursorCellText(std::string_view text) {
    // Keeps only the first character of a longer paste; the face is recomputed since the cursor
    // cell may be a result cell.
    setCell(cursorCol_, cursorRow_, firstCharacter(text));
    updateFace();
}

bool AidGrid::checkResultOnClose() {
    enteredResult_ = readResult();
    // A 32-bit reading against the 64-bit correct result: a result beyond the 32-bit range, or the
    // division's -1, never matches and always warns.
    if (enteredResult_ == correctResult_)
        return false;
    play(Sound::Wrong);
    return true;
}

void AidGrid::markCursor(CellStyle& style, int col, int row) const {
    if (col != cursorCol_ || row != cursorRow_)
        return;
    style.fill = kColorSilver;
    style.cursorFrame = true;
}

std::string AidGrid::taskText() const {
    // The task is operand1, sign and operand2 separated by single spaces, such as "347 + 85",
    // passed as the template's one argument.
    return withArguments(
        coreText("AidGrid", "Aufgabe:  %1 = ?"),
        {std::to_string(operand1_) + " " + sign_ + " " + std::to_string(operand2_)});
}

std::string AidGrid::joinRow(int row, int firstCol, int lastCol) const {
    std::string joined;
    // Clamps the range to the grid; empty cells leave no gap, so "1", "", "2" join to "12".
    for (int col = std::max(firstCol, 0); col <= lastCol && col < colCount(); ++col)
        joined += cell(col, row);
    return joined;
}

void AidGrid::typeLeftwards(char32_t ch, int firstCol) {
    const int col = cursorCol();
    const int row = cursorRow();
    if (ch == kCharEnter) {
        // Enter steps left, and from firstCol or further left jumps to the last column; that move
        // is still checked.
        moveTo(col <= firstCol ? colCount() - 1 : col - 1, row);
    } else if (isDigit(ch) || ch == kCharBackspace) {
        // Backspace empties the cell and then steps left, just as a digit does.
        setCell(col, row, ch == kCharBackspace ? std::string() : digitText(ch));
        // In column 0 the character is written but the cursor stays.
        if (col > 0)
            moveTo(col - 1, row);
    } else {
        play(Sound::Wrong);
    }
    // Runs after every key, a refused one included.
    updateFace();
}

// --- AdditionGrid -------------------------------------------------------------------------------

AdditionGrid::AdditionGrid(std::int32_t operand1, std::int32_t operand2, std::string_view sign)
    : AidGrid(operand1, operand2, sign) {
    // Six columns 40 pixels wide; the carry row 3 is 25 pixels high, the others 40.
    resize(6, 40, {40, 40, 40, 25, 40});
    for (int col = 1; col <= 5; ++col)
        setCell(col, 0, coreText("AidGrid", kHeadings[col - 1]));
    // The cursor starts on the units cell of the result row; moves are checked from here on.
    placeCursor(5, 4);
    setCell(0, 2, sign);
    setCell(0, 4, "=");
    // Widened to 64 bits so the sum or difference cannot overflow; a result past the 32-bit range
    // matches no reading.
    const std::int64_t a = operand1;
    const std::int64_t b = operand2;
    // Any sign other than "-" adds.
    setCorrectResult(sign == "-" ? a - b : a + b);
    // Right-aligned with the units in column 5. The layout holds five characters; of a longer
    // operand only its last five stand in the grid, so nothing is written over the sign.
    for (const auto& [row, operand] : {std::pair{1, operand1}, std::pair{2, operand2}}) {
        const std::string text = std::to_string(operand);
        const int n = static_cast<int>(text.size());
        for (int i = 1; i <= n; ++i) {
            // Digit i of n goes to column 5 - n + i: 347 fills columns 3 to 5; for 1234567, i = 1
            // and 2 give columns -1 and 0 and are skipped, keeping the sign cell.
            const int col = 5 - n + i;
            if (col >= 1)
                setCell(col, row, text.substr(static_cast<std::size_t>(i - 1), 1));
        }
    }
}

bool AdditionGrid::enterable(int col, int row) const {
    // The carry and result cells right of column 0.
    return row >= 3 && col >= 1;
}

void AdditionGrid::keyTyped(char32_t ch) {
    // Enter wraps from column 1 to column 5; a digit in column 1 tries column 0, which the move
    // check refuses with "falsch".
    typeLeftwards(ch, 1);
}

std::int32_t AdditionGrid::readResult() const {
    std::int64_t sum = 0;
    std::int64_t weight = 10000;
    // Place values 10000 down to 1, so an empty cell between digits counts 0: "3", empty, "2" in
    // columns 3 to 5 read as 302.
    for (int col = 1; col <= 5; ++col, weight /= 10)
        sum += static_cast<std::int64_t>(readDigits(cell(col, 4))) * weight;
    if (sum > std::numeric_limits<std::int32_t>::max())
        return 0;
    return static_cast<std::int32_t>(sum);
}

std::string AdditionGrid::title() const {
    return sign() == "-" ? coreText("AidGrid", "Hilfsmittel:   Schriftliche Subtraktion")
                         : coreText("AidGrid", "Hilfsmittel:   Schriftliche Addition");
}

CellStyle AdditionGrid::style(int col, int row) const {
    CellStyle style;
    // Yellow marks the five result cells; the "=" in column 0 stays white.
    style.fill = row == 4 && col >= 1 ? kColorYellow : kColorWhite;
    if (row == 0) {
        style.fontFace = "Courier New";
        style.fontPoints = 9;
        style.fontColor = kColorBlack;
    } else if (row == 3) {
        style.fontPoints = 8;
        style.italic = true;
        style.fontColor = kColorBlue;
        style.hAlign = HAlign::Right;
    } else {
        style.fontPoints = 14;
        style.bold = true;
        style.fontColor = kColorBlack;
    }
    style.bar = row == 0 || row == 3;
    // Called last so the cursor's silver fill replaces the yellow.
    markCursor(style, col, row);
    return style;
}

// --- MultiplicationGrid
// ------------------------------------------------------------------------------

MultiplicationGrid::MultiplicationGrid(std::int32_t operand1, std::int32_t operand2,
                                       std::string_view sign)
    : AidGrid(operand1, operand2, sign) {
    const std::int64_t a = operand1;
    const std::int64_t b = operand2;
    // Formed in 64 bits; a product beyond the 32-bit range matches no reading.
    setCorrectResult(a * b);
    const std::string text1 = std::to_string(operand1);
    const std::string text2 = std::to_string(operand2);
    const int l1 = static_cast<int>(text1.size());
    const int l2 = static_cast<int>(text2.size());
    // One row for the task, one per digit of the second factor, a carry row and a result row: 347
    // • 85 gives 5 rows and 3 + 2 + 1 = 6 columns.
    std::vector<int> heights(static_cast<std::size_t>(l2 + 3), 30);
    heights.front() = 25;
    // Index l2 + 1 is carryRow(), rowCount - 2, kept lower for the small carry digits.
    heights[static_cast<std::size_t>(l2 + 1)] = 20;
    resize(l1 + l2 + 1, 30, std::move(heights));
    writeAcross(0, 0, text1);
    setCell(l1, 0, "\u2022");
    writeAcross(0, l1 + 1, text2);
    // The cursor starts on the last column of the first partial-product row, (5, 1) for 347 • 85.
    placeCursor(l1 + l2, 1);
}

bool MultiplicationGrid::enterable(int /*col*/, int row) const {
    // Every column of every row but the task row.
    return row >= 1;
}

void MultiplicationGrid::keyTyped(char32_t ch) {
    // firstCol 0: Enter wraps from column 0 to the last column.
    typeLeftwards(ch, 0);
}

std::int32_t MultiplicationGrid::readResult() const {
    // Gaps drop out in joinRow, so "2", empty, "5" reads 25, unlike the addition grid's place
    // values.
    return readDigits(joinRow(resultRow(), 0, colCount() - 1));
}

std::string MultiplicationGrid::title() const {
    return coreText("AidGrid", "Hilfsmittel:   Schriftliche Multiplikation");
}

CellStyle MultiplicationGrid::style(int col, int row) const {
    CellStyle style;
    style.fill = row == resultRow() ? kColorYellow : kColorWhite;
    markCursor(style, col, row);
    if (row == carryRow()) {
        style.fontPoints = 8;
        style.italic = true;
        style.fontColor = kColorBlue;
        style.hAlign = HAlign::Right;
    } else {
        style.fontPoints = 14;
        style.bold = true;
        style.fontColor = kColorBlack;
    }
    style.bar = row == 0 || row == carryRow();
    return style;
}

// --- DivisionGrid -------------------------------------------------------------------------------

DivisionGrid::DivisionGrid(std::int32_t operand1, std::int32_t operand2, std::string_view sign)
    : AidGrid(operand1, operand2, sign) {
    // A divisor of 0 has no quotient: -1 is matched by no reading (readings are never
    // negative) and no cell turns yellow.
    std::string quotientText;
    if (operand2 == 0) {
        setCorrectResult(-1);
    } else {
        // Dividing in 64 bits avoids overflow for INT32_MIN / -1; the quotient truncates towards
        // zero, so 17 : 5 expects 3.
        setCorrectResult(static_cast<std::int64_t>(operand1) / operand2);
        quotientText = std::to_string(correctResult());
    }
    const std::string text1 = std::to_string(operand1);
    const std::string text2 = std::to_string(operand2);
    dividendLength_ = static_cast<int>(text1.size());
    const int l2 = static_cast<int>(text2.size());
    // For 144 : 12 the ":" stands in column 3, the divisor in 4 and 5, "=" in 6 and the quotient
    // from column 7 = 3 + 2 + 2.
    quotientCol_ = dividendLength_ + l2 + 2;
    quotientLength_ = static_cast<int>(quotientText.size());
    std::vector<int> heights(12, 20);
    heights.front() = 25;
    // Twenty columns of 20 pixels, twelve rows of 20 with row 0 at 25.
    resize(20, 20, std::move(heights));
    // A task longer than the row is cut at column 19.
    writeAcross(0, 0, text1);
    setCell(dividendLength_, 0, ":");
    writeAcross(0, dividendLength_ + 1, text2);
    setCell(dividendLength_ + l2 + 1, 0, "=");
    // Without a quotient cell the cursor starts on the first free row instead.
    if (quotientCol_ < colCount())
        placeCursor(quotientCol_, 0);
    else
        placeCursor(0, 1);
}

bool DivisionGrid::enterable(int col, int row) const {
    // In row 0 only the cells from the quotient column on; every cell of the free rows.
    return row >= 1 || col >= quotientCol_;
}

void DivisionGrid::editKeyPressed(EditKey /*key*/) {
    // Delete and Backspace act alike: the cursor cell and every cell below it in that column are
    // emptied, the cursor stays, and "richtig" sounds whatever was cleared.
    for (int row = cursorRow(); row < rowCount(); ++row)
        setCell(cursorCol(), row, {});
    play(Sound::Right);
    // A quotient digit may have gone: the face follows every change of a result cell.
    updateFace();
}

void DivisionGrid::keyTyped(char32_t ch) {
    const int col = cursorCol();
    const int row = cursorRow();
    const int last = colCount() - 1;
    if (ch == kCharEnter) {
        // Enter steps right; at the last column only row 0 aims at column 0, through the move
        // check, and other rows do nothing.
        if (col < last)
            moveTo(col + 1, row);
        else if (row == 0)
            moveTo(0, row);
    } else if (isDigit(ch)) {
        // A digit fills the cell and steps right; at the last column the cursor stays.
        setCell(col, row, digitText(ch));
        if (col < last)
            moveTo(col + 1, row);
    } else if (ch == kCharBackspace) {
        // Backspace empties the cell and steps left.
        setCell(col, row, {});
        if (col > 0)
            moveTo(col - 1, row);
    } else {
        play(Sound::Wrong);
    }
    updateFace();
}

std::int32_t DivisionGrid::readResult() const {
    // Cells past the quotient's length count too, and gaps drop out; with the quotient column
    // beyond column 19 the join is empty and reads 0.
    return readDigits(joinRow(0, quotientCol_, colCount() - 1));
}

std::string DivisionGrid::title() const {
    return coreText("AidGrid", "Hilfsmittel:   Schriftliche Division");
}

CellStyle DivisionGrid::style(int col, int row) const {
    CellStyle style;
    // Yellow only on as many cells as the correct quotient has characters, so a zero divisor, with
    // no quotient text, has none.
    style.fill = row == 0 && col >= quotientCol_ && col < quotientCol_ + quotientLength_
                     ? kColorYellow
                     : kColorWhite;
    markCursor(style, col, row);
    style.fontPoints = row == 0 ? 12 : 10;
    style.bold = row == 0;
    style.vAlign = VAlign::Top;
    // Odd rows under the dividend's columns get a bar once a cell there holds text, underlining
    // what the child wrote.
    style.bar = row % 2 == 1 && col < dividendLength_ && !cell(col, row).empty();
    return style;
}

// --- the grid of each aid -----------------------------------------------------------------

std::unique_ptr<AidGrid> makeAidGrid(Aid aid, std::int32_t operand1, std::int32_t operand2,
                                     std::string_view sign) {
    switch (aid) {
    case Aid::Addition:
        return std::make_unique<AdditionGrid>(operand1, operand2, sign);
    case Aid::Multiplication:
        return std::make_unique<MultiplicationGrid>(operand1, operand2, sign);
    case Aid::Division:
        return std::make_unique<DivisionGrid>(operand1, operand2, sign);
    }
    // Reached only for a value outside the three enumerators, such as one cast from an integer.
    return nullptr;
}

} // namespace numerilo

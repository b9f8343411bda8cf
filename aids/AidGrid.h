// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grid models of the three written-calculation aids.
//
// Each aid window shows one grid of text cells on which the child works a task in writing:
// AdditionGrid (column addition and subtraction), MultiplicationGrid (written multiplication) and
// DivisionGrid (long division). A model holds the cells with their fixed contents from the task,
// the cursor, the rules for moving the cursor, typing and editing, the reading of the result cells
// and the look of every cell. The window paints only what the model says and forwards every key,
// click and edit to it. Sounds leave through the sound player, in the order in which the rules play
// them.
//
// Coordinates are (column, row) from 0, as on the screen: column 0 is on the left, row 0 on top.

#include "aids/Aid.h"
#include "common/Graphics.h"
#include "common/Sound.h"
#include "common/Translate.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace numerilo {

// The question asked when an aid is left with a number other than the correct result. Lines are
// separated by carriage return and line feed.
inline constexpr const char* kAidWarningText = NUMERILO_TRANSLATE(
    "AidWindow",
    "Warnung:\r\n\r\nDein Ergebnis könnte falsch sein!\r\n\r\nMöchtest du die Rechnung "
    "noch einmal prüfen?");
inline constexpr std::string_view kAidWarningCaption = "Numerilo";

enum class HAlign {
    Centre, // x = left + (width - text width) / 2
    Right,  // x = left + width - text width - 6
};

enum class VAlign {
    Centre, // y = top + (height - text height) / 2
    Top,    // y = top + 1: the text hangs from the top of the cell
};

inline constexpr Rgb kCursorFrameColor = kColorNavy;
inline constexpr int kCursorFrameWidth = 2;

// How one cell is drawn; on the cursor cell the cell editor shows its fill and frame.
struct CellStyle {
    Rgb fill = kColorWhite;
    std::string_view fontFace = "Arial";
    int fontPoints = 14; // points at 96 pixels per inch, see pointsToPixels
    bool bold = false;
    bool italic = false;
    std::optional<Rgb> fontColor; // empty: the window-text colour
    HAlign hAlign = HAlign::Centre;
    VAlign vAlign = VAlign::Centre;
    bool bar = false; // a black bar 3 pixels high along the bottom edge
    // The cursor cell: a frame kCursorFrameWidth pixels wide in kCursorFrameColor inside its
    // edge, so the child sees at once where a digit goes.
    bool cursorFrame = false;
    friend bool operator==(const CellStyle&, const CellStyle&) = default;
};

// Character height in pixels of a font of the given points on a 96-pixel-per-inch screen,
// rounded to the nearest pixel (14 points give 19 pixels).
int pointsToPixels(int points);

// Top left corner of a cell text of the given size in rect; halving truncates towards zero.
Point textOrigin(const CellStyle& style, const Rect& rect, int textWidth, int textHeight);

// The bar of a cell whose style asks for one: the lowest 3 pixels of rect, full width.
Rect barRect(const Rect& rect);

// The first column (or row) to show so that the cursor's column (row) lies wholly inside an
// extent of the given pixels. sizes are the widths (heights) of all columns (rows); each is
// followed by a grid line of lineWidth pixels. first is the one shown so far; the result
// changes it only as far as needed and always lies between 0 and cursor.
int firstVisible(const std::vector<int>& sizes, int lineWidth, int extent, int first, int cursor);

// The number a joined cell text spells: only the digits 0 to 9, at least one, and a value that
// fits a 32-bit signed number; anything else (empty, a sign, a letter, overflow) reads as 0.
std::int32_t readDigits(std::string_view text);

// The first character of a UTF-8 text (all its bytes); a stray byte counts as one character.
std::string_view firstCharacter(std::string_view text);

// Keys that move the cursor as the grid itself does.
enum class NavigationKey { Left, Right, Up, Down, Tab, BackTab };

// Keys the division grid sees before they become characters.
enum class EditKey { Delete, Backspace };

// Characters with a meaning in the key rules.
inline constexpr char32_t kCharEnter = U'\r';
inline constexpr char32_t kCharBackspace = U'\b';

// What the three grids share: cells, cursor, the move check, the sound player and the state of
// the laughing face. The rules that differ are virtual.
class AidGrid {
public:
    using SoundPlayer = std::function<void(Sound)>;

    virtual ~AidGrid() = default;

    int colCount() const { return colCount_; }
    int rowCount() const { return static_cast<int>(rowHeights_.size()); }
    int colWidth(int col) const { return colWidths_.at(col); }
    int rowHeight(int row) const { return rowHeights_.at(row); }
    const std::vector<int>& colWidths() const { return colWidths_; }
    const std::vector<int>& rowHeights() const { return rowHeights_; }
    bool contains(int col, int row) const;

    // The cell's text, empty or (in practice) one character. Outside the grid: empty.
    const std::string& cell(int col, int row) const;

    // The cursor cell, on which the cell editor stands.
    int cursorCol() const { return cursorCol_; }
    int cursorRow() const { return cursorRow_; }

    // Plays the rules' sounds; may be empty (silent).
    void setSoundPlayer(SoundPlayer playSound) { playSound_ = std::move(playSound); }

    // Whether moves are checked: off while the set-up places the cursor (every move passes
    // silently), on from then on.
    bool checksMoves() const { return checksMoves_; }
    void setChecksMoves(bool on) { checksMoves_ = on; }

    // Moves the cursor to (col, row), as a click or the program setting column and row does.
    // Nothing happens for the cursor cell itself or a cell outside the grid. While moves are
    // checked, an allowed cell sounds "richtig" and a refused one "falsch" and stays where it
    // is. True when the cursor moved.
    bool moveTo(int col, int row);
    // Arrow keys move one cell, Tab and Shift+Tab to the next and previous cell, wrapping
    // through the rows, when tabMoves(); nothing beyond the grid's edge.
    void navigate(NavigationKey key);
    // Tab and Shift+Tab move between cells.
    virtual bool tabMoves() const { return true; }

    // An editing key pressed before it becomes a character; only the division grid acts on it.
    virtual void editKeyPressed(EditKey /*key*/) {}
    // One typed character. Digits are '0' to '9' only.
    virtual void keyTyped(char32_t ch) = 0;
    // The cell editor changed the cursor cell's text to text (a paste, Delete); the cell keeps
    // only its first character.
    void setCursorCellText(std::string_view text);

    // The number the result cells spell, never negative, 0 when unreadable.
    virtual std::int32_t readResult() const = 0;
    // The correct result of the task. Kept in 64 bits, so a task whose result leaves the 32-bit
    // range can never be matched by a reading.
    std::int64_t correctResult() const { return correctResult_; }
    // Whether the laughing face shows: recomputed after every change of a cell, by a typed
    // character, an editing key or the cell editor.
    bool showsFace() const { return showsFace_; }

    // Reads the result cells into enteredResult(); when they differ from the correct result,
    // plays "falsch" and returns true: the window then asks kAidWarningText before it closes.
    bool checkResultOnClose();
    // The number read by the last checkResultOnClose().
    std::int32_t enteredResult() const { return enteredResult_; }

    // "Hilfsmittel:   Schriftliche Addition"
    virtual std::string title() const = 0;
    // "Aufgabe:  347 + 85 = ?"
    std::string taskText() const;

    virtual CellStyle style(int col, int row) const = 0;

protected:
    AidGrid(std::int32_t operand1, std::int32_t operand2, std::string_view sign);
    std::int32_t operand1() const { return operand1_; }
    std::int32_t operand2() const { return operand2_; }
    const std::string& sign() const { return sign_; }
    void setCorrectResult(std::int64_t result) { correctResult_ = result; }

    // May the child put the cursor on (col, row), for a cell inside the grid.
    virtual bool enterable(int col, int row) const = 0;
    void resize(int colCount, int colWidth, std::vector<int> rowHeights);
    void setCell(int col, int row, std::string_view text); // ignores cells outside the grid
    // Writes text into row from column firstCol on, one character a cell, within the grid.
    void writeAcross(int row, int firstCol, std::string_view text);
    // The set-up's cursor placement: unchecked, then moves are checked from here on.
    void placeCursor(int col, int row);
    void play(Sound sound) const;
    void updateFace() { showsFace_ = readResult() == correctResult_; }
    // The cursor cell looks the same in every grid: tinted silver and framed.
    void markCursor(CellStyle& style, int col, int row) const;
    // The typing rule of the grids written from the units leftwards: a digit or Backspace sets
    // the cell and moves one column left; Enter moves left and wraps from firstCol to the last
    // column; anything else sounds "falsch".
    void typeLeftwards(char32_t ch, int firstCol);
    // Joined texts of the cells of row from column firstCol to lastCol.
    std::string joinRow(int row, int firstCol, int lastCol) const;

private:
    // With moves checked, sounds whether the cursor may move to (col, row) and says so.
    bool allowMove(int col, int row);

    std::int32_t operand1_ = 0;
    std::int32_t operand2_ = 0;
    std::string sign_;
    int colCount_ = 0;
    std::vector<int> colWidths_;
    std::vector<int> rowHeights_;
    std::vector<std::string> cells_;
    int cursorCol_ = 0;
    int cursorRow_ = 0;
    bool checksMoves_ = false;
    SoundPlayer playSound_;
    std::int64_t correctResult_ = 0;
    std::int32_t enteredResult_ = 0;
    bool showsFace_ = false;
};

// Column addition and subtraction: 6 columns by 5 rows. Row 0 the place-value headings
// "ZT" to "E" in columns 1 to 5, rows 1 and 2 the operands right-aligned with the sign in
// column 0 of row 2, row 3 the carry row, row 4 the result row after "=". Only rows 3 and 4,
// columns 1 to 5, may be entered. The child types from the units leftwards.
class AdditionGrid final : public AidGrid {
public:
    AdditionGrid(std::int32_t operand1, std::int32_t operand2, std::string_view sign);

    void keyTyped(char32_t ch) override;
    // Row 4, columns 1 to 5, as a place-value number: an empty or unreadable cell counts 0.
    std::int32_t readResult() const override;
    std::string title() const override;
    CellStyle style(int col, int row) const override;

protected:
    bool enterable(int col, int row) const override;
};

// Written multiplication: L1 + L2 + 1 columns and L2 + 3 rows for factors of L1 and L2
// characters. Row 0 the task (first factor, "•", second factor), rows 1 to L2 the partial
// products, row L2 + 1 the carries, the last row the result. Every row but row 0 may be entered.
class MultiplicationGrid final : public AidGrid {
public:
    MultiplicationGrid(std::int32_t operand1, std::int32_t operand2, std::string_view sign);

    bool tabMoves() const override { return false; }
    void keyTyped(char32_t ch) override;
    // The last row's texts joined, empty cells dropping out, read by readDigits.
    std::int32_t readResult() const override;
    std::string title() const override;
    CellStyle style(int col, int row) const override;

    int carryRow() const { return rowCount() - 2; }
    int resultRow() const { return rowCount() - 1; }

protected:
    bool enterable(int col, int row) const override;
};

// Long division: a fixed 20 by 12 grid. Row 0 holds dividend, ":", divisor, "=" and from
// the quotient column (L1 + L2 + 2) on the quotient; the rows below are free, and what the
// child writes into an odd row under the dividend is underlined. The child writes from left to
// right.
class DivisionGrid final : public AidGrid {
public:
    DivisionGrid(std::int32_t operand1, std::int32_t operand2, std::string_view sign);

    // Delete and Backspace clear the cursor's column from the cursor downwards.
    void editKeyPressed(EditKey key) override;
    void keyTyped(char32_t ch) override;
    // Row 0 from the quotient column to column 19 joined, empty cells dropping out, read by
    // readDigits.
    std::int32_t readResult() const override;
    std::string title() const override;
    CellStyle style(int col, int row) const override;

    // The first quotient column; may lie beyond the grid for a task too long for it.
    int quotientCol() const { return quotientCol_; }
    // Digits of the correct quotient: as many yellow cells follow the quotient column.
    int quotientLength() const { return quotientLength_; }

protected:
    bool enterable(int col, int row) const override;

private:
    int dividendLength_ = 0;
    int quotientCol_ = 0;
    int quotientLength_ = 0;
};

// The grid model of aid for the task operand1 sign operand2.
std::unique_ptr<AidGrid> makeAidGrid(Aid aid, std::int32_t operand1, std::int32_t operand2,
                                     std::string_view sign);

} // namespace numerilo

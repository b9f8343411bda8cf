#include "aids/AidGrid.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace numerilo {

namespace {

constexpr std::string_view Headings[] = {"ZT", "T", "H", "Z", "E"};

bool IsDigit(char32_t ch) {
    return ch >= U'0' && ch <= U'9';
}

std::string DigitText(char32_t ch) {
    return std::string(1, static_cast<char>(ch));
}

} // namespace

int PointsToPixels(int points) {
    return (points * 96 + 36) / 72;
}

TPoint TextOrigin(const TCellStyle& style, const TRect& rect, int textWidth, int textHeight) {
    const int w = rect.Width();
    const int h = rect.Height();
    const int x = style.HAlign == THAlign::Right ? rect.Left + w - textWidth - 6
                                                 : rect.Left + (w - textWidth) / 2;
    const int y = style.VAlign == TVAlign::Top ? rect.Top + 1 : rect.Top + (h - textHeight) / 2;
    return {x, y};
}

TRect BarRect(const TRect& rect) {
    return {rect.Left, rect.Bottom - 3, rect.Right, rect.Bottom};
}

int FirstVisible(const std::vector<int>& sizes, int lineWidth, int extent, int first, int cursor) {
    if (cursor < 0 || cursor >= static_cast<int>(sizes.size()))
        return std::clamp(first, 0, std::max(0, static_cast<int>(sizes.size()) - 1));
    first = std::clamp(first, 0, cursor);
    auto span = [&](int from) {
        int pixels = 0;
        for (int i = from; i <= cursor; ++i)
            pixels += sizes[static_cast<std::size_t>(i)] + lineWidth;
        return pixels;
    };
    while (first < cursor && span(first) > extent)
        ++first;
    return first;
}

std::int32_t ReadDigits(std::string_view text) {
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return 0;
    return value;
}

std::string_view FirstCharacter(std::string_view text) {
    if (text.empty())
        return text;
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 1;
    if (lead >= 0xF0 && lead <= 0xF7)
        length = 4;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    // A lead byte whose continuation bytes are missing or wrong counts as one character.
    if (length > text.size())
        return text.substr(0, 1);
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            return text.substr(0, 1);
    return text.substr(0, length);
}

// --- TAidGrid -------------------------------------------------------------------------------

TAidGrid::TAidGrid(std::int32_t operand1, std::int32_t operand2, std::string_view sign)
    : Operand1(operand1), Operand2(operand2), Sign(sign) {}

void TAidGrid::Resize(int colCount, int colWidth, std::vector<int> rowHeights) {
    colCount_ = colCount;
    colWidths_.assign(static_cast<std::size_t>(colCount), colWidth);
    rowHeights_ = std::move(rowHeights);
    cells_.assign(static_cast<std::size_t>(colCount) * rowHeights_.size(), std::string());
    col_ = 0;
    row_ = 0;
}

bool TAidGrid::Contains(int col, int row) const {
    return col >= 0 && col < colCount_ && row >= 0 && row < RowCount();
}

const std::string& TAidGrid::Cell(int col, int row) const {
    static const std::string empty;
    if (!Contains(col, row))
        return empty;
    return cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(colCount_) +
                  static_cast<std::size_t>(col)];
}

void TAidGrid::SetCell(int col, int row, std::string_view text) {
    if (!Contains(col, row))
        return;
    cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(colCount_) +
           static_cast<std::size_t>(col)] = std::string(text);
}

void TAidGrid::WriteAcross(int row, int firstCol, std::string_view text) {
    int col = firstCol;
    while (!text.empty()) {
        const std::string_view ch = FirstCharacter(text);
        SetCell(col, row, ch);
        text.remove_prefix(ch.size());
        ++col;
    }
}

void TAidGrid::Play(std::string_view sound) const {
    if (OnSound)
        OnSound(sound);
}

bool TAidGrid::SelectCell(int col, int row) {
    if (Tag == 0)
        return true;
    const bool allowed = Contains(col, row) && Enterable(col, row);
    Play(allowed ? SoundRichtig : SoundFalsch);
    return allowed;
}

bool TAidGrid::MoveTo(int col, int row) {
    if (!Contains(col, row) || (col == col_ && row == row_))
        return false;
    if (!SelectCell(col, row))
        return false;
    col_ = col;
    row_ = row;
    return true;
}

void TAidGrid::PlaceCursor(int col, int row) {
    Tag = 0;
    MoveTo(col, row);
    Tag = 1;
}

void TAidGrid::Navigate(TNavKey key) {
    int col = col_;
    int row = row_;
    switch (key) {
    case TNavKey::Left:
        --col;
        break;
    case TNavKey::Right:
        ++col;
        break;
    case TNavKey::Up:
        --row;
        break;
    case TNavKey::Down:
        ++row;
        break;
    case TNavKey::Tab:
        if (!TabMoves())
            return;
        if (++col >= ColCount()) {
            col = 0;
            if (++row >= RowCount())
                row = 0;
        }
        break;
    case TNavKey::BackTab:
        if (!TabMoves())
            return;
        if (--col < 0) {
            col = ColCount() - 1;
            if (--row < 0)
                row = RowCount() - 1;
        }
        break;
    }
    MoveTo(col, row);
}

void TAidGrid::SetEditText(std::string_view text) {
    SetCell(col_, row_, FirstCharacter(text));
}

bool TAidGrid::CloseCheck() {
    EnteredResult = ReadResult();
    if (EnteredResult == Result)
        return false;
    Play(SoundFalsch);
    return true;
}

std::string TAidGrid::AufgabeText() const {
    return "Aufgabe:  " + std::to_string(Operand1) + " " + Sign + " " + std::to_string(Operand2) +
           " = ?";
}

std::string TAidGrid::JoinRow(int row, int firstCol, int lastCol) const {
    std::string joined;
    for (int col = std::max(firstCol, 0); col <= lastCol && col < ColCount(); ++col)
        joined += Cell(col, row);
    return joined;
}

void TAidGrid::KeyPressLeftwards(char32_t ch, int firstCol) {
    const int col = Col();
    const int row = Row();
    if (ch == CharEnter) {
        MoveTo(col <= firstCol ? ColCount() - 1 : col - 1, row);
    } else if (IsDigit(ch) || ch == CharBackspace) {
        SetCell(col, row, ch == CharBackspace ? std::string() : DigitText(ch));
        if (col > 0)
            MoveTo(col - 1, row);
    } else {
        Play(SoundFalsch);
    }
    UpdatePicture();
}

// --- TAddGrid -------------------------------------------------------------------------------

TAddGrid::TAddGrid(std::int32_t operand1, std::int32_t operand2, std::string_view sign)
    : TAidGrid(operand1, operand2, sign) {
    Resize(6, 40, {40, 40, 40, 25, 40});
    for (int col = 1; col <= 5; ++col)
        SetCell(col, 0, Headings[col - 1]);
    PlaceCursor(5, 4);
    SetCell(0, 2, Sign);
    SetCell(0, 4, "=");
    const std::int64_t a = operand1;
    const std::int64_t b = operand2;
    Result = Sign == "-" ? a - b : a + b;
    // Right-aligned with the units in column 5. The layout holds five characters; of a longer
    // operand only its last five stand in the grid, so nothing is written over the sign.
    for (const auto& [row, operand] : {std::pair{1, operand1}, std::pair{2, operand2}}) {
        const std::string text = std::to_string(operand);
        const int n = static_cast<int>(text.size());
        for (int i = 1; i <= n; ++i) {
            const int col = 5 - n + i;
            if (col >= 1)
                SetCell(col, row, text.substr(static_cast<std::size_t>(i - 1), 1));
        }
    }
}

bool TAddGrid::Enterable(int col, int row) const {
    return row >= 3 && col >= 1;
}

void TAddGrid::KeyPress(char32_t ch) {
    KeyPressLeftwards(ch, 1);
}

std::int32_t TAddGrid::ReadResult() const {
    std::int64_t sum = 0;
    std::int64_t weight = 10000;
    for (int col = 1; col <= 5; ++col, weight /= 10)
        sum += static_cast<std::int64_t>(ReadDigits(Cell(col, 4))) * weight;
    if (sum > std::numeric_limits<std::int32_t>::max())
        return 0;
    return static_cast<std::int32_t>(sum);
}

std::string TAddGrid::Title() const {
    return Sign == "-" ? "Hilfsmittel:   Schriftliche Subtraktion"
                       : "Hilfsmittel:   Schriftliche Addition";
}

TCellStyle TAddGrid::Style(int col, int row) const {
    TCellStyle style;
    style.Fill = row == 4 && col >= 1 ? ColorYellow : ColorWhite;
    if (row == 0) {
        style.FontFace = "Courier New";
        style.FontPoints = 9;
        style.FontColor = ColorBlack;
    } else if (row == 3) {
        style.FontPoints = 8;
        style.Italic = true;
        style.FontColor = ColorBlue;
        style.HAlign = THAlign::Right;
    } else {
        style.FontPoints = 14;
        style.Bold = true;
        style.FontColor = ColorBlack;
    }
    style.Bar = row == 0 || row == 3;
    return style;
}

// --- TMultGrid ------------------------------------------------------------------------------

TMultGrid::TMultGrid(std::int32_t operand1, std::int32_t operand2, std::string_view sign)
    : TAidGrid(operand1, operand2, sign) {
    const std::int64_t a = operand1;
    const std::int64_t b = operand2;
    Result = a * b;
    const std::string text1 = std::to_string(operand1);
    const std::string text2 = std::to_string(operand2);
    const int l1 = static_cast<int>(text1.size());
    const int l2 = static_cast<int>(text2.size());
    std::vector<int> heights(static_cast<std::size_t>(l2 + 3), 30);
    heights.front() = 25;
    heights[static_cast<std::size_t>(l2 + 1)] = 20;
    Resize(l1 + l2 + 1, 30, std::move(heights));
    WriteAcross(0, 0, text1);
    SetCell(l1, 0, "\u2022");
    WriteAcross(0, l1 + 1, text2);
    PlaceCursor(l1 + l2, 1);
}

bool TMultGrid::Enterable(int /*col*/, int row) const {
    return row >= 1;
}

void TMultGrid::KeyPress(char32_t ch) {
    KeyPressLeftwards(ch, 0);
}

std::int32_t TMultGrid::ReadResult() const {
    return ReadDigits(JoinRow(ResultRow(), 0, ColCount() - 1));
}

std::string TMultGrid::Title() const {
    return "Hilfsmittel:   Schriftliche Multiplikation";
}

TCellStyle TMultGrid::Style(int col, int row) const {
    TCellStyle style;
    style.Fill = row == ResultRow() ? ColorYellow : ColorWhite;
    if (col == Col() && row == Row())
        style.Fill = ColorSilver;
    if (row == CarryRow()) {
        style.FontPoints = 8;
        style.Italic = true;
        style.FontColor = ColorBlue;
        style.HAlign = THAlign::Right;
    } else {
        style.FontPoints = 14;
        style.Bold = true;
        style.FontColor = ColorBlack;
    }
    style.Bar = row == 0 || row == CarryRow();
    return style;
}

// --- TDivGrid -------------------------------------------------------------------------------

TDivGrid::TDivGrid(std::int32_t operand1, std::int32_t operand2, std::string_view sign)
    : TAidGrid(operand1, operand2, sign) {
    // A divisor of 0 has no quotient: Result -1 is matched by no reading (readings are never
    // negative) and no cell turns yellow.
    std::string quotientText;
    if (operand2 == 0) {
        Result = -1;
    } else {
        Result = static_cast<std::int64_t>(operand1) / operand2;
        quotientText = std::to_string(Result);
    }
    const std::string text1 = std::to_string(operand1);
    const std::string text2 = std::to_string(operand2);
    dividendLength_ = static_cast<int>(text1.size());
    const int l2 = static_cast<int>(text2.size());
    q_ = dividendLength_ + l2 + 2;
    quotientLength_ = static_cast<int>(quotientText.size());
    std::vector<int> heights(12, 20);
    heights.front() = 25;
    Resize(20, 20, std::move(heights));
    // A task longer than the row is cut at column 19.
    WriteAcross(0, 0, text1);
    SetCell(dividendLength_, 0, ":");
    WriteAcross(0, dividendLength_ + 1, text2);
    SetCell(dividendLength_ + l2 + 1, 0, "=");
    // Without a quotient cell the cursor starts on the first free row instead.
    if (q_ < ColCount())
        PlaceCursor(q_, 0);
    else
        PlaceCursor(0, 1);
}

bool TDivGrid::Enterable(int col, int row) const {
    return row >= 1 || col >= q_;
}

void TDivGrid::KeyDown(TKeyDown /*key*/) {
    for (int row = Row(); row < RowCount(); ++row)
        SetCell(Col(), row, {});
    Play(SoundRichtig);
}

void TDivGrid::KeyPress(char32_t ch) {
    const int col = Col();
    const int row = Row();
    const int last = ColCount() - 1;
    if (ch == CharEnter) {
        if (col < last)
            MoveTo(col + 1, row);
        else if (row == 0)
            MoveTo(0, row);
    } else if (IsDigit(ch)) {
        SetCell(col, row, DigitText(ch));
        if (col < last)
            MoveTo(col + 1, row);
    } else if (ch == CharBackspace) {
        SetCell(col, row, {});
        if (col > 0)
            MoveTo(col - 1, row);
    } else {
        Play(SoundFalsch);
    }
    UpdatePicture();
}

std::int32_t TDivGrid::ReadResult() const {
    return ReadDigits(JoinRow(0, q_, ColCount() - 1));
}

std::string TDivGrid::Title() const {
    return "Hilfsmittel:   Schriftliche Division";
}

TCellStyle TDivGrid::Style(int col, int row) const {
    TCellStyle style;
    style.Fill = row == 0 && col >= q_ && col < q_ + quotientLength_ ? ColorYellow : ColorWhite;
    if (col == Col() && row == Row())
        style.Fill = ColorSilver;
    style.FontPoints = row == 0 ? 12 : 10;
    style.Bold = row == 0;
    style.VAlign = TVAlign::Top;
    style.Bar = row % 2 == 1 && col < dividendLength_ && !Cell(col, row).empty();
    return style;
}

} // namespace numerilo

// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/WorksheetLayout.h"

#include "common/MakerInfo.h"
#include "common/PluralText.h"
#include "tasks/Series.h"
#include "tasks/TaskTypes.h"

#include <ctime>
#include <string_view>
#include <vector>

namespace numerilo {

namespace {

// The page frame all positions derive from (centimetres from the paper's top-left corner).
constexpr double kLeft = 2.5;
constexpr double kTop = 1.5;
constexpr double kRight = kLeft + 17;
constexpr double kBottom = kTop + 26;

constexpr int kThinPen = 1;  // quarter point
constexpr int kThickPen = 4; // one point

constexpr int kRowsPerColumn = 20;
constexpr int kRowsPerGroup = 5;
constexpr double kRowPitch = 0.9;

Font arial(int points) {
    return Font{"Arial", points, FontStyle::Normal, kColorBlack};
}

Pen pen(int width) {
    return Pen{width, kColorBlack, PenStyle::Solid};
}

constexpr int kGridFontSize = 14;
constexpr int kSmallestGridFontSize = 6;
constexpr double kPadding = 0.1;

// The name in the header: right-aligned at 19.0 cm and never left of 8.7 cm, clear of the
// title "Aufgabenblatt" (Arial 24 from 3.0 cm ends near 8.2 cm).
constexpr double kNameRight = kRight - 0.5;
constexpr double kNameLeftmost = kLeft + 6.2;
constexpr int kNameFontSize = 12;
constexpr int kSmallestNameFontSize = 8; // still readable on paper, as the margin line is
constexpr std::string_view kEllipsis = "\u2026";

// How far the top of a text moves down when its font shrinks from one size to another, so it
// keeps its baseline (Arial's ascent is 0.905 of the size).
double baselineShift(int fromSize, int toSize) {
    constexpr double kArialAscent = 0.905;
    constexpr double kCmPerPoint = 2.54 / 72;
    return kArialAscent * (fromSize - toSize) * kCmPerPoint;
}

// A number of the grid, right-aligned at x. A number wider than the room it has (the large
// products and quotients of some types) gets a smaller font, so it never runs into the sign
// or the "=" beside it; every other number keeps the grid font.
// Its top moves down by the smaller ascent, so it stands on the row's baseline.
void drawGridNumber(PageCanvas& c, double x, double y, const std::string& text, double room) {
    int size = kGridFontSize;
    while (size > kSmallestGridFontSize && c.textWidth(text) > room)
        c.setFont(arial(--size));
    c.drawTextRight(x, y + baselineShift(kGridFontSize, size), text);
    if (size != kGridFontSize)
        c.setFont(arial(kGridFontSize));
}

// True for a code point that belongs to the character before it: a combining mark of the
// combining blocks and of the common scripts' vowel signs and points, a joiner, a variation
// selector, an emoji modifier or tag.
bool extendsCharacter(char32_t c) {
    struct Range {
        char32_t first, last;
    };
    static constexpr Range kExtending[] = {
        {0x0300, 0x036F}, {0x0483, 0x0489},   {0x0591, 0x05BD},   {0x05BF, 0x05C7},
        {0x0610, 0x061A}, {0x064B, 0x065F},   {0x0670, 0x0670},   {0x06D6, 0x06ED},
        {0x0900, 0x0903}, {0x093A, 0x094F},   {0x0951, 0x0957},   {0x0962, 0x0963},
        {0x0E31, 0x0E31}, {0x0E34, 0x0E3A},   {0x0E47, 0x0E4E},   {0x1AB0, 0x1AFF},
        {0x1DC0, 0x1DFF}, {0x200C, 0x200D},   {0x20D0, 0x20FF},   {0xFE00, 0xFE0F},
        {0xFE20, 0xFE2F}, {0x1F3FB, 0x1F3FF}, {0xE0020, 0xE007F}, {0xE0100, 0xE01EF},
    };
    for (const Range& range : kExtending)
        if (c >= range.first && c <= range.last)
            return true;
    return false;
}

bool isRegionalIndicator(char32_t c) {
    return c >= 0x1F1E6 && c <= 0x1F1FF;
}

// Where each character of text begins, and its end: a character as a reader sees it, a letter
// with its marks, an emoji sequence joined by U+200D, a flag of two regional indicators.
std::vector<std::size_t> characterBounds(const std::string& text) {
    std::vector<std::size_t> bounds;
    char32_t previous = 0;
    int indicators = 0; // regional indicators in a row before this code point
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        const bool joined = extendsCharacter(c) || previous == 0x200D ||
                            (isRegionalIndicator(c) && indicators % 2 == 1);
        if (!joined || bounds.empty())
            bounds.push_back(i);
        indicators = isRegionalIndicator(c) ? indicators + 1 : 0;
        previous = c;
        i += length;
    }
    bounds.push_back(text.size());
    return bounds;
}

// The longest beginning of text, in whole characters and without trailing blanks, that
// followed by "…" fits room in the current font.
std::string cutToWidth(PageCanvas& c, const std::string& text, double room) {
    const std::vector<std::size_t> bounds = characterBounds(text);
    auto cut = [&](std::size_t characters) {
        std::string head = text.substr(0, bounds[characters]);
        while (!head.empty() && head.back() == ' ')
            head.pop_back();
        return head + std::string(kEllipsis);
    };
    std::size_t fits = 0;
    std::size_t tooMany = bounds.size() - 1;
    while (tooMany - fits > 1) {
        const std::size_t middle = (fits + tooMany) / 2;
        if (c.textWidth(cut(middle)) <= room)
            fits = middle;
        else
            tooMany = middle;
    }
    return cut(fits);
}

// The child's name right-aligned at 19.0 cm. A name too long for the room left of it gets a
// smaller font, down to a readable size, and beyond that is cut with "…".
void drawName(PageCanvas& c, const std::string& name) {
    const double room = kNameRight - kNameLeftmost;
    int size = kNameFontSize;
    c.setFont(arial(size));
    while (size > kSmallestNameFontSize && c.textWidth(name) > room)
        c.setFont(arial(--size));
    const std::string shown = c.textWidth(name) > room ? cutToWidth(c, name, room) : name;
    c.drawTextRight(kNameRight, kTop + 0.6 + baselineShift(kNameFontSize, size), shown);
}

} // namespace

std::string formatDate(const Date& date) {
    return std::to_string(date.day) + "." + std::to_string(date.month) + "." +
           std::to_string(date.year);
}

Date systemToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return Date{local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
}

WorksheetLayout::WorksheetLayout(const Series& series, PageCanvas& canvas, NamePrompt askName,
                                 Clock today)
    : webAddress(kMakerWebAddress), series_(series), canvas_(canvas), askName_(std::move(askName)),
      today_(today ? std::move(today) : Clock(systemToday)) {}

void WorksheetLayout::renderDocument(const std::string& documentName) {
    if (documentName == kWorksheetDocument)
        drawWorksheet();
}

void WorksheetLayout::drawWorksheet() {
    // The name is asked before anything is drawn and used exactly as typed.
    const std::string name = askName_ ? askName_() : std::string();
    PageCanvas& c = canvas_;

    c.setJobTitle(coreText("WorksheetLayout", kWorksheetDocument));
    c.setPaper(PaperSize::A4, Orientation::Portrait);

    // Header: title and name (or the prompt with a line to write it on).
    c.setFont(arial(24));
    c.drawTextLeft(kLeft + 0.5, kTop + 0.3, coreText("WorksheetLayout", kWorksheetDocument));
    if (!name.empty()) {
        drawName(c, name);
    } else {
        c.setFont(arial(12));
        c.drawTextRight(kLeft + 10, kTop + 0.6, coreText("WorksheetLayout", "Name:"));
        c.setPen(pen(kThinPen));
        c.drawLine(kLeft + 10.3, kTop + 1.2, kRight - 0.3, kTop + 1.2);
    }

    // What the child has done already, and the statistics of the series.
    const int solved = series_.solvedCount();
    const int count = Series::kTaskCount;
    if (solved > 0 && solved < count) {
        c.setFont(arial(10));
        const auto translated = translation("WorksheetLayout",
                                            "Du hast %n Aufgabe(n) am Computer gelöst. Bitte füll "
                                            "die restlichen Felder von Hand aus!",
                                            nullptr, solved);
        c.drawTextLeft(kLeft, kTop + 1.7,
                       translated ? *translated
                                  : "Du hast " + pluralText(solved, "Aufgabe", "Aufgaben") +
                                        " am Computer gelöst." +
                                        " Bitte füll die restlichen Felder von Hand aus!");
        c.drawTextRight(kRight - 3, kBottom - 0.9,
                        std::to_string(series_.tasks().size()) + " (" + std::to_string(solved) +
                            "/" + std::to_string(series_.givenUpCount()) + "/" +
                            std::to_string(series_.wrongTotal()) + ")");
    } else if (solved > 0 && solved >= count) {
        c.setFont(arial(10));
        c.drawTextLeft(
            kLeft, kTop + 1.7,
            coreText("WorksheetLayout",
                     "Herzlichen Glückwunsch. Du hast alle Aufgaben am Computer gelöst!"));
    }

    // Frames: header box and footer rule, outlines only.
    c.setPen(pen(kThickPen));
    c.setBrush(Brush{kColorGray, BrushStyle::Clear});
    c.drawRoundedRect(kLeft, kTop, kRight, kTop + 1.5, 0.4, 0.4);
    c.drawLine(kLeft, kBottom - 1, kRight, kBottom - 1);

    // Footer: task type and date; the program's name and address in the left margin.
    c.setFont(arial(12));
    c.drawTextLeft(kLeft, kBottom - 0.9, shownCaption(series_.generator().taskType()));
    c.drawTextRight(kRight, kBottom - 0.9, formatDate(today_()));
    c.setFont(arial(8));
    c.drawTextRotated(kLeft - 0.5, kBottom - 2.5, 90, "BKS Numerilo    " + webAddress);

    // The task grid: two columns of 20 rows, a framed group every five rows.
    c.setFont(arial(kGridFontSize));
    c.setPen(pen(kThinPen));
    double x0 = kLeft + 1.5;
    double y = kTop + 2.0;
    for (std::size_t i = 0; i < series_.tasks().size(); ++i) {
        const Task& task = series_.tasks()[i];
        if (i == kRowsPerColumn) {
            x0 = kLeft + 11.5;
            y = kTop + 2.0;
        }
        if (i % kRowsPerGroup == 0) {
            y += kRowPitch;
            c.setPen(pen(kThickPen));
            c.drawRoundedRect(x0 - 1.0, y - 0.3, x0 + 5.0, y + 4.5, 0.4, 0.4);
            c.setPen(pen(kThinPen));
        }
        const double signRight = x0 + 1.25 + c.textWidth(task.sign) / 2;
        const double equalsRight = x0 + 2.6 + c.textWidth("=");
        drawGridNumber(c, x0 + 0.5, y, std::to_string(task.operand1), 1.5 - kPadding);
        c.drawTextCentred(x0 + 1.25, y, task.sign);
        drawGridNumber(c, x0 + 2.4, y, std::to_string(task.operand2),
                       x0 + 2.4 - signRight - kPadding);
        c.drawTextLeft(x0 + 2.6, y, "=");
        if (task.solved || series_.solutionSheet())
            drawGridNumber(c, x0 + 4.3, y, std::to_string(task.result),
                           x0 + 4.3 - equalsRight - kPadding);
        else
            c.drawRectangle(x0 + 3.2, y - 0.1, x0 + 4.7, y + 0.7);
        y += kRowPitch;
    }

    if (series_.solutionSheet()) {
        c.setFont(arial(20));
        c.drawTextRotated(10.0, kBottom - 10, 90, coreText("WorksheetLayout", "Lösungsblatt"));
    }
}

} // namespace numerilo

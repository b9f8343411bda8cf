// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/LearningReport.h"

#include "record/LearningTexts.h"
#include "tasks/TaskTypes.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace numerilo {

namespace {

std::string utf8(const QString& text) {
    return text.toStdString();
}

Font arial(int points, FontStyle style = FontStyle::Normal) {
    return Font{"Arial", points, style, kColorBlack};
}

// Page margins in centimetres on A4: text runs from 2 to 19 cm.
constexpr double kLeft = 2.0;
constexpr double kRight = 19.0;
constexpr Rgb kNavy{0, 0, 128};
constexpr Rgb kGridGrey{200, 200, 200};

// Diagonal lines across a square cell, the mark of a hard fact.
void hatch(PageCanvas& c, double x, double y, double size) {
    c.setPen(Pen{2, kColorBlack, PenStyle::Solid});
    constexpr int kLines = 4;
    // Seven lines for kLines 4, the diagonals u + v = d for d from size/4 to 7 * size/4, each
    // clipped so both ends lie on the cell's border. With size 0.85 and i 6, d is 1.275 and the
    // line runs from the top edge at u 0.425 to the right edge 0.425 below the top.
    for (int i = 1; i <= 2 * kLines - 1; ++i) {
        // The line u + v = d, u measured from the cell's left edge, v up from its bottom.
        const double d = size * i / kLines;
        const double u1 = std::max(0.0, d - size);
        const double u2 = std::min(d, size);
        c.drawLine(x + u1, y + size - (d - u1), x + u2, y + size - (d - u2));
    }
}

void drawMap(const LearningOverview& o, PageCanvas& c, double top) {
    constexpr double cell = 0.85;
    constexpr double header = 0.6;
    // The row numbers take a 0.6 cm column; with ten 0.85 cm cells the grid spans 2.6 to 11.1 cm,
    // left of the hardest tasks at 12 cm.
    const double left = kLeft + header;
    c.setFont(arial(12, FontStyle::Bold));
    c.drawTextLeft(kLeft, top, utf8(LearningState::tr("Kleines Einmaleins")));
    // The heading takes 0.7 cm and the column numbers 0.6 cm above the grid; from top 3.7 the grid
    // runs from 5.0 to 13.5 cm.
    const double gridTop = top + 0.7 + header;
    c.setFont(arial(9, FontStyle::Bold));
    for (int i = 1; i <= LearningOverview::kMapSize; ++i) {
        c.drawTextCentred(left + (i - 0.5) * cell, gridTop - header + 0.12, std::to_string(i));
        c.drawTextCentred(kLeft + header / 2, gridTop + (i - 1) * cell + 0.22, std::to_string(i));
    }
    c.setFont(arial(9));
    for (int row = 1; row <= LearningOverview::kMapSize; ++row) {
        for (int column = 1; column <= LearningOverview::kMapSize; ++column) {
            const MapCell& fact = o.cell(row, column);
            const double x = left + (column - 1) * cell;
            const double y = gridTop + (row - 1) * cell;
            // The white outline separates neighbouring cells; the product is drawn after the
            // hatching so it stays on top.
            c.setPen(Pen{2, kColorWhite, PenStyle::Solid});
            c.setBrush(Brush{cellColour(fact), BrushStyle::Solid});
            c.drawRectangle(x, y, x + cell, y + cell);
            if (fact.hard)
                hatch(c, x, y, cell);
            c.drawTextCentred(x + cell / 2, y + 0.22, std::to_string(row * column));
        }
    }
    // The legend below.
    const double legendTop = gridTop + LearningOverview::kMapSize * cell + 0.3;
    // Twenty 0.2 cm strips make a 4 cm band; strip i is coloured as a fact asked 19 times and
    // right i times, so the last one is full green, and the pen of the same colour leaves no
    // border between strips.
    constexpr int kSteps = 20;
    for (int i = 0; i < kSteps; ++i) {
        const double x = left + i * 0.2;
        c.setPen(Pen{1, cellColour({kSteps - 1, i, false}), PenStyle::Solid});
        c.setBrush(Brush{cellColour({kSteps - 1, i, false}), BrushStyle::Solid});
        c.drawRectangle(x, legendTop, x + 0.2, legendTop + 0.35);
    }
    c.setFont(arial(8));
    c.drawTextLeft(left, legendTop + 0.4, utf8(LearningState::tr("selten sofort richtig")));
    c.drawTextRight(left + kSteps * 0.2, legendTop + 0.4, utf8(LearningState::tr("immer")));
    // The keys start 0.6 cm after the band: a grey square for never practised and, 0.5 cm below, a
    // hatched white one for hard; from top 3.7 they end at 14.65 cm, above the trend at 15.6.
    const double keyX = left + kSteps * 0.2 + 0.6;
    c.setPen(Pen{2, kColorBlack, PenStyle::Solid});
    c.setBrush(Brush{cellColour({}), BrushStyle::Solid});
    c.drawRectangle(keyX, legendTop, keyX + 0.35, legendTop + 0.35);
    c.drawTextLeft(keyX + 0.5, legendTop, utf8(LearningState::tr("noch nicht geübt")));
    c.setBrush(Brush{kColorWhite, BrushStyle::Solid});
    c.drawRectangle(keyX, legendTop + 0.5, keyX + 0.35, legendTop + 0.85);
    hatch(c, keyX, legendTop + 0.5, 0.35);
    c.drawTextLeft(keyX + 0.5, legendTop + 0.5, utf8(LearningState::tr("schwer")));
}

void drawHardest(const LearningOverview& o, PageCanvas& c, double top) {
    constexpr double left = 12.0;
    c.setFont(arial(12, FontStyle::Bold));
    c.drawTextLeft(left, top, utf8(LearningState::tr("Die schwersten Aufgaben")));
    c.setFont(arial(10));
    double y = top + 0.8;
    // Without hard tasks a short note stands in for the list; tasks follow 0.6 cm apart.
    if (o.hardest.empty())
        c.drawTextLeft(left, y, utf8(LearningState::tr("Keine – prima!")));
    for (const HardTask& task : o.hardest) {
        c.drawTextLeft(left, y, hardTaskText(task).toStdString());
        y += 0.6;
    }
}

void drawTrend(const LearningOverview& o, PageCanvas& c, double top) {
    c.setFont(arial(12, FontStyle::Bold));
    c.drawTextLeft(kLeft, top,
                   utf8(LearningState::tr("Sofort richtig an den letzten 30 Übungstagen")));
    // The axis labels take 1.4 cm; from top 15.6 the plot runs from 16.4 to 20.0 cm, above the
    // table by type at 21.
    constexpr double left = kLeft + 1.4;
    const double plotTop = top + 0.8;
    constexpr double height = 3.6;
    const double bottom = plotTop + height;
    c.setFont(arial(8));
    for (const int percent : {0, 25, 50, 75, 100}) {
        const double y = bottom - height * percent / 100.0;
        // The 0 % line is the thicker black base line, the others grey; only 0, 50 and 100 % get a
        // label.
        c.setPen(
            Pen{percent == 0 ? 3 : 1, percent == 0 ? kColorBlack : kGridGrey, PenStyle::Solid});
        c.drawLine(left, y, kRight, y);
        if (percent % 50 == 0)
            c.drawTextRight(
                left - 0.15, y - 0.17,
                QCoreApplication::translate("LearningState", "%1 %").arg(percent).toStdString());
    }
    const int count = static_cast<int>(o.days.size());
    if (count == 0)
        return;
    // One day is centred; more spread from 0.2 cm inside both ends: three days at 3.6, 11.2 and
    // 18.8 cm.
    const auto xOf = [&](int i) {
        return count == 1 ? (left + kRight) / 2
                          : left + 0.2 + (kRight - left - 0.4) * i / (count - 1);
    };
    const auto yOf = [&](int i) {
        const DayFigures& day = o.days[static_cast<std::size_t>(i)];
        return bottom - height * percentOf(day.rightFirstTry, day.tasks) / 100.0;
    };
    c.setPen(Pen{6, kNavy, PenStyle::Solid});
    // The line is drawn as segments between neighbouring days, then each day gets a filled navy
    // dot 0.14 cm across with rounded corners.
    for (int i = 1; i < count; ++i)
        c.drawLine(xOf(i - 1), yOf(i - 1), xOf(i), yOf(i));
    c.setBrush(Brush{kNavy, BrushStyle::Solid});
    c.setPen(Pen{1, kNavy, PenStyle::Solid});
    constexpr double dot = 0.07;
    for (int i = 0; i < count; ++i)
        c.drawRoundedRect(xOf(i) - dot, yOf(i) - dot, xOf(i) + dot, yOf(i) + dot, 2 * dot, 2 * dot);
    // The days below: the first, the last and about every sixth between.
    const int every = std::max(1, (count + 5) / 6);
    for (int i = 0; i < count; ++i) {
        if (i % every != 0 && i != count - 1)
            continue;
        // The last day is left out when it lies less than half a step after the previous label: 27
        // days give every 5 and day 26 is only 1 after day 25, so it has no label; with 30 days
        // day 29 is 4 after 25 and keeps it.
        if (i == count - 1 && i % every != 0 && i - (i / every) * every < every / 2)
            continue; // too close to the one before
        c.drawTextCentred(xOf(i), bottom + 0.12,
                          shortDayText(o.days[static_cast<std::size_t>(i)].day));
    }
}

void drawTypes(const LearningOverview& o, PageCanvas& c, double top) {
    c.setFont(arial(12, FontStyle::Bold));
    c.drawTextLeft(kLeft, top, utf8(LearningState::tr("Nach Aufgabenart")));
    // Right edges of the four number columns; index 0 is unused, as the caption is left-aligned at
    // kLeft.
    const std::array<double, 5> rights{0, 12.0, 14.2, 16.6, kRight};
    const auto row = [&](double y, const std::array<std::string, 5>& cells) {
        c.drawTextLeft(kLeft, y, cells[0]);
        for (std::size_t i = 1; i < cells.size(); ++i)
            c.drawTextRight(rights[i], y, cells[i]);
    };
    double y = top + 0.8;
    c.setFont(arial(9, FontStyle::Bold));
    row(y, {utf8(LearningState::tr("Aufgabenart")), utf8(LearningState::tr("Serien")),
            utf8(LearningState::tr("Aufgaben")), utf8(LearningState::tr("Sofort richtig")),
            utf8(LearningState::tr("Zeit je Aufgabe"))});
    y += 0.55;
    c.setPen(Pen{2, kColorBlack, PenStyle::Solid});
    c.drawLine(kLeft, y - 0.08, kRight, y - 0.08);
    c.setFont(arial(9));
    // As many rows as the page holds: the most practised types.
    constexpr double kLastRow = 27.0;
    std::vector<TypeFigures> types = o.types;
    // Most practised types first; the stable sort keeps the record's order among types with equal
    // task counts.
    std::stable_sort(types.begin(), types.end(),
                     [](const TypeFigures& a, const TypeFigures& b) { return a.tasks > b.tasks; });
    // Rows are 0.5 cm apart down to 27 cm; from top 21 the first row is at 22.35, so 9 fit. When
    // more types exist, one row goes to the "… und N weitere" line: 12 types show 8 and then "…
    // und 4 weitere".
    const int fits = static_cast<int>((kLastRow - y) / 0.5);
    const int shown = std::min<int>(static_cast<int>(types.size()),
                                    static_cast<int>(types.size()) > fits ? fits - 1 : fits);
    for (int i = 0; i < shown; ++i) {
        const TypeFigures& t = types[static_cast<std::size_t>(i)];
        row(y, {shownCaption(t.taskType), std::to_string(t.series), std::to_string(t.tasks),
                percentText(t.rightFirstTry, t.tasks).toStdString(),
                secondsText(t.medianMs).toStdString()});
        y += 0.5;
    }
    if (shown < static_cast<int>(types.size()))
        c.drawTextLeft(kLeft, y,
                       QCoreApplication::translate("LearningState", "… und %1 weitere")
                           .arg(static_cast<int>(types.size()) - shown)
                           .toStdString());
}

// The page's title and, at the right, the date ("Stand: 18.12.2026").
void drawHeading(PageCanvas& c, const std::string& title, const std::string& date) {
    c.setFont(arial(20, FontStyle::Bold));
    c.drawTextLeft(kLeft, 1.6, title);
    c.setFont(arial(10));
    if (!date.empty())
        c.drawTextRight(kRight, 1.9,
                        QCoreApplication::translate("LearningState", "Stand: %1")
                            .arg(QString::fromStdString(date))
                            .toStdString());
}

// The text cut with "…" to fit width centimetres in the current font.
std::string fitted(PageCanvas& c, const std::string& text, double width) {
    // Characters are dropped from the end one at a time, with whitespace before the "…" trimmed,
    // until the text fits in the canvas's current font, so the font must be set first; if not even
    // one character fits, "…" alone is returned.
    if (c.textWidth(text) <= width)
        return text;
    const QString whole = QString::fromStdString(text);
    for (qsizetype keep = whole.size() - 1; keep > 0; --keep) {
        const std::string cut = (whole.left(keep).trimmed() + QStringLiteral("…")).toStdString();
        if (c.textWidth(cut) <= width)
            return cut;
    }
    return "…";
}

} // namespace

std::string hardestFactsText(const LearningOverview& overview, int count) {
    // Joins the first count hard tasks as "operand1 sign operand2", separated by ", "; a count of
    // 0 or less gives an empty text.
    std::string text;
    for (const HardTask& task : overview.hardest) {
        if (count-- <= 0)
            break;
        text += (text.empty() ? "" : ", ") + std::to_string(task.operand1) + " " + task.sign + " " +
                std::to_string(task.operand2);
    }
    return text;
}

void drawClassOverview(const std::vector<ClassChild>& children, const std::string& date,
                       RecordingCanvas& c) {
    c.setJobTitle(utf8(LearningState::tr("Lernstand der Klasse")));
    c.setPaper(PaperSize::A4, Orientation::Portrait);
    // Left edges of name, type and tasks; right edges of the three numbers.
    constexpr double kType = 11.3;
    constexpr double kFacts = 15.7;
    constexpr std::array<double, 3> kNumbers{7.0, 8.7, 10.9};
    constexpr double kRowHeight = 0.6;
    constexpr double kFirstRow = 4.4;
    constexpr double kLastRow = 27.5;
    // Starting y at kLastRow makes the first child open a page with heading and column heads;
    // newPage is only called from the second page on.
    double y = kLastRow; // a page is begun before the first row
    bool firstPage = true;
    for (const ClassChild& child : children) {
        // Rows are 0.6 cm apart from 4.4 cm, and a new page begins when the next row would pass
        // 27.5 cm, so 38 children fit on a page.
        if (y + kRowHeight > kLastRow) {
            if (!firstPage)
                c.newPage();
            firstPage = false;
            drawHeading(c, utf8(LearningState::tr("Lernstand der Klasse")), date);
            c.setFont(arial(9, FontStyle::Bold));
            const double head = 3.4;
            c.drawTextLeft(kLeft, head, utf8(LearningState::tr("Name")));
            c.drawTextRight(kNumbers[0], head, utf8(LearningState::tr("Serien")));
            c.drawTextRight(kNumbers[1], head, utf8(LearningState::tr("Aufgaben")));
            c.drawTextRight(kNumbers[2], head, utf8(LearningState::tr("Sofort richtig")));
            c.drawTextLeft(kType, head, utf8(LearningState::tr("Schwerste Aufgabenart")));
            c.drawTextLeft(kFacts, head, utf8(LearningState::tr("Schwerste Aufgaben")));
            c.setPen(Pen{2, kColorBlack, PenStyle::Solid});
            c.drawLine(kLeft, head + 0.55, kRight, head + 0.55);
            c.setFont(arial(9));
            y = kFirstRow;
        }
        // Each child must carry an overview, as it is dereferenced without a check.
        const LearningOverview& o = *child.overview;
        const TypeFigures* hardest = o.hardestType();
        // The name is cut to 3.7 cm, ending 1.3 cm before the Serien column's right edge; the
        // hardest type is cut to 4.1 cm and the first three hard tasks to 3.3 cm.
        c.drawTextLeft(kLeft, y, fitted(c, child.name, kNumbers[0] - 1.3 - kLeft));
        c.drawTextRight(kNumbers[0], y, std::to_string(o.series));
        c.drawTextRight(kNumbers[1], y, std::to_string(o.tasks));
        c.drawTextRight(kNumbers[2], y, percentText(o.rightFirstTry, o.tasks).toStdString());
        // A child whose types all have no tasks gets no hardest type.
        if (hardest)
            c.drawTextLeft(kType, y,
                           fitted(c, shownCaption(hardest->taskType), kFacts - kType - 0.3));
        c.drawTextLeft(kFacts, y, fitted(c, hardestFactsText(o, 3), kRight - kFacts));
        c.setPen(Pen{1, kGridGrey, PenStyle::Solid});
        c.drawLine(kLeft, y + kRowHeight - 0.08, kRight, y + kRowHeight - 0.08);
        y += kRowHeight;
    }
    // An empty class still gets a page with the heading.
    if (children.empty())
        drawHeading(c, utf8(LearningState::tr("Lernstand der Klasse")), date);
}

void drawLearningReport(const LearningOverview& overview, const std::string& name,
                        const std::string& date, PageCanvas& c) {
    c.setJobTitle(utf8(LearningState::tr("Lernstand")));
    c.setPaper(PaperSize::A4, Orientation::Portrait);
    drawHeading(c, utf8(LearningState::tr("Lernstand")) + (name.empty() ? "" : " – " + name), date);
    // Without any recorded task only the heading and a note are drawn.
    if (overview.empty()) {
        c.setFont(arial(12));
        c.drawTextLeft(kLeft, 3.2, utf8(LearningState::tr("Noch keine Aufgaben aufgezeichnet.")));
        return;
    }
    c.setFont(arial(11));
    c.drawTextLeft(kLeft, 2.7, summaryText(overview).toStdString());
    // Map and hardest tasks share the band from 3.7 cm, the map on the left and the list at 12 cm;
    // trend and table by type follow lower down.
    drawMap(overview, c, 3.7);
    drawHardest(overview, c, 3.7);
    drawTrend(overview, c, 15.6);
    drawTypes(overview, c, 21.0);
}

} // namespace numerilo

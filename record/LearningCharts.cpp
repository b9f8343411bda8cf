// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/LearningCharts.h"

#include "record/LearningOverview.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

namespace numerilo {

namespace {

// Ink serves text, axes and frames, the grey the trend's grid lines, and the navy the trend line,
// its dots and the focus frame of a map cell.
const QColor kInk(0, 0, 0);
const QColor kGrid(200, 200, 200);
const QColor kLine(0, 0, 128); // navy

} // namespace

QColor toQColor(Rgb colour) {
    return QColor(colour.red, colour.green, colour.blue);
}

// Strokes run at 45 degrees from (x, bottom) to (x + height, top), 6 px apart. Starting one rect
// height left of the rect lets the first strokes still reach its lower left corner, and the clip
// cuts each stroke to the rect: for a 14 px square at x 0 they start at -14, -8, -2, 4 and 10. The
// half-transparent black lets the fill show through, and save and restore hand the painter back
// with its old clip and pen.
void paintHardHatching(QPainter& painter, const QRectF& rect) {
    painter.save();
    painter.setClipRect(rect);
    painter.setPen(QPen(QColor(0, 0, 0, 150), 1.2));
    const double step = 6;
    for (double x = rect.left() - rect.height(); x < rect.right(); x += step)
        painter.drawLine(QPointF(x, rect.bottom()), QPointF(x + rect.height(), rect.top()));
    painter.restore();
}

TrendChart::TrendChart(QWidget* parent) : QWidget(parent) {}

// The accessible description carries the same figures as text, one "day: share %" per day, rounded
// as percentOf does (7 of 9 gives 78); update() only schedules a repaint.
void TrendChart::setDays(std::vector<DayFigures> days) {
    days_ = std::move(days);
    QStringList spoken;
    for (const DayFigures& day : days_)
        spoken << tr("%1: %2 %")
                      .arg(QString::fromStdString(shortDayText(day.day)))
                      .arg(percentOf(day.rightFirstTry, day.tasks));
    setAccessibleDescription(
        days_.empty() ? tr("Noch keine Übungstage")
                      : tr("Anteil sofort richtig je Übungstag: %1").arg(spoken.join(", ")));
    update();
}

void TrendChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::white);
    QFont small = font();
    small.setPixelSize(11);
    painter.setFont(small);
    const QFontMetrics metrics(small);
    // The left margin fits the widest axis label, "100 %", plus 8 px; below the plot stays room
    // for one line of day texts plus 10 px.
    const double left = metrics.horizontalAdvance(QStringLiteral("100 %")) + 8;
    const QRectF plot(left, 8, width() - left - 12, height() - 8 - metrics.height() - 10);

    // The shares 0, 50 and 100 % as lines across.
    for (const int percent : {0, 25, 50, 75, 100}) {
        const double y = plot.bottom() - plot.height() * percent / 100.0;
        painter.setPen(QPen(kGrid, 1));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        // All five shares get a grey line, but only 0, 50 and 100 % a label, right-aligned 6 px
        // before the plot and centred on its line.
        if (percent % 50 != 0)
            continue;
        painter.setPen(kInk);
        painter.drawText(QRectF(0, y - metrics.height() / 2.0, left - 6, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, tr("%1 %").arg(percent));
    }
    painter.setPen(QPen(kInk, 1));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    if (days_.empty())
        return;

    const int count = static_cast<int>(days_.size());
    // A single day sits at the plot's centre; more days spread evenly from 6 px inside the left
    // edge to 6 px inside the right, so three days fall at left + 6, the centre and right - 6. The
    // height uses the rounded percentOf share, as the texts do.
    const auto pointOf = [&](int i) {
        const double x = count == 1 ? plot.center().x()
                                    : plot.left() + 6 + (plot.width() - 12) * i / (count - 1);
        const double share = percentOf(days_[static_cast<std::size_t>(i)].rightFirstTry,
                                       days_[static_cast<std::size_t>(i)].tasks) /
                             100.0;
        return QPointF(x, plot.bottom() - plot.height() * share);
    };
    QPainterPath line;
    for (int i = 0; i < count; ++i) {
        if (i == 0)
            line.moveTo(pointOf(i));
        else
            line.lineTo(pointOf(i));
    }
    painter.setPen(QPen(kLine, 2));
    painter.drawPath(line);
    painter.setBrush(kLine);
    for (int i = 0; i < count; ++i)
        painter.drawEllipse(pointOf(i), 2.8, 2.8);

    // The days below: the first, the last and about every sixth between, as far as they fit.
    painter.setPen(kInk);
    // every is count / 6 rounded up: 30 days give 5, so days 0, 5, 10, 15, 20, 25 and the last,
    // 29, are candidates.
    const int every = std::max(1, (count + 5) / 6);
    double lastRight = -1e9;
    for (int i = 0; i < count; ++i) {
        if (i % every != 0 && i != count - 1)
            continue;
        const QString text =
            QString::fromStdString(shortDayText(days_[static_cast<std::size_t>(i)].day));
        const double width = metrics.horizontalAdvance(text);
        // A label is centred under its dot but shifted to stay inside the widget; one starting
        // less than 6 px after the previous label's end is dropped, the last day's too.
        const double x = std::clamp(pointOf(i).x() - width / 2, 0.0, this->width() - width);
        if (x < lastRight + 6)
            continue;
        painter.drawText(QPointF(x, plot.bottom() + 6 + metrics.ascent()), text);
        lastRight = x + width;
    }
}

MapLegend::MapLegend(QWidget* parent) : QWidget(parent) {}

void MapLegend::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont small = font();
    small.setPixelSize(11);
    painter.setFont(small);
    const QFontMetrics metrics(small);
    const double box = 14;

    // A band from never to always right at the first try.
    const QRectF band(0, 4, 150, box);
    // Step i is coloured as a fact asked 150 times and right i times, so the shares run from 0 to
    // 149/150; each strip is 1.5 px wide and overlaps the next, leaving no gap between them.
    for (int i = 0; i < 150; ++i) {
        const MapCell cell{150, i, false};
        painter.fillRect(QRectF(band.left() + i, band.top(), 1.5, box), toQColor(cellColour(cell)));
    }
    painter.setPen(kInk);
    painter.drawRect(band);
    painter.drawText(QPointF(0, band.bottom() + 4 + metrics.ascent()), tr("selten sofort richtig"));
    const QString always = tr("immer");
    painter.drawText(QPointF(band.right() - metrics.horizontalAdvance(always),
                             band.bottom() + 4 + metrics.ascent()),
                     always);

    const auto swatch = [&](double x, double y, const QColor& colour, bool hard,
                            const QString& text) {
        const QRectF square(x, y, box, box);
        painter.fillRect(square, colour);
        if (hard)
            paintHardHatching(painter, square);
        painter.setPen(kInk);
        painter.drawRect(square);
        // The baseline centres the text on the square: with box 14, ascent 10 and descent 3 it
        // lies 10.5 px below the square's top.
        painter.drawText(QPointF(x + box + 5, y + (box + metrics.ascent() - metrics.descent()) / 2),
                         text);
    };
    // A default MapCell has asked 0, so cellColour gives the grey of a fact never practised.
    swatch(170, 4, toQColor(cellColour(MapCell{})), false, tr("noch nicht geübt"));
    swatch(170, 24, QColor(Qt::white), true, tr("schwer"));
}

void MapCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    painter->save();
    // Shrinking the cell by half a pixel on each side leaves a one-pixel seam between neighbouring
    // cells; the product is drawn last so it lies over the hatching and the focus frame.
    const QRectF cell = QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5);
    painter->fillRect(cell, index.data(kColourRole).value<QColor>());
    if (index.data(kHardRole).toBool())
        paintHardHatching(*painter, cell);
    if (option.state & QStyle::State_HasFocus) {
        painter->setPen(QPen(kLine, 2));
        painter->drawRect(cell.adjusted(1, 1, -1, -1));
    }
    painter->setPen(kInk);
    painter->drawText(cell, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
    painter->restore();
}

} // namespace numerilo

// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures of the Lernstand window, painted with QPainter on their own light ground (so a
// dark desktop scheme leaves them readable) and sharp at every device pixel ratio: the trend
// line, the legend of the times-table map and the map's cells.

#include "common/Graphics.h"
#include "record/Record.h"

#include <QColor>
#include <QStyledItemDelegate>
#include <QWidget>

#include <vector>

namespace numerilo {

QColor toQColor(Rgb colour);

// The share right at the first try per day of practice, oldest left, as a line with its dots,
// the shares on the left axis and the days below.
class TrendChart : public QWidget {
    Q_OBJECT

public:
    explicit TrendChart(QWidget* parent = nullptr);
    void setDays(std::vector<DayFigures> days);
    const std::vector<DayFigures>& days() const { return days_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<DayFigures> days_;
};

// What the colours and the hatching of the map mean.
class MapLegend : public QWidget {
    Q_OBJECT

public:
    explicit MapLegend(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Paints a map cell: its colour, the product, and diagonal hatching when the fact is hard.
class MapCellDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    // The item data roles the window fills.
    static constexpr int kColourRole = Qt::UserRole;
    static constexpr int kHardRole = Qt::UserRole + 1;

    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

// Fills a rectangle with the pattern that marks a hard fact.
void paintHardHatching(QPainter& painter, const QRectF& rect);

} // namespace numerilo

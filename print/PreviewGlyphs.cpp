// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PreviewGlyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace numerilo {

namespace {

// Every icon is a 20-pixel square, and the coordinates below are pixels in it.
constexpr int kGlyphSize = 20;

// A sheet of paper with a folded corner, the base of the zoom pictures.
void drawSheet(QPainter& p, QRectF r) {
    QPainterPath path;
    // The corner fold is a third of the width: a 13-wide sheet loses about 4.3 pixels from each
    // edge at the top right.
    const double fold = r.width() / 3;
    path.moveTo(r.topLeft());
    path.lineTo(r.right() - fold, r.top());
    path.lineTo(r.right(), r.top() + fold);
    path.lineTo(r.bottomRight());
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(path);
    // These two lines draw the edges of the turned-down flap inside the cut corner.
    p.drawLine(QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold));
    p.drawLine(QPointF(r.right() - fold, r.top() + fold), QPointF(r.right(), r.top() + fold));
}

void drawArrow(QPainter& p, bool left) {
    QPolygonF triangle;
    // The tip is at x 5 for left and 15 for right; both triangles span y 4 to 16 about the middle
    // row 10.
    if (left)
        triangle << QPointF(13, 4) << QPointF(5, 10) << QPointF(13, 16);
    else
        triangle << QPointF(7, 4) << QPointF(15, 10) << QPointF(7, 16);
    p.setBrush(QColor(40, 90, 170));
    p.drawPolygon(triangle);
}

} // namespace

QIcon previewIcon(PreviewGlyph glyph) {
    QPixmap pixmap(kGlyphSize, kGlyphSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The default outline pen; cases that need another one set their own.
    p.setPen(QPen(QColor(50, 50, 50), 1.2));
    switch (glyph) {
    case PreviewGlyph::Close:
        p.setPen(QPen(QColor(190, 40, 40), 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(5, 5), QPointF(15, 15));
        p.drawLine(QPointF(15, 5), QPointF(5, 15));
        break;
    case PreviewGlyph::Print:
        // The sheet is drawn first, so the printer body painted after it covers its lower edge.
        drawSheet(p, QRectF(6, 2.5, 8, 7));
        p.setBrush(QColor(150, 150, 160));
        p.drawRoundedRect(QRectF(2.5, 8.5, 15, 7), 1.5, 1.5);
        p.setBrush(Qt::white);
        // The white output slot reaches below the body's bottom edge.
        p.drawRect(QRectF(5.5, 13, 9, 4.5));
        p.setPen(QPen(QColor(60, 160, 60), 1.6));
        p.drawPoint(QPointF(15, 10.8));
        break;
    case PreviewGlyph::PreviousPage:
        drawArrow(p, true);
        break;
    case PreviewGlyph::NextPage:
        drawArrow(p, false);
        break;
    case PreviewGlyph::Zoom100: {
        drawSheet(p, QRectF(3.5, 2.5, 13, 15));
        QFont font("Arial");
        font.setPixelSize(7);
        font.setBold(true);
        p.setFont(font);
        // The 7-pixel bold label is centred in the lower part of the sheet.
        p.drawText(QRectF(3.5, 6, 13, 10), Qt::AlignCenter, "1:1");
        break;
    }
    case PreviewGlyph::ZoomWidth:
        drawSheet(p, QRectF(3.5, 2.5, 13, 15));
        p.setPen(QPen(QColor(40, 90, 170), 1.4));
        // A line across the sheet with a head at each end, pointing to both sides.
        p.drawLine(QPointF(5, 11), QPointF(15, 11));
        p.drawLine(QPointF(5, 11), QPointF(7.5, 8.5));
        p.drawLine(QPointF(5, 11), QPointF(7.5, 13.5));
        p.drawLine(QPointF(15, 11), QPointF(12.5, 8.5));
        p.drawLine(QPointF(15, 11), QPointF(12.5, 13.5));
        break;
    case PreviewGlyph::ZoomPage:
        drawSheet(p, QRectF(5.5, 2.5, 9, 15));
        p.setPen(QPen(QColor(40, 90, 170), 1.2));
        // No brush, so the frame around the narrow sheet stays an outline and does not cover it.
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(2.5, 1.5, 15, 17));
        break;
    }
    // The painter is ended before the pixmap is turned into an icon.
    p.end();
    return QIcon(pixmap);
}

} // namespace numerilo

// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's board and outline for a screen's device pixel ratio, and the pictures of
// the window with as many pixels as that screen shows.
//
// The board picture is also the window's shape: every pixel that is not the mask colour
// (yellow) belongs to the window. At a ratio of 1 Qt's mask is exact. At other ratios Qt's
// mask, which counts logical pixels, gets every logical pixel the board touches, and the
// window system gets the exact outline in device pixels (deviceShape).
//
// Where the window system composes windows (Wayland, X11 with a compositing manager) the window
// can be translucent instead: the board is then painted with its own soft edge (Edge::Soft,
// from the SVG source at the screen's exact size, with alpha), and the mask only takes every
// logical pixel the board touches, for the clicks and for an X server that cuts the window.

#include <QByteArray>
#include <QImage>
#include <QRegion>
#include <QSize>
#include <QString>

namespace numerilo {

// A picture of `logical` size for a screen of the given device pixel ratio: the picture made
// for 1x (NAME.png from assets/render.sh, prepared at build time) or 2x (NAME@2x.png), or the SVG
// source rendered at the exact size for other ratios.
QImage pictureFor(const QString& png, const QString& svg, QSize logical, qreal ratio);

class BoardShape {
public:
    // Cut: the board on the mask colour, the edge cut at half coverage. Soft: the board with
    // its alpha for a translucent window.
    enum class Edge { Cut, Soft };

    // Edge::Soft falls back to Edge::Cut when the SVG source cannot be read (edge() tells).
    // softAt1x is the soft board drawn at build time for a ratio of 1, where there is one
    // (softBoardFile); other ratios, and its absence, draw it from the SVG source.
    BoardShape(QSize logical, qreal ratio, Edge edge = Edge::Cut, const QImage& softAt1x = {});

    Edge edge() const { return edge_; }

    // The board to paint, at the ratio it was made for. An image, not a pixmap: the board
    // prepared at build time is painted straight from the program's resources, not copied.
    const QImage& board() const { return board_; }
    // The shape for Qt's mask, in logical pixels.
    const QRegion& mask() const { return mask_; }
    // The exact outline in device pixels; empty where device pixels are logical pixels.
    const QRegion& deviceShape() const { return deviceShape_; }

    // Every pixel of the picture that is not the mask colour, exactly.
    static QRegion outlineOf(const QImage& picture);

    // The file name of the soft board drawn at build time for a ratio of 1: a prepared picture
    // (widgets/PreparedPicture.h) that the program carries beside its modules rather than in
    // itself, where only a desktop that composes windows maps it.
    static QString softBoardFile() { return QStringLiteral("numerilo-board-soft.pixels"); }

private:
    Edge edge_ = Edge::Cut;
    QImage board_;
    QRegion mask_;
    QRegion deviceShape_;
};

} // namespace numerilo

// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "series/BoardShape.h"

#include "widgets/PreparedPicture.h"

#include <QImageReader>
#include <QList>

#include <algorithm>
#include <cmath>
#include <optional>

namespace numerilo {

namespace {

// The colour of the mask picture that lies outside the window.
constexpr QRgb kMaskColour = qRgb(255, 255, 0);

// A picture of our resources. The format is known, so the reader neither guesses it nor loads
// every image plugin to ask them (which costs start-up time).
QImage readPng(const QString& name) {
    QImageReader reader(QStringLiteral(":/assets/") + name + QStringLiteral(".png"), "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

bool isRatio(qreal ratio, qreal wanted) {
    return qFuzzyCompare(ratio, wanted);
}

// The SVG source of a picture drawn at the given size in device pixels, on transparency. Read
// through the image plugin, so the SVG library is loaded only when a screen needs this.
QImage renderSvg(const QString& name, QSize size) {
    QImageReader reader(QStringLiteral(":/assets/") + name + QStringLiteral(".svg"), "svg");
    reader.setAutoDetectImageFormat(false);
    reader.setScaledSize(size);
    return reader.read();
}

// The board for other ratios, made as assets/render.sh makes mask.png: the edge pixels are cut
// at half coverage, and everything outside is the mask colour.
QImage boardOnMaskColour(QImage board) {
    if (board.hasAlphaChannel()) {
        board = board.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < board.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(board.scanLine(y));
            for (int x = 0; x < board.width(); ++x)
                line[x] = qAlpha(line[x]) >= 128 ? (line[x] | 0xff000000u) : kMaskColour;
        }
        board = board.convertToFormat(QImage::Format_RGB32);
    }
    return board;
}

// The window's shape: every pixel that is not the mask colour, exactly. Each row gives one
// rectangle per run of such pixels; rows with the same runs as the row above extend those
// rectangles. Built in one go, which is much faster than a region made from a bitmap.
QRegion shapeOf(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const auto outside = [](QRgb pixel) {
        return (pixel & 0xffffffu) == (kMaskColour & 0xffffffu);
    };
    QList<QRect> rects;
    QList<QRect> band; // the rectangles of the rows above that still grow
    // The size once: QImage's accessors are calls into the library, too slow per pixel.
    const int width = image.width();
    const int height = image.height();
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        QList<QRect> runs;
        for (int x = 0; x < width;) {
            while (x < width && outside(line[x]))
                ++x;
            const int start = x;
            while (x < width && !outside(line[x]))
                ++x;
            if (x > start)
                runs.append(QRect(start, y, x - start, 1));
        }
        bool same = runs.size() == band.size();
        for (qsizetype i = 0; same && i < runs.size(); ++i)
            same = runs[i].left() == band[i].left() && runs[i].width() == band[i].width();
        if (same) {
            for (QRect& r : band)
                r.setBottom(y);
        } else {
            rects += band;
            band = runs;
        }
    }
    rects += band;
    QRegion region;
    region.setRects(rects.constData(), static_cast<int>(rects.size()));
    return region;
}

// The board with its alpha drawn on the mask colour wherever it is fully transparent: the
// pixels the board touches at all, for shapeOf.
QImage touchedOf(const QImage& board) {
    QImage touched(board.size(), QImage::Format_RGB32);
    for (int y = 0; y < board.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(board.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(touched.scanLine(y));
        for (int x = 0; x < board.width(); ++x)
            to[x] = qAlpha(from[x]) > 0 ? qRgb(0, 0, 0) : kMaskColour;
    }
    return touched;
}

// The logical pixels that a shape in device pixels touches: what Qt's own mask (in logical
// pixels) must let through so that no device pixel of the board is cut off.
QRegion logicalCover(const QRegion& deviceShape, qreal ratio, QSize logical) {
    QImage cover(logical, QImage::Format_RGB32);
    cover.fill(kMaskColour);
    for (const QRect& r : deviceShape) {
        const int left = static_cast<int>(std::floor(r.left() / ratio));
        const int top = static_cast<int>(std::floor(r.top() / ratio));
        const int right = static_cast<int>(std::ceil((r.right() + 1) / ratio));
        const int bottom = static_cast<int>(std::ceil((r.bottom() + 1) / ratio));
        for (int y = std::max(top, 0); y < std::min(bottom, cover.height()); ++y) {
            auto* line = reinterpret_cast<QRgb*>(cover.scanLine(y));
            std::fill(line + std::max(left, 0), line + std::min(right, cover.width()),
                      qRgb(0, 0, 0));
        }
    }
    return shapeOf(cover);
}

// The board and outline prepared at build time for the logical size; nullopt when they are
// missing or made for another size.
struct PreparedBoard {
    QImage board;
    QRegion outline;
};

std::optional<PreparedBoard> preparedBoard(QSize logical) {
    QImage board = preparedPicture(QStringLiteral("mask"));
    std::optional<QRegion> outline = preparedOutline(QStringLiteral("board"));
    if (board.size() != logical || board.hasAlphaChannel() || !outline)
        return std::nullopt;
    return PreparedBoard{std::move(board), std::move(*outline)};
}

} // namespace

QImage pictureFor(const QString& png, const QString& svg, QSize logical, qreal ratio) {
    QImage image;
    if (ratio <= 1.0 || isRatio(ratio, 1.0)) {
        image = preparedPicture(png);
        ratio = 1.0;
    } else if (isRatio(ratio, 2.0)) {
        image = readPng(png + QStringLiteral("@2x"));
        ratio = 2.0;
    } else {
        image = renderSvg(svg, (QSizeF(logical) * ratio).toSize());
        if (image.isNull()) {
            // No SVG image plugin: the usual picture, scaled by Qt as it is painted.
            image = preparedPicture(png);
            ratio = 1.0;
        }
    }
    image.setDevicePixelRatio(ratio);
    return image;
}

BoardShape::BoardShape(QSize logical, qreal ratio, Edge edge, const QImage& softAt1x) {
    if (edge == Edge::Soft) {
        // Drawn at the screen's exact size; the window shows the alpha along the edge. At 1x
        // it was drawn at build time.
        const qreal drawn = ratio > 0 ? ratio : 1.0;
        QImage board;
        if (isRatio(drawn, 1.0) && softAt1x.hasAlphaChannel())
            board = softAt1x;
        if (board.size() != (QSizeF(logical) * drawn).toSize())
            board = renderSvg(QStringLiteral("board"), (QSizeF(logical) * drawn).toSize())
                        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (!board.isNull()) {
            edge_ = Edge::Soft;
            board.setDevicePixelRatio(drawn);
            mask_ = logicalCover(shapeOf(touchedOf(board)), drawn, logical);
            board_ = std::move(board);
            return;
        }
    }
    // At 1x the board and its outline were prepared at build time.
    if (ratio <= 1.0 || isRatio(ratio, 1.0)) {
        if (auto prepared = preparedBoard(logical)) {
            board_ = prepared->board;
            mask_ = prepared->outline;
            return;
        }
    }
    // Shape and background: the same picture, yellow is outside.
    // Converted once: both the painting and the shape need plain RGB pixels, and painting would
    // otherwise convert the palette picture each time.
    const QImage board = boardOnMaskColour(pictureFor(QStringLiteral("mask"),
                                                      QStringLiteral("board"), logical, ratio))
                             .convertToFormat(QImage::Format_RGB32);
    board_ = board;
    if (board.devicePixelRatio() == 1.0) {
        // Device pixels are logical pixels: Qt's mask is exact.
        mask_ = shapeOf(board);
    } else {
        // Qt's mask would cut the outline in steps of whole logical pixels; it gets every
        // logical pixel the board touches, the window system the exact outline.
        deviceShape_ = shapeOf(board);
        mask_ = logicalCover(deviceShape_, board.devicePixelRatio(), logical);
    }
}

QRegion BoardShape::outlineOf(const QImage& picture) {
    return shapeOf(picture);
}

} // namespace numerilo

// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/PreparedPicture.h"

#include <QFile>
#include <QList>
#include <QResource>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace numerilo {

namespace {

constexpr char kMagic[4] = {'N', 'P', 'I', 'X'};
constexpr char kOutlineMagic[4] = {'N', 'R', 'G', 'N'};
// Four magic bytes, then width, height and format as 32-bit integers at offsets 4, 8 and 12.
constexpr qsizetype kHeaderSize = 16;
// The largest side of a prepared picture: far above any picture of the program, and small
// enough that no size computed from it overflows.
constexpr int kLargestSide = 16384;

void appendInt(QByteArray& data, std::int32_t value) {
    data.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// The bytes of a row of a picture of a byte per pixel: rows begin on a 32-bit boundary, as QImage
// needs them.
qsizetype indexedStride(int width) {
    // Rounds up to a multiple of four: a width of 5 gives (5 + 3) / 4 * 4 = 8 bytes, while a width
    // of 8 stays 8.
    return (qsizetype(width) + 3) / 4 * 4;
}

std::int32_t intAt(const uchar* data, qsizetype offset) {
    std::int32_t value = 0;
    // Copied byte by byte because the offset need not be aligned for a 32-bit read; the bytes are
    // read in the machine's own order, as appendInt wrote them.
    std::memcpy(&value, data + offset, sizeof value);
    return value;
}

} // namespace

QByteArray preparedPixels(const QImage& picture) {
    QByteArray data(kMagic, sizeof kMagic);
    // An opaque picture of few colours keeps them: a byte per pixel and its colours.
    if (picture.format() == QImage::Format_Indexed8 && !picture.hasAlphaChannel() &&
        picture.colorCount() > 0) {
        appendInt(data, picture.width());
        appendInt(data, picture.height());
        appendInt(data, QImage::Format_Indexed8);
        appendInt(data, picture.colorCount());
        for (const QRgb colour : picture.colorTable())
            appendInt(data, std::int32_t(colour));
        const qsizetype stride = indexedStride(picture.width());
        for (int y = 0; y < picture.height(); ++y) {
            QByteArray line(reinterpret_cast<const char*>(picture.constScanLine(y)),
                            picture.width());
            // Pads each row with zero bytes up to the stride, so that the reader can wrap the rows
            // in place with that same stride.
            line.resize(stride, '\0');
            data.append(line);
        }
        return data;
    }
    // Every other picture is stored at 4 bytes per pixel, so each row is exactly width * 4 bytes
    // and needs no padding.
    const QImage image = picture.convertToFormat(
        picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    appendInt(data, image.width());
    appendInt(data, image.height());
    appendInt(data, image.format());
    for (int y = 0; y < image.height(); ++y)
        data.append(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4);
    return data;
}

QImage preparedPicture(const uchar* data, qsizetype size) {
    if (!data || size < kHeaderSize || std::memcmp(data, kMagic, sizeof kMagic) != 0)
        return {};
    const int width = intAt(data, 4);
    const int height = intAt(data, 8);
    const int format = intAt(data, 12);
    // Sizes of zero or less, or above the limit, are refused before any byte count is computed
    // from them.
    if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide)
        return {};
    QImage image;
    const uchar* first = nullptr;
    if (format == QImage::Format_Indexed8) {
        // The colour count follows the header; a buffer too short to hold it gives 0, which is
        // refused below.
        const qsizetype colours = size >= kHeaderSize + 4 ? intAt(data, kHeaderSize) : 0;
        const qsizetype stride = indexedStride(width);
        // The size must match exactly: width 5, height 2 and 3 colours need 16 + 4 + 12 + 8 * 2 =
        // 48 bytes, and one byte more or less refuses the data.
        if (colours <= 0 || colours > 256 ||
            size != kHeaderSize + 4 + colours * 4 + stride * height)
            return {};
        QList<QRgb> table(colours);
        for (qsizetype i = 0; i < colours; ++i)
            table[i] = QRgb(intAt(data, kHeaderSize + 4 + i * 4));
        first = data + kHeaderSize + 4 + colours * 4;
        // This constructor wraps the bytes without copying them, which is why the data must
        // outlive the picture.
        image = QImage(first, width, height, stride, QImage::Format_Indexed8);
        image.setColorTable(table);
    } else {
        if ((format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) ||
            size != kHeaderSize + qsizetype(width) * height * 4)
            return {};
        first = data + kHeaderSize;
        image = QImage(first, width, height, qsizetype(width) * 4, QImage::Format(format));
    }
    // Used in place where the pixels are aligned as QImage needs them.
    if (reinterpret_cast<quintptr>(first) % alignof(std::uint32_t) != 0)
        return image.copy();
    return image;
}

QImage preparedPicture(const QString& name) {
    const QResource resource(QStringLiteral(":/prepared/") + name + QStringLiteral(".pixels"));
    // Only an uncompressed resource holds the prepared bytes as they are; a compressed one is
    // refused rather than inflated.
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return preparedPicture(resource.data(), resource.size());
}

QImage preparedPictureFile(const QString& path) {
    if (path.isEmpty())
        return {};
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        return {};
    // A failed map gives null, and the size passed is then 0, so the picture comes back null.
    const uchar* data = file->map(0, file->size());
    QImage picture = preparedPicture(data, data ? file->size() : 0);
    // Kept open for the process's life: the picture's pixels are the mapped file itself.
    static auto* const mapped = new std::vector<std::unique_ptr<QFile>>;
    if (!picture.isNull())
        mapped->push_back(std::move(file));
    return picture;
}

QByteArray preparedOutlineData(const QRegion& outline) {
    QByteArray data(kOutlineMagic, sizeof kOutlineMagic);
    // Each rectangle takes four integers after the count, so an outline of n rectangles takes 8 +
    // 16n bytes.
    appendInt(data, std::int32_t(outline.rectCount()));
    for (const QRect& r : outline) {
        appendInt(data, r.x());
        appendInt(data, r.y());
        appendInt(data, r.width());
        appendInt(data, r.height());
    }
    return data;
}

std::optional<QRegion> preparedOutline(const uchar* data, qsizetype size) {
    if (!data || size < 8 || std::memcmp(data, kOutlineMagic, sizeof kOutlineMagic) != 0)
        return std::nullopt;
    const qsizetype count = intAt(data, 4);
    // The count is checked against the size: 3 rectangles need exactly 8 + 48 = 56 bytes, and a
    // negative count is refused.
    if (count < 0 || size != 8 + count * 16)
        return std::nullopt;
    QList<QRect> rects;
    rects.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype at = 8 + i * 16;
        rects.append(
            QRect(intAt(data, at), intAt(data, at + 4), intAt(data, at + 8), intAt(data, at + 12)));
    }
    QRegion outline;
    outline.setRects(rects.constData(), int(rects.size()));
    return outline;
}

std::optional<QRegion> preparedOutline(const QString& name) {
    const QResource resource(QStringLiteral(":/prepared/") + name + QStringLiteral(".outline"));
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return std::nullopt;
    return preparedOutline(resource.data(), resource.size());
}

} // namespace numerilo

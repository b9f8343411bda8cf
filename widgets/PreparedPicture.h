// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures and outlines prepared at build time, carried uncompressed in the resources, so that a
// start uses them in place instead of decoding a PNG or tracing an outline. All integers are
// 32-bit, in the byte order of the machine that built the program; data that does not fit is
// not used.
//
// A prepared picture (assets/prepare/picture_prepare.cpp) is "NPIX", its width, its height and
// QImage's number of its format, then its rows of 32-bit pixels as they lie in memory: RGB32 for an
// opaque picture, premultiplied ARGB32 otherwise. An opaque picture of at most 256 colours with
// a palette (as the board is) keeps it: the number of its colours, the colours (QRgb), then its
// rows of a byte per pixel, each filled up to a multiple of four bytes (Indexed8): a quarter of
// the memory, and painted from its palette as it is. A prepared outline is "NRGN", the count of its
// rectangles, then x, y, width and height of each.

#include <QByteArray>
#include <QImage>
#include <QRegion>
#include <QString>

#include <optional>

namespace numerilo {

// The prepared form of a picture.
QByteArray preparedPixels(const QImage& picture);

// The picture of prepared data, which must outlive it; a null image for anything else.
QImage preparedPicture(const uchar* data, qsizetype size);

// The prepared picture :/prepared/NAME.pixels of the resources (numerilo_prepared_pictures in
// widgets/CMakeLists.txt), used in place; a null image where there is none.
QImage preparedPicture(const QString& name);

// The prepared picture in the file at path, mapped and used in place; the mapping stays for the
// process's life. A null image where the file is missing or holds anything else.
QImage preparedPictureFile(const QString& path);

// The prepared form of an outline.
QByteArray preparedOutlineData(const QRegion& outline);

// The outline of prepared data; nullopt for anything else.
std::optional<QRegion> preparedOutline(const uchar* data, qsizetype size);

// The prepared outline :/prepared/NAME.outline of the resources; nullopt where there is none.
std::optional<QRegion> preparedOutline(const QString& name);

} // namespace numerilo

// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures prepared at build time: the same pixels as their PNG sources, used in place, and
// nothing made of data that does not fit.

#include "widgets/PreparedPicture.h"

#include <QColorSpace>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryFile>
#include <QTest>

#include <cstdint>
#include <cstring>

using namespace numerilo;

namespace {

// The pixels alone, premultiplied; a PNG's colour space (which Qt does not apply when it paints)
// is not carried.
QImage premultiplied(const QImage& image) {
    QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    pixels.setColorSpace(QColorSpace());
    return pixels;
}

// A small picture of a few colours in a palette, as the board's PNG is, 5 pixels wide so that
// its rows are filled up to a multiple of four bytes.
QImage paletteSample() {
    QImage image(5, 3, QImage::Format_Indexed8);
    image.setColorTable({qRgb(255, 255, 0), qRgb(10, 20, 30), qRgb(200, 100, 50)});
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, uint((x + y) % 3));
    return image;
}

// A small picture with different pixels everywhere, opaque or with every kind of alpha.
QImage sample(bool transparent) {
    QImage image(5, 3, transparent ? QImage::Format_ARGB32 : QImage::Format_RGB888);
    const int alphas[] = {255, 128, 1, 0, 200};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y,
                           qRgba(40 * x, 90 * y, 255 - 30 * x, transparent ? alphas[x] : 255));
    return image;
}

void setInt(QByteArray& data, qsizetype offset, std::int32_t value) {
    std::memcpy(data.data() + offset, &value, sizeof value);
}

} // namespace

class TestPreparedPicture : public QObject {
    Q_OBJECT

private slots:
    void samePixels_data();
    void samePixels();
    void usedInPlace();
    void refusesDataThatDoesNotFit_data();
    void refusesDataThatDoesNotFit();
    void outlineKeepsItsRectangles();
    void carriedPicturesAreTheirSources();
    void fileMappedInPlace();
};

void TestPreparedPicture::samePixels_data() {
    QTest::addColumn<QImage>("source");
    QTest::addColumn<int>("format");
    QTest::newRow("opaque") << sample(false) << int(QImage::Format_RGB32);
    QTest::newRow("with transparency") << sample(true) << int(QImage::Format_ARGB32_Premultiplied);
    // A byte per pixel and its colours: a quarter of the memory.
    QTest::newRow("opaque, with a palette") << paletteSample() << int(QImage::Format_Indexed8);
    QImage translucentPalette = paletteSample();
    translucentPalette.setColor(1, qRgba(10, 20, 30, 128));
    QTest::newRow("with a palette and transparency")
        << translucentPalette << int(QImage::Format_ARGB32_Premultiplied);
}

void TestPreparedPicture::samePixels() {
    QFETCH(QImage, source);
    QFETCH(int, format);
    const QByteArray data = preparedPixels(source);
    const QImage picture =
        preparedPicture(reinterpret_cast<const uchar*>(data.constData()), data.size());
    QCOMPARE(picture.size(), source.size());
    QCOMPARE(int(picture.format()), format);
    QCOMPARE(premultiplied(picture), premultiplied(source));
}

void TestPreparedPicture::usedInPlace() {
    const QByteArray data = preparedPixels(sample(true));
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    const QImage picture = preparedPicture(bytes, data.size());
    QCOMPARE(picture.constBits(), bytes + 16);
    // A palette picture's rows follow its three colours.
    const QByteArray palette = preparedPixels(paletteSample());
    const auto* paletteBytes = reinterpret_cast<const uchar*>(palette.constData());
    QCOMPARE(preparedPicture(paletteBytes, palette.size()).constBits(), paletteBytes + 16 + 4 + 12);

    // Pixels that lie where QImage cannot use them are copied, the same.
    QByteArray shifted(1, '\0');
    shifted += data;
    const auto* misaligned = reinterpret_cast<const uchar*>(shifted.constData()) + 1;
    const QImage copy = preparedPicture(misaligned, data.size());
    QVERIFY(copy.constBits() != misaligned + 16);
    QCOMPARE(copy, picture);
}

void TestPreparedPicture::refusesDataThatDoesNotFit_data() {
    QTest::addColumn<QByteArray>("data");
    const QByteArray good = preparedPixels(sample(false)); // 5 x 3
    QTest::newRow("nothing") << QByteArray();
    QTest::newRow("header only") << good.left(16);
    QTest::newRow("one byte short") << good.chopped(1);
    QTest::newRow("one byte more") << good + '\0';
    QByteArray magic = good;
    magic[1] = 'Q';
    QTest::newRow("another magic") << magic;
    QByteArray format = good;
    setInt(format, 12, QImage::Format_RGB888);
    QTest::newRow("another format") << format;
    QByteArray noWidth = good;
    setInt(noWidth, 4, 0);
    QTest::newRow("no width") << noWidth;
    QByteArray negative = good;
    setInt(negative, 8, -3);
    QTest::newRow("negative height") << negative;
    // Sides whose product wraps around in 32 bits to the size of the data.
    QByteArray huge = good;
    setInt(huge, 4, 65536 + 5);
    setInt(huge, 8, 65536 * 3);
    QTest::newRow("huge sides") << huge;
    // A palette picture: its colours and rows must fit the data exactly.
    const QByteArray palette = preparedPixels(paletteSample()); // 3 colours, rows of 8 bytes
    QTest::newRow("palette: one byte short") << palette.chopped(1);
    QTest::newRow("palette: rows not filled up") << palette.chopped(3 * 3);
    QByteArray moreColours = palette;
    setInt(moreColours, 16, 4);
    QTest::newRow("palette: more colours than carried") << moreColours;
    QByteArray noColours = palette;
    setInt(noColours, 16, 0);
    QTest::newRow("palette: no colours") << noColours;
    QByteArray tooMany = palette;
    setInt(tooMany, 16, 257);
    QTest::newRow("palette: over 256 colours") << tooMany;
    QTest::newRow("palette: no colour count") << palette.left(18);
}

void TestPreparedPicture::refusesDataThatDoesNotFit() {
    QFETCH(QByteArray, data);
    QVERIFY(
        preparedPicture(reinterpret_cast<const uchar*>(data.constData()), data.size()).isNull());
    QVERIFY(preparedPicture(nullptr, 0).isNull());
    QVERIFY(preparedPicture(QStringLiteral("no such picture")).isNull());
}

void TestPreparedPicture::outlineKeepsItsRectangles() {
    QRegion outline(QRect(0, 0, 640, 400));
    outline += QRect(30, 400, 200, 80);
    outline -= QRect(600, 0, 40, 20);
    const QByteArray data = preparedOutlineData(outline);
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    QCOMPARE(preparedOutline(bytes, data.size()), std::optional(outline));
    QCOMPARE(preparedOutline(bytes, 8), std::nullopt); // the rectangles missing
    QCOMPARE(preparedOutline(bytes, data.size() - 1), std::nullopt);
    QByteArray fewer = data;
    setInt(fewer, 4, outline.rectCount() - 1);
    QCOMPARE(preparedOutline(reinterpret_cast<const uchar*>(fewer.constData()), fewer.size()),
             std::nullopt);
    QVERIFY(preparedOutline(QStringLiteral("board")));
}

// What the program carries is what the pictures' sources show: the main window's pictures at
// 1x (assets/*.png), the board with its alpha and the program icon in its sizes.
void TestPreparedPicture::carriedPicturesAreTheirSources() {
    QStringList carried =
        QDir(QStringLiteral(":/prepared")).entryList({QStringLiteral("*.pixels")});
    for (QString& name : carried)
        name.chop(int(qstrlen(".pixels")));
    for (const char* expected :
         {"mask", "question", "ant", "glyph-next", "program-icon-16", "program-icon-128"})
        QVERIFY2(carried.contains(QLatin1String(expected)), expected);

    for (const QString& name : carried) {
        const QImage picture = preparedPicture(name);
        QVERIFY2(!picture.isNull(), qPrintable(name));
        if (name.startsWith(QLatin1String("program-icon-"))) {
            const int size = name.mid(int(qstrlen("program-icon-"))).toInt();
            QCOMPARE(picture.size(), QSize(size, size));
            QVERIFY(picture.hasAlphaChannel());
            continue;
        }
        const QString source = QStringLiteral(NUMERILO_ASSETS_DIR "/") + name + ".png";
        QVERIFY2(QFileInfo::exists(source), qPrintable(source));
        QVERIFY2(premultiplied(picture) == premultiplied(QImageReader(source, "png").read()),
                 qPrintable(name));
    }
}

// The soft board lies beside the modules as a file, mapped and used in place; a missing file or
// one of anything else is no picture.
void TestPreparedPicture::fileMappedInPlace() {
    const QImage soft =
        preparedPictureFile(QStringLiteral(NUMERILO_BUILD_DIR "/numerilo-board-soft.pixels"));
    // Drawn from board.svg: transparent outside, opaque inside, as the board shows.
    QCOMPARE(soft.size(), QSize(640, 480));
    QVERIFY(soft.hasAlphaChannel());
    QCOMPARE(qAlpha(soft.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(soft.pixel(320, 240)), 255);
    // The board itself carries a palette of its colours.
    QCOMPARE(preparedPicture(QStringLiteral("mask")).format(), QImage::Format_Indexed8);

    QVERIFY(preparedPictureFile(QString()).isNull());
    QVERIFY(preparedPictureFile(QStringLiteral(NUMERILO_BUILD_DIR "/no-such.pixels")).isNull());
    QTemporaryFile other;
    QVERIFY(other.open());
    QByteArray data = preparedPixels(sample(false));
    data.chop(1);
    other.write(data);
    other.flush();
    QVERIFY(preparedPictureFile(other.fileName()).isNull());
}

QTEST_MAIN(TestPreparedPicture)
#include "tst_PreparedPicture.moc"

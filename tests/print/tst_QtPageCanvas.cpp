// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt page canvas on an image of the sheet: where texts, rotated text and shapes land, and
// PDF output that fails without leaving a file.

#include "print/QtPageCanvas.h"
#include "print/RecordingCanvas.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace numerilo;

namespace {

constexpr double kDotsPerCm = 100; // 254 dpi

// Paints on a white image of width x height cm and returns the box of the dark pixels in cm.
QRectF inkBox(double width, double height, const std::function<void(PageCanvas&)>& draw) {
    QImage image(int(width * kDotsPerCm), int(height * kDotsPerCm), QImage::Format_RGB32);
    image.setDotsPerMeterX(int(kDotsPerCm * 100));
    image.setDotsPerMeterY(int(kDotsPerCm * 100));
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        QtPageCanvas canvas(painter);
        draw(canvas);
    }
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0)
        return {};
    return QRectF(QPointF(left / kDotsPerCm, top / kDotsPerCm),
                  QPointF((right + 1) / kDotsPerCm, (bottom + 1) / kDotsPerCm));
}

} // namespace

class TestQtPageCanvas : public QObject {
    Q_OBJECT

private slots:
    void textLeftHangsFromItsTop();
    void textRightEndsAtX();
    void textCentredAroundX();
    void rotatedTextReadsUpwardsRightOfX();
    void clearBrushDrawsOutlinesOnly();
    void pdfToMissingFolderLeavesNoFile();
};

void TestQtPageCanvas::textLeftHangsFromItsTop() {
    const QRectF ink = inkBox(10, 4, [](PageCanvas& c) {
        c.setFont(Font{"Arial", 24});
        c.drawTextLeft(1.0, 1.0, "HHH");
    });
    // Capital letters start a little below the top of the character cell, never above it.
    QVERIFY2(ink.left() >= 1.0 && ink.left() < 1.15, qPrintable(QString::number(ink.left())));
    QVERIFY2(ink.top() > 1.0 && ink.top() < 1.0 + 0.35, qPrintable(QString::number(ink.top())));
    QVERIFY(ink.bottom() < 1.0 + 24 * 2.54 / 72);
}

void TestQtPageCanvas::textRightEndsAtX() {
    double width = 0;
    const QRectF ink = inkBox(10, 4, [&](PageCanvas& c) {
        c.setFont(Font{"Arial", 14});
        width = c.textWidth("4711");
        c.drawTextRight(8.0, 1.0, "4711");
    });
    QVERIFY(width > 1.0 && width < 1.5);
    QVERIFY2(ink.right() <= 8.0 && ink.right() > 7.85, qPrintable(QString::number(ink.right())));
    QVERIFY(std::abs(ink.left() - (8.0 - width)) < 0.15);
}

void TestQtPageCanvas::textCentredAroundX() {
    const QRectF ink = inkBox(10, 4, [](PageCanvas& c) {
        c.setFont(Font{"Arial", 20});
        c.drawTextCentred(5.0, 1.0, "OOOO");
    });
    QVERIFY2(std::abs(ink.center().x() - 5.0) < 0.05,
             qPrintable(QString::number(ink.center().x())));
}

void TestQtPageCanvas::rotatedTextReadsUpwardsRightOfX() {
    const QRectF ink = inkBox(10, 12, [](PageCanvas& c) {
        c.setFont(Font{"Arial", 20});
        c.drawTextRotated(5.0, 10.0, 90, "Lösungsblatt");
    });
    // Turned counter-clockwise: the line runs upwards from y = 10, the letters lie right of x.
    QVERIFY2(ink.left() > 5.0 && ink.left() < 5.3, qPrintable(QString::number(ink.left())));
    QVERIFY2(ink.bottom() <= 10.0 && ink.bottom() > 9.8, qPrintable(QString::number(ink.bottom())));
    QVERIFY(ink.height() > 3 * ink.width());
}

void TestQtPageCanvas::clearBrushDrawsOutlinesOnly() {
    QImage image(500, 500, QImage::Format_RGB32);
    image.setDotsPerMeterX(int(kDotsPerCm * 100));
    image.setDotsPerMeterY(int(kDotsPerCm * 100));
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        QtPageCanvas canvas(painter);
        canvas.setPen(Pen{4});
        canvas.setBrush(Brush{kColorGray, BrushStyle::Clear});
        canvas.drawRoundedRect(1, 1, 4, 4, 0.4, 0.4);
        canvas.drawRectangle(1.5, 1.5, 3.5, 3.5);
    }
    QCOMPARE(image.pixelColor(250, 250), QColor(Qt::white)); // inside: not filled
    QVERIFY(qGray(image.pixel(250, 100)) < 128);             // top edge of the frame
    QVERIFY(qGray(image.pixel(150, 250)) < 128);             // left edge of the box
    QCOMPARE(image.pixelColor(101, 101), QColor(Qt::white)); // a rounded corner
}

void TestQtPageCanvas::pdfToMissingFolderLeavesNoFile() {
    QTemporaryDir dir;
    RecordingCanvas document;
    document.drawTextLeft(1, 1, "x");
    QString error;
    const QString path = dir.filePath("fehlt/blatt.pdf");
    QVERIFY(!writeDocumentPdf(document, path, error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFileInfo::exists(path));

    const QString good = dir.filePath("blatt.pdf");
    QVERIFY(writeDocumentPdf(document, good, error));
    QVERIFY(QFileInfo(good).size() > 0);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"blatt.pdf"});
}

QTEST_MAIN(TestQtPageCanvas)
#include "tst_QtPageCanvas.moc"

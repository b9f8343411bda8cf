// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board's outline for a device pixel ratio, and the main window on a screen with two device
// pixels per logical pixel (QT_SCALE_FACTOR=2, set by the test's environment): the outline
// follows the board in device pixels, and board, task picture and glyphs are painted from
// pictures with twice the pixels, not scaled up.

#include "series/BoardShape.h"
#include "series/MainWindow.h"
#include "tasks/Series.h"
#include "widgets/PreparedPicture.h"

#include "support/QuietFakes.h"

#include <QApplication>
#include <QBitmap>
#include <QImageReader>
#include <QLabel>
#include <QTest>
#include <QToolButton>

using namespace numerilo;

namespace {

struct Window {
    Series series{7};
    test::QuietDialogs dialogs;
    MainWindow window{series, dialogs, [](Sound) {}};
    Window() {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
};

QImage asset(const QString& name) {
    QImageReader reader(QStringLiteral(NUMERILO_ASSETS_DIR "/") + name, "png");
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

// The pixels of the board picture that are not yellow: the window's outline.
QRegion outlineOf(const QImage& board) {
    return QRegion(QBitmap::fromImage(
        board.createMaskFromColor(qRgb(255, 255, 0) | 0xff000000u, Qt::MaskInColor)));
}

QRegion scaledBy2(const QRegion& region) {
    QRegion scaled;
    for (const QRect& r : region)
        scaled += QRect(r.topLeft() * 2, r.size() * 2);
    return scaled;
}

} // namespace

class TestBoardShape : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void shapeForRatio_data();
    void shapeForRatio();
    void softEdge_data();
    void softEdge();
    void outlineInDevicePixels();
    void boardPaintedAtTwice();
    void taskPictureAndGlyphsAtTwice();
};

void TestBoardShape::initTestCase() {
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
}

// The board and its outline made directly for a ratio: exact in Qt's mask at 1, exact for the
// window system otherwise, with Qt's mask covering every device pixel of the board.
void TestBoardShape::shapeForRatio_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("deviceSize");
    QTest::newRow("1") << 1.0 << QSize(640, 480);
    QTest::newRow("2") << 2.0 << QSize(1280, 960);
    QTest::newRow("1.5, from the SVG source") << 1.5 << QSize(960, 720);
}

void TestBoardShape::shapeForRatio() {
    QFETCH(qreal, ratio);
    QFETCH(QSize, deviceSize);
    const BoardShape shape(QSize(640, 480), ratio);
    if (ratio == 1.5 && shape.board().devicePixelRatio() == 1.0)
        QSKIP("no SVG image plugin");
    QCOMPARE(shape.board().devicePixelRatio(), ratio);
    QCOMPARE(shape.board().size(), deviceSize);
    if (ratio == 1.0) {
        QVERIFY(shape.deviceShape().isEmpty());
        QVERIFY((shape.mask() ^ outlineOf(asset(QStringLiteral("mask.png")))).isEmpty());
        return;
    }
    if (ratio == 2.0)
        QVERIFY((shape.deviceShape() ^ outlineOf(asset(QStringLiteral("mask@2x.png")))).isEmpty());
    QVERIFY(!shape.deviceShape().isEmpty());
    QVERIFY(QRect(QPoint(0, 0), deviceSize).contains(shape.deviceShape().boundingRect()));
    // Every device pixel of the outline lies in a logical pixel of Qt's mask.
    for (const QRect& r : shape.deviceShape()) {
        const QRect logical(QPoint(int(r.left() / ratio), int(r.top() / ratio)),
                            QPoint(int(r.right() / ratio), int(r.bottom() / ratio)));
        QVERIFY((QRegion(logical) - shape.mask()).isEmpty());
    }
}

// For a translucent window the board keeps its alpha: transparent outside, opaque inside, a
// soft edge between. Qt's mask takes exactly the logical pixels the board touches, and with them
// every pixel of the outline that a window cut along the board would show.
void TestBoardShape::softEdge_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QString>("cut");
    QTest::addColumn<bool>("prepared"); // drawn at build time, beside the modules
    QTest::newRow("1") << 1.0 << QStringLiteral("mask.png") << false;
    QTest::newRow("1, drawn at build time") << 1.0 << QStringLiteral("mask.png") << true;
    QTest::newRow("2") << 2.0 << QStringLiteral("mask@2x.png") << false;
}

void TestBoardShape::softEdge() {
    QFETCH(qreal, ratio);
    QFETCH(QString, cut);
    QFETCH(bool, prepared);
    QImage softAt1x;
    if (prepared) {
        softAt1x = preparedPictureFile(QStringLiteral(NUMERILO_BUILD_DIR "/") +
                                       BoardShape::softBoardFile());
        QVERIFY(!softAt1x.isNull());
    }
    const BoardShape shape(QSize(640, 480), ratio, BoardShape::Edge::Soft, softAt1x);
    if (shape.edge() == BoardShape::Edge::Cut)
        QSKIP("no SVG image plugin");
    const QImage& board = shape.board();
    if (prepared) // painted from the mapped file itself
        QCOMPARE(board.constBits(), softAt1x.constBits());
    QVERIFY(board.hasAlphaChannel());
    QCOMPARE(board.devicePixelRatio(), ratio);
    QCOMPARE(board.size(), QSize(640, 480) * ratio);
    QVERIFY(shape.deviceShape().isEmpty());
    QCOMPARE(qAlpha(board.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(board.pixel(board.width() / 2, board.height() / 2)), 255);

    // The logical pixels touched, from the alpha, and the soft pixels along the edge.
    const int factor = int(ratio);
    QImage touched(640, 480, QImage::Format_ARGB32);
    touched.fill(qRgb(255, 255, 0));
    int soft = 0;
    for (int y = 0; y < board.height(); ++y) {
        for (int x = 0; x < board.width(); ++x) {
            const int alpha = qAlpha(board.pixel(x, y));
            soft += alpha > 0 && alpha < 255;
            if (alpha > 0)
                touched.setPixel(x / factor, y / factor, qRgb(0, 0, 0));
        }
    }
    QVERIFY2(soft > 400 * factor, qPrintable(QString::number(soft)));
    QVERIFY((shape.mask() ^ outlineOf(touched)).isEmpty());
    // The cut board's pixels, in logical pixels.
    QImage cutBoard = asset(cut);
    QImage cutCover(640, 480, QImage::Format_ARGB32);
    cutCover.fill(qRgb(255, 255, 0));
    for (int y = 0; y < cutBoard.height(); ++y)
        for (int x = 0; x < cutBoard.width(); ++x)
            if ((cutBoard.pixel(x, y) & 0xffffffu) != 0xffff00u)
                cutCover.setPixel(x / factor, y / factor, qRgb(0, 0, 0));
    QVERIFY((outlineOf(cutCover) - shape.mask()).isEmpty());
}

void TestBoardShape::outlineInDevicePixels() {
    Window w;
    QCOMPARE(w.window.devicePixelRatioF(), 2.0);
    const QImage board = asset(QStringLiteral("mask@2x.png"));
    QCOMPARE(board.size(), QSize(1280, 960));

    // The window system got exactly the board's non-yellow pixels: no yellow fringe, no rim
    // cut off.
    const QRegion shape = w.window.deviceShape();
    QVERIFY(!shape.isEmpty());
    QVERIFY((shape ^ outlineOf(board)).isEmpty());

    // Finer than logical pixels: the outline drawn for 1x, doubled, differs from it along the
    // curves, so this is not the small outline blown up.
    const QRegion doubled = scaledBy2(outlineOf(asset(QStringLiteral("mask.png"))));
    QVERIFY(!(shape ^ doubled).isEmpty());

    // Qt's own mask (logical pixels) lets every device pixel of the board through and takes no
    // logical pixel that the board does not touch.
    const QRegion logical = w.window.mask();
    const QRegion cover = scaledBy2(logical);
    QVERIFY((shape - cover).isEmpty());
    for (const QRect& r : logical)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                QVERIFY2(shape.intersects(QRect(2 * x, 2 * y, 2, 2)),
                         qPrintable(QStringLiteral("logical pixel %1,%2").arg(x).arg(y)));
}

void TestBoardShape::boardPaintedAtTwice() {
    Window w;
    const QPixmap grab = w.window.grab();
    QCOMPARE(grab.devicePixelRatio(), 2.0);
    QCOMPARE(grab.size(), QSize(1280, 960));
    const QImage shot = grab.toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage board = asset(QStringLiteral("mask@2x.png"));
    // The small board scaled up: what a window without the larger picture would paint.
    const QImage blownUp = asset(QStringLiteral("mask.png"))
                               .scaled(1280, 960, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    // Every pixel of the board that no control covers is the large picture's pixel, also along
    // its sharp edges (rim, grip, bar); the scaled-up small board differs there.
    QRegion controls;
    for (const QWidget* child : w.window.findChildren<QWidget*>())
        if (child->isVisible())
            controls += QRect(child->geometry().topLeft() * 2, child->size() * 2);
    const QRegion bare = w.window.deviceShape() - controls;
    qint64 checked = 0, blurred = 0;
    for (const QRect& r : bare) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                if (shot.pixel(x, y) != board.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("board pixel %1,%2 differs").arg(x).arg(y)));
                ++checked;
                blurred += blownUp.pixel(x, y) != board.pixel(x, y);
            }
        }
    }
    QVERIFY(checked > 500000);
    QVERIFY(blurred > 1000);
}

void TestBoardShape::taskPictureAndGlyphsAtTwice() {
    Window w;
    const auto* pictureLabel = w.window.findChild<QLabel*>("pictureLabel");
    QVERIFY(pictureLabel);
    const QImage shot = w.window.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // The question mark of a new task: where the picture is opaque, the window shows its
    // pixels one to one.
    const QImage question = asset(QStringLiteral("question@2x.png"));
    QCOMPARE(question.size(), pictureLabel->size() * 2);
    const QPoint origin = pictureLabel->geometry().topLeft() * 2;
    int opaque = 0;
    for (int y = 0; y < question.height(); ++y) {
        for (int x = 0; x < question.width(); ++x) {
            const QRgb p = question.pixel(x, y);
            if (qAlpha(p) != 255)
                continue;
            ++opaque;
            if ((shot.pixel(origin + QPoint(x, y)) & 0xffffffu) != (p & 0xffffffu))
                QFAIL(qPrintable(QStringLiteral("picture pixel %1,%2 differs").arg(x).arg(y)));
        }
    }
    QVERIFY(opaque > 2000);

    // The glyphs give their large pictures to a screen of ratio 2.
    const auto* closeButton = w.window.findChild<QToolButton*>("closeButton");
    QVERIFY(closeButton);
    // A pixmap keeps its pixels premultiplied, so both sides are compared that way: converting
    // back to straight alpha would round the half-transparent edge pixels differently.
    const QImage glyph = closeButton->icon()
                             .pixmap(QSize(24, 24), 2.0)
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(glyph.size(), QSize(48, 48));
    QCOMPARE(glyph, asset(QStringLiteral("glyph-close@2x.png"))
                        .convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

QTEST_MAIN(TestBoardShape)
#include "tst_BoardShape.moc"

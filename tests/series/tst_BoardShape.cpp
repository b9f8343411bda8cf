// The main window on a screen with two device pixels per logical pixel (QT_SCALE_FACTOR=2, set
// by the test's environment): the outline follows the board in device pixels, and board, task
// picture and glyphs are painted from pictures with twice the pixels, not scaled up.
#include "series/MainWindow.h"
#include "tasks/TaskSet.h"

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
    TaskSet aufgaben{7};
    test::QuietDialogs dialogs;
    MainWindow frm{aufgaben, dialogs, [](Sound) {}};
    Window() {
        frm.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frm));
    }
};

QImage asset(const QString& name) {
    QImageReader reader(QStringLiteral(":/assets/") + name, "png");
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
    void outlineInDevicePixels();
    void boardPaintedAtTwice();
    void taskPictureAndGlyphsAtTwice();
};

void TestBoardShape::initTestCase() {
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
}

void TestBoardShape::outlineInDevicePixels() {
    Window w;
    QCOMPARE(w.frm.devicePixelRatioF(), 2.0);
    const QImage board = asset(QStringLiteral("mask@2x.png"));
    QCOMPARE(board.size(), QSize(1280, 960));

    // The window system got exactly the board's non-yellow pixels: no yellow fringe, no rim
    // cut off.
    const QRegion shape = w.frm.deviceShape();
    QVERIFY(!shape.isEmpty());
    QVERIFY((shape ^ outlineOf(board)).isEmpty());

    // Finer than logical pixels: the outline drawn for 1x, doubled, differs from it along the
    // curves, so this is not the small outline blown up.
    const QRegion doubled = scaledBy2(outlineOf(asset(QStringLiteral("mask.png"))));
    QVERIFY(!(shape ^ doubled).isEmpty());

    // Qt's own mask (logical pixels) lets every device pixel of the board through and takes no
    // logical pixel that the board does not touch.
    const QRegion logical = w.frm.mask();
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
    const QPixmap grab = w.frm.grab();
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
    for (const QWidget* child : w.frm.findChildren<QWidget*>())
        if (child->isVisible())
            controls += QRect(child->geometry().topLeft() * 2, child->size() * 2);
    const QRegion bare = w.frm.deviceShape() - controls;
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
    const auto* imRound = w.frm.findChild<QLabel*>("pictureLabel");
    QVERIFY(imRound);
    const QImage shot = w.frm.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // The question mark of a new task: where the picture is opaque, the window shows its
    // pixels one to one.
    const QImage question = asset(QStringLiteral("question@2x.png"));
    QCOMPARE(question.size(), imRound->size() * 2);
    const QPoint origin = imRound->geometry().topLeft() * 2;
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
    const auto* btClose = w.frm.findChild<QToolButton*>("closeButton");
    QVERIFY(btClose);
    const QImage glyph =
        btClose->icon().pixmap(QSize(24, 24), 2.0).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(glyph.size(), QSize(48, 48));
    QCOMPARE(glyph, asset(QStringLiteral("glyph-close@2x.png")));
}

QTEST_MAIN(TestBoardShape)
#include "tst_BoardShape.moc"

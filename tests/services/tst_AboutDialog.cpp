// The information window: title and version, the web address with its cursor and click, and
// how it closes.

#include "services/AboutDialog.h"
#include "services/ProgramInfo.h"
#include "services/MakerInfo.h"

#include <QMouseEvent>
#include <QTest>
#include <QTimer>

using namespace numerilo;

namespace {

// Sends one synthetic mouse move at local point (2, 2) directly to the widget. The global position
// is mapped from the same point, so both coordinates agree. The widget's own move or enter
// handling, such as setting a cursor, runs without a real pointer.
void moveMouseOver(QWidget* widget) {
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

// Turns the application override cursor into a single shape and reports Qt::ArrowCursor when no
// override is set. A test can then compare one value whether or not the dialog pushed a cursor.
Qt::CursorShape appCursor() {
    const QCursor* cursor = QApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::ArrowCursor;
}

} // namespace

class TestAboutDialog : public QObject {
    Q_OBJECT
private slots:
    // Reads the version record once before every test so the dialog has "Version 1.0.0" to show.
    // It also sets an application icon so that ProgramIcon gets a pixmap for the check in title().
    void initTestCase() {
        programInfo().readVersionInfo();
        QApplication::setWindowIcon(QIcon(":/assets/numerilo.svg"));
    }

    void title_data() {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no title: product name") << ""
                                                << "BKS Numerilo";
        QTest::newRow("given title") << "Rechnen üben"
                                     << "Rechnen üben";
    }
    // showInfo blocks in the dialog's modal loop, so every reading is taken from a zero-delay
    // timer that fires inside that loop. The lambda then accepts the window, showInfo returns, and
    // the comparisons below run on the captured values.
    void title() {
        QFETCH(QString, given);
        QFETCH(QString, shown);
        AboutDialog window;
        QString title, version, maker, caption;
        bool icon = false;
        QTimer::singleShot(0, &window, [&] {
            title = window.lbtitle->text();
            version = window.lbVersion->text();
            maker = window.Label2->text();
            caption = window.windowTitle();
            icon = !window.ProgramIcon->pixmap().isNull();
            window.accept();
        });
        window.showInfo(given);
        QCOMPARE(title, shown);
        QCOMPARE(version, "Version 1.0.0");
        QCOMPARE(maker, "Brinkel Software");
        QCOMPARE(caption, "Infos zum Programm");
        QVERIFY(icon);
    }

    // openUrl is replaced before the dialog opens, so the click records the address instead of
    // handing it on. The colour of the address goes from (0, 0, 128) before the click to red after
    // it.
    void webAddress() {
        AboutDialog window;
        QList<QUrl> opened;
        window.openUrl = [&](const QUrl& url) { opened.append(url); };
        const QColor before = window.lbInternet->palette().color(QPalette::WindowText);
        QCOMPARE(before, QColor(0, 0, 128));
        QColor after;
        QTimer::singleShot(0, &window, [&] {
            QTest::mouseClick(window.lbInternet, Qt::LeftButton);
            after = window.lbInternet->palette().color(QPalette::WindowText);
            window.accept();
        });
        window.showInfo();
        QCOMPARE(after, QColor(Qt::red));
        // The expected URL is built from kMakerWebAddress with its explicit size, so the
        // comparison does not depend on a terminating zero.
        QCOMPARE(opened, QList<QUrl>{QUrl(QString::fromUtf8(kMakerWebAddress.data(),
                                                            qsizetype(kMakerWebAddress.size())))});
        QCOMPARE(window.lbInternet->text(), "https://www.numerilo.de");
    }

    // overPanel is nullptr only if moving from the address onto Panel1 removed the override
    // cursor. The last move puts the hand back just before Return closes the window, so the final
    // check shows the hand was removed on closing.
    void handCursor() {
        AboutDialog window;
        Qt::CursorShape overAddress = Qt::ArrowCursor;
        const QCursor* overPanel = nullptr;
        QTimer::singleShot(0, &window, [&] {
            moveMouseOver(window.lbInternet);
            overAddress = appCursor();
            moveMouseOver(window.lbInternet);
            moveMouseOver(window.Panel1);
            overPanel = QApplication::overrideCursor();
            // Left over the address when it closes: the hand must not outlive the window.
            moveMouseOver(window.lbInternet);
            QTest::keyClick(&window, Qt::Key_Return);
        });
        window.showInfo();
        QCOMPARE(overAddress, Qt::PointingHandCursor);
        QCOMPARE(overPanel, nullptr);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    void closing_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Enter") << int(Qt::Key_Return) << true;
        QTest::newRow("Space") << int(Qt::Key_Space) << true;
        QTest::newRow("Esc") << int(Qt::Key_Escape) << false;
    }
    // Each key is pressed on btOK itself. Visibility is read from a nested timer 50 ms later,
    // which gives the dialog time to close. If the window is still open, that timer closes it so
    // that showInfo returns. Only Esc is expected to leave it open.
    void closing() {
        QFETCH(int, key);
        QFETCH(bool, closes);
        AboutDialog window;
        bool stillOpen = false;
        QWidget* focus = nullptr;
        QTimer::singleShot(0, &window, [&] {
            focus = window.focusWidget();
            QTest::keyClick(window.btOK, Qt::Key(key));
            QTimer::singleShot(50, &window, [&] {
                stillOpen = window.isVisible();
                window.close();
            });
        });
        window.showInfo();
        // focus was read before any key press, so this checks that btOK holds the focus as soon as
        // the dialog opens.
        QCOMPARE(focus, window.btOK);
        QCOMPARE(stillOpen, !closes);
    }
};

// QTEST_MAIN builds a full QApplication, which the widgets, palettes and override cursor in these
// tests need.
QTEST_MAIN(TestAboutDialog)
#include "tst_AboutDialog.moc"

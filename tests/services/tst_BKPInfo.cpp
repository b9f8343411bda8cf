// The information window: title and version, the web address with its cursor and click, and
// how it closes.

#include "services/BKPInfo.h"
#include "services/BKProg.h"
#include "services/MakerInfo.h"

#include <QMouseEvent>
#include <QTest>
#include <QTimer>

using namespace numerilo;

namespace {

// Delivers a synthetic move event at (2, 2) inside the widget, with the matching global point. The
// widget's pointer handling runs without a real mouse.
void MoveMouseOver(QWidget* widget) {
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

// Reports the override cursor's shape, or Qt::ArrowCursor when none is set, so "no override" and
// "arrow" compare the same.
Qt::CursorShape AppCursor() {
    const QCursor* cursor = QApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::ArrowCursor;
}

} // namespace

class TestBKPInfo : public QObject {
    Q_OBJECT
private slots:
    // Loads the version record that the window's version line reads. It also gives the application
    // an icon so that ProgramIcon is not empty.
    void initTestCase() {
        BKProg().ReadVersionInfo();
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
    // ShowInfo does not return until the modal window closes. The zero-delay timer therefore runs
    // inside the window's loop, copies the labels, caption and icon state, and accepts the window.
    // The checks then compare the copies.
    void title() {
        QFETCH(QString, given);
        QFETCH(QString, shown);
        TBKPInfoFRM window;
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
        window.ShowInfo(given);
        QCOMPARE(title, shown);
        QCOMPARE(version, "Version 1.0.0");
        QCOMPARE(maker, "Brinkel Software");
        QCOMPARE(caption, "Infos zum Programm");
        QVERIFY(icon);
    }

    // OpenUrl is swapped for a recorder, so the test sees exactly one URL per click. The label's
    // text colour must change from navy to red once it is clicked.
    void webAddress() {
        TBKPInfoFRM window;
        QList<QUrl> opened;
        window.OpenUrl = [&](const QUrl& url) { opened.append(url); };
        const QColor before = window.lbInternet->palette().color(QPalette::WindowText);
        QCOMPARE(before, QColor(0, 0, 128));
        QColor after;
        QTimer::singleShot(0, &window, [&] {
            QTest::mouseClick(window.lbInternet, Qt::LeftButton);
            after = window.lbInternet->palette().color(QPalette::WindowText);
            window.accept();
        });
        window.ShowInfo();
        QCOMPARE(after, QColor(Qt::red));
        // The expected address comes from MakerWebAddress with its length given explicitly. The
        // shown text must still read as the plain address.
        QCOMPARE(opened, QList<QUrl>{QUrl(QString::fromUtf8(MakerWebAddress.data(),
                                                            qsizetype(MakerWebAddress.size())))});
        QCOMPARE(window.lbInternet->text(), "https://www.numerilo.de");
    }

    // Moving onto the address must set the pointing hand, and moving onto Panel1 must drop the
    // override entirely. The window is then closed by Return while the pointer is still on the
    // address, and no override cursor may remain afterwards.
    void handCursor() {
        TBKPInfoFRM window;
        Qt::CursorShape overAddress = Qt::ArrowCursor;
        const QCursor* overPanel = nullptr;
        QTimer::singleShot(0, &window, [&] {
            MoveMouseOver(window.lbInternet);
            overAddress = AppCursor();
            MoveMouseOver(window.lbInternet);
            MoveMouseOver(window.Panel1);
            overPanel = QApplication::overrideCursor();
            // Left over the address when it closes: the hand must not outlive the window.
            MoveMouseOver(window.lbInternet);
            QTest::keyClick(&window, Qt::Key_Return);
        });
        window.ShowInfo();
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
    // The key is stored as an int in the table and cast back to Qt::Key. The check 50 ms after the
    // press decides whether the window closed. A window that stayed open is closed there, which
    // ends ShowInfo. Return and Space close the window; Esc does not.
    void closing() {
        QFETCH(int, key);
        QFETCH(bool, closes);
        TBKPInfoFRM window;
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
        window.ShowInfo();
        // The focus was taken before the key press, so btOK must be the initial focus widget.
        QCOMPARE(focus, window.btOK);
        QCOMPARE(stillOpen, !closes);
    }
};

// Widgets and cursors need a QApplication, which QTEST_MAIN provides.
QTEST_MAIN(TestBKPInfo)
#include "tst_BKPInfo.moc"

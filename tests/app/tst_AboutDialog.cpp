// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The information window: title and version, the web address with its cursor and click, how it
// closes, and the window opened for the program's information button.

#include "app/AboutDialog.h"
#include "common/MakerInfo.h"
#include "support/ModalDriver.h"
#include "widgets/PreparedPicture.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace numerilo;
using namespace numerilo::test;

namespace {

// Sends a synthetic mouse move at two pixels in from the widget's corner straight to the widget.
// The real pointer does not move, but the widget's own move handling runs as if the mouse were
// over it.
void moveMouseOver(QWidget* widget) {
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

// Finds a child with this object name and type. If it is missing, the whole test run stops with
// qFatal, so callers use the pointer without a null check. Widget defaults to QLabel because most
// of the parts looked up are labels.
template <typename Widget = QLabel> Widget* part(QWidget& window, const char* name) {
    auto* widget = window.findChild<Widget*>(name);
    if (!widget)
        qFatal("no %s in the window", name);
    return widget;
}

// Reads the application-wide override cursor and treats "none set" as the plain arrow. A
// comparison with PointingHandCursor therefore passes only while some override is active.
Qt::CursorShape appCursor() {
    const QCursor* cursor = QApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::ArrowCursor;
}

} // namespace

class TestAboutDialog : public QObject {
    Q_OBJECT
private slots:
    // Gives the application a window icon before any test runs. title() then expects the dialog's
    // programIcon label to hold a non-null pixmap.
    void initTestCase() {
        QApplication::setWindowIcon(
            QIcon(QPixmap::fromImage(preparedPicture(QStringLiteral("program-icon-32")))));
    }

    // An empty given title falls back to the product name, and any other given title is shown
    // unchanged.
    void title_data() {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no title: product name") << ""
                                                << "BKS Numerilo";
        QTest::newRow("given title") << "Rechnen üben"
                                     << "Rechnen üben";
    }
    void title() {
        QFETCH(QString, given);
        QFETCH(QString, shown);
        AboutDialog window;
        QString title, version, maker, caption;
        bool icon = false;
        // showInfo runs the dialog modally and returns only after it closes. The reads are
        // therefore queued on a zero timer that fires inside the dialog's own event loop. The
        // lambda reads everything first and accepts last, which ends showInfo so the comparisons
        // below can run.
        QTimer::singleShot(0, &window, [&] {
            title = part(window, "titleLabel")->text();
            version = part(window, "versionLabel")->text();
            maker = part(window, "makerLabel")->text();
            caption = window.windowTitle();
            icon = !part(window, "programIcon")->pixmap().isNull();
            window.accept();
        });
        window.showInfo(given);
        QCOMPARE(title, shown);
        QCOMPARE(version, "Version 1.0.0");
        QCOMPARE(maker, "Brinkel Software");
        QCOMPARE(caption, "Infos zum Programm");
        QVERIFY(icon);
    }

    void webAddress() {
        AboutDialog window;
        QList<QUrl> opened;
        // The opener is replaced by a recorder, so a click on the address appends the URL to
        // opened and hands it nowhere else.
        window.setUrlOpener([&](const QUrl& url) { opened.append(url); });
        QLabel* address = part(window, "webAddressLabel");
        const QColor before = address->palette().color(QPalette::WindowText);
        // Before any click the address must be drawn in this window-text colour. The click inside
        // the running dialog must turn it red.
        QCOMPARE(before, QColor(0, 0, 128));
        QColor after;
        QTimer::singleShot(0, &window, [&] {
            QTest::mouseClick(address, Qt::LeftButton);
            after = address->palette().color(QPalette::WindowText);
            window.accept();
        });
        window.showInfo();
        QCOMPARE(after, QColor(Qt::red));
        // The opened URL must equal kMakerWebAddress, read as UTF-8 with its explicit size. The
        // label's shown text is compared with the literal on its own.
        QCOMPARE(opened, QList<QUrl>{QUrl(QString::fromUtf8(kMakerWebAddress.data(),
                                                            qsizetype(kMakerWebAddress.size())))});
        QCOMPARE(address->text(), "https://www.numerilo.de");
    }

    void handCursor() {
        AboutDialog window;
        Qt::CursorShape overAddress = Qt::ArrowCursor;
        const QCursor* overPanel = nullptr;
        QTimer::singleShot(0, &window, [&] {
            // The address is entered twice in a row and then the frame. Because overPanel must be
            // null afterwards, repeated moves over the address must not stack override cursors
            // that a single leave would fail to remove.
            moveMouseOver(part(window, "webAddressLabel"));
            overAddress = appCursor();
            moveMouseOver(part(window, "webAddressLabel"));
            moveMouseOver(part<QFrame>(window, "frame"));
            overPanel = QApplication::overrideCursor();
            // Left over the address when it closes: the hand must not outlive the window.
            moveMouseOver(part(window, "webAddressLabel"));
            // Return closes the window while the last move was over the address. The check after
            // showInfo expects no override cursor left behind.
            QTest::keyClick(&window, Qt::Key_Return);
        });
        window.showInfo();
        QCOMPARE(overAddress, Qt::PointingHandCursor);
        QCOMPARE(overPanel, nullptr);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    // Return and Space pressed on the focused OK button must close the window. Escape must leave
    // it open.
    void closing_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Enter") << int(Qt::Key_Return) << true;
        QTest::newRow("Space") << int(Qt::Key_Space) << true;
        QTest::newRow("Esc") << int(Qt::Key_Escape) << false;
    }
    void closing() {
        QFETCH(int, key);
        QFETCH(bool, closes);
        AboutDialog window;
        bool stillOpen = false;
        QWidget* focus = nullptr;
        auto* ok = part<QPushButton>(window, "okButton");
        QTimer::singleShot(0, &window, [&] {
            // The focus is sampled as the dialog opens: OK must hold the initial focus, since that
            // is where the keys are sent.
            focus = window.focusWidget();
            QTest::keyClick(ok, Qt::Key(key));
            // A 50 ms timer samples visibility after the key has been handled. It then closes the
            // window in every case, so showInfo also returns for the Escape row, where the key
            // itself did not close it.
            QTimer::singleShot(50, &window, [&] {
                stillOpen = window.isVisible();
                window.close();
            });
        });
        window.showInfo();
        QCOMPARE(focus, ok);
        QCOMPARE(stillOpen, !closes);
    }

    // The information button: a new window over the active one, headed with the product name,
    // gone again once it is closed.
    void programInfoWindow() {
        QPointer<QWidget> seen;
        bool aboutDialog = false;
        QString title;
        // The driver's single handler receives the modal window that showProgramInfo opens. It
        // records the window through a QPointer, checks its type and title label, and closes it
        // with Return.
        ModalDriver driver({[&](QWidget* modal) {
            seen = modal;
            aboutDialog = qobject_cast<AboutDialog*>(modal) != nullptr;
            title = part(*modal, "titleLabel")->text();
            QTest::keyClick(modal, Qt::Key_Return);
        }});
        showProgramInfo();
        QVERIFY(aboutDialog);
        QCOMPARE(title, "BKS Numerilo");
        // seen is a QPointer, so it becomes null only when the window was destroyed after closing,
        // not when it was merely hidden.
        QVERIFY(seen.isNull());
        QCOMPARE(driver.unexpected, 0);
    }
};

QTEST_MAIN(TestAboutDialog)
#include "tst_AboutDialog.moc"

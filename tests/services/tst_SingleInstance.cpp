// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The single-instance guard inside one process: who is first, the window identifier in the
// block, a request to come to the front (also while minimised, and before the window exists),
// a new start after the first has ended, and a block that cannot be made.

#include "services/SingleInstance.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <future>

using namespace numerilo;

namespace {

// A block name of our own, so a running program or another test run is not touched.
QString blockName() {
    return QString("numerilo-test-%1").arg(QCoreApplication::applicationPid());
}

// Asks from another thread, as a second process would, while this thread serves the request.
std::future<bool> requestFrontElsewhere(const QString& folder) {
    return std::async(std::launch::async, [folder] {
        SingleInstance later(blockName(), folder);
        return later.role() == SingleInstance::Role::Second && later.requestFront(5000);
    });
}

bool ready(const std::future<bool>& result) {
    return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void firstAndSecond() {
        QTemporaryDir run;
        SingleInstance first(blockName(), run.path());
        QCOMPARE(first.role(), SingleInstance::Role::First);
        QCOMPARE(first.storedWindowId(), 0u);

        QWidget window;
        first.setMainWindow(&window);
        const auto id = static_cast<std::uint32_t>(window.winId());
        QVERIFY(id != 0);
        QCOMPARE(first.storedWindowId(), id);

        SingleInstance second(blockName(), run.path());
        QCOMPARE(second.role(), SingleInstance::Role::Second);
        QCOMPARE(second.storedWindowId(), id);
        QCOMPARE(first.storedWindowId(), id); // the later one leaves the block untouched
    }

    void comesToFront_data() {
        QTest::addColumn<bool>("minimised");
        QTest::newRow("normal") << false;
        QTest::newRow("minimised") << true;
    }
    void comesToFront() {
        QFETCH(bool, minimised);
        QTemporaryDir run;
        SingleInstance first(blockName(), run.path());
        QWidget window;
        first.setMainWindow(&window);
        if (minimised)
            window.showMinimized();
        else
            window.show();
        QSignalSpy front(&first, &SingleInstance::broughtToFront);

        auto result = requestFrontElsewhere(run.path());
        QTRY_VERIFY_WITH_TIMEOUT(ready(result), 8000);
        QVERIFY(result.get());
        QCOMPARE(front.count(), 1);
        QVERIFY(!window.isMinimized());
        QVERIFY(window.isVisible());
    }

    void requestBeforeWindow() {
        QTemporaryDir run;
        SingleInstance first(blockName(), run.path());
        QSignalSpy front(&first, &SingleInstance::broughtToFront);
        auto result = requestFrontElsewhere(run.path());
        QTRY_VERIFY_WITH_TIMEOUT(ready(result), 8000);
        QVERIFY(result.get());
        QCOMPARE(front.count(), 0);
        QWidget window;
        first.setMainWindow(&window);
        QCOMPARE(front.count(), 1);
        QVERIFY(window.isVisible());
    }

    void startAfterEnd() {
        QTemporaryDir run;
        {
            SingleInstance first(blockName(), run.path());
            QCOMPARE(first.role(), SingleInstance::Role::First);
        }
        // Lock released; a socket file left behind (as after a crash) must not stand in the way.
        QFile stale(run.filePath(blockName() + ".socket"));
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();
        SingleInstance next(blockName(), run.path());
        QCOMPARE(next.role(), SingleInstance::Role::First);
        QCOMPARE(next.storedWindowId(), 0u);
        QWidget window;
        next.setMainWindow(&window);
        auto result = requestFrontElsewhere(run.path());
        QTRY_VERIFY_WITH_TIMEOUT(ready(result), 8000);
        QVERIFY(result.get());
    }

    void secondWithoutFirstAnswering() {
        // A lock held by a process that does not listen: the later start gives up and ends.
        QTemporaryDir run;
        SingleInstance first(blockName(), run.path());
        QFile::remove(run.filePath(blockName() + ".socket"));
        SingleInstance second(blockName(), run.path());
        QCOMPARE(second.role(), SingleInstance::Role::Second);
        QVERIFY(!second.requestFront(300));
    }

    void blockFails() {
        // No runtime folder: no lock to take, and the block's key file cannot be made.
        SingleInstance guard(blockName(), "/nonexistent/numerilo-run");
        QCOMPARE(guard.role(), SingleInstance::Role::Failed);
        QVERIFY2(guard.error().startsWith("Error creating shared memory " + blockName() + " ("),
                 qPrintable(guard.error()));
        QVERIFY(guard.error().endsWith(")"));
    }

    void blocksOfSeparateFolders() {
        // Two users (two runtime folders) each run their own first instance.
        QTemporaryDir one, two;
        SingleInstance first(blockName(), one.path());
        SingleInstance other(blockName(), two.path());
        QCOMPARE(first.role(), SingleInstance::Role::First);
        QCOMPARE(other.role(), SingleInstance::Role::First);
    }
};

QTEST_MAIN(TestSingleInstance)
#include "tst_SingleInstance.moc"

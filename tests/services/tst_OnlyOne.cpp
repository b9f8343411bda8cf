// The single-instance guard inside one process: who is first, the window identifier in the
// block, a request to come to the front (also while minimised, and before the window exists),
// a new start after the first has ended, and a block that cannot be made.

#include "services/uonlyone.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <future>

using namespace numerilo;

namespace {

// A block name of our own, so a running program or another test run is not touched.
QString BlockName() {
    return QString("numerilo-test-%1").arg(QCoreApplication::applicationPid());
}

// Asks from another thread, as a second process would, while this thread serves the request.
std::future<bool> RequestFrontElsewhere(const QString& folder) {
    return std::async(std::launch::async, [folder] {
        TTzOnlyOne later(BlockName(), folder);
        return later.Role() == TTzOnlyOne::TRole::Second && later.RequestFront(5000);
    });
}

bool Ready(const std::future<bool>& result) {
    return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace

class TestOnlyOne : public QObject {
    Q_OBJECT
private slots:
    void firstAndSecond() {
        QTemporaryDir run;
        TTzOnlyOne first(BlockName(), run.path());
        QCOMPARE(first.Role(), TTzOnlyOne::TRole::First);
        QCOMPARE(first.StoredWindowId(), 0u);

        QWidget window;
        first.SetMainWindow(&window);
        const auto id = static_cast<std::uint32_t>(window.winId());
        QVERIFY(id != 0);
        QCOMPARE(first.StoredWindowId(), id);

        TTzOnlyOne second(BlockName(), run.path());
        QCOMPARE(second.Role(), TTzOnlyOne::TRole::Second);
        QCOMPARE(second.StoredWindowId(), id);
        QCOMPARE(first.StoredWindowId(), id); // the later one leaves the block untouched
    }

    void comesToFront_data() {
        QTest::addColumn<bool>("minimised");
        QTest::newRow("normal") << false;
        QTest::newRow("minimised") << true;
    }
    void comesToFront() {
        QFETCH(bool, minimised);
        QTemporaryDir run;
        TTzOnlyOne first(BlockName(), run.path());
        QWidget window;
        first.SetMainWindow(&window);
        if (minimised)
            window.showMinimized();
        else
            window.show();
        QSignalSpy front(&first, &TTzOnlyOne::BroughtToFront);

        auto result = RequestFrontElsewhere(run.path());
        QTRY_VERIFY_WITH_TIMEOUT(Ready(result), 8000);
        QVERIFY(result.get());
        QCOMPARE(front.count(), 1);
        QVERIFY(!window.isMinimized());
        QVERIFY(window.isVisible());
    }

    void requestBeforeWindow() {
        QTemporaryDir run;
        TTzOnlyOne first(BlockName(), run.path());
        QSignalSpy front(&first, &TTzOnlyOne::BroughtToFront);
        auto result = RequestFrontElsewhere(run.path());
        QTRY_VERIFY_WITH_TIMEOUT(Ready(result), 8000);
        QVERIFY(result.get());
        QCOMPARE(front.count(), 0);
        QWidget window;
        first.SetMainWindow(&window);
        QCOMPARE(front.count(), 1);
        QVERIFY(window.isVisible());
    }

    void startAfterEnd() {
        QTemporaryDir run;
        {
            TTzOnlyOne first(BlockName(), run.path());
            QCOMPARE(first.Role(), TTzOnlyOne::TRole::First);
        }
        // Lock released; a socket file left behind (as after a crash) must not stand in the way.
        QFile stale(run.filePath(BlockName() + ".socket"));
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();
        TTzOnlyOne next(BlockName(), run.path());
        QCOMPARE(next.Role(), TTzOnlyOne::TRole::First);
        QCOMPARE(next.StoredWindowId(), 0u);
        QWidget window;
        next.SetMainWindow(&window);
        auto result = RequestFrontElsewhere(run.path());
        QTRY_VERIFY_WITH_TIMEOUT(Ready(result), 8000);
        QVERIFY(result.get());
    }

    void secondWithoutFirstAnswering() {
        // A lock held by a process that does not listen: the later start gives up and ends.
        QTemporaryDir run;
        TTzOnlyOne first(BlockName(), run.path());
        QFile::remove(run.filePath(BlockName() + ".socket"));
        TTzOnlyOne second(BlockName(), run.path());
        QCOMPARE(second.Role(), TTzOnlyOne::TRole::Second);
        QVERIFY(!second.RequestFront(300));
    }

    void blockFails() {
        // No runtime folder: no lock to take, and the block's key file cannot be made.
        TTzOnlyOne guard(BlockName(), "/nonexistent/numerilo-run");
        QCOMPARE(guard.Role(), TTzOnlyOne::TRole::Failed);
        QVERIFY2(guard.Error().startsWith("Error creating shared memory " + BlockName() + " ("),
                 qPrintable(guard.Error()));
        QVERIFY(guard.Error().endsWith(")"));
    }

    void blocksOfSeparateFolders() {
        // Two users (two runtime folders) each run their own first instance.
        QTemporaryDir one, two;
        TTzOnlyOne first(BlockName(), one.path());
        TTzOnlyOne other(BlockName(), two.path());
        QCOMPARE(first.Role(), TTzOnlyOne::TRole::First);
        QCOMPARE(other.Role(), TTzOnlyOne::TRole::First);
    }
};

QTEST_MAIN(TestOnlyOne)
#include "tst_OnlyOne.moc"

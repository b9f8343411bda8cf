// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The single-instance guard inside one process: who is first, the window identifier in the
// block, a request to come to the front (also while minimised, and before the window exists),
// a new start after the first has ended, a block whose name is taken, and the choice of the
// runtime folder.

#include "desktop/SingleInstance.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QWidget>

#include <future>
#include <unistd.h>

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

// Hands a folder to the user nobody (tests run as root); false when that is impossible.
bool giveToNobody(const QString& path) {
    return QProcess::execute("chown", {"nobody:nogroup", path}) == 0 &&
           QFileInfo(path).ownerId() != ::geteuid();
}

// Puts XDG_RUNTIME_DIR and TMPDIR back as they were.
class EnvironmentScope {
public:
    EnvironmentScope()
        : runtime_(qgetenv("XDG_RUNTIME_DIR")), tmp_(qgetenv("TMPDIR")),
          hadRuntime_(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")),
          hadTmp_(qEnvironmentVariableIsSet("TMPDIR")) {}
    ~EnvironmentScope() {
        restore("XDG_RUNTIME_DIR", hadRuntime_, runtime_);
        restore("TMPDIR", hadTmp_, tmp_);
    }

private:
    static void restore(const char* name, bool had, const QByteArray& value) {
        if (had)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
    QByteArray runtime_, tmp_;
    bool hadRuntime_, hadTmp_;
};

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
        // The block lies beside the lock, for this user alone.
        const QFileInfo block(run.filePath(blockName()));
        QVERIFY(block.isFile() && !block.isSymLink());
        QCOMPARE(block.size(), 4);
        QCOMPARE(block.permissions() &
                     ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
                 QFileDevice::Permissions());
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

    // The block decides nothing, so whatever stands under its name beside the lock never
    // stops a start: a folder, or a file of another user's. The first instance runs without a
    // block of its own and leaves the other's file as it was; a later start still hands over.
    void blockTakenStartRuns_data() {
        QTest::addColumn<QString>("taker");
        QTest::newRow("a folder") << "folder";
        QTest::newRow("another user's file") << "nobody";
        QTest::newRow("a link") << "link";
    }
    void blockTakenStartRuns() {
        QFETCH(QString, taker);
        QTemporaryDir run;
        const QString block = run.filePath(blockName());
        QTemporaryFile target;
        QVERIFY(target.open());
        if (taker == "folder") {
            QVERIFY(QDir().mkdir(block));
        } else if (taker == "link") {
            QVERIFY(QFile::link(target.fileName(), block));
        } else {
            QFile file(block);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write("\x01\x02\x03\x04"), 4);
            file.close();
            if (!giveToNobody(block))
                QSKIP("cannot hand a file to the user nobody (tests run as root)");
        }
        SingleInstance guard(blockName(), run.path());
        QCOMPARE(guard.role(), SingleInstance::Role::First);
        QWidget window;
        guard.setMainWindow(&window);
        QCOMPARE(guard.storedWindowId(), 0u);
        SingleInstance later(blockName(), run.path());
        QCOMPARE(later.role(), SingleInstance::Role::Second);
        QCOMPARE(later.storedWindowId(), 0u);
        QCOMPARE(target.size(), 0); // a link's target is never written
        if (taker == "nobody") {
            QFile file(block);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray("\x01\x02\x03\x04"));
        }
    }

    // Where lock and socket go when no folder is given: the user's own runtime folder, else a
    // private folder of the user's own; the same at every start.
    void runtimeFolder_data() {
        QTest::addColumn<QString>("runtime");  // how $XDG_RUNTIME_DIR is set up
        QTest::addColumn<QString>("squatter"); // what stands at the private folder's name
        QTest::addColumn<QString>("chosen");   // "runtime", "private" or "private-1"
        QTest::newRow("own runtime folder") << "own"
                                            << ""
                                            << "runtime";
        QTest::newRow("another user's runtime folder") << "nobody"
                                                       << ""
                                                       << "private";
        QTest::newRow("runtime folder missing") << "missing"
                                                << ""
                                                << "private";
        QTest::newRow("runtime folder is a file") << "file"
                                                  << ""
                                                  << "private";
        QTest::newRow("not set") << "unset"
                                 << ""
                                 << "private";
        QTest::newRow("relative") << "relative"
                                  << ""
                                  << "private";
        QTest::newRow("lock file cannot be opened") << "lock-blocked"
                                                    << ""
                                                    << "private";
        QTest::newRow("private folder too open") << "nobody"
                                                 << "open"
                                                 << "private";
        QTest::newRow("private name is another user's") << "nobody"
                                                        << "nobody"
                                                        << "private-1";
        QTest::newRow("private name is a link") << "nobody"
                                                << "link"
                                                << "private-1";
    }
    void runtimeFolder() {
        QFETCH(QString, runtime);
        QFETCH(QString, squatter);
        QFETCH(QString, chosen);
        QTemporaryDir base;
        const QString runDir = base.filePath("run");
        const QString tmpDir = base.filePath("tmp");
        QVERIFY(QDir().mkpath(tmpDir));
        const EnvironmentScope environment;
        qputenv("TMPDIR", QFile::encodeName(tmpDir));
        if (runtime == "file")
            QVERIFY(QFile(runDir).open(QIODevice::WriteOnly));
        else if (runtime != "missing")
            QVERIFY(QDir().mkpath(runDir));
        if (runtime == "nobody" && !giveToNobody(runDir))
            QSKIP("cannot give a folder to the user nobody");
        if (runtime == "lock-blocked")
            QVERIFY(QDir().mkpath(runDir + "/" + blockName() + ".lock"));
        if (runtime == "unset")
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", runtime == "relative" ? "run" : QFile::encodeName(runDir));

        const QString privateDir = tmpDir + "/numerilo-" + QString::number(::geteuid());
        if (squatter == "open") {
            QVERIFY(QDir().mkpath(privateDir));
            QFile(privateDir).setPermissions(QFileDevice::Permissions(0x7755));
        } else if (squatter == "nobody") {
            QVERIFY(QDir().mkpath(privateDir));
            if (!giveToNobody(privateDir))
                QSKIP("cannot give a folder to the user nobody");
        } else if (squatter == "link") {
            QVERIFY(QFile::link(runDir, privateDir));
        }

        const QString expected = chosen == "runtime"   ? runDir
                                 : chosen == "private" ? privateDir
                                                       : privateDir + "-1";
        SingleInstance first(blockName());
        QCOMPARE(first.role(), SingleInstance::Role::First);
        QCOMPARE(first.runtimeFolder(), expected);
        if (chosen != "runtime")
            QCOMPARE(QFileInfo(expected).permissions() & 0x0077, QFileDevice::Permissions());
        // The same choice at the next start: it finds the first one.
        auto result = std::async(std::launch::async, [] {
            SingleInstance later(blockName());
            return later.role() == SingleInstance::Role::Second && later.requestFront(5000);
        });
        QWidget window;
        first.setMainWindow(&window);
        QTRY_VERIFY_WITH_TIMEOUT(ready(result), 8000);
        QVERIFY(result.get());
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

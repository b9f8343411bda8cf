// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The shortcut on a real file system in a temporary home folder: where the entry lands, the
// numbered names when saves fail (folders, links, pipes in the way), a full disk, a desktop that
// cannot be written, and an entry for a program
// path full of special characters that passes desktop-file-validate and starts exactly that
// program.

#include "desktop/DesktopShortcut.h"
#include "desktop/DesktopShortcutQt.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

using namespace numerilo;

namespace {

// FakeDialogs appends one entry to log for every dialog call, in call order, so tests can check
// which dialogs ran and which messages were shown; askYesNo always answers yes, and confirm
// returns answerConfirm, which stays true unless a test sets it.
class FakeDialogs : public ShortcutDialogs {
public:
    bool answerConfirm = true;
    std::vector<std::string> log;
    void beep() override { log.push_back("beep"); }
    bool askYesNo(const std::string&, const std::string&) override {
        log.push_back("ask");
        return true;
    }
    void showMessage(const std::string& text) override { log.push_back(text); }
    bool confirm(const std::string&) override {
        log.push_back("confirm");
        return answerConfirm;
    }
};

// Creates or truncates the file; QVERIFY and QCOMPARE return only from this helper, so a failed
// open or short write marks the test failed while the calling test function carries on.
void writeText(const QString& path, const QByteArray& text) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(text), text.size());
}

// Returns "(unreadable)" rather than an empty array when the file cannot be opened, so a missing
// file never compares equal to any expected content, not even empty content.
QByteArray readText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Limits the size of files this process writes while it exists; a write beyond it fails
// (EFBIG) instead of ending the process.
class FileSizeLimit {
public:
    // Only the soft limit rlim_cur is lowered and the hard limit is kept, which lets the
    // destructor raise it back; the old limits and the old SIGXFSZ handler are saved first so they
    // can be restored.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit is restored before the signal handler, so by the time SIGXFSZ gets its old action
    // again no lowered limit is still in force.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

// QDir::System also lists pipes, sockets and broken links, and QDir::Hidden lists dot files, so
// any leftover temporary file or obstacle shows up in the comparison; sorting by name keeps
// comparisons stable.
QStringList entries(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TestDesktopShortcutQt : public QObject {
    Q_OBJECT
private:
    // One temporary home for the whole test object; init empties and rebuilds it before each test
    // function and each data row.
    QTemporaryDir home;
    QString desktop;
    DesktopFileSystem files;

private slots:
    // HOME is pointed at the temporary folder and XDG_CONFIG_HOME and XDG_DATA_HOME are unset, so
    // every lookup falls back to paths under this home and never reads or writes the real user's
    // settings or desktop.
    void init() {
        QVERIFY(home.isValid());
        // Removing the home folder itself clears whatever an earlier test left, such as
        // Schreibtisch, .config, blocked names or a plain file standing where Desktop should be;
        // mkpath then recreates home and Desktop together.
        QDir(home.path()).removeRecursively();
        QVERIFY(QDir().mkpath(home.filePath("Desktop")));
        desktop = home.filePath("Desktop");
        qputenv("HOME", QFile::encodeName(home.path()));
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_DATA_HOME");
    }

    // With no user-dirs.dirs, the entry goes straight into $HOME/Desktop, is named after the
    // title, is executable by its owner, and its run takes exactly three dialog calls.
    void onDesktop() {
        FakeDialogs dialogs;
        QVERIFY(offerDesktopShortcut("BKS Numerilo", "/opt/numerilo/numerilo", files, dialogs));
        QCOMPARE(entries(desktop), QStringList{"BKS Numerilo.desktop"});
        const QFileInfo entry(desktop + "/BKS Numerilo.desktop");
        QVERIFY(entry.permissions() & QFileDevice::ExeOwner);
        QFile file(entry.filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The newlines on both sides make the quoted Exec value match only as a whole line of the
        // entry.
        QVERIFY(file.readAll().contains("\nExec=\"/opt/numerilo/numerilo\"\n"));
        QCOMPARE(dialogs.log.size(), 3u);
    }

    // XDG_DESKTOP_DIR in user-dirs.dirs, with $HOME expanded to the temporary home, takes
    // precedence over the default Desktop folder, which must stay empty.
    void configuredDesktop() {
        QVERIFY(QDir().mkpath(home.filePath(".config")));
        QVERIFY(QDir().mkpath(home.filePath("Schreibtisch")));
        QFile dirs(home.filePath(".config/user-dirs.dirs"));
        QVERIFY(dirs.open(QIODevice::WriteOnly));
        dirs.write("XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n");
        dirs.close();
        FakeDialogs dialogs;
        QVERIFY(offerDesktopShortcut("BKS Numerilo", "/opt/numerilo/numerilo", files, dialogs));
        QCOMPARE(entries(home.filePath("Schreibtisch")), QStringList{"BKS Numerilo.desktop"});
        QVERIFY(entries(desktop).isEmpty());
    }

    // When a Schulprogramme folder exists on the desktop, one entry lands inside it and another on
    // the desktop itself, and the third dialog call is a confirm.
    void schoolPrograms() {
        QVERIFY(QDir().mkpath(desktop + "/Schulprogramme"));
        FakeDialogs dialogs;
        QVERIFY(offerDesktopShortcut("BKS Numerilo", "/opt/numerilo/numerilo", files, dialogs));
        QCOMPARE(entries(desktop + "/Schulprogramme"), QStringList{"BKS Numerilo.desktop"});
        QCOMPARE(entries(desktop), (QStringList{"BKS Numerilo.desktop", "Schulprogramme"}));
        QCOMPARE(dialogs.log[2], "confirm");
    }

    // Anything but a regular file in the way of a file name makes its save fail: the later
    // names take over, nothing is written through a link, nothing half-written is left behind.
    void failingSaves_data() {
        // blocked is how many of the three candidate names get an obstacle; saved is the name
        // expected to hold the entry, or empty when every name is blocked and the offer must fail.
        // For example, with blocked 2 both the plain name and "(1)" are folders, so the entry is
        // saved as "BKS Numerilo (2).desktop".
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("blocked");
        QTest::addColumn<QString>("saved");
        QTest::newRow("first name a folder") << "folder" << 1 << "BKS Numerilo (1).desktop";
        QTest::newRow("two names folders") << "folder" << 2 << "BKS Numerilo (2).desktop";
        QTest::newRow("all names folders") << "folder" << 3 << "";
        QTest::newRow("first name a link to a file") << "link" << 1 << "BKS Numerilo (1).desktop";
        QTest::newRow("first name a dangling link")
            << "dangling" << 1 << "BKS Numerilo (1).desktop";
        QTest::newRow("first name a named pipe") << "fifo" << 1 << "BKS Numerilo (1).desktop";
    }
    void failingSaves() {
        QFETCH(QString, kind);
        QFETCH(int, blocked);
        QFETCH(QString, saved);
        const QStringList names{"BKS Numerilo.desktop", "BKS Numerilo (1).desktop",
                                "BKS Numerilo (2).desktop"};
        // The link target's content "bleibt" is checked at the end to prove that no save wrote
        // through a link.
        const QString linked = home.filePath("verlinkt.txt");
        writeText(linked, "bleibt");
        for (int i = 0; i < blocked; ++i) {
            const QString path = desktop + "/" + names[i];
            if (kind == "folder")
                QVERIFY(QDir(desktop).mkdir(names[i]));
            else if (kind == "link")
                QVERIFY(QFile::link(linked, path));
            else if (kind == "dangling")
                QVERIFY(QFile::link(home.filePath("fehlt.txt"), path));
            else
                QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        }
        FakeDialogs dialogs;
        QCOMPARE(offerDesktopShortcut("BKS Numerilo", "/opt/numerilo/numerilo", files, dialogs),
                 !saved.isEmpty());
        // Expected listing: the blocked names plus the saved one. With three blocked folders, this
        // is only the three folders, which also shows that no fourth numbered name is tried.
        QStringList expected = names.mid(0, blocked);
        if (!saved.isEmpty())
            expected.append(saved);
        expected.sort();
        QCOMPARE(entries(desktop), expected);
        if (saved.isEmpty())
            QCOMPARE(dialogs.log.back(), "Programmsymbol konnte nicht angelegt werden.");
        QCOMPARE(readText(linked), "bleibt");
        // A dangling link's missing target must not be created by a save that followed the link.
        QVERIFY(!QFileInfo::exists(home.filePath("fehlt.txt")));
    }

    // A full disk, stood in for by a file-size limit: the failure message, no file, and an
    // entry that was there before is left as it was.
    void fileSizeLimit() {
        // The old entry's three bytes fit under the 8-byte limit, but a new entry cannot, because
        // its Exec line alone is longer than that.
        const QString entry = desktop + "/BKS Numerilo.desktop";
        writeText(entry, "alt");
        FakeDialogs dialogs;
        {
            // The inner scope lifts the limit before the checks, so the comparisons, the test log
            // and later tests can write files freely again.
            FileSizeLimit limit(8);
            QVERIFY(
                !offerDesktopShortcut("BKS Numerilo", "/opt/numerilo/numerilo", files, dialogs));
        }
        QCOMPARE(dialogs.log.back(), "Programmsymbol konnte nicht angelegt werden.");
        QCOMPARE(entries(desktop), QStringList{"BKS Numerilo.desktop"});
        // The failed save neither truncated nor replaced the existing entry, and it left nothing
        // beside it.
        QCOMPARE(readText(entry), "alt");
    }

    void desktopNotWritable() {
        // The desktop folder is a file: nothing can go there.
        QVERIFY(QDir(desktop).removeRecursively());
        QFile blocker(desktop);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        FakeDialogs dialogs;
        QVERIFY(!offerDesktopShortcut("BKS Numerilo", "/opt/numerilo/numerilo", files, dialogs));
        // The exact log shows that the failure message naming the program comes before the general
        // failure message and that no confirm is asked.
        QCOMPARE(dialogs.log,
                 (std::vector<std::string>{"beep", "ask",
                                           "Could not create shortcut to /opt/numerilo/numerilo",
                                           "Programmsymbol konnte nicht angelegt werden."}));
        // Nothing was created anywhere else in home, and the file standing in Desktop's place is
        // still empty.
        QCOMPARE(entries(home.path()), QStringList{"Desktop"});
        QCOMPARE(QFileInfo(desktop).size(), 0);
    }

    // launch says whether the validated entry is also started with gio; the percent row is only
    // validated.
    void nastyProgramPath_data() {
        QTest::addColumn<QString>("folderName");
        QTest::addColumn<QString>("programName");
        QTest::addColumn<bool>("launch");
        QTest::newRow("blanks, quotes, $, backticks, shell characters")
            << "Pro gramme \"Kind's\" $HOME `touch pwned` \\ ;&|"
            << "nume rilo $1" << true;
        // GLib looks for the program under its path with "%%" still doubled, so its launchers
        // refuse such an entry; the entry itself is right and is only validated here.
        QTest::newRow("percent") << "100% %f"
                                 << "numerilo %U" << false;
    }
    // The whole test is skipped when no validator is installed, because nothing about the entry
    // could be checked.
    void nastyProgramPath() {
        QFETCH(QString, folderName);
        QFETCH(QString, programName);
        QFETCH(bool, launch);
        const QString validate = QStandardPaths::findExecutable("desktop-file-validate");
        if (validate.isEmpty())
            QSKIP("desktop-file-validate is not installed");

        // A program in a folder whose name a shell would love to interpret.
        const QString folder = home.filePath(folderName);
        QVERIFY(QDir().mkpath(folder));
        const QString program = folder + "/" + programName;
        const QString marker = home.filePath("started.txt");
        {
            QFile script(program);
            QVERIFY(script.open(QIODevice::WriteOnly));
            // The script writes its own path ($0) and its argument count ($#) to the marker file,
            // which tells exactly how it was started.
            script.write("#!/bin/sh\nprintf '%s\\n' \"$0\" \"$#\" > \"$NUMERILO_MARKER\"\n");
            script.close();
            QVERIFY(script.setPermissions(script.permissions() | QFileDevice::ExeOwner));
        }

        FakeDialogs dialogs;
        QVERIFY(createShortcut(program.toStdString(), "", "BKS Numerilo", "Schulprogramme",
                               ShortcutLocation::Desktop, true, files, dialogs));
        const QString entry = desktop + "/BKS Numerilo.desktop";

        QProcess check;
        check.start(validate, {entry});
        QVERIFY(check.waitForFinished());
        const QByteArray report = check.readAllStandardOutput() + check.readAllStandardError();
        // A nonzero exit code, or any mention of "error" in either output stream, fails the test,
        // and the report is shown as the failure message.
        QVERIFY2(check.exitCode() == 0 && !report.contains("error"), report.constData());

        if (!launch)
            return;
        const QString gio = QStandardPaths::findExecutable("gio");
        if (gio.isEmpty())
            QSKIP("gio is not installed: the entry was validated but not started");
        QProcess starter;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("NUMERILO_MARKER", marker);
        starter.setProcessEnvironment(environment);
        // With home as the working directory, a backtick command run by a shell would create
        // "pwned" in home, which is checked below.
        starter.setWorkingDirectory(home.path());
        starter.start(gio, {"launch", entry});
        QVERIFY(starter.waitForFinished());
        QVERIFY2(starter.exitCode() == 0, starter.readAllStandardError().constData());
        // gio launch can return before the program has run, so the test polls for up to ten
        // seconds until the marker has content.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(marker).size() > 0, 10000);
        QFile started(marker);
        QVERIFY(started.open(QIODevice::ReadOnly));
        // Expected output is the exact program path and 0 arguments: the blanks and "$1" in the
        // name were neither split nor expanded.
        QCOMPARE(QString::fromUtf8(started.readAll()), program + "\n0\n");
        QVERIFY(!QFileInfo::exists(home.filePath("pwned")));
        QVERIFY(!QFileInfo::exists(folder + "/pwned"));
    }
};

QTEST_MAIN(TestDesktopShortcutQt)
#include "tst_DesktopShortcutQt.moc"

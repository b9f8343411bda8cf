// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file writes keep to the file system's rules: another user's symbolic link in a folder
// that everyone may write into is not followed, a file this user may not write is refused, and
// no temporary file is left beside the target on any path.

#include "desktop/FileWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace numerilo;

namespace {

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

uid_t nobody() {
    const passwd* entry = ::getpwnam("nobody");
    return entry != nullptr ? entry->pw_uid : uid_t(-1);
}

} // namespace

class TestFileWriteRules : public QObject {
    Q_OBJECT
private slots:
    // folder: the link's folder's mode; owner: whose link it is; result: the error number and
    // the content the link's target holds afterwards.
    void links_data() {
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<bool>("othersLink");
        QTest::addColumn<int>("result");
        QTest::newRow("own link, private folder") << 0700 << false << 0;
        QTest::newRow("own link, shared sticky folder") << 01777 << false << 0;
        QTest::newRow("other's link, private folder") << 0755 << true << 0;
        QTest::newRow("other's link, shared sticky folder") << 01777 << true << ELOOP;
        QTest::newRow("other's link, shared folder") << 0777 << true << ELOOP;
    }
    void links() {
        QFETCH(int, folderMode);
        QFETCH(bool, othersLink);
        QFETCH(int, result);
        QTemporaryDir dir;
        const QString shared = dir.filePath("geteilt");
        QVERIFY(QDir().mkdir(shared));
        const QString target = dir.filePath("ziel.pdf");
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("alt");
        file.close();
        const QString link = shared + "/blatt.pdf";
        QVERIFY(QFile::link(target, link));
        QCOMPARE(::chmod(QFile::encodeName(shared).constData(), mode_t(folderMode)), 0);
        if (othersLink) {
            // Only root can hand a link to another user here; the other direction is the
            // system check's (another user's link, followed by this one).
            if (::geteuid() != 0 || nobody() == uid_t(-1))
                QSKIP("handing a link to another user needs root");
            QCOMPARE(::lchown(QFile::encodeName(link).constData(), nobody(), gid_t(-1)), 0);
        }
        QCOMPARE(
            writeWholeFile(QFile::encodeName(link).toStdString(), "neu", ExistingTarget::WriteInto),
            result);
        QCOMPARE(readAll(target), result == 0 ? QByteArray("neu") : QByteArray("alt"));
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(QDir(shared).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"blatt.pdf"});
    }

    // A file nobody may write is refused, for root too, in both kinds of write; one this user
    // may write is replaced.
    void readOnlyTarget_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("regularOnly");
        QTest::addColumn<int>("result");
        QTest::newRow("0444") << 0444 << false << EACCES;
        QTest::newRow("0444, regular only") << 0444 << true << EACCES;
        QTest::newRow("0644") << 0644 << false << 0;
        QTest::newRow("0200") << 0200 << false << 0;
    }
    void readOnlyTarget() {
        QFETCH(int, mode);
        QFETCH(bool, regularOnly);
        QFETCH(int, result);
        QTemporaryDir dir;
        const QString path = dir.filePath("blatt.pdf");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("alt");
        file.close();
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0);
        QCOMPARE(
            writeWholeFile(QFile::encodeName(path).toStdString(), "neu",
                           regularOnly ? ExistingTarget::RegularOnly : ExistingTarget::WriteInto),
            result);
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0644), 0);
        QCOMPARE(readAll(path), result == 0 ? QByteArray("neu") : QByteArray("alt"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"blatt.pdf"});
    }

    // A new file appears whole under its name, with the mode asked for, and nothing beside it.
    void newFileLeavesNothingElse() {
        QTemporaryDir dir;
        const QString path = dir.filePath("neu.pdf");
        const mode_t mask = ::umask(022);
        const int error =
            writeWholeFile(QFile::encodeName(path).toStdString(), "neu", ExistingTarget::WriteInto);
        ::umask(mask);
        QCOMPARE(error, 0);
        QCOMPARE(readAll(path), QByteArray("neu"));
        QCOMPARE(QFile::permissions(path) & 0x7777, QFile::ReadOwner | QFile::WriteOwner |
                                                        QFile::ReadUser | QFile::WriteUser |
                                                        QFile::ReadGroup | QFile::ReadOther);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"neu.pdf"});
    }
};

QTEST_APPLESS_MAIN(TestFileWriteRules)
#include "tst_FileWriteRules.moc"

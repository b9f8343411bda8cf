// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file writes: what each kind of existing target gets, the permissions, and the UTF-8
// check that guards file names and desktop entries.

#include "desktop/FileWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <sys/stat.h>

using namespace numerilo;

namespace {

// Returns "(unreadable)" when the file cannot be opened, so a missing file never matches expected
// content.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Keeps the setuid, setgid and sticky bits as well as the permission bits; stat follows links, and
// 0 means stat failed.
unsigned modeOf(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

} // namespace

class TestFileWrite : public QObject {
    Q_OBJECT
private slots:
    // target: what stands at the name before; result: the error number; content: what the
    // name (or, for a link, the file it leads to) holds afterwards.
    void targets_data() {
        // Each of the four targets is run in both modes. Only a link tells the modes apart:
        // WriteInto writes through it into the linked file, while RegularOnly refuses with EEXIST
        // and leaves "alt". An empty content means there is nothing to read back.
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("regularOnly");
        QTest::addColumn<int>("result");
        QTest::addColumn<QByteArray>("content");
        for (const bool regularOnly : {false, true}) {
            const char* mode = regularOnly ? ", regular only" : "";
            QTest::addRow("nothing%s", mode) << "none" << regularOnly << 0 << QByteArray("neu");
            QTest::addRow("old file%s", mode) << "file" << regularOnly << 0 << QByteArray("neu");
            QTest::addRow("folder%s", mode) << "folder" << regularOnly << EISDIR << QByteArray();
            QTest::addRow("missing folder%s", mode)
                << "no-folder" << regularOnly << ENOENT << QByteArray();
        }
        QTest::newRow("link to a file") << "link" << false << 0 << QByteArray("neu");
        QTest::newRow("link to a file, regular only")
            << "link" << true << EEXIST << QByteArray("alt");
    }
    void targets() {
        QFETCH(QString, target);
        QFETCH(bool, regularOnly);
        QFETCH(int, result);
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        QString path = dir.filePath("ziel");
        const QString linked = dir.filePath("verlinkt");
        if (target == "file" || target == "link") {
            QFile file(target == "file" ? path : linked);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("alt");
        }
        if (target == "link")
            QVERIFY(QFile::link(linked, path));
        if (target == "folder")
            QVERIFY(QDir().mkdir(path));
        if (target == "no-folder")
            path = dir.filePath("fehlt/ziel");

        // writeWholeFile returns an error number, with 0 meaning success; the path is passed in
        // the local file-name encoding.
        QCOMPARE(
            writeWholeFile(QFile::encodeName(path).toStdString(), "neu",
                           regularOnly ? ExistingTarget::RegularOnly : ExistingTarget::WriteInto),
            result);
        if (!content.isEmpty())
            QCOMPARE(readAll(target == "link" ? linked : path), content);
        if (target == "link")
            QVERIFY(QFileInfo(path).isSymLink());
        // No temporary file is left, whatever happened.
        const QStringList left =
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        // Any name starting with a dot counts as a leftover temporary file.
        for (const QString& name : left)
            QVERIFY2(!name.startsWith('.'), qPrintable(name));
    }

    void permissions() {
        QTemporaryDir dir;
        const std::string path = QFile::encodeName(dir.filePath("datei")).toStdString();
        // A fixed 022 mask makes the mode of a new file predictable: the test expects 0644.
        const mode_t saved = ::umask(022);
        QCOMPARE(writeWholeFile(path, "a", ExistingTarget::WriteInto), 0);
        QCOMPARE(modeOf(dir.filePath("datei")), 0644u);
        ::chmod(path.c_str(), 0600);
        // Rewriting an existing file with WriteInto keeps its 0600 mode instead of reapplying the
        // default.
        QCOMPARE(writeWholeFile(path, "b", ExistingTarget::WriteInto), 0); // keeps its own
        QCOMPARE(modeOf(dir.filePath("datei")), 0600u);
        // With an explicit mode of 0755, the file ends up 0755 even under the 022 mask, so this
        // mode is applied to the file rather than masked.
        QCOMPARE(writeWholeFile(path, "c", ExistingTarget::RegularOnly, 0755, false), 0);
        QCOMPARE(modeOf(dir.filePath("datei")), 0755u);
        ::umask(saved);
    }

    void utf8_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("ASCII") << QByteArray("Numerilo") << true;
        // The literal is split so that "e" is not read as another hex digit of the escape before
        // it; the same holds for the Latin-1 row.
        QTest::newRow("umlaut and dot") << QByteArray("Gr\xc3\xb6\xc3\x9f"
                                                      "e \xe2\x80\xa2")
                                        << true;
        QTest::newRow("four bytes") << QByteArray("\xf0\x9f\x90\x9c") << true;
        QTest::newRow("Latin-1 byte") << QByteArray("Gr\xf6\xdf"
                                                    "e")
                                      << false;
        QTest::newRow("cut off") << QByteArray("a\xc3") << false;
        QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << false;
        QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << false;
        QTest::newRow("above U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << false;
        QTest::newRow("lone continuation") << QByteArray("\x80") << false;
    }
    void utf8() {
        QFETCH(QByteArray, text);
        QFETCH(bool, valid);
        QCOMPARE(isValidUtf8(text.toStdString()), valid);
    }
};

// No QApplication is created, because these tests touch only files and byte strings.
QTEST_APPLESS_MAIN(TestFileWrite)
#include "tst_FileWrite.moc"

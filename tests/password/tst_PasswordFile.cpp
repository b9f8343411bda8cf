// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A damaged or hostile setting file never unlocks the program: what a broken editor, a cut-short
// write or a careless administrator leaves there, files that are no files, hashes that would
// take too long, every one-byte change of a good file; and the warnings about open folders.

#include "password/Password.h"
#include "support/PasswordFiles.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace numerilo;
using namespace numerilo::test;

namespace {

// A cheap hash of "Geheim 7" (SHA-crypt with 1000 rounds), so that thousands of files can be
// checked in a moment.
constexpr char kCheapHash[] = "$6$rounds=1000$Numerilo.Salz$Ylrw261PzZX4c6h8dK/QJ/dN3dnKuthY553yD"
                              "TfkFp0L/K9KYke..OEvkHVBogVVJ49eRmhAz97mDhcEhNnEw/";

const QByteArray kGoodFile = QByteArray("[Programm]\nKennwort=") + kCheapHash + "\n";

QString describe(const PasswordSetting& setting) {
    QString text = QString("state %1, refusal \"%2\"")
                       .arg(int(setting.state))
                       .arg(QString::fromStdString(setting.refusal));
    for (const auto& problem : setting.problems)
        text += "\n  " + QString::fromStdString(problem);
    return text;
}

} // namespace

class TestPasswordFile : public QObject {
    Q_OBJECT
private slots:
    void goodFileIsRead() {
        const PasswordSetting setting = parsePasswordConfig(kGoodFile.toStdString());
        QCOMPARE(int(setting.state), int(PasswordSetting::State::Hash));
        QVERIFY(setting.refusal.empty());
    }

    // Damaged contents: each is refused, with a reason for the dialog.
    void damagedContent_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason"); // a part of the reason the dialog shows
        const QByteArray line = QByteArray("Kennwort=") + kCheapHash + "\n";
        QTest::newRow("empty file") << QByteArray() << "leer";
        QTest::newRow("only blank lines") << QByteArray("\n\n  \n") << "[Programm]";
        QTest::newRow("random bytes")
            << QByteArray::fromHex("8f3a00ff12c3d4e5f6a7b8c9") << "kein UTF-8-Text";
        QTest::newRow("UTF-8 byte-order mark") << "\xEF\xBB\xBF" + kGoodFile << "BOM";
        QByteArray utf16("\xFF\xFE");
        for (const char c : kGoodFile)
            utf16 += QByteArray(1, c) + '\0';
        QTest::newRow("UTF-16 with its mark") << utf16 << "BOM";
        QTest::newRow("UTF-16 without a mark") << utf16.mid(2) << "Zeile 1";
        QTest::newRow("section with a comment behind")
            << "[Programm] ; comment\n" + line << "Zeile 1 wird nicht verstanden";
        QTest::newRow("colon for the equals sign")
            << QByteArray("[Programm]\nKennwort:") + kCheapHash + "\n"
            << "Zeile 2";
        QTest::newRow("a later empty value") << kGoodFile + "Kennwort=\n"
                                             << "mehrmals";
        QTest::newRow("Latin-1 in a comment") << "# Gr\xFC\xDF"
                                                 "e\n" +
                                                     kGoodFile
                                              << "kein UTF-8-Text";
        QTest::newRow("old Mac line ends")
            << QByteArray("[Programm]\rKennwort=") + kCheapHash + "\r"
            << "Zeile 1";
        QTest::newRow("a NUL byte") << QByteArray("[Programm]\nKenn\0wort=x\n", 23) << "Zeile 2";
        QTest::newRow("key without a section") << line << "Zeile 1";
        QTest::newRow("unknown key") << QByteArray("[Programm]\nPasswort=x\n") << "Zeile 2";
        QTest::newRow("misspelt section") << "[Progamm]\n" + line << "Zeile 1";
        // Hashes whose checking would take seconds or gigabytes: refused without hashing.
        QTest::newRow("SHA-crypt 20,000,000 rounds")
            << QByteArray("[Programm]\nKennwort=$6$rounds=20000000$Numerilo.Salz$"
                          "Ylrw261PzZX4c6h8dK/QJ/dN3dnKuthY553yDTfkFp0L/K9KYke..OEvkHVBogVVJ49e"
                          "RmhAz97mDhcEhNnEw/\n")
            << "zu aufwendig";
        QTest::newRow("yescrypt N = 2^20")
            << QByteArray("[Programm]\nKennwort=$y$jHT$Numerilo.Test.Salz.1$"
                          "M0GyPu2eMBTULNLuMfEDkkURQRAl8ii0naitHDb5KGA\n")
            << "zu aufwendig";
        QTest::newRow("yescrypt with further parameters")
            << QByteArray("[Programm]\nKennwort=$y$j9T5$Numerilo.Test.Salz.1$"
                          "M0GyPu2eMBTULNLuMfEDkkURQRAl8ii0naitHDb5KGA\n")
            << "nicht verstanden";
        QTest::newRow("bcrypt cost 20")
            << QByteArray("[Programm]\nKennwort=$2b$20$abcdefghijklmnopqrstuu"
                          "abcdefghijklmnopqrstuvwxyz01234\n")
            << "zu aufwendig";
        QTest::newRow("earlier form, 2,000,000 iterations")
            << QByteArray("[Programm]\nKennwort=sha256:2000000:00:") + QByteArray(64, 'a') + "\n"
            << "kein gültiger";
        QTest::newRow("unknown method")
            << QByteArray("[Programm]\nKennwort=$sha1$40000$ab$cd\n") << "unbekanntem Aufwand";
    }
    void damagedContent() {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        const PasswordSetting setting =
            parsePasswordConfig(std::string(content.constData(), std::size_t(content.size())));
        QVERIFY2(setting.state == PasswordSetting::State::Unusable, qPrintable(describe(setting)));
        QVERIFY2(QString::fromStdString(setting.refusal).contains(reason),
                 qPrintable(describe(setting)));
        QVERIFY(QString::fromStdString(refusalNote(setting)).startsWith("Gesperrt"));
    }

    // Every one-byte change of a good file in its lines' beginnings, and 400 random ones
    // anywhere: none of them turns the password off. The one change that plainly does is a
    // comment mark before the key, which makes the key a comment.
    void oneByteChanges() {
        const std::string good = kGoodFile.toStdString();
        const std::size_t keyLine = good.find("Kennwort");
        const auto check = [&](std::size_t at, unsigned char value) {
            std::string changed = good;
            if (static_cast<unsigned char>(changed[at]) == value)
                return;
            changed[at] = static_cast<char>(value);
            const PasswordSetting setting = parsePasswordConfig(changed);
            const bool commentedOut = at == keyLine && (value == ';' || value == '#');
            if (commentedOut)
                QCOMPARE(int(setting.state), int(PasswordSetting::State::None));
            else
                QVERIFY2(setting.state != PasswordSetting::State::None,
                         qPrintable(QString("byte %1 set to 0x%2: %3")
                                        .arg(at)
                                        .arg(value, 2, 16, QChar('0'))
                                        .arg(describe(setting))));
        };
        for (std::size_t at = 0; at < keyLine + 16; ++at)
            for (int value = 0; value < 256; ++value)
                check(at, static_cast<unsigned char>(value));
        QRandomGenerator random(29);
        for (int i = 0; i < 400; ++i)
            check(random.bounded(quint32(good.size())),
                  static_cast<unsigned char>(random.bounded(256)));
    }

    // What stands at the path is not a regular file of a setting's size: refused, and never
    // waited for or read on.
    void notAFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("link to /dev/zero") << "zero";
        QTest::newRow("named pipe without a writer") << "fifo";
        QTest::newRow("folder") << "folder";
        QTest::newRow("larger than 64 KiB") << "large";
        QTest::newRow("dangling link") << "dangling";
    }
    void notAFile() {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath("numerilo.conf");
        if (kind == "zero")
            QVERIFY(QFile::link("/dev/zero", path));
        else if (kind == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        else if (kind == "folder")
            QVERIFY(QDir().mkdir(path));
        else if (kind == "dangling")
            QVERIFY(QFile::link(dir.filePath("missing"), path));
        else
            writeFile(path, kGoodFile + "#" + QByteArray(64 * 1024, 'x') + "\n");
        const PasswordSetting setting = readPasswordSetting(path);
        QVERIFY2(setting.state == PasswordSetting::State::Unusable, qPrintable(describe(setting)));
        QVERIFY(QString::fromStdString(setting.refusal).contains("nicht gelesen"));
    }

    // A file or a folder on its way that every user may write is named in a warning; the
    // setting itself still counts.
    void openFoldersWarned() {
        QTemporaryDir dir;
        const QString folder = dir.filePath("offen");
        QVERIFY(QDir().mkdir(folder));
        const QString path = folder + "/numerilo.conf";
        writeFile(path, kGoodFile);
        PasswordSetting setting = readPasswordSetting(path);
        QCOMPARE(int(setting.state), int(PasswordSetting::State::Hash));
        // (The temporary folder may lie in one that everyone may write, such as /tmp.)
        QVERIFY2(!describe(setting).contains("offen") &&
                     !describe(setting).contains("Datei ändern"),
                 qPrintable(describe(setting)));

        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0666), 0);
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
        setting = readPasswordSetting(path);
        QCOMPARE(int(setting.state), int(PasswordSetting::State::Hash));
        const QString text = describe(setting);
        QVERIFY2(text.contains("jeder darf die Datei ändern"), qPrintable(text));
        QVERIFY2(text.contains("im Ordner " + folder + " schreiben"), qPrintable(text));
    }
};

QTEST_GUILESS_MAIN(TestPasswordFile)
#include "tst_PasswordFile.moc"

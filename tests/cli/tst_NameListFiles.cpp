// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Names files as they come from other systems and hands: old Mac line ends, and things at the
// name that are no files, which are refused before they are opened (a pipe would wait for ever).

#include "cli/NameList.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace numerilo::cli;

class TestNameListFiles : public QObject {
    Q_OBJECT
private slots:
    // Every row must give the same three names, whatever line ends the file uses.
    void lineEnds_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("LF") << QByteArray("Anna\nBen\nCarla\n");
        QTest::newRow("CR LF") << QByteArray("Anna\r\nBen\r\nCarla\r\n");
        // A CR alone ends a line, so files with CR-only line ends split into separate names.
        QTest::newRow("CR only") << QByteArray("Anna\rBen\rCarla\r");
        QTest::newRow("CR only, no last end") << QByteArray("Anna\rBen\rCarla");
        // Mixed CR, CR LF and LF endings, with empty lines between them, still give exactly the
        // three names.
        QTest::newRow("mixed, blank lines") << QByteArray("Anna\r\rBen\r\n\nCarla");
    }
    void lineEnds() {
        QFETCH(QByteArray, contents);
        const NameList list = parseNameList(contents.toStdString(), "klasse.txt");
        QVERIFY2(list.error.empty(), list.error.c_str());
        QCOMPARE(list.names, (std::vector<std::string>{"Anna", "Ben", "Carla"}));
    }

    // Each row gives a kind of path that is no regular file and a fragment the error must contain.
    // Only the fragment is compared, not the whole message.
    void notAFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("named pipe without a writer") << "fifo"
                                                     << "keine gewöhnliche Datei";
        QTest::newRow("device") << "device"
                                << "keine gewöhnliche Datei";
        // The link points at a device, so the kind of the link's target counts, not the kind of
        // the link itself.
        QTest::newRow("link to a device") << "device-link"
                                          << "keine gewöhnliche Datei";
        QTest::newRow("folder") << "folder"
                                << "ist ein Ordner";
        QTest::newRow("missing") << "missing"
                                 << "gibt es nicht";
    }
    void notAFile() {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QString path = dir.filePath("klasse.txt");
        // For "missing", nothing is created, so the path names a file that does not exist in the
        // fresh temporary folder.
        if (kind == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == "device")
            path = "/dev/zero";
        else if (kind == "device-link")
            QVERIFY(QFile::link("/dev/zero", path));
        else if (kind == "folder")
            QVERIFY(QDir().mkdir(path));
        // encodeName gives the same local 8-bit form of the path that mkfifo and the link calls
        // were given.
        const NameList list = readNameList(QFile::encodeName(path).toStdString());
        QVERIFY(list.names.empty());
        QVERIFY2(QString::fromStdString(list.error).contains(message), list.error.c_str());
    }

    // A symbolic link to a regular file is followed and read as usual, here with CR-only line
    // ends.
    void linkToAFileIsRead() {
        QTemporaryDir dir;
        QFile file(dir.filePath("echt.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Anna\rBen\r");
        file.close();
        QVERIFY(QFile::link(file.fileName(), dir.filePath("klasse.txt")));
        const NameList list =
            readNameList(QFile::encodeName(dir.filePath("klasse.txt")).toStdString());
        QCOMPARE(list.names, (std::vector<std::string>{"Anna", "Ben"}));
    }
};

QTEST_APPLESS_MAIN(TestNameListFiles)
#include "tst_NameListFiles.moc"

// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the tools take from their command line and names files exactly as given: arguments
// are never altered (a leading U+FEFF stays) but for the English names of the teachers' options,
// and a name too long for a page is cut only between grapheme clusters.

#include "cli/CommandLine.h"

#include <QFile>
#include <QTest>

using namespace numerilo::cli;

namespace {

QStringList heard;
void hear(QtMsgType, const QMessageLogContext&, const QString& message) {
    heard.append(message);
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    // Only Qt's warning about a missing runtime folder is dropped, and only while the quiet
    // object lives; the messages before, beside and after it reach the handler that was there.
    void quietAboutRuntimeFolderOnly() {
        heard.clear();
        const QtMessageHandler before = qInstallMessageHandler(hear);
        const char* runtime = "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/x'";
        {
            const QuietAboutRuntimeFolder quiet;
            qWarning("%s", runtime);
            qWarning("QStandardPaths: something else");
            qCritical("%s", runtime); // not the warning Qt gives
        }
        qWarning("%s", runtime);
        qInstallMessageHandler(before);
        QCOMPARE(heard, QStringList({"QStandardPaths: something else", runtime, runtime}));
    }

    void argumentsAsGiven() {
        std::string first = "numerilo-aufgabenblatt";
        std::string bom = "\xEF\xBB\xBF"
                          "blatt.pdf";
        std::string umlaut = "Gr\xC3\xBC\xC3\x9F"
                             "e.pdf";
        char* argv[] = {first.data(), bom.data(), umlaut.data()};
        const QStringList list = arguments(3, argv);
        QCOMPARE(list.size(), 3);
        QCOMPARE(list[1].toUtf8(), QByteArray::fromStdString(bom));
        QCOMPARE(list[1].front(), QChar(0xFEFF));
        QCOMPARE(QFile::encodeName(list[1]), QByteArray::fromStdString(bom)); // the file's name
        QCOMPARE(list[2].toUtf8(), QByteArray::fromStdString(umlaut));
    }

    // The English names of the teachers' options are their German ones, whatever the language;
    // a value that looks like one, and whatever follows "--", stays as given.
    void englishOptionNames_data() {
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QStringList>("read");
        QTest::newRow("each alias")
            << QStringList{"--names", "k.txt", "--solution", "--numbers", "3,4",
                           "--from",  "2",     "--to",       "9"}
            << QStringList{"--namen", "k.txt", "--loesung", "--zahlen", "3,4",
                           "--von",   "2",     "--bis",     "9"};
        QTest::newRow("the record tool's")
            << QStringList{"--class", "--file", "a.sqlite", "--file=b", "--files", "c"}
            << QStringList{"--klasse", "--datei", "a.sqlite", "--datei=b", "--files", "c"};
        QTest::newRow("with =") << QStringList{"--from=2", "--to=9", "--names=a=b.txt"}
                                << QStringList{"--von=2", "--bis=9", "--namen=a=b.txt"};
        QTest::newRow("German names and others stay")
            << QStringList{"--von",    "2",      "--name",           "Lena",
                           "--namesx", "--type", "Small times table"}
            << QStringList{"--von",    "2",      "--name",           "Lena",
                           "--namesx", "--type", "Small times table"};
        QTest::newRow("not after --")
            << QStringList{"--from", "1", "--", "--to"} << QStringList{"--von", "1", "--", "--to"};
    }
    void englishOptionNames() {
        QFETCH(QStringList, given);
        QFETCH(QStringList, read);
        std::vector<std::string> storage{"numerilo-aufgabenblatt"};
        for (const QString& argument : given)
            storage.push_back(argument.toStdString());
        std::vector<char*> argv;
        for (std::string& argument : storage)
            argv.push_back(argument.data());
        QCOMPARE(arguments(int(argv.size()), argv.data()).mid(1), read);
    }

    // name: the row's text; kept: how much of it stays (as UTF-8), -1 when it is refused.
    void capName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kept");
        const QString e = QString("e") + QChar(0x0301); // e and a combining acute accent
        const QString family = QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9"
                                                 "\xE2\x80\x8D\xF0\x9F\x91\xA7");
        QTest::newRow("short") << "Anna"
                               << "Anna";
        QTest::newRow("exactly the clusters")
            << QString(kMaxNameClusters, 'a') << QString(kMaxNameClusters, 'a');
        QTest::newRow("10,000 letters") << QString(10000, 'a') << QString(kMaxNameClusters, 'a');
        QTest::newRow("accents at the cut")
            << e.repeated(kMaxNameClusters + 5) << e.repeated(kMaxNameClusters);
        QTest::newRow("emoji sequences at the byte limit")
            << family.repeated(kMaxNameClusters)
            << family.repeated(kMaxNameBytes / int(family.toUtf8().size()));
        QTest::newRow("5,000 marks on one letter") << "a" + QString(5000, QChar(0x0301)) << "-1";
        QTest::newRow("a long name after a marked letter")
            << "a" + QString(50, QChar(0x0301)) + QString(300, 'b')
            << "a" + QString(50, QChar(0x0301)) + QString(kMaxNameClusters - 1, 'b');
    }
    void capName() {
        QFETCH(QString, name);
        QFETCH(QString, kept);
        const auto capped = numerilo::cli::capName(name.toStdString());
        if (kept == "-1") {
            QVERIFY(!capped);
            return;
        }
        QVERIFY(capped);
        QCOMPARE(QString::fromStdString(*capped), kept);
        QVERIFY(capped->size() <= std::size_t(kMaxNameBytes));
    }
};

QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_CommandLine.moc"

// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Names files of a class set, good and bad, and the one UTF-8 check they are read with.

#include "cli/NameList.h"
#include "desktop/FileWrite.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

using namespace numerilo;
using namespace numerilo::cli;

namespace {

// Gets the running test binary's path from /proc/self/exe so the test can start itself again.
// readlink writes no terminating zero, so the returned length bounds the string, and size() - 1
// keeps one byte spare. A failed call (-1) or a zero length gives an empty string.
std::string selfPath() {
    std::array<char, 4096> path{};
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
    return length > 0 ? std::string(path.data(), std::size_t(length)) : std::string();
}

// Runs the command as the user nobody (through setpriv, with the shared /tmp as its temporary
// folder); its exit status, or -1 when it did not end normally.
int runAsNobody(const std::vector<std::string>& command) {
    // setpriv sets the real and effective user and group to nobody and nogroup and drops all
    // supplementary groups, so the command keeps none of the caller's rights.
    std::vector<std::string> words = {"setpriv", "--reuid=nobody", "--regid=nogroup",
                                      "--clear-groups"};
    words.insert(words.end(), command.begin(), command.end());
    // The pointers point into the strings held in words, so words must stay alive until execvp.
    // The closing nullptr ends the argument list, as execvp requires.
    std::vector<char*> argv;
    for (auto& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // This runs only in the forked child, so the test process keeps its own TMPDIR.
        setenv("TMPDIR", "/tmp", 1);
        execvp(argv[0], argv.data());
        // Reached only if execvp fails. _exit keeps the forked copy from running the parent's exit
        // handlers, and 127 is the usual status for a command that could not be started.
        _exit(127);
    }
    int status = 0;
    // A failed fork and a failed wait both give -1, the same value as an abnormal end, so callers
    // can only tell a clean exit code from no exit code.
    if (child < 0 || waitpid(child, &status, 0) != child)
        return -1;
    // A child killed by a signal gives -1, not the signal number.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

class TestNameList : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs a byte string with whether isValidUtf8 must accept it. The accepted rows run
    // up to the largest allowed sequence. Each rejected row covers one kind of malformed input, as
    // the row name says.
    void utf8_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("valid");
        QTest::newRow("ascii") << QByteArray("Tom") << true;
        QTest::newRow("umlaut") << QByteArray("M\xC3\xBCller") << true;
        QTest::newRow("four bytes") << QByteArray("\xF0\x9F\x90\x9C") << true;
        QTest::newRow("largest") << QByteArray("\xF4\x8F\xBF\xBF") << true;
        QTest::newRow("latin-1") << QByteArray("M\xFCller") << false;
        QTest::newRow("lone continuation") << QByteArray("a\x80") << false;
        QTest::newRow("cut short") << QByteArray("M\xC3") << false;
        QTest::newRow("overlong") << QByteArray("\xC0\xAF") << false;
        QTest::newRow("overlong three") << QByteArray("\xE0\x80\xAF") << false;
        QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << false;
        QTest::newRow("above U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << false;
    }
    void utf8() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, valid);
        // The view is built from the data pointer and the size, not from a C string, so the whole
        // byte array is checked and a zero byte would not cut it short.
        QCOMPARE(isValidUtf8(std::string_view(bytes.constData(), std::size_t(bytes.size()))),
                 valid);
    }

    // Each row gives the file contents, the names expected in order, and the exact error text.
    // Every error row expects an empty name list, so a file with an error yields no partial
    // result.
    void parseNames_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("error");
        const QStringList none;
        QTest::newRow("plain") << QByteArray("Lena\nTom\n") << QStringList{"Lena", "Tom"}
                               << QString();
        // Blanks, tabs and CR around a name are trimmed, blanks inside a name are kept, blank
        // lines are dropped, and a last line without a newline still counts.
        QTest::newRow("blanks, blank lines, CRLF, no last newline")
            << QByteArray("\n  Lena Müller \r\n\t\n Tom") << QStringList{"Lena Müller", "Tom"}
            << QString();
        QTest::newRow("byte-order mark")
            << QByteArray("\xEF\xBB\xBFLena\n") << QStringList{"Lena"} << QString();
        // Duplicates are kept in order and not merged.
        QTest::newRow("same name twice")
            << QByteArray("Tom\nTom\n") << QStringList{"Tom", "Tom"} << QString();
        QTest::newRow("empty file")
            << QByteArray() << none << "die Namensdatei \"k.txt\" enthält keinen Namen";
        QTest::newRow("blank lines only") << QByteArray(" \n\r\n\t\n") << none
                                          << "die Namensdatei \"k.txt\" enthält keinen Namen";
        // The line number counts blank lines too: the bad line is the third physical line, after
        // the empty second line.
        QTest::newRow("latin-1 line")
            << QByteArray("Lena\n\nM\xFCller\n") << none
            << "Zeile 3 der Namensdatei \"k.txt\" ist kein gültiger UTF-8-Text";
        QTest::newRow("bad byte in a blank line")
            << QByteArray("Lena\n \xA0\n") << none
            << "Zeile 2 der Namensdatei \"k.txt\" ist kein gültiger UTF-8-Text";
        // Each name is followed by an empty line, so the 100-name file has 200 lines. The limit
        // counts names, not lines: 100 pass, and the added line makes 101 and fails.
        QByteArray hundred, hundredOne;
        QStringList hundredNames;
        for (int i = 1; i <= 100; ++i) {
            hundred += "Kind " + QByteArray::number(i) + "\n\n";
            hundredNames << "Kind " + QString::number(i);
        }
        hundredOne = hundred + "Noch eins\n";
        QTest::newRow("100 names") << hundred << hundredNames << QString();
        QTest::newRow("101 names")
            << hundredOne << none
            << "die Namensdatei \"k.txt\" enthält 101 Namen, höchstens 100 sind erlaubt";
    }
    void parseNames() {
        QFETCH(QByteArray, contents);
        QFETCH(QStringList, names);
        QFETCH(QString, error);
        // "k.txt" is only the name shown in messages. No file is read here.
        const auto list = parseNameList(
            std::string_view(contents.constData(), std::size_t(contents.size())), "k.txt");
        QCOMPARE(QString::fromStdString(list.error), error);
        QStringList read;
        for (const auto& name : list.names)
            read << QString::fromStdString(name);
        QCOMPARE(read, names);
    }

    // Runs readNameList against real files in a temporary folder: a good file, a missing path, a
    // folder, an oversized file, an endless device and a file with no names.
    void readFiles() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const auto path = [&](const char* name) { return dir.filePath(name).toStdString(); };
        // QVERIFY and QCOMPARE inside a lambda record the failure but return only from the lambda,
        // so the test goes on and fails at the next comparison.
        auto write = [&](const char* name, const QByteArray& bytes) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(bytes), bytes.size());
        };
        write("klasse.txt", "Lena\nTom\n");
        QCOMPARE(readNameList(path("klasse.txt")).names, (std::vector<std::string>{"Lena", "Tom"}));

        const std::string missing = path("fehlt.txt");
        // A missing path and a folder each get their own message, with the path quoted exactly as
        // it was passed.
        QCOMPARE(readNameList(missing).error, "die Namensdatei \"" + missing + "\" gibt es nicht");
        QCOMPARE(readNameList(dir.path().toStdString()).error,
                 "die Namensdatei \"" + dir.path().toStdString() +
                     "\" ist ein Ordner, keine Textdatei");
        // Too large: read no further than the limit, whatever follows.
        write("gross.txt", QByteArray(int(kMaxNameFileBytes), 'a') + "\n");
        // The file is one byte longer than kMaxNameFileBytes, and that alone is enough for it to
        // be refused as too large.
        QCOMPARE(readNameList(path("gross.txt")).error,
                 "die Namensdatei \"" + path("gross.txt") +
                     "\" ist zu groß für eine Namensliste (mehr als 1 MiB)");
        // /dev/zero never ends, so this only passes if reading ends with some error instead of
        // running on. The exact text is not checked here.
        QVERIFY(!readNameList("/dev/zero").error.empty());
        // Parse errors name the file.
        write("leer.txt", "\n\n");
        QCOMPARE(readNameList(path("leer.txt")).error,
                 "die Namensdatei \"" + path("leer.txt") + "\" enthält keinen Namen");
    }

    // Root reads any file: as root, this case runs again in a process of the user nobody.
    void unreadableFile() {
        // As root, the test first checks that setpriv can run a trivial command as nobody, and
        // skips if it cannot. Then it runs this binary again with only this slot's name as
        // argument, which makes QTest run just that function. Exit status 0 means the case passed
        // as nobody.
        if (geteuid() == 0) {
            if (runAsNobody({"true"}) != 0)
                QSKIP("root reads any file, and setpriv cannot act as the user nobody");
            QCOMPARE(runAsNobody({selfPath(), "unreadableFile"}), 0);
            return;
        }
        QTemporaryDir dir;
        QFile file(dir.filePath("geheim.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Lena\n");
        file.close();
        // With only owner-write left, the file can no longer be opened for reading by anyone but
        // root, so readNameList must report a permission error.
        QVERIFY(file.setPermissions(QFileDevice::WriteOwner));
        const std::string path = dir.filePath("geheim.txt").toStdString();
        QCOMPARE(readNameList(path).error,
                 "die Namensdatei \"" + path + "\" kann nicht gelesen werden (keine Berechtigung)");
    }
};

// QTEST_APPLESS_MAIN builds a main without a QApplication, which is enough for these tests.
QTEST_APPLESS_MAIN(TestNameList)
#include "tst_NameList.moc"

// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The learning record's store and reader on real files: a new store's modes and journal, what a
// task leaves, every kind of file in the way (each leaves it as it was), a write that fails,
// the upgrade of a version-1 file, the hard tasks and the reader's figures.

#include "record/RecordReader.h"
#include "record/RecordSchema.h"
#include "record/RecordStore.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <random>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace numerilo;

namespace {

// Every task and series time below is derived from this one moment.
constexpr std::int64_t kNow = 1781690400000; // 2026-06-17, a fixed moment

// Builds a task as the program would record it; learnNow means the task was given up unsolved, and
// the time taken is 1000 ms per try.
TaskRecord taskOf(int position, int op1, const char* sign, int op2, int result, int tries,
                  std::vector<int> wrong = {}, bool learnNow = false) {
    TaskRecord t;
    t.position = position;
    t.operand1 = op1;
    t.sign = sign;
    t.operand2 = op2;
    t.result = result;
    t.tries = tries;
    t.wrongEntries = std::move(wrong);
    t.solved = !learnNow;
    t.learnNow = learnNow;
    t.milliseconds = 1000 * tries;
    // Tasks end a second apart in position order, so rows read back in the order they were made.
    t.endedMs = kNow + position * 1000;
    t.taskType = "Kleines Einmaleins";
    return t;
}

// A regular file's bytes; for anything else its kind and mode (a named pipe is not opened).
QByteArray contentOf(const std::string& path) {
    struct stat info {};
    // lstat examines a symbolic link itself rather than following it to its target.
    if (::lstat(path.c_str(), &info) != 0)
        return "(missing)";
    // For anything but a regular file the type and mode bits in octal stand for its content, so a
    // change of kind or permission still shows as a difference.
    if (!S_ISREG(info.st_mode))
        return QByteArray::number(info.st_mode, 8);
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// A record the reader refuses gives an empty list.
std::vector<RecordedTask> tasksIn(const std::string& path) {
    RecordReader reader;
    std::vector<RecordedTask> rows;
    if (reader.open(path))
        return rows;
    // Rows are collected in the order forEachTask hands them out, which the index checks in the
    // tests rely on.
    reader.forEachTask([&rows](const RecordedTask& row) { rows.push_back(row); });
    return rows;
}

std::string pragmaText(const std::string& path, const char* pragma) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    Statement query(db, std::string("PRAGMA ") + pragma);
    // Only the first column of the first row is read; a failed step gives a marker string that no
    // expected value equals.
    const std::string value = query.step() == SQLITE_ROW ? query.text(0) : "(failed)";
    sqlite3_close_v2(db);
    return value;
}

// One series of the given (fact, tries, learnNow) tasks.
struct Answer {
    int op1;
    int op2;
    // Two or more tries, or learn-now, count as a miss for the hard-task rules.
    int tries;
    bool learnNow = false;
};

// Records one series of the default type with no range, positions counted from 1.
void recordSeries(RecordStore& store, std::int64_t startedMs, const std::vector<Answer>& answers) {
    store.beginSeries({startedMs, "Kleines Einmaleins", {}, {}});
    int position = 0;
    for (const Answer& a : answers) {
        TaskRecord t =
            taskOf(++position, a.op1, "\u2022", a.op2, a.op1 * a.op2, a.tries, {}, a.learnNow);
        // Tasks end a millisecond apart within the series and the series ends 100 ms after its
        // start, after all its tasks as long as there are fewer than 100.
        t.endedMs = startedMs + position;
        // A failed check records the failure and leaves this helper; the calling test then goes
        // on.
        QVERIFY(!store.recordTask(t));
    }
    QVERIFY(!store.endSeries(startedMs + 100));
}

} // namespace

// Runs without a GUI against real files in one temporary directory, each test with a file name of
// its own.
class TestRecordStore : public QObject {
    Q_OBJECT

private slots:
    void newStoreIsPrivateAndJournalled();
    void tasksAndSeriesAsRecorded();
    void seriesWithoutEndedTasksLeavesNothing();
    void fileInTheWay_data();
    void fileInTheWay();
    void damagedFileIsPutAside();
    void fullDiskLosesOnlyThatTask();
    void lockedFileLosesOnlyThatTask();
    void upgradeFromVersion1KeepsRows();
    void ownerIsTheAccountThatRecords();
    void hardTasks_data();
    void hardTasks();
    void readerRefuses_data();
    void readerRefuses();
    void readerFigures();
    void removeTakesTheJournalAlong();
    void defaultPath();

private:
    QTemporaryDir dir_;
    // Resolves a name, which may contain subfolders, inside the test's temporary directory.
    std::string path(const char* name) const { return (dir_.path() + "/" + name).toStdString(); }
};

void TestRecordStore::newStoreIsPrivateAndJournalled() {
    // None of the folders exist yet, so open must create them.
    const std::string file = path("a/b/numerilo/lernstand.sqlite");
    RecordStore store(file);
    QCOMPARE(store.open(kNow), std::nullopt);
    struct stat info {};
    QCOMPARE(::stat(file.c_str(), &info), 0);
    // Masking with 07777 drops the file-type bits and keeps the permissions: read and write for
    // the owner only.
    QCOMPARE(info.st_mode & 07777, 0600u);
    QCOMPARE(::stat(path("a/b/numerilo").c_str(), &info), 0);
    // The folder made for the record is open to its owner only.
    QCOMPARE(info.st_mode & 07777, 0700u);
    QCOMPARE(pragmaText(file, "journal_mode"), "wal");
    // A new file is stamped with the current schema version.
    QCOMPARE(pragmaText(file, "user_version"), std::to_string(kRecordSchemaVersion));
    // The journal files take the file's mode.
    store.beginSeries({kNow, "Kleines Einmaleins", {}, {}});
    // The first write creates the write-ahead journal next to the file.
    QCOMPARE(store.recordTask(taskOf(1, 7, "\u2022", 8, 56, 1)), std::nullopt);
    QCOMPARE(::stat((file + "-wal").c_str(), &info), 0);
    QCOMPARE(info.st_mode & 07777, 0600u);
}

// One ended series with an aid and a learn-now task, and one left open, read back through the
// reader and straight from the series table.
void TestRecordStore::tasksAndSeriesAsRecorded() {
    const std::string file = path("record.sqlite");
    {
        RecordStore store(file);
        QCOMPARE(store.open(kNow), std::nullopt);
        // The last two values are the range, stored in range_from and range_to.
        store.beginSeries({kNow, "Einmaleins der Zahl 7 (1 bis 10)", 1, 10});
        TaskRecord aided = taskOf(1, 4, "\u2022", 7, 28, 3, {27, 21});
        aided.aid = AidUsed::Multiplication;
        aided.taskType = "Einmaleins der Zahl 7 (1 bis 10)";
        QCOMPARE(store.recordTask(aided), std::nullopt);
        QCOMPARE(store.recordTask(taskOf(2, 9, "\u2022", 7, 63, 3, {62, 61, 64}, true)),
                 std::nullopt);
        QCOMPARE(store.endSeries(kNow + 60000), std::nullopt);
        // A second series that the program did not end.
        store.beginSeries({kNow + 70000, "Dividieren bis 100", {}, {}});
        // The store goes out of scope without endSeries, yet this task must still be in the file.
        QCOMPARE(store.recordTask(taskOf(1, 56, ":", 8, 7, 1)), std::nullopt);
    }
    const auto rows = tasksIn(file);
    // Two tasks from the ended series and one from the open one.
    QCOMPARE(rows.size(), 3u);
    const TaskRecord& first = rows[0].task;
    QCOMPARE(rows[0].seriesType, "Einmaleins der Zahl 7 (1 bis 10)");
    QCOMPARE(first.position, 1);
    QCOMPARE(first.operand1, 4);
    QCOMPARE(first.sign, "\u2022");
    QCOMPARE(first.result, 28);
    QCOMPARE(first.tries, 3);
    // Wrong entries come back in the order they were typed.
    QCOMPARE(first.wrongEntries, (std::vector<int>{27, 21}));
    QVERIFY(first.solved && !first.learnNow);
    QCOMPARE(first.aid, AidUsed::Multiplication);
    QCOMPARE(first.milliseconds, 3000);
    QCOMPARE(first.endedMs, kNow + 1000);
    // A learn-now task is stored as unsolved.
    QVERIFY(!rows[1].task.solved && rows[1].task.learnNow);
    QCOMPARE(rows[1].task.wrongEntries, (std::vector<int>{62, 61, 64}));
    QCOMPARE(rows[2].seriesType, "Dividieren bis 100");

    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    Statement series(db, "SELECT started_ms, ended_ms, range_from, range_to, tasks_worked, "
                         "tasks_solved FROM series ORDER BY id");
    QCOMPARE(series.step(), SQLITE_ROW);
    QCOMPARE(series.integer(0), kNow);
    QCOMPARE(series.integer(1), kNow + 60000);
    QCOMPARE(series.integer(2), 1);
    QCOMPARE(series.integer(3), 10);
    // Two tasks worked, but the learn-now one was not solved, so one is counted as solved.
    QCOMPARE(series.integer(4), 2);
    QCOMPARE(series.integer(5), 1);
    QCOMPARE(series.step(), SQLITE_ROW);
    QVERIFY(series.isNull(1)); // ended early
    // Passing no range leaves both range columns empty.
    QVERIFY(series.isNull(2));
    // The open series still counts its one task, so the counts are kept up with each task and not
    // only at endSeries.
    QCOMPARE(series.integer(4), 1);
    QCOMPARE(series.step(), SQLITE_DONE);
    sqlite3_close_v2(db);
}

void TestRecordStore::seriesWithoutEndedTasksLeavesNothing() {
    const std::string file = path("empty-series.sqlite");
    RecordStore store(file);
    QCOMPARE(store.open(kNow), std::nullopt);
    store.beginSeries({kNow, "Kleines Einmaleins", {}, {}});
    // A series begun and ended with no task in between leaves no type for the reader to count.
    QCOMPARE(store.endSeries(kNow + 5), std::nullopt);
    store.close();
    RecordReader reader;
    QCOMPARE(reader.open(file), std::nullopt);
    std::vector<TypeFigures> types;
    QVERIFY(reader.typeFigures(types));
    QVERIFY(types.empty());
}

// Each kind of thing at the store's place: the store stays closed with a note, and the thing
// stays exactly as it was.
void TestRecordStore::fileInTheWay_data() {
    // The kind of thing to put in the way, and a phrase that the open problem must contain.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("note");
    QTest::newRow("folder") << "folder"
                            << "not a regular file";
    QTest::newRow("named pipe") << "fifo"
                                << "not a regular file";
    QTest::newRow("symbolic link") << "symlink"
                                   << "not a regular file";
    // A file of this program's kind, but with a higher schema version.
    QTest::newRow("newer record") << "newer"
                                  << "newer program (version 3)";
    // A valid SQLite file with tables of its own.
    QTest::newRow("another program's database") << "foreign"
                                                << "holds something else";
}

void TestRecordStore::fileInTheWay() {
    QFETCH(QString, kind);
    QFETCH(QString, note);
    // Each row gets its own path, so the rows do not get in each other's way.
    const std::string file = path(("inway-" + kind.toStdString() + ".sqlite").c_str());
    if (kind == "folder") {
        QCOMPARE(::mkdir(file.c_str(), 0700), 0);
    } else if (kind == "fifo") {
        QCOMPARE(::mkfifo(file.c_str(), 0600), 0);
    } else if (kind == "symlink") {
        // The link points at a file that does not exist, so following it would create that file.
        QCOMPARE(::symlink("elsewhere.sqlite", file.c_str()), 0);
    } else {
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        // user_version 3 is what the expected note quotes.
        const char* sql = kind == "newer" ? "CREATE TABLE future (x); PRAGMA user_version = 3;"
                                          : "CREATE TABLE recipes (name TEXT);";
        QCOMPARE(execute(db, sql), SQLITE_OK);
        sqlite3_close_v2(db);
    }
    // Taken before open, so any change open makes to the thing shows up.
    const QByteArray before = contentOf(file);
    RecordStore store(file);
    const auto problem = store.open(kNow);
    QVERIFY(problem);
    QVERIFY2(problem->find(note.toStdString()) != std::string::npos, problem->c_str());
    // Refusing to open leaves the store closed instead of half open.
    QVERIFY(!store.isOpen());
    // Recording goes on quietly: nothing is written anywhere.
    store.beginSeries({kNow, "Kleines Einmaleins", {}, {}});
    // While closed, the store swallows tasks and reports no problem for them.
    QCOMPARE(store.recordTask(taskOf(1, 2, "\u2022", 3, 6, 1)), std::nullopt);
    QCOMPARE(contentOf(file), before);
    QVERIFY(!QFile::exists(QString::fromStdString(file + "-wal")));
    // The link was not followed: its target was not created.
    QVERIFY(!QFile::exists(dir_.path() + "/elsewhere.sqlite"));
}

// A file of random bytes is moved aside under a stamped name and a new record starts in its place;
// if the name is already taken, the file stays where it is.
void TestRecordStore::damagedFileIsPutAside() {
    const std::string file = path("damaged/lernstand.sqlite");
    QCOMPARE(::mkdir(path("damaged").c_str(), 0700), 0);
    // 64 KiB from a fixed seed, so the bytes are the same on each run.
    QByteArray noise(64 * 1024, '\0');
    std::mt19937 random(7);
    for (char& byte : noise)
        byte = static_cast<char>(random());
    {
        QFile out(QString::fromStdString(file));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(noise);
    }
    RecordStore store(file);
    // open reports no problem even though the old file was damaged.
    QCOMPARE(store.open(kNow), std::nullopt);
    // The aside name is the path plus ".defekt-" plus the local stamp of the open time.
    const std::string aside = file + ".defekt-" + localStampText(kNow);
    // putAside gives the name the damaged bytes now live under, and they arrive there unchanged.
    QCOMPARE(store.putAside(), aside);
    QCOMPARE(contentOf(aside), noise);
    store.beginSeries({kNow, "Kleines Einmaleins", {}, {}});
    QCOMPARE(store.recordTask(taskOf(1, 2, "\u2022", 3, 6, 1)), std::nullopt);
    store.close();
    // The new file at the old path holds just the task recorded after the move.
    QCOMPARE(tasksIn(file).size(), 1u);

    // A second damaged file within the same second finds the name taken: it stays in place.
    QFile::remove(QString::fromStdString(file));
    {
        QFile out(QString::fromStdString(file));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(noise.left(8192));
    }
    // The same store object opens again at the same moment, so the stamped name comes out the same
    // and is taken.
    const auto problem = store.open(kNow);
    QVERIFY(problem && problem->find("taken already") != std::string::npos);
    QCOMPARE(contentOf(file), noise.left(8192));
    // The first damaged file is not overwritten either.
    QCOMPARE(contentOf(aside), noise);
}

// A disk that takes no more (a file-size limit of the process): the task is lost with a note,
// the file keeps what it had, and the store records again once there is room.
void TestRecordStore::fullDiskLosesOnlyThatTask() {
    const std::string file = path("full.sqlite");
    RecordStore store(file);
    QCOMPARE(store.open(kNow), std::nullopt);
    // Recording and reopening first gives a file larger than the 1024-byte limit set below, so any
    // write that grows it fails.
    recordSeries(store, kNow, {{2, 3, 1}, {4, 5, 1}});
    store.close();
    QCOMPARE(store.open(kNow), std::nullopt);
    const QByteArray before = contentOf(file);

    // Without this, going past the file-size limit would send SIGXFSZ, whose default action ends
    // the process; ignored, the write merely fails.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit tiny = old;
    // Only the soft limit is lowered, so the old limit can be put back.
    tiny.rlim_cur = 1024;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    store.beginSeries({kNow + 1000, "Kleines Einmaleins", {}, {}});
    const auto problem = store.recordTask(taskOf(1, 6, "\u2022", 7, 42, 1));
    // The limit is restored right after the one write, before any check could leave the test early
    // with it in place.
    setrlimit(RLIMIT_FSIZE, &old);
    QVERIFY(problem);
    // With room again the same series records its next task.
    QCOMPARE(store.recordTask(taskOf(2, 8, "\u2022", 9, 72, 1)), std::nullopt);
    store.close();
    QCOMPARE(before.size() > 0, true);
    const auto rows = tasksIn(file);
    // The two earlier tasks plus 8 • 9; the 6 • 7 written under the limit is gone.
    QCOMPARE(rows.size(), 3u);
    QCOMPARE(rows[2].task.operand1, 8);
}

void TestRecordStore::lockedFileLosesOnlyThatTask() {
    const std::string file = path("locked.sqlite");
    RecordStore store(file);
    QCOMPARE(store.open(kNow), std::nullopt);
    sqlite3* other = nullptr;
    QCOMPARE(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // A second connection holds an exclusive transaction, so the store's write cannot get the
    // lock.
    QCOMPARE(execute(other, "BEGIN EXCLUSIVE"), SQLITE_OK);
    store.beginSeries({kNow, "Kleines Einmaleins", {}, {}});
    const auto problem = store.recordTask(taskOf(1, 6, "\u2022", 7, 42, 1));
    // The problem is reported instead of waiting for the lock.
    QVERIFY(problem && problem->find("locked") != std::string::npos);
    QCOMPARE(execute(other, "COMMIT"), SQLITE_OK);
    sqlite3_close_v2(other);
    // Once the other connection has committed, the next task is written normally.
    QCOMPARE(store.recordTask(taskOf(2, 8, "\u2022", 9, 72, 1)), std::nullopt);
    store.close();
    QCOMPARE(tasksIn(file).size(), 1u);
}

void TestRecordStore::upgradeFromVersion1KeepsRows() {
    const std::string file = path("version1.sqlite");
    sqlite3* db = nullptr;
    QCOMPARE(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // Builds the tables of schema version 1, in which wrong entries are text joined by semicolons
    // and tasks carry no type of their own.
    QVERIFY(createVersion1Schema(db));
    QCOMPARE(execute(db, "INSERT INTO series (id, started_ms, task_type, tasks_worked, "
                         "tasks_solved) VALUES (1, 1000, 'Großes Einmaleins', 2, 1);"
                         "INSERT INTO tasks (series_id, position, operand1, sign, operand2, "
                         "result, tries, wrong_entries, solved, learn_now, aid, milliseconds, "
                         "ended_ms) VALUES (1, 1, 3, '•', 12, 36, 2, '35', 1, 0, '', 900, 2000),"
                         "(1, 2, 4, '•', 13, 52, 3, '1;2;3', 0, 1, '', 800, 3000);"),
             SQLITE_OK);
    sqlite3_close_v2(db);

    // The tool reads the old file as it is, with the series' type for each task.
    QCOMPARE(tasksIn(file).size(), 2u);
    // Each task takes its type from its series, even in the old layout.
    QCOMPARE(tasksIn(file)[0].task.taskType, "Großes Einmaleins");

    RecordStore store(file);
    QCOMPARE(store.open(kNow), std::nullopt);
    // The store upgrades the file on open.
    QCOMPARE(pragmaText(file, "user_version"), "2");
    // 3 • 12 with two tries and 4 • 13 as learn-now are both hard, each with its series' type.
    const auto hard = store.hardTasks(-1);
    QCOMPARE(hard.size(), 2u);
    QCOMPARE(hard[0].taskType, "Großes Einmaleins");
    recordSeries(store, kNow, {{5, 14, 1}});
    store.close();
    const auto rows = tasksIn(file);
    QCOMPARE(rows.size(), 3u);
    // The joined text is split back into numbers.
    QCOMPARE(rows[0].task.wrongEntries, std::vector<int>{35});
    QCOMPARE(rows[1].task.wrongEntries, (std::vector<int>{1, 2, 3}));
    QCOMPARE(rows[1].task.taskType, "Großes Einmaleins");
}

void TestRecordStore::ownerIsTheAccountThatRecords() {
    const std::string file = path("owner.sqlite");
    // A refusal gives a login that no real account has, so the comparisons below fail visibly.
    const auto ownerOf = [&] {
        RecordReader reader;
        return reader.open(file) ? RecordOwner{"(refused)", ""} : reader.owner();
    };
    // A record written without an owner names nobody, and the reader takes it as it is.
    {
        // An empty owner is written as it is, with no account name filled in.
        RecordStore store(file, RecordOwner{});
        QCOMPARE(store.open(kNow), std::nullopt);
        recordSeries(store, kNow, {{3, 4, 1}});
    }
    QCOMPARE(ownerOf().login, "");
    // The program's store names the account it runs as, and keeps the file's version.
    const RecordOwner account = currentAccount();
    QVERIFY(!account.login.empty());
    {
        // Opening alone, with no task recorded, stores the running account as owner.
        RecordStore store(file);
        QCOMPARE(store.open(kNow), std::nullopt);
    }
    QCOMPARE(ownerOf().login, account.login);
    QCOMPARE(ownerOf().fullName, account.fullName);
    QCOMPARE(pragmaText(file, "user_version"), std::to_string(kRecordSchemaVersion));
    // A record another account goes on with names that account, once.
    {
        // Another account records into the same file.
        RecordStore store(file, {"lena", "Lena Roth"});
        QCOMPARE(store.open(kNow), std::nullopt);
        recordSeries(store, kNow + 1000, {{5, 6, 1}});
    }
    QCOMPARE(ownerOf().shownName(), "Lena Roth");
    // shownName falls back to the login when there is no full name.
    QCOMPARE((RecordOwner{"lena", ""}.shownName()), "lena");
    // The owner changed twice, but the tasks of both accounts are kept.
    QCOMPARE(tasksIn(file).size(), 2u);
}

// Series of tasks of the times table, each letter a series: the facts still hard afterwards,
// in their order.
void TestRecordStore::hardTasks_data() {
    // One row per series, one list per task; the expected strings join the first operand, sign and
    // second operand.
    QTest::addColumn<QList<QList<QVariantList>>>("series"); // each task: op1, op2, tries, learnNow
    QTest::addColumn<QStringList>("hard");
    using Series = QList<QList<QVariantList>>;
    QTest::newRow("nothing missed") << Series{{{2, 3, 1, false}}} << QStringList{};
    // The two-try miss makes 2 • 3 hard; 4 • 5, right at once, is not.
    QTest::newRow("two tries make it hard")
        << Series{{{2, 3, 2, false}, {4, 5, 1, false}}} << QStringList{"2•3"};
    QTest::newRow("learn-now makes it hard") << Series{{{6, 7, 3, true}}} << QStringList{"6•7"};
    // One later series with a first-try right is not enough to clear the miss.
    QTest::newRow("one later first try keeps it")
        << Series{{{2, 3, 2, false}}, {{2, 3, 1, false}}} << QStringList{"2•3"};
    // Right at once in two later series clears the miss.
    QTest::newRow("two later series let it go")
        << Series{{{2, 3, 2, false}}, {{2, 3, 1, false}}, {{2, 3, 1, false}}} << QStringList{};
    // Both first-try rights fall into one series, which counts as one.
    QTest::newRow("first tries in the same series count once")
        << Series{{{2, 3, 2, false}}, {{2, 3, 1, false}, {2, 3, 1, false}}} << QStringList{"2•3"};
    // The first-try right in the miss's own series is ignored, leaving only one later series.
    QTest::newRow("a first try after the miss in its own series does not count")
        << Series{{{2, 3, 2, false}, {2, 3, 1, false}}, {{2, 3, 1, false}}} << QStringList{"2•3"};
    // The learn-now in the third series throws away the right in the second, and only one right
    // follows it.
    QTest::newRow("a new miss starts the count again")
        << Series{{{2, 3, 2, false}}, {{2, 3, 1, false}}, {{2, 3, 3, true}}, {{2, 3, 1, false}}}
        << QStringList{"2•3"};
    // 4 • 5 was missed twice; 6 • 7 and 2 • 3 once each, 6 • 7 in the later series, which puts it
    // ahead of 2 • 3.
    QTest::newRow("most missed first, then the most recent")
        << Series{{{2, 3, 2, false}, {4, 5, 2, false}}, {{4, 5, 2, false}, {6, 7, 2, false}}}
        << QStringList{"4•5", "6•7", "2•3"};
}

void TestRecordStore::hardTasks() {
    QFETCH(QList<QList<QVariantList>>, series);
    QFETCH(QStringList, hard);
    // A fresh file for each data row, so no row sees the tasks of another.
    const std::string file = path(("hard-" + std::to_string(std::rand()) + ".sqlite").c_str());
    RecordStore store(file);
    QCOMPARE(store.open(kNow), std::nullopt);
    std::int64_t started = kNow;
    for (const auto& tasks : series) {
        std::vector<Answer> answers;
        for (const QVariantList& t : tasks)
            answers.push_back({t[0].toInt(), t[1].toInt(), t[2].toInt(), t[3].toBool()});
        recordSeries(store, started, answers);
        // Series a minute apart follow one another in time.
        started += 60000;
    }
    QStringList found;
    // -1 asks for all hard tasks.
    for (const HardTask& task : store.hardTasks(-1))
        found << QString("%1%2%3")
                     .arg(task.operand1)
                     .arg(QString::fromStdString(task.sign))
                     .arg(task.operand2);
    QCOMPARE(found, hard);
    // A limit of 1 cuts the list to one entry.
    if (!hard.isEmpty())
        QCOMPARE(store.hardTasks(1).size(), 1u);
}

// Each kind of file the reader must refuse, with the refusal it should give.
void TestRecordStore::readerRefuses_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("refusal");
    QTest::newRow("missing") << "missing" << int(RecordReader::Refusal::Missing);
    QTest::newRow("random bytes") << "noise" << int(RecordReader::Refusal::NotARecord);
    // A file of zero bytes is refused as not a record.
    QTest::newRow("empty file") << "empty" << int(RecordReader::Refusal::NotARecord);
    QTest::newRow("a folder") << "folder" << int(RecordReader::Refusal::NotARecord);
    QTest::newRow("newer") << "newer" << int(RecordReader::Refusal::Newer);
}

// The reader refuses each kind of file and leaves it as it found it.
void TestRecordStore::readerRefuses() {
    QFETCH(QString, kind);
    QFETCH(int, refusal);
    const std::string file = path(("reader-" + kind.toStdString()).c_str());
    // "missing" creates nothing, so the path does not exist.
    if (kind == "noise" || kind == "empty") {
        QFile out(QString::fromStdString(file));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(kind == "noise" ? QByteArray(5000, 'x') : QByteArray());
    } else if (kind == "folder") {
        QCOMPARE(::mkdir(file.c_str(), 0700), 0);
    } else if (kind == "newer") {
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        // Tables of the right names but a higher schema version: the version alone is what makes
        // the reader refuse.
        execute(db, "CREATE TABLE series (x); CREATE TABLE tasks (y); PRAGMA user_version = 9;");
        sqlite3_close_v2(db);
    }
    const QByteArray before = contentOf(file);
    RecordReader reader;
    const auto refused = reader.open(file);
    QVERIFY(refused);
    QCOMPARE(int(*refused), refusal);
    // For the missing path both reads give "(missing)", so the reader did not create the file.
    QCOMPARE(contentOf(file), before);
}

// The reader reads while the store is still open and its last series has not ended.
void TestRecordStore::readerFigures() {
    const std::string file = path("figures.sqlite");
    RecordStore store(file);
    QCOMPARE(store.open(kNow), std::nullopt);
    // Two days: three tasks of the times table, then one learn-now and a division.
    recordSeries(store, kNow, {{2, 3, 1}, {2, 3, 2}, {4, 5, 1}});
    // A day later: 2 • 3 as learn-now.
    recordSeries(store, kNow + 86400000, {{2, 3, 3, true}});
    // 25 hours after kNow, which still falls on the second day, in a series that is never ended.
    store.beginSeries({kNow + 90000000, "Dividieren bis 100", {}, {}});
    TaskRecord division = taskOf(1, 56, ":", 8, 7, 1);
    // Set after taskOf, because taskOf's end time would come before the series began.
    division.endedMs = kNow + 90000001;
    QCOMPARE(store.recordTask(division), std::nullopt);

    RecordReader reader;
    QCOMPARE(reader.open(file), std::nullopt);
    std::vector<TypeFigures> types;
    QVERIFY(reader.typeFigures(types));
    QCOMPARE(types.size(), 2u);
    QCOMPARE(types[0].taskType, "Kleines Einmaleins");
    QCOMPARE(types[0].series, 2);
    // Three tasks on the first day and one on the second, two of them right at once.
    QCOMPARE(types[0].tasks, 4);
    QCOMPARE(types[0].rightFirstTry, 2);
    // With an even count the median averages the two middle times: (1000 + 2000) / 2.
    QCOMPARE(types[0].medianMs, 1500); // 1000, 1000, 2000, 3000
    // The unended division series still counts.
    QCOMPARE(types[1].tasks, 1);

    std::vector<FactFigures> facts;
    QVERIFY(reader.factFigures(facts));
    // Three facts: 2 • 3, 4 • 5 and the division.
    QCOMPARE(facts.size(), 3u);
    QCOMPARE(facts[0].operand1, 2);
    QCOMPARE(facts[0].asked, 3);
    QCOMPARE(facts[0].rightFirstTry, 1);
    // 2 • 3 was asked three times, right at once the first time, and given up once.
    QCOMPARE(facts[0].learnNow, 1);

    std::vector<DayFigures> days;
    QVERIFY(reader.dayFigures(days));
    QCOMPARE(days.size(), 2u);
    QCOMPARE(days[0].tasks, 3);
    QCOMPARE(days[0].rightFirstTry, 2);
    // The learn-now and the division share the second day; only the division was solved.
    QCOMPARE(days[1].tasks, 2);
    QCOMPARE(days[1].solved, 1);

    std::vector<HardTask> hard;
    QVERIFY(reader.hardTasks(-1, hard));
    QCOMPARE(hard.size(), 1u);
    // 2 • 3 was missed twice, by two tries and by learn-now; 4 • 5 is not hard.
    QCOMPARE(hard[0].misses, 2);
}

void TestRecordStore::removeTakesTheJournalAlong() {
    const std::string file = path("removed/lernstand.sqlite");
    RecordStore store(file);
    QCOMPARE(store.open(kNow), std::nullopt);
    recordSeries(store, kNow, {{2, 3, 1}});
    // A reader keeps the journal files in place when the store closes.
    RecordReader reader;
    QCOMPARE(reader.open(file), std::nullopt);
    // With a reader still open, the journal file stays in place.
    QVERIFY(QFile::exists(QString::fromStdString(file + "-wal")));
    // remove returns 0 and deletes the file and both journal files, even while the reader is open.
    QCOMPARE(store.remove(), 0);
    for (const char* suffix : {"", "-wal", "-shm"})
        QVERIFY2(!QFile::exists(QString::fromStdString(file + suffix)), suffix);
    // Removing also closes the store.
    QVERIFY(!store.isOpen());
}

// The first argument is a data folder, the second the home folder.
void TestRecordStore::defaultPath() {
    // An absolute data folder gets numerilo/lernstand.sqlite appended.
    QCOMPARE(defaultRecordPath("/data", "/home/kind"), "/data/numerilo/lernstand.sqlite");
    QCOMPARE(defaultRecordPath(nullptr, "/home/kind"),
             "/home/kind/.local/share/numerilo/lernstand.sqlite");
    // A relative data folder is passed over in favour of the home folder's .local/share.
    QCOMPARE(defaultRecordPath("relative", "/home/kind"),
             "/home/kind/.local/share/numerilo/lernstand.sqlite");
    // With neither folder known there is no path, and the result is an empty string.
    QCOMPARE(defaultRecordPath(nullptr, nullptr), "");
}

// Builds a core application only, as no widget is used here.
QTEST_GUILESS_MAIN(TestRecordStore)
#include "tst_RecordStore.moc"

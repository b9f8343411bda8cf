// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The series course against a fake screen and fake dialogs. Most cases are event sequences: a
// short script of what the child does, then the state of series and screen.

#include "series/SeriesCourse.h"
#include "tasks/Series.h"

#include <QStringList>
#include <QTest>

#include <deque>
#include <functional>
#include <optional>

using namespace numerilo;

namespace {

// Remembers what the course told the screen. Setting the entry field's text reports the
// change when the text changes, as the real entry field does.
class FakeScreen : public SeriesScreen {
public:
    // The last texts the course sent to the screen; taskNumber keeps the number as decimal text,
    // so the tests compare strings such as "1" or "2".
    std::string task, result, message, entry, taskType, taskNumber;
    // state() reads only this flag: showTask and showWrong set it, and showSolved clears it.
    bool entryShown = true; // the entry field and Enter; else the result and Weiter
    bool enterEnabled = true;
    bool helpVisible = false;
    // setDisplaySize fills this field and resultDigits together; start() expects 52 and 3 for the
    // type a fresh course begins with.
    int displaySize = 0;
    int resultDigits = 0;
    // Stays empty until showPicture is called; beforeStart relies on that to prove no task was
    // judged.
    std::optional<Picture> picture;
    // Counters only grow, so a test can check that something happened without pinning down how
    // often, as start() does with focusCalls > 0.
    int beeps = 0;
    int focusCalls = 0;
    int refreshes = 0;
    bool closed = false;
    // The names of the windows in the order they were opened, so infoAndOptionsAfterTheirSounds
    // can compare the whole list after each call.
    QStringList opened;
    // Fixture sets this to course.entryChanged, so any text put into the entry field reaches the
    // course, and the Enter button's state follows it.
    std::function<void(const std::string&)> onEntryChanged;

    // Empties the field through showEntry rather than by assignment, so a field that still held
    // text reports the change and the course can disable Enter again.
    void showTask(const std::string& t) override {
        task = t;
        entryShown = true;
        showEntry("");
        message.clear();
    }
    // The entry text is left as it is; solvedTaskTakesOnlyEnter checks that it stays unchanged
    // while the task is solved.
    void showSolved(const std::string& r) override {
        result = r;
        entryShown = false;
        message.clear();
    }
    // The field is emptied through showEntry here too, which is why enterEnabling sees Enter
    // disabled right after a wrong check.
    void showWrong(const std::string& m) override {
        entryShown = true;
        showEntry("");
        message = m;
    }
    void clearMessage() override { message.clear(); }
    // Compares before assigning, so writing the same text again raises no callback; for example,
    // showEntry("") on a field that is already empty stays silent.
    void showEntry(const std::string& text) override {
        const bool changed = entry != text;
        entry = text;
        if (changed && onEntryChanged)
            onEntryChanged(entry);
    }
    void setEnterEnabled(bool enabled) override { enterEnabled = enabled; }
    void focusEntry() override { ++focusCalls; }
    void showPicture(Picture p) override { picture = p; }
    void setDisplaySize(int points, int digits) override {
        displaySize = points;
        resultDigits = digits;
    }
    void setHelpVisible(bool visible) override { helpVisible = visible; }
    void showTaskType(const std::string& caption) override { taskType = caption; }
    void showTaskNumber(int number) override { taskNumber = std::to_string(number); }
    void refresh() override { ++refreshes; }
    void beep() override { ++beeps; }
    void openInfo() override { opened << "info"; }
    void openOptions() override { opened << "options"; }
    void openLearningState() override { opened << "learning state"; }
    void close() override { closed = true; }
};

// Answers from scripted queues and logs every call as a short word.
class FakeDialogs : public SeriesDialogs {
public:
    // Each chooseTaskType call takes the front answer. An empty queue answers with an empty
    // string, the same as the "no choice" row of chooseTaskType_data.
    std::deque<std::string> taskTypes;
    // The same range is returned on every call; a test sets it before the dialog is expected to
    // open.
    NumberRange numberRange;
    std::deque<SeriesEndChoice> choices; // empty queue: None, the dialog closed without OK
    bool flipSolutionSheet = false;      // Alt+F5 pressed in the end-of-series dialog
    // An empty optional stands for an aid window left without a number; the aid tests set a value
    // only when aidNumber > 0.
    std::optional<int> aidNumber;
    // Built as operand1, blank, sign, blank, operand2, so an empty sign gives two blanks, as in
    // the "0  0" that beforeStart expects.
    std::string aidTask; // the operands and sign the last aid was opened with, "7 • 8"
    // sequences compares only the first word of each entry, so "learn 7 • 8 = 56" counts as
    // "learn".
    QStringList log;
    std::string lastSummary;
    int lastInterval = 0;
    // Snapshots taken at preview time, because the series starts again right after the preview and
    // its tasks and switch change.
    int tasksAtPreview = 0;
    bool solutionSheetAtPreview = false;

    // -1 means chooseTaskType was never called; hardTaskSeries expects the count of scripted hard
    // tasks here.
    int hardTaskCountShown = -1;

    std::string chooseTaskType(int hardTaskCount) override {
        hardTaskCountShown = hardTaskCount;
        log << "type";
        if (taskTypes.empty())
            return {};
        auto t = taskTypes.front();
        taskTypes.pop_front();
        return t;
    }
    NumberRange chooseNumberRange() override {
        log << "range";
        return numberRange;
    }
    // Always answers true, so the course goes on to the next task in every test that reaches
    // learn-now.
    bool showLearnNow(const std::string& taskText, int intervalMs) override {
        log << "learn " + QString::fromStdString(taskText);
        lastInterval = intervalMs;
        return true;
    }
    // With flipSolutionSheet set, the flag the course passes in comes back inverted, as if the
    // child had toggled it; false in gives true out.
    SeriesEnd showSeriesEnd(const std::string& summary, bool solutionSheet) override {
        log << "result";
        lastSummary = summary;
        const bool sheet = flipSolutionSheet ? !solutionSheet : solutionSheet;
        // Without a scripted choice the dialog counts as closed without OK, which ends the program
        // in the "WC" row of sequences.
        if (choices.empty())
            return {SeriesEndChoice::None, sheet};
        const SeriesEndChoice choice = choices.front();
        choices.pop_front();
        return {choice, sheet};
    }
    std::optional<int> openAid(Aid aid, int operand1, int operand2,
                               const std::string& sign) override {
        aidTask = std::to_string(operand1) + " " + sign + " " + std::to_string(operand2);
        // Any aid other than Addition and Multiplication is logged as "aidDiv".
        log << (aid == Aid::Addition         ? "aidAdd"
                : aid == Aid::Multiplication ? "aidMult"
                                             : "aidDiv");
        return aidNumber;
    }
    // The name goes into the log, and tasksAtPreview shows whether the series was filled up before
    // printing.
    void showPreview(const std::string& name, const Series& series) override {
        log << "preview " + QString::fromStdString(name);
        tasksAtPreview = static_cast<int>(series.tasks().size());
        solutionSheetAtPreview = series.solutionSheet();
    }
};

// The learning record: remembers what it is told and hands out scripted hard tasks.
class FakeLog : public SeriesLog {
public:
    std::vector<SeriesStart> begun;
    std::vector<TaskRecord> tasks;
    std::vector<std::int64_t> ended;
    std::vector<HardTask> hard;

    void seriesBegun(const SeriesStart& start) override { begun.push_back(start); }
    void taskEnded(const TaskRecord& task) override { tasks.push_back(task); }
    void seriesEnded(std::int64_t endedMs) override { ended.push_back(endedMs); }
    // A negative limit returns every scripted hard task; otherwise the list is cut to its first
    // limit entries, so three tasks with limit 2 give the first two.
    std::vector<HardTask> hardTasks(int limit) override {
        auto list = hard;
        if (limit >= 0 && std::ssize(list) > limit)
            list.resize(static_cast<std::size_t>(limit));
        return list;
    }
};

// One course with its fakes, started as the window starts it.
struct Fixture {
    // Members are built in declaration order, so series, screen and dialogs exist before course is
    // built with them; moving course above them would hand it unbuilt objects.
    Series series{42};
    FakeScreen screen;
    FakeDialogs dialogs;
    QStringList sounds;
    // Each sound the course plays is logged by its name, so the tests compare words such as
    // "richtig" and "falsch".
    SeriesCourse course{series, screen, dialogs,
                        [this](Sound s) { sounds << QString::fromUtf8(soundName(s)); }};

    Fixture() {
        // The hook is set only after course exists, since the lambda calls into it.
        screen.onEntryChanged = [this](const std::string& text) { course.entryChanged(text); };
    }

    // A character typed at the keyboard: the course sees it first and says whether it reaches
    // the entry field.
    void key(char32_t c) {
        // The course decides first. Only keys it lets through edit the text, and the fixture
        // applies the edit itself, as the real field would.
        if (course.keyTyped(c)) {
            auto t = screen.entry;
            // Backspace on an empty field leaves it empty rather than failing.
            if (c == SeriesCourse::kKeyBackspace) {
                if (!t.empty())
                    t.pop_back();
            } else {
                // Narrowed to char; the course lets only ASCII digits through, so non-ASCII keys
                // never get this far (see keyRules).
                t += static_cast<char>(c);
            }
            // Passing the new text through showEntry fires onEntryChanged, so the course sees
            // every edit, as with the real field.
            screen.showEntry(t);
        }
    }
    void type(const std::string& s) {
        // The byte goes through unsigned char first, so bytes of 0x80 and above do not sign-extend
        // into huge char32_t values.
        for (char c : s)
            key(static_cast<char32_t>(static_cast<unsigned char>(c)));
    }

    // The result of the task on the screen.
    int result() const { return series.current()->result; }

    // Script letters: R right answer + Enter key, W wrong answer + Enter key, Z right answer
    // with leading zeros + Enter key, E Enter key on an empty field, B the Enter button after
    // a right answer, N the Weiter button, C the close button, K the Enter key alone.
    void run(const QString& script) {
        // One letter is one step; each letter reads the task on screen when it starts, so after a
        // step that goes on, the next letter answers the new task.
        for (QChar step : script) {
            // Worked out before the switch, also for N and C, so each run needs a current task.
            // For "RN", R answers task 1 and N moves on; a following R would use task 2's result.
            const std::string right = std::to_string(result());
            switch (step.toLatin1()) {
            case 'R':
                type(right);
                key(SeriesCourse::kKeyEnter);
                break;
            case 'Z':
                // With a result of 56 this types "0056", which readEntry takes as 56, so the
                // answer counts as right.
                type("00" + right);
                key(SeriesCourse::kKeyEnter);
                break;
            case 'W':
                // The result plus one is never right, so each W is a wrong try.
                // recordsEveryEndedTask writes these entries as "+1".
                type(std::to_string(result() + 1));
                key(SeriesCourse::kKeyEnter);
                break;
            // The same key does different things by phase: while waiting on an empty field it is a
            // wrong try (E); after a solved task it goes on (K).
            case 'E':
            case 'K':
                key(SeriesCourse::kKeyEnter);
                break;
            case 'B':
                // Calls checkEntry directly instead of sending the Enter key through keyTyped, the
                // path of the Enter button.
                type(right);
                course.checkEntry();
                break;
            case 'N':
                course.goOn();
                break;
            case 'C':
                course.close();
                break;
            default:
                // QFAIL returns from run, so the remaining letters of a bad script are not played.
                QFAIL("unknown script letter");
            }
        }
    }
    // Derived only from entryShown, so the phase the course keeps is checked separately through
    // phase().
    QString state() const { return screen.entryShown ? "Waiting" : "Solved"; }
};

// The messages for the first and the second wrong try, in that order; their exact spacing is
// compared.
constexpr const char* kWrongFirst = "Eingabe falsch!   -  Bitte noch mal nachrechnen!";
constexpr const char* kWrongAgain = "Eingabe wieder falsch!   -  Letzte Chance!";

} // namespace

// Each slot is one test case; every slot ending in _data fills the rows of the slot with the same
// name without it.
class TestSeriesCourse : public QObject {
    Q_OBJECT

private slots:
    void start();
    void sequences_data();
    void sequences();
    void learnNowShowsTheTaskAndGoesOn();
    void wrongMessagesInOrder();
    void solvedStateShowsResult();
    void endOfSeries_data();
    void endOfSeries();
    void endingEarly();
    void printFillsUpAndStartsAgain();
    void summaryText_data();
    void summaryText();
    void readEntry_data();
    void readEntry();
    void chooseTaskType_data();
    void chooseTaskType();
    void timesTableOfOneNumber();
    void helpOpensAidBySign_data();
    void helpOpensAidBySign();
    void aidNumberTakenOnlyWhileEntryVisible_data();
    void aidNumberTakenOnlyWhileEntryVisible();
    void keyRules_data();
    void keyRules();
    void enterEnabling();
    void solvedTaskTakesOnlyEnter();
    void infoAndOptionsAfterTheirSounds();
    void beforeStart();
    void recordsEveryEndedTask_data();
    void recordsEveryEndedTask();
    void recordsSeriesBeginAndEnd();
    void recordsAidAndTime();
    void hardTaskSeries();
    void practiseHardTasksFromTheLernstand();
};

// Start without any dialog. The default type expects display size 52 here, while choosing the same
// type in the dialog expects 54 (chooseTaskType_data).
void TestSeriesCourse::start() {
    Fixture f;
    f.course.start();
    QCOMPARE(f.screen.displaySize, 52);
    QCOMPARE(f.screen.resultDigits, 3);
    QVERIFY(!f.screen.helpVisible);
    // The field starts empty, so Enter starts disabled.
    QVERIFY(!f.screen.enterEnabled);
    QCOMPARE(f.series.tasks().size(), 1u);
    QCOMPARE(f.series.presentedCount(), 1);
    // The expected task text: operand1, the bullet sign, operand2 and " =".
    const std::string task = std::to_string(f.series.current()->operand1) + " \u2022 " +
                             std::to_string(f.series.current()->operand2) + " =";
    QCOMPARE(f.screen.task, task);
    QCOMPARE(f.screen.taskType, std::string("Kleines Einmaleins"));
    QCOMPARE(f.screen.taskNumber, std::string("1"));
    QVERIFY(f.screen.picture == Picture::Question);
    QVERIFY(f.screen.entryShown);
    QCOMPARE(f.course.phase(), SeriesCourse::Phase::Asking);
    QVERIFY(f.screen.focusCalls > 0);
    // Starting plays no sound; the fixture's sound list stays empty.
    QVERIFY(f.sounds.isEmpty());
}

// picture is 1 when the ant is shown, which happens only on a solved task; beeps stays 0 in every
// row.
void TestSeriesCourse::sequences_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("tasks");
    QTest::addColumn<int>("solved");
    QTest::addColumn<int>("wrongTries");
    QTest::addColumn<int>("wrongTotal");
    QTest::addColumn<int>("givenUp");
    QTest::addColumn<int>("presented");
    QTest::addColumn<int>("picture");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<QString>("sounds");
    QTest::addColumn<QString>("dialogs");

    // Each row gives the script, then the expected state, task count, solved count, wrong tries of
    // the task on screen, total wrong entries, given-up tasks, presented tasks, ant, beeps, sounds
    // and dialog words.
    QTest::newRow("right on the first try")
        << "R"
        << "Solved" << 1 << 1 << 0 << 0 << 0 << 1 << 1 << 0 << "richtig"
        << "";
    QTest::newRow("right with the Enter button")
        << "B"
        << "Solved" << 1 << 1 << 0 << 0 << 0 << 1 << 1 << 0 << "richtig"
        << "";
    QTest::newRow("leading zeros are right")
        << "Z"
        << "Solved" << 1 << 1 << 0 << 0 << 0 << 1 << 1 << 0 << "richtig"
        << "";
    QTest::newRow("one wrong") << "W"
                               << "Waiting" << 1 << 0 << 1 << 1 << 0 << 1 << 0 << 1 << "falsch"
                               << "";
    QTest::newRow("empty entry is wrong")
        << "E"
        << "Waiting" << 1 << 0 << 1 << 1 << 0 << 1 << 0 << 1 << "falsch"
        << "";
    QTest::newRow("two wrong then right")
        << "WWR"
        << "Solved" << 1 << 1 << 2 << 2 << 0 << 1 << 1 << 2 << "falsch falsch richtig"
        << "";
    // Three wrong entries give up task 1: learn-now opens, task 2 appears, and wrongTries starts
    // from 0 for it while wrongTotal keeps 3.
    QTest::newRow("three wrong: learn now, next task")
        << "WWW"
        << "Waiting" << 2 << 0 << 0 << 3 << 1 << 2 << 0 << 3 << "falsch falsch falsch"
        << "learn";
    QTest::newRow("Enter key after right goes on")
        << "RK"
        << "Waiting" << 2 << 1 << 0 << 0 << 0 << 2 << 0 << 0 << "richtig"
        << "";
    QTest::newRow("Weiter after right goes on")
        << "RN"
        << "Waiting" << 2 << 1 << 0 << 0 << 0 << 2 << 0 << 0 << "richtig"
        << "";
    // Task 1 is solved (R, N), task 2 is given up (WWW), task 3 is wrong once then solved (W, R),
    // and K brings task 4: 4 tasks, 2 solved, 4 wrong in all, 1 given up.
    QTest::newRow("mixed course of three tasks")
        << "RNWWWWRK"
        << "Waiting" << 4 << 2 << 0 << 4 << 1 << 4 << 0 << 4
        << "richtig falsch falsch falsch falsch richtig"
        << "learn";
    // Closing plays "richtig" after the "falsch" and shows the result dialog; with no scripted
    // choice it closes the screen.
    QTest::newRow("close, no OK: the program ends")
        << "WC"
        << "Waiting" << 1 << 0 << 1 << 1 << 0 << 1 << 0 << 1 << "falsch richtig"
        << "result";
}

void TestSeriesCourse::sequences() {
    QFETCH(QString, script);
    Fixture f;
    f.course.start();
    f.run(script);
    QTEST(f.state(), "state");
    QTEST(static_cast<int>(f.series.tasks().size()), "tasks");
    QTEST(f.series.solvedCount(), "solved");
    QTEST(f.series.wrongTries(), "wrongTries");
    QTEST(f.series.wrongTotal(), "wrongTotal");
    QTEST(f.series.givenUpCount(), "givenUp");
    QTEST(f.series.presentedCount(), "presented");
    QTEST(f.screen.picture == Picture::Ant ? 1 : 0, "picture");
    QTEST(f.screen.beeps, "beeps");
    QTEST(f.sounds.join(' '), "sounds");
    QStringList dialogWords;
    // Only the first word of each log entry is kept, so the learn-now entry matches the word
    // "learn" whatever its task text.
    for (const auto& entry : f.dialogs.log)
        dialogWords << entry.section(' ', 0, 0);
    QTEST(dialogWords.join(' '), "dialogs");
    // The solved flags agree with the solved count.
    int flagged = 0;
    // Counts solved flags task by task to check they agree with the series' own counter.
    for (const auto& t : f.series.tasks())
        flagged += t.solved ? 1 : 0;
    QCOMPARE(flagged, f.series.solvedCount());
    // The screen is closed exactly when the script ends with C.
    QCOMPARE(f.screen.closed, script.endsWith('C'));
}

void TestSeriesCourse::learnNowShowsTheTaskAndGoesOn() {
    Fixture f;
    f.course.start();
    f.run("WW");
    // Taken before the third W, because afterwards current() is already the second task.
    const std::string learnText = f.series.current()->text();
    // The task learnt is the task shown, with its result.
    QCOMPARE(learnText, f.screen.task + " " + std::to_string(f.result()));
    QCOMPARE(f.series.tasks().front().solved, false);
    f.run("W");
    QCOMPARE(f.dialogs.log, QStringList{"learn " + QString::fromStdString(learnText)});
    // The learn-now dialog is opened with 15000 ms.
    QCOMPARE(f.dialogs.lastInterval, 15000);
    QCOMPARE(f.series.tasks().front().solved, false);
    // The new task waits with an empty field and no message.
    QCOMPARE(f.screen.entry, std::string());
    QCOMPARE(f.screen.message, std::string());
    // The new task's field is empty, so Enter is disabled again.
    QVERIFY(!f.screen.enterEnabled);
    QCOMPARE(f.screen.taskNumber, std::string("2"));
}

void TestSeriesCourse::wrongMessagesInOrder() {
    Fixture f;
    f.course.start();
    QStringList messages;
    // Nothing in the checks depends on earlier log entries.
    f.dialogs.log.clear();
    for (int i = 0; i < 2; ++i) {
        f.run("W");
        messages << QString::fromStdString(f.screen.message);
        QVERIFY(f.screen.entryShown);
        QCOMPARE(f.screen.entry, std::string());
    }
    // The third message is set before the learn-now dialog opens.
    f.type(std::to_string(f.result() + 7));
    f.course.checkEntry();
    // Only the first two messages are compared; the third is replaced when the next task clears
    // the line.
    QCOMPARE(messages, (QStringList{kWrongFirst, kWrongAgain}));
    // The next task cleared the line again.
    QCOMPARE(f.screen.message, std::string());
}

// One wrong try, then the right answer: the solved view keeps the task text, shows the result and
// clears the earlier wrong message.
void TestSeriesCourse::solvedStateShowsResult() {
    Fixture f;
    f.course.start();
    const std::string shownTask = f.screen.task;
    f.run("WR");
    QVERIFY(!f.screen.entryShown);
    QCOMPARE(f.course.phase(), SeriesCourse::Phase::Solved);
    QCOMPARE(f.screen.task, shownTask);
    QCOMPARE(f.screen.result, std::to_string(f.result()));
    QCOMPARE(f.screen.message, std::string());
    QVERIFY(f.screen.picture == Picture::Ant);
    QVERIFY(f.series.tasks().front().solved);
}

// Three ways for the 40th task to end; each leads to the summary instead of a 41st task.
void TestSeriesCourse::endOfSeries_data() {
    QTest::addColumn<QString>("lastStep");
    QTest::newRow("40th solved, Enter key") << "RK";
    QTest::newRow("40th solved, Weiter") << "RN";
    QTest::newRow("40th given up") << "WWW";
}

void TestSeriesCourse::endOfSeries() {
    QFETCH(QString, lastStep);
    Fixture f;
    f.dialogs.choices = {SeriesEndChoice::NewTasks};
    f.course.start();
    // Runs 39 times, leaving task 40 on screen unanswered.
    for (int i = 1; i < 40; ++i)
        f.run("RN");
    QCOMPARE(f.series.tasks().size(), 40u);
    QVERIFY(f.dialogs.log.isEmpty());
    // Cleared so the checks below see only the sounds of the last step and what follows it.
    f.sounds.clear();
    f.run(lastStep);
    // The summary came instead of a 41st task; "new tasks" began a new series of the type.
    QCOMPARE(f.dialogs.log.filter("result").size(), 1);
    // Giving up the 40th task leaves 39 solved.
    const int solved = lastStep == "WWW" ? 39 : 40;
    QCOMPARE(f.dialogs.lastSummary,
             "Du hast 40 Aufgaben bearbeitet\r\nund " + std::to_string(solved) + " davon gelöst.");
    QCOMPARE(f.series.tasks().size(), 1u);
    QCOMPARE(f.series.solvedCount(), 0);
    QCOMPARE(f.series.presentedCount(), 1);
    QCOMPARE(f.series.generator().taskType(), std::string("Kleines Einmaleins"));
    QCOMPARE(f.state(), QString("Waiting"));
    // The summary ends with "richtig" even when the 40th task was given up.
    QCOMPARE(f.sounds.last(), QString("richtig"));
    QVERIFY(!f.screen.closed);
}

void TestSeriesCourse::endingEarly() {
    Fixture f;
    f.course.start();
    // Four tasks are solved and task 5 has one wrong entry; the summary counts it as worked on but
    // not solved.
    f.run("RNRNRNRNW"); // task 5 still open
    f.run("C");
    QCOMPARE(f.dialogs.lastSummary,
             std::string("Du hast 5 Aufgaben bearbeitet\r\nund 4 davon gelöst."));
    QCOMPARE(f.sounds.last(), QString("richtig"));
    QVERIFY(f.screen.closed);
}

// Closing early with Print chosen: the worksheet is filled up to 40 tasks before the preview, and
// a new series follows.
void TestSeriesCourse::printFillsUpAndStartsAgain() {
    Fixture f;
    f.dialogs.choices = {SeriesEndChoice::Print};
    // The dialog hands back the opposite of the switch it was given, so the test can see the
    // returned value reach the series.
    f.dialogs.flipSolutionSheet = true;
    f.course.start();
    f.run("RNRNRNRNW");
    f.sounds.clear();
    f.run("C");
    QCOMPARE(f.dialogs.log, (QStringList{"result", "preview Aufgabenblatt"}));
    // Only five tasks were reached on screen, so 40 here proves the series was filled up before
    // printing.
    QCOMPARE(f.dialogs.tasksAtPreview, 40);
    // The switch the dialog gave back is in the series when the worksheet is laid out.
    QVERIFY(f.dialogs.solutionSheetAtPreview);
    QCOMPARE(f.screen.refreshes, 1);
    // After the preview a new series starts, without a further sound.
    QCOMPARE(f.sounds, QStringList{"richtig"});
    QCOMPARE(f.series.tasks().size(), 1u);
    QCOMPARE(f.series.solvedCount(), 0);
    // The new series starts with the switch off again.
    QVERIFY(!f.series.solutionSheet());
    QVERIFY(!f.screen.closed);
}

void TestSeriesCourse::summaryText_data() {
    QTest::addColumn<int>("tasks");
    QTest::addColumn<int>("solved");
    QTest::addColumn<QString>("summary");
    // 40 tasks with 35 solved; the two lines are joined by "\r\n".
    QTest::newRow("40 and 35") << 40 << 35
                               << "Du hast 40 Aufgaben bearbeitet\r\nund 35 davon gelöst.";
    // With one task the noun is singular ("Aufgabe").
    QTest::newRow("singular") << 1 << 0 << "Du hast 1 Aufgabe bearbeitet\r\nund 0 davon gelöst.";
    QTest::newRow("one solved of 1")
        << 1 << 1 << "Du hast 1 Aufgabe bearbeitet\r\nund 1 davon gelöst.";
}

void TestSeriesCourse::summaryText() {
    QFETCH(int, tasks);
    QFETCH(int, solved);
    QTEST(QString::fromStdString(SeriesCourse::summary(tasks, solved)), "summary");
}

// readEntry takes only plain ASCII digits that fit into an int; anything else gives -1, and
// leading zeros are fine.
void TestSeriesCourse::readEntry_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << "56" << 56;
    QTest::newRow("leading zeros") << "012" << 12;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("six digits") << "999999" << 999999;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("letters") << "1a" << -1;
    QTest::newRow("minus") << "-5" << -1;
    QTest::newRow("blank") << " 5" << -1;
    // Twenty nines do not fit into an int, so the entry reads as -1 rather than a wrapped number.
    QTest::newRow("overflow") << "99999999999999999999" << -1;
}

void TestSeriesCourse::readEntry() {
    QFETCH(QString, text);
    QTEST(SeriesCourse::readEntry(text.toStdString()), "value");
}

void TestSeriesCourse::chooseTaskType_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("taskType");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("help");
    // size is the display size in points and help whether the Hilfe button shows.
    QTest::addColumn<int>("digits"); // of the largest result of the type drawn
    const auto row = [](const char* answer, const char* type, int size, bool help, int digits) {
        // An empty answer gets the row tag "no choice".
        QTest::newRow(*answer ? answer : "no choice") << answer << type << size << help << digits;
    };
    row("Großes Einmaleins", "Großes Einmaleins", 50, true, 3);
    row("Addieren und Subtrahieren bis 1000", "Addieren und Subtrahieren bis 1000", 42, true, 4);
    row("Addieren und Subtrahieren bis 10000", "Addieren und Subtrahieren bis 10000", 36, true, 4);
    row("Dividieren bis 1000 durch einstellige Zahl", "Dividieren bis 1000 durch einstellige Zahl",
        46, true, 3);
    row("Dividieren durch Zehnerzahl", "Dividieren durch Zehnerzahl", 40, true, 3);
    row("Dividieren bis 1000 durch zweistellige Zahl",
        "Dividieren bis 1000 durch zweistellige Zahl", 46, true, 3);
    row("Multiplizieren bis 1000 mit einstelliger Zahl",
        "Multiplizieren bis 1000 mit einstelliger Zahl", 50, false, 4);
    row("Multiplizieren bis 1000 mit zweistelliger Zahl",
        "Multiplizieren bis 1000 mit zweistelliger Zahl", 46, true, 4);
    row("Multiplizieren bis 1000000", "Multiplizieren bis 1000000", 36, true, 7);
    row("Gemischte Aufgaben bis 1000", "Gemischte Aufgaben bis 1000", 46, true, 4);
    row("Kleines Einmaleins", "Kleines Einmaleins", 54, false, 3);
    row("Addieren und Subtrahieren bis 100", "Addieren und Subtrahieren bis 100", 54, false, 2);
    row("Gemischte Aufgaben bis 100", "Gemischte Aufgaben bis 100", 54, false, 3);
    // An empty answer from the dialog, as when the queue runs dry, gives this type and its layout.
    row("", "Addieren und Subtrahieren bis 100", 54, false, 2);
}

void TestSeriesCourse::chooseTaskType() {
    QFETCH(QString, answer);
    QFETCH(int, size);
    Fixture f;
    f.course.start();
    // A few steps first, so the test can check that the new type starts a fresh series with its
    // counters at zero.
    f.run("RNW");
    f.dialogs.taskTypes = {answer.toStdString()};
    // Cleared after the script, so both "richtig" sounds expected below come from choosing the
    // type alone.
    f.sounds.clear();
    f.course.chooseTaskType();
    QCOMPARE(f.dialogs.log, QStringList{"type"});
    QTEST(QString::fromStdString(f.series.generator().taskType()), "taskType");
    QTEST(QString::fromStdString(f.screen.taskType), "taskType");
    QCOMPARE(f.screen.displaySize, size);
    QTEST(f.screen.helpVisible, "help");
    QTEST(f.screen.resultDigits, "digits");
    // A new series: only its first task, the counters from zero.
    QCOMPARE(f.series.tasks().size(), 1u);
    QCOMPARE(f.series.solvedCount(), 0);
    QCOMPARE(f.series.wrongTotal(), 0);
    QCOMPARE(f.series.presentedCount(), 1);
    QCOMPARE(f.state(), QString("Waiting"));
    QCOMPARE(f.sounds, (QStringList{"richtig", "richtig"}));
}

void TestSeriesCourse::timesTableOfOneNumber() {
    Fixture f;
    f.course.start();
    f.dialogs.taskTypes = {"Einmaleins einer Zahl"};
    // The number 7 with multipliers 1 to 10; the range dialog is opened only for this type, right
    // after the type dialog.
    f.dialogs.numberRange = {7, 1, 10};
    f.course.chooseTaskType();
    QCOMPARE(f.dialogs.log, (QStringList{"type", "range"}));
    QCOMPARE(f.series.generator().taskType(), std::string("Einmaleins der Zahl 7 (1 bis 10)"));
    QCOMPARE(f.series.generator().timesNumber(), 7);
    QCOMPARE(f.series.generator().rangeFrom(), 1);
    QCOMPARE(f.series.generator().rangeTo(), 10);
    QCOMPARE(f.screen.displaySize, 54);
    QVERIFY(!f.screen.helpVisible);
    // The chosen number is always the second operand, and the multiplier stays within the range.
    QCOMPARE(f.series.current()->operand2, 7);
    QVERIFY(f.series.current()->operand1 >= 1 && f.series.current()->operand1 <= 10);
}

void TestSeriesCourse::helpOpensAidBySign_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("aid");
    QTest::newRow("plus or minus") << "Addieren und Subtrahieren bis 1000"
                                   << "aidAdd";
    QTest::newRow("times") << "Multiplizieren bis 1000 mit zweistelliger Zahl"
                           << "aidMult";
    QTest::newRow("divide") << "Dividieren bis 1000 durch einstellige Zahl"
                            << "aidDiv";
}

void TestSeriesCourse::helpOpensAidBySign() {
    QFETCH(QString, type);
    Fixture f;
    // The type is set on the generator before start, so the first task already has that type's
    // sign.
    f.series.generator().setTaskType(type.toStdString());
    f.course.start();
    f.course.openHelp();
    QTEST(f.dialogs.log.join(' '), "aid");
    // The aid gets the task on the screen.
    QCOMPARE(f.dialogs.aidTask + " =", f.screen.task);
}

void TestSeriesCourse::aidNumberTakenOnlyWhileEntryVisible_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("aidNumber");
    QTest::addColumn<bool>("taken");
    QTest::newRow("waiting, aid returns a number") << "" << 420 << true;
    QTest::newRow("waiting, aid left otherwise (no number)") << "" << 0 << false;
    QTest::newRow("solved, number discarded") << "R" << 420 << false;
}

void TestSeriesCourse::aidNumberTakenOnlyWhileEntryVisible() {
    QFETCH(QString, before);
    QFETCH(int, aidNumber);
    QFETCH(bool, taken);
    Fixture f;
    f.series.generator().setTaskType("Addieren und Subtrahieren bis 1000");
    f.course.start();
    f.run(before);
    // While waiting, "3" is typed first, so an unchanged field shows "3"; in the solved row
    // nothing is typed.
    f.type(before.isEmpty() ? "3" : "");
    const std::string entryBefore = f.screen.entry;
    if (aidNumber > 0)
        f.dialogs.aidNumber = aidNumber;
    f.course.openHelp();
    QCOMPARE(f.dialogs.log.size(), 1);
    // A returned number replaces the typed text; otherwise the field keeps what it had.
    QCOMPARE(f.screen.entry, taken ? std::to_string(aidNumber) : entryBefore);
    // The number is only put into the field, never judged there.
    QCOMPARE(f.series.wrongTotal(), 0);
    // The number reaches the course through onEntryChanged like typing does, so Enter becomes
    // enabled.
    if (taken)
        QVERIFY(f.screen.enterEnabled);
}

void TestSeriesCourse::keyRules_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("entry");
    QTest::newRow("digits pass") << "0123456789"
                                 << "0123456789";
    // Each rejected character is dropped, so "1a-, .2" leaves "12".
    QTest::newRow("letter, minus, comma, blank, dot discarded") << "1a-, .2"
                                                                << "12";
    // "\b" counts as Backspace: 1, 2, erase, 3 gives "13".
    QTest::newRow("backspace passes") << "12\b3"
                                      << "13";
    QTest::newRow("other control characters discarded") << QString("4\t\x16\x1b") << "4";
    QTest::newRow("non-ASCII digits discarded") << QString::fromUtf8("1\u0663\uFF15") << "1";
}

void TestSeriesCourse::keyRules() {
    QFETCH(QString, typed);
    Fixture f;
    f.course.start();
    // toUcs4 gives whole code points, so each non-ASCII character arrives as one key.
    for (char32_t c : typed.toUcs4()) {
        // Preset before every key, so the check below shows that this key cleared it.
        f.screen.message = "Message";
        f.key(c);
        // Every key clears the message line.
        QCOMPARE(f.screen.message, std::string());
    }
    QTEST(QString::fromStdString(f.screen.entry), "entry");
    // Keys alone never judge an entry.
    QCOMPARE(f.series.wrongTotal(), 0);
}

void TestSeriesCourse::enterEnabling() {
    Fixture f;
    f.course.start();
    QVERIFY(!f.screen.enterEnabled);
    f.type("5");
    QVERIFY(f.screen.enterEnabled);
    f.key(SeriesCourse::kKeyBackspace);
    QVERIFY(!f.screen.enterEnabled);
    f.type("7");
    QVERIFY(f.screen.enterEnabled);
    // A wrong entry empties the field and so disables Enter again.
    f.screen.showEntry(std::to_string(f.result() + 1));
    f.course.checkEntry();
    QVERIFY(!f.screen.enterEnabled);
    // The Enter key on the empty field is a wrong try, not the way to the next task.
    f.key(SeriesCourse::kKeyEnter);
    QCOMPARE(f.series.tasks().size(), 1u);
    // The Enter key on the empty field made the second wrong try on the same task.
    QCOMPARE(f.series.wrongTries(), 2);
}

void TestSeriesCourse::solvedTaskTakesOnlyEnter() {
    Fixture f;
    f.course.start();
    f.run("R");
    const std::string entry = f.screen.entry;
    // Digits, Backspace and other keys reach no field and change nothing while solved.
    for (char32_t c : {U'5', SeriesCourse::kKeyBackspace, U'a'})
        QVERIFY(!f.course.keyTyped(c));
    QCOMPARE(f.screen.entry, entry);
    QCOMPARE(f.course.phase(), SeriesCourse::Phase::Solved);
    QCOMPARE(f.series.tasks().size(), 1u);
    // Enter goes on and does not pass on either.
    QVERIFY(!f.course.keyTyped(SeriesCourse::kKeyEnter));
    QCOMPARE(f.series.tasks().size(), 2u);
    QCOMPARE(f.course.phase(), SeriesCourse::Phase::Asking);
}

void TestSeriesCourse::infoAndOptionsAfterTheirSounds() {
    Fixture f;
    f.course.start();
    f.course.openInfo();
    // Info comes with "falsch", options with "richtig".
    QCOMPARE(f.sounds, QStringList{"falsch"});
    QCOMPARE(f.screen.opened, QStringList{"info"});
    f.course.openOptions();
    QCOMPARE(f.sounds, (QStringList{"falsch", "richtig"}));
    QCOMPARE(f.screen.opened, (QStringList{"info", "options"}));
}

// Before start there is no task: an entry is not judged, Hilfe opens nothing, and an aid opened
// directly gets operands 0 and no sign.
void TestSeriesCourse::beforeStart() {
    Fixture f;
    // Typed before start, when no task exists.
    f.type("0");
    f.course.checkEntry();
    f.course.openHelp();
    QVERIFY(f.dialogs.log.isEmpty());
    QVERIFY(f.sounds.isEmpty());
    QCOMPARE(f.screen.beeps, 0);
    QVERIFY(!f.screen.picture);
    QCOMPARE(f.course.phase(), SeriesCourse::Phase::Asking);
    // An aid opened directly works without a task, with operands 0 and an empty sign.
    f.course.openAid(Aid::Addition);
    QCOMPARE(f.dialogs.log, QStringList{"aidAdd"});
    QCOMPARE(f.dialogs.aidTask, std::string("0  0"));
    QVERIFY(f.series.tasks().empty());
    QCOMPARE(f.series.wrongTotal() + f.series.solvedCount() + f.series.presentedCount(), 0);
}

// Each ended task reaches the record with its tries and wrong entries, at the moment it ends;
// the task on screen does not.
void TestSeriesCourse::recordsEveryEndedTask_data() {
    // Each recorded entry is written as tries/wrong entries joined by ";"/outcome; an empty wrong
    // list leaves nothing between the slashes.
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("recorded"); // tries/wrong entries/solved or learn-now
    QTest::newRow("right at once") << "RN" << QStringList{"1//solved"};
    QTest::newRow("right at the second try") << "WRN" << QStringList{"2/+1/solved"};
    QTest::newRow("right at the third try") << "WWRN" << QStringList{"3/+1;+1/solved"};
    QTest::newRow("learn-now after three wrong") << "WWW" << QStringList{"3/+1;+1;+1/learn-now"};
    // Task 1 is solved at once, task 2 at its second try, and task 3 has one wrong entry but is
    // still on screen, so it is not recorded.
    QTest::newRow("two tasks, the third on screen")
        << "RNWRNW" << QStringList{"1//solved", "2/+1/solved"};
    // An empty entry is recorded as -1 and shown as "empty"; it counts as a try, so the task
    // solved next has 2 tries.
    QTest::newRow("an empty entry is a wrong try") << "ERN" << QStringList{"2/empty/solved"};
}

void TestSeriesCourse::recordsEveryEndedTask() {
    QFETCH(QString, script);
    QFETCH(QStringList, recorded);
    Fixture f;
    FakeLog log;
    f.course.setLog(&log);
    f.course.start();
    // The wrong entries are the result plus one: written as "+1" to keep the table short.
    std::vector<int> results;
    for (QChar step : script) {
        // E steps record no result; in "ERN" the R that follows still adds task 1's result,
        // because the vector is still too short.
        if (step == 'R' || step == 'W')
            if (results.size() < static_cast<std::size_t>(f.series.currentIndex() + 1))
                results.push_back(f.result());
        f.run(step);
    }
    QStringList found;
    for (const TaskRecord& t : log.tasks) {
        QStringList wrong;
        for (int entry : t.wrongEntries)
            wrong << (entry == -1                                         ? "empty"
                      : entry == results[std::size_t(t.position - 1)] + 1 ? "+1"
                                                                          : "?");
        found << QString("%1/%2/%3")
                     .arg(t.tries)
                     .arg(wrong.join(';'))
                     .arg(t.solved     ? "solved"
                          : t.learnNow ? "learn-now"
                                       : "neither");
        // Each record must carry the same operands, result and sign as its task in the series.
        const Task& task = f.series.tasks()[std::size_t(t.position - 1)];
        QCOMPARE(t.operand1, task.operand1);
        QCOMPARE(t.operand2, task.operand2);
        QCOMPARE(t.result, task.result);
        QCOMPARE(t.sign, task.sign);
        QCOMPARE(t.taskType, "Kleines Einmaleins");
    }
    QCOMPARE(found, recorded);
}

void TestSeriesCourse::recordsSeriesBeginAndEnd() {
    Fixture f;
    FakeLog log;
    std::int64_t wall = 5000;
    // The first clock gives time spans and the second the wall time stamped on the record; here
    // only the wall clock moves.
    f.course.setLog(&log, {[] { return std::int64_t{0}; }, [&wall] { return wall; }});
    f.course.start();
    QCOMPARE(log.begun.size(), 1u);
    QCOMPARE(log.begun[0].startedMs, 5000);
    QCOMPARE(log.begun[0].taskType, "Kleines Einmaleins");
    // Plain types have no range, so rangeFrom stays empty.
    QVERIFY(!log.begun[0].rangeFrom);
    // Another type in the middle of a series ends it and begins the next, with its range.
    wall = 9000;
    f.dialogs.taskTypes = {std::string(kCaptionEinmaleinsEinerZahl)};
    f.dialogs.numberRange = {7, 2, 12};
    f.run("R");
    f.course.chooseTaskType();
    QCOMPARE(log.ended, std::vector<std::int64_t>{9000});
    QCOMPARE(log.begun.size(), 2u);
    QCOMPARE(log.begun[1].taskType, "Einmaleins der Zahl 7 (2 bis 12)");
    QCOMPARE(log.begun[1].rangeFrom, 2);
    QCOMPARE(log.begun[1].rangeTo, 12);
    // The end of a full series, then new tasks: ended once, begun anew.
    f.dialogs.choices = {SeriesEndChoice::NewTasks};
    // The series begun by the type change runs through all its tasks; the end dialog then starts
    // new tasks, which ends it once and begins a third series.
    for (int i = 0; i < Series::kTaskCount; ++i)
        f.run("RN");
    QCOMPARE(log.ended.size(), 2u);
    QCOMPARE(log.begun.size(), 3u);
    // The last recorded task sits at the last position, so no task of the full series was left
    // out.
    QCOMPARE(log.tasks.back().position, Series::kTaskCount);
    // A log set while a series runs hears of that series at once.
    FakeLog late;
    // Setting a log while a series runs records that series' beginning at once.
    f.course.setLog(&late);
    QCOMPARE(late.begun.size(), 1u);
}

void TestSeriesCourse::recordsAidAndTime() {
    Fixture f;
    FakeLog log;
    std::int64_t steady = 100;
    // Here the span clock moves while the wall clock stays at 42.
    f.course.setLog(&log, {[&steady] { return steady; }, [] { return std::int64_t{42}; }});
    f.course.start();
    // Task 1 began at 100 and is solved at 3600, so its time is 3500 ms.
    steady = 3600;
    // Opening the multiplication aid marks the task with it, even though the type is the small
    // times table.
    f.course.openAid(Aid::Multiplication);
    f.run("RN");
    // Task 2 began when N was played, still at 3600, and is given up at 4000: 400 ms.
    steady = 4000;
    f.run("WWW");
    QCOMPARE(log.tasks.size(), 2u);
    QCOMPARE(log.tasks[0].aid, AidUsed::Multiplication);
    QCOMPARE(log.tasks[0].milliseconds, 3500);
    QCOMPARE(log.tasks[0].endedMs, 42);
    QCOMPARE(log.tasks[1].aid, AidUsed::None);
    QCOMPARE(log.tasks[1].milliseconds, 400);
}

// The hard tasks come first, in the record's order, then tasks of the types they came from; the
// series and each task are recorded with the types they belong to, and the dialog is told how
// many hard tasks there are.
void TestSeriesCourse::hardTaskSeries() {
    Fixture f;
    FakeLog log;
    // Three hard tasks, each from another type, in the order they should be asked.
    log.hard = {{7, "•", 8, 56, "Kleines Einmaleins", 3, 1},
                {56, ":", 7, 8, "Dividieren bis 100", 2, 1},
                {450, "+", 380, 830, "Addieren und Subtrahieren bis 1000", 1, 1}};
    f.course.setLog(&log);
    f.course.start();
    f.dialogs.taskTypes = {std::string(kCaptionHardTasks)};
    f.course.chooseTaskType();
    QCOMPARE(f.dialogs.hardTaskCountShown, 3);
    QCOMPARE(f.screen.taskType, "Schwere Aufgaben");
    QCOMPARE(log.begun.back().taskType, "Schwere Aufgaben");
    // The addition type's results reach four digits, more than the other two types.
    QCOMPARE(f.screen.resultDigits, 4); // the results of the addition type reach 1000
    QCOMPARE(f.screen.task, "7 • 8 =");
    QVERIFY(!f.screen.helpVisible); // the small times table has no Hilfe
    f.run("RN");
    QCOMPARE(f.screen.task, "56 : 7 =");
    QVERIFY(!f.screen.helpVisible);
    f.run("RN");
    QCOMPARE(f.screen.task, "450 + 380 =");
    QVERIFY(f.screen.helpVisible);
    // The display of the type with the longest tasks.
    QCOMPARE(f.screen.displaySize, 42);
    f.run("RN");
    QCOMPARE(log.tasks[1].taskType, "Dividieren bis 100");
    // The rest by the rules of those types, in turn.
    for (int i = 0; i < 6; ++i) {
        const Task& task = *f.series.current();
        QCOMPARE(task.type, log.hard[std::size_t(i % 3)].taskType);
        f.run("RN");
    }
    // fillUp completes the series up to the full task count.
    f.series.fillUp();
    QCOMPARE(f.series.tasks().size(), std::size_t(Series::kTaskCount));
}

// The Lernstand window's button: the series on screen ends and one of the hard tasks begins, as
// from the task-type dialog; without hard tasks (or without a record) nothing changes.
void TestSeriesCourse::practiseHardTasksFromTheLernstand() {
    Fixture f;
    FakeLog log;
    f.course.setLog(&log);
    f.course.start();
    const std::string before = f.screen.task;
    // Without hard tasks in the record nothing happens: same task, no new series, no sound.
    f.course.practiseHardTasks();
    QCOMPARE(f.screen.task, before);
    QCOMPARE(log.begun.size(), 1u);
    QVERIFY(f.sounds.isEmpty());

    log.hard = {{7, "•", 8, 56, "Kleines Einmaleins", 3, 1}};
    // One hard task is enough to end the running series and begin the hard-task one, with a
    // "richtig".
    f.course.practiseHardTasks();
    QCOMPARE(log.ended.size(), 1u);
    QCOMPARE(log.begun.back().taskType, "Schwere Aufgaben");
    QCOMPARE(f.screen.taskType, "Schwere Aufgaben");
    QCOMPARE(f.screen.task, "7 • 8 =");
    QCOMPARE(f.sounds, QStringList{"richtig"});

    // A course without any log keeps its type when asked to practise hard tasks.
    Fixture without;
    without.course.start();
    without.course.practiseHardTasks();
    QCOMPARE(without.screen.taskType, "Kleines Einmaleins");
}

// Only fakes are used and no widgets are built, so no QApplication is created.
QTEST_APPLESS_MAIN(TestSeriesCourse)
#include "tst_SeriesCourse.moc"

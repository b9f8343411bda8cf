// The series course against a fake main window and fake dialogs. Most cases are event
// sequences: a short script of what the child does, then the state of task set and window.

#include "series/SeriesCourse.h"
#include "tasks/bkAufgaben.h"

#include <QStringList>
#include <QTest>

#include <deque>
#include <map>
#include <set>

using namespace numerilo;

namespace {

// Remembers what the course did to the window. Setting eResult's text calls the change hook
// when the text changes, as the real entry field does.
class TFakeWindow : public IMainWindowOps {
public:
    std::map<TControl, std::string> text;
    // Every control not in this set counts as visible. The help button and the result display
    // start hidden, as the tests expect right after FormCreate.
    std::set<TControl> hidden{TControl::btHelp, TControl::eResultOK};
    std::set<TControl> disabled;
    // Top uses at(), so only these three controls have a position until SetTop adds another.
    std::map<TControl, int> top{
        {TControl::eResult, 200}, {TControl::btEnter, 312}, {TControl::btHelp, 312}};
    int fontSize = 0;
    // A value of -1 means no picture has been drawn yet.
    int picture = -1;
    int pictureRepaints = 0;
    int windowRepaints = 0;
    int beeps = 0;
    int focusCalls = 0;
    bool closed = false;
    std::function<void()> onResultChange;

    // The hook fires only when the text of eResult actually changes, and only after the new text
    // is stored, so eResultChange reads the new value. Setting the same text twice fires it once.
    void SetText(TControl c, const std::string& t) override {
        const bool changed = text[c] != t;
        text[c] = t;
        if (c == TControl::eResult && changed && onResultChange)
            onResultChange();
    }
    // Uses find, so reading a control that was never set gives an empty string without inserting
    // an entry.
    std::string Text(TControl c) const override {
        auto it = text.find(c);
        return it == text.end() ? std::string() : it->second;
    }
    void SetVisible(TControl c, bool v) override {
        if (v)
            hidden.erase(c);
        else
            hidden.insert(c);
    }
    bool IsVisible(TControl c) const override { return !hidden.contains(c); }
    void SetEnabled(TControl c, bool e) override {
        if (e)
            disabled.erase(c);
        else
            disabled.insert(c);
    }
    void FocusResult() override { ++focusCalls; }
    // The entry field's height follows its font, as a real edit field's does.
    void SetDisplayFontSize(int points) override { fontSize = points; }
    int Top(TControl c) const override { return top.at(c); }
    // Example: 52 points gives 52 * 4 / 3 + 8 = 69 + 8 = 77. Every other control is 41 high.
    int Height(TControl c) const override {
        return c == TControl::eResult ? fontSize * 4 / 3 + 8 : 41;
    }
    void SetTop(TControl c, int t) override { top[c] = t; }
    void DrawPicture(int index) override { picture = index; }
    void RepaintPicture() override { ++pictureRepaints; }
    void RepaintWindow() override { ++windowRepaints; }
    void Beep() override { ++beeps; }
    void CloseWindow() override { closed = true; }
};

// Answers from scripted queues and logs every call as a short word.
class TFakeDialogs : public IDialogPort {
public:
    std::deque<std::string> taskTypes;
    TNumberRange numberRange;
    std::deque<int> results; // empty queue: -1, the dialog closed without OK
    int aidNumber = 0;
    QStringList log;
    std::string lastSummary;
    int lastInterval = 0;
    int tasksAtPreview = 0;

    // An empty queue gives the empty string, which stands for closing the dialog without a choice.
    std::string ChooseTaskType() override {
        log << "type";
        if (taskTypes.empty())
            return {};
        auto t = taskTypes.front();
        taskTypes.pop_front();
        return t;
    }
    TNumberRange ChooseNumberRange() override {
        log << "range";
        return numberRange;
    }
    // Always reports the dialog as shown and keeps the interval so tests can check it.
    bool ShowLearnNow(const std::string& taskText, int intervalMs) override {
        log << "learn " + QString::fromStdString(taskText);
        lastInterval = intervalMs;
        return true;
    }
    int ShowResult(const std::string& summary, TAufgaben&) override {
        log << "result";
        lastSummary = summary;
        if (results.empty())
            return -1;
        int r = results.front();
        results.pop_front();
        return r;
    }
    // The aid kind picks the log word, with every kind other than Add and Mult logged as aidDiv.
    // Each call returns the same scripted aidNumber.
    int OpenAid(TAid aid, int, int, const std::string&) override {
        log << (aid == TAid::Add ? "aidAdd" : aid == TAid::Mult ? "aidMult" : "aidDiv");
        return aidNumber;
    }
    // Keeps the task count at the moment of the preview, so a test can check that the set was
    // filled up before printing.
    void ShowPreview(const std::string& name, TAufgaben& a) override {
        log << "preview " + QString::fromStdString(name);
        tasksAtPreview = static_cast<int>(a.Tasks.size());
    }
};

// One course with its fakes, started as the window starts it.
struct TFixture {
    // A fixed seed makes each run draw the same tasks. The scripts still read the answer from
    // aufgaben.Result, so they do not depend on the drawn values.
    TAufgaben aufgaben{42};
    TFakeWindow window;
    TFakeDialogs dialogs;
    QStringList sounds;
    TSeriesCourse course{aufgaben, window, dialogs,
                         [this](std::string_view n) { sounds << QString::fromUtf8(n); }};

    TFixture() {
        // The hook is set after all members are built. It routes every real change of the entry
        // text into the course, which is how the Enter button gets enabled and disabled.
        window.onResultChange = [this] { course.eResultChange(); };
    }

    // A character typed at the keyboard: the window sees it first, then the entry field when
    // it had the focus (it is focused whenever it is visible).
    void Key(char32_t c) {
        // Visibility is read before FormKeyPress, so the field receives the key only if it had the
        // focus when the key was pressed. Otherwise the form's handling of a key could also send
        // it to the field.
        const bool toField = window.IsVisible(TControl::eResult);
        course.FormKeyPress(c);
        // The key reaches the field only when eResultKeyPress accepts it. The fixture then edits
        // the text itself: Backspace drops the last byte and any other accepted key is appended.
        if (toField && course.eResultKeyPress(c)) {
            auto t = window.Text(TControl::eResult);
            if (c == TSeriesCourse::KeyBackspace) {
                if (!t.empty())
                    t.pop_back();
            } else {
                t += static_cast<char>(c);
            }
            // Going through SetText fires the change hook, just as typing into the real field
            // would.
            window.SetText(TControl::eResult, t);
        }
    }
    void Type(const std::string& s) {
        // The cast through unsigned char keeps bytes of 0x80 and above as 128 .. 255 instead of
        // negative code points.
        for (char c : s)
            Key(static_cast<char32_t>(static_cast<unsigned char>(c)));
    }

    // Script letters: R right answer + Enter key, W wrong answer + Enter key, Z right answer
    // with leading zeros + Enter key, E Enter key on an empty field, B the Enter button after
    // a right answer, N the Weiter button, C the close button, K the Enter key alone.
    void Run(const QString& script) {
        for (QChar step : script) {
            // The answer is read again at every letter, because the step before may have moved on
            // to a new task.
            const std::string right = std::to_string(aufgaben.Result);
            switch (step.toLatin1()) {
            case 'R':
                Type(right);
                Key(TSeriesCourse::KeyEnter);
                break;
            case 'Z':
                // Example: a result of 56 is typed as "0056".
                Type("00" + right);
                Key(TSeriesCourse::KeyEnter);
                break;
            case 'W':
                // Result + 1 always differs from the right answer.
                Type(std::to_string(aufgaben.Result + 1));
                Key(TSeriesCourse::KeyEnter);
                break;
            // Both letters press Enter alone. What that means depends on the state: while waiting
            // it counts as an empty, wrong entry, and after solving it goes on to the next task.
            case 'E':
            case 'K':
                Key(TSeriesCourse::KeyEnter);
                break;
            case 'B':
                Type(right);
                course.btEnterClick();
                break;
            case 'N':
                course.btNextClick();
                break;
            case 'C':
                course.btCloseClick();
                break;
            default:
                QFAIL("unknown script letter");
            }
        }
    }
    // The state is taken only from whether the entry field is visible.
    QString State() const { return window.IsVisible(TControl::eResult) ? "Waiting" : "Solved"; }
};

constexpr const char* kWrongFirst = "Eingabe falsch!   -  Bitte noch mal nachrechnen!";
constexpr const char* kWrongAgain = "Eingabe wieder falsch!   -  Letzte Chance!";

} // namespace

class SeriesCourseTest : public QObject {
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
};

// With font size 52 the entry field is 77 high, so the Enter button is placed at 200 + 77 + 10 =
// 287, ten points below the field.
void SeriesCourseTest::start() {
    TFixture f;
    f.course.FormCreate();
    QCOMPARE(f.window.fontSize, 52);
    QCOMPARE(f.window.top[TControl::btEnter], 200 + (52 * 4 / 3 + 8) + 10);
    QCOMPARE(f.window.top[TControl::btHelp], f.window.top[TControl::btEnter]);
    QVERIFY(!f.window.IsVisible(TControl::btHelp));
    QVERIFY(f.window.disabled.contains(TControl::btEnter));
    QCOMPARE(f.aufgaben.Tasks.size(), 1u);
    QCOMPARE(f.aufgaben.PresentedCount, 1);
    // The task line shows the operands and the sign without the result, for example "7 • 8 =".
    const std::string task = std::to_string(f.aufgaben.Operand1) + " \u2022 " +
                             std::to_string(f.aufgaben.Operand2) + " =";
    QCOMPARE(f.window.Text(TControl::eAufgabe), task);
    // The hidden result display already holds the answer when the task starts.
    QCOMPARE(f.window.Text(TControl::eResultOK), std::to_string(f.aufgaben.Result));
    QCOMPARE(f.window.Text(TControl::lbAufgabenart), std::string("Kleines Einmaleins"));
    QCOMPARE(f.window.Text(TControl::lbAufgabenZahl), std::string("1"));
    QCOMPARE(f.window.picture, 0);
    QVERIFY(!f.window.IsVisible(TControl::btNext));
    QVERIFY(!f.window.IsVisible(TControl::eResultOK));
    QVERIFY(f.window.focusCalls > 0);
    QVERIFY(f.sounds.isEmpty());
}

void SeriesCourseTest::sequences_data() {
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

    // Columns in order: script, state, tasks, solved, wrongTries, wrongTotal, givenUp, presented,
    // picture, beeps, sounds, dialogs. The picture index is 1 in the solved state and 0 while
    // waiting.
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
    // The third wrong try gives the task up and draws a second one. That resets WrongTries to 0
    // while WrongTotal stays at 3.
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
    // Task 1 is solved and the series goes on. Task 2 gets three wrong tries and is given up. Task
    // 3 gets one wrong try and is then solved, and K goes on to task 4. That makes 4 tasks, 2
    // solved, 4 wrong in total, 1 given up.
    QTest::newRow("mixed course of three tasks")
        << "RNWWWWRK"
        << "Waiting" << 4 << 2 << 0 << 4 << 1 << 4 << 0 << 4
        << "richtig falsch falsch falsch falsch richtig"
        << "learn";
    // The result queue is empty, so the summary dialog returns -1 and the window closes. Ending
    // the series plays "richtig" even after the wrong try.
    QTest::newRow("close, no OK: the program ends")
        << "WC"
        << "Waiting" << 1 << 0 << 1 << 1 << 0 << 1 << 0 << 1 << "falsch richtig"
        << "result";
}

void SeriesCourseTest::sequences() {
    QFETCH(QString, script);
    TFixture f;
    f.course.FormCreate();
    f.Run(script);
    QTEST(f.State(), "state");
    QTEST(static_cast<int>(f.aufgaben.Tasks.size()), "tasks");
    QTEST(f.aufgaben.SolvedCount, "solved");
    QTEST(f.aufgaben.WrongTries, "wrongTries");
    QTEST(f.aufgaben.WrongTotal, "wrongTotal");
    QTEST(f.aufgaben.GivenUpCount, "givenUp");
    QTEST(f.aufgaben.PresentedCount, "presented");
    QTEST(f.window.picture, "picture");
    QTEST(f.window.beeps, "beeps");
    QTEST(f.sounds.join(' '), "sounds");
    // Only the first word of each log entry is compared, so the task text after "learn" does not
    // matter here.
    QStringList dialogWords;
    for (const auto& entry : f.dialogs.log)
        dialogWords << entry.section(' ', 0, 0);
    QTEST(dialogWords.join(' '), "dialogs");
    // The Solved flags agree with the solved count.
    int flagged = 0;
    for (const auto& t : f.aufgaben.Tasks)
        flagged += t.Solved ? 1 : 0;
    QCOMPARE(flagged, f.aufgaben.SolvedCount);
    // Only the rows ending with C close the window, since their summary dialog returns -1.
    QCOMPARE(f.window.closed, script.endsWith('C'));
}

void SeriesCourseTest::learnNowShowsTheTaskAndGoesOn() {
    TFixture f;
    f.course.FormCreate();
    f.Run("WW");
    // After two wrong tries TaskText still holds the current task with its result. The learn-now
    // dialog is expected to show that full text.
    const std::string learnText = f.aufgaben.TaskText;
    QCOMPARE(f.aufgaben.Tasks.front().Solved, false);
    f.Run("W");
    QCOMPARE(f.dialogs.log, QStringList{"learn " + QString::fromStdString(learnText)});
    // The learn-now dialog stays for 15000 ms.
    QCOMPARE(f.dialogs.lastInterval, 15000);
    QCOMPARE(f.aufgaben.Tasks.front().Solved, false);
    // The new task waits with an empty field and no message.
    QCOMPARE(f.window.Text(TControl::eResult), std::string());
    QCOMPARE(f.window.Text(TControl::eMessage), std::string());
    QVERIFY(f.window.disabled.contains(TControl::btEnter));
    QCOMPARE(f.window.Text(TControl::lbAufgabenZahl), std::string("2"));
}

void SeriesCourseTest::wrongMessagesInOrder() {
    TFixture f;
    f.course.FormCreate();
    QStringList messages;
    f.dialogs.log.clear();
    for (int i = 0; i < 2; ++i) {
        f.Run("W");
        messages << QString::fromStdString(f.window.Text(TControl::eMessage));
        QVERIFY(f.window.IsVisible(TControl::btEnter));
        QVERIFY(!f.window.IsVisible(TControl::btNext));
        QCOMPARE(f.window.Text(TControl::eResult), std::string());
    }
    // The third message is set before the learn-now dialog opens.
    f.Type(std::to_string(f.aufgaben.Result + 7));
    f.course.btEnterClick();
    QCOMPARE(messages, (QStringList{kWrongFirst, kWrongAgain}));
    // The next task cleared the line again.
    QCOMPARE(f.window.Text(TControl::eMessage), std::string());
}

void SeriesCourseTest::solvedStateShowsResult() {
    TFixture f;
    f.course.FormCreate();
    const std::string shownTask = f.window.Text(TControl::eAufgabe);
    f.Run("WR");
    QVERIFY(f.window.IsVisible(TControl::btNext));
    QVERIFY(!f.window.IsVisible(TControl::btEnter));
    QVERIFY(f.window.IsVisible(TControl::eResultOK));
    QVERIFY(f.window.IsVisible(TControl::eAufgabe));
    QCOMPARE(f.window.Text(TControl::eAufgabe), shownTask);
    QCOMPARE(f.window.Text(TControl::eResultOK), std::to_string(f.aufgaben.Result));
    QCOMPARE(f.window.Text(TControl::eMessage), std::string());
    QVERIFY(f.window.pictureRepaints > 0);
    QVERIFY(f.aufgaben.Tasks.front().Solved);
}

void SeriesCourseTest::endOfSeries_data() {
    QTest::addColumn<QString>("lastStep");
    QTest::newRow("40th solved, Enter key") << "RK";
    QTest::newRow("40th solved, Weiter") << "RN";
    QTest::newRow("40th given up") << "WWW";
}

void SeriesCourseTest::endOfSeries() {
    QFETCH(QString, lastStep);
    TFixture f;
    // Answer 1 of the summary dialog starts a new series of the same type.
    f.dialogs.results = {1};
    f.course.FormCreate();
    // FormCreate presents task 1, and 39 solve-and-go-on rounds bring the set to 40 tasks, the
    // default TaskCount.
    for (int i = 1; i < 40; ++i)
        f.Run("RN");
    QCOMPARE(f.aufgaben.Tasks.size(), 40u);
    QVERIFY(f.dialogs.log.isEmpty());
    f.sounds.clear();
    f.Run(lastStep);
    // The summary came instead of a 41st task; "new tasks" began a new series of the type.
    QCOMPARE(f.dialogs.log.filter("result").size(), 1);
    // Giving up the 40th task leaves 39 solved.
    const int solved = lastStep == "WWW" ? 39 : 40;
    QCOMPARE(f.dialogs.lastSummary,
             "Du hast 40 Aufgaben bearbeitet\r\nund " + std::to_string(solved) + " davon gelöst.");
    QCOMPARE(f.aufgaben.Tasks.size(), 1u);
    QCOMPARE(f.aufgaben.SolvedCount, 0);
    QCOMPARE(f.aufgaben.PresentedCount, 1);
    QCOMPARE(f.aufgaben.TaskType, std::string("Kleines Einmaleins"));
    QCOMPARE(f.State(), QString("Waiting"));
    // The summary comes with a "richtig" sound, even when the last step was three wrong tries.
    QCOMPARE(f.sounds.last(), QString("richtig"));
    QVERIFY(!f.window.closed);
}

void SeriesCourseTest::endingEarly() {
    TFixture f;
    f.course.FormCreate();
    // Four tasks are solved and task 5 is shown but unsolved, so the summary counts 5 and 4.
    f.Run("RNRNRNRNW"); // task 5 still open
    f.Run("C");
    QCOMPARE(f.dialogs.lastSummary,
             std::string("Du hast 5 Aufgaben bearbeitet\r\nund 4 davon gelöst."));
    QCOMPARE(f.sounds.last(), QString("richtig"));
    QVERIFY(f.window.closed);
}

void SeriesCourseTest::printFillsUpAndStartsAgain() {
    TFixture f;
    // Answer 2 of the summary dialog opens the print preview of the worksheet.
    f.dialogs.results = {2};
    f.course.FormCreate();
    f.Run("RNRNRNRNW");
    f.aufgaben.SolutionSheet = true;
    f.sounds.clear();
    f.Run("C");
    QCOMPARE(f.dialogs.log, (QStringList{"result", "preview Aufgabenblatt"}));
    // The preview sees 40 tasks, so the set was filled up to TaskCount from 5 before printing.
    QCOMPARE(f.dialogs.tasksAtPreview, 40);
    QCOMPARE(f.window.windowRepaints, 1);
    // After the preview a new series starts, without a further sound.
    QCOMPARE(f.sounds, QStringList{"richtig"});
    QCOMPARE(f.aufgaben.Tasks.size(), 1u);
    QCOMPARE(f.aufgaben.SolvedCount, 0);
    // Starting the new series resets SolutionSheet together with the counters.
    QVERIFY(!f.aufgaben.SolutionSheet);
    QVERIFY(!f.window.closed);
}

void SeriesCourseTest::summaryText_data() {
    QTest::addColumn<int>("tasks");
    QTest::addColumn<int>("solved");
    QTest::addColumn<QString>("summary");
    QTest::newRow("40 and 35") << 40 << 35
                               << "Du hast 40 Aufgaben bearbeitet\r\nund 35 davon gelöst.";
    // The count 1 takes the singular "Aufgabe".
    QTest::newRow("singular") << 1 << 0 << "Du hast 1 Aufgabe bearbeitet\r\nund 0 davon gelöst.";
    QTest::newRow("one solved of 1")
        << 1 << 1 << "Du hast 1 Aufgabe bearbeitet\r\nund 1 davon gelöst.";
}

void SeriesCourseTest::summaryText() {
    QFETCH(int, tasks);
    QFETCH(int, solved);
    QTEST(QString::fromStdString(TSeriesCourse::Summary(tasks, solved)), "summary");
}

void SeriesCourseTest::readEntry_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << "56" << 56;
    QTest::newRow("leading zeros") << "012" << 12;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("six digits") << "999999" << 999999;
    // Anything other than plain ASCII digits reads as -1, and so does a number too large to hold.
    // Leading zeros are allowed.
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("letters") << "1a" << -1;
    QTest::newRow("minus") << "-5" << -1;
    QTest::newRow("blank") << " 5" << -1;
    QTest::newRow("overflow") << "99999999999999999999" << -1;
}

void SeriesCourseTest::readEntry() {
    QFETCH(QString, text);
    QTEST(TSeriesCourse::ReadEntry(text.toStdString()), "value");
}

void SeriesCourseTest::chooseTaskType_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("taskType");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("help");
    // Each row is named after its answer, and the empty answer gets the name "no choice".
    const auto row = [](const char* answer, const char* type, int size, bool help) {
        QTest::newRow(*answer ? answer : "no choice") << answer << type << size << help;
    };
    row("Großes Einmaleins", "Großes Einmaleins", 50, true);
    row("Addieren und Subtrahieren bis 1000", "Addieren und Subtrahieren bis 1000", 42, true);
    row("Addieren und Subtrahieren bis 10000", "Addieren und Subtrahieren bis 10000", 36, true);
    row("Dividieren bis 1000 durch einstellige Zahl", "Dividieren bis 1000 durch einstellige Zahl",
        46, true);
    row("Dividieren durch Zehnerzahl", "Dividieren durch Zehnerzahl", 40, true);
    row("Dividieren bis 1000 durch zweistellige Zahl",
        "Dividieren bis 1000 durch zweistellige Zahl", 46, true);
    row("Multiplizieren bis 1000 mit einstelliger Zahl",
        "Multiplizieren bis 1000 mit einstelliger Zahl", 50, false);
    row("Multiplizieren bis 1000 mit zweistelliger Zahl",
        "Multiplizieren bis 1000 mit zweistelliger Zahl", 46, true);
    row("Multiplizieren bis 1000000", "Multiplizieren bis 1000000", 36, true);
    row("Gemischte Aufgaben bis 1000", "Gemischte Aufgaben bis 1000", 46, true);
    row("Kleines Einmaleins", "Kleines Einmaleins", 54, false);
    row("Addieren und Subtrahieren bis 100", "Addieren und Subtrahieren bis 100", 54, false);
    row("Gemischte Aufgaben bis 100", "Gemischte Aufgaben bis 100", 54, false);
    // Choosing nothing does not keep the starting Kleines Einmaleins. It sets "Addieren und
    // Subtrahieren bis 100" with 54 points and no Hilfe.
    row("", "Addieren und Subtrahieren bis 100", 54, false);
}

void SeriesCourseTest::chooseTaskType() {
    QFETCH(QString, answer);
    QFETCH(int, size);
    TFixture f;
    f.course.FormCreate();
    // One solved task and one open task with a wrong try, so the checks below show that the
    // counters really start from zero.
    f.Run("RNW");
    f.dialogs.taskTypes = {answer.toStdString()};
    f.sounds.clear();
    f.course.btAufgabenauswahlClick();
    QCOMPARE(f.dialogs.log, QStringList{"type"});
    QTEST(QString::fromStdString(f.aufgaben.TaskType), "taskType");
    QTEST(QString::fromStdString(f.window.Text(TControl::lbAufgabenart)), "taskType");
    QCOMPARE(f.window.fontSize, size);
    // Example: 36 points gives 36 * 4 / 3 + 8 = 56, so the Enter button sits at 200 + 56 + 10 =
    // 266.
    QCOMPARE(f.window.top[TControl::btEnter], 200 + (size * 4 / 3 + 8) + 10);
    QCOMPARE(f.window.top[TControl::btHelp], f.window.top[TControl::btEnter]);
    QTEST(f.window.IsVisible(TControl::btHelp), "help");
    // A new series: only its first task, the counters from zero.
    QCOMPARE(f.aufgaben.Tasks.size(), 1u);
    QCOMPARE(f.aufgaben.SolvedCount, 0);
    QCOMPARE(f.aufgaben.WrongTotal, 0);
    QCOMPARE(f.aufgaben.PresentedCount, 1);
    QCOMPARE(f.State(), QString("Waiting"));
    // The sounds were cleared just before, so both "richtig" entries come from changing the type.
    QCOMPARE(f.sounds, (QStringList{"richtig", "richtig"}));
}

void SeriesCourseTest::timesTableOfOneNumber() {
    TFixture f;
    f.course.FormCreate();
    f.dialogs.taskTypes = {"Einmaleins einer Zahl"};
    // Number 7 with multipliers 1 to 10. The course composes the caption from these values after
    // the "range" dialog.
    f.dialogs.numberRange = {7, 1, 10};
    f.course.btAufgabenauswahlClick();
    QCOMPARE(f.dialogs.log, (QStringList{"type", "range"}));
    QCOMPARE(f.aufgaben.TaskType, std::string("Einmaleins der Zahl 7 (1 bis 10)"));
    QCOMPARE(f.aufgaben.TimesNumber, 7);
    QCOMPARE(f.aufgaben.RangeFrom, 1);
    QCOMPARE(f.aufgaben.RangeTo, 10);
    QCOMPARE(f.window.fontSize, 54);
    QVERIFY(!f.window.IsVisible(TControl::btHelp));
    // The chosen number is the second operand and the multiplier the first.
    QCOMPARE(f.aufgaben.Operand2, 7);
    QVERIFY(f.aufgaben.Operand1 >= 1 && f.aufgaben.Operand1 <= 10);
}

void SeriesCourseTest::helpOpensAidBySign_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("aid");
    QTest::newRow("plus or minus") << "Addieren und Subtrahieren bis 1000"
                                   << "aidAdd";
    QTest::newRow("times") << "Multiplizieren bis 1000 mit zweistelliger Zahl"
                           << "aidMult";
    QTest::newRow("divide") << "Dividieren bis 1000 durch einstellige Zahl"
                            << "aidDiv";
}

void SeriesCourseTest::helpOpensAidBySign() {
    QFETCH(QString, type);
    TFixture f;
    // The type is set before FormCreate, so the first task already has that type's sign, and the
    // sign decides the aid.
    f.aufgaben.TaskType = type.toStdString();
    f.course.FormCreate();
    f.course.btHelpClick();
    QTEST(f.dialogs.log.join(' '), "aid");
}

void SeriesCourseTest::aidNumberTakenOnlyWhileEntryVisible_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("aidNumber");
    QTest::addColumn<bool>("taken");
    QTest::newRow("waiting, aid returns a number") << "" << 420 << true;
    QTest::newRow("waiting, aid left otherwise") << "" << 0 << false;
    QTest::newRow("solved, number discarded") << "R" << 420 << false;
}

void SeriesCourseTest::aidNumberTakenOnlyWhileEntryVisible() {
    QFETCH(QString, before);
    QFETCH(int, aidNumber);
    QFETCH(bool, taken);
    TFixture f;
    f.aufgaben.TaskType = "Addieren und Subtrahieren bis 1000";
    f.course.FormCreate();
    f.Run(before);
    // In the waiting rows a "3" is typed, so a returned number must replace it and a 0 must leave
    // it. In the solved row nothing is typed.
    f.Type(before.isEmpty() ? "3" : "");
    const std::string entryBefore = f.window.Text(TControl::eResult);
    f.dialogs.aidNumber = aidNumber;
    f.course.btHelpClick();
    QCOMPARE(f.dialogs.log.size(), 1);
    QCOMPARE(f.window.Text(TControl::eResult), taken ? std::to_string(aidNumber) : entryBefore);
    // The number is only put into the field, never judged there.
    QCOMPARE(f.aufgaben.WrongTotal, 0);
    // Taking the number goes through SetText, so the change hook enables Enter.
    if (taken)
        QVERIFY(!f.window.disabled.contains(TControl::btEnter));
}

void SeriesCourseTest::keyRules_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("entry");
    QTest::newRow("digits pass") << "0123456789"
                                 << "0123456789";
    QTest::newRow("letter, minus, comma, blank, dot discarded") << "1a-, .2"
                                                                << "12";
    QTest::newRow("backspace passes") << "12\b3"
                                      << "13";
    // Tab and the other control characters are discarded. Backspace alone among them passes.
    QTest::newRow("other control characters discarded") << QString("4\t\x16\x1b") << "4";
    // The Arabic-Indic digit three and the fullwidth digit five are not accepted, only the ASCII
    // 1.
    QTest::newRow("non-ASCII digits discarded") << QString::fromUtf8("1\u0663\uFF15") << "1";
}

void SeriesCourseTest::keyRules() {
    QFETCH(QString, typed);
    TFixture f;
    f.course.FormCreate();
    f.window.SetText(TControl::eMessage, "Message");
    for (char32_t c : typed.toUcs4()) {
        // The message is set again before each key, so each key is checked on its own for clearing
        // it.
        f.window.SetText(TControl::eMessage, "Message");
        f.Key(c);
        // Every key clears the message line.
        QCOMPARE(f.window.Text(TControl::eMessage), std::string());
    }
    QTEST(QString::fromStdString(f.window.Text(TControl::eResult)), "entry");
    // Typing alone never judges an entry.
    QCOMPARE(f.aufgaben.WrongTotal, 0);
}

void SeriesCourseTest::enterEnabling() {
    TFixture f;
    f.course.FormCreate();
    QVERIFY(f.window.disabled.contains(TControl::btEnter));
    f.Type("5");
    QVERIFY(!f.window.disabled.contains(TControl::btEnter));
    f.Key(TSeriesCourse::KeyBackspace);
    QVERIFY(f.window.disabled.contains(TControl::btEnter));
    f.Type("7");
    QVERIFY(!f.window.disabled.contains(TControl::btEnter));
    // A wrong entry empties the field and so disables Enter again.
    f.window.SetText(TControl::eResult, std::to_string(f.aufgaben.Result + 1));
    f.course.btEnterClick();
    QVERIFY(f.window.disabled.contains(TControl::btEnter));
    // The Enter key at form level does nothing while the entry field is visible.
    f.course.FormKeyPress(TSeriesCourse::KeyEnter);
    // The task count stays 1, which shows the Enter key did not move on to a new task.
    QCOMPARE(f.aufgaben.Tasks.size(), 1u);
}

// No QApplication is created: the fakes need no widgets or event loop.
QTEST_APPLESS_MAIN(SeriesCourseTest)
#include "SeriesCourseTest.moc"

// The series course against a fake main window and fake dialogs. Most cases are event
// sequences: a short script of what the child does, then the state of task set and window.

#include "series/SeriesCourse.h"
#include "tasks/TaskSet.h"

#include <QStringList>
#include <QTest>

#include <deque>
#include <map>
#include <set>

using namespace numerilo;

namespace {

// Remembers what the course did to the window. Setting eResult's text calls the change hook
// when the text changes, as the real entry field does.
class FakeWindow : public SeriesScreen {
public:
    std::map<ScreenControl, std::string> texts;
    std::set<ScreenControl> hidden{ScreenControl::btHelp, ScreenControl::eResultOK};
    std::set<ScreenControl> disabled;
    std::map<ScreenControl, int> tops{
        {ScreenControl::eResult, 200}, {ScreenControl::btEnter, 312}, {ScreenControl::btHelp, 312}};
    int fontSize = 0;
    int picture = -1;
    int pictureRepaints = 0;
    int windowRepaints = 0;
    int beeps = 0;
    int focusCalls = 0;
    bool closed = false;
    std::function<void()> onResultChange;

    void setText(ScreenControl c, const std::string& t) override {
        const bool changed = texts[c] != t;
        texts[c] = t;
        if (c == ScreenControl::eResult && changed && onResultChange)
            onResultChange();
    }
    std::string text(ScreenControl c) const override {
        auto it = texts.find(c);
        return it == texts.end() ? std::string() : it->second;
    }
    void setVisible(ScreenControl c, bool v) override {
        if (v)
            hidden.erase(c);
        else
            hidden.insert(c);
    }
    bool isVisible(ScreenControl c) const override { return !hidden.contains(c); }
    void setEnabled(ScreenControl c, bool e) override {
        if (e)
            disabled.erase(c);
        else
            disabled.insert(c);
    }
    void focusResult() override { ++focusCalls; }
    // The entry field's height follows its font, as a real edit field's does.
    void setDisplayFontSize(int points) override { fontSize = points; }
    int top(ScreenControl c) const override { return tops.at(c); }
    int height(ScreenControl c) const override {
        return c == ScreenControl::eResult ? fontSize * 4 / 3 + 8 : 41;
    }
    void setTop(ScreenControl c, int t) override { tops[c] = t; }
    void drawPicture(int index) override { picture = index; }
    void repaintPicture() override { ++pictureRepaints; }
    void repaintWindow() override { ++windowRepaints; }
    void beep() override { ++beeps; }
    void closeWindow() override { closed = true; }
};

// Answers from scripted queues and logs every call as a short word.
class FakeDialogs : public SeriesDialogs {
public:
    std::deque<std::string> taskTypes;
    NumberRange numberRange;
    std::deque<int> results; // empty queue: -1, the dialog closed without OK
    int aidNumber = 0;
    QStringList log;
    std::string lastSummary;
    int lastInterval = 0;
    int tasksAtPreview = 0;

    std::string chooseTaskType() override {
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
    bool showLearnNow(const std::string& taskText, int intervalMs) override {
        log << "learn " + QString::fromStdString(taskText);
        lastInterval = intervalMs;
        return true;
    }
    int showResult(const std::string& summary, TaskSet&) override {
        log << "result";
        lastSummary = summary;
        if (results.empty())
            return -1;
        int r = results.front();
        results.pop_front();
        return r;
    }
    int openAid(Aid aid, int, int, const std::string&) override {
        log << (aid == Aid::Addition ? "aidAdd" : aid == Aid::Multiplication ? "aidMult" : "aidDiv");
        return aidNumber;
    }
    void showPreview(const std::string& name, TaskSet& a) override {
        log << "preview " + QString::fromStdString(name);
        tasksAtPreview = static_cast<int>(a.tasks.size());
    }
};

// One course with its fakes, started as the window starts it.
struct Fixture {
    TaskSet aufgaben{42};
    FakeWindow window;
    FakeDialogs dialogs;
    QStringList sounds;
    SeriesCourse course{aufgaben, window, dialogs,
                         [this](std::string_view n) { sounds << QString::fromUtf8(n); }};

    Fixture() {
        window.onResultChange = [this] { course.eResultChange(); };
    }

    // A character typed at the keyboard: the window sees it first, then the entry field when
    // it had the focus (it is focused whenever it is visible).
    void key(char32_t c) {
        const bool toField = window.isVisible(ScreenControl::eResult);
        course.formKeyPress(c);
        if (toField && course.eResultKeyPress(c)) {
            auto t = window.text(ScreenControl::eResult);
            if (c == SeriesCourse::kKeyBackspace) {
                if (!t.empty())
                    t.pop_back();
            } else {
                t += static_cast<char>(c);
            }
            window.setText(ScreenControl::eResult, t);
        }
    }
    void type(const std::string& s) {
        for (char c : s)
            key(static_cast<char32_t>(static_cast<unsigned char>(c)));
    }

    // Script letters: R right answer + Enter key, W wrong answer + Enter key, Z right answer
    // with leading zeros + Enter key, E Enter key on an empty field, B the Enter button after
    // a right answer, N the Weiter button, C the close button, K the Enter key alone.
    void run(const QString& script) {
        for (QChar step : script) {
            const std::string right = std::to_string(aufgaben.result);
            switch (step.toLatin1()) {
            case 'R':
                type(right);
                key(SeriesCourse::kKeyEnter);
                break;
            case 'Z':
                type("00" + right);
                key(SeriesCourse::kKeyEnter);
                break;
            case 'W':
                type(std::to_string(aufgaben.result + 1));
                key(SeriesCourse::kKeyEnter);
                break;
            case 'E':
            case 'K':
                key(SeriesCourse::kKeyEnter);
                break;
            case 'B':
                type(right);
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
    QString state() const { return window.isVisible(ScreenControl::eResult) ? "Waiting" : "Solved"; }
};

constexpr const char* kWrongFirst = "Eingabe falsch!   -  Bitte noch mal nachrechnen!";
constexpr const char* kWrongAgain = "Eingabe wieder falsch!   -  Letzte Chance!";

} // namespace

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
};

void TestSeriesCourse::start() {
    Fixture f;
    f.course.formCreate();
    QCOMPARE(f.window.fontSize, 52);
    QCOMPARE(f.window.tops[ScreenControl::btEnter], 200 + (52 * 4 / 3 + 8) + 10);
    QCOMPARE(f.window.tops[ScreenControl::btHelp], f.window.tops[ScreenControl::btEnter]);
    QVERIFY(!f.window.isVisible(ScreenControl::btHelp));
    QVERIFY(f.window.disabled.contains(ScreenControl::btEnter));
    QCOMPARE(f.aufgaben.tasks.size(), 1u);
    QCOMPARE(f.aufgaben.presentedCount, 1);
    const std::string task = std::to_string(f.aufgaben.operand1) + " \u2022 " +
                             std::to_string(f.aufgaben.operand2) + " =";
    QCOMPARE(f.window.text(ScreenControl::eAufgabe), task);
    QCOMPARE(f.window.text(ScreenControl::eResultOK), std::to_string(f.aufgaben.result));
    QCOMPARE(f.window.text(ScreenControl::lbAufgabenart), std::string("Kleines Einmaleins"));
    QCOMPARE(f.window.text(ScreenControl::lbAufgabenZahl), std::string("1"));
    QCOMPARE(f.window.picture, 0);
    QVERIFY(!f.window.isVisible(ScreenControl::btNext));
    QVERIFY(!f.window.isVisible(ScreenControl::eResultOK));
    QVERIFY(f.window.focusCalls > 0);
    QVERIFY(f.sounds.isEmpty());
}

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
    QTest::newRow("mixed course of three tasks")
        << "RNWWWWRK"
        << "Waiting" << 4 << 2 << 0 << 4 << 1 << 4 << 0 << 4
        << "richtig falsch falsch falsch falsch richtig"
        << "learn";
    QTest::newRow("close, no OK: the program ends")
        << "WC"
        << "Waiting" << 1 << 0 << 1 << 1 << 0 << 1 << 0 << 1 << "falsch richtig"
        << "result";
}

void TestSeriesCourse::sequences() {
    QFETCH(QString, script);
    Fixture f;
    f.course.formCreate();
    f.run(script);
    QTEST(f.state(), "state");
    QTEST(static_cast<int>(f.aufgaben.tasks.size()), "tasks");
    QTEST(f.aufgaben.solvedCount, "solved");
    QTEST(f.aufgaben.wrongTries, "wrongTries");
    QTEST(f.aufgaben.wrongTotal, "wrongTotal");
    QTEST(f.aufgaben.givenUpCount, "givenUp");
    QTEST(f.aufgaben.presentedCount, "presented");
    QTEST(f.window.picture, "picture");
    QTEST(f.window.beeps, "beeps");
    QTEST(f.sounds.join(' '), "sounds");
    QStringList dialogWords;
    for (const auto& entry : f.dialogs.log)
        dialogWords << entry.section(' ', 0, 0);
    QTEST(dialogWords.join(' '), "dialogs");
    // The Solved flags agree with the solved count.
    int flagged = 0;
    for (const auto& t : f.aufgaben.tasks)
        flagged += t.solved ? 1 : 0;
    QCOMPARE(flagged, f.aufgaben.solvedCount);
    QCOMPARE(f.window.closed, script.endsWith('C'));
}

void TestSeriesCourse::learnNowShowsTheTaskAndGoesOn() {
    Fixture f;
    f.course.formCreate();
    f.run("WW");
    const std::string learnText = f.aufgaben.taskText;
    QCOMPARE(f.aufgaben.tasks.front().solved, false);
    f.run("W");
    QCOMPARE(f.dialogs.log, QStringList{"learn " + QString::fromStdString(learnText)});
    QCOMPARE(f.dialogs.lastInterval, 15000);
    QCOMPARE(f.aufgaben.tasks.front().solved, false);
    // The new task waits with an empty field and no message.
    QCOMPARE(f.window.text(ScreenControl::eResult), std::string());
    QCOMPARE(f.window.text(ScreenControl::eMessage), std::string());
    QVERIFY(f.window.disabled.contains(ScreenControl::btEnter));
    QCOMPARE(f.window.text(ScreenControl::lbAufgabenZahl), std::string("2"));
}

void TestSeriesCourse::wrongMessagesInOrder() {
    Fixture f;
    f.course.formCreate();
    QStringList messages;
    f.dialogs.log.clear();
    for (int i = 0; i < 2; ++i) {
        f.run("W");
        messages << QString::fromStdString(f.window.text(ScreenControl::eMessage));
        QVERIFY(f.window.isVisible(ScreenControl::btEnter));
        QVERIFY(!f.window.isVisible(ScreenControl::btNext));
        QCOMPARE(f.window.text(ScreenControl::eResult), std::string());
    }
    // The third message is set before the learn-now dialog opens.
    f.type(std::to_string(f.aufgaben.result + 7));
    f.course.btEnterClick();
    QCOMPARE(messages, (QStringList{kWrongFirst, kWrongAgain}));
    // The next task cleared the line again.
    QCOMPARE(f.window.text(ScreenControl::eMessage), std::string());
}

void TestSeriesCourse::solvedStateShowsResult() {
    Fixture f;
    f.course.formCreate();
    const std::string shownTask = f.window.text(ScreenControl::eAufgabe);
    f.run("WR");
    QVERIFY(f.window.isVisible(ScreenControl::btNext));
    QVERIFY(!f.window.isVisible(ScreenControl::btEnter));
    QVERIFY(f.window.isVisible(ScreenControl::eResultOK));
    QVERIFY(f.window.isVisible(ScreenControl::eAufgabe));
    QCOMPARE(f.window.text(ScreenControl::eAufgabe), shownTask);
    QCOMPARE(f.window.text(ScreenControl::eResultOK), std::to_string(f.aufgaben.result));
    QCOMPARE(f.window.text(ScreenControl::eMessage), std::string());
    QVERIFY(f.window.pictureRepaints > 0);
    QVERIFY(f.aufgaben.tasks.front().solved);
}

void TestSeriesCourse::endOfSeries_data() {
    QTest::addColumn<QString>("lastStep");
    QTest::newRow("40th solved, Enter key") << "RK";
    QTest::newRow("40th solved, Weiter") << "RN";
    QTest::newRow("40th given up") << "WWW";
}

void TestSeriesCourse::endOfSeries() {
    QFETCH(QString, lastStep);
    Fixture f;
    f.dialogs.results = {1};
    f.course.formCreate();
    for (int i = 1; i < 40; ++i)
        f.run("RN");
    QCOMPARE(f.aufgaben.tasks.size(), 40u);
    QVERIFY(f.dialogs.log.isEmpty());
    f.sounds.clear();
    f.run(lastStep);
    // The summary came instead of a 41st task; "new tasks" began a new series of the type.
    QCOMPARE(f.dialogs.log.filter("result").size(), 1);
    const int solved = lastStep == "WWW" ? 39 : 40;
    QCOMPARE(f.dialogs.lastSummary,
             "Du hast 40 Aufgaben bearbeitet\r\nund " + std::to_string(solved) + " davon gelöst.");
    QCOMPARE(f.aufgaben.tasks.size(), 1u);
    QCOMPARE(f.aufgaben.solvedCount, 0);
    QCOMPARE(f.aufgaben.presentedCount, 1);
    QCOMPARE(f.aufgaben.taskType, std::string("Kleines Einmaleins"));
    QCOMPARE(f.state(), QString("Waiting"));
    QCOMPARE(f.sounds.last(), QString("richtig"));
    QVERIFY(!f.window.closed);
}

void TestSeriesCourse::endingEarly() {
    Fixture f;
    f.course.formCreate();
    f.run("RNRNRNRNW"); // task 5 still open
    f.run("C");
    QCOMPARE(f.dialogs.lastSummary,
             std::string("Du hast 5 Aufgaben bearbeitet\r\nund 4 davon gelöst."));
    QCOMPARE(f.sounds.last(), QString("richtig"));
    QVERIFY(f.window.closed);
}

void TestSeriesCourse::printFillsUpAndStartsAgain() {
    Fixture f;
    f.dialogs.results = {2};
    f.course.formCreate();
    f.run("RNRNRNRNW");
    f.aufgaben.solutionSheet = true;
    f.sounds.clear();
    f.run("C");
    QCOMPARE(f.dialogs.log, (QStringList{"result", "preview Aufgabenblatt"}));
    QCOMPARE(f.dialogs.tasksAtPreview, 40);
    QCOMPARE(f.window.windowRepaints, 1);
    // After the preview a new series starts, without a further sound.
    QCOMPARE(f.sounds, QStringList{"richtig"});
    QCOMPARE(f.aufgaben.tasks.size(), 1u);
    QCOMPARE(f.aufgaben.solvedCount, 0);
    QVERIFY(!f.aufgaben.solutionSheet);
    QVERIFY(!f.window.closed);
}

void TestSeriesCourse::summaryText_data() {
    QTest::addColumn<int>("tasks");
    QTest::addColumn<int>("solved");
    QTest::addColumn<QString>("summary");
    QTest::newRow("40 and 35") << 40 << 35
                               << "Du hast 40 Aufgaben bearbeitet\r\nund 35 davon gelöst.";
    QTest::newRow("singular") << 1 << 0 << "Du hast 1 Aufgabe bearbeitet\r\nund 0 davon gelöst.";
    QTest::newRow("one solved of 1")
        << 1 << 1 << "Du hast 1 Aufgabe bearbeitet\r\nund 1 davon gelöst.";
}

void TestSeriesCourse::summaryText() {
    QFETCH(int, tasks);
    QFETCH(int, solved);
    QTEST(QString::fromStdString(SeriesCourse::summary(tasks, solved)), "summary");
}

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
    row("", "Addieren und Subtrahieren bis 100", 54, false);
}

void TestSeriesCourse::chooseTaskType() {
    QFETCH(QString, answer);
    QFETCH(int, size);
    Fixture f;
    f.course.formCreate();
    f.run("RNW");
    f.dialogs.taskTypes = {answer.toStdString()};
    f.sounds.clear();
    f.course.btAufgabenauswahlClick();
    QCOMPARE(f.dialogs.log, QStringList{"type"});
    QTEST(QString::fromStdString(f.aufgaben.taskType), "taskType");
    QTEST(QString::fromStdString(f.window.text(ScreenControl::lbAufgabenart)), "taskType");
    QCOMPARE(f.window.fontSize, size);
    QCOMPARE(f.window.tops[ScreenControl::btEnter], 200 + (size * 4 / 3 + 8) + 10);
    QCOMPARE(f.window.tops[ScreenControl::btHelp], f.window.tops[ScreenControl::btEnter]);
    QTEST(f.window.isVisible(ScreenControl::btHelp), "help");
    // A new series: only its first task, the counters from zero.
    QCOMPARE(f.aufgaben.tasks.size(), 1u);
    QCOMPARE(f.aufgaben.solvedCount, 0);
    QCOMPARE(f.aufgaben.wrongTotal, 0);
    QCOMPARE(f.aufgaben.presentedCount, 1);
    QCOMPARE(f.state(), QString("Waiting"));
    QCOMPARE(f.sounds, (QStringList{"richtig", "richtig"}));
}

void TestSeriesCourse::timesTableOfOneNumber() {
    Fixture f;
    f.course.formCreate();
    f.dialogs.taskTypes = {"Einmaleins einer Zahl"};
    f.dialogs.numberRange = {7, 1, 10};
    f.course.btAufgabenauswahlClick();
    QCOMPARE(f.dialogs.log, (QStringList{"type", "range"}));
    QCOMPARE(f.aufgaben.taskType, std::string("Einmaleins der Zahl 7 (1 bis 10)"));
    QCOMPARE(f.aufgaben.timesNumber, 7);
    QCOMPARE(f.aufgaben.rangeFrom, 1);
    QCOMPARE(f.aufgaben.rangeTo, 10);
    QCOMPARE(f.window.fontSize, 54);
    QVERIFY(!f.window.isVisible(ScreenControl::btHelp));
    QCOMPARE(f.aufgaben.operand2, 7);
    QVERIFY(f.aufgaben.operand1 >= 1 && f.aufgaben.operand1 <= 10);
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
    f.aufgaben.taskType = type.toStdString();
    f.course.formCreate();
    f.course.btHelpClick();
    QTEST(f.dialogs.log.join(' '), "aid");
}

void TestSeriesCourse::aidNumberTakenOnlyWhileEntryVisible_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("aidNumber");
    QTest::addColumn<bool>("taken");
    QTest::newRow("waiting, aid returns a number") << "" << 420 << true;
    QTest::newRow("waiting, aid left otherwise") << "" << 0 << false;
    QTest::newRow("solved, number discarded") << "R" << 420 << false;
}

void TestSeriesCourse::aidNumberTakenOnlyWhileEntryVisible() {
    QFETCH(QString, before);
    QFETCH(int, aidNumber);
    QFETCH(bool, taken);
    Fixture f;
    f.aufgaben.taskType = "Addieren und Subtrahieren bis 1000";
    f.course.formCreate();
    f.run(before);
    f.type(before.isEmpty() ? "3" : "");
    const std::string entryBefore = f.window.text(ScreenControl::eResult);
    f.dialogs.aidNumber = aidNumber;
    f.course.btHelpClick();
    QCOMPARE(f.dialogs.log.size(), 1);
    QCOMPARE(f.window.text(ScreenControl::eResult), taken ? std::to_string(aidNumber) : entryBefore);
    // The number is only put into the field, never judged there.
    QCOMPARE(f.aufgaben.wrongTotal, 0);
    if (taken)
        QVERIFY(!f.window.disabled.contains(ScreenControl::btEnter));
}

void TestSeriesCourse::keyRules_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("entry");
    QTest::newRow("digits pass") << "0123456789"
                                 << "0123456789";
    QTest::newRow("letter, minus, comma, blank, dot discarded") << "1a-, .2"
                                                                << "12";
    QTest::newRow("backspace passes") << "12\b3"
                                      << "13";
    QTest::newRow("other control characters discarded") << QString("4\t\x16\x1b") << "4";
    QTest::newRow("non-ASCII digits discarded") << QString::fromUtf8("1\u0663\uFF15") << "1";
}

void TestSeriesCourse::keyRules() {
    QFETCH(QString, typed);
    Fixture f;
    f.course.formCreate();
    f.window.setText(ScreenControl::eMessage, "Message");
    for (char32_t c : typed.toUcs4()) {
        f.window.setText(ScreenControl::eMessage, "Message");
        f.key(c);
        // Every key clears the message line.
        QCOMPARE(f.window.text(ScreenControl::eMessage), std::string());
    }
    QTEST(QString::fromStdString(f.window.text(ScreenControl::eResult)), "entry");
    QCOMPARE(f.aufgaben.wrongTotal, 0);
}

void TestSeriesCourse::enterEnabling() {
    Fixture f;
    f.course.formCreate();
    QVERIFY(f.window.disabled.contains(ScreenControl::btEnter));
    f.type("5");
    QVERIFY(!f.window.disabled.contains(ScreenControl::btEnter));
    f.key(SeriesCourse::kKeyBackspace);
    QVERIFY(f.window.disabled.contains(ScreenControl::btEnter));
    f.type("7");
    QVERIFY(!f.window.disabled.contains(ScreenControl::btEnter));
    // A wrong entry empties the field and so disables Enter again.
    f.window.setText(ScreenControl::eResult, std::to_string(f.aufgaben.result + 1));
    f.course.btEnterClick();
    QVERIFY(f.window.disabled.contains(ScreenControl::btEnter));
    // The Enter key at form level does nothing while the entry field is visible.
    f.course.formKeyPress(SeriesCourse::kKeyEnter);
    QCOMPARE(f.aufgaben.tasks.size(), 1u);
}

QTEST_APPLESS_MAIN(TestSeriesCourse)
#include "tst_SeriesCourse.moc"

// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window offscreen: its layout from the form, the key rules and the Enter button as
// the child meets them, pasting, the shape and moving the window by its background.

#include "series/MainWindow.h"
#include "tasks/Series.h"

#include "support/QuietFakes.h"

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

using namespace numerilo;

namespace {

// Counts the requests to the window manager to move the window; refuses them, as offscreen
// does, unless told otherwise.
class MoveProbe : public MainWindow {
public:
    using MainWindow::MainWindow;
    int systemMoves = 0;
    bool systemMoveWorks = false;

protected:
    bool startWindowSystemMove() override {
        ++systemMoves;
        return systemMoveWorks;
    }
};

// Where the entry field's text starts: the cursor at the end less the text's width. A text
// that is scrolled starts further left than a single digit.
int textStart(QLineEdit* edit) {
    edit->end(false);
    edit->repaint(); // the field scrolls its text as it paints
    const QRect cursor = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    return cursor.x() + cursor.width() / 2 -
           QFontMetrics(edit->font()).horizontalAdvance(edit->text());
}

// True when the entry field shows its whole text, which starts where one digit starts.
bool showsWhole(QLineEdit* edit) {
    const QString text = edit->text();
    edit->setText("1");
    const int start = textStart(edit);
    edit->setText(text);
    return textStart(edit) == start;
}

// A key as X11 delivers it, with the character the window system gives it.
void press(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &up);
}

struct Window {
    Series series{7};
    test::QuietDialogs dialogs;
    QStringList sounds;
    MoveProbe window{series, dialogs,
                     [this](Sound s) { sounds << QString::fromUtf8(soundName(s)); }};
    // The controls, found by their names in the form.
    struct {
        QLabel *titleLabel, *taskTypeLabel, *pictureLabel, *taskNumberLabel, *taskLabel,
            *resultLabel, *messageLabel;
        QLineEdit* resultEdit;
        QToolButton *optionsButton, *learningStateButton, *infoButton, *closeButton,
            *taskTypeButton, *helpButton, *enterButton, *nextButton;
    } ui{};

    Window() {
        const auto find = [this](auto*& control, const char* name) {
            control = window.findChild<std::remove_reference_t<decltype(*control)>*>(name);
            QVERIFY2(control, name);
        };
        find(ui.titleLabel, "titleLabel");
        find(ui.taskTypeLabel, "taskTypeLabel");
        find(ui.pictureLabel, "pictureLabel");
        find(ui.taskNumberLabel, "taskNumberLabel");
        find(ui.taskLabel, "taskLabel");
        find(ui.resultLabel, "resultLabel");
        find(ui.messageLabel, "messageLabel");
        find(ui.resultEdit, "resultEdit");
        find(ui.optionsButton, "optionsButton");
        find(ui.learningStateButton, "learningStateButton");
        find(ui.infoButton, "infoButton");
        find(ui.closeButton, "closeButton");
        find(ui.taskTypeButton, "taskTypeButton");
        find(ui.helpButton, "helpButton");
        find(ui.enterButton, "enterButton");
        find(ui.nextButton, "nextButton");
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    QString right() const { return QString::number(series.current()->result); }
    // Chooses a task type through the task-type button.
    void choose(const char* type) {
        dialogs.taskType = type;
        QTest::mouseClick(ui.taskTypeButton, Qt::LeftButton);
    }
    // Shows this multiplication as the next task: the times table of operand2 with operand1 as
    // its one multiplier draws just it. The type stays for the tasks after it.
    void setTask(int operand1, int operand2) {
        Generator& generator = series.generator();
        const std::string type = generator.taskType();
        generator.setTaskType(timesTableCaption(operand2, operand1, operand1));
        generator.setTimesTable(operand2, operand1, operand1);
        window.course().nextTask();
        generator.setTaskType(type);
        QCOMPARE(series.current()->result, operand1 * operand2);
    }
};

// The fonts asked of the font database while it lives, as "family/weight/pixels", from Qt's
// own log of its font matching. A font once found is kept, so only the first ask is seen.
class FontRequests {
public:
    FontRequests() {
        seen = &requests_;
        QLoggingCategory::setFilterRules(QStringLiteral("qt.text.font.match.debug=true"));
        previous_ = qInstallMessageHandler(&FontRequests::note);
    }
    ~FontRequests() {
        qInstallMessageHandler(previous_);
        QLoggingCategory::setFilterRules(QString());
        seen = nullptr;
    }
    const QStringList& requests() const { return requests_; }

private:
    static void note(QtMsgType, const QMessageLogContext& context, const QString& message) {
        static const QRegularExpression request(
            QStringLiteral("request:\\s+family: (.*) \\[.*weight: (\\d+).*pixelSize: (\\d+)"),
            QRegularExpression::DotMatchesEverythingOption);
        if (!seen || qstrcmp(context.category, "qt.text.font.match") != 0)
            return;
        if (const auto match = request.match(message); match.hasMatch())
            seen->append(match.captured(1) + '/' + match.captured(2) + '/' + match.captured(3));
    }

    static inline QStringList* seen = nullptr;
    QStringList requests_;
    QtMessageHandler previous_ = nullptr;
};

QString fontKey(const QFont& font) {
    return font.family() + '/' + QString::number(font.weight()) + '/' +
           QString::number(font.pixelSize());
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void fontsOfTheStartAreShown(); // first: before any test has asked for a font
    void layout_data();
    void layout();
    void fontsAreMetricCompatible();
    void startState();
    void typedKeys_data();
    void typedKeys();
    void seventhDigitRefused();
    void enterFollowsText();
    void rightThenEnterKeyGoesOn();
    void heldEnterIsNoTry();
    void windowManagerCloseGoesThroughSeriesEnd();
    void wrongEntryByKeyboard();
    void paste_data();
    void paste();
    void aidNumberEnablesEnter();
    void resultsOfTheTypeShownWhole_data();
    void resultsOfTheTypeShownWhole();
    void longAidNumberTakenWhole();
    void sevenDigitResultAnswerable();
    void editingKeys();
    void shapeFromMask();
    void dragBackgroundMovesWindow();
    void infoAndOptionsSounds();
    void typeLabelChoosesType();
};

// Every font the window asks for until its first frame is drawn in that frame: the look-up of a
// font costs as much as a quarter of an empty window's start, whether it is shown or not.
void TestMainWindow::fontsOfTheStartAreShown() {
    FontRequests fonts;
    Window w;
    QStringList shown;
    for (const QWidget* child : w.window.findChildren<QWidget*>()) {
        if (!child->isVisibleTo(&w.window))
            continue;
        const auto* label = qobject_cast<const QLabel*>(child);
        const auto* button = qobject_cast<const QToolButton*>(child);
        if ((label && !label->text().isEmpty()) ||
            (button && !button->text().isEmpty() &&
             button->toolButtonStyle() != Qt::ToolButtonIconOnly) ||
            child == w.ui.resultEdit)
            shown.append(fontKey(child->font()));
    }
    QVERIFY(!fonts.requests().isEmpty());
    for (const QString& request : fonts.requests())
        QVERIFY2(shown.contains(request), qPrintable(request + " not among " + shown.join(", ")));
}

void TestMainWindow::layout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<bool>("hand");
    QTest::newRow("titleLabel") << "titleLabel" << QRect(48, 72, 134, 19) << 16 << true << ""
                                << true;
    QTest::newRow("optionsButton") << "optionsButton" << QRect(351, 70, 25, 25) << 21 << true
                                   << "Programm-Einstellungen" << true;
    QTest::newRow("learningStateButton") << "learningStateButton" << QRect(318, 70, 25, 25) << 21
                                         << true << "Lernstand anzeigen" << true;
    QTest::newRow("infoButton") << "infoButton" << QRect(384, 70, 25, 25) << 21 << true
                                << "Programminfo anzeigen" << true;
    QTest::newRow("closeButton") << "closeButton" << QRect(432, 70, 25, 25) << 21 << true
                                 << "Programm beenden" << true;
    QTest::newRow("taskTypeButton") << "taskTypeButton" << QRect(48, 104, 41, 33) << 11 << false
                                    << "Aufgabenart auswählen" << true;
    QTest::newRow("pictureLabel") << "pictureLabel" << QRect(496, 48, 80, 100) << -1 << false << ""
                                  << true;
    QTest::newRow("nextButton") << "nextButton" << QRect(376, 408, 169, 41) << 24 << true
                                << "zur nächsten Aufgabe" << true;
    QTest::newRow("helpButton x") << "helpButton" << QRect(48, -1, 105, 41) << 19 << true
                                  << "Hilfsmitteln anzeigen" << true;
    QTest::newRow("enterButton x")
        << "enterButton" << QRect(408, -1, 145, 41) << 19 << true << "Ergebnis prüfen" << true;
    // The message's font comes with its first text (wrongEntryByKeyboard).
    QTest::newRow("messageLabel") << "messageLabel" << QRect(80, 360, -1, -1) << -1 << false << ""
                                  << false;
}

void TestMainWindow::layout() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(int, pixelSize);
    Window w;
    QCOMPARE(w.window.size(), QSize(640, 480));
    QVERIFY(w.window.windowFlags() & Qt::FramelessWindowHint);
    auto* control = w.window.findChild<QWidget*>(name);
    QVERIFY(control);
    // -1 marks a value that the program moves or sizes itself.
    QCOMPARE(control->x(), geometry.x());
    if (geometry.y() >= 0)
        QCOMPARE(control->y(), geometry.y());
    if (geometry.width() >= 0)
        QCOMPARE(control->size(), geometry.size());
    if (pixelSize > 0) {
        QCOMPARE(control->font().pixelSize(), pixelSize);
        QTEST(control->font().bold(), "bold");
    }
    QTEST(control->toolTip(), "hint");
    QTEST(control->cursor().shape() == Qt::PointingHandCursor, "hand");
    // Picture buttons take no focus; " Weiter" takes it from the keyboard after a right answer,
    // so that a screen reader says the answer was right.
    if (auto* button = qobject_cast<QToolButton*>(control))
        QCOMPARE(button->focusPolicy(), name == "nextButton" ? Qt::TabFocus : Qt::NoFocus);
}

void TestMainWindow::fontsAreMetricCompatible() {
    Window w;
    QCOMPARE(QFontInfo(w.ui.taskLabel->font()).family(), QString("Liberation Sans"));
    QCOMPARE(QFontInfo(w.ui.taskTypeLabel->font()).family(), QString("Liberation Sans"));
    QCOMPARE(QFontInfo(w.window.font()).family(), QString("Liberation Sans"));
    QVERIFY(w.ui.titleLabel->font().underline());
}

void TestMainWindow::startState() {
    Window w;
    // Display size 52 points (69 pixels); Enter sits 10 pixels below the entry field.
    QCOMPARE(w.ui.resultEdit->font().pixelSize(), 69);
    QCOMPARE(w.ui.taskLabel->font().pixelSize(), 69);
    QCOMPARE(w.ui.enterButton->y(), w.ui.resultEdit->geometry().bottom() + 1 + 10);
    QCOMPARE(w.ui.helpButton->y(), w.ui.enterButton->y());
    QVERIFY(w.ui.helpButton->isHidden());
    QVERIFY(w.ui.nextButton->isHidden());
    QVERIFY(w.ui.resultLabel->isHidden());
    QVERIFY(w.ui.taskNumberLabel->isHidden());
    QVERIFY(!w.ui.enterButton->isEnabled());
    QVERIFY(w.ui.resultEdit->hasFocus());
    QCOMPARE(w.ui.resultEdit->maxLength(), 6);
    QCOMPARE(w.ui.messageLabel->text(), QString());
    QCOMPARE(w.ui.taskTypeLabel->text(), QString("Kleines Einmaleins"));
    // The task keeps its right edge at x = 387, whatever its width.
    QCOMPARE(w.ui.taskLabel->geometry().right() + 1, 387);
    QCOMPARE(w.ui.taskLabel->text(), QString("%1 \u2022 %2 =")
                                         .arg(w.series.current()->operand1)
                                         .arg(w.series.current()->operand2));
    QVERIFY(!w.ui.pictureLabel->pixmap().isNull());
}

void TestMainWindow::typedKeys_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("entry");
    QTest::newRow("digits") << "123"
                            << "123";
    QTest::newRow("letter, minus, comma, blank") << "1a-, 2"
                                                 << "12";
    QTest::newRow("only discarded keys") << "x+.;"
                                         << "";
}

void TestMainWindow::typedKeys() {
    QFETCH(QString, typed);
    Window w;
    w.ui.messageLabel->setText("Message");
    QTest::keyClicks(w.ui.resultEdit, typed);
    QTEST(w.ui.resultEdit->text(), "entry");
    QCOMPARE(w.ui.messageLabel->text(), QString());
    QCOMPARE(w.series.wrongTotal(), 0);
}

void TestMainWindow::seventhDigitRefused() {
    Window w;
    QTest::keyClicks(w.ui.resultEdit, "1234567");
    QCOMPARE(w.ui.resultEdit->text(), QString("123456"));
}

void TestMainWindow::enterFollowsText() {
    Window w;
    QTest::keyClick(w.ui.resultEdit, Qt::Key_5);
    QVERIFY(w.ui.enterButton->isEnabled());
    QTest::keyClick(w.ui.resultEdit, Qt::Key_Backspace);
    QVERIFY(!w.ui.enterButton->isEnabled());
    QTest::keyClick(w.ui.resultEdit, Qt::Key_7);
    QVERIFY(w.ui.enterButton->isEnabled());
    // Set by the program counts too.
    w.ui.resultEdit->clear();
    QVERIFY(!w.ui.enterButton->isEnabled());
}

void TestMainWindow::rightThenEnterKeyGoesOn() {
    Window w;
    const QString task = w.ui.taskLabel->text();
    const QImage question = w.ui.pictureLabel->pixmap().toImage();
    QTest::keyClicks(w.ui.resultEdit, w.right());
    QTest::keyClick(w.ui.resultEdit, Qt::Key_Return);
    QVERIFY(w.ui.resultEdit->isHidden());
    QVERIFY(!w.ui.nextButton->isHidden());
    // The ant and Weiter's glyph, which the start does not show, are there when they show.
    const QImage ant = w.ui.pictureLabel->pixmap().toImage();
    QVERIFY(!ant.isNull());
    QCOMPARE(ant.size(), question.size());
    QVERIFY(ant != question);
    QVERIFY(!w.ui.nextButton->icon().pixmap(24, 24).isNull());
    QVERIFY(w.ui.enterButton->isHidden());
    QCOMPARE(w.ui.resultLabel->text(), w.right());
    QCOMPARE(w.series.solvedCount(), 1);
    QCOMPARE(w.sounds, QStringList{"richtig"});
    // Enter now goes to the next task, wherever the key lands, and is not judged as an entry.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w.window,
                    Qt::Key_Return);
    QCOMPARE(w.series.tasks().size(), 2u);
    QVERIFY(!w.ui.resultEdit->isHidden());
    QCOMPARE(w.ui.messageLabel->text(), QString());
    QCOMPARE(w.series.wrongTotal(), 0);
    QCOMPARE(w.series.presentedCount(), 2);
    Q_UNUSED(task);
}

// Enter held down: X11 and Wayland send the repeats as presses marked as repeated.
void TestMainWindow::heldEnterIsNoTry() {
    Window w;
    const auto repeat = [&](QWidget* target, Qt::Key key) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, QStringLiteral("\r"), true);
        QApplication::sendEvent(target, &down);
    };
    QTest::keyClicks(w.ui.resultEdit, w.right());
    QTest::keyClick(w.ui.resultEdit, Qt::Key_Return);
    QCOMPARE(w.series.solvedCount(), 1);
    // Held on: neither the next task nor a try, wherever the repeats land.
    for (int i = 0; i < 5; ++i) {
        repeat(w.ui.resultEdit, Qt::Key_Return);
        repeat(&w.window, Qt::Key_Enter);
    }
    QCOMPARE(w.series.tasks().size(), 1u);
    QVERIFY(w.ui.resultEdit->isHidden());
    // A separate press goes on; repeats then judge nothing on the new task.
    QTest::keyClick(w.ui.resultEdit, Qt::Key_Return);
    QCOMPARE(w.series.tasks().size(), 2u);
    for (int i = 0; i < 5; ++i)
        repeat(w.ui.resultEdit, Qt::Key_Return);
    QCOMPARE(w.series.wrongTotal(), 0);
    QCOMPARE(w.dialogs.learnNowShown, 0);
    QCOMPARE(w.ui.messageLabel->text(), QString());
    // A separate press on the empty field still is a try.
    QTest::keyClick(w.ui.resultEdit, Qt::Key_Return);
    QCOMPARE(w.series.wrongTotal(), 1);
}

// Alt+F4 or the window list's close: the series ends as by the close button, with its
// dialog; the window stays until that dialog ends the program.
void TestMainWindow::windowManagerCloseGoesThroughSeriesEnd() {
    Window w;
    w.dialogs.seriesEndChoice = SeriesEndChoice::NewTasks;
    QWidget& widget = w.window;
    QVERIFY(!widget.close());
    QVERIFY(!widget.close()); // asked twice before the course answers: one dialog
    QVERIFY(widget.isVisible());
    QTRY_COMPARE(w.dialogs.seriesEndShown, 1);
    QTest::qWait(0);
    QCOMPARE(w.dialogs.seriesEndShown, 1);
    QCOMPARE(w.sounds, (QStringList{"richtig", "richtig"})); // the close's sound, the new series'
    QVERIFY(widget.isVisible());
    // "Beenden" closes it.
    w.dialogs.seriesEndChoice = SeriesEndChoice::End;
    QVERIFY(!widget.close());
    QTRY_VERIFY(!widget.isVisible());
    QCOMPARE(w.dialogs.seriesEndShown, 2);
}

void TestMainWindow::wrongEntryByKeyboard() {
    Window w;
    // Enter on the empty field is a wrong try.
    QTest::keyClick(w.ui.resultEdit, Qt::Key_Return);
    QCOMPARE(w.series.wrongTotal(), 1);
    QCOMPARE(w.ui.messageLabel->text(),
             QString("Eingabe falsch!   -  Bitte noch mal nachrechnen!"));
    const QFont messageFont = w.ui.messageLabel->font();
    QCOMPARE(messageFont.pixelSize(), 19);
    QVERIFY(!messageFont.bold());
    QCOMPARE(QFontInfo(messageFont).family(), QString("Liberation Sans"));
    // Any key clears the message line, a discarded one too.
    QTest::keyClick(w.ui.resultEdit, Qt::Key_A);
    QCOMPARE(w.ui.messageLabel->text(), QString());
    QTest::keyClicks(w.ui.resultEdit, QString::number(w.series.current()->result + 1));
    QTest::mouseClick(w.ui.enterButton, Qt::LeftButton);
    QCOMPARE(w.ui.messageLabel->text(), QString("Eingabe wieder falsch!   -  Letzte Chance!"));
    QCOMPARE(w.ui.messageLabel->font(), messageFont);
    QCOMPARE(w.ui.resultEdit->text(), QString());
    QVERIFY(!w.ui.enterButton->isEnabled());
    QTest::keyClick(w.ui.resultEdit, Qt::Key_Enter); // the keypad's Enter
    QCOMPARE(w.dialogs.learnNowShown, 1);
    QCOMPARE(w.series.tasks().size(), 2u);
    QCOMPARE(w.sounds, (QStringList{"falsch", "falsch", "falsch"}));
}

void TestMainWindow::paste_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("entry");
    QTest::newRow("digits") << "42"
                            << "142";
    QTest::newRow("letters among digits") << "4a2"
                                          << "1";
    QTest::newRow("minus sign") << "-3"
                                << "1";
    QTest::newRow("blank") << " 3"
                           << "1";
    QTest::newRow("Arabic-Indic digit") << QString::fromUtf8("\u0663") << "1";
    QTest::newRow("too long is cut to six") << "2345678"
                                            << "123456";
}

void TestMainWindow::paste() {
    QFETCH(QString, clipboard);
    Window w;
    QTest::keyClick(w.ui.resultEdit, Qt::Key_1);
    QGuiApplication::clipboard()->setText(clipboard);
    w.ui.resultEdit->paste();
    QTEST(w.ui.resultEdit->text(), "entry");
}

void TestMainWindow::aidNumberEnablesEnter() {
    Window w;
    w.dialogs.taskType = "Addieren und Subtrahieren bis 1000";
    QTest::mouseClick(w.ui.taskTypeButton, Qt::LeftButton);
    QVERIFY(!w.ui.helpButton->isHidden());
    QCOMPARE(w.ui.resultEdit->font().pixelSize(), 56); // 42 points
    QCOMPARE(w.ui.helpButton->y(), w.ui.resultEdit->geometry().bottom() + 1 + 10);
    w.dialogs.aidNumber = 420;
    QTest::mouseClick(w.ui.helpButton, Qt::LeftButton);
    QCOMPARE(w.ui.resultEdit->text(), QString("420"));
    QVERIFY(w.ui.enterButton->isEnabled());
}

// The widest results of a type fit the entry field whole; the field and the buttons below it
// stay where the display size puts them.
void TestMainWindow::resultsOfTheTypeShownWhole_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("pixels"); // of the display size
    QTest::addColumn<QString>("typed");
    QTest::newRow("small times table") << "Kleines Einmaleins" << 72 << "100";
    QTest::newRow("addition to 10000") << "Addieren und Subtrahieren bis 10000" << 48 << "9999";
    QTest::newRow("six digits") << "Multiplizieren bis 1000000" << 48 << "467168";
    QTest::newRow("seven digits") << "Multiplizieren bis 1000000" << 48 << "1000000";
}

void TestMainWindow::resultsOfTheTypeShownWhole() {
    QFETCH(QString, type);
    QFETCH(int, pixels);
    QFETCH(QString, typed);
    Window w;
    w.choose(qPrintable(type));
    QCOMPARE(w.ui.taskLabel->font().pixelSize(), pixels);
    const int height = QFontMetrics(w.ui.taskLabel->font()).height() + 9;
    QCOMPARE(w.ui.resultEdit->geometry(), QRect(408, 200, 145, height));
    QCOMPARE(w.ui.enterButton->y(), 200 + height + 10);
    QTest::keyClicks(w.ui.resultEdit, typed);
    QCOMPARE(w.ui.resultEdit->text(), typed);
    QVERIFY(showsWhole(w.ui.resultEdit));
    // Where the results fit at the display size, they keep it.
    if (typed.size() <= 4)
        QCOMPARE(w.ui.resultEdit->font().pixelSize(), pixels);
    // The solved task shows the result in the field's place, no larger than the field.
    w.setTask(1, typed.toInt());
    QTest::keyClicks(w.ui.resultEdit, typed);
    QTest::keyClick(w.ui.resultEdit, Qt::Key_Return);
    QVERIFY(!w.ui.resultLabel->isHidden());
    QCOMPARE(w.ui.resultLabel->text(), typed);
    QCOMPARE(w.ui.resultLabel->x(), 408);
    QVERIFY(w.ui.resultLabel->geometry().right() <= w.ui.resultEdit->geometry().right());
    const auto baseline = [](QLabel* label) {
        return label->y() + QFontMetrics(label->font()).ascent();
    };
    QCOMPARE(baseline(w.ui.resultLabel), baseline(w.ui.taskLabel));
}

// A number from an aid is not cut to the field's six characters: 7781680 for 922 • 844 =
// 778168 stays wrong. The field's limit holds for typing again with the next try.
void TestMainWindow::longAidNumberTakenWhole() {
    Window w;
    w.choose("Multiplizieren bis 1000 mit zweistelliger Zahl");
    w.setTask(922, 844);
    w.dialogs.aidNumber = 7781680;
    QTest::mouseClick(w.ui.helpButton, Qt::LeftButton);
    QCOMPARE(w.ui.resultEdit->text(), QString("7781680"));
    QTest::keyClick(w.ui.resultEdit, Qt::Key_Return);
    QCOMPARE(w.series.wrongTotal(), 1);
    QCOMPARE(w.series.solvedCount(), 0);
    QTest::keyClicks(w.ui.resultEdit, "7781680");
    QCOMPARE(w.ui.resultEdit->text(), QString("778168"));
}

// "Multiplizieren bis 1000000" reaches 10000 • 100 = 1000000: its seven digits can be typed,
// though no eighth; other types keep six.
void TestMainWindow::sevenDigitResultAnswerable() {
    Window w;
    w.choose("Multiplizieren bis 1000000");
    w.setTask(10000, 100);
    QTest::keyClicks(w.ui.resultEdit, "10000000");
    QCOMPARE(w.ui.resultEdit->text(), QString("1000000"));
    QTest::keyClick(w.ui.resultEdit, Qt::Key_Return);
    QCOMPARE(w.series.solvedCount(), 1);
    w.choose("Großes Einmaleins");
    QTest::keyClicks(w.ui.resultEdit, "1234567");
    QCOMPARE(w.ui.resultEdit->text(), QString("123456"));
}

// Delete, which X11 sends with the character 0x7f, and the shortcuts of the field's context
// menu edit the entry; a paste still takes digits only. A solved task takes none of them.
void TestMainWindow::editingKeys() {
    Window w;
    QTest::keyClicks(w.ui.resultEdit, "12");
    QGuiApplication::clipboard()->setText("34");
    press(w.ui.resultEdit, Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
    QCOMPARE(w.ui.resultEdit->text(), QString("1234"));
    press(w.ui.resultEdit, Qt::Key_Z, Qt::ControlModifier, QString(QChar(0x1a)));
    QCOMPARE(w.ui.resultEdit->text(), QString("12"));
    QGuiApplication::clipboard()->setText("5a");
    press(w.ui.resultEdit, Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
    QCOMPARE(w.ui.resultEdit->text(), QString("12"));

    w.ui.messageLabel->setText("Message");
    QTest::keyClick(w.ui.resultEdit, Qt::Key_Home);
    press(w.ui.resultEdit, Qt::Key_Delete, {}, QString(QChar(0x7f)));
    QCOMPARE(w.ui.resultEdit->text(), QString("2"));
    QCOMPARE(w.ui.messageLabel->text(), QString());
    QCOMPARE(w.series.wrongTotal(), 0);

    // Solved: the hidden field takes nothing, even when a paste reaches it.
    w.ui.resultEdit->clear();
    QTest::keyClicks(w.ui.resultEdit, w.right());
    QTest::keyClick(w.ui.resultEdit, Qt::Key_Return);
    QVERIFY(w.ui.resultEdit->isHidden());
    const QString solvedText = w.ui.resultEdit->text();
    QGuiApplication::clipboard()->setText("9");
    press(w.ui.resultEdit, Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
    QCOMPARE(w.ui.resultEdit->text(), solvedText);
}

void TestMainWindow::shapeFromMask() {
    Window w;
    const QRegion shape = w.window.mask();
    QVERIFY(!shape.isEmpty());
    QVERIFY(shape.contains(QPoint(320, 240)));  // the board
    QVERIFY(shape.contains(QPoint(536, 98)));   // the round opening
    QVERIFY(shape.contains(QPoint(460, 460)));  // the tab
    QVERIFY(shape.contains(QPoint(12, 240)));   // the grip
    QVERIFY(!shape.contains(QPoint(2, 2)));     // outside
    QVERIFY(!shape.contains(QPoint(100, 470))); // beside the tab
    QVERIFY(!shape.contains(QPoint(4, 100)));   // above the grip
    QVERIFY(!shape.contains(QPoint(637, 477)));
    // Exactly the pixels of the picture that are not yellow.
    const QPixmap picture(QStringLiteral(NUMERILO_ASSETS_DIR "/mask.png"));
    const QRegion expected(picture.createMaskFromColor(QColor(255, 255, 0), Qt::MaskInColor));
    QVERIFY((shape ^ expected).isEmpty());
    QVERIFY(!shape.contains(QPoint(0, 0)));
}

void TestMainWindow::dragBackgroundMovesWindow() {
    Window w;
    const QPoint start = w.window.pos();
    // A label does not move the window.
    QTest::mousePress(w.ui.taskTypeLabel, Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseMove(&w.window, QPoint(200, 150));
    QTest::mouseRelease(&w.window, Qt::LeftButton, {}, QPoint(200, 150));
    QCOMPARE(w.window.pos(), start);
    QCOMPARE(w.window.systemMoves, 0);
    // A press and release on the bare background without a movement between: no move at all,
    // so none can outlast the release.
    QTest::mousePress(&w.window, Qt::LeftButton, {}, QPoint(250, 300));
    QTest::mouseRelease(&w.window, Qt::LeftButton, {}, QPoint(250, 300));
    QCOMPARE(w.window.systemMoves, 0);
    QCOMPARE(w.window.pos(), start);
    // The first movement with the button held starts the move; where the window manager
    // refuses it (offscreen), the window follows the mouse itself.
    QTest::mousePress(&w.window, Qt::LeftButton, {}, QPoint(250, 300));
    QCOMPARE(w.window.systemMoves, 0);
    QTest::mouseMove(&w.window, QPoint(280, 320));
    QTest::mouseRelease(&w.window, Qt::LeftButton, {}, QPoint(280, 320));
    QCOMPARE(w.window.systemMoves, 1);
    QCOMPARE(w.window.pos(), start + QPoint(30, 20));
    // Where it moves the window, the window leaves the mouse to it.
    w.window.systemMoveWorks = true;
    const QPoint before = w.window.pos();
    QTest::mousePress(&w.window, Qt::LeftButton, {}, QPoint(250, 300));
    QTest::mouseMove(&w.window, QPoint(270, 330));
    QTest::mouseMove(&w.window, QPoint(280, 340));
    QTest::mouseRelease(&w.window, Qt::LeftButton, {}, QPoint(280, 340));
    QCOMPARE(w.window.systemMoves, 2);
    QCOMPARE(w.window.pos(), before);
}

void TestMainWindow::infoAndOptionsSounds() {
    Window w;
    QStringList order;
    QObject::connect(&w.window, &MainWindow::infoRequested,
                     [&] { order << "info after " + w.sounds.join(','); });
    QObject::connect(&w.window, &MainWindow::optionsRequested,
                     [&] { order << "options after " + w.sounds.join(','); });
    QObject::connect(&w.window, &MainWindow::learningStateRequested,
                     [&] { order << "learning state after " + w.sounds.join(','); });
    QTest::mouseClick(w.ui.infoButton, Qt::LeftButton);
    QTest::mouseClick(w.ui.optionsButton, Qt::LeftButton);
    QTest::mouseClick(w.ui.learningStateButton, Qt::LeftButton);
    QCOMPARE(order, (QStringList{"info after falsch", "options after falsch,richtig",
                                 "learning state after falsch,richtig,richtig"}));
}

void TestMainWindow::typeLabelChoosesType() {
    Window w;
    w.dialogs.taskType = "Großes Einmaleins";
    QTest::mouseClick(w.ui.taskTypeLabel, Qt::LeftButton);
    QCOMPARE(w.ui.taskTypeLabel->text(), QString("Großes Einmaleins"));
    QCOMPARE(w.sounds, (QStringList{"richtig", "richtig"}));
    QVERIFY(!w.ui.helpButton->isHidden());
}

QTEST_MAIN(TestMainWindow)
#include "tst_MainWindow.moc"

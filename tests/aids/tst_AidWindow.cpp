// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The aid window for each of the three aids, offscreen: each keeps its own layout, keys and
// clicks reach the grid model, the laughing face follows the result row, the close check keeps
// or closes the window, and run returns the number of the result cells only when the window
// was left with " Zurück".

#include "aids/AidGridView.h"
#include "aids/AidRunner.h"
#include "aids/AidWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

using namespace numerilo;

namespace {

// Records what one modal question box showed, so a test can assert afterwards whether a question
// came up and how it looked.
struct Question {
    // Stays false when no box appeared. Tests arm a poll even where no question is expected and
    // then assert that this flag is still false.
    bool asked = false;
    QString caption;
    QString text;
    QStringList buttons;
    bool questionIcon = false;
};

// Waits (while window lives) for the next modal question box and answers it with the button
// whose text is answer, or with the Escape key for "Esc"; what the box showed lands in question.
void answerQuestion(QObject* window, const QString& answer, Question* question) {
    // The poll is parented to the window, so an unanswered poll dies with the window instead of
    // outliving the test.
    auto* poll = new QTimer(window);
    QObject::connect(poll, &QTimer::timeout, window, [=] {
        // Until the box is on screen there is no active modal widget. The poll just tries again 10
        // ms later.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // The poll answers one box only and then deletes itself. A second question needs a second
        // answerQuestion call, as closeCheckYesThenNo makes.
        poll->stop();
        poll->deleteLater();
        question->asked = true;
        question->caption = box->windowTitle();
        question->text = box->text();
        question->questionIcon = box->icon() == QMessageBox::Question;
        // Every button text is noted, not just the matching one. The click is queued with a zero
        // timer, so it runs from the box's own event loop after this slot has returned.
        for (QAbstractButton* button : box->buttons()) {
            question->buttons << button->text();
            if (button->text() == answer)
                QTimer::singleShot(0, button, &QAbstractButton::click);
        }
        // "Esc" matches no button text, so the box gets an Escape key press instead. This is also
        // queued through the event loop.
        if (answer == "Esc")
            QTimer::singleShot(0, box, [box] { QTest::keyClick(box, Qt::Key_Escape); });
    });
    poll->start(10);
}

// Runs window->run() while steps works the open window; returns what run returned.
// A window that steps leave open (a failed check returns early) is closed with "Nein".
std::optional<int> run(AidWindow* window, std::function<void(AidWindow*)> steps) {
    // The zero timer fires only once window->run() spins events, so steps works the window while
    // run is still waiting for it to close. If the window never becomes active, steps is skipped.
    QTimer::singleShot(0, window, [=] {
        if (QTest::qWaitForWindowActive(window))
            steps(window);
        // A failed QCOMPARE returns early from steps and leaves the window open. Closing it here
        // runs the close check, which may ask. The Question is static because the poll keeps its
        // address after this lambda has returned.
        if (window->isVisible()) {
            static Question ignored;
            answerQuestion(window, "Nein", &ignored);
            window->close();
        }
    });
    return window->run();
}

// Looks the grid control up by its object name. Every helper below goes through it to reach the
// cell editor and cell rectangles.
AidGridView* grid(QWidget* window) {
    return window->findChild<AidGridView*>("gridView");
}

// Sends keys to the cell editor in a small key language: '#' Return, '~' Backspace, 'X' Delete,
// '^' Up, 'v' Down, '<' Left, '>' Right, 'T' Tab. Any other character is sent as its Latin-1 key,
// so those letters can never be typed as themselves.
void type(QWidget* window, const QString& keys) {
    QLineEdit* editor = grid(window)->editor();
    for (const QChar key : keys) {
        if (key == '#')
            QTest::keyClick(editor, Qt::Key_Return);
        else if (key == '~')
            QTest::keyClick(editor, Qt::Key_Backspace);
        else if (key == 'X')
            QTest::keyClick(editor, Qt::Key_Delete);
        else if (key == '^')
            QTest::keyClick(editor, Qt::Key_Up);
        else if (key == 'v')
            QTest::keyClick(editor, Qt::Key_Down);
        else if (key == '<')
            QTest::keyClick(editor, Qt::Key_Left);
        else if (key == '>')
            QTest::keyClick(editor, Qt::Key_Right);
        else if (key == 'T')
            QTest::keyClick(editor, Qt::Key_Tab);
        else
            QTest::keyClick(editor, key.toLatin1());
    }
}

// Clicks the middle of the cell's rectangle in the grid's own coordinates, so the click goes
// through the view's hit test.
void clickCell(QWidget* window, int col, int row) {
    AidGridView* view = grid(window);
    QTest::mouseClick(view, Qt::LeftButton, {}, view->cellRect(col, row).center());
}

// click() runs synchronously, so a close question that follows is answered before this returns.
// That is why tests can check isVisible() right after it.
void clickBack(QWidget* window) {
    window->findChild<QAbstractButton*>("backButton")->click();
}

// A sound player that notes the names of the sounds it plays.
std::function<void(Sound)> recordInto(QStringList& sounds) {
    // The list is captured by reference, so it must outlive the window that plays through this
    // function. The name comes as a string_view and is converted with its explicit size.
    return [&sounds](Sound sound) {
        const std::string_view name = soundName(sound);
        sounds << QString::fromUtf8(name.data(), qsizetype(name.size()));
    };
}

} // namespace

// Each slot builds its own AidWindow and drives it through run() above. The first and last fetch
// or grab happen inside the steps lambda, and the asserts come after the window has closed.
class TestAidWindow : public QObject {
    Q_OBJECT
private slots:
    // The grid asks for Arial and Courier New by name. The substitutions let those requests render
    // with the metric-compatible Liberation fonts where the original fonts are missing.
    void initTestCase() {
        QFont::insertSubstitution("Arial", "Liberation Sans");
        QFont::insertSubstitution("Courier New", "Liberation Mono");
    }

    // Each aid in its own layout: working the task right and leaving with " Zurück" asks
    // nothing, and the number comes back.
    void workAndReturn_data() {
        // One row per layout. The geometry columns pin each widget's rectangle in pixels for the
        // fixed 622 by 436 window.
        QTest::addColumn<int>("aid");
        QTest::addColumn<int>("operand1");
        QTest::addColumn<int>("operand2");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("task");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QRect>("gridRect"); // in the frame
        QTest::addColumn<QString>("gridFont");
        QTest::addColumn<int>("gridFontPixels");
        QTest::addColumn<QString>("hint"); // its first line
        QTest::addColumn<int>("hintTop");
        QTest::addColumn<int>("backTop");
        // Addition and subtraction share Aid::Addition and this grid rectangle. Only the sign
        // passed to the window changes the title and task.
        const QRect additionGrid(160, 104, 393, 201);
        // 347 + 85 = 432. The cursor starts in the units column and steps left after each digit,
        // so keys "234" put 2, 3 and 4 into columns 5, 4 and 3, and the row reads 432.
        QTest::newRow("addition")
            << int(Aid::Addition) << 347 << 85 << "+"
            << "234"
            << "Hilfsmittel:   Schriftliche Addition"
            << "Aufgabe:  347 + 85 = ?" << 432 << additionGrid << "Courier New" << 19
            << "Löse schwierige Aufgaben durch schriftliches Addieren oder Subtrahieren." << 346
            << 388;
        // 503 - 178 = 325, entered units first as "523". The subtraction has its own title but the
        // addition layout.
        QTest::newRow("subtraction")
            << int(Aid::Addition) << 503 << 178 << "-"
            << "523"
            << "Hilfsmittel:   Schriftliche Subtraktion"
            << "Aufgabe:  503 - 178 = ?" << 325 << additionGrid << "Courier New" << 19
            << "Löse schwierige Aufgaben durch schriftliches Addieren oder Subtrahieren." << 346
            << 388;
        // 12 • 15 = 180. "vvv" first moves the cursor down three rows to the result row, then
        // "081" fills it from the units leftwards.
        QTest::newRow("multiplication")
            << int(Aid::Multiplication) << 12 << 15 << "\u2022"
            << "vvv081"
            << "Hilfsmittel:   Schriftliche Multiplikation"
            << "Aufgabe:  12 \u2022 15 = ?" << 180 << QRect(144, 104, 361, 209) << "Courier New"
            << 19 << "Löse schwierige Aufgaben durch schriftliches Multiplizieren." << 338 << 383;
        // The division grid is larger and uses Arial at 12 pixels. Its hint and back button sit at
        // their own heights, and "13" reads as 156 : 12 = 13.
        QTest::newRow("division") << int(Aid::Division) << 156 << 12 << ":"
                                  << "13"
                                  << "Hilfsmittel:   Schriftliche Division"
                                  << "Aufgabe:  156 : 12 = ?" << 13 << QRect(72, 88, 513, 257)
                                  << "Arial" << 12
                                  << "Löse schwierige Aufgaben durch schriftliches Dividieren."
                                  << 354 << 388;
    }
    void workAndReturn() {
        QFETCH(int, aid);
        QFETCH(int, operand1);
        QFETCH(int, operand2);
        QFETCH(QString, sign);
        QFETCH(QString, keys);
        QFETCH(QString, title);
        QFETCH(QString, task);
        QFETCH(int, expected);
        QFETCH(QRect, gridRect);
        QFETCH(QString, gridFont);
        QFETCH(int, gridFontPixels);
        QFETCH(QString, hint);
        QFETCH(int, hintTop);
        QFETCH(int, backTop);
        // The aid arrives as an int through the data table and is cast back. The sign goes in as a
        // std::string.
        AidWindow window(static_cast<Aid>(aid), operand1, operand2, sign.toStdString());
        QStringList sounds;
        window.setSoundPlayer(recordInto(sounds));
        Question question;
        // Both flags start at the opposite of what is asserted, so the test fails if steps never
        // ran, for example when the window never became active.
        bool faceBefore = true;
        bool faceAfter = false;
        const std::optional<int> result = run(&window, [&](AidWindow* w) {
            QCOMPARE(w->findChild<QLabel*>("titleLabel")->text(), title);
            const auto* taskLabel = w->findChild<QLabel*>("taskLabel");
            QCOMPARE(taskLabel->text(), task);
            // Read in words: no sign of the task reaches the screen reader.
            const QString said = taskLabel->accessibleName();
            // mid(9) skips "Aufgabe: ", whose own colon would otherwise match. The rest may
            // contain none of •, :, +, = or -.
            QVERIFY2(said.startsWith(QLatin1String("Aufgabe: ")) &&
                         !said.mid(9).contains(QRegularExpression(QStringLiteral("[\u2022:+=-]"))),
                     qPrintable(said));
            QCOMPARE(w->size(), QSize(622, 436));
            QCOMPARE(grid(w)->geometry(), gridRect);
            QCOMPARE(grid(w)->editor()->font().family(), gridFont);
            QCOMPARE(grid(w)->editor()->font().pixelSize(), gridFontPixels);
            const auto* hintLabel = w->findChild<QLabel*>("hintLabel");
            QCOMPARE(hintLabel->geometry(), QRect(16, hintTop, 440, 28));
            QCOMPARE(hintLabel->text(),
                     hint + "\nBenutze die Rechenkästchen am Bildschirm oder ein Blatt Papier "
                            "neben dem Computer.");
            QCOMPARE(w->findChild<QWidget*>("backButton")->geometry(),
                     QRect(239, backTop, 140, 41));
            // The editor must hold the focus from the start, or the typed keys would not reach the
            // grid.
            QVERIFY(grid(w)->editor()->hasFocus());
            faceBefore = w->findChild<QLabel*>("faceLabel")->isVisible();
            type(w, keys);
            faceAfter = w->findChild<QLabel*>("faceLabel")->isVisible();
            // Armed only as a guard. If a question did appear, it is answered "Nein" so the test
            // cannot hang, and question.asked reports it.
            answerQuestion(w, "Nein", &question); // must not be needed
            clickBack(w);
        });
        QVERIFY(!faceBefore);
        QVERIFY(faceAfter);
        QVERIFY(!question.asked);
        QCOMPARE(result, std::optional<int>(expected));
        QVERIFY(!sounds.contains("falsch"));
        // Every key press, arrows included, plays exactly one sound. With "falsch" absent, each
        // key was accepted.
        QCOMPARE(sounds.size(), keys.size());
    }

    // A wrong result row: "falsch", then the question; Yes keeps the window open with every
    // entry, No closes it and run returns the row's number.
    void closeCheckYesThenNo() {
        // Typing "134" gives 431 instead of 432, a wrong result row.
        AidWindow window(Aid::Addition, 347, 85, "+");
        QStringList sounds;
        window.setSoundPlayer(recordInto(sounds));
        Question first;
        Question second;
        bool openAfterYes = false;
        QString rowAfterYes;
        const std::optional<int> result = run(&window, [&](AidWindow* w) {
            type(w, "134");
            // Clearing here leaves only the sounds played by the back click.
            sounds.clear();
            answerQuestion(w, "Ja", &first);
            // "Ja" keeps the window open. The next lines read the result row to show the entries
            // survived the question.
            clickBack(w);
            openAfterYes = w->isVisible();
            // Empty cells add empty strings, so "431" means exactly the three typed digits are
            // still in row 4.
            for (int col = 1; col <= 5; ++col)
                rowAfterYes += QString::fromStdString(w->grid()->cell(col, 4));
            QCOMPARE(sounds, QStringList({"falsch"}));
            // The second back click asks again. "Nein" now lets the window close with the row's
            // number.
            answerQuestion(w, "Nein", &second);
            clickBack(w);
        });
        QVERIFY(first.asked);
        QCOMPARE(first.caption, "Numerilo");
        QCOMPARE(first.text, "Warnung:\n\nDein Ergebnis k\u00f6nnte falsch sein!\n\n"
                             "M\u00f6chtest du die Rechnung noch einmal pr\u00fcfen?");
        QCOMPARE(first.buttons.size(), 2);
        QVERIFY(first.buttons.contains("Ja") && first.buttons.contains("Nein"));
        QVERIFY(first.questionIcon);
        QVERIFY(openAfterYes);
        QCOMPARE(rowAfterYes, "431");
        QVERIFY(second.asked);
        QCOMPARE(result, std::optional<int>(431));
        QCOMPARE(window.enteredResult(), 431);
    }

    // Leaving an empty result row with " Zurück" asks, then returns 0.
    void closeCheckEmptyRow() {
        // Nothing is typed, so the multiplication's result row stays empty. Leaving it still asks
        // the question, and the empty row is returned as 0, not as no number.
        AidWindow window(Aid::Multiplication, 12, 15, "\u2022");
        Question question;
        const std::optional<int> result = run(&window, [&](AidWindow* w) {
            answerQuestion(w, "Nein", &question);
            clickBack(w);
        });
        QVERIFY(question.asked);
        QCOMPARE(result, std::optional<int>(0));
    }

    // Closing any other way runs the same check but returns no number.
    void closeOtherwise_data() {
        // 156 : 12 = 13, so "13" passes the check without a question while "12" makes it ask.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("asks");
        QTest::newRow("right row, no question") << "13" << false;
        QTest::newRow("wrong row, question") << "12" << true;
    }
    void closeOtherwise() {
        QFETCH(QString, keys);
        QFETCH(bool, asks);
        AidWindow window(Aid::Division, 156, 12, ":");
        Question question;
        const std::optional<int> result = run(&window, [&](AidWindow* w) {
            type(w, keys);
            if (asks)
                answerQuestion(w, "Nein", &question);
            // close() bypasses the back button. run returns nullopt either way, although
            // enteredResult still holds the row.
            w->close();
        });
        QCOMPARE(question.asked, asks);
        QCOMPARE(result, std::nullopt);
        QCOMPARE(window.enteredResult(), asks ? 12 : 13);
    }

    // Escape is a refused character, not a way out.
    void escapeStaysOpen() {
        // 1 + 2 = 3, so typing "3" makes the row right and the back click needs no question.
        AidWindow window(Aid::Addition, 1, 2, "+");
        QStringList sounds;
        window.setSoundPlayer(recordInto(sounds));
        bool open = false;
        const std::optional<int> result = run(&window, [&](AidWindow* w) {
            QTest::keyClick(grid(w)->editor(), Qt::Key_Escape);
            open = w->isVisible();
            type(w, "3");
            clickBack(w);
        });
        QVERIFY(open);
        // The first sound comes from the refused Escape. The accepted "3" follows it.
        QCOMPARE(sounds.first(), "falsch");
        QCOMPARE(result, std::optional<int>(3));
    }

    // Clicks, arrows and Tab reach the move check; the editor follows the cursor.
    void clicksAndTabs() {
        Question question;
        AidWindow add(Aid::Addition, 347, 85, "+");
        QStringList sounds;
        add.setSoundPlayer(recordInto(sounds));
        run(&add, [&](AidWindow* w) {
            // Row 0 holds headings, so the click is refused and the cursor stays in column 5,
            // where it starts.
            clickCell(w, 3, 0); // a heading: refused
            QCOMPARE(w->grid()->cursorCol(), 5);
            clickCell(w, 2, 3); // a carry cell
            QCOMPARE(w->grid()->cursorRow(), 3);
            // The editor is moved onto the clicked cell, so it covers exactly the new cursor cell.
            QCOMPARE(grid(w)->editor()->geometry(), grid(w)->cellRect(2, 3));
            // In the addition grid Tab moves one column right, here from 2 to 3, without the
            // editor losing focus.
            type(w, "T"); // Tab moves in this grid
            QCOMPARE(w->grid()->cursorCol(), 3);
            QVERIFY(grid(w)->editor()->hasFocus());
            type(w, "v234");                          // column 3 downwards, then leftwards
            // The empty columns 4 and 5 count as zero digits, which turns 4, 3, 2 into 43200.
            QCOMPARE(w->grid()->readResult(), 43200); // 4, 3, 2 in columns 1 to 3
            answerQuestion(w, "Nein", &question);
            clickBack(w);
        });
        // Only the first four sounds are pinned: the refused heading click gives "falsch", and the
        // accepted moves after it give "richtig".
        QCOMPARE(sounds.mid(0, 4), QStringList({"falsch", "richtig", "richtig", "richtig"}));

        // In the multiplication grid the cursor starts in column 4 and Tab leaves it there.
        AidWindow mult(Aid::Multiplication, 12, 15, "\u2022");
        run(&mult, [&](AidWindow* w) {
            type(w, "T"); // Tab does not move here, nor takes the focus away
            QCOMPARE(w->grid()->cursorCol(), 4);
            QVERIFY(grid(w)->editor()->hasFocus());
            answerQuestion(w, "Nein", &question);
            clickBack(w);
        });
    }

    // Delete in the division grid clears the column downwards; the editor shows the empty cell.
    void divisionDelete() {
        Question question;
        AidWindow window(Aid::Division, 156, 12, ":");
        QStringList sounds;
        window.setSoundPlayer(recordInto(sounds));
        run(&window, [&](AidWindow* w) {
            // Fills 1 and 5 into column 1, rows 1 and 2, then returns to the top one so Delete has
            // a filled column below it.
            clickCell(w, 1, 1);
            type(w, "1");
            clickCell(w, 1, 2);
            type(w, "5");
            clickCell(w, 1, 1);
            sounds.clear();
            type(w, "X");
            // Clearing is an accepted move, so it plays "richtig" rather than "falsch".
            QCOMPARE(sounds, QStringList({"richtig"}));
            QVERIFY(w->grid()->cell(1, 1).empty());
            QVERIFY(w->grid()->cell(1, 2).empty());
            QCOMPARE(grid(w)->editor()->text(), QString());
            QCOMPARE(w->grid()->cursorCol(), 1);
            type(w, "v~"); // Backspace clears, then steps left
            QCOMPARE(w->grid()->cursorCol(), 0);
            // All twelve rows fit the control: the task row stays in sight down to the last.
            type(w, "vvvvvvvvvvvv");
            QCOMPARE(w->grid()->cursorRow(), 11);
            // topRow staying 0 shows the grid never scrolled, even with the cursor in row 11.
            QCOMPARE(grid(w)->topRow(), 0);
            QVERIFY(grid(w)->rect().contains(grid(w)->cellRect(0, 0)));
            QVERIFY(grid(w)->rect().contains(grid(w)->editor()->geometry()));
            // and the control ends above the hint.
            QVERIFY(grid(w)->geometry().bottom() < w->findChild<QLabel*>("hintLabel")->y());
            answerQuestion(w, "Nein", &question);
            clickBack(w);
        });
    }

    // The laughing face goes as soon as a key empties a result cell, Delete included.
    void faceAfterDelete_data() {
        // Each row makes the result right, then deletes one of its digits, and states what the row
        // reads afterwards.
        QTest::addColumn<int>("aid");
        QTest::addColumn<int>("operand1");
        QTest::addColumn<int>("operand2");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QString>("right"); // keys that make the result right
        QTest::addColumn<QString>("wrong"); // then keys that delete a digit of it
        QTest::addColumn<int>("reads");
        // 965 - 780 = 185, typed as "581" into columns 5, 4 and 3. ">>>" walks back from column 2
        // to column 5, and Delete there leaves 180.
        QTest::newRow("addition, units") << int(Aid::Addition) << 965 << 780 << "-"
                                         << "581"
                                         << ">>>X" << 180;
        // 189 : 3 = 63, typed as "063". The two Left presses reach the 6, and with it deleted the
        // row reads 3.
        QTest::newRow("division, the 6 of 063") << int(Aid::Division) << 189 << 3 << ":"
                                                << "063"
                                                << "<<X" << 3;
    }
    void faceAfterDelete() {
        QFETCH(int, aid);
        QFETCH(int, operand1);
        QFETCH(int, operand2);
        QFETCH(QString, sign);
        QFETCH(QString, right);
        QFETCH(QString, wrong);
        QFETCH(int, reads);
        AidWindow window(static_cast<Aid>(aid), operand1, operand2, sign.toStdString());
        bool faceWhenRight = false;
        bool faceAfterDelete = true;
        // No answer is armed here. The row is wrong after the delete, so run's own cleanup answers
        // the close question with "Nein".
        run(&window, [&](AidWindow* w) {
            type(w, right);
            faceWhenRight = w->findChild<QLabel*>("faceLabel")->isVisible();
            type(w, wrong);
            faceAfterDelete = w->findChild<QLabel*>("faceLabel")->isVisible();
            QCOMPARE(w->grid()->readResult(), reads);
        });
        QVERIFY(faceWhenRight);
        QVERIFY(!faceAfterDelete);
    }

    // Escape in the question keeps checking, as "Ja" does: the window stays open.
    void escapeInTheQuestionKeepsChecking() {
        // The same wrong "134" as in closeCheckYesThenNo, but the first question is dismissed with
        // Escape instead of a button.
        AidWindow window(Aid::Addition, 347, 85, "+");
        Question question;
        bool open = false;
        const std::optional<int> result = run(&window, [&](AidWindow* w) {
            type(w, "134");
            answerQuestion(w, "Esc", &question);
            clickBack(w);
            open = w->isVisible();
            QCOMPARE(w->grid()->readResult(), 431);
            // The same Question is reused. Only asked is checked, and that was already set by the
            // first box.
            answerQuestion(w, "Nein", &question);
            clickBack(w);
        });
        QVERIFY(question.asked);
        QVERIFY(open);
        QCOMPARE(result, std::optional<int>(431)); // left afterwards with "Nein"
    }

    // The aid opens centred over the window it belongs to.
    void centredOverItsParent() {
        // Without a frame, the main window's frame geometry equals its set geometry, 192,144 by
        // 640×480, so both centres can be compared directly.
        QWidget main;
        main.setWindowFlags(Qt::FramelessWindowHint);
        main.setGeometry(192, 144, 640, 480);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        // Passing main as the parent is what the centring is measured against.
        AidWindow window(Aid::Multiplication, 12, 15, "\u2022", &main);
        QRect shown;
        run(&window, [&](AidWindow* w) { shown = w->frameGeometry(); });
        QCOMPARE(shown.size(), QSize(622, 436));
        QCOMPARE(shown.center(), main.frameGeometry().center());
    }

    // The cursor cell is tinted and framed alike in all three grids, wherever it stands, and
    // the cell editor's context menu uses the normal menu font, not the grid's.
    void cursorCellAndMenuLook_data() {
        QTest::addColumn<int>("aid");
        QTest::addColumn<QString>("keys");
        QTest::newRow("addition, result row") << int(Aid::Addition) << "";
        QTest::newRow("addition, carry row") << int(Aid::Addition) << "^";
        QTest::newRow("multiplication") << int(Aid::Multiplication) << "";
        QTest::newRow("division") << int(Aid::Division) << "";
        QTest::newRow("division, lower row") << int(Aid::Division) << "vvv";
    }
    void cursorCellAndMenuLook() {
        QFETCH(int, aid);
        QFETCH(QString, keys);
        // The same operands serve every aid here. Only where the cursor cell sits and how it is
        // drawn are checked.
        AidWindow window(static_cast<Aid>(aid), 347, 85, "+");
        QImage image;
        QRect cell;
        QRect neighbour;
        QFont menuFont;
        bool menuShown = false;
        Question question;
        run(&window, [&](AidWindow* w) {
            type(w, keys);
            AidGridView* view = grid(w);
            const int col = w->grid()->cursorCol();
            const int row = w->grid()->cursorRow();
            cell = view->cellRect(col, row);
            // The cell to the left serves to show that neither the tint nor the frame spills
            // beyond the cursor cell.
            neighbour = view->cellRect(col - 1, row);
            QCOMPARE(view->editor()->geometry(), cell);
            // The grab happens before the context menu opens, so the menu is not in the image.
            image = view->grab().toImage();
            QLineEdit* editor = view->editor();
            // A keyboard context menu event is sent straight to the editor. The menu is then
            // looked up as the editor's child. If none is found, menuShown stays false and the
            // check after run fails.
            QContextMenuEvent event(QContextMenuEvent::Keyboard, editor->rect().center(),
                                    editor->mapToGlobal(editor->rect().center()));
            QApplication::sendEvent(editor, &event);
            if (auto* menu = editor->findChild<QMenu*>()) {
                menuShown = menu->isVisible();
                menuFont = menu->font();
                menu->close();
            }
            answerQuestion(w, "Nein", &question);
        });
        QVERIFY(menuShown);
        // The reference is the application's font for QMenu. Family, point size and pixel size
        // must all match it.
        const QFont normal = QApplication::font("QMenu");
        QCOMPARE(menuFont.family(), normal.family());
        QCOMPARE(menuFont.pointSizeF(), normal.pointSizeF());
        QCOMPARE(menuFont.pixelSize(), normal.pixelSize());
        const QColor frame(0, 0, 128);
        const QColor tint(192, 192, 192);
        // Frame pixels are probed on all four edges, at the cell's middle. The tint is probed
        // three pixels in from the top-left corner.
        QCOMPARE(image.pixelColor(cell.left(), cell.center().y()), frame);
        QCOMPARE(image.pixelColor(cell.right(), cell.center().y()), frame);
        QCOMPARE(image.pixelColor(cell.center().x(), cell.top() + 1), frame);
        QCOMPARE(image.pixelColor(cell.center().x(), cell.bottom()), frame);
        QCOMPARE(image.pixelColor(cell.left() + 3, cell.top() + 3), tint);
        QVERIFY(image.pixelColor(neighbour.center()) != tint);
        QVERIFY(image.pixelColor(neighbour.left() + 1, neighbour.center().y()) != frame);
    }

    // A paste into the cell editor keeps one character, and a letter reads as 0.
    void editorPaste() {
        // After "vvv" the cursor stands in the result row at column 4, the cell read back below.
        Question question;
        AidWindow window(Aid::Multiplication, 12, 15, "\u2022");
        run(&window, [&](AidWindow* w) {
            type(w, "vvv");
            QLineEdit* editor = grid(w)->editor();
            editor->selectAll();
            // insert() over a full selection replaces the text as a paste would. Of "180", only
            // the leading "1" survives in cell (4, 4).
            editor->insert("180"); // as a paste does
            QCOMPARE(QString::fromStdString(w->grid()->cell(4, 4)), "1");
            QCOMPARE(editor->text(), "1");
            QCOMPARE(w->grid()->readResult(), 1);
            answerQuestion(w, "Nein", &question);
            clickBack(w);
        });
        QCOMPARE(window.enteredResult(), 1);
    }

    // The grid control paints what the model's styles say.
    void painting() {
        Question question;
        AidWindow window(Aid::Addition, 347, 85, "+");
        run(&window, [&](AidWindow* w) {
            AidGridView* view = grid(w);
            const QImage image = view->grab().toImage();
            // Cell (1, 4) lies in the addition's result row, and (1, 3) in its carry row.
            const QRect result = view->cellRect(1, 4);
            QCOMPARE(image.pixelColor(result.center()), QColor(255, 255, 0));
            const QRect carry = view->cellRect(1, 3);
            QCOMPARE(image.pixelColor(carry.center()), QColor(Qt::white));
            // The carry cell is white inside with a black line along its bottom edge, while its
            // top stays white.
            QCOMPARE(image.pixelColor(carry.left() + 2, carry.bottom()), QColor(Qt::black));
            QCOMPARE(image.pixelColor(carry.left() + 2, carry.top() + 2), QColor(Qt::white));
            const QRect heading = view->cellRect(0, 0);
            QCOMPARE(image.pixelColor(heading.left() + 2, heading.bottom() - 2), QColor(Qt::black));
            // One pixel right of the heading's cell lies the grid line, which must be painted in
            // the view's grid line colour.
            QCOMPARE(image.pixelColor(heading.right() + 1, heading.top() + 5),
                     QColor(AidGridView::kGridLineColor));
            // The digit 7 of 347 puts dark pixels into its cell.
            const QRect seven = view->cellRect(5, 1);
            // Counting pixels darker than lightness 100 checks that a glyph was drawn without
            // relying on the exact font rendering.
            int dark = 0;
            for (int y = seven.top(); y <= seven.bottom(); ++y)
                for (int x = seven.left(); x <= seven.right(); ++x)
                    dark += image.pixelColor(x, y).lightness() < 100;
            QVERIFY(dark > 10);
            answerQuestion(w, "Nein", &question);
            clickBack(w);
        });
    }

    void runAidOpensTheRightWindow_data() {
        QTest::addColumn<int>("aid");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("expected");
        // The task is always 6 and 2: 6 + 2 = 8, 6 • 2 = 12 typed as "vv21", and 6 : 2 = 3.
        QTest::newRow("add") << int(Aid::Addition) << "+"
                             << "Hilfsmittel:   Schriftliche Addition"
                             << "8" << 8;
        QTest::newRow("mult") << int(Aid::Multiplication) << "\u2022"
                              << "Hilfsmittel:   Schriftliche Multiplikation"
                              << "vv21" << 12;
        QTest::newRow("div") << int(Aid::Division) << ":"
                             << "Hilfsmittel:   Schriftliche Division"
                             << "3" << 3;
    }
    void runAidOpensTheRightWindow() {
        QFETCH(int, aid);
        QFETCH(QString, sign);
        QFETCH(QString, title);
        QFETCH(QString, keys);
        QFETCH(int, expected);
        std::optional<Aid> seen;
        QString seenTitle;
        QString seenTask;
        QStringList sounds;
        // This zero timer has no context object. It fires inside runAid's modal loop and finds the
        // window it opened as the active modal widget.
        QTimer::singleShot(0, [&] {
            auto* window = qobject_cast<AidWindow*>(QApplication::activeModalWidget());
            if (!window)
                return;
            seen = window->aid();
            seenTitle = window->findChild<QLabel*>("titleLabel")->text();
            seenTask = window->findChild<QLabel*>("taskLabel")->text();
            // Clicking cell (0, 0) is refused, which produces the "falsch" asserted as the first
            // sound.
            clickCell(window, 0, 0); // always part of the task: refused
            type(window, keys);
            clickBack(window);
        });
        // runAid gets no parent and the recording player. It creates the window itself and returns
        // what the window's run returned.
        const std::optional<int> result =
            runAid(static_cast<Aid>(aid), 6, 2, sign.toStdString(), nullptr, recordInto(sounds));
        QCOMPARE(seen, std::optional(static_cast<Aid>(aid)));
        QCOMPARE(seenTitle, title);
        QCOMPARE(seenTask, "Aufgabe:  6 " + sign + " 2 = ?");
        QCOMPARE(result, std::optional<int>(expected));
        QCOMPARE(sounds.first(), "falsch");
        for (QWidget* widget : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<AidWindow*>(widget)); // the window is gone
    }
};

// QTEST_MAIN supplies main(). It creates the QApplication and runs each private slot, once per
// data row where a _data slot exists.
QTEST_MAIN(TestAidWindow)
#include "tst_AidWindow.moc"

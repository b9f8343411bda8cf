// The three aid windows, offscreen: keys and clicks reach the grid model, the laughing face
// follows the result row, the close check keeps or closes the window, and Execute returns the
// number of the result cells only when the window was left with " Zurück".

#include "aids/AidGridView.h"
#include "aids/AidWindows.h"
#include "aids/fHelpAdd.h"
#include "aids/fHilfsmittelDiv.h"
#include "aids/fHilfsmittelMult.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace numerilo;

namespace {

// Records what a question box showed: whether one appeared at all, its caption and text, the texts
// of all its buttons, and whether it carried the question icon.
struct TQuestion {
    bool asked = false;
    QString caption;
    QString text;
    QStringList buttons;
    bool questionIcon = false;
};

// Waits (while window lives) for the next modal question box and answers it with the button
// whose text is answer; what the box showed lands in question.
void AnswerQuestion(QObject* window, const QString& answer, TQuestion* question) {
    // The box is opened by the code under test, so no handle to it is at hand; a timer parented to
    // the window keeps polling for the active modal widget, fires inside whatever event loop is
    // running, and dies with the window if no box ever comes.
    auto* poll = new QTimer(window);
    QObject::connect(poll, &QTimer::timeout, window, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Stopping at the first box found means one call answers one question only; deleteLater is
        // used because the timer is still inside its own timeout slot.
        poll->stop();
        poll->deleteLater();
        question->asked = true;
        question->caption = box->windowTitle();
        question->text = box->text();
        question->questionIcon = box->icon() == QMessageBox::Question;
        // Every button text is recorded, and the one matching answer is clicked from a zero-delay
        // single shot, so the click lands after this slot returns. If no text matches, nothing is
        // clicked and the box stays open.
        for (QAbstractButton* button : box->buttons()) {
            question->buttons << button->text();
            if (button->text() == answer)
                QTimer::singleShot(0, button, &QAbstractButton::click);
        }
    });
    poll->start(10);
}

// Runs window->Execute() while steps works the open window; returns what Execute returned.
// A window that steps leave open (a failed check returns early) is closed with "Nein".
int Run(TAidDialog* window, std::function<void(TAidDialog*)> steps) {
    // The zero-delay shot only runs once Execute has entered its event loop; steps run only if the
    // window became active in time. A failing QCOMPARE or QVERIFY inside steps returns from it
    // early, which is why the window may still be open below.
    QTimer::singleShot(0, window, [=] {
        if (QTest::qWaitForWindowActive(window))
            steps(window);
        if (window->isVisible()) {
            // Static so the pointer handed to the poll stays valid after this lambda ends;
            // whatever the box showed is thrown away.
            static TQuestion ignored;
            AnswerQuestion(window, "Nein", &ignored);
            window->close();
        }
    });
    return window->Execute();
}

// Looks the grid control up by its object name "sg"; the result is null if no such child exists.
TAidGridView* Grid(QWidget* window) {
    return window->findChild<TAidGridView*>("sg");
}

// Every key goes to the grid's cell editor, not the grid itself. The marks map to keys: # Return,
// ~ Backspace, X Delete, ^ Up, v Down, < Left, > Right, T Tab; so the letters X, T and v can never
// be typed literally, and every other character is sent as its Latin-1 key.
void Type(QWidget* window, const QString& keys) {
    QLineEdit* editor = Grid(window)->Editor();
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

// Clicks the centre of the cell's rectangle, which is in the grid control's own coordinates.
void ClickCell(QWidget* window, int col, int row) {
    TAidGridView* sg = Grid(window);
    QTest::mouseClick(sg, Qt::LeftButton, {}, sg->CellRect(col, row).center());
}

void ClickBack(QWidget* window) {
    window->findChild<QAbstractButton*>("btOK")->click();
}

// Kind 0 serves both addition and subtraction, the sign telling them apart; kind 1 is
// multiplication, and any other value gives division.
std::unique_ptr<TAidDialog> MakeWindow(int kind, int a, int b, const std::string& sign) {
    if (kind == 0)
        return std::make_unique<TfrmHelpAdd>(a, b, sign);
    if (kind == 1)
        return std::make_unique<TfrmHelpMult>(a, b, sign);
    return std::make_unique<TfrmHelpDiv>(a, b, sign);
}

} // namespace

class TestAidWindows : public QObject {
    Q_OBJECT
private slots:
    // Maps the font names to fonts an offscreen run can provide, so sizes and the pixel checks in
    // painting do not depend on whatever fallback the system would pick.
    void initTestCase() {
        QFont::insertSubstitution("Arial", "Liberation Sans");
        QFont::insertSubstitution("Courier New", "Liberation Mono");
    }

    // Working the task right and leaving with " Zurück": no question, the number comes back.
    void workAndReturn_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("operand1");
        QTest::addColumn<int>("operand2");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("aufgabe");
        QTest::addColumn<int>("expected");
        // Digits go into the result row from the right, the cursor stepping left: for 347 + 85 the
        // keys 2, 3, 4 give 432. Likewise 5, 2, 3 give 325 for 503 - 178.
        QTest::newRow("addition") << 0 << 347 << 85 << "+"
                                  << "234"
                                  << "Hilfsmittel:   Schriftliche Addition"
                                  << "Aufgabe:  347 + 85 = ?" << 432;
        QTest::newRow("subtraction") << 0 << 503 << 178 << "-"
                                     << "523"
                                     << "Hilfsmittel:   Schriftliche Subtraktion"
                                     << "Aufgabe:  503 - 178 = ?" << 325;
        // Three Down keys bring the cursor to the result row of 12 • 15, then 0, 8, 1 from the
        // right give 180.
        QTest::newRow("multiplication") << 1 << 12 << 15 << "\u2022"
                                        << "vvv081"
                                        << "Hilfsmittel:   Schriftliche Multiplikation"
                                        << "Aufgabe:  12 \u2022 15 = ?" << 180;
        // For 156 : 12 the keys 1 and 3 read as 13 in typing order.
        QTest::newRow("division") << 2 << 156 << 12 << ":"
                                  << "13"
                                  << "Hilfsmittel:   Schriftliche Division"
                                  << "Aufgabe:  156 : 12 = ?" << 13;
    }
    void workAndReturn() {
        QFETCH(int, kind);
        QFETCH(int, operand1);
        QFETCH(int, operand2);
        QFETCH(QString, sign);
        QFETCH(QString, keys);
        QFETCH(QString, title);
        QFETCH(QString, aufgabe);
        QFETCH(int, expected);
        auto window = MakeWindow(kind, operand1, operand2, sign.toStdString());
        QStringList sounds;
        // The capture replaces real playback, so no sound plays and every sound name can be
        // checked afterwards.
        window->PlayWave = [&](std::string_view name) { sounds << QString::fromUtf8(name); };
        TQuestion question;
        // The start values are the opposite of what must be seen, so the checks below fail if
        // steps never ran.
        bool faceBefore = true;
        bool faceAfter = false;
        const int result = Run(window.get(), [&](TAidDialog* w) {
            QCOMPARE(w->findChild<QLabel*>("lbTitle")->text(), title);
            QCOMPARE(w->findChild<QLabel*>("lbAufgabe")->text(), aufgabe);
            QCOMPARE(w->size(), QSize(622, 436));
            QVERIFY(Grid(w)->Editor()->hasFocus());
            faceBefore = w->findChild<QLabel*>("imOK")->isVisible();
            Type(w, keys);
            faceAfter = w->findChild<QLabel*>("imOK")->isVisible();
            // Armed only in case the close check asks; since the row is right, question.asked must
            // stay false.
            AnswerQuestion(w, "Nein", &question); // must not be needed
            ClickBack(w);
        });
        QVERIFY(!faceBefore);
        QVERIFY(faceAfter);
        QVERIFY(!question.asked);
        QCOMPARE(result, expected);
        QVERIFY(!sounds.contains("falsch"));
        // Each key, arrows included, plays one sound: "vvv081" gives six, none of them "falsch".
        QCOMPARE(sounds.size(), keys.size());
    }

    // A wrong result row: "falsch", then the question; Yes keeps the window open with every
    // entry, No closes it and Execute returns the row's number.
    void closeCheckYesThenNo() {
        // Typing 1, 3, 4 from the right enters 431 instead of 432, so leaving must warn.
        TfrmHelpAdd window(347, 85, "+");
        QStringList sounds;
        window.PlayWave = [&](std::string_view name) { sounds << QString::fromUtf8(name); };
        TQuestion first;
        TQuestion second;
        bool openAfterYes = false;
        QString rowAfterYes;
        const int result = Run(&window, [&](TAidDialog* w) {
            Type(w, "134");
            // Cleared so the comparison below sees only what leaving with a wrong row plays.
            sounds.clear();
            AnswerQuestion(w, "Ja", &first);
            ClickBack(w);
            openAfterYes = w->isVisible();
            // Concatenating columns 1 to 5 of row 4 skips empty cells, so the row reads "431"
            // rather than a five-character string.
            for (int col = 1; col <= 5; ++col)
                rowAfterYes += QString::fromStdString(w->Grid()->Cell(col, 4));
            QCOMPARE(sounds, QStringList({"falsch"}));
            AnswerQuestion(w, "Nein", &second);
            ClickBack(w);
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
        // Answering No after the warning still returns the entered number, wrong as it is.
        QCOMPARE(result, 431);
        QCOMPARE(window.EnteredResult(), 431);
    }

    // With nothing typed the close check still asks, and No makes Execute return 0 from the empty
    // result row.
    void closeCheckEmptyRow() {
        TfrmHelpMult window(12, 15, "\u2022");
        TQuestion question;
        const int result = Run(&window, [&](TAidDialog* w) {
            AnswerQuestion(w, "Nein", &question);
            ClickBack(w);
        });
        QVERIFY(question.asked);
        QCOMPARE(result, 0);
    }

    // Closing any other way runs the same check but returns 0.
    void closeOtherwise_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("asks");
        // 156 : 12 is 13, so "13" passes without a question while "12" is wrong and asks.
        QTest::newRow("right row, no question") << "13" << false;
        QTest::newRow("wrong row, question") << "12" << true;
    }
    void closeOtherwise() {
        QFETCH(QString, keys);
        QFETCH(bool, asks);
        TfrmHelpDiv window(156, 12, ":");
        TQuestion question;
        const int result = Run(&window, [&](TAidDialog* w) {
            Type(w, keys);
            if (asks)
                AnswerQuestion(w, "Nein", &question);
            w->close();
        });
        QCOMPARE(question.asked, asks);
        QCOMPARE(result, 0);
        // Although Execute returns 0 when closed this way, the typed row is still kept: 12 or 13.
        QCOMPARE(window.EnteredResult(), asks ? 12 : 13);
    }

    // Escape is a refused character, not a way out.
    void escapeStaysOpen() {
        // For 1 + 2 the Escape key plays "falsch" and leaves the window open; the right digit 3
        // then lets it close without a question and return 3.
        TfrmHelpAdd window(1, 2, "+");
        QStringList sounds;
        window.PlayWave = [&](std::string_view name) { sounds << QString::fromUtf8(name); };
        bool open = false;
        const int result = Run(&window, [&](TAidDialog* w) {
            QTest::keyClick(Grid(w)->Editor(), Qt::Key_Escape);
            open = w->isVisible();
            Type(w, "3");
            ClickBack(w);
        });
        QVERIFY(open);
        QCOMPARE(sounds.first(), "falsch");
        QCOMPARE(result, 3);
    }

    // Clicks, arrows and Tab reach the selection rule; the editor follows the cursor.
    void clicksAndTabs() {
        TQuestion question;
        TfrmHelpAdd add(347, 85, "+");
        QStringList sounds;
        add.PlayWave = [&](std::string_view name) { sounds << QString::fromUtf8(name); };
        Run(&add, [&](TAidDialog* w) {
            // The cursor starts in column 5; a click on the heading row leaves it there.
            ClickCell(w, 3, 0); // a heading: refused
            QCOMPARE(w->Grid()->Col(), 5);
            ClickCell(w, 2, 3); // a carry cell
            QCOMPARE(w->Grid()->Row(), 3);
            // After a click the cell editor is moved exactly onto the chosen cell's rectangle.
            QCOMPARE(Grid(w)->Editor()->geometry(), Grid(w)->CellRect(2, 3));
            Type(w, "T"); // Tab moves in this grid
            QCOMPARE(w->Grid()->Col(), 3);
            QVERIFY(Grid(w)->Editor()->hasFocus());
            // Down moves from the carry row into result row 4 of column 3; then 2, 3, 4 fill
            // columns 3, 2, 1, and the empty columns 4 and 5 read as zeros, giving 43200.
            Type(w, "v234");                          // column 3 downwards, then leftwards
            QCOMPARE(w->Grid()->ReadResult(), 43200); // 4, 3, 2 in columns 1 to 3
            AnswerQuestion(w, "Nein", &question);
            ClickBack(w);
        });
        // The refused heading click comes first as "falsch", the following accepted moves as
        // "richtig".
        QCOMPARE(sounds.mid(0, 4), QStringList({"falsch", "richtig", "richtig", "richtig"}));

        TfrmHelpMult mult(12, 15, "\u2022");
        Run(&mult, [&](TAidDialog* w) {
            // Here the cursor starts in column 4, and Tab leaves both the column and the focus
            // unchanged.
            Type(w, "T"); // Tab does not move here, nor takes the focus away
            QCOMPARE(w->Grid()->Col(), 4);
            QVERIFY(Grid(w)->Editor()->hasFocus());
            AnswerQuestion(w, "Nein", &question);
            ClickBack(w);
        });
    }

    // Delete in the division grid clears the column downwards; the editor shows the empty cell.
    void divisionDelete() {
        TQuestion question;
        TfrmHelpDiv window(156, 12, ":");
        QStringList sounds;
        window.PlayWave = [&](std::string_view name) { sounds << QString::fromUtf8(name); };
        Run(&window, [&](TAidDialog* w) {
            // Puts 1 in (1,1) and 5 in the cell below it, then returns to (1,1) so Delete clears
            // both cells while one "richtig" plays.
            ClickCell(w, 1, 1);
            Type(w, "1");
            ClickCell(w, 1, 2);
            Type(w, "5");
            ClickCell(w, 1, 1);
            sounds.clear();
            Type(w, "X");
            QCOMPARE(sounds, QStringList({"richtig"}));
            QVERIFY(w->Grid()->Cell(1, 1).empty());
            QVERIFY(w->Grid()->Cell(1, 2).empty());
            QCOMPARE(Grid(w)->Editor()->text(), QString());
            QCOMPARE(w->Grid()->Col(), 1);
            // After Down, Backspace clears the cell and moves from column 1 to column 0.
            Type(w, "v~"); // Backspace clears, then steps left
            QCOMPARE(w->Grid()->Col(), 0);
            // Twelve Down keys stop at row 11; the grid scrolls so its top row is no longer 0, and
            // the editor stays inside the visible area.
            Type(w, "vvvvvvvvvvvv"); // the last row comes into sight
            QCOMPARE(w->Grid()->Row(), 11);
            QVERIFY(Grid(w)->TopRow() > 0);
            QVERIFY(Grid(w)->rect().contains(Grid(w)->Editor()->geometry()));
            AnswerQuestion(w, "Nein", &question);
            ClickBack(w);
        });
    }

    // A paste into the cell editor keeps one character, and a letter reads as 0.
    void editorPaste() {
        TQuestion question;
        TfrmHelpMult window(12, 15, "\u2022");
        Run(&window, [&](TAidDialog* w) {
            Type(w, "vvv");
            QLineEdit* editor = Grid(w)->Editor();
            editor->selectAll();
            // Replacing the selection with "180" mimics a paste; only the first character, 1,
            // stays in cell (4,4) and in the editor, so the row reads 1.
            editor->insert("180"); // as a paste does
            QCOMPARE(QString::fromStdString(w->Grid()->Cell(4, 4)), "1");
            QCOMPARE(editor->text(), "1");
            QCOMPARE(w->Grid()->ReadResult(), 1);
            AnswerQuestion(w, "Nein", &question);
            ClickBack(w);
        });
        QCOMPARE(window.EnteredResult(), 1);
    }

    // The grid control paints what the model's styles say.
    void painting() {
        TQuestion question;
        TfrmHelpAdd window(347, 85, "+");
        Run(&window, [&](TAidDialog* w) {
            TAidGridView* sg = Grid(w);
            // Grabbing renders the control into an image, so colours can be read at chosen points
            // of each cell.
            const QImage image = sg->grab().toImage();
            const QRect result = sg->CellRect(1, 4);
            // The result cell (1,4) is filled yellow.
            QCOMPARE(image.pixelColor(result.center()), QColor(255, 255, 0));
            const QRect carry = sg->CellRect(1, 3);
            QCOMPARE(image.pixelColor(carry.center()), QColor(Qt::white));
            // The carry cell is white at the centre and top but black along its bottom edge.
            QCOMPARE(image.pixelColor(carry.left() + 2, carry.bottom()), QColor(Qt::black));
            QCOMPARE(image.pixelColor(carry.left() + 2, carry.top() + 2), QColor(Qt::white));
            const QRect heading = sg->CellRect(0, 0);
            QCOMPARE(image.pixelColor(heading.left() + 2, heading.bottom() - 2), QColor(Qt::black));
            // One pixel right of the heading cell lies the grid line, drawn in the control's own
            // line colour.
            QCOMPARE(image.pixelColor(heading.right() + 1, heading.top() + 5),
                     QColor(TAidGridView::GridLineColor));
            // The digit 7 of 347 puts dark pixels into its cell.
            const QRect seven = sg->CellRect(5, 1);
            // Counting pixels with lightness below 100 shows that the digit was drawn; more than
            // 10 such pixels are required.
            int dark = 0;
            for (int y = seven.top(); y <= seven.bottom(); ++y)
                for (int x = seven.left(); x <= seven.right(); ++x)
                    dark += image.pixelColor(x, y).lightness() < 100;
            QVERIFY(dark > 10);
            AnswerQuestion(w, "Nein", &question);
            ClickBack(w);
        });
    }

    void runAidOpensTheRightWindow_data() {
        QTest::addColumn<int>("aid");
        QTest::addColumn<QString>("className");
        QTest::newRow("add") << int(TAid::Add) << "numerilo::TfrmHelpAdd";
        QTest::newRow("mult") << int(TAid::Mult) << "numerilo::TfrmHelpMult";
        QTest::newRow("div") << int(TAid::Div) << "numerilo::TfrmHelpDiv";
    }
    void runAidOpensTheRightWindow() {
        QFETCH(int, aid);
        QFETCH(QString, className);
        QString seen;
        QStringList sounds;
        int operand1 = 0;
        // No context object is given, so the shot runs once RunAid's window loop is running; it
        // looks for the active modal window itself, since RunAid hands none back.
        QTimer::singleShot(0, [&] {
            auto* window = qobject_cast<TAidDialog*>(QApplication::activeModalWidget());
            if (!window)
                return;
            seen = window->metaObject()->className();
            operand1 = window->Operand1;
            // The refused click makes "falsch" the first sound. The keys then enter right answers:
            // 6 • 2 needs only two Down keys and then 2, 1 from the right to give 12, while 6 : 2
            // is 3 and 6 + 2 is 8, so no question follows.
            ClickCell(window, 0, 0); // always part of the task: refused
            Type(window, aid == int(TAid::Mult) ? "vv21" : aid == int(TAid::Div) ? "3" : "8");
            ClickBack(window);
        });
        const int result =
            RunAid(static_cast<TAid>(aid), 6, 2,
                   aid == int(TAid::Mult)  ? "\u2022"
                   : aid == int(TAid::Div) ? ":"
                                           : "+",
                   nullptr, [&](std::string_view name) { sounds << QString::fromUtf8(name); });
        QCOMPARE(seen, className);
        QCOMPARE(result, aid == int(TAid::Mult) ? 12 : aid == int(TAid::Div) ? 3 : 8);
        QCOMPARE(sounds.first(), "falsch");
        QCOMPARE(operand1, 6);
        // Once RunAid has returned, no top-level widget is an aid window any more.
        for (QWidget* widget : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<TAidDialog*>(widget)); // the window is gone
    }
};

// QTEST_MAIN creates the application object the widgets need; the moc include is required because
// the Q_OBJECT class lives in this source file.
QTEST_MAIN(TestAidWindows)
#include "tst_AidWindows.moc"

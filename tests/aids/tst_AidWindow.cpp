// The three aid windows, offscreen: keys and clicks reach the grid model, the laughing face
// follows the result row, the close check keeps or closes the window, and Execute returns the
// number of the result cells only when the window was left with " Zurück".

#include "aids/AidGridView.h"
#include "aids/AidRunner.h"
#include "aids/AdditionAidWindow.h"
#include "aids/DivisionAidWindow.h"
#include "aids/MultiplicationAidWindow.h"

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

struct Question {
    bool asked = false;
    QString caption;
    QString text;
    QStringList buttons;
    bool questionIcon = false;
};

// Waits (while window lives) for the next modal question box and answers it with the button
// whose text is answer; what the box showed lands in question.
void answerQuestion(QObject* window, const QString& answer, Question* question) {
    auto* poll = new QTimer(window);
    QObject::connect(poll, &QTimer::timeout, window, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        poll->stop();
        poll->deleteLater();
        question->asked = true;
        question->caption = box->windowTitle();
        question->text = box->text();
        question->questionIcon = box->icon() == QMessageBox::Question;
        for (QAbstractButton* button : box->buttons()) {
            question->buttons << button->text();
            if (button->text() == answer)
                QTimer::singleShot(0, button, &QAbstractButton::click);
        }
    });
    poll->start(10);
}

// Runs window->execute() while steps works the open window; returns what Execute returned.
// A window that steps leave open (a failed check returns early) is closed with "Nein".
int run(AidWindow* window, std::function<void(AidWindow*)> steps) {
    QTimer::singleShot(0, window, [=] {
        if (QTest::qWaitForWindowActive(window))
            steps(window);
        if (window->isVisible()) {
            static Question ignored;
            answerQuestion(window, "Nein", &ignored);
            window->close();
        }
    });
    return window->execute();
}

AidGridView* grid(QWidget* window) {
    return window->findChild<AidGridView*>("sg");
}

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

void clickCell(QWidget* window, int col, int row) {
    AidGridView* sg = grid(window);
    QTest::mouseClick(sg, Qt::LeftButton, {}, sg->cellRect(col, row).center());
}

void clickBack(QWidget* window) {
    window->findChild<QAbstractButton*>("btOK")->click();
}

std::unique_ptr<AidWindow> makeWindow(int kind, int a, int b, const std::string& sign) {
    if (kind == 0)
        return std::make_unique<AdditionAidWindow>(a, b, sign);
    if (kind == 1)
        return std::make_unique<MultiplicationAidWindow>(a, b, sign);
    return std::make_unique<DivisionAidWindow>(a, b, sign);
}

} // namespace

class TestAidWindow : public QObject {
    Q_OBJECT
private slots:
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
        QTest::newRow("addition") << 0 << 347 << 85 << "+"
                                  << "234"
                                  << "Hilfsmittel:   Schriftliche Addition"
                                  << "Aufgabe:  347 + 85 = ?" << 432;
        QTest::newRow("subtraction") << 0 << 503 << 178 << "-"
                                     << "523"
                                     << "Hilfsmittel:   Schriftliche Subtraktion"
                                     << "Aufgabe:  503 - 178 = ?" << 325;
        QTest::newRow("multiplication") << 1 << 12 << 15 << "\u2022"
                                        << "vvv081"
                                        << "Hilfsmittel:   Schriftliche Multiplikation"
                                        << "Aufgabe:  12 \u2022 15 = ?" << 180;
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
        auto window = makeWindow(kind, operand1, operand2, sign.toStdString());
        QStringList sounds;
        window->playWave = [&](std::string_view name) { sounds << QString::fromUtf8(name); };
        Question question;
        bool faceBefore = true;
        bool faceAfter = false;
        const int result = run(window.get(), [&](AidWindow* w) {
            QCOMPARE(w->findChild<QLabel*>("lbTitle")->text(), title);
            QCOMPARE(w->findChild<QLabel*>("lbAufgabe")->text(), aufgabe);
            QCOMPARE(w->size(), QSize(622, 436));
            QVERIFY(grid(w)->editor()->hasFocus());
            faceBefore = w->findChild<QLabel*>("imOK")->isVisible();
            type(w, keys);
            faceAfter = w->findChild<QLabel*>("imOK")->isVisible();
            answerQuestion(w, "Nein", &question); // must not be needed
            clickBack(w);
        });
        QVERIFY(!faceBefore);
        QVERIFY(faceAfter);
        QVERIFY(!question.asked);
        QCOMPARE(result, expected);
        QVERIFY(!sounds.contains("falsch"));
        QCOMPARE(sounds.size(), keys.size());
    }

    // A wrong result row: "falsch", then the question; Yes keeps the window open with every
    // entry, No closes it and Execute returns the row's number.
    void closeCheckYesThenNo() {
        AdditionAidWindow window(347, 85, "+");
        QStringList sounds;
        window.playWave = [&](std::string_view name) { sounds << QString::fromUtf8(name); };
        Question first;
        Question second;
        bool openAfterYes = false;
        QString rowAfterYes;
        const int result = run(&window, [&](AidWindow* w) {
            type(w, "134");
            sounds.clear();
            answerQuestion(w, "Ja", &first);
            clickBack(w);
            openAfterYes = w->isVisible();
            for (int col = 1; col <= 5; ++col)
                rowAfterYes += QString::fromStdString(w->grid()->cell(col, 4));
            QCOMPARE(sounds, QStringList({"falsch"}));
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
        QCOMPARE(result, 431);
        QCOMPARE(window.enteredResult(), 431);
    }

    void closeCheckEmptyRow() {
        MultiplicationAidWindow window(12, 15, "\u2022");
        Question question;
        const int result = run(&window, [&](AidWindow* w) {
            answerQuestion(w, "Nein", &question);
            clickBack(w);
        });
        QVERIFY(question.asked);
        QCOMPARE(result, 0);
    }

    // Closing any other way runs the same check but returns 0.
    void closeOtherwise_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("asks");
        QTest::newRow("right row, no question") << "13" << false;
        QTest::newRow("wrong row, question") << "12" << true;
    }
    void closeOtherwise() {
        QFETCH(QString, keys);
        QFETCH(bool, asks);
        DivisionAidWindow window(156, 12, ":");
        Question question;
        const int result = run(&window, [&](AidWindow* w) {
            type(w, keys);
            if (asks)
                answerQuestion(w, "Nein", &question);
            w->close();
        });
        QCOMPARE(question.asked, asks);
        QCOMPARE(result, 0);
        QCOMPARE(window.enteredResult(), asks ? 12 : 13);
    }

    // Escape is a refused character, not a way out.
    void escapeStaysOpen() {
        AdditionAidWindow window(1, 2, "+");
        QStringList sounds;
        window.playWave = [&](std::string_view name) { sounds << QString::fromUtf8(name); };
        bool open = false;
        const int result = run(&window, [&](AidWindow* w) {
            QTest::keyClick(grid(w)->editor(), Qt::Key_Escape);
            open = w->isVisible();
            type(w, "3");
            clickBack(w);
        });
        QVERIFY(open);
        QCOMPARE(sounds.first(), "falsch");
        QCOMPARE(result, 3);
    }

    // Clicks, arrows and Tab reach the selection rule; the editor follows the cursor.
    void clicksAndTabs() {
        Question question;
        AdditionAidWindow add(347, 85, "+");
        QStringList sounds;
        add.playWave = [&](std::string_view name) { sounds << QString::fromUtf8(name); };
        run(&add, [&](AidWindow* w) {
            clickCell(w, 3, 0); // a heading: refused
            QCOMPARE(w->grid()->cursorCol(), 5);
            clickCell(w, 2, 3); // a carry cell
            QCOMPARE(w->grid()->cursorRow(), 3);
            QCOMPARE(grid(w)->editor()->geometry(), grid(w)->cellRect(2, 3));
            type(w, "T"); // Tab moves in this grid
            QCOMPARE(w->grid()->cursorCol(), 3);
            QVERIFY(grid(w)->editor()->hasFocus());
            type(w, "v234");                          // column 3 downwards, then leftwards
            QCOMPARE(w->grid()->readResult(), 43200); // 4, 3, 2 in columns 1 to 3
            answerQuestion(w, "Nein", &question);
            clickBack(w);
        });
        QCOMPARE(sounds.mid(0, 4), QStringList({"falsch", "richtig", "richtig", "richtig"}));

        MultiplicationAidWindow mult(12, 15, "\u2022");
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
        DivisionAidWindow window(156, 12, ":");
        QStringList sounds;
        window.playWave = [&](std::string_view name) { sounds << QString::fromUtf8(name); };
        run(&window, [&](AidWindow* w) {
            clickCell(w, 1, 1);
            type(w, "1");
            clickCell(w, 1, 2);
            type(w, "5");
            clickCell(w, 1, 1);
            sounds.clear();
            type(w, "X");
            QCOMPARE(sounds, QStringList({"richtig"}));
            QVERIFY(w->grid()->cell(1, 1).empty());
            QVERIFY(w->grid()->cell(1, 2).empty());
            QCOMPARE(grid(w)->editor()->text(), QString());
            QCOMPARE(w->grid()->cursorCol(), 1);
            type(w, "v~"); // Backspace clears, then steps left
            QCOMPARE(w->grid()->cursorCol(), 0);
            type(w, "vvvvvvvvvvvv"); // the last row comes into sight
            QCOMPARE(w->grid()->cursorRow(), 11);
            QVERIFY(grid(w)->topRow() > 0);
            QVERIFY(grid(w)->rect().contains(grid(w)->editor()->geometry()));
            answerQuestion(w, "Nein", &question);
            clickBack(w);
        });
    }

    // A paste into the cell editor keeps one character, and a letter reads as 0.
    void editorPaste() {
        Question question;
        MultiplicationAidWindow window(12, 15, "\u2022");
        run(&window, [&](AidWindow* w) {
            type(w, "vvv");
            QLineEdit* editor = grid(w)->editor();
            editor->selectAll();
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
        AdditionAidWindow window(347, 85, "+");
        run(&window, [&](AidWindow* w) {
            AidGridView* sg = grid(w);
            const QImage image = sg->grab().toImage();
            const QRect result = sg->cellRect(1, 4);
            QCOMPARE(image.pixelColor(result.center()), QColor(255, 255, 0));
            const QRect carry = sg->cellRect(1, 3);
            QCOMPARE(image.pixelColor(carry.center()), QColor(Qt::white));
            QCOMPARE(image.pixelColor(carry.left() + 2, carry.bottom()), QColor(Qt::black));
            QCOMPARE(image.pixelColor(carry.left() + 2, carry.top() + 2), QColor(Qt::white));
            const QRect heading = sg->cellRect(0, 0);
            QCOMPARE(image.pixelColor(heading.left() + 2, heading.bottom() - 2), QColor(Qt::black));
            QCOMPARE(image.pixelColor(heading.right() + 1, heading.top() + 5),
                     QColor(AidGridView::kGridLineColor));
            // The digit 7 of 347 puts dark pixels into its cell.
            const QRect seven = sg->cellRect(5, 1);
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
        QTest::addColumn<QString>("className");
        QTest::newRow("add") << int(Aid::Addition) << "numerilo::AdditionAidWindow";
        QTest::newRow("mult") << int(Aid::Multiplication) << "numerilo::MultiplicationAidWindow";
        QTest::newRow("div") << int(Aid::Division) << "numerilo::DivisionAidWindow";
    }
    void runAidOpensTheRightWindow() {
        QFETCH(int, aid);
        QFETCH(QString, className);
        QString seen;
        QStringList sounds;
        int operand1 = 0;
        QTimer::singleShot(0, [&] {
            auto* window = qobject_cast<AidWindow*>(QApplication::activeModalWidget());
            if (!window)
                return;
            seen = window->metaObject()->className();
            operand1 = window->operand1;
            clickCell(window, 0, 0); // always part of the task: refused
            type(window, aid == int(Aid::Multiplication) ? "vv21" : aid == int(Aid::Division) ? "3" : "8");
            clickBack(window);
        });
        const int result =
            runAid(static_cast<Aid>(aid), 6, 2,
                   aid == int(Aid::Multiplication)  ? "\u2022"
                   : aid == int(Aid::Division) ? ":"
                                           : "+",
                   nullptr, [&](std::string_view name) { sounds << QString::fromUtf8(name); });
        QCOMPARE(seen, className);
        QCOMPARE(result, aid == int(Aid::Multiplication) ? 12 : aid == int(Aid::Division) ? 3 : 8);
        QCOMPARE(sounds.first(), "falsch");
        QCOMPARE(operand1, 6);
        for (QWidget* widget : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<AidWindow*>(widget)); // the window is gone
    }
};

QTEST_MAIN(TestAidWindow)
#include "tst_AidWindow.moc"

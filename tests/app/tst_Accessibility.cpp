// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader learns of every window, asked the way it asks (through the accessible
// interfaces): German names, roles and descriptions of every control, the labels whose text is
// the information, the aid grid's cursor cell; and the keys that stand in for the picture
// buttons and buttons that take no focus.

#include "aids/AidGridView.h"
#include "aids/AidWindow.h"
#include "print/NamePrompt.h"
#include "print/PreviewWindow.h"
#include "print/PrintJob.h"
#include "series/LearnNowDialog.h"
#include "series/MainWindow.h"
#include "series/NumberRangeDialog.h"
#include "series/SeriesEndDialog.h"
#include "series/TaskTypeDialog.h"
#include "tasks/Series.h"

#include "support/QuietFakes.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <memory>

using namespace numerilo;

namespace {

// One of every window, built as the program builds it.
struct Windows {
    Series series{11};
    test::QuietDialogs dialogs;
    // The print job is given a name source that always returns the same fixed name, so the preview
    // window can be built without asking anyone.
    PrintJob printJob{series, [] { return std::string("Lena"); }};
    // The quiet dialogs answer "Kleines Einmaleins" as the task type. The main-window rows of
    // controls_data expect taskTypeLabel to be named with exactly that text.
    Windows() { dialogs.taskType = "Kleines Einmaleins"; }
    // Builds a new, unshown window for each key used in controls_data. An unknown key gives
    // nullptr, which controls() fails on with QVERIFY(shown).
    std::unique_ptr<QWidget> make(const QString& window) {
        if (window == "main")
            return std::make_unique<MainWindow>(series, dialogs, [](Sound) {});
        if (window == "error") {
            auto dialog = std::make_unique<LearnNowDialog>();
            // The task text uses the bullet sign U+2022. The table expects the error window's
            // taskLabel to be named in words, "7 mal 8 gleich 56", so the accessible name is not
            // simply the label's raw text.
            dialog->setTask(QString::fromUtf8("7 \u2022 8 = 56"));
            return dialog;
        }
        if (window == "result") {
            auto dialog = std::make_unique<SeriesEndDialog>(false);
            // The summary keeps its CRLF line break. The table expects summaryLabel's accessible
            // name to be this exact text, "\r\n" included.
            dialog->setSummary("Du hast 40 Aufgaben bearbeitet\r\nund 39 davon gelöst.");
            return dialog;
        }
        if (window == "auswahl")
            return std::make_unique<TaskTypeDialog>();
        if (window == "zahlen")
            return std::make_unique<NumberRangeDialog>();
        if (window == "add")
            return std::make_unique<AidWindow>(Aid::Addition, 250, 170, "+");
        if (window == "mult")
            return std::make_unique<AidWindow>(Aid::Multiplication, 23, 45, "\u2022");
        if (window == "div")
            return std::make_unique<AidWindow>(Aid::Division, 756, 6, ":");
        if (window == "preview")
            return std::make_unique<PreviewWindow>(printJob);
        return nullptr;
    }
};

// Qt returns nullptr when it can make no interface for the object. controls() checks for that,
// while the other tests use the result directly.
QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void controls_data();
    void controls();
    void focusCarriesWhatIsSaid();
    void pictureTellsRightOrNot();
    void gridTellsTheCursorCell();
    void nameBoxIsNamed();
    void functionKeysPressPictureButtons();
    void enterConfirmsTaskType();
    void enterConfirmsNumberRange();
    void altZLeavesAid();
};

// Each row gives a window key for Windows::make, a control's objectName, the expected accessible
// role, the exact name or "*", and a fragment the description must contain.
void TestAccessibility::controls_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");        // exact; "*" when it is the changing text
    QTest::addColumn<QString>("description"); // contained in the description; "" for none
    const int button = QAccessible::Button;
    const int label = QAccessible::StaticText;
    struct Row {
        const char* window;
        const char* control;
        int role;
        const char* name;
        const char* description;
    };
    // A StaticText row may expect an empty name, as messageLabel does before any message is shown.
    // Only controls with another role must carry a non-empty name, which controls() checks at its
    // end.
    const Row rows[] = {
        {"main", "optionsButton", button, "Einstellungen", "Programm-Einstellungen (Taste F4)"},
        {"main", "learningStateButton", button, "Lernstand", "(Taste F5)"},
        {"main", "infoButton", button, "Programminfo", "Programminfo anzeigen (Taste F1)"},
        {"main", "closeButton", button, "Programm beenden", "(Taste F10)"},
        {"main", "taskTypeButton", button, "Aufgabenart auswählen", "(Taste F2)"},
        {"main", "titleLabel", label, "BKS Numerilo", ""},
        {"main", "taskTypeLabel", label, "Kleines Einmaleins", "Aufgabenart"},
        {"main", "pictureLabel", QAccessible::Graphic, "Fragezeichen", "Ameise"},
        {"main", "resultEdit", QAccessible::EditableText, "Ergebnis", "Eingabetaste"},
        {"main", "resultLabel", label, "*", "Richtiges Ergebnis"},
        {"main", "helpButton", button, "Hilfe", "(Taste F3)"},
        {"main", "enterButton", button, "Enter", "Ergebnis prüfen"},
        {"main", "messageLabel", label, "", "Meldung"},
        {"main", "nextButton", button, "Weiter", "zur nächsten Aufgabe"},
        {"error", "titleLabel", label, "Eingabe 3 x falsch!", ""},
        {"error", "learnLabel", label, "Lerne jetzt:", ""},
        {"error", "taskLabel", label, "7 mal 8 gleich 56", "Aufgabe mit Ergebnis"},
        {"error", "timeLabel", label, "Du hast 15 Sekunden Zeit", ""},
        {"error", "okButton", button, "Weiter", "beliebige Taste"},
        {"result", "summaryLabel", label, "Du hast 40 Aufgaben bearbeitet\r\nund 39 davon gelöst.",
         "Zusammenfassung"},
        {"result", "questionLabel", label, " Was nun?", ""},
        {"result", "newTasksButton", QAccessible::RadioButton, "Neue Aufgaben", "neue Reihe"},
        {"result", "printButton", QAccessible::RadioButton, "Aufgabenblatt ausdrucken", "drucken"},
        {"result", "endButton", QAccessible::RadioButton, "Programm beenden", ""},
        {"result", "okButton", button, "OK",
         "Gewählt: Neue Aufgaben. Auswahl bestätigen (Eingabetaste)"},
        {"auswahl", "titleLabel", label, "Aufgabenart auswählen", ""},
        {"auswahl", "typeTree", QAccessible::Tree, "Aufgabenarten", "Pfeiltasten"},
        {"auswahl", "okButton", button, "OK", "Eingabetaste"},
        {"zahlen", "titleLabel", label, "Bitte auswählen", ""},
        {"zahlen", "numberSpin", QAccessible::SpinBox, "Einmaleins der Zahl", "Pfeiltasten"},
        {"zahlen", "fromSpin", QAccessible::SpinBox, "Zahlenbereich von", "Kleinste Malzahl"},
        {"zahlen", "toSpin", QAccessible::SpinBox, "Zahlenbereich bis", "Größte Malzahl"},
        {"zahlen", "fromTimesLabel", label, "mal 9", "mal die gewählte Zahl"},
        {"zahlen", "toTimesLabel", label, "mal 9", "mal die gewählte Zahl"},
        {"zahlen", "okButton", button, "Weiter", "Eingabetaste"},
        {"add", "gridView", QAccessible::Table, "Rechenkästchen", "Alt+Z"},
        {"add", "backButton", button, "Zurück", "(Alt+Z)"},
        {"add", "faceLabel", QAccessible::Graphic, "Lachendes Gesicht", "Ergebnis stimmt"},
        {"mult", "gridView", QAccessible::Table, "Rechenkästchen", "Pfeiltasten"},
        {"mult", "backButton", button, "Zurück", "(Alt+Z)"},
        {"div", "gridView", QAccessible::Table, "Rechenkästchen", "Pfeiltasten"},
        {"div", "backButton", button, "Zurück", "(Alt+Z)"},
        {"div", "faceLabel", QAccessible::Graphic, "Lachendes Gesicht", "Ergebnis stimmt"},
        {"preview", "closeButton", button, "Schließen", "(ESC)"},
        {"preview", "printButton", button, "Drucken", "drucken"},
        {"preview", "previousPageButton", button, "Vorherige Seite", "vorherige Seite"},
        {"preview", "nextPageButton", button, "Nächste Seite", "nächste Seite"},
        {"preview", "zoom100Button", button, "Zoom 100 %", "Originalgröße"},
        {"preview", "zoomWidthButton", button, "Zoom Seitenbreite", "so breit"},
        {"preview", "zoomPageButton", button, "Zoom ganze Seite", "ganze Seite"},
        {"preview", "thumbnails", QAccessible::List, "Seitenübersicht", "aller Seiten"},
        {"preview", "pagePreview", QAccessible::Client, "Seitenansicht", "gedruckten Seite"},
        {"preview", "pageCounterLabel", label, "*", "Seitenzähler"},
        {"preview", "jobTitleLabel", label, "*", "Druckauftrags"},
    };
    // Row tags are "window-control", for example "error-okButton". This keeps them unique although
    // okButton, titleLabel and others appear in several windows.
    for (const Row& row : rows)
        QTest::addRow("%s-%s", row.window, row.control)
            << QString(row.window) << QString(row.control) << row.role
            << QString::fromUtf8(row.name) << QString::fromUtf8(row.description);
}

// Each data row builds its own Windows, so no series or dialog state from an earlier row carries
// over.
void TestAccessibility::controls() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QString, description);
    Windows windows;
    // The window is never shown. The roles, names and descriptions are read from the hidden
    // widgets' accessible interfaces.
    const std::unique_ptr<QWidget> shown = windows.make(window);
    QVERIFY(shown);
    auto* widget = shown->findChild<QWidget*>(control);
    QVERIFY2(widget, qPrintable(control));
    QAccessibleInterface* iface = accessible(widget);
    QVERIFY(iface);
    QCOMPARE(int(iface->role()), role);
    const QString actualName = iface->text(QAccessible::Name);
    // For "*" rows the label gets no accessible name of its own, and the interface must report the
    // label text as the name. This covers texts that change at run time, such as pageCounterLabel.
    if (name == "*") {
        // A label whose text is the information: its text is its name, and there is one.
        auto* textLabel = qobject_cast<QLabel*>(widget);
        QVERIFY(textLabel);
        QVERIFY(widget->accessibleName().isEmpty());
        QCOMPARE(actualName, textLabel->text());
    } else {
        QCOMPARE(actualName, name);
    }
    const QString actualDescription = iface->text(QAccessible::Description);
    // Only containment is checked. QString::contains with an empty string is true, so rows with ""
    // accept any description, including none.
    QVERIFY2(
        actualDescription.contains(description),
        qPrintable(QString("description \"%1\" lacks \"%2\"").arg(actualDescription, description)));
    // Every control that can be worked has a name of its own.
    if (role != QAccessible::StaticText)
        QVERIFY(!actualName.trimmed().isEmpty());
}

// What a screen reader says follows the keyboard focus. The task labels the entry field in
// words and the field takes the focus for every new task; a wrong answer's message and the
// right answer with "Weiter" take the focus in turn. The right result is in no name before the
// task is solved, and the keys keep their rules: the next digit goes into the entry field.
void TestAccessibility::focusCarriesWhatIsSaid() {
    Windows windows;
    MainWindow mainWindow(windows.series, windows.dialogs, [](Sound) {});
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowActive(&mainWindow));
    auto* taskLabel = mainWindow.findChild<QLabel*>("taskLabel");
    auto* messageLabel = mainWindow.findChild<QLabel*>("messageLabel");
    auto* resultLabel = mainWindow.findChild<QLabel*>("resultLabel");
    auto* resultEdit = mainWindow.findChild<QLineEdit*>("resultEdit");
    auto* nextButton = mainWindow.findChild<QWidget*>("nextButton");
    const auto nameOf = [](QObject* object) { return accessible(object)->text(QAccessible::Name); };
    // Turns a task into the spoken form the task label must carry. "+" becomes "plus", "-" becomes
    // "minus", and any other sign becomes "mal". For example, 3, "+", 4 gives "3 plus 4 gleich".
    const auto words = [](const Task& task) {
        const char* sign = task.sign == "+" ? "plus" : task.sign == "-" ? "minus" : "mal";
        return QString("%1 %2 %3 gleich").arg(task.operand1).arg(sign).arg(task.operand2);
    };
    // Walks every child widget's accessible name. None may contain the spoken task followed by its
    // result, and none may be the bare result. For 3 plus 4, neither "3 plus 4 gleich 7" nor "7"
    // may appear anywhere.
    const auto noResultAnywhere = [&](const Task& task) {
        for (QWidget* widget : mainWindow.findChildren<QWidget*>()) {
            const QString name = nameOf(widget);
            QVERIFY2(!name.contains(words(task) + " " + QString::number(task.result)) &&
                         name != QString::number(task.result),
                     qPrintable(widget->objectName() + ": " + name));
        }
    };

    QCOMPARE(accessible(&mainWindow)->role(), QAccessible::Window);
    // The series holds one task here (checked as size 1 further down), so back() is the task on
    // screen.
    Task task = windows.series.tasks().back();
    QCOMPARE(taskLabel->text(), QString("%1 %2 %3 =")
                                    .arg(task.operand1)
                                    .arg(QString::fromStdString(task.sign))
                                    .arg(task.operand2));
    QCOMPARE(nameOf(taskLabel), words(task));
    // The entry field has exactly one Label relation, and it points to taskLabel, so a screen
    // reader names the field by the spoken task.
    const auto relations = accessible(resultEdit)->relations(QAccessible::Label);
    QCOMPARE(relations.size(), 1);
    QCOMPARE(relations.first().first->object(), taskLabel);
    QVERIFY(resultEdit->hasFocus());
    noResultAnywhere(task);

    // result + 1 can never be the right answer. Enter must then move the focus to the message
    // label.
    QTest::keyClicks(resultEdit, QString::number(task.result + 1));
    QTest::keyClick(resultEdit, Qt::Key_Return);
    QVERIFY(messageLabel->hasFocus());
    QCOMPARE(nameOf(messageLabel), QString("Eingabe falsch!   -  Bitte noch mal nachrechnen!"));
    noResultAnywhere(task);
    // Enter while the message has the focus is Enter in the empty entry field: a wrong try.
    QTest::keyClick(messageLabel, Qt::Key_Return);
    // Both the typed wrong answer and the Enter on the empty field count as tries, giving 2.
    QCOMPARE(windows.series.wrongTries(), 2);
    QVERIFY(messageLabel->hasFocus());
    QCOMPARE(nameOf(messageLabel), QString("Eingabe wieder falsch!   -  Letzte Chance!"));
    // Typing goes on in the entry field: a letter is still thrown away, digits go in.
    QTest::keyClicks(messageLabel, "a1");
    QVERIFY(resultEdit->hasFocus());
    // After "a1" the letter is gone, the 1 stands in the entry field, and the field has the focus
    // again. The message label's name is cleared at the same time.
    QCOMPARE(resultEdit->text(), QString("1"));
    QCOMPARE(nameOf(messageLabel), QString());
    // Backspace removes the 1 so that the right answer is typed into an empty field.
    QTest::keyClick(resultEdit, Qt::Key_Backspace);

    QTest::keyClicks(resultEdit, QString::number(task.result));
    QTest::keyClick(resultEdit, Qt::Key_Return);
    QVERIFY(nextButton->hasFocus());
    // After the right answer the Weiter button carries the whole spoken line, for example
    // "Richtig! 3 plus 4 gleich 7. Weiter". Only now does the result label carry the result as its
    // name.
    QCOMPARE(nameOf(nextButton),
             QString("Richtig! %1 %2. Weiter").arg(words(task)).arg(task.result));
    QCOMPARE(nameOf(resultLabel), QString::number(task.result));
    // Digits do nothing while the task is solved; Enter goes on to the next task.
    QTest::keyClick(nextButton, Qt::Key_5);
    // Still one task: the digit 5 neither reached the entry field as an answer nor started a new
    // task.
    QCOMPARE(windows.series.tasks().size(), std::size_t(1));
    QTest::keyClick(nextButton, Qt::Key_Return);
    QCOMPARE(windows.series.tasks().size(), std::size_t(2));
    task = windows.series.tasks().back();
    // The new task gives the focus back to the entry field and resets the names: Weiter is plain
    // again, and the result label and entry field are empty.
    QVERIFY(resultEdit->hasFocus());
    QCOMPARE(nameOf(taskLabel), words(task));
    QCOMPARE(nameOf(nextButton), QString("Weiter"));
    QCOMPARE(nameOf(resultLabel), QString());
    QCOMPARE(resultEdit->text(), QString());
    noResultAnywhere(task);
}

// The picture is named "Fragezeichen" while a task is open and "Ameise: richtig!" once it is
// solved. It is named "Fragezeichen" again for the next task, which here is started by Return sent
// to the window itself.
void TestAccessibility::pictureTellsRightOrNot() {
    Windows windows;
    MainWindow mainWindow(windows.series, windows.dialogs, [](Sound) {});
    auto* pictureLabel = mainWindow.findChild<QLabel*>("pictureLabel");
    auto* resultEdit = mainWindow.findChild<QLineEdit*>("resultEdit");
    QCOMPARE(accessible(pictureLabel)->text(QAccessible::Name), QString("Fragezeichen"));
    QTest::keyClicks(resultEdit, QString::number(windows.series.tasks().back().result));
    QTest::keyClick(resultEdit, Qt::Key_Return);
    QCOMPARE(accessible(pictureLabel)->text(QAccessible::Name), QString("Ameise: richtig!"));
    QTest::keyClick(&mainWindow, Qt::Key_Return);
    QCOMPARE(accessible(pictureLabel)->text(QAccessible::Name), QString("Fragezeichen"));
}

// The grid says where the cursor is and what the cell holds; the focused cell editor is named
// after the cursor cell and follows it.
void TestAccessibility::gridTellsTheCursorCell() {
    // run() keeps the aid window modal until it closes, so the checks are queued on a zero timer
    // that fires inside its loop.
    AidWindow window(Aid::Addition, 250, 170, "+");
    auto* grid = window.findChild<AidGridView*>("gridView");
    QString before, after, editorBefore, editorAfter, typed;
    QTimer::singleShot(0, &window, [&] {
        QAccessibleInterface* iface = accessible(grid);
        const AidGrid* model = grid->model();
        // The grid's Value text has the form "Zeile r, Spalte c: content". The regular expression
        // after run() checks that form for both cursor places.
        before = iface->text(QAccessible::Value);
        editorBefore = accessible(grid->editor())->text(QAccessible::Name);
        QTest::keyClick(grid->editor(), Qt::Key_Left);
        after = iface->text(QAccessible::Value);
        editorAfter = accessible(grid->editor())->text(QAccessible::Name);
        // A 7 is typed into the cursor cell, and Right then Left come back to it. If the cell
        // holds text, its Value must end in ": 7". An empty cell leaves typed empty, which is
        // accepted as well.
        QTest::keyClick(grid->editor(), Qt::Key_7);
        QTest::keyClick(grid->editor(), Qt::Key_Right);
        QTest::keyClick(grid->editor(), Qt::Key_Left);
        typed = model->cell(model->cursorCol(), model->cursorRow()).empty()
                    ? QString()
                    : iface->text(QAccessible::Value);
        window.reject();
    });
    QMessageBox* question = nullptr;
    QTimer answer;
    // Leaving the aid may bring up a message box. A repeating 10 ms timer clicks No on any
    // QMessageBox that is the active modal widget, so the test does not stay stuck in it.
    connect(&answer, &QTimer::timeout, &window, [&] {
        if ((question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())))
            question->button(QMessageBox::No)->click();
    });
    answer.start(10);
    window.run();
    const QRegularExpression place("^Zeile (\\d+), Spalte (\\d+): (.+)$");
    QVERIFY2(place.match(before).hasMatch(), qPrintable(before));
    QVERIFY2(place.match(after).hasMatch(), qPrintable(after));
    QVERIFY(before != after);
    // The focused editor's name must equal the grid's Value at both cursor places, so whatever
    // holds the focus announces the cursor cell.
    QCOMPARE(editorBefore, before);
    QCOMPARE(editorAfter, after);
    QVERIFY2(typed.isEmpty() || typed.endsWith(": 7"), qPrintable(typed));
}

void TestAccessibility::nameBoxIsNamed() {
    QString name, description, window;
    // The zero timer fires inside the modal input dialog opened by askWorksheetName. If no
    // QInputDialog is active, the lambda returns early, the strings stay empty, and the checks
    // below fail.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // The input dialog's line edit is found by type alone, taking the first QLineEdit among
        // its children.
        QAccessibleInterface* edit = accessible(box->findChild<QLineEdit*>());
        name = edit->text(QAccessible::Name);
        description = edit->text(QAccessible::Description);
        window = accessible(box)->text(QAccessible::Name);
        box->reject();
    });
    askWorksheetName(nullptr);
    QCOMPARE(name, QString("Dein Name"));
    QVERIFY(description.contains("Aufgabenblatt"));
    QCOMPARE(window, QString("Bitte Namen eingeben"));
}

// F2, F3, F10, F1, F4 and F5 press the task-type, Hilfe, close, information, settings and
// Lernstand buttons; F3 only while Hilfe is shown.
void TestAccessibility::functionKeysPressPictureButtons() {
    Windows windows;
    MainWindow mainWindow(windows.series, windows.dialogs, [](Sound) {});
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowActive(&mainWindow));
    auto* resultEdit = mainWindow.findChild<QLineEdit*>("resultEdit");
    QTest::keyClick(resultEdit, Qt::Key_F3);
    QCOMPARE(windows.dialogs.aidsOpened, 0); // Hilfe is hidden for the small times table
    QTest::keyClick(resultEdit, Qt::Key_F2);
    // F2 asks the task type once through the quiet dialogs, and F10 shows the series end once.
    // Both are counted in the fakes.
    QCOMPARE(windows.dialogs.taskTypeAsked, 1);
    QTest::keyClick(resultEdit, Qt::Key_F10);
    QCOMPARE(windows.dialogs.seriesEndShown, 1);
    // F1, F4 and F5 are observed only through the main window's signals, counted by the connected
    // lambdas.
    int infoOpened = 0, optionsOpened = 0, learningStateOpened = 0;
    QObject::connect(&mainWindow, &MainWindow::infoRequested, [&] { ++infoOpened; });
    QObject::connect(&mainWindow, &MainWindow::optionsRequested, [&] { ++optionsOpened; });
    QObject::connect(&mainWindow, &MainWindow::learningStateRequested,
                     [&] { ++learningStateOpened; });
    QTest::keyClick(resultEdit, Qt::Key_F1);
    QTest::keyClick(resultEdit, Qt::Key_F4);
    QTest::keyClick(resultEdit, Qt::Key_F5);
    QCOMPARE(infoOpened, 1);
    QCOMPARE(optionsOpened, 1);
    QCOMPARE(learningStateOpened, 1);
    // The keys type nothing into the entry field.
    QCOMPARE(resultEdit->text(), QString());

    // Switching to a task type that offers Hilfe and showing the button makes F3 open the aid
    // exactly once.
    windows.series.generator().setTaskType("Addieren und Subtrahieren bis 1000");
    mainWindow.setHelpVisible(true);
    QTest::keyClick(resultEdit, Qt::Key_F3);
    QCOMPARE(windows.dialogs.aidsOpened, 1);
}

// The tree passes Enter on: a chosen task type is confirmed, a group is not.
void TestAccessibility::enterConfirmsTaskType() {
    TaskTypeDialog dialog;
    auto* tree = dialog.findChild<QTreeWidget*>("typeTree");
    // Starts as "unset" so that a dialog that never confirmed anything cannot pass as "Kleines
    // Einmaleins".
    std::string result = "unset";
    QTimer::singleShot(0, &dialog, [&] {
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        tree->setFocus();
        // Return on the group must leave the dialog open. Only the second Return, on a task type,
        // may end run().
        QTest::keyClick(tree, Qt::Key_Down); // "Kleines Einmaleins"
        QTest::keyClick(tree, Qt::Key_Up);   // the group "Einmaleins"
        QTest::keyClick(tree, Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        QTest::keyClick(tree, Qt::Key_Down); // its first task type
        QTest::keyClick(tree, Qt::Key_Return);
    });
    // The 5 s reject ends the modal loop if the key sequence fails to confirm, so the test fails
    // on the result instead of hanging.
    QTimer::singleShot(5000, &dialog, &QDialog::reject);
    result = dialog.run();
    QCOMPARE(result, std::string("Kleines Einmaleins"));
}

void TestAccessibility::enterConfirmsNumberRange() {
    NumberRangeDialog dialog;
    auto* numberSpin = dialog.findChild<QWidget*>("numberSpin");
    QTimer::singleShot(0, &dialog, [&] {
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        numberSpin->setFocus();
        // One Up step must give 10, and Return in the spin box must accept the dialog so that
        // run() reports success.
        QTest::keyClick(numberSpin, Qt::Key_Up);
        QTest::keyClick(numberSpin, Qt::Key_Return);
    });
    QTimer::singleShot(5000, &dialog, &QDialog::reject);
    QVERIFY(dialog.run());
    QCOMPARE(dialog.values().number, 10);
}

// Alt+Z presses " Zurück": the close check runs as for the button, and the aid returns the
// number in its result cells.
void TestAccessibility::altZLeavesAid() {
    AidWindow window(Aid::Addition, 250, 170, "+");
    QTimer::singleShot(0, &window, [&] {
        QVERIFY(QTest::qWaitForWindowActive(&window));
        AidGridView* grid = window.findChild<AidGridView*>("gridView");
        AidGrid* model = grid->model();
        // Write 420 into the result row (row 4, columns 1 to 5) and leave with Alt+Z.
        const char* digits[] = {"4", "2", "0"};
        for (int i = 0; i < 3; ++i) {
            // moveTo takes the column first here, so 4, 2 and 0 land in columns 3, 4 and 5 of row
            // 4 and read as 420. A false return fails the lambda's check.
            QVERIFY(model->moveTo(3 + i, 4));
            model->setCursorCellText(digits[i]);
        }
        QTest::keyClick(grid->editor(), Qt::Key_Z, Qt::AltModifier);
    });
    // A fallback reject after 5 s ends run() if Alt+Z did not close the window. The comparison
    // with 420 then fails instead of hanging.
    QTimer::singleShot(5000, &window, [&] {
        if (window.isVisible())
            window.reject();
    });
    QCOMPARE(window.run(), std::optional<int>(420));
}

QTEST_MAIN(TestAccessibility)
#include "tst_Accessibility.moc"

// The main window offscreen: its layout from the form, the key rules and the Enter button as
// the child meets them, pasting, the shape and moving the window by its background.

#include "series/MainWindow.h"
#include "tasks/TaskSet.h"

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

using namespace numerilo;

namespace {

// Dialogs that answer at once: the task type, the end of the series, an aid.
class QuietDialogs : public SeriesDialogs {
public:
    std::string taskType;
    int result = 1;
    int aidNumber = 0;
    int learnNow = 0;
    std::string chooseTaskType() override { return taskType; }
    NumberRange chooseNumberRange() override { return {}; }
    bool showLearnNow(const std::string&, int) override {
        ++learnNow;
        return true;
    }
    int showResult(const std::string&, TaskSet&) override { return result; }
    int openAid(Aid, int, int, const std::string&) override { return aidNumber; }
    void showPreview(const std::string&, TaskSet&) override {}
};

struct Window {
    TaskSet aufgaben{7};
    QuietDialogs dialogs;
    QStringList sounds;
    MainWindow frm{aufgaben, dialogs, [this](std::string_view n) { sounds << QString::fromUtf8(n); }};
    // The controls, found by their names in the form.
    struct {
        QLabel *Label2, *lbAufgabenart, *imRound, *lbAufgabenZahl, *eAufgabe, *eResultOK, *eMessage;
        QLineEdit* eResult;
        QToolButton *btOptions, *btInfo, *btClose, *btAufgabenauswahl, *btHelp, *btEnter, *btNext;
    } ui{};

    Window() {
        const auto find = [this](auto*& control, const char* name) {
            control = frm.findChild<std::remove_reference_t<decltype(*control)>*>(name);
            QVERIFY2(control, name);
        };
        find(ui.Label2, "Label2");
        find(ui.lbAufgabenart, "lbAufgabenart");
        find(ui.imRound, "imRound");
        find(ui.lbAufgabenZahl, "lbAufgabenZahl");
        find(ui.eAufgabe, "eAufgabe");
        find(ui.eResultOK, "eResultOK");
        find(ui.eMessage, "eMessage");
        find(ui.eResult, "eResult");
        find(ui.btOptions, "btOptions");
        find(ui.btInfo, "btInfo");
        find(ui.btClose, "btClose");
        find(ui.btAufgabenauswahl, "btAufgabenauswahl");
        find(ui.btHelp, "btHelp");
        find(ui.btEnter, "btEnter");
        find(ui.btNext, "btNext");
        frm.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frm));
    }
    QString right() const { return QString::number(aufgaben.result); }
};

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void fontsAreMetricCompatible();
    void startState();
    void typedKeys_data();
    void typedKeys();
    void seventhDigitRefused();
    void enterFollowsText();
    void rightThenEnterKeyGoesOn();
    void wrongEntryByKeyboard();
    void paste_data();
    void paste();
    void aidNumberEnablesEnter();
    void shapeFromMask();
    void dragBackgroundMovesWindow();
    void infoAndOptionsSounds();
    void typeLabelChoosesType();
};

void TestMainWindow::layout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<bool>("hand");
    QTest::newRow("Label2") << "Label2" << QRect(48, 72, 134, 19) << 16 << true << "" << true;
    QTest::newRow("btOptions") << "btOptions" << QRect(351, 70, 25, 25) << 21 << true
                               << "Programm-Einstellungen" << true;
    QTest::newRow("btInfo") << "btInfo" << QRect(384, 70, 25, 25) << 21 << true
                            << "Programminfo anzeigen" << true;
    QTest::newRow("btClose") << "btClose" << QRect(432, 70, 25, 25) << 21 << true
                             << "Programm beenden" << true;
    QTest::newRow("btAufgabenauswahl") << "btAufgabenauswahl" << QRect(48, 104, 41, 33) << 11
                                       << false << "Aufgabenart auswählen" << true;
    QTest::newRow("imRound") << "imRound" << QRect(496, 48, 80, 100) << -1 << false << "" << true;
    QTest::newRow("btNext") << "btNext" << QRect(376, 408, 169, 41) << 24 << true
                            << "zur nächsten Aufgabe" << true;
    QTest::newRow("btHelp x") << "btHelp" << QRect(48, -1, 105, 41) << 19 << true
                              << "Hilfsmitteln anzeigen" << true;
    QTest::newRow("btEnter x") << "btEnter" << QRect(408, -1, 145, 41) << 19 << true
                               << "Ergebnis prüfen" << true;
    QTest::newRow("eMessage") << "eMessage" << QRect(80, 360, -1, -1) << 19 << false << "" << false;
}

void TestMainWindow::layout() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(int, pixelSize);
    Window w;
    QCOMPARE(w.frm.size(), QSize(640, 480));
    QVERIFY(w.frm.windowFlags() & Qt::FramelessWindowHint);
    auto* control = w.frm.findChild<QWidget*>(name);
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
    if (auto* button = qobject_cast<QToolButton*>(control))
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
}

void TestMainWindow::fontsAreMetricCompatible() {
    Window w;
    QCOMPARE(QFontInfo(w.ui.eAufgabe->font()).family(), QString("Liberation Sans"));
    QCOMPARE(QFontInfo(w.ui.lbAufgabenart->font()).family(), QString("Liberation Sans"));
    QCOMPARE(QFontInfo(w.frm.font()).family(), QString("Liberation Sans"));
    QVERIFY(w.ui.Label2->font().underline());
}

void TestMainWindow::startState() {
    Window w;
    // Display size 52 points (69 pixels); Enter sits 10 pixels below the entry field.
    QCOMPARE(w.ui.eResult->font().pixelSize(), 69);
    QCOMPARE(w.ui.eAufgabe->font().pixelSize(), 69);
    QCOMPARE(w.ui.btEnter->y(), w.ui.eResult->geometry().bottom() + 1 + 10);
    QCOMPARE(w.ui.btHelp->y(), w.ui.btEnter->y());
    QVERIFY(w.ui.btHelp->isHidden());
    QVERIFY(w.ui.btNext->isHidden());
    QVERIFY(w.ui.eResultOK->isHidden());
    QVERIFY(w.ui.lbAufgabenZahl->isHidden());
    QVERIFY(!w.ui.btEnter->isEnabled());
    QVERIFY(w.ui.eResult->hasFocus());
    QCOMPARE(w.ui.eResult->maxLength(), 6);
    QCOMPARE(w.ui.eMessage->text(), QString());
    QCOMPARE(w.ui.lbAufgabenart->text(), QString("Kleines Einmaleins"));
    // The task keeps its right edge at x = 387, whatever its width.
    QCOMPARE(w.ui.eAufgabe->geometry().right() + 1, 387);
    QCOMPARE(w.ui.eAufgabe->text(),
             QString("%1 \u2022 %2 =").arg(w.aufgaben.operand1).arg(w.aufgaben.operand2));
    QVERIFY(!w.ui.imRound->pixmap().isNull());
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
    w.ui.eMessage->setText("Message");
    QTest::keyClicks(w.ui.eResult, typed);
    QTEST(w.ui.eResult->text(), "entry");
    QCOMPARE(w.ui.eMessage->text(), QString());
    QCOMPARE(w.aufgaben.wrongTotal, 0);
}

void TestMainWindow::seventhDigitRefused() {
    Window w;
    QTest::keyClicks(w.ui.eResult, "1234567");
    QCOMPARE(w.ui.eResult->text(), QString("123456"));
}

void TestMainWindow::enterFollowsText() {
    Window w;
    QTest::keyClick(w.ui.eResult, Qt::Key_5);
    QVERIFY(w.ui.btEnter->isEnabled());
    QTest::keyClick(w.ui.eResult, Qt::Key_Backspace);
    QVERIFY(!w.ui.btEnter->isEnabled());
    QTest::keyClick(w.ui.eResult, Qt::Key_7);
    QVERIFY(w.ui.btEnter->isEnabled());
    // Set by the program counts too.
    w.ui.eResult->clear();
    QVERIFY(!w.ui.btEnter->isEnabled());
}

void TestMainWindow::rightThenEnterKeyGoesOn() {
    Window w;
    const QString task = w.ui.eAufgabe->text();
    QTest::keyClicks(w.ui.eResult, w.right());
    QTest::keyClick(w.ui.eResult, Qt::Key_Return);
    QVERIFY(w.ui.eResult->isHidden());
    QVERIFY(!w.ui.btNext->isHidden());
    QVERIFY(w.ui.btEnter->isHidden());
    QCOMPARE(w.ui.eResultOK->text(), w.right());
    QCOMPARE(w.aufgaben.solvedCount, 1);
    QCOMPARE(w.sounds, QStringList{"richtig"});
    // Enter now goes to the next task, wherever the key lands, and is not judged as an entry.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w.frm,
                    Qt::Key_Return);
    QCOMPARE(w.aufgaben.tasks.size(), 2u);
    QVERIFY(!w.ui.eResult->isHidden());
    QCOMPARE(w.ui.eMessage->text(), QString());
    QCOMPARE(w.aufgaben.wrongTotal, 0);
    QCOMPARE(w.aufgaben.presentedCount, 2);
    Q_UNUSED(task);
}

void TestMainWindow::wrongEntryByKeyboard() {
    Window w;
    // Enter on the empty field is a wrong try.
    QTest::keyClick(w.ui.eResult, Qt::Key_Return);
    QCOMPARE(w.aufgaben.wrongTotal, 1);
    QCOMPARE(w.ui.eMessage->text(), QString("Eingabe falsch!   -  Bitte noch mal nachrechnen!"));
    // Any key clears the message line, a discarded one too.
    QTest::keyClick(w.ui.eResult, Qt::Key_A);
    QCOMPARE(w.ui.eMessage->text(), QString());
    QTest::keyClicks(w.ui.eResult, QString::number(w.aufgaben.result + 1));
    QTest::mouseClick(w.ui.btEnter, Qt::LeftButton);
    QCOMPARE(w.ui.eMessage->text(), QString("Eingabe wieder falsch!   -  Letzte Chance!"));
    QCOMPARE(w.ui.eResult->text(), QString());
    QVERIFY(!w.ui.btEnter->isEnabled());
    QTest::keyClick(w.ui.eResult, Qt::Key_Enter); // the keypad's Enter
    QCOMPARE(w.dialogs.learnNow, 1);
    QCOMPARE(w.aufgaben.tasks.size(), 2u);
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
    QTest::keyClick(w.ui.eResult, Qt::Key_1);
    QGuiApplication::clipboard()->setText(clipboard);
    w.ui.eResult->paste();
    QTEST(w.ui.eResult->text(), "entry");
}

void TestMainWindow::aidNumberEnablesEnter() {
    Window w;
    w.dialogs.taskType = "Addieren und Subtrahieren bis 1000";
    QTest::mouseClick(w.ui.btAufgabenauswahl, Qt::LeftButton);
    QVERIFY(!w.ui.btHelp->isHidden());
    QCOMPARE(w.ui.eResult->font().pixelSize(), 56); // 42 points
    QCOMPARE(w.ui.btHelp->y(), w.ui.eResult->geometry().bottom() + 1 + 10);
    w.dialogs.aidNumber = 420;
    QTest::mouseClick(w.ui.btHelp, Qt::LeftButton);
    QCOMPARE(w.ui.eResult->text(), QString("420"));
    QVERIFY(w.ui.btEnter->isEnabled());
}

void TestMainWindow::shapeFromMask() {
    Window w;
    const QRegion shape = w.frm.mask();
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
    const QPixmap picture(":/assets/mask.png");
    const QRegion expected(picture.createMaskFromColor(QColor(255, 255, 0), Qt::MaskInColor));
    QVERIFY((shape ^ expected).isEmpty());
    QVERIFY(!shape.contains(QPoint(0, 0)));
}

void TestMainWindow::dragBackgroundMovesWindow() {
    Window w;
    const QPoint start = w.frm.pos();
    // A label does not move the window.
    QTest::mousePress(w.ui.lbAufgabenart, Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseMove(&w.frm, QPoint(200, 150));
    QTest::mouseRelease(&w.frm, Qt::LeftButton, {}, QPoint(200, 150));
    QCOMPARE(w.frm.pos(), start);
    // The bare background does (offscreen there is no window manager to ask).
    QTest::mousePress(&w.frm, Qt::LeftButton, {}, QPoint(250, 300));
    QTest::mouseMove(&w.frm, QPoint(280, 320));
    QTest::mouseRelease(&w.frm, Qt::LeftButton, {}, QPoint(280, 320));
    QCOMPARE(w.frm.pos(), start + QPoint(30, 20));
}

void TestMainWindow::infoAndOptionsSounds() {
    Window w;
    QStringList order;
    w.frm.onInfo = [&] { order << "info after " + w.sounds.join(','); };
    w.frm.onOptions = [&] { order << "options after " + w.sounds.join(','); };
    QTest::mouseClick(w.ui.btInfo, Qt::LeftButton);
    QTest::mouseClick(w.ui.btOptions, Qt::LeftButton);
    QCOMPARE(order, (QStringList{"info after falsch", "options after falsch,richtig"}));
}

void TestMainWindow::typeLabelChoosesType() {
    Window w;
    w.dialogs.taskType = "Großes Einmaleins";
    QTest::mouseClick(w.ui.lbAufgabenart, Qt::LeftButton);
    QCOMPARE(w.ui.lbAufgabenart->text(), QString("Großes Einmaleins"));
    QCOMPARE(w.sounds, (QStringList{"richtig", "richtig"}));
    QVERIFY(!w.ui.btHelp->isHidden());
}

QTEST_MAIN(TestMainWindow)
#include "tst_MainWindow.moc"

// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The options dialog: the sound switch taken over only with OK, and the shortcut button with its
// real message boxes against a temporary home folder.

#include "app/OptionsDialog.h"
#include "app/RecordingSwitch.h"
#include "app/Startup.h"
#include "record/RecordStore.h"
#include "support/ModalDriver.h"
#include "widgets/PlainMessage.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace numerilo;
using namespace numerilo::test;

namespace {

// Tests OptionsDialog: whether the sound switch is taken over depends on how the dialog is closed;
// it has a fixed layout; the desktop shortcut is made in a temporary HOME; and the learning record
// is started lazily, switched and deleted. Each test runs the dialog with run(). Either a
// zero-delay timer or a ModalDriver acts on it while it is shown. The driver's steps handle each
// modal window in turn, starting with the dialog itself and then the message boxes it opens. part
// and its two wrappers find named children. LearningRecord is built with a fixed clock and a store
// factory that lets the tests count how often a store is created and how often the switch is read.
template <typename Widget> Widget* part(QWidget& dialog, const char* name) {
    auto* widget = dialog.findChild<Widget*>(name);
    // A missing control stops the whole test run through qFatal, instead of returning null to the
    // caller.
    if (!widget)
        qFatal("no %s in the dialog", name);
    return widget;
}

QCheckBox* soundCheckBox(QWidget& dialog) {
    return part<QCheckBox>(dialog, "soundCheckBox");
}

QPushButton* shortcutButtonOf(QWidget& dialog) {
    return part<QPushButton>(dialog, "shortcutButton");
}

} // namespace

class TestOptionsDialog : public QObject {
    Q_OBJECT
private slots:
    // Qt's own translations are loaded so that the standard buttons read "&Ja" and "&Nein", the
    // labels clickButton looks for later.
    void initTestCase() { QVERIFY(loadQtTranslations(*QCoreApplication::instance())); }

    void soundSwitch_data() {
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<QString>("closeWith");
        QTest::addColumn<bool>("after");
        QTest::addColumn<bool>("result");
        // In each row, after is the sound switch once run returns, and result is run's return
        // value. Only OK and Enter take over the tick.
        QTest::newRow("off, ticked, OK") << false << true << "OK" << true << true;
        QTest::newRow("off, ticked, close box") << false << true << "close" << false << false;
        QTest::newRow("on, unticked, Enter") << true << false << "Enter" << false << true;
        QTest::newRow("on, unticked, close box") << true << false << "close" << true << false;
        QTest::newRow("on, untouched, OK") << true << true << "OK" << true << true;
    }
    void soundSwitch() {
        QFETCH(bool, before);
        QFETCH(bool, tick);
        QFETCH(QString, closeWith);
        QFETCH(bool, after);
        QFETCH(bool, result);
        SoundSwitch sound;
        sound.setOn(before);
        OptionsDialog dialog(sound);
        // Both flags start at the value that fails the checks below. The test then fails if the
        // timer callback never ran.
        bool shownTicked = !before;
        bool escClosed = true;
        // A zero-delay timer fires once run has started its event loop, while the dialog is shown.
        QTimer::singleShot(0, &dialog, [&] {
            shownTicked = soundCheckBox(dialog)->isChecked();
            // Escape must not close the dialog; escClosed records whether it stayed visible.
            QTest::keyClick(&dialog, Qt::Key_Escape);
            escClosed = !dialog.isVisible();
            soundCheckBox(dialog)->setChecked(tick);
            if (closeWith == "OK")
                QTest::mouseClick(part<QPushButton>(dialog, "okButton"), Qt::LeftButton);
            else if (closeWith == "Enter")
                QTest::keyClick(soundCheckBox(dialog), Qt::Key_Return);
            else
                dialog.close();
        });
        // run returns true when closed with OK or Enter, and false when closed through the close
        // box.
        QCOMPARE(dialog.run(), result);
        QCOMPARE(shownTicked, before);
        QVERIFY(!escClosed);
        QCOMPARE(sound.isOn(), after);
    }

    void layout() {
        SoundSwitch sound;
        OptionsDialog dialog(sound);
        QCOMPARE(dialog.windowTitle(), "Numerilo");
        QCOMPARE(dialog.size(), QSize(382, 282));
        QCOMPARE(soundCheckBox(dialog)->text(), " Sound einschalten");
        QCOMPARE(shortcutButtonOf(dialog)->toolTip(),
                 "Programmsymbol\nzum Starten des Programms anlegen");
        QCOMPARE(soundCheckBox(dialog)->font().pixelSize(), 13);
        QCOMPARE(part<QLabel>(dialog, "titleLabel")->font().pixelSize(), 16);
        QVERIFY(part<QLabel>(dialog, "titleLabel")->font().bold());
        QCOMPARE(shortcutButtonOf(dialog)->font().pixelSize(), 11);
        QCOMPARE(part<QLabel>(dialog, "shortcutLabel")->font().pixelSize(), 12);
    }

    // The button with the real message boxes and files: Yes, the file on the desktop, the
    // German success message; then No, which makes nothing.
    void shortcutButton() {
        QTemporaryDir home;
        QVERIFY(QDir(home.path()).mkpath("Desktop"));
        // HOME points to the temporary folder, and XDG_CONFIG_HOME is unset, so the desktop file
        // lands in the Desktop folder made just above.
        qputenv("HOME", home.path().toUtf8());
        qunsetenv("XDG_CONFIG_HOME");
        // This title appears only as the success box's caption. The question caption and the file
        // name use "BKS Numerilo", as checked below.
        setApplicationTitle("BKS Numerilo (F)");

        SoundSwitch sound;
        OptionsDialog dialog(sound);
        QString question;
        QString questionCaption;
        QString success;
        QString successCaption;
        ModalDriver driver({
            [&](QWidget*) { QTest::mouseClick(shortcutButtonOf(dialog), Qt::LeftButton); },
            [&](QWidget* box) {
                question = messageText(box);
                questionCaption = box->windowTitle();
                clickButton(box, "&Ja");
            },
            [&](QWidget* box) {
                success = messageText(box);
                successCaption = box->windowTitle();
                clickButton(box, "OK");
                // The dialog is closed from a later event, after the success box has returned.
                QTimer::singleShot(0, &dialog, [&] { dialog.close(); });
            },
        });
        // The dialog itself is the first modal window: the driver clicks its button.
        QTimer::singleShot(10000, &dialog, [&] { dialog.close(); });
        dialog.run();
        QCOMPARE(questionCaption, "BKS Numerilo");
        QCOMPARE(
            question,
            "Möchtest du ein Programmsymbol zum Starten des Programms auf dem Desktop anlegen?");
        QCOMPARE(success,
                 "Auf dem Desktop wurde ein Programmsymbol mit dem Namen\n\"BKS Numerilo\" "
                 "angelegt.\n\nDu kannst das Programm zukünftig durch Klick auf dieses "
                 "Symbol starten.");
        QCOMPARE(successCaption, "BKS Numerilo (F)");
        // Exactly one file must exist on the desktop, with the name taken from the shorter title.
        QCOMPARE(QDir(home.filePath("Desktop")).entryList(QDir::Files),
                 QStringList{"BKS Numerilo.desktop"});
        QCOMPARE(driver.unexpected, 0);
        // An empty step list means all three steps were used.
        QVERIFY(driver.steps.empty());

        // The file is removed so the No round can show that it creates nothing.
        QVERIFY(QFile::remove(home.filePath("Desktop/BKS Numerilo.desktop")));
        OptionsDialog again(sound);
        ModalDriver no({
            [&](QWidget*) { QTest::mouseClick(shortcutButtonOf(again), Qt::LeftButton); },
            [&](QWidget* box) {
                clickButton(box, "&Nein");
                QTimer::singleShot(300, &again, [&] { again.close(); });
            },
        });
        again.run();
        QVERIFY(QDir(home.filePath("Desktop")).entryList(QDir::Files).isEmpty());
        QCOMPARE(no.unexpected, 0);
    }

    // The record put off until needed: nothing is read or made before; the first call that
    // needs the store starts it once, with the user's switch; a series that ends before makes
    // nothing.
    void recordStartPutOff_data() {
        QTest::addColumn<bool>("switchOn");
        QTest::newRow("switch on") << true;
        QTest::newRow("switch off") << false;
    }
    void recordStartPutOff() {
        QFETCH(bool, switchOn);
        QTemporaryDir home;
        // The store file lies in the temporary folder and must not exist until the record needs
        // it.
        const QString store = home.filePath("data/numerilo/lernstand.sqlite");
        int made = 0;
        int reads = 0;
        // The clock always returns the same time. The factory counts each store it creates.
        LearningRecord record(
            store.toStdString(), [] { return std::int64_t{1781690400000}; }, {},
            [&made](const std::string& path, std::string&) {
                ++made;
                return std::make_unique<RecordStore>(path);
            });
        // The switch reader counts each time it is called.
        record.startLater([&reads, switchOn] {
            ++reads;
            return switchOn;
        });
        record.seriesBegun({1, "Kleines Einmaleins", {}, {}});
        record.seriesEnded(1781690400000);
        // Beginning and ending a series before the store is needed neither reads the switch nor
        // creates a store.
        QCOMPARE(made + reads, 0);
        QVERIFY(!QFileInfo::exists(store));

        // Asking for hard tasks is the first call that needs the store. It reads the switch once,
        // and opens a store only when the switch is on.
        QVERIFY(record.hardTasks(-1).empty());
        QCOMPARE(reads, 1);
        QCOMPARE(record.isOn(), switchOn);
        QCOMPARE(record.isOpen(), switchOn);
        QCOMPARE(made, switchOn ? 1 : 0);
        record.start();
        record.hardTasks(-1);
        // Calling start again and asking once more neither reads the switch again nor creates a
        // second store.
        QCOMPARE(reads, 1);
        QCOMPARE(made, switchOn ? 1 : 0);
    }

    // The record's switch: taken over with OK and kept for the next start; without a record its
    // controls are disabled. Deleting asks once: No keeps the record, Yes removes the file with
    // its journal, and a new one begins while recording is on.
    void learningRecord() {
        QTemporaryDir home;
        // The saved recording switch is written into the temporary folder's config.
        qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
        const QString store = home.filePath("data/numerilo/lernstand.sqlite");
        LearningRecord record(
            store.toStdString(), [] { return std::int64_t{1781690400000}; }, {},
            [](const std::string& path, std::string&) {
                return std::make_unique<RecordStore>(path);
            });
        // The store is opened directly here, not through startLater.
        record.openStore();
        QVERIFY(record.isOpen());
        record.seriesBegun({1, "Kleines Einmaleins", {}, {}});
        TaskRecord task;
        task.operand1 = 3;
        task.operand2 = 4;
        task.result = 12;
        // This task, 3 • 4 = 12, was solved in 2 tries after entering 13. It is recorded as hard,
        // so one hard task is returned.
        task.sign = "•";
        task.tries = 2;
        task.wrongEntries = {13};
        task.solved = true;
        record.taskEnded(task);
        QCOMPARE(record.hardTasks(-1).size(), 1u);

        SoundSwitch sound;
        {
            // With no record passed in, both record controls are disabled.
            OptionsDialog disabled(sound);
            QVERIFY(!part<QCheckBox>(disabled, "recordCheckBox")->isEnabled());
            QVERIFY(!part<QPushButton>(disabled, "deleteRecordButton")->isEnabled());
        }
        // In the fresh config, the saved switch reads as on.
        QVERIFY(loadRecordingSwitch());
        OptionsDialog off(sound, &record);
        QTimer::singleShot(0, &off, [&] {
            QVERIFY(part<QCheckBox>(off, "recordCheckBox")->isChecked());
            part<QCheckBox>(off, "recordCheckBox")->setChecked(false);
            QTest::mouseClick(part<QPushButton>(off, "okButton"), Qt::LeftButton);
        });
        // Unticking and clicking OK turns recording off, closes the store, hides the hard tasks
        // and saves the switch as off.
        QVERIFY(off.run());
        QVERIFY(!record.isOn());
        QVERIFY(!record.isOpen());
        QVERIFY(record.hardTasks(-1).empty());
        QVERIFY(!loadRecordingSwitch());
        // Saving the switch as on and turning the record on opens the store again.
        QVERIFY(saveRecordingSwitch(true));
        record.setOn(true);
        QVERIFY(record.isOpen());

        // The first round clicks No and must keep the one hard task. The second clicks Yes and
        // must leave none.
        for (const bool yes : {false, true}) {
            OptionsDialog dialog(sound, &record);
            QString question;
            ModalDriver driver({
                [&](QWidget*) {
                    QTest::mouseClick(part<QPushButton>(dialog, "deleteRecordButton"),
                                      Qt::LeftButton);
                },
                [&](QWidget* box) {
                    question = messageText(box);
                    clickButton(box, yes ? "&Ja" : "&Nein");
                    QTimer::singleShot(300, &dialog, [&] { dialog.close(); });
                },
            });
            dialog.run();
            QCOMPARE(driver.unexpected, 0);
            QCOMPARE(question, "Den Lernstand wirklich löschen?\nAlle aufgezeichneten Aufgaben "
                               "gehen verloren.");
            QCOMPARE(record.hardTasks(-1).size(), yes ? 0u : 1u);
        }
        // After Yes, a journal file may exist only if a new record is open.
        QVERIFY(!QFile::exists(store + "-wal") || record.isOpen());
        QVERIFY(record.isOpen()); // a new, empty record
    }
};

QTEST_MAIN(TestOptionsDialog)
#include "tst_OptionsDialog.moc"

// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The options dialog: the sound switch taken over only with OK, and the shortcut button with its
// real message boxes against a temporary home folder.

#include "app/OptionsDialog.h"
#include "app/Startup.h"
#include "support/ModalDriver.h"
#include "widgets/PlainMessage.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace numerilo;
using namespace numerilo::test;

namespace {

template <typename Widget> Widget* part(QWidget& dialog, const char* name) {
    auto* widget = dialog.findChild<Widget*>(name);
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
    void initTestCase() { QVERIFY(loadQtTranslations(*QCoreApplication::instance())); }

    void soundSwitch_data() {
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<QString>("closeWith");
        QTest::addColumn<bool>("after");
        QTest::addColumn<bool>("result");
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
        bool shownTicked = !before;
        bool escClosed = true;
        QTimer::singleShot(0, &dialog, [&] {
            shownTicked = soundCheckBox(dialog)->isChecked();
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
        QCOMPARE(dialog.run(), result);
        QCOMPARE(shownTicked, before);
        QVERIFY(!escClosed);
        QCOMPARE(sound.isOn(), after);
    }

    void layout() {
        SoundSwitch sound;
        OptionsDialog dialog(sound);
        QCOMPARE(dialog.windowTitle(), "Numerilo");
        QCOMPARE(dialog.size(), QSize(382, 218));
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
        qputenv("HOME", home.path().toUtf8());
        qunsetenv("XDG_CONFIG_HOME");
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
        QCOMPARE(QDir(home.filePath("Desktop")).entryList(QDir::Files),
                 QStringList{"BKS Numerilo.desktop"});
        QCOMPARE(driver.unexpected, 0);
        QVERIFY(driver.steps.empty());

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
};

QTEST_MAIN(TestOptionsDialog)
#include "tst_OptionsDialog.moc"

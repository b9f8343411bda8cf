// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A setting that fails closed says why in the password dialog, under the field, whole and
// clear of the button however long the reason; a good setting shows no such line.

#include "password/PasswordDialog.h"
#include "support/ModalDriver.h"
#include "support/PasswordFiles.h"
#include "widgets/PlainMessage.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace numerilo;
using namespace numerilo::test;

// Each row writes a settings file, lets checkProgramPassword open its dialog, reads the note label
// while the dialog is up, and then types a password.
class TestPasswordNote : public QObject {
    Q_OBJECT
private slots:
    void note_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("note"); // empty: none shown
        // The row expects the check to pass, so the line that settingLine writes must verify
        // against "Geheim 1", the text the driver types.
        QTest::newRow("good setting") << "[Programm]\nKennwort=" + settingLine("Geheim 1") + "\n"
                                      << "";
        QTest::newRow("empty file") << QByteArray() << "die Datei ist leer";
        QTest::newRow("not a hash, a long reason")
            << QByteArray("[Programm]\nKennwort=Geheim 1\n")
            << "der Wert von Kennwort ist kein gültiger Kennwort-Hash";
        // The expected note shows that a hash in the system form can be refused for its cost
        // alone, not only for its form.
        QTest::newRow("costly hash")
            << QByteArray("[Programm]\nKennwort=$y$jHT$Numerilo.Test.Salz.1$"
                          "M0GyPu2eMBTULNLuMfEDkkURQRAl8ii0naitHDb5KGA\n")
            << "der Hash ist zu aufwendig";
    }
    void note() {
        QFETCH(QByteArray, content);
        QFETCH(QString, note);
        QTemporaryDir dir;
        const QString path = dir.filePath("numerilo.conf");
        writeFile(path, content);
        setApplicationTitle("BKS Numerilo (F)");
        QString shown;
        // These defaults fail if the first action never runs: visible fails the good row's check
        // and clear fails every other row's.
        bool visible = true;
        bool clear = false;
        // The actions are given in the order the modal widgets are expected: first the password
        // dialog, then one more modal that is closed with its OK button.
        ModalDriver driver(
            {[&](QWidget* modal) {
                 auto* label = modal->findChild<QLabel*>("noteLabel");
                 auto* button = modal->findChild<QPushButton*>("okButton");
                 QVERIFY(label && button);
                 // Read while the dialog is still open, before the typed Return ends it.
                 visible = label->isVisible();
                 shown = label->text();
                 // The whole text fits its label, above the button, inside.
                 clear = label->heightForWidth(label->width()) <= label->height() &&
                         label->geometry().bottom() < button->geometry().top() &&
                         button->geometry().bottom() < modal->height();
                 // The same text is typed in every row: in the good row it is the right password,
                 // and in the others the check refuses whatever is typed.
                 QTest::keyClicks(modal->findChild<QLineEdit*>("passwordEdit"), "Geheim 1");
                 QTest::keyClick(modal->findChild<QLineEdit*>("passwordEdit"), Qt::Key_Return);
             },
             [&](QWidget* modal) { clickButton(modal, "OK"); }});
        // Only the good row may pass; every faulty setting keeps the program locked.
        QCOMPARE(checkProgramPassword(path), note.isEmpty());
        // A hidden label's size proves nothing, so the good row stops here.
        if (note.isEmpty()) {
            QVERIFY(!visible);
            return;
        }
        QVERIFY(visible);
        QVERIFY(clear);
        // Each reason follows one fixed locking sentence and is shown in full.
        QCOMPARE(shown, "Gesperrt, denn die Kennwortdatei ist fehlerhaft: " + note);
    }
};

QTEST_MAIN(TestPasswordNote)
#include "tst_PasswordNote.moc"

// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up lock on the desktop: the program password from the administrator's configuration
// with its dialog and message, a setting made by numerilo-kennwort, and Qt's German texts of the
// message boxes.

#include "password/PasswordDialog.h"
#include "support/ModalDriver.h"
#include "support/PasswordFiles.h"
#include "widgets/PlainMessage.h"

#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace numerilo;
using namespace numerilo::test;

namespace {

// Types text into the password dialog and closes it with OK or the close box.
ModalDriver::Step typePassword(const QString& text, bool withOK, QString* title = nullptr) {
    // The step gets the modal widget the driver caught. The lambda copies its captures, so the
    // QString behind title must outlive the driver. A failed QVERIFY or QCOMPARE only leaves this
    // lambda.
    return [=](QWidget* modal) {
        auto* dialog = qobject_cast<PasswordDialog*>(modal);
        QVERIFY(dialog);
        auto* edit = dialog->findChild<QLineEdit*>("passwordEdit");
        QVERIFY(edit);
        if (title)
            *title = dialog->findChild<QLabel*>("titleLabel")->text();
        // The dialog must open with its fixed German caption and with the focus already in the
        // edit. Without that focus, the key clicks below would not reach the password field.
        QCOMPARE(dialog->windowTitle(), "Bitte Kennwort eingeben");
        QCOMPARE(QApplication::focusWidget(), edit);
        QTest::keyClicks(edit, text);
        // Return stands for OK. Otherwise the close box ends the dialog, which the test rows treat
        // like any other way of closing it.
        if (withOK)
            QTest::keyClick(edit, Qt::Key_Return);
        else
            dialog->close();
    };
}

} // namespace

class TestPasswordDialog : public QObject {
    Q_OBJECT
private slots:
    // A configuration file that does not exist means no password at all, so the check passes
    // without showing any window.
    void noPasswordNoDialog() {
        QTemporaryDir dir;
        // With an empty list of steps, every modal that appears is counted as unexpected. The
        // short wait gives a stray dialog time to show up.
        ModalDriver driver({});
        QVERIFY(checkProgramPassword(dir.filePath("absent.conf")));
        QTest::qWait(60);
        QCOMPARE(driver.unexpected, 0);
    }

    void passwordTyped_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("withOK");
        QTest::addColumn<bool>("accepted");
        // earlierForm writes the hash in the earlier setting form, to show it is still accepted.
        QTest::addColumn<bool>("earlierForm");
        QTest::newRow("right, OK") << "Geheim 1" << true << true << false;
        QTest::newRow("right, close box") << "Geheim 1" << false << true << false;
        QTest::newRow("right, earlier hash form") << "Geheim 1" << true << true << true;
        QTest::newRow("wrong") << "geheim 1" << true << false << false;
        QTest::newRow("empty") << "" << true << false << false;
        // 1025 bytes is one over the 1024-byte limit, and a password that long is refused even
        // though it matches nothing.
        QTest::newRow("longer than 1024 bytes") << QString(1025, 'G') << true << false << false;
    }
    void passwordTyped() {
        QFETCH(QString, typed);
        QFETCH(bool, withOK);
        QFETCH(bool, accepted);
        QFETCH(bool, earlierForm);
        QTemporaryDir dir;
        const QString path = dir.filePath("numerilo.conf");
        writeFile(path,
                  "[Programm]\nKennwort=" +
                      (earlierForm ? legacySettingLine("Geheim 1") : settingLine("Geheim 1")) +
                      "\n");

        // This title is expected as the caption of the refusal message.
        setApplicationTitle("BKS Numerilo (F)");
        QString title;
        QString message;
        QString caption;
        // The second step answers the refusal message box and keeps its text and caption. After a
        // right password no message follows.
        ModalDriver driver({typePassword(typed, withOK, &title), [&](QWidget* modal) {
                                message = messageText(modal);
                                caption = modal->windowTitle();
                                clickButton(modal, "OK");
                            }});
        QCOMPARE(checkProgramPassword(path), accepted);
        QCOMPARE(title, "Programmkennwort");
        if (accepted) {
            QCOMPARE(driver.steps.size(), 1u);
        } else {
            QCOMPARE(message, "Sie haben ein ungültiges Kennwort eingegeben\n"
                              "und dürfen das Programm nicht verwenden.");
            QCOMPARE(caption, "BKS Numerilo (F)");
        }
        QCOMPARE(driver.unexpected, 0);
    }

    // The tool reads the password on standard input. Closing the write channel gives it the end of
    // its input.
    void passwordTool() {
        QProcess tool;
        tool.start(NUMERILO_KENNWORT_TOOL, QStringList());
        QVERIFY(tool.waitForStarted());
        tool.write("Mein Kennwort\n");
        tool.closeWriteChannel();
        QVERIFY(tool.waitForFinished(30000));
        QCOMPARE(tool.exitCode(), 0);
        const QByteArray output = tool.readAllStandardOutput();
        // The plain password must never appear in the tool's output.
        QVERIFY2(!output.contains("Mein Kennwort"), output.constData());

        QTemporaryDir dir;
        const QString path = dir.filePath("numerilo.conf");
        writeFile(path, output);
        // The output is a complete setting file: the section line, then a yescrypt ("$y$") hash.
        // The dialog must then accept the same password.
        QVERIFY2(output.startsWith("[Programm]\nKennwort=$y$"), output.constData());
        QCOMPARE(int(readPasswordSetting(path).state), int(PasswordSetting::State::Hash));
        ModalDriver driver({typePassword("Mein Kennwort", true)});
        QVERIFY(checkProgramPassword(path));
    }
};

QTEST_MAIN(TestPasswordDialog)
#include "tst_PasswordDialog.moc"

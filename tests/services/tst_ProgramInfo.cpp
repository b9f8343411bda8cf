// The program record: the embedded version record, the program password from the
// administrator's configuration with its dialog and message, Qt's German texts.

#include "support/ModalDriver.h"
#include "services/AboutDialog.h"
#include "services/ProgramInfo.h"
#include "app/Startup.h"
#include "services/PasswordDialog.h"

#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace numerilo;
using namespace numerilo::test;

namespace {

// Replaces whatever the file at path held with content. QFile closes the file when it goes out of
// scope, so a reader that opens the path afterwards sees the whole content.
void writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Builds the stored value of a Kennwort setting for password. The record is filled by hand with a
// fixed iteration count and salt, and the digest is taken over the password's UTF-8 bytes. Because
// nothing varies, two calls with the same password give the same line, which passwordSetting
// relies on when it compares the read value with a second call.
QByteArray settingLine(const QString& password) {
    PasswordHash hash;
    hash.iterations = 1000;
    hash.salt = "\x07salz";
    hash.hash =
        passwordDigest(password.toUtf8(), QByteArray::fromStdString(hash.salt), hash.iterations)
            .toStdString();
    return QByteArray::fromStdString(formatPasswordHash(hash));
}

// Types text into the password dialog and closes it with OK or the close box.
ModalDriver::Step typePassword(const QString& text, bool withOK, QString* title = nullptr) {
    // The step captures text, withOK and title by value. title is a pointer, so the caller's
    // QString must still exist when the driver runs the step.
    return [=](QWidget* modal) {
        auto* dialog = qobject_cast<PasswordDialog*>(modal);
        QVERIFY(dialog);
        if (title)
            *title = dialog->lbTitel->text();
        QCOMPARE(dialog->windowTitle(), "Bitte Kennwort eingeben");
        // The line edit must already have focus when the dialog opens, so the user can type at
        // once.
        QCOMPARE(QApplication::focusWidget(), dialog->ePW);
        QTest::keyClicks(dialog->ePW, text);
        // Return goes through the dialog's default action, and close() takes the close-box path.
        // The passwordTyped rows expect the right text to be accepted either way, so the typed
        // text is judged on both paths.
        if (withOK)
            QTest::keyClick(dialog->ePW, Qt::Key_Return);
        else
            dialog->close();
    };
}

} // namespace

class TestProgramInfo : public QObject {
    Q_OBJECT
private slots:
    // The call without an argument reads the embedded record. A path to a resource that does not
    // exist leaves the fields empty instead of keeping the values read just before.
    void versionRecord() {
        ProgramInfo prog;
        prog.readVersionInfo();
        QCOMPARE(prog.productName, "BKS Numerilo");
        QCOMPARE(prog.productVersion, "1.0.0");
        QCOMPARE(prog.fileVersion, "1.0.0.0");
        prog.readVersionInfo(":/version/absent.version");
        QCOMPARE(prog.productName, "");
        QCOMPARE(prog.productVersion, "");
    }

    // Pins the digest for 1, 2 and 1000 iterations. The password holds a non-ASCII letter, so its
    // UTF-8 encoding is part of what is pinned.
    void digest() {
        const QByteArray salt("\x01\x02salt");
        const QByteArray password = QString("Gehéim").toUtf8();
        QCOMPARE(passwordDigest(password, salt, 1).toHex(),
                 "11b1a6baf441d2484d03b3a217f29c742603b506432d3b3c02f02054c0bd8196");
        QCOMPARE(passwordDigest(password, salt, 2).toHex(),
                 "5162044718f86bf03dd8098a4c4c65dba8c481fdc50c8be0769bebc980d74386");
        QCOMPARE(passwordDigest(password, salt, 1000).toHex(),
                 "b6ee00b267381542fd60398da2e9573a6ac70f2435c09d0ea0cfc35200e8447d");
    }

    // readPasswordSetting yields nothing for a missing file, a Kennwort key outside [Programm], or
    // an empty value. A non-empty value comes back verbatim even when it is no valid hash, as
    // "a,b" shows, and parsePasswordHash then rejects it.
    void passwordSetting() {
        QTemporaryDir dir;
        const QString path = dir.filePath("numerilo.conf");
        QVERIFY(!readPasswordSetting(path));
        writeFile(path, "[Andere]\nKennwort=x\n");
        QVERIFY(!readPasswordSetting(path));
        writeFile(path, "[Programm]\nKennwort=\n");
        QVERIFY(!readPasswordSetting(path));
        writeFile(path, "[Programm]\nKennwort=" + settingLine("x") + "\n");
        QCOMPARE(*readPasswordSetting(path), settingLine("x").toStdString());
        writeFile(path, "[Programm]\nKennwort=a,b\n");
        QVERIFY(readPasswordSetting(path));
        QVERIFY(!parsePasswordHash(*readPasswordSetting(path)));
    }

    // With no steps, driver.unexpected must stay 0, so no modal window may open. The 60 ms wait
    // gives a delayed one time to appear before the count is read.
    void noPasswordNoDialog() {
        QTemporaryDir dir;
        ModalDriver driver({});
        QVERIFY(programInfo().checkProgramPassword(dir.filePath("absent.conf")));
        QTest::qWait(60);
        QCOMPARE(driver.unexpected, 0);
    }

    // Case matters ("geheim 1" is refused), and an empty entry is refused. The right text counts
    // whether OK or the close box ends the dialog.
    void passwordTyped_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("withOK");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("right, OK") << "Geheim 1" << true << true;
        QTest::newRow("right, close box") << "Geheim 1" << false << true;
        QTest::newRow("wrong") << "geheim 1" << true << false;
        QTest::newRow("empty") << "" << true << false;
    }
    void passwordTyped() {
        QFETCH(QString, typed);
        QFETCH(bool, withOK);
        QFETCH(bool, accepted);
        QTemporaryDir dir;
        const QString path = dir.filePath("numerilo.conf");
        writeFile(path, "[Programm]\nKennwort=" + settingLine("Geheim 1") + "\n");

        // This title must become the caption of the refusal message box, as checked below.
        setApplicationTitle("BKS Numerilo (F)");
        QString title;
        QString message;
        QString caption;
        // The first step handles the password dialog. The second reads the refusal box's text and
        // caption and presses OK; it is needed only when the password is refused.
        ModalDriver driver({typePassword(typed, withOK, &title), [&](QWidget* modal) {
                                message = messageText(modal);
                                caption = modal->windowTitle();
                                clickButton(modal, "OK");
                            }});
        QCOMPARE(programInfo().checkProgramPassword(path), accepted);
        QCOMPARE(title, "Programmkennwort");
        if (accepted) {
            QCOMPARE(driver.steps.size(), 1u);
        } else {
            // The lines are split by "\n" here, while CheckProgramPassword in tst_ProgramRecord
            // hands its message over with "\r".
            QCOMPARE(message, "Sie haben ein ungültiges Kennwort eingegeben\n"
                              "und dürfen das Programm nicht verwenden.");
            QCOMPARE(caption, "BKS Numerilo (F)");
        }
        QCOMPARE(driver.unexpected, 0);
    }

    // Runs the tool named by NUMERILO_KENNWORT_TOOL and sends one password line. Closing stdin
    // lets the tool see end of input. Its output must not contain the plain password. Written
    // unchanged as the configuration file, it must hold a readable [Programm] Kennwort hash that
    // accepts that password in the dialog.
    void passwordTool() {
        QProcess tool;
        tool.start(NUMERILO_KENNWORT_TOOL, QStringList());
        QVERIFY(tool.waitForStarted());
        tool.write("Mein Kennwort\n");
        tool.closeWriteChannel();
        QVERIFY(tool.waitForFinished(30000));
        QCOMPARE(tool.exitCode(), 0);
        const QByteArray output = tool.readAllStandardOutput();
        QVERIFY2(!output.contains("Mein Kennwort"), output.constData());

        QTemporaryDir dir;
        const QString path = dir.filePath("numerilo.conf");
        writeFile(path, output);
        QVERIFY(parsePasswordHash(*readPasswordSetting(path)));
        ModalDriver driver({typePassword("Mein Kennwort", true)});
        QVERIFY(programInfo().checkProgramPassword(path));
    }

    // German labels with their & mnemonics show that loadQtTranslations installed Qt's own texts
    // on the application.
    void germanQtTexts() {
        QVERIFY(loadQtTranslations(*QCoreApplication::instance()));
        QMessageBox box(QMessageBox::Question, "t", "x", QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(box.button(QMessageBox::Yes)->text(), "&Ja");
        QCOMPARE(box.button(QMessageBox::No)->text(), "&Nein");
    }

    // While the about dialog is open, prog.infoWindow must point to it and be the modal widget.
    // After Return closes it, showInfo has set infoWindow back to nullptr, so no pointer to the
    // closed window remains.
    void showInfoForgetsWindow() {
        ProgramInfo& prog = programInfo();
        prog.readVersionInfo();
        AboutDialog* seen = nullptr;
        QString title;
        ModalDriver driver({[&](QWidget* modal) {
            seen = prog.infoWindow;
            title = prog.infoWindow ? prog.infoWindow->lbtitle->text() : QString();
            QCOMPARE(modal, static_cast<QWidget*>(seen));
            QTest::keyClick(modal, Qt::Key_Return);
        }});
        prog.showInfo();
        QVERIFY(seen != nullptr);
        QCOMPARE(title, "BKS Numerilo");
        QCOMPARE(prog.infoWindow, nullptr);
    }
};

// QTEST_MAIN creates a full application object, which the dialogs and message boxes need.
QTEST_MAIN(TestProgramInfo)
#include "tst_ProgramInfo.moc"

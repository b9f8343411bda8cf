// The program record: the embedded version record, the program password from the
// administrator's configuration with its dialog and message, Qt's German texts.

#include "ModalDriver.h"
#include "services/BKPInfo.h"
#include "services/BKProg.h"
#include "services/Startup.h"
#include "services/fBKGetKennwort.h"

#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace numerilo;

namespace {

// QIODevice::WriteOnly truncates the file, so each call replaces the whole configuration. QFile
// closes the file when it goes out of scope, so the content is complete before the next read.
void WriteFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Builds a configuration value from a fixed salt and 1000 iterations, using PasswordDigest and
// FormatPasswordHash. The same password therefore always gives the same line, which
// passwordSetting relies on when it compares against a second call.
QByteArray SettingLine(const QString& password) {
    TPasswordHash hash;
    hash.Iterations = 1000;
    hash.Salt = "\x07salz";
    hash.Hash =
        PasswordDigest(password.toUtf8(), QByteArray::fromStdString(hash.Salt), hash.Iterations)
            .toStdString();
    return QByteArray::fromStdString(FormatPasswordHash(hash));
}

// Types text into the password dialog and closes it with OK or the close box.
ModalDriver::Step TypePassword(const QString& text, bool withOK, QString* title = nullptr) {
    // The step copies text, withOK and title. The title pointer lets it report the dialog's
    // heading back to the test. The step checks that the password field has focus before typing,
    // then ends the dialog either with Return in the field or through close(), as with the close
    // box.
    return [=](QWidget* modal) {
        auto* dialog = qobject_cast<TfrmBKGetKennwort*>(modal);
        QVERIFY(dialog);
        if (title)
            *title = dialog->lbTitel->text();
        QCOMPARE(dialog->windowTitle(), "Bitte Kennwort eingeben");
        QCOMPARE(QApplication::focusWidget(), dialog->ePW);
        QTest::keyClicks(dialog->ePW, text);
        if (withOK)
            QTest::keyClick(dialog->ePW, Qt::Key_Return);
        else
            dialog->close();
    };
}

} // namespace

class TestBKProg : public QObject {
    Q_OBJECT
private slots:
    // A second ReadVersionInfo with a resource that does not exist must clear the name and
    // version, so values from the first call do not survive.
    void versionRecord() {
        TBKProg prog;
        prog.ReadVersionInfo();
        QCOMPARE(prog.ProductName, "BKS Numerilo");
        QCOMPARE(prog.ProductVersion, "1.0.0");
        QCOMPARE(prog.FileVersion, "1.0.0.0");
        prog.ReadVersionInfo(":/version/absent.version");
        QCOMPARE(prog.ProductName, "");
        QCOMPARE(prog.ProductVersion, "");
    }

    // The password holds a non-ASCII letter and is passed as UTF-8 bytes. Iteration counts 1, 2
    // and 1000 must each give their own fixed digest, so any change in encoding, salt handling or
    // loop count shows up here.
    void digest() {
        const QByteArray salt("\x01\x02salt");
        const QByteArray password = QString("Gehéim").toUtf8();
        QCOMPARE(PasswordDigest(password, salt, 1).toHex(),
                 "11b1a6baf441d2484d03b3a217f29c742603b506432d3b3c02f02054c0bd8196");
        QCOMPARE(PasswordDigest(password, salt, 2).toHex(),
                 "5162044718f86bf03dd8098a4c4c65dba8c481fdc50c8be0769bebc980d74386");
        QCOMPARE(PasswordDigest(password, salt, 1000).toHex(),
                 "b6ee00b267381542fd60398da2e9573a6ac70f2435c09d0ea0cfc35200e8447d");
    }

    // A missing file, a different section and an empty value each give no setting. A well-formed
    // value is returned byte for byte. "a,b" is still returned as a setting, and only
    // ParsePasswordHash refuses it, so reading and parsing are separate steps.
    void passwordSetting() {
        QTemporaryDir dir;
        const QString path = dir.filePath("numerilo.conf");
        QVERIFY(!ReadPasswordSetting(path));
        WriteFile(path, "[Andere]\nKennwort=x\n");
        QVERIFY(!ReadPasswordSetting(path));
        WriteFile(path, "[Programm]\nKennwort=\n");
        QVERIFY(!ReadPasswordSetting(path));
        WriteFile(path, "[Programm]\nKennwort=" + SettingLine("x") + "\n");
        QCOMPARE(*ReadPasswordSetting(path), SettingLine("x").toStdString());
        WriteFile(path, "[Programm]\nKennwort=a,b\n");
        QVERIFY(ReadPasswordSetting(path));
        QVERIFY(!ParsePasswordHash(*ReadPasswordSetting(path)));
    }

    // With no steps, the driver closes and counts any modal window. Waiting 60 ms gives its 20 ms
    // poll several chances to see one, so Unexpected staying 0 shows that no dialog was opened.
    void noPasswordNoDialog() {
        QTemporaryDir dir;
        ModalDriver driver({});
        QVERIFY(BKProg().CheckProgramPassword(dir.filePath("absent.conf")));
        QTest::qWait(60);
        QCOMPARE(driver.Unexpected, 0);
    }

    void passwordTyped_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("withOK");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("right, OK") << "Geheim 1" << true << true;
        QTest::newRow("right, close box") << "Geheim 1" << false << true;
        QTest::newRow("wrong") << "geheim 1" << true << false;
        QTest::newRow("empty") << "" << true << false;
    }
    // The driver holds two steps, the password dialog and then the message box. "right, close box"
    // must be accepted even though the dialog was closed rather than confirmed. When the password
    // is accepted, the message step stays unused, so Steps still holds one. When it is refused,
    // the box shows the refusal text under the title set by SetApplicationTitle.
    void passwordTyped() {
        QFETCH(QString, typed);
        QFETCH(bool, withOK);
        QFETCH(bool, accepted);
        QTemporaryDir dir;
        const QString path = dir.filePath("numerilo.conf");
        WriteFile(path, "[Programm]\nKennwort=" + SettingLine("Geheim 1") + "\n");

        SetApplicationTitle("BKS Numerilo (F)");
        QString title;
        QString message;
        QString caption;
        ModalDriver driver({TypePassword(typed, withOK, &title), [&](QWidget* modal) {
                                message = MessageText(modal);
                                caption = modal->windowTitle();
                                ClickButton(modal, "OK");
                            }});
        QCOMPARE(BKProg().CheckProgramPassword(path), accepted);
        QCOMPARE(title, "Programmkennwort");
        if (accepted) {
            QCOMPARE(driver.Steps.size(), 1u);
        } else {
            QCOMPARE(message, "Sie haben ein ungültiges Kennwort eingegeben\n"
                              "und dürfen das Programm nicht verwenden.");
            QCOMPARE(caption, "BKS Numerilo (F)");
        }
        QCOMPARE(driver.Unexpected, 0);
    }

    // Feeds the password to the external tool on standard input and requires that its output does
    // not contain the plain text. The output is used unchanged as the configuration file. It must
    // therefore parse, and the same password typed into the dialog must then pass.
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
        WriteFile(path, output);
        QVERIFY(ParsePasswordHash(*ReadPasswordSetting(path)));
        ModalDriver driver({TypePassword("Mein Kennwort", true)});
        QVERIFY(BKProg().CheckProgramPassword(path));
    }

    // After Qt's translations are loaded, a standard question box must label its Yes and No
    // buttons in German, with their mnemonics.
    void germanQtTexts() {
        QVERIFY(LoadQtTranslations(*QCoreApplication::instance()));
        QMessageBox box(QMessageBox::Question, "t", "x", QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(box.button(QMessageBox::Yes)->text(), "&Ja");
        QCOMPARE(box.button(QMessageBox::No)->text(), "&Nein");
    }

    // While the information window is modal, the step reads prog.InfoWindow, checks that it is the
    // widget the driver received, and closes it with Return. Once ShowInfo returns, InfoWindow
    // must be nullptr again, so the record keeps no pointer to the closed window.
    void showInfoForgetsWindow() {
        TBKProg& prog = BKProg();
        prog.ReadVersionInfo();
        TBKPInfoFRM* seen = nullptr;
        QString title;
        ModalDriver driver({[&](QWidget* modal) {
            seen = prog.InfoWindow;
            title = prog.InfoWindow ? prog.InfoWindow->lbtitle->text() : QString();
            QCOMPARE(modal, static_cast<QWidget*>(seen));
            QTest::keyClick(modal, Qt::Key_Return);
        }});
        prog.ShowInfo();
        QVERIFY(seen != nullptr);
        QCOMPARE(title, "BKS Numerilo");
        QCOMPARE(prog.InfoWindow, nullptr);
    }
};

QTEST_MAIN(TestBKProg)
#include "tst_BKProg.moc"

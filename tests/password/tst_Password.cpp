// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program password on Qt Core: the digest and the administrator's setting.

#include "password/Password.h"
#include "support/PasswordFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace numerilo;
using namespace numerilo::test;

class TestPassword : public QObject {
    Q_OBJECT
private slots:
    void digest() {
        const QByteArray salt("\x01\x02salt");
        const QByteArray password = QString("Gehéim").toUtf8();
        QCOMPARE(passwordDigest(password, salt, 1).toHex(),
                 "11b1a6baf441d2484d03b3a217f29c742603b506432d3b3c02f02054c0bd8196");
        QCOMPARE(passwordDigest(password, salt, 2).toHex(),
                 "5162044718f86bf03dd8098a4c4c65dba8c481fdc50c8be0769bebc980d74386");
        QCOMPARE(passwordDigest(password, salt, 1000).toHex(),
                 "b6ee00b267381542fd60398da2e9573a6ac70f2435c09d0ea0cfc35200e8447d");
        // The check's port gives the same bytes.
        QCOMPARE(passwordDigest(password.toStdString(), salt.toStdString(), 2),
                 passwordDigest(password, salt, 2).toStdString());
    }

    // The file itself: missing, unreadable (a folder stands in for a file that root could read
    // all the same), and read through.
    void passwordSetting() {
        QTemporaryDir dir;
        const QString path = dir.filePath("numerilo.conf");
        PasswordSetting setting = readPasswordSetting(path);
        QCOMPARE(int(setting.state), int(PasswordSetting::State::None));
        QVERIFY(setting.problems.empty());

        QVERIFY(QDir().mkdir(path));
        setting = readPasswordSetting(path);
        QCOMPARE(int(setting.state), int(PasswordSetting::State::Unusable));
        QCOMPARE(setting.problems.size(), 1u);
        QVERIFY(QDir().rmdir(path));

        const QByteArray hash = settingLine("x");
        writeFile(path, "[Programm]\nKennwort=" + hash + "\n");
        setting = readPasswordSetting(path);
        QCOMPARE(int(setting.state), int(PasswordSetting::State::Hash));
        QCOMPARE(setting.hash, hash.toStdString());
    }

    // An administrator's hash from mkpasswd is read and checked like our own.
    void mkpasswdHash() {
        const QString mkpasswd = QStandardPaths::findExecutable("mkpasswd");
        if (mkpasswd.isEmpty())
            QSKIP("mkpasswd (package whois) is not installed");
        QProcess process;
        process.start(mkpasswd, {"-m", "yescrypt", "-s"});
        process.write("Gehéim 7\n");
        process.closeWriteChannel();
        QVERIFY(process.waitForFinished(30000));
        const QByteArray hash = process.readAllStandardOutput().trimmed();
        const PasswordSetting setting =
            parsePasswordConfig("[Programm]\nKennwort=" + hash.toStdString() + "\n");
        QCOMPARE(int(setting.state), int(PasswordSetting::State::Hash));
        const PasswordCheckPorts ports;
        QVERIFY(passwordMatches(QString("Gehéim 7").toStdString(), setting.hash, ports));
        QVERIFY(!passwordMatches("Geheim 7", setting.hash, ports));
    }
};

QTEST_GUILESS_MAIN(TestPassword)
#include "tst_Password.moc"

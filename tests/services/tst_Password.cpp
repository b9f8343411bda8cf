// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program password on Qt Core: the digest and the administrator's setting.

#include "services/Password.h"
#include "support/PasswordFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace numerilo;
using namespace numerilo::test;

// Exercises the Qt Core digest and the reading of the administrator's setting, with no widgets
// involved.
class TestPassword : public QObject {
    Q_OBJECT
private slots:
    // The expected digests are fixed bytes for 1, 2 and 1000 iterations. The last comparison
    // passes std::string arguments to the other overload, which must give exactly the bytes of the
    // QByteArray version.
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

    // No file, a foreign section and an empty value each yield no setting. A formatted value comes
    // back unchanged. A present but malformed value ("a,b") is still returned, and only
    // parsePasswordHash refuses it.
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
};

// QTEST_GUILESS_MAIN creates only a QCoreApplication, which is enough for files and digests.
QTEST_GUILESS_MAIN(TestPassword)
#include "tst_Password.moc"

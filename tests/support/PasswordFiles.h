// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Setting files of a program password for the password tests: a file with given content, and
// the hash line of a password as an administrator makes it.

#include "password/Password.h"
#include "password/PasswordRules.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

namespace numerilo::test {

inline void writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// The hash of a password as numerilo-kennwort makes it (yescrypt).
inline QByteArray settingLine(const QString& password) {
    return QByteArray::fromStdString(hashPassword(password.toStdString()));
}

// The same in the earlier SHA-256 form, which stored settings may still hold.
inline QByteArray legacySettingLine(const QString& password) {
    PasswordHash hash;
    hash.iterations = 1000;
    hash.salt = "\x07salz";
    hash.hash =
        passwordDigest(password.toUtf8(), QByteArray::fromStdString(hash.salt), hash.iterations)
            .toStdString();
    return QByteArray::fromStdString(formatPasswordHash(hash));
}

} // namespace numerilo::test

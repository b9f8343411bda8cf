// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/Password.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace numerilo {

PasswordSetting readPasswordSetting(const QString& path) {
    const QFileInfo info(path);
    // A missing file means no password; an existing one that cannot be opened or parsed yields
    // "unreadable", a non-empty text not in the sha256 form.
    if (!info.exists())
        return std::nullopt;
    QFile probe(path);
    if (!probe.open(QIODevice::ReadOnly))
        return std::string("unreadable");
    probe.close();
    QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return std::string("unreadable");
    const QVariant value = settings.value("Programm/Kennwort");
    // A value with a comma would come back as a list: never a valid hash, so refuse it.
    if (value.userType() == QMetaType::QStringList)
        return std::string("unreadable");
    const QString text = value.toString().trimmed();
    // A missing key reads as an empty string, so it ends here like a blank value.
    if (text.isEmpty())
        return std::nullopt;
    return text.toStdString();
}

// The first pass hashes salt then password; each later pass hashes the previous digest, the salt
// and the password. Iterations 2 means two SHA-256 passes, and 0 or 1 means one.
QByteArray passwordDigest(const QByteArray& password, const QByteArray& salt, int iterations) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(salt);
    hash.addData(password);
    QByteArray digest = hash.result();
    for (int i = 1; i < iterations; ++i) {
        hash.reset();
        hash.addData(digest);
        hash.addData(salt);
        hash.addData(password);
        digest = hash.result();
    }
    return digest;
}

std::string passwordDigest(std::string_view password, std::string_view salt, int iterations) {
    // Copies both views into QByteArrays and returns the 32 raw digest bytes as a std::string.
    return passwordDigest(QByteArray(password.data(), static_cast<qsizetype>(password.size())),
                          QByteArray(salt.data(), static_cast<qsizetype>(salt.size())), iterations)
        .toStdString();
}

} // namespace numerilo

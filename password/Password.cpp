// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "password/Password.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace numerilo {

PasswordSetting readPasswordSetting(const QString& path) {
    PasswordSetting setting;
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return setting;
    QFile file(path);
    QByteArray text;
    bool readable = !QFileInfo(path).isDir() && file.open(QIODevice::ReadOnly);
    if (readable) {
        text = file.readAll();
        readable = file.error() == QFileDevice::NoError;
    }
    if (!readable) {
        setting.state = PasswordSetting::State::Unusable;
        const QString reason = QFileInfo(path).isDir() ? QString("ein Ordner") : file.errorString();
        setting.problems.push_back(
            QString("die Datei kann nicht gelesen werden (%1): jedes Kennwort wird abgelehnt")
                .arg(reason)
                .toStdString());
        return setting;
    }
    return parsePasswordConfig(std::string_view(text.constData(), std::size_t(text.size())));
}

void reportPasswordSettingProblems(const QString& path, const PasswordSetting& setting) {
    const QByteArray program = QCoreApplication::applicationName().toUtf8();
    for (const std::string& problem : setting.problems)
        std::fprintf(stderr, "%s: %s: %s\n", program.isEmpty() ? "numerilo" : program.constData(),
                     QFile::encodeName(path).constData(), problem.c_str());
}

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
    return passwordDigest(QByteArray(password.data(), static_cast<qsizetype>(password.size())),
                          QByteArray(salt.data(), static_cast<qsizetype>(salt.size())), iterations)
        .toStdString();
}

} // namespace numerilo

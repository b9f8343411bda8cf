// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "password/Password.h"

#include "common/Translate.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace numerilo {

namespace {

// Names every folder on the way to the file, and the file, that every user may write: whoever
// can write there can change or replace the setting.
void warnAboutOpenFolders(const QByteArray& path, PasswordSetting& setting) {
    // Starts at the full path and drops one component per loop step, so each parent folder is
    // checked up to the root: "/home/a/x.conf" gives "/home/a", "/home", then "/", where the size
    // of 1 ends the loop; a relative path stops at its first component, where no slash is left.
    QByteArray folder = path;
    struct stat info {};
    if (::stat(path.constData(), &info) == 0 && (info.st_mode & S_IWOTH) != 0)
        setting.problems.push_back(coreText("Password", "Warnung: jeder darf die Datei ändern"));
    while (folder.size() > 1) {
        const auto slash = folder.lastIndexOf('/');
        if (slash < 0)
            break;
        // A slash at position 0 keeps "/" itself, so the root folder is checked as well.
        folder.truncate(slash == 0 ? 1 : slash);
        if (::stat(folder.constData(), &info) == 0 && (info.st_mode & S_IWOTH) != 0)
            setting.problems.push_back(withArguments(
                coreText("Password",
                         "Warnung: jeder darf im Ordner %1 schreiben und die Datei ersetzen"),
                {folder.toStdString()}));
    }
}

} // namespace

PasswordSetting readPasswordSetting(const QString& path) {
    PasswordSetting setting;
    const QByteArray name = QFile::encodeName(path);
    struct stat link {};
    // Only a missing name yields the default setting; any other lstat failure, or a link whose
    // target is missing, falls through to open, which then names the reason.
    if (::lstat(name.constData(), &link) != 0 && errno == ENOENT)
        return setting; // plainly no file
    // Never blocks (a named pipe) and never reads more than a setting can be.
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    struct stat info {};
    std::string reason;
    if (fd < 0)
        reason = std::strerror(errno);
    else if (::fstat(fd, &info) != 0)
        reason = std::strerror(errno);
    else if (S_ISDIR(info.st_mode))
        reason = coreText("Password", "ein Ordner");
    else if (!S_ISREG(info.st_mode))
        reason = coreText("Password", "keine gewöhnliche Datei");
    else if (info.st_size > off_t(kMaxPasswordFileBytes))
        reason = withArguments(coreText("Password", "größer als %1 KiB"),
                               {std::to_string(kMaxPasswordFileBytes / 1024)});
    std::string text;
    if (reason.empty()) {
        // One byte beyond the limit is read, so a file that grew after fstat still shows up as too
        // large at the check below.
        text.resize(kMaxPasswordFileBytes + 1);
        std::size_t filled = 0;
        while (filled < text.size()) {
            const ssize_t got = ::read(fd, text.data() + filled, text.size() - filled);
            // A read interrupted by a signal is simply retried; it does not count as a failure.
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                reason = std::strerror(errno);
                break;
            }
            if (got == 0)
                break;
            filled += std::size_t(got);
        }
        text.resize(filled);
        if (reason.empty() && filled > kMaxPasswordFileBytes)
            reason = withArguments(coreText("Password", "größer als %1 KiB"),
                                   {std::to_string(kMaxPasswordFileBytes / 1024)});
    }
    if (fd >= 0)
        ::close(fd);
    if (!reason.empty()) {
        // A refused setting is returned at once, so no text is parsed and no folders are checked.
        setting.refuse(coreText("Password", "die Datei kann nicht gelesen werden"), reason);
        return setting;
    }
    // The parsed setting replaces the default, and the folder warnings are appended after its own
    // problems.
    setting = parsePasswordConfig(text);
    warnAboutOpenFolders(name, setting);
    return setting;
}

void reportPasswordSettingProblems(const QString& path, const PasswordSetting& setting) {
    // Without an application name the lines are prefixed with "numerilo".
    const QByteArray program = QCoreApplication::applicationName().toUtf8();
    for (const std::string& problem : setting.problems)
        std::fprintf(stderr, "%s: %s: %s\n", program.isEmpty() ? "numerilo" : program.constData(),
                     QFile::encodeName(path).constData(), problem.c_str());
}

// The first round hashes salt then password; each further round hashes the previous digest, salt
// and password again. Iterations 3 gives three SHA-256 rounds, and 1, 0 or a negative value gives
// one.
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

// The result is the raw 32-byte digest, not a hex text.
std::string passwordDigest(std::string_view password, std::string_view salt, int iterations) {
    return passwordDigest(QByteArray(password.data(), static_cast<qsizetype>(password.size())),
                          QByteArray(salt.data(), static_cast<qsizetype>(salt.size())), iterations)
        .toStdString();
}

} // namespace numerilo

// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/FileWrite.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace numerilo {

namespace {

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string fileNameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

mode_t currentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// Writes into an existing file that is not a regular one (a pipe, a device) without replacing
// it. ENOENT when it turned into a regular file or vanished meanwhile, so that the caller
// writes a file of its own.
int writeIntoSpecialFile(const std::string& path, std::string_view content) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || S_ISREG(info.st_mode)) {
        ::close(fd);
        return ENOENT;
    }
    int error = writeAll(fd, content);
    if (::close(fd) != 0 && error == 0 && errno != EINTR)
        error = errno;
    return error;
}

// Writes a temporary file beside path and renames it over path once complete.
int replaceFile(const std::string& path, std::string_view content, const struct stat* existing,
                unsigned mode, bool keepMode) {
    std::string temporary = folderOf(path) + "/." + fileNameOf(path) + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return errno;
    int error = writeAll(fd, content);
    if (error == 0) {
        const mode_t wanted = existing != nullptr && keepMode
                                  ? existing->st_mode & 07777
                                  : static_cast<mode_t>(mode) & ~currentUmask() & 07777;
        if (::fchmod(fd, wanted) != 0)
            error = errno;
        if (existing != nullptr && ::geteuid() == 0 &&
            ::fchown(fd, existing->st_uid, existing->st_gid) != 0) {
            // Keeping the owner is a courtesy; the content is what matters.
        }
    }
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0 && errno != EINTR)
        error = errno;
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0)
        error = errno;
    if (error != 0)
        ::unlink(temporary.c_str());
    return error;
}

} // namespace

int writeAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (written == 0)
            return EIO;
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

int writeWholeFile(const std::string& path, std::string_view content, ExistingTarget existing,
                   unsigned mode, bool keepMode) {
    if (path.empty())
        return ENOENT;
    struct stat link {};
    const bool present = ::lstat(path.c_str(), &link) == 0;
    if (!present && errno != ENOENT)
        return errno;

    if (existing == ExistingTarget::RegularOnly) {
        if (present && S_ISDIR(link.st_mode))
            return EISDIR;
        if (present && !S_ISREG(link.st_mode))
            return EEXIST;
        return replaceFile(path, content, present ? &link : nullptr, mode, keepMode);
    }

    struct stat target {};
    if (!present || ::stat(path.c_str(), &target) != 0)
        return replaceFile(path, content, nullptr, mode, keepMode); // new, or a dangling link
    if (S_ISDIR(target.st_mode))
        return EISDIR;
    if (!S_ISREG(target.st_mode)) {
        const int error = writeIntoSpecialFile(path, content);
        if (error != ENOENT)
            return error;
        if (::stat(path.c_str(), &target) != 0 || !S_ISREG(target.st_mode))
            return error;
    }
    // A symbolic link stays; the file it leads to is replaced.
    std::string real = path;
    if (S_ISLNK(link.st_mode)) {
        char* resolved = ::realpath(path.c_str(), nullptr);
        if (resolved == nullptr)
            return errno;
        real = resolved;
        std::free(resolved);
    }
    return replaceFile(real, content, &target, mode, keepMode);
}

int flushStandardOutput() {
    if (std::fflush(stdout) != 0)
        return errno != 0 ? errno : EIO;
    if (std::ferror(stdout) != 0)
        return EIO;
    return 0;
}

void reportFileSizeLimitAsError() {
    std::signal(SIGXFSZ, SIG_IGN);
}

std::string writeErrorText(int error) {
    switch (error) {
    case ENOSPC:
        return "kein Platz mehr auf dem Datenträger";
    case EFBIG:
        return "die Datei wird zu groß";
    case EDQUOT:
        return "das Speicherkontingent ist erschöpft";
    case EACCES:
    case EPERM:
        return "keine Berechtigung";
    case EROFS:
        return "der Datenträger ist schreibgeschützt";
    case ENOENT:
        return "der Ordner fehlt";
    case ENOTDIR:
        return "ein Teil des Pfads ist kein Ordner";
    case EISDIR:
        return "das ist ein Ordner";
    case EEXIST:
        return "dort steht schon etwas anderes als eine Datei";
    case EIO:
        return "Ein-/Ausgabefehler";
    default:
        return std::string("Fehler ") + std::to_string(error) + " (" + std::strerror(error) + ")";
    }
}

bool isValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        char32_t value = 0;
        char32_t minimum = 0;
        if ((byte & 0xe0) == 0xc0) {
            length = 2;
            value = byte & 0x1f;
            minimum = 0x80;
        } else if ((byte & 0xf0) == 0xe0) {
            length = 3;
            value = byte & 0x0f;
            minimum = 0x800;
        } else if ((byte & 0xf8) == 0xf0) {
            length = 4;
            value = byte & 0x07;
            minimum = 0x10000;
        } else {
            return false;
        }
        if (i + std::size_t(length) > text.size())
            return false;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + std::size_t(k)]);
            if ((next & 0xc0) != 0x80)
                return false;
            value = (value << 6) | (next & 0x3f);
        }
        if (value < minimum || value > 0x10ffff || (value >= 0xd800 && value <= 0xdfff))
            return false;
        i += std::size_t(length);
    }
    return true;
}

} // namespace numerilo

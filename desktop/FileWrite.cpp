// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/FileWrite.h"

#include "common/Translate.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <random>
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

// A name for the finished content beside path, not taken yet: ".<name>.XXXXXX".
std::string temporaryName(const std::string& path, unsigned attempt) {
    static constexpr char kDigits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::string name = folderOf(path) + "/." + fileNameOf(path) + ".";
    for (int i = 0; i < 6; ++i)
        name += kDigits[(random() + attempt) % (sizeof kDigits - 1)];
    return name;
}

// Gives the anonymous file open at fd the name path; EEXIST when something has that name.
int linkAnonymousFile(int fd, const std::string& path) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) != 0)
        return errno;
    return 0;
}

// Writes the content into a file without a name in path's folder (O_TMPFILE), which gets a
// name only once every byte is written and synced: a process killed meanwhile leaves nothing
// behind. A new file is linked in at path itself; an existing one is replaced by a rename from a
// fresh name beside it. Where the file system has no anonymous files, a named temporary file
// takes its place and is removed on every way out but a kill.
int replaceFile(const std::string& path, std::string_view content, const struct stat* existing,
                unsigned mode, bool keepMode) {
    const std::string folder = folderOf(path);
    std::string temporary;
    // The anonymous file gets its name through /proc; without /proc it could get none.
    int fd = ::access("/proc/self/fd", X_OK) == 0
                 ? ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600)
                 : -1;
    const bool anonymous = fd >= 0;
    if (!anonymous) {
        temporary = folder + "/." + fileNameOf(path) + ".XXXXXX";
        fd = ::mkostemp(temporary.data(), O_CLOEXEC);
        if (fd < 0)
            return errno;
    }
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
    if (error == 0 && anonymous) {
        if (existing == nullptr) {
            error = linkAnonymousFile(fd, path);
        } else {
            error = EEXIST;
            for (unsigned attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
                temporary = temporaryName(path, attempt);
                error = linkAnonymousFile(fd, temporary);
            }
            if (error != 0)
                temporary.clear();
        }
    }
    if (::close(fd) != 0 && error == 0 && errno != EINTR)
        error = errno;
    if (error == 0 && !temporary.empty() && ::rename(temporary.c_str(), path.c_str()) != 0)
        error = errno;
    if (error != 0 && !temporary.empty())
        ::unlink(temporary.c_str());
    return error;
}

// May this user replace the existing file? Its permissions say so; root, whom they do not
// bind, keeps off a file that nobody may write (mode 0444).
int mayReplace(const std::string& path, const struct stat& target) {
    if (::geteuid() == 0)
        return (target.st_mode & 0222) != 0 ? 0 : EACCES;
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0 ? 0 : errno;
}

// A symbolic link is followed only when it is this user's own or lies in a folder that not
// every user may write into: in a shared folder, anyone could have put it there to make this
// user replace a file of theirs (the kernel's protected_symlinks rule, which may be off).
bool mayFollow(const std::string& path, const struct stat& link) {
    if (link.st_uid == ::geteuid())
        return true;
    struct stat folder {};
    return ::stat(folderOf(path).c_str(), &folder) == 0 && (folder.st_mode & S_IWOTH) == 0;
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
        if (present)
            if (const int refused = mayReplace(path, link))
                return refused;
        return replaceFile(path, content, present ? &link : nullptr, mode, keepMode);
    }

    if (present && S_ISLNK(link.st_mode) && !mayFollow(path, link))
        return ELOOP;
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
    if (const int refused = mayReplace(path, target))
        return refused;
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
    errno = 0;
    if (std::fflush(stdout) != 0 && errno != 0)
        return errno;
    if (std::ferror(stdout) == 0)
        return 0;
    // A write failed earlier and its error number is gone: a pipe without a reader still says
    // so, anything else is reported as an input/output error.
    pollfd output{STDOUT_FILENO, POLLOUT, 0};
    if (::poll(&output, 1, 0) == 1 && (output.revents & POLLERR) != 0)
        return EPIPE;
    return EIO;
}

namespace {

std::string standardOutputWriter;

void checkStandardOutputNow() {
    const int error = flushStandardOutput();
    if (error == 0)
        return;
    const std::string message =
        withArguments(coreText("FileWrite", "kann die Standardausgabe nicht schreiben: %1"),
                      {writeErrorText(error)});
    std::fprintf(stderr, "%s: %s\n", standardOutputWriter.c_str(), message.c_str());
    std::fflush(stderr);
    ::_exit(2);
}

} // namespace

void checkStandardOutputAtExit(const std::string& program) {
    std::signal(SIGPIPE, SIG_IGN);
    if (standardOutputWriter.empty())
        std::atexit(checkStandardOutputNow);
    standardOutputWriter = program;
}

void reportFileSizeLimitAsError() {
    std::signal(SIGXFSZ, SIG_IGN);
}

std::string writeErrorText(int error) {
    switch (error) {
    case ENOSPC:
        return coreText("FileWrite", "kein Platz mehr auf dem Datenträger");
    case EFBIG:
        return coreText("FileWrite", "die Datei wird zu groß");
    case EDQUOT:
        return coreText("FileWrite", "das Speicherkontingent ist erschöpft");
    case EACCES:
    case EPERM:
        return coreText("FileWrite", "keine Berechtigung");
    case EROFS:
        return coreText("FileWrite", "der Datenträger ist schreibgeschützt");
    case ENOENT:
        return coreText("FileWrite", "der Ordner fehlt");
    case ENOTDIR:
        return coreText("FileWrite", "ein Teil des Pfads ist kein Ordner");
    case EISDIR:
        return coreText("FileWrite", "das ist ein Ordner");
    case EEXIST:
        return coreText("FileWrite", "dort steht schon etwas anderes als eine Datei");
    case ELOOP:
        return coreText(
            "FileWrite",
            "ein symbolischer Verweis eines anderen Benutzers in einem Ordner, in den alle "
            "schreiben dürfen; ihm wird nicht gefolgt");
    case EIO:
        return coreText("FileWrite", "Ein-/Ausgabefehler");
    case EPIPE:
        return coreText("FileWrite", "der Empfänger hat die Verbindung geschlossen");
    default:
        return withArguments(coreText("FileWrite", "Fehler %1 (%2)"),
                             {std::to_string(error), std::strerror(error)});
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

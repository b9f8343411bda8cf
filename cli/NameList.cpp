// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/NameList.h"

#include "common/Translate.h"

#include "desktop/FileWrite.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace numerilo::cli {

namespace {

std::string_view trimmed(std::string_view text) {
    // Newlines are absent here because parseNameList has already split the lines; a line holding
    // only blanks gives an empty view.
    constexpr std::string_view kBlanks = " \t\r\v\f";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    // Both ends are cut, so "  Anna \t" becomes "Anna".
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

NameList failure(std::string message) {
    // The failure carries no names, only the message.
    return {{}, std::move(message)};
}

std::string quoted(const std::string& fileName) {
    return withArguments(coreText("NameList", "die Namensdatei \"%1\""), {fileName});
}

// denied selects the message that mentions missing permission.
std::string unreadable(const std::string& fileName, bool denied) {
    return withArguments(
        denied ? coreText("NameList", "%1 kann nicht gelesen werden (keine Berechtigung)")
               : coreText("NameList", "%1 kann nicht gelesen werden"),
        {quoted(fileName)});
}

} // namespace

NameList parseNameList(std::string_view contents, const std::string& fileName) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // A byte order mark is removed only at the very start of the contents, not at the start of
    // each line.
    if (contents.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        contents.remove_prefix(kByteOrderMark.size());

    NameList list;
    int lineNumber = 0;
    std::size_t start = 0;
    // A last line without a line end is still read, and a final line end adds no empty line, since
    // start then reaches the size.
    while (start < contents.size()) {
        // A line ends in LF, CR LF or a lone CR (as old Mac editors write it).
        const std::size_t end = std::min(contents.find_first_of("\r\n", start), contents.size());
        const std::string_view line = contents.substr(start, end - start);
        start = end + 1;
        if (end + 1 < contents.size() && contents[end] == '\r' && contents[end + 1] == '\n')
            ++start;
        // Blank lines count too, so the number in a message matches the line an editor shows.
        ++lineNumber;
        // The first line that is not UTF-8 ends the reading; names found before it are dropped.
        if (!isValidUtf8(line))
            return failure(withArguments(
                coreText("NameList",
                         "Zeile %1 der Namensdatei \"%2\" ist kein gültiger UTF-8-Text"),
                {std::to_string(lineNumber), fileName}));
        if (const auto name = trimmed(line); !name.empty())
            list.names.emplace_back(name);
    }
    if (list.names.empty())
        return failure(
            withArguments(coreText("NameList", "%1 enthält keinen Namen"), {quoted(fileName)}));
    // The count of non-empty lines is compared, so blank lines never count toward kMaxClassNames.
    if (int(list.names.size()) > kMaxClassNames)
        return failure(withArguments(
            coreText("NameList", "%1 enthält %2 Namen, höchstens %3 sind erlaubt"),
            {quoted(fileName), std::to_string(list.names.size()), std::to_string(kMaxClassNames)}));
    return list;
}

NameList readNameList(const std::filesystem::path& path) {
    const std::string fileName = path.string();
    struct stat info {};
    // stat follows a symbolic link, so a link to a regular file is read.
    if (::stat(fileName.c_str(), &info) != 0) {
        // A missing file or a missing folder on the path reads as "does not exist"; any other
        // error is reported as unreadable.
        if (errno == ENOENT || errno == ENOTDIR)
            return failure(
                withArguments(coreText("NameList", "%1 gibt es nicht"), {quoted(fileName)}));
        return failure(unreadable(fileName, errno == EACCES));
    }
    if (S_ISDIR(info.st_mode))
        return failure(withArguments(coreText("NameList", "%1 ist ein Ordner, keine Textdatei"),
                                     {quoted(fileName)}));
    // A named pipe or a device is never opened: it could keep the tool waiting for ever.
    if (!S_ISREG(info.st_mode))
        return failure(withArguments(coreText("NameList", "%1 ist keine gewöhnliche Datei"),
                                     {quoted(fileName)}));

    // Opened without waiting, in case a pipe took the file's place meanwhile, and checked again.
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return failure(unreadable(fileName, errno == EACCES));
    // The opened file is checked again with fstat, since the path could point elsewhere by now.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return failure(withArguments(coreText("NameList", "%1 ist keine gewöhnliche Datei"),
                                     {quoted(fileName)}));
    }
    // Reads at most one byte more than any names file may hold.
    std::string contents(kMaxNameFileBytes + 1, '\0');
    std::size_t filled = 0;
    bool failed = false;
    while (filled < contents.size()) {
        const ssize_t got = ::read(fd, contents.data() + filled, contents.size() - filled);
        // A read interrupted by a signal is retried.
        if (got < 0 && errno == EINTR)
            continue;
        // 0 means end of file; a negative result other than EINTR is a read error.
        if (got <= 0) {
            failed = got < 0;
            break;
        }
        filled += std::size_t(got);
    }
    ::close(fd);
    if (failed)
        return failure(unreadable(fileName, false));
    contents.resize(filled);
    // The buffer holds one byte more than kMaxNameFileBytes, so a full buffer shows that the file
    // is too large without reading it all.
    if (contents.size() > kMaxNameFileBytes)
        return failure(withArguments(
            coreText("NameList", "%1 ist zu groß für eine Namensliste (mehr als 1 MiB)"),
            {quoted(fileName)}));
    return parseNameList(contents, fileName);
}

} // namespace numerilo::cli

// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/NameList.h"

#include "desktop/FileWrite.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <system_error>

namespace numerilo::cli {

namespace {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\v\f";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

NameList failure(std::string message) {
    return {{}, std::move(message)};
}

std::string quoted(const std::string& fileName) {
    return "die Namensdatei \"" + fileName + "\"";
}

} // namespace

NameList parseNameList(std::string_view contents, const std::string& fileName) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (contents.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        contents.remove_prefix(kByteOrderMark.size());

    NameList list;
    int lineNumber = 0;
    std::size_t start = 0;
    while (start < contents.size()) {
        const std::size_t end = std::min(contents.find('\n', start), contents.size());
        const std::string_view line = contents.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (!isValidUtf8(line))
            return failure("Zeile " + std::to_string(lineNumber) + " der Namensdatei \"" +
                           fileName + "\" ist kein gültiger UTF-8-Text");
        if (const auto name = trimmed(line); !name.empty())
            list.names.emplace_back(name);
    }
    if (list.names.empty())
        return failure(quoted(fileName) + " enthält keinen Namen");
    if (int(list.names.size()) > kMaxClassNames)
        return failure(quoted(fileName) + " enthält " + std::to_string(list.names.size()) +
                       " Namen, höchstens " + std::to_string(kMaxClassNames) + " sind erlaubt");
    return list;
}

NameList readNameList(const std::filesystem::path& path) {
    const std::string fileName = path.string();
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found)
        return failure(quoted(fileName) + " gibt es nicht");
    if (status.type() == std::filesystem::file_type::directory)
        return failure(quoted(fileName) + " ist ein Ordner, keine Textdatei");

    errno = 0;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        const bool denied = errno == EACCES;
        return failure(quoted(fileName) + " kann nicht gelesen werden" +
                       (denied ? " (keine Berechtigung)" : ""));
    }
    // Reads at most one byte more than any names file may hold, so an endless source (a
    // device, a pipe) ends here too.
    std::string contents(kMaxNameFileBytes + 1, '\0');
    file.read(contents.data(), std::streamsize(contents.size()));
    if (file.bad())
        return failure(quoted(fileName) + " kann nicht gelesen werden");
    contents.resize(std::size_t(file.gcount()));
    if (contents.size() > kMaxNameFileBytes)
        return failure(quoted(fileName) + " ist zu groß für eine Namensliste (mehr als 1 MiB)");
    return parseNameList(contents, fileName);
}

} // namespace numerilo::cli

// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names file of a class set: one child's name per line, in UTF-8, at most 100.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace numerilo::cli {

inline constexpr int kMaxClassNames = 100;
// A names file larger than this is no list of names (and is not read on).
inline constexpr std::size_t kMaxNameFileBytes = 1024 * 1024;

struct NameList {
    std::vector<std::string> names;
    std::string error; // a message for the user; empty when the list is good
};

// The names in the contents of a names file: one per line (ending in LF, CR LF or a lone CR), in
// order; blank lines and the blanks around a name are ignored, and a byte-order mark at the start
// is skipped. An error when a line is not valid UTF-8, when there is no name, or more than 100.
// fileName only goes into the messages.
NameList parseNameList(std::string_view contents, const std::string& fileName);

// Reads the names file at path and parses it as above; also an error when the file is missing,
// a folder, unreadable or larger than 1 MiB, and when it is no regular file (a named pipe, a
// device), which is never opened.
NameList readNameList(const std::filesystem::path& path);

} // namespace numerilo::cli

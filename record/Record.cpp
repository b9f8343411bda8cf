// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/Record.h"

#include <cerrno>

#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace numerilo {

// An XDG_DATA_HOME that is relative or empty is ignored, but HOME is taken as given. For example,
// an unset XDG_DATA_HOME with home "/home/user" gives
// "/home/user/.local/share/numerilo/lernstand.sqlite".
std::string defaultRecordPath(const char* xdgDataHome, const char* home) {
    std::string base;
    if (xdgDataHome && xdgDataHome[0] == '/')
        base = xdgDataHome;
    else if (home && home[0] != '\0')
        base = std::string(home) + "/.local/share";
    else
        return {};
    return base + "/numerilo/lernstand.sqlite";
}

// All three removals are tried even after one fails. A file that is already gone is no error, and
// only the errno of the first real failure is kept.
int removeRecordFiles(const std::string& path) {
    int error = 0;
    for (const std::string& file : {path, path + "-wal", path + "-shm"})
        if (::unlink(file.c_str()) != 0 && errno != ENOENT && error == 0)
            error = errno;
    return error;
}

std::string_view aidName(AidUsed aid) {
    switch (aid) {
    case AidUsed::Addition:
        return "addition";
    case AidUsed::Multiplication:
        return "multiplikation";
    case AidUsed::Division:
        return "division";
    case AidUsed::None:
        break;
    }
    return "";
}

// The empty name matches None because aidName(None) returns "". Any name no aid uses gives
// nullopt.
std::optional<AidUsed> aidFromName(std::string_view name) {
    for (const AidUsed aid :
         {AidUsed::None, AidUsed::Addition, AidUsed::Multiplication, AidUsed::Division})
        if (aidName(aid) == name)
            return aid;
    return std::nullopt;
}

// When the entry does not fit the 16384-byte buffer or the uid has no entry, getpwuid_r fails and
// the owner stays empty. A comment without a comma is kept whole, because find returns npos and
// substr then takes everything.
RecordOwner currentAccount() {
    RecordOwner owner;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return owner;
    owner.login = found->pw_name ? found->pw_name : "";
    const std::string comment = found->pw_gecos ? found->pw_gecos : "";
    owner.fullName = comment.substr(0, comment.find(','));
    return owner;
}

} // namespace numerilo

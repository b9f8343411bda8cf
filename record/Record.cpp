// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/Record.h"

#include <cerrno>

#include <unistd.h>

namespace numerilo {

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

std::optional<AidUsed> aidFromName(std::string_view name) {
    for (const AidUsed aid :
         {AidUsed::None, AidUsed::Addition, AidUsed::Multiplication, AidUsed::Division})
        if (aidName(aid) == name)
            return aid;
    return std::nullopt;
}

} // namespace numerilo

// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/DesktopShortcut.h"

#include "common/Translate.h"
#include "desktop/FileWrite.h"

namespace numerilo {

std::string joinPath(std::string_view folder, std::string_view name) {
    // The empty check comes before stripping, so folder "/" with name "x" still gives "/x": the
    // stripped folder is empty and the separator is added back below.
    if (folder.empty())
        return std::string(name);
    if (folder.back() == kPathSeparator)
        folder.remove_suffix(1);
    if (name.empty())
        return std::string(folder);
    if (name.front() == kPathSeparator)
        name.remove_prefix(1);
    std::string path(folder);
    path += kPathSeparator;
    path += name;
    return path;
}

std::string_view fileNameOf(std::string_view path) {
    const auto separator = path.rfind(kPathSeparator);
    // No separator gives the whole path, and a trailing separator gives an empty name. The result
    // views the caller's string and must not outlive it.
    return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

std::string shortcutFileName(std::string_view linkName, std::string_view target) {
    // With an empty linkName, target "/usr/bin/numerilo.bin" gives "numerilo"; linkName "A/B 1.2"
    // gives "A-B 1"; a name without a dot stays whole.
    std::string name(linkName.empty() ? fileNameOf(target) : linkName);
    for (char& c : name)
        if (c == '/')
            c = '-';
    // No separator is left in the name, so its last dot always starts the extension.
    const auto dot = name.rfind('.');
    if (dot != std::string::npos)
        name.erase(dot);
    return name;
}

std::string desktopEntryEscape(std::string_view value) {
    std::string escaped;
    escaped.reserve(value.size());
    for (const char c : value) {
        switch (c) {
        case '\\':
            escaped += "\\\\";
            break;
        case '\n':
            escaped += "\\n";
            break;
        case '\t':
            escaped += "\\t";
            break;
        case '\r':
            escaped += "\\r";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::string quoteExecArgument(std::string_view argument) {
    // Always quoted: inside double quotes only these four characters need a backslash, and a
    // quoted argument is never split or expanded by the launcher.
    std::string quoted = "\"";
    // /opt/a$b/50% becomes "/opt/a\$b/50%%", quotes included.
    for (const char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        quoted += c;
        if (c == '%')
            quoted += '%'; // field codes start with '%'; a literal one is written twice
    }
    quoted += '"';
    return quoted;
}

std::string desktopEntryText(std::string_view name, std::string_view target,
                             std::string_view workingFolder) {
    std::string text = "[Desktop Entry]\n"
                       "Version=1.4\n"
                       "Type=Application\n";
    text += "Name=" + desktopEntryEscape(name) + "\n";
    // Quoting comes first and the entry escape second, so each quoting backslash is doubled in the
    // file; the reader undoes the entry escape, then the Exec quoting. Target /a$b is written as
    // "/a\\$b".
    text += "Exec=" + desktopEntryEscape(quoteExecArgument(target)) + "\n";
    text += "Icon=de.numerilo.Numerilo\n"; // the installed icon's theme name
    if (!workingFolder.empty())
        text += "Path=" + desktopEntryEscape(workingFolder) + "\n";
    text += "Terminal=false\n";
    return text;
}

std::string userDirFromConfig(std::string_view config, std::string_view key,
                              std::string_view home) {
    std::string found;
    while (!config.empty()) {
        const auto end = config.find('\n');
        std::string_view line = config.substr(0, end);
        // A last line without a newline is still read: npos takes it whole and empties config.
        config = end == std::string_view::npos ? std::string_view() : config.substr(end + 1);
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
        // The key must start the line after blanks and be followed at once by '=', so
        // "XDG_DESKTOP_DIR =...", comment lines and longer keys that merely begin with key are
        // skipped.
        if (line.substr(0, key.size()) != key || line.substr(key.size(), 1) != "=")
            continue;
        line.remove_prefix(key.size() + 1);
        // Trailing CR and spaces are removed, so a file with CRLF line ends still passes the
        // closing quote test.
        while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
            line.remove_suffix(1);

        // The file is written for the shell: an optional pair of double quotes, backslash
        // escapes inside.
        std::string value;
        // Quotes are removed only as a pair at both ends; a single quote stays part of the value.
        const bool quoted = line.size() >= 2 && line.front() == '"' && line.back() == '"';
        if (quoted)
            line = line.substr(1, line.size() - 2);
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '\\' && i + 1 < line.size())
                ++i;
            value += line[i];
        }

        std::string path;
        // "$HOMEX" fails both tests and is skipped. With home /home/a, "$HOME/Schreibtisch" loses
        // its five-character "$HOME" and becomes /home/a/Schreibtisch.
        if (value == "$HOME" || value.starts_with("$HOME/")) {
            // Without a home the line is skipped, and any earlier result is kept, just as for the
            // relative values below.
            if (home.empty())
                continue;
            path = std::string(home) + value.substr(5);
        } else if (value.starts_with('/')) {
            path = value;
        } else {
            continue;
        }
        found = path; // a later line of the same key wins, as when the shell reads the file
    }
    return found;
}

std::string userFolder(std::string_view key, const ShortcutFileSystem& files) {
    const std::string home = files.environment("HOME");
    // HOME is checked first: without it every key, the desktop included, gives an empty folder.
    if (home.empty())
        return {};
    if (key == "Desktop") {
        std::string configHome = files.environment("XDG_CONFIG_HOME");
        // A relative XDG_CONFIG_HOME is ignored like an unset one, and ~/.config is used instead.
        if (configHome.empty() || configHome.front() != '/')
            configHome = joinPath(home, ".config");
        // An unreadable file, or one without a usable desktop line, ends at ~/Desktop.
        if (const auto config = files.readTextFile(joinPath(configHome, "user-dirs.dirs"))) {
            std::string desktop = userDirFromConfig(*config, "XDG_DESKTOP_DIR", home);
            if (!desktop.empty())
                return desktop;
        }
        return joinPath(home, "Desktop");
    }
    if (key == "Start Menu" || key == "Programs") {
        std::string dataHome = files.environment("XDG_DATA_HOME");
        if (dataHome.empty() || dataHome.front() != '/')
            dataHome = joinPath(home, ".local/share");
        return joinPath(dataHome, "applications");
    }
    return {}; // no quick launch area and no send-to menu on this system
}

std::string_view folderKey(ShortcutLocation location) {
    switch (location) {
    case ShortcutLocation::Desktop:
        return "Desktop";
    case ShortcutLocation::QuickLaunch:
        return "Quick Launch";
    case ShortcutLocation::SendTo:
        return "SendTo";
    case ShortcutLocation::StartMenu:
        return "Start Menu";
    case ShortcutLocation::StartMenuPrograms:
        return "Programs";
    }
    // Reached only for a value outside the enumerators, which then behaves as the desktop.
    return "Desktop";
}

std::string folderDescription(ShortcutLocation location) {
    switch (location) {
    case ShortcutLocation::QuickLaunch:
        return "Quick Launch (SysTray) area";
    case ShortcutLocation::SendTo:
        return "SendTo menu";
    case ShortcutLocation::StartMenuPrograms:
        return "\"Start | Programs\" menu";
    case ShortcutLocation::Desktop:
    case ShortcutLocation::StartMenu:
        break;
    }
    return std::string(folderKey(location));
}

bool saveShortcutFile(std::string_view name, std::string_view folder, const std::string& content,
                      ShortcutFileSystem& files) {
    std::string suffix;
    // The suffix is set after each failed attempt: attempt 1 has none, attempt 2 uses " (1)" and
    // attempt 3 uses " (2)". Any failure, whatever its cause, moves on to the next name.
    for (int attempt = 1; attempt <= 3; ++attempt) {
        std::string fileName(name);
        fileName += suffix;
        fileName += kShortcutExtension;
        if (files.saveFile(joinPath(folder, fileName), content))
            return true;
        suffix = " (" + std::to_string(attempt) + ")";
    }
    return false;
}

bool createShortcut(const std::string& target, const std::string& workingFolder,
                    const std::string& linkName, const std::string& subFolder,
                    ShortcutLocation location, bool quiet, ShortcutFileSystem& files,
                    ShortcutDialogs& dialogs) {
    const std::string name = shortcutFileName(linkName, target);
    // An empty name, as from linkName ".hidden", is shown under the target's file name instead.
    const std::string shownName = name.empty() ? std::string(fileNameOf(target)) : name;
    // A working folder that is not an existing folder is dropped, so the entry gets no Path key.
    const std::string usedWorkingFolder =
        !workingFolder.empty() && files.isFolder(workingFolder) ? workingFolder : std::string();
    const std::string content = desktopEntryText(shownName, target, usedWorkingFolder);

    const std::string description = folderDescription(location);
    // userFolder knows no quick launch area, so QuickLaunch, like SendTo, falls through to the
    // desktop folder below.
    std::string folderPath =
        location == ShortcutLocation::QuickLaunch ? userFolder("Quick Launch", files) : "";
    const std::string desktopPath = userFolder("Desktop", files);
    if (folderPath.empty()) {
        folderPath = userFolder(folderKey(location), files);
        if (folderPath.empty())
            folderPath = desktopPath;
    }
    // userFolder gives a desktop path whenever HOME is set, so this happens only without HOME.
    if (folderPath.empty()) {
        dialogs.showMessage("Could not determine where to create new shortcut!");
        return false;
    }

    std::string report = "Added shortcut \"" + name + "\" to the " + description;
    const bool allowsSubFolder = location == ShortcutLocation::Desktop ||
                                 location == ShortcutLocation::SendTo ||
                                 location == ShortcutLocation::StartMenuPrograms;
    if (!subFolder.empty() && allowsSubFolder) {
        const std::string candidate = joinPath(folderPath, subFolder);
        if (files.isFolder(candidate)) {
            folderPath = candidate;
            report += " in the subfolder \"" + subFolder + "\"";
        } else {
            // The subfolder note replaces the success text, and the shortcut still goes into
            // folderPath itself.
            report = "\"" + subFolder + "\" is not a subfolder of the " + description +
                     ". Added the shortcut directly instead.";
        }
    }

    // A desktop entry is UTF-8: a program path that is not cannot be written into one.
    const bool usableTarget = !target.empty() && isValidUtf8(target);
    bool result = usableTarget && saveShortcutFile(name, folderPath, content, files);
    if (!result)
        report = "Could not create shortcut to " + target;
    // Quiet hides only success reports; failures are always shown.
    if (!result || !quiet)
        dialogs.showMessage(report);

    // The desktop offer comes whenever the first folder was not the desktop itself, also after a
    // subfolder was used or after the first save failed.
    if (!desktopPath.empty() && desktopPath != folderPath &&
        dialogs.confirm(
            coreText("DesktopShortcut", "Möchten Sie auch ein Symbol auf dem Desktop einfügen?"))) {
        // Both outcomes share this tail: "D" makes it "Desktop shortcut to ... successfully
        // created!", and "Could not create d" makes it "Could not create desktop shortcut to ...".
        report = "esktop shortcut to " + target;
        if (usableTarget && saveShortcutFile(name, desktopPath, content, files)) {
            // result turns true when either save worked; it is never set back to false.
            result = true;
            report = "D" + report + " successfully created!";
        } else {
            report = "Could not create d" + report;
        }
        // This uses the combined result, so when quiet and the first save worked, a failed desktop
        // save shows no message.
        if (!result || !quiet)
            dialogs.showMessage(report);
    }
    return result;
}

std::string shortcutCreatedMessage(std::string_view productName) {
    // The translated text carries %1 for the name; without a translator the German text is
    // composed directly, and each "\r" breaks a line in the message box.
    if (auto text = translation("DesktopShortcut",
                                "Auf dem Desktop wurde ein Programmsymbol mit dem Namen\r\"%1\" "
                                "angelegt.\r\rDu kannst das Programm zukünftig durch Klick auf "
                                "dieses Symbol starten."))
        return withArguments(*text, {productName});
    std::string text = "Auf dem Desktop wurde ein Programmsymbol mit dem Namen\r\"";
    text += productName;
    text += "\" angelegt.\r\rDu kannst das Programm zukünftig durch Klick auf dieses Symbol "
            "starten.";
    return text;
}

bool offerDesktopShortcut(const std::string& productName, const std::string& programPath,
                          ShortcutFileSystem& files, ShortcutDialogs& dialogs) {
    // The beep comes before the question, and answering No returns false before any file is
    // touched.
    dialogs.beep();
    if (!dialogs.askYesNo(productName, coreText("DesktopShortcut", kShortcutQuestion)))
        return false;
    // Quiet, so createShortcut shows only its failure reports, and this routine adds the German
    // summary afterwards.
    const bool created =
        createShortcut(programPath, "", productName, std::string(kSchoolProgramsFolder),
                       ShortcutLocation::Desktop, true, files, dialogs);
    dialogs.showMessage(created ? shortcutCreatedMessage(productName)
                                : coreText("DesktopShortcut", kShortcutFailedMessage));
    return created;
}

} // namespace numerilo

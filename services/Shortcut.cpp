/*
 * Builds desktop-entry shortcuts and places them in the user's XDG folders, reaching files and
 * dialogs only through IShortcutFileSystem and IShortcutDialogs. CreateShortcut derives the file
 * name and entry text and resolves the folder through ShellFolder, which reads user-dirs.dirs for
 * the desktop, with the desktop as fallback. It may descend into an existing subfolder and saves
 * through SaveLinkFile under numbered names, then may offer a second copy on the desktop.
 * OfferDesktopShortcut wraps all this in a yes/no question and a closing message.
 */
#include "services/Shortcut.h"

namespace numerilo {

// Trims at most one separator from each side of the join, so a folder ending in one and a name
// starting with one still meet at a single separator. An empty folder gives the name unchanged; an
// empty name gives the trimmed folder.
std::string JoinPath(std::string_view folder, std::string_view name) {
    if (folder.empty())
        return std::string(name);
    if (folder.back() == PathSeparator)
        folder.remove_suffix(1);
    if (name.empty())
        return std::string(folder);
    if (name.front() == PathSeparator)
        name.remove_prefix(1);
    std::string path(folder);
    path += PathSeparator;
    path += name;
    return path;
}

std::string_view FileNameOf(std::string_view path) {
    const auto separator = path.rfind(PathSeparator);
    return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

// Example: an empty linkName with a target ending in "calc.run" gives "calc"; linkName "a/b.c.d"
// gives "a-b.c". A name that is only an extension, such as ".x", becomes empty, which
// CreateShortcut catches for the shown name.
std::string ShortcutFileName(std::string_view linkName, std::string_view target) {
    std::string name(linkName.empty() ? FileNameOf(target) : linkName);
    for (char& c : name)
        if (c == '/')
            c = '-';
    // No separator is left in the name, so its last dot always starts the extension.
    const auto dot = name.rfind('.');
    if (dot != std::string::npos)
        name.erase(dot);
    return name;
}

// Applies the desktop-entry escapes for string values; every other byte, non-ASCII UTF-8 included,
// passes through unchanged.
std::string DesktopEntryEscape(std::string_view value) {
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

std::string QuoteExecArgument(std::string_view argument) {
    // Always quoted: inside double quotes only these four characters need a backslash, and a
    // quoted argument is never split or expanded by the launcher.
    std::string quoted = "\"";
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

std::string DesktopEntryText(std::string_view name, std::string_view target,
                             std::string_view workingFolder) {
    std::string text = "[Desktop Entry]\n"
                       "Version=1.4\n"
                       "Type=Application\n";
    text += "Name=" + DesktopEntryEscape(name) + "\n";
    // Quoting comes first and the string escape second: a "$" in the target becomes
    // backslash-dollar after quoting and two backslashes then dollar in the file, undone by the
    // reader in the opposite order.
    text += "Exec=" + DesktopEntryEscape(QuoteExecArgument(target)) + "\n";
    if (!workingFolder.empty())
        text += "Path=" + DesktopEntryEscape(workingFolder) + "\n";
    text += "Terminal=false\n";
    return text;
}

// Example: with home "/home/a", the line XDG_DESKTOP_DIR="$HOME/Schreibtisch" gives
// "/home/a/Schreibtisch", home replacing the five characters of $HOME. Values neither $HOME-based
// nor absolute, and $HOME values without a home, are skipped and keep any earlier result; nothing
// found gives an empty string.
std::string UserDirFromConfig(std::string_view config, std::string_view key,
                              std::string_view home) {
    std::string found;
    while (!config.empty()) {
        const auto end = config.find('\n');
        std::string_view line = config.substr(0, end);
        config = end == std::string_view::npos ? std::string_view() : config.substr(end + 1);
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
        // The key must be followed directly by '=', so a longer key sharing the prefix, or a space
        // before '=', does not match.
        if (line.substr(0, key.size()) != key || line.substr(key.size(), 1) != "=")
            continue;
        line.remove_prefix(key.size() + 1);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
            line.remove_suffix(1);

        // The file is written for the shell: an optional pair of double quotes, backslash
        // escapes inside.
        std::string value;
        const bool quoted = line.size() >= 2 && line.front() == '"' && line.back() == '"';
        if (quoted)
            line = line.substr(1, line.size() - 2);
        // A backslash is dropped and the character after it kept; a backslash at the very end is
        // kept.
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '\\' && i + 1 < line.size())
                ++i;
            value += line[i];
        }

        std::string path;
        if (value == "$HOME" || value.starts_with("$HOME/")) {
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

// Without HOME every folder is empty, which makes CreateShortcut give up. XDG_CONFIG_HOME and
// XDG_DATA_HOME count only when absolute; "Start Menu" and "Programs" give the same applications
// folder.
std::string ShellFolder(std::string_view valueName, const IShortcutFileSystem& files) {
    const std::string home = files.Environment("HOME");
    if (home.empty())
        return {};
    if (valueName == "Desktop") {
        std::string configHome = files.Environment("XDG_CONFIG_HOME");
        if (configHome.empty() || configHome.front() != '/')
            configHome = JoinPath(home, ".config");
        if (const auto config = files.ReadTextFile(JoinPath(configHome, "user-dirs.dirs"))) {
            std::string desktop = UserDirFromConfig(*config, "XDG_DESKTOP_DIR", home);
            if (!desktop.empty())
                return desktop;
        }
        return JoinPath(home, "Desktop");
    }
    if (valueName == "Start Menu" || valueName == "Programs") {
        std::string dataHome = files.Environment("XDG_DATA_HOME");
        if (dataHome.empty() || dataHome.front() != '/')
            dataHome = JoinPath(home, ".local/share");
        return JoinPath(dataHome, "applications");
    }
    return {}; // no quick launch area and no send-to menu on this system
}

std::string_view FolderValueName(ShortcutLocation location) {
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
    // Reached only for a value outside the enumerators.
    return "Desktop";
}

std::string FolderDescription(ShortcutLocation location) {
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
    return std::string(FolderValueName(location));
}

// Tries name, then "name (1)", then "name (2)", each with ShortcutExtension; any failed save moves
// on to the next name, and false comes only after all three fail.
bool SaveLinkFile(std::string_view name, std::string_view folder, const std::string& content,
                  IShortcutFileSystem& files) {
    std::string suffix;
    for (int attempt = 1; attempt <= 3; ++attempt) {
        std::string fileName(name);
        fileName += suffix;
        fileName += ShortcutExtension;
        if (files.SaveFile(JoinPath(folder, fileName), content))
            return true;
        suffix = " (" + std::to_string(attempt) + ")";
    }
    return false;
}

bool CreateShortcut(const std::string& target, const std::string& workingFolder,
                    const std::string& linkName, const std::string& subFolder,
                    ShortcutLocation location, bool quiet, IShortcutFileSystem& files,
                    IShortcutDialogs& dialogs) {
    const std::string name = ShortcutFileName(linkName, target);
    const std::string shownName = name.empty() ? std::string(FileNameOf(target)) : name;
    // A working folder that does not exist is dropped, so the entry gets no Path line.
    const std::string usedWorkingFolder =
        !workingFolder.empty() && files.IsFolder(workingFolder) ? workingFolder : std::string();
    const std::string content = DesktopEntryText(shownName, target, usedWorkingFolder);

    const std::string description = FolderDescription(location);
    // ShellFolder gives nothing for Quick Launch and SendTo, so both land in the desktop folder
    // through the fallback below; the desktop path is resolved in every case, for that fallback
    // and for the later offer.
    std::string folderPath =
        location == ShortcutLocation::QuickLaunch ? ShellFolder("Quick Launch", files) : "";
    const std::string desktopPath = ShellFolder("Desktop", files);
    if (folderPath.empty()) {
        folderPath = ShellFolder(FolderValueName(location), files);
        if (folderPath.empty())
            folderPath = desktopPath;
    }
    // ShellFolder("Desktop") is empty only when HOME is unset, so this is the one case that stops
    // here.
    if (folderPath.empty()) {
        dialogs.ShowMessage("Could not determine where to create new shortcut!");
        return false;
    }

    std::string report = "Added shortcut \"" + name + "\" to the " + description;
    // Start Menu and Quick Launch ignore subFolder; a subfolder is never created, only used when
    // it already exists.
    const bool allowsSubFolder = location == ShortcutLocation::Desktop ||
                                 location == ShortcutLocation::SendTo ||
                                 location == ShortcutLocation::StartMenuPrograms;
    if (!subFolder.empty() && allowsSubFolder) {
        const std::string candidate = JoinPath(folderPath, subFolder);
        if (files.IsFolder(candidate)) {
            folderPath = candidate;
            report += " in the subfolder \"" + subFolder + "\"";
        } else {
            report = "\"" + subFolder + "\" is not a subfolder of the " + description +
                     ". Added the shortcut directly instead.";
        }
    }

    bool result = SaveLinkFile(name, folderPath, content, files);
    if (!result)
        report = "Could not create shortcut to " + target;
    // A failure is reported even in quiet mode; a success only when not quiet.
    if (!result || !quiet)
        dialogs.ShowMessage(report);

    // The copy is offered whenever the shortcut went elsewhere, a desktop subfolder included:
    // OfferDesktopShortcut with an existing SchoolProgramsFolder is asked again about the desktop
    // itself.
    if (!desktopPath.empty() && desktopPath != folderPath &&
        dialogs.Confirm("Möchten Sie auch ein Symbol auf dem Desktop einfügen?")) {
        // The shared tail takes a leading "D" on success or "Could not create d" on failure.
        report = "esktop shortcut to " + target;
        if (SaveLinkFile(name, desktopPath, content, files)) {
            // A saved desktop copy makes the whole call succeed even after a failed first save; in
            // quiet mode that success stays silent.
            result = true;
            report = "D" + report + " successfully created!";
        } else {
            report = "Could not create d" + report;
        }
        if (!result || !quiet)
            dialogs.ShowMessage(report);
    }
    return result;
}

std::string ShortcutCreatedMessage(std::string_view productName) {
    std::string text = "Auf dem Desktop wurde ein Programmsymbol mit dem Namen\r\"";
    text += productName;
    text += "\" angelegt.\r\rDu kannst das Programm zukünftig durch Klick auf dieses Symbol "
            "starten.";
    return text;
}

// Declining returns false with no further message. The shortcut is made quietly without a working
// folder, so only CreateShortcut's failures and desktop question precede the closing message here.
bool OfferDesktopShortcut(const std::string& productName, const std::string& programPath,
                          IShortcutFileSystem& files, IShortcutDialogs& dialogs) {
    dialogs.Beep();
    if (!dialogs.AskYesNo(productName, std::string(ShortcutQuestion)))
        return false;
    const bool created =
        CreateShortcut(programPath, "", productName, std::string(SchoolProgramsFolder),
                       ShortcutLocation::Desktop, true, files, dialogs);
    dialogs.ShowMessage(created ? ShortcutCreatedMessage(productName)
                                : std::string(ShortcutFailedMessage));
    return created;
}

} // namespace numerilo

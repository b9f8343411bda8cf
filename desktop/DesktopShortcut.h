// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Program shortcuts: a freedesktop desktop entry (a ".desktop" file) that starts a program,
// placed into one of the user's folders (the desktop, the application menu), into a subfolder
// there when that subfolder exists.
//
// createShortcut is the general routine; it reports in English. offerDesktopShortcut is what
// the options dialog's "Erstellen" button does: it asks, puts the shortcut on the desktop (or
// into its "Schulprogramme" folder) and reports in German. The file system, the environment and
// the message boxes reach the rules through the two interfaces below.

#include "common/Translate.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace numerilo {

// The folders a shortcut can go to.
enum class ShortcutLocation : std::uint8_t {
    Desktop = 0,
    QuickLaunch = 1,
    SendTo = 2,
    StartMenu = 3,
    StartMenuPrograms = 4,
};

inline constexpr char kPathSeparator = '/';
inline constexpr std::string_view kShortcutExtension = ".desktop";
inline constexpr std::string_view kSchoolProgramsFolder = "Schulprogramme";

// Files and environment as the shortcut routine sees them.
class ShortcutFileSystem {
public:
    virtual ~ShortcutFileSystem() = default;
    // The value of an environment variable; empty when it is not set.
    virtual std::string environment(std::string_view name) const = 0;
    // The whole content of a text file; nothing when it cannot be read.
    virtual std::optional<std::string> readTextFile(const std::string& path) const = 0;
    virtual bool isFolder(const std::string& path) const = 0;
    // Writes the file whole or not at all and marks it executable. False on any failure; a
    // failed save leaves no file behind. Anything but a regular file of that name (a symbolic
    // link, a folder) is in the way: the save fails and the file is not written through it.
    virtual bool saveFile(const std::string& path, const std::string& content) = 0;
};

// The message boxes of the shortcut routine.
class ShortcutDialogs {
public:
    virtual ~ShortcutDialogs() = default;
    // The desktop's default beep.
    virtual void beep() = 0;
    // A question box with Yes and No and the question icon; true on Yes.
    virtual bool askYesNo(const std::string& caption, const std::string& text) = 0;
    // A plain message box with OK, captioned with the application title. A "\r" in the text
    // starts a new line.
    virtual void showMessage(const std::string& text) = 0;
    // The confirmation box (caption "Bestätigung", buttons "&Ja" and "&Nein"); true on Yes.
    virtual bool confirm(const std::string& text) = 0;
};

// The folder and the name joined with exactly one separator: an empty folder gives the name,
// an empty name the folder; one trailing separator of the folder and one leading separator of
// the name are dropped first.
std::string joinPath(std::string_view folder, std::string_view name);

// The file name of a path: the part after its last separator.
std::string_view fileNameOf(std::string_view path);

// The name of the shortcut file without extension: linkName, or the file name of target when
// linkName is empty; every "/" replaced by "-"; then the part from the last "." on removed.
std::string shortcutFileName(std::string_view linkName, std::string_view target);

// A value of a desktop entry with the escapes of the entry format (\\, \n, \t, \r).
std::string desktopEntryEscape(std::string_view value);

// One argument of a desktop entry's Exec key, quoted so that it reaches the program unchanged:
// within double quotes, with '"', '`', '$' and '\' escaped by a backslash and every '%' doubled.
// The result still needs desktopEntryEscape to become the value written to the file.
std::string quoteExecArgument(std::string_view argument);

// The whole desktop entry that starts target, shown under name, in workingFolder when that is
// not empty.
std::string desktopEntryText(std::string_view name, std::string_view target,
                             std::string_view workingFolder);

// A folder from the content of user-dirs.dirs: the value of key (e.g. "XDG_DESKTOP_DIR"), with a
// leading "$HOME" replaced by home. Empty when the key is missing or its value is neither
// absolute nor starts with "$HOME".
std::string userDirFromConfig(std::string_view config, std::string_view key, std::string_view home);

// The user's folder for a folder key ("Desktop", "Quick Launch", "SendTo", "Start Menu",
// "Programs"): the desktop from user-dirs.dirs (else ~/Desktop), the menus from
// $XDG_DATA_HOME/applications; empty for the folders Linux does not have (quick launch area,
// send-to menu) and when HOME is not set.
std::string userFolder(std::string_view key, const ShortcutFileSystem& files);

// The folder key of a location ("Desktop", ...) and its description in the reports.
std::string_view folderKey(ShortcutLocation location);
std::string folderDescription(ShortcutLocation location);

// Saves content as name + ".desktop" in folder; when that fails, as name + " (1).desktop", then
// name + " (2).desktop". True at the first save that succeeds. No existing file is looked for.
bool saveShortcutFile(std::string_view name, std::string_view folder, const std::string& content,
                      ShortcutFileSystem& files);

// Makes a shortcut to target in the folder of location (in its subfolder when that exists and
// the location allows one), then offers a second one on the desktop when the first went
// elsewhere. True when at least one file was saved. Reports in English; when quiet, only while
// the result is false. An empty target or one that is not UTF-8 saves nothing.
bool createShortcut(const std::string& target, const std::string& workingFolder,
                    const std::string& linkName, const std::string& subFolder,
                    ShortcutLocation location, bool quiet, ShortcutFileSystem& files,
                    ShortcutDialogs& dialogs);

inline constexpr const char* kShortcutQuestion = NUMERILO_TRANSLATE(
    "DesktopShortcut",
    "Möchtest du ein Programmsymbol zum Starten des Programms auf dem Desktop anlegen?");
inline constexpr const char* kShortcutFailedMessage =
    NUMERILO_TRANSLATE("DesktopShortcut", "Programmsymbol konnte nicht angelegt werden.");

// The German success message for a shortcut named productName.
std::string shortcutCreatedMessage(std::string_view productName);

// The "Erstellen" button: beep, ask, make the shortcut on the desktop with the subfolder
// "Schulprogramme", quietly, and report in German. True when a shortcut was made; false when the
// question was not answered with Yes or nothing could be saved.
bool offerDesktopShortcut(const std::string& productName, const std::string& programPath,
                          ShortcutFileSystem& files, ShortcutDialogs& dialogs);

} // namespace numerilo

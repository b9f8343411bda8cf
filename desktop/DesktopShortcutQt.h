// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shortcut routine's file system and message boxes on this desktop.

#include "desktop/DesktopShortcut.h"

class QWidget;

namespace numerilo {

// Environment from the process, files through Qt; a shortcut is written through a temporary
// file that replaces the target only when complete (see writeWholeFile), and is marked
// executable (desktops start only such entries from the desktop folder).
class DesktopFileSystem : public ShortcutFileSystem {
public:
    std::string environment(std::string_view name) const override;
    std::optional<std::string> readTextFile(const std::string& path) const override;
    bool isFolder(const std::string& path) const override;
    bool saveFile(const std::string& path, const std::string& content) override;
};

// The running program's file path as the system gives it, byte for byte.
std::string programFilePath();

// Message boxes owned by a window (the options dialog).
class DesktopDialogs : public ShortcutDialogs {
public:
    explicit DesktopDialogs(QWidget* owner) : owner_(owner) {}
    void beep() override;
    bool askYesNo(const std::string& caption, const std::string& text) override;
    void showMessage(const std::string& text) override;
    bool confirm(const std::string& text) override;

private:
    QWidget* owner_;
};

} // namespace numerilo

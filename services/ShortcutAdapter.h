#pragma once
// The shortcut routine's file system and message boxes on this desktop.

#include "services/Shortcut.h"

class QWidget;

namespace numerilo {

// Environment from the process, files through Qt; a shortcut is written through a temporary
// file that replaces the target only when complete, and is marked executable (desktops start
// only such entries from the desktop folder).
class TDesktopFileSystem : public IShortcutFileSystem {
public:
    std::string Environment(std::string_view name) const override;
    std::optional<std::string> ReadTextFile(const std::string& path) const override;
    bool IsFolder(const std::string& path) const override;
    bool SaveFile(const std::string& path, const std::string& content) override;
};

// Message boxes owned by a window (the options dialog).
class TDesktopDialogs : public IShortcutDialogs {
public:
    explicit TDesktopDialogs(QWidget* owner) : Owner(owner) {}
    void Beep() override;
    bool AskYesNo(const std::string& caption, const std::string& text) override;
    void ShowMessage(const std::string& text) override;
    bool Confirm(const std::string& text) override;

private:
    QWidget* Owner;
};

} // namespace numerilo

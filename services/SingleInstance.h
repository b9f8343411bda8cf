// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The single-instance guard.
//
// Who runs first is decided by a lock on a file in the user's runtime folder: the kernel
// releases it when the process ends in any way, so a crashed or killed instance never locks
// the program out. The first instance listens on a local socket beside the lock; a later start
// asks it through that socket to come to the front, and the first instance restores and raises
// its own main window (a process may not activate another's window). The named 4-byte block
// holding the first instance's window identifier is kept for whoever looks for it, but it
// decides nothing: a block survives a crash and window identifiers are reused.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>

namespace numerilo {

class LocalServer;
class WindowIdBlock;

class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Role {
        First,  // this instance runs
        Second, // another instance runs: ask it to come to the front, then end
        Failed, // the shared block could not be made: show error() and end
    };

    // Decides at once. name: the application title (names the block, the lock file and the
    // socket); runtimeFolder: where lock and socket live, empty for the user's runtime folder.
    explicit SingleInstance(const QString& name, const QString& runtimeFolder = QString(),
                            QObject* parent = nullptr);
    ~SingleInstance() override;

    Role role() const { return role_; }
    QString error() const { return error_; }

    // First instance: the window that comes to the front on request; its identifier goes into
    // the block. A request that arrived before the window existed is carried out now.
    void setMainWindow(QWidget* window);

    // Second instance: asks the first one to come to the front and waits up to timeoutMs for
    // its answer. True when the first instance confirmed.
    bool requestFront(int timeoutMs = 5000);

    // The value of the block: the first instance's window identifier, 0 while unclaimed.
    std::uint32_t storedWindowId();

    // The user's runtime folder: $XDG_RUNTIME_DIR, else Qt's runtime location, else temp.
    static QString defaultRuntimeFolder();

signals:
    // The main window was restored and raised at a later start's request.
    void broughtToFront();

private:
    // Reads the requests of later starts and brings the main window to the front for each.
    void answerSecondStart();
    void comeToFront();

    QString name_;
    QString folder_;
    Role role_ = Role::First;
    QString error_;
    QString socketPath_;
    int lockFd_ = -1;
    WindowIdBlock* block_ = nullptr;
    LocalServer* server_ = nullptr;
    QPointer<QWidget> mainWindow_;
    bool frontRequested_ = false;
};

} // namespace numerilo

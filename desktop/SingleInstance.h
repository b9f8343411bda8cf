// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The single-instance guard.
//
// Who runs first is decided by a lock on a file in the user's runtime folder: the kernel
// releases it when the process ends in any way, so a crashed or killed instance never locks
// the program out. The runtime folder is $XDG_RUNTIME_DIR when it is the user's own and can be
// written; otherwise (another user's folder after "su", say) a private folder of the user's
// own under the temporary folder, made with mode 0700 and checked to belong to the user. The
// choice is the same at every start, so the guard works in either. The first instance listens
// on a local socket beside the lock; a later start asks it through that socket to come to the
// front, handing over the desktop's start-up notification (DESKTOP_STARTUP_ID,
// XDG_ACTIVATION_TOKEN), and the first instance restores and raises its own main window and an
// open dialog above it (a process may not activate another's window). The 4-byte block holding
// the first instance's window identifier is kept for whoever looks for it, but it decides
// nothing: a block survives a crash and window identifiers are reused. It is a file named after
// the guard beside the lock, in the same folder of the user's own, so no other user can make,
// take or change it; its room is taken when it is made, and a block that cannot be made (a full
// disk) is named on standard error while the program runs without it.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>

namespace numerilo {

class LocalServer;
class WindowIdBlock;

// The desktop's identifiers of one start, for its start-up notification (the launch cursor)
// and for the window manager's permission to bring a window forward.
struct LaunchTokens {
    QByteArray startupId;       // X11: DESKTOP_STARTUP_ID
    QByteArray activationToken; // Wayland: XDG_ACTIVATION_TOKEN

    // Both from the environment. Read them before the application object exists: the platform
    // plugin takes them out of the environment when it starts.
    static LaunchTokens fromEnvironment();
};

class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Role {
        First,  // this instance runs
        Second, // another instance runs: ask it to come to the front, then end
    };

    // Decides at once. name: the application title (names the block, the lock file and the
    // socket); runtimeFolder: where lock and socket live, empty for the user's runtime folder.
    explicit SingleInstance(const QString& name, const QString& runtimeFolder = QString(),
                            QObject* parent = nullptr);
    ~SingleInstance() override;

    Role role() const { return role_; }

    // First instance: the window that comes to the front on request; its identifier goes into
    // the block. A request that arrived before the window existed is carried out now.
    void setMainWindow(QWidget* window);

    // Second instance: asks the first one to come to the front and waits up to timeoutMs for
    // its answer, handing over the start-up notification's identifiers of this start (see
    // LaunchTokens). True when the first instance confirmed.
    bool requestFront(int timeoutMs = 5000, const LaunchTokens& launch = {});

    // The value of the block: the first instance's window identifier, 0 while unclaimed.
    std::uint32_t storedWindowId();

    // The folder where lock and socket live.
    QString runtimeFolder() const { return folder_; }

    // The folders tried for lock and socket: $XDG_RUNTIME_DIR when it is a folder of this user
    // that can be written, else the private folder (see privateRuntimeFolder), which a start
    // also tries when the runtime folder gives it no lock.
    static QStringList runtimeFolderCandidates();
    // $TMPDIR (else /tmp) / "numerilo-<uid>", made 0700 when missing; when that name is taken
    // by something that is not this user's private folder, the first of "-1" ... "-9" that is.
    // Empty when none can be had.
    static QString privateRuntimeFolder();

signals:
    // The main window was restored and raised at a later start's request, with the start-up
    // notification identifiers that start handed over.
    void broughtToFront(const LaunchTokens& launch);

private:
    // Reads the requests of later starts and brings the main window to the front for each.
    void answerSecondStart();
    void comeToFront(const LaunchTokens& launch);

    QString name_;
    QString folder_;
    Role role_ = Role::First;
    QString socketPath_;
    int lockFd_ = -1;
    WindowIdBlock* block_ = nullptr;
    LocalServer* server_ = nullptr;
    QPointer<QWidget> mainWindow_;
    bool frontRequested_ = false;
    LaunchTokens pendingLaunch_;
};

} // namespace numerilo

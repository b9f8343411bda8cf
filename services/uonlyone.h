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

#include <QLocalServer>
#include <QObject>
#include <QPointer>
#include <QSharedMemory>
#include <QString>
#include <QWidget>

#include <cstdint>

namespace numerilo {

// A named block of shared memory, created or, when it exists already, opened. Its key file
// lives in the given folder (the user's runtime folder), so users of one computer never share
// the block.
class TSharedMem {
public:
    TSharedMem(const QString& name, int size, const QString& folder);
    ~TSharedMem();
    TSharedMem(const TSharedMem&) = delete;
    TSharedMem& operator=(const TSharedMem&) = delete;

    // False when the block could not be created or opened; Error() then holds the message
    // "Error creating shared memory <name> (<code>)".
    bool IsValid() const { return Valid; }
    QString Error() const { return ErrorText; }
    std::uint32_t ReadValue();
    void WriteValue(std::uint32_t value);

private:
    QSharedMemory Memory;
    bool Valid = false;
    QString ErrorText;
};

class TTzOnlyOne : public QObject {
    Q_OBJECT
public:
    enum class TRole {
        First,  // this instance runs
        Second, // another instance runs: ask it to come to the front, then end
        Failed, // the shared block could not be made: show Error() and end
    };

    // Decides at once. name: the application title (names the block, the lock file and the
    // socket); runtimeFolder: where lock and socket live, empty for the user's runtime folder.
    explicit TTzOnlyOne(const QString& name, const QString& runtimeFolder = QString(),
                        QObject* parent = nullptr);
    ~TTzOnlyOne() override;

    TRole Role() const { return OwnRole; }
    QString Error() const { return ErrorText; }

    // First instance: the window that comes to the front on request; its identifier goes into
    // the block. A request that arrived before the window existed is carried out now.
    void SetMainWindow(QWidget* window);

    // Second instance: asks the first one to come to the front and waits up to timeoutMs for
    // its answer. True when the first instance confirmed.
    bool RequestFront(int timeoutMs = 5000);

    // The value of the block: the first instance's window identifier, 0 while unclaimed.
    std::uint32_t StoredWindowId();

    // The user's runtime folder: $XDG_RUNTIME_DIR, else Qt's runtime location, else temp.
    static QString DefaultRuntimeFolder();

signals:
    // The main window was restored and raised at a later start's request.
    void BroughtToFront();

private:
    void OnNewConnection();
    void ComeToFront();

    QString Name;
    QString Folder;
    TRole OwnRole = TRole::First;
    QString ErrorText;
    QString SocketPath;
    int LockFd = -1;
    TSharedMem* Block = nullptr;
    QLocalServer* Server = nullptr;
    QPointer<QWidget> MainWindow;
    bool FrontRequested = false;
};

} // namespace numerilo

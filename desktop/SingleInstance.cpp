// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/SingleInstance.h"

#include "desktop/LocalSocket.h"
#include "desktop/WindowActivation.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace numerilo {

// The 4-byte block that holds the first instance's window identifier: a file named after the
// guard in the runtime folder beside the lock, so that only this user can make, take or change
// it. It is read and written with pread and pwrite, never mapped: a full disk fails a call with
// an error instead of ending the process with a signal.
class WindowIdBlock {
public:
    WindowIdBlock(const QString& folder, const QString& name);
    ~WindowIdBlock();
    WindowIdBlock(const WindowIdBlock&) = delete;
    WindowIdBlock& operator=(const WindowIdBlock&) = delete;

    // False when the block could not be made; error() then names the file and the system's
    // error.
    bool isValid() const { return fd_ >= 0; }
    QString error() const { return error_; }
    std::uint32_t windowId();
    void setWindowId(std::uint32_t id);
    // Removes the file, so that a later first instance makes a fresh block.
    void removeName();

    // The block's file of a guard name in a runtime folder.
    static QByteArray path(const QString& folder, const QString& name);
    // Opens an existing block of this user's own for reading (a later start looks); -1 if none.
    static int openToRead(const QByteArray& path);

private:
    QByteArray path_;
    int fd_ = -1;
    QString error_;
};

namespace {

constexpr char kFrontRequest[] = "front\n";
constexpr char kFrontAnswer[] = "ok\n";
constexpr char kStartupIdLine[] = "startup-id ";
constexpr char kActivationTokenLine[] = "activation-token ";

// The block's single owner per process, as a second guard in one process must not claim again.
WindowIdBlock* heldBlock = nullptr;

// A folder of this user (not a link) that the user can enter and write.
bool isOwnFolder(const QByteArray& path, bool privateOnly) {
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::geteuid())
        return false;
    if (privateOnly && (info.st_mode & 077) != 0 && ::chmod(path.constData(), 0700) != 0)
        return false;
    return ::access(path.constData(), W_OK | X_OK) == 0;
}

// Opens (creating) the lock file in folder; -1 when that is impossible.
int openLockFile(const QString& folder, const QString& name) {
    const QByteArray path = QFile::encodeName(QDir(folder).filePath(name + ".lock"));
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// A token travels on one line: nothing that would break it.
bool isSafeToken(const QByteArray& token) {
    if (token.isEmpty() || token.size() > 4096)
        return false;
    for (const char c : token)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return false;
    return true;
}

} // namespace

QByteArray WindowIdBlock::path(const QString& folder, const QString& name) {
    return QFile::encodeName(QDir(folder).filePath(name));
}

int WindowIdBlock::openToRead(const QByteArray& path) {
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
        ::close(fd);
        return -1;
    }
    return fd;
}

WindowIdBlock::WindowIdBlock(const QString& folder, const QString& name)
    : path_(path(folder, name)) {
    // The 4-byte value is read and written without a lock across processes: only the first
    // instance writes it.
    int error = 0;
    const int fd =
        ::open(path_.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    struct stat info {};
    if (fd < 0)
        error = errno;
    else if (::fstat(fd, &info) != 0)
        error = errno;
    else if (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid())
        error = EEXIST; // something else under the block's name: never use it
    else if ((error = ::posix_fallocate(fd, 0, off_t(sizeof(std::uint32_t)))) != 0) {
        // Room for the value is taken now, so that a full disk shows here and nowhere later.
    }
    if (error == 0) {
        fd_ = fd;
        return;
    }
    if (fd >= 0)
        ::close(fd);
    error_ = QString("%1: %2").arg(QFile::decodeName(path_),
                                   QString::fromLocal8Bit(std::strerror(error)));
}

WindowIdBlock::~WindowIdBlock() {
    if (fd_ >= 0)
        ::close(fd_);
}

void WindowIdBlock::removeName() {
    ::unlink(path_.constData());
}

std::uint32_t WindowIdBlock::windowId() {
    std::uint32_t value = 0;
    if (fd_ < 0 || ::pread(fd_, &value, sizeof value, 0) != ssize_t(sizeof value))
        return 0;
    return value;
}

void WindowIdBlock::setWindowId(std::uint32_t id) {
    if (fd_ >= 0 && ::pwrite(fd_, &id, sizeof id, 0) != ssize_t(sizeof id))
        std::fprintf(stderr, "%s: %s: %s\n", qPrintable(QCoreApplication::applicationName()),
                     path_.constData(), std::strerror(errno));
}

LaunchTokens LaunchTokens::fromEnvironment() {
    LaunchTokens tokens;
    tokens.startupId = qgetenv("DESKTOP_STARTUP_ID");
    tokens.activationToken = qgetenv("XDG_ACTIVATION_TOKEN");
    return tokens;
}

QStringList SingleInstance::runtimeFolderCandidates() {
    QStringList folders;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.startsWith('/') && isOwnFolder(runtime, false)) {
        folders.append(QFile::decodeName(runtime));
        return folders;
    }
    // Made only when it is needed: a start with a runtime folder leaves nothing in TMPDIR.
    const QString fallback = privateRuntimeFolder();
    if (!fallback.isEmpty())
        folders.append(fallback);
    return folders;
}

QString SingleInstance::privateRuntimeFolder() {
    QByteArray base = qgetenv("TMPDIR");
    struct stat info {};
    if (!base.startsWith('/') || ::stat(base.constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        base = "/tmp";
    while (base.size() > 1 && base.endsWith('/'))
        base.chop(1);
    const QByteArray stem = base + "/numerilo-" + QByteArray::number(::geteuid());
    for (int attempt = 0; attempt < 10; ++attempt) {
        const QByteArray folder = attempt == 0 ? stem : stem + "-" + QByteArray::number(attempt);
        if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
            continue;
        if (isOwnFolder(folder, true))
            return QFile::decodeName(folder);
    }
    return {};
}

SingleInstance::SingleInstance(const QString& name, const QString& runtimeFolder, QObject* parent)
    : QObject(parent), name_(name) {
    QStringList folders =
        runtimeFolder.isEmpty() ? runtimeFolderCandidates() : QStringList{runtimeFolder};
    bool fallbackTried = !runtimeFolder.isEmpty();
    for (qsizetype i = 0; i < folders.size(); ++i) {
        const QString folder = folders[i];
        lockFd_ = openLockFile(folder, name);
        if (lockFd_ < 0) {
            // No lock in the runtime folder: the private folder is made and tried after it.
            if (i + 1 == folders.size() && !std::exchange(fallbackTried, true)) {
                const QString fallback = privateRuntimeFolder();
                if (!fallback.isEmpty() && !folders.contains(fallback))
                    folders.append(fallback);
            }
            continue;
        }
        if (::flock(lockFd_, LOCK_EX | LOCK_NB) == 0) {
            folder_ = folder;
            break;
        }
        const bool held = errno == EWOULDBLOCK;
        ::close(lockFd_);
        lockFd_ = -1;
        if (held) {
            folder_ = folder;
            socketPath_ = QDir(folder_).filePath(name + ".socket");
            role_ = Role::Second;
            return;
        }
    }
    if (lockFd_ < 0) {
        // No lock to be had anywhere: run alone, and leave every socket file where it is.
        std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                     qPrintable(QCoreApplication::translate(
                         "SingleInstance", "keine Sperrdatei im Laufzeitordner möglich; ein "
                                           "zweiter Start wird nicht erkannt")));
        folder_ = folders.isEmpty() ? QString() : folders.first();
    }

    if (heldBlock == nullptr && !folder_.isEmpty()) {
        // The block decides nothing: when it cannot be made, the program runs without it.
        block_ = new WindowIdBlock(folder_, name);
        if (!block_->isValid()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                         qPrintable(QCoreApplication::translate(
                                        "SingleInstance",
                                        "kein Block für die Fensterkennung (%1); das Programm "
                                        "läuft ohne ihn")
                                        .arg(block_->error())));
            delete block_;
            block_ = nullptr;
        } else {
            // A block left by a crashed instance may still hold its window: unclaimed until
            // ours.
            block_->setWindowId(0);
            heldBlock = block_;
        }
    }
    if (lockFd_ < 0)
        return;

    socketPath_ = QDir(folder_).filePath(name + ".socket");
    server_ = new LocalServer(this); // only this user may connect
    // Holding the lock, any socket file left here belongs to an instance that has ended.
    LocalServer::removeServer(socketPath_);
    connect(server_, &LocalServer::newConnection, this, &SingleInstance::answerSecondStart);
    server_->listen(socketPath_);
}

SingleInstance::~SingleInstance() {
    if (server_ != nullptr)
        server_->close();
    if (block_ != nullptr) {
        if (heldBlock == block_)
            heldBlock = nullptr;
        block_->removeName();
        delete block_;
    }
    if (lockFd_ >= 0)
        ::close(lockFd_);
}

void SingleInstance::setMainWindow(QWidget* window) {
    mainWindow_ = window;
    if (block_ != nullptr && window != nullptr)
        block_->setWindowId(static_cast<std::uint32_t>(window->winId()));
    if (frontRequested_ && window != nullptr) {
        frontRequested_ = false;
        comeToFront(std::exchange(pendingLaunch_, {}));
    }
}

std::uint32_t SingleInstance::storedWindowId() {
    if (block_ != nullptr)
        return block_->windowId();
    // A later instance only looks: it opens the block for reading and leaves it untouched.
    std::uint32_t value = 0;
    if (folder_.isEmpty())
        return 0;
    const int fd = WindowIdBlock::openToRead(WindowIdBlock::path(folder_, name_));
    if (fd < 0)
        return 0;
    if (::pread(fd, &value, sizeof value, 0) != ssize_t(sizeof value))
        value = 0;
    ::close(fd);
    return value;
}

bool SingleInstance::requestFront(int timeoutMs, const LaunchTokens& launch) {
    QByteArray request;
    if (isSafeToken(launch.startupId))
        request += kStartupIdLine + launch.startupId + '\n';
    if (isSafeToken(launch.activationToken))
        request += kActivationTokenLine + launch.activationToken + '\n';
    request += kFrontRequest;
    QElapsedTimer clock;
    clock.start();
    // The first instance may hold the lock a moment before it listens: try again until then.
    while (clock.elapsed() < timeoutMs) {
        LocalSocket socket;
        if (socket.connectToServer(socketPath_)) {
            if (!socket.write(request))
                return false;
            while (!socket.canReadLine() && clock.elapsed() < timeoutMs)
                if (!socket.waitForReadyRead(static_cast<int>(timeoutMs - clock.elapsed())))
                    break;
            return socket.readLine() == kFrontAnswer;
        }
        QThread::msleep(100);
    }
    return false;
}

void SingleInstance::answerSecondStart() {
    while (LocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &LocalSocket::disconnected, socket, &QObject::deleteLater);
        auto launch = std::make_shared<LaunchTokens>();
        connect(socket, &LocalSocket::readyRead, this, [this, socket, launch] {
            while (socket->canReadLine()) {
                const QByteArray line = socket->readLine().left(8192);
                if (line.startsWith(kStartupIdLine))
                    launch->startupId = line.mid(qsizetype(sizeof kStartupIdLine) - 1).trimmed();
                else if (line.startsWith(kActivationTokenLine))
                    launch->activationToken =
                        line.mid(qsizetype(sizeof kActivationTokenLine) - 1).trimmed();
                if (line != kFrontRequest)
                    continue;
                if (mainWindow_) {
                    comeToFront(std::exchange(*launch, {}));
                } else {
                    frontRequested_ = true;
                    pendingLaunch_ = std::exchange(*launch, {});
                }
                socket->write(kFrontAnswer);
            }
        });
    }
}

void SingleInstance::comeToFront(const LaunchTokens& launch) {
    if (mainWindow_->isMinimized())
        mainWindow_->setWindowState((mainWindow_->windowState() & ~Qt::WindowMinimized) |
                                    Qt::WindowActive);
    mainWindow_->show();
    mainWindow_->raise();
    // A dialog open in this instance goes above the main window and keeps the focus: the
    // window that answers comes forward, not the one it blocks.
    QWidget* top = QApplication::activeModalWidget();
    if (top == nullptr || top == mainWindow_)
        top = mainWindow_;
    else
        top->raise();
    activateWindow(*top, launch);
    emit broughtToFront(launch);
}

} // namespace numerilo

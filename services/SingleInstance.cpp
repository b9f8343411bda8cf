// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/SingleInstance.h"

#include "services/LocalSocket.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSharedMemory>
#include <QStandardPaths>
#include <QThread>

#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace numerilo {

// The named 4-byte block of shared memory that holds the first instance's window identifier,
// created or, when it exists already, opened. Its key file lives in the given folder (the user's
// runtime folder), so users of one computer never share the block.
class WindowIdBlock {
public:
    WindowIdBlock(const QString& name, int size, const QString& folder);
    ~WindowIdBlock();
    WindowIdBlock(const WindowIdBlock&) = delete;
    WindowIdBlock& operator=(const WindowIdBlock&) = delete;

    // False when the block could not be created or opened; error() then holds the message
    // "Error creating shared memory <name> (<code>)".
    bool isValid() const { return valid_; }
    QString error() const { return error_; }
    std::uint32_t windowId();
    void setWindowId(std::uint32_t id);

private:
    QSharedMemory memory_;
    bool valid_ = false;
    QString error_;
};

namespace {

constexpr char kFrontRequest[] = "front\n";
constexpr char kFrontAnswer[] = "ok\n";

// The block's single owner per process, as a second guard in one process must not claim again.
WindowIdBlock* heldBlock = nullptr;

QString blockKeyFile(const QString& name, const QString& folder) {
    return QDir(folder).filePath(name + ".block");
}

} // namespace

WindowIdBlock::WindowIdBlock(const QString& name, int size, const QString& folder) {
    // The 4-byte value is read and written without a lock across processes: only the first
    // instance writes it.
    memory_.setNativeKey(blockKeyFile(name, folder));
    // A block left behind by an instance that crashed is opened again; else a new one is made.
    if (memory_.attach() || memory_.create(size))
        valid_ = memory_.size() >= size;
    if (!valid_) {
        error_ =
            QString("Error creating shared memory %1 (%2)").arg(name).arg(int(memory_.error()));
        if (memory_.isAttached())
            memory_.detach();
    }
}

WindowIdBlock::~WindowIdBlock() {
    if (memory_.isAttached())
        memory_.detach();
}

std::uint32_t WindowIdBlock::windowId() {
    if (!valid_)
        return 0;
    std::uint32_t value = 0;
    std::memcpy(&value, memory_.constData(), sizeof value);
    return value;
}

void WindowIdBlock::setWindowId(std::uint32_t id) {
    if (!valid_)
        return;
    std::memcpy(memory_.data(), &id, sizeof id);
}

QString SingleInstance::defaultRuntimeFolder() {
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder;
}

SingleInstance::SingleInstance(const QString& name, const QString& runtimeFolder, QObject* parent)
    : QObject(parent), name_(name) {
    folder_ = runtimeFolder.isEmpty() ? defaultRuntimeFolder() : runtimeFolder;
    const QString lockPath = QDir(folder_).filePath(name + ".lock");
    socketPath_ = QDir(folder_).filePath(name + ".socket");

    // Without a lock file no other instance can be found either: run.
    lockFd_ = ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lockFd_ >= 0 && ::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
        ::close(lockFd_);
        lockFd_ = -1;
        role_ = Role::Second;
        return;
    }

    if (heldBlock == nullptr) {
        block_ = new WindowIdBlock(name, sizeof(std::uint32_t), folder_);
        if (!block_->isValid()) {
            error_ = block_->error();
            delete block_;
            block_ = nullptr;
            role_ = Role::Failed;
            return;
        }
        // A block left by a crashed instance may still hold its window: unclaimed until ours.
        block_->setWindowId(0);
        heldBlock = block_;
    }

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
        comeToFront();
    }
}

std::uint32_t SingleInstance::storedWindowId() {
    if (block_ != nullptr)
        return block_->windowId();
    // A later instance only looks: it opens the block for reading and leaves it untouched.
    QSharedMemory memory;
    memory.setNativeKey(blockKeyFile(name_, folder_));
    std::uint32_t value = 0;
    if (memory.attach(QSharedMemory::ReadOnly) && memory.size() >= qsizetype(sizeof value))
        std::memcpy(&value, memory.constData(), sizeof value);
    return value;
}

bool SingleInstance::requestFront(int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    // The first instance may hold the lock a moment before it listens: try again until then.
    while (clock.elapsed() < timeoutMs) {
        LocalSocket socket;
        if (socket.connectToServer(socketPath_)) {
            if (!socket.write(kFrontRequest))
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
        connect(socket, &LocalSocket::readyRead, this, [this, socket] {
            while (socket->canReadLine()) {
                if (socket->readLine() != kFrontRequest)
                    continue;
                if (mainWindow_)
                    comeToFront();
                else
                    frontRequested_ = true;
                socket->write(kFrontAnswer);
            }
        });
    }
}

void SingleInstance::comeToFront() {
    if (mainWindow_->isMinimized())
        mainWindow_->setWindowState((mainWindow_->windowState() & ~Qt::WindowMinimized) |
                                    Qt::WindowActive);
    mainWindow_->show();
    mainWindow_->raise();
    mainWindow_->activateWindow();
    emit broughtToFront();
}

} // namespace numerilo

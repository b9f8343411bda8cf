#include "services/SingleInstance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace numerilo {

namespace {

constexpr char kFrontRequest[] = "front\n";
constexpr char kFrontAnswer[] = "ok\n";

// The block's single owner per process, as a second guard in one process must not claim again.
SharedMemory* heldBlock = nullptr;

QString blockKeyFile(const QString& name, const QString& folder) {
    return QDir(folder).filePath(name + ".block");
}

} // namespace

SharedMemory::SharedMemory(const QString& name, int size, const QString& folder) {
    // The 4-byte value is read and written without a lock across processes: only the first
    // instance writes it.
    memory.setNativeKey(blockKeyFile(name, folder));
    // A block left behind by an instance that crashed is opened again; else a new one is made.
    if (memory.attach() || memory.create(size))
        valid = memory.size() >= size;
    if (!valid) {
        errorText =
            QString("Error creating shared memory %1 (%2)").arg(name).arg(int(memory.error()));
        if (memory.isAttached())
            memory.detach();
    }
}

SharedMemory::~SharedMemory() {
    if (memory.isAttached())
        memory.detach();
}

std::uint32_t SharedMemory::readValue() {
    if (!valid)
        return 0;
    std::uint32_t value = 0;
    std::memcpy(&value, memory.constData(), sizeof value);
    return value;
}

void SharedMemory::writeValue(std::uint32_t value) {
    if (!valid)
        return;
    std::memcpy(memory.data(), &value, sizeof value);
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
    : QObject(parent), name(name) {
    folder = runtimeFolder.isEmpty() ? defaultRuntimeFolder() : runtimeFolder;
    const QString lockPath = QDir(folder).filePath(name + ".lock");
    socketPath = QDir(folder).filePath(name + ".socket");

    // Without a lock file no other instance can be found either: run.
    lockFd = ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lockFd >= 0 && ::flock(lockFd, LOCK_EX | LOCK_NB) != 0) {
        ::close(lockFd);
        lockFd = -1;
        ownRole = Role::Second;
        return;
    }

    if (heldBlock == nullptr) {
        block = new SharedMemory(name, sizeof(std::uint32_t), folder);
        if (!block->isValid()) {
            errorText = block->error();
            delete block;
            block = nullptr;
            ownRole = Role::Failed;
            return;
        }
        // A block left by a crashed instance may still hold its window: unclaimed until ours.
        block->writeValue(0);
        heldBlock = block;
    }

    server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    // Holding the lock, any socket file left here belongs to an instance that has ended.
    QLocalServer::removeServer(socketPath);
    connect(server, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
    server->listen(socketPath);
}

SingleInstance::~SingleInstance() {
    if (server != nullptr)
        server->close();
    if (block != nullptr) {
        if (heldBlock == block)
            heldBlock = nullptr;
        delete block;
    }
    if (lockFd >= 0)
        ::close(lockFd);
}

void SingleInstance::setMainWindow(QWidget* window) {
    mainWindow = window;
    if (block != nullptr && window != nullptr)
        block->writeValue(static_cast<std::uint32_t>(window->winId()));
    if (frontRequested && window != nullptr) {
        frontRequested = false;
        comeToFront();
    }
}

std::uint32_t SingleInstance::storedWindowId() {
    if (block != nullptr)
        return block->readValue();
    // A later instance only looks: it opens the block for reading and leaves it untouched.
    QSharedMemory memory;
    memory.setNativeKey(blockKeyFile(name, folder));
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
        QLocalSocket socket;
        socket.connectToServer(socketPath);
        if (socket.waitForConnected(500)) {
            socket.write(kFrontRequest);
            if (!socket.waitForBytesWritten(1000))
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

void SingleInstance::onNewConnection() {
    while (QLocalSocket* socket = server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            while (socket->canReadLine()) {
                if (socket->readLine() != kFrontRequest)
                    continue;
                if (mainWindow)
                    comeToFront();
                else
                    frontRequested = true;
                socket->write(kFrontAnswer);
                socket->flush();
            }
        });
    }
}

void SingleInstance::comeToFront() {
    if (mainWindow->isMinimized())
        mainWindow->setWindowState((mainWindow->windowState() & ~Qt::WindowMinimized) |
                                   Qt::WindowActive);
    mainWindow->show();
    mainWindow->raise();
    mainWindow->activateWindow();
    emit broughtToFront();
}

} // namespace numerilo

#include "services/uonlyone.h"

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

constexpr char FrontRequest[] = "front\n";
constexpr char FrontAnswer[] = "ok\n";

// The block's single owner per process, as a second guard in one process must not claim again.
TSharedMem* HeldBlock = nullptr;

QString BlockKeyFile(const QString& name, const QString& folder) {
    return QDir(folder).filePath(name + ".block");
}

} // namespace

TSharedMem::TSharedMem(const QString& name, int size, const QString& folder) {
    // The 4-byte value is read and written without a lock across processes: only the first
    // instance writes it.
    Memory.setNativeKey(BlockKeyFile(name, folder));
    // A block left behind by an instance that crashed is opened again; else a new one is made.
    if (Memory.attach() || Memory.create(size))
        Valid = Memory.size() >= size;
    if (!Valid) {
        ErrorText =
            QString("Error creating shared memory %1 (%2)").arg(name).arg(int(Memory.error()));
        if (Memory.isAttached())
            Memory.detach();
    }
}

TSharedMem::~TSharedMem() {
    if (Memory.isAttached())
        Memory.detach();
}

std::uint32_t TSharedMem::ReadValue() {
    if (!Valid)
        return 0;
    std::uint32_t value = 0;
    std::memcpy(&value, Memory.constData(), sizeof value);
    return value;
}

void TSharedMem::WriteValue(std::uint32_t value) {
    if (!Valid)
        return;
    std::memcpy(Memory.data(), &value, sizeof value);
}

QString TTzOnlyOne::DefaultRuntimeFolder() {
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder;
}

TTzOnlyOne::TTzOnlyOne(const QString& name, const QString& runtimeFolder, QObject* parent)
    : QObject(parent), Name(name) {
    Folder = runtimeFolder.isEmpty() ? DefaultRuntimeFolder() : runtimeFolder;
    const QString lockPath = QDir(Folder).filePath(name + ".lock");
    SocketPath = QDir(Folder).filePath(name + ".socket");

    // Without a lock file no other instance can be found either: run.
    LockFd = ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (LockFd >= 0 && ::flock(LockFd, LOCK_EX | LOCK_NB) != 0) {
        ::close(LockFd);
        LockFd = -1;
        OwnRole = TRole::Second;
        return;
    }

    if (HeldBlock == nullptr) {
        Block = new TSharedMem(name, sizeof(std::uint32_t), Folder);
        if (!Block->IsValid()) {
            ErrorText = Block->Error();
            delete Block;
            Block = nullptr;
            OwnRole = TRole::Failed;
            return;
        }
        // A block left by a crashed instance may still hold its window: unclaimed until ours.
        Block->WriteValue(0);
        HeldBlock = Block;
    }

    Server = new QLocalServer(this);
    Server->setSocketOptions(QLocalServer::UserAccessOption);
    // Holding the lock, any socket file left here belongs to an instance that has ended.
    QLocalServer::removeServer(SocketPath);
    connect(Server, &QLocalServer::newConnection, this, &TTzOnlyOne::OnNewConnection);
    Server->listen(SocketPath);
}

TTzOnlyOne::~TTzOnlyOne() {
    if (Server != nullptr)
        Server->close();
    if (Block != nullptr) {
        if (HeldBlock == Block)
            HeldBlock = nullptr;
        delete Block;
    }
    if (LockFd >= 0)
        ::close(LockFd);
}

void TTzOnlyOne::SetMainWindow(QWidget* window) {
    MainWindow = window;
    if (Block != nullptr && window != nullptr)
        Block->WriteValue(static_cast<std::uint32_t>(window->winId()));
    if (FrontRequested && window != nullptr) {
        FrontRequested = false;
        ComeToFront();
    }
}

std::uint32_t TTzOnlyOne::StoredWindowId() {
    if (Block != nullptr)
        return Block->ReadValue();
    // A later instance only looks: it opens the block for reading and leaves it untouched.
    QSharedMemory memory;
    memory.setNativeKey(BlockKeyFile(Name, Folder));
    std::uint32_t value = 0;
    if (memory.attach(QSharedMemory::ReadOnly) && memory.size() >= qsizetype(sizeof value))
        std::memcpy(&value, memory.constData(), sizeof value);
    return value;
}

bool TTzOnlyOne::RequestFront(int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    // The first instance may hold the lock a moment before it listens: try again until then.
    while (clock.elapsed() < timeoutMs) {
        QLocalSocket socket;
        socket.connectToServer(SocketPath);
        if (socket.waitForConnected(500)) {
            socket.write(FrontRequest);
            if (!socket.waitForBytesWritten(1000))
                return false;
            while (!socket.canReadLine() && clock.elapsed() < timeoutMs)
                if (!socket.waitForReadyRead(static_cast<int>(timeoutMs - clock.elapsed())))
                    break;
            return socket.readLine() == FrontAnswer;
        }
        QThread::msleep(100);
    }
    return false;
}

void TTzOnlyOne::OnNewConnection() {
    while (QLocalSocket* socket = Server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            while (socket->canReadLine()) {
                if (socket->readLine() != FrontRequest)
                    continue;
                if (MainWindow)
                    ComeToFront();
                else
                    FrontRequested = true;
                socket->write(FrontAnswer);
                socket->flush();
            }
        });
    }
}

void TTzOnlyOne::ComeToFront() {
    if (MainWindow->isMinimized())
        MainWindow->setWindowState((MainWindow->windowState() & ~Qt::WindowMinimized) |
                                   Qt::WindowActive);
    MainWindow->show();
    MainWindow->raise();
    MainWindow->activateWindow();
    emit BroughtToFront();
}

} // namespace numerilo

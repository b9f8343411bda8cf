// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/LocalSocket.h"

#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace numerilo {

namespace {

// The socket address of path; false when the path is too long for one.
bool addressOf(const QString& path, sockaddr_un& address) {
    const QByteArray file = QFile::encodeName(path);
    address = {};
    address.sun_family = AF_UNIX;
    // sun_path needs room for the name and a terminating NUL, which the zeroed address supplies;
    // an empty name is refused too.
    if (file.isEmpty() || std::size_t(file.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, file.constData(), std::size_t(file.size()));
    return true;
}

} // namespace

LocalSocket::LocalSocket(QObject* parent) : QObject(parent) {}

LocalSocket::~LocalSocket() {
    closeConnection();
}

void LocalSocket::adopt(int fd) {
    fd_ = fd;
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    // A readable socket with nothing left to read means the peer closed: the connection is dropped
    // and disconnected is emitted. Data that arrived together with the close still gives readyRead
    // first; the close is seen at the next activation.
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        if (receive()) {
            emit readyRead();
        } else {
            closeConnection();
            emit disconnected();
        }
    });
}

bool LocalSocket::connectToServer(const QString& path) {
    closeConnection();
    sockaddr_un address;
    if (!addressOf(path, address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return false;
    }
    // No notifier is made here: a client socket is blocking and never emits readyRead, so replies
    // are read through waitForReadyRead.
    fd_ = fd;
    return true;
}

bool LocalSocket::write(const QByteArray& data) {
    qsizetype sent = 0;
    while (fd_ >= 0 && sent < data.size()) {
        const ssize_t n =
            ::send(fd_, data.constData() + sent, std::size_t(data.size() - sent), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        sent += n;
    }
    return fd_ >= 0;
}

// Example: the peer sends "ok\n" and closes; recv gives 3 bytes, then 0, so this call returns
// true, and only the next one returns false.
bool LocalSocket::receive() {
    char chunk[512];
    bool any = false;
    for (;;) {
        const ssize_t n = ::recv(fd_, chunk, sizeof chunk, MSG_DONTWAIT);
        if (n > 0) {
            buffer_.append(chunk, n);
            any = true;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // 0: the peer has closed (after whatever it sent last); else nothing more for now.
        return n < 0 || any;
    }
}

bool LocalSocket::waitForReadyRead(int timeoutMs) {
    if (fd_ < 0)
        return false;
    pollfd ready{fd_, POLLIN, 0};
    int n = 0;
    do {
        // An interrupted poll restarts with the full timeout, so the total wait can exceed
        // timeoutMs.
        n = ::poll(&ready, 1, timeoutMs);
    } while (n < 0 && errno == EINTR);
    if (n <= 0)
        return false;
    const qsizetype before = buffer_.size();
    // The connection is closed only when the peer is gone and no new bytes came; the result is
    // true only when the buffer grew.
    if (!receive() && buffer_.size() == before) {
        closeConnection();
        return false;
    }
    return buffer_.size() > before;
}

QByteArray LocalSocket::readLine() {
    const qsizetype end = buffer_.indexOf('\n');
    // Without a '\n', the whole buffer, possibly empty, is returned and cleared.
    const qsizetype length = end < 0 ? buffer_.size() : end + 1;
    QByteArray line = buffer_.left(length);
    buffer_.remove(0, length);
    return line;
}

// Can be called again and again; buffer_ is kept, so lines received before the close can still be
// read.
void LocalSocket::closeConnection() {
    delete notifier_;
    notifier_ = nullptr;
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

LocalServer::LocalServer(QObject* parent) : QObject(parent) {}

LocalServer::~LocalServer() {
    close();
}

bool LocalServer::listen(const QString& path) {
    close();
    sockaddr_un address;
    if (!addressOf(path, address))
        return false;
    // SOCK_NONBLOCK lets the accept loop stop at EAGAIN instead of blocking the event loop.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    // Only the owner may connect: the mode is set before anyone can (listen comes after).
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::chmod(address.sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(fd, 16) != 0) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    path_ = path;
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &LocalServer::acceptConnections);
    return true;
}

void LocalServer::close() {
    delete notifier_;
    notifier_ = nullptr;
    if (fd_ >= 0) {
        ::close(fd_);
        // The socket file is removed only when this server was listening; path_ is the name it
        // bound.
        removeServer(path_);
    }
    fd_ = -1;
}

bool LocalServer::removeServer(const QString& path) {
    // A missing file counts as removed; any other kind of file at path is unlinked as well.
    return ::unlink(QFile::encodeName(path).constData()) == 0 || errno == ENOENT;
}

void LocalServer::acceptConnections() {
    bool accepted = false;
    for (;;) {
        // Accepted connections are blocking; receive reads them with MSG_DONTWAIT. The loop takes
        // every waiting connection and emits newConnection once for the whole batch.
        const int fd = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        // Each socket stays a child of this server until the caller gives it another parent, and
        // sockets are handed out in the order they were accepted.
        auto* socket = new LocalSocket(this);
        socket->adopt(fd);
        pending_.append(socket);
        accepted = true;
    }
    if (accepted)
        emit newConnection();
}

LocalSocket* LocalServer::nextPendingConnection() {
    return pending_.isEmpty() ? nullptr : pending_.takeFirst();
}

} // namespace numerilo

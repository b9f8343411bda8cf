// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A local (Unix domain) stream socket and its server, on Qt Core alone: what the single-instance
// guard needs of QLocalSocket and QLocalServer, without loading Qt Network and the libraries it
// brings along at every start. Lines go both ways; writes are small and made at once.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

class QSocketNotifier;

namespace numerilo {

class LocalSocket : public QObject {
    Q_OBJECT

public:
    explicit LocalSocket(QObject* parent = nullptr);
    ~LocalSocket() override;

    // Connects to the server listening at path; false when none does.
    bool connectToServer(const QString& path);
    bool isConnected() const { return fd_ >= 0; }

    // Sends all of data; false when the connection is gone.
    bool write(const QByteArray& data);
    // Waits up to timeoutMs for data; true when some arrived.
    bool waitForReadyRead(int timeoutMs);
    bool canReadLine() const { return buffer_.contains('\n'); }
    // The next line with its '\n'; without a whole line, whatever has arrived.
    QByteArray readLine();

signals:
    void readyRead();
    void disconnected();

private:
    friend class LocalServer;
    void adopt(int fd); // a connection the server accepted
    // Reads what has arrived; false when the peer has closed.
    bool receive();
    void closeConnection();

    int fd_ = -1;
    QByteArray buffer_;
    QSocketNotifier* notifier_ = nullptr;
};

class LocalServer : public QObject {
    Q_OBJECT

public:
    explicit LocalServer(QObject* parent = nullptr);
    ~LocalServer() override;

    // Listens at path, a socket only its owner may use; false when that fails.
    bool listen(const QString& path);
    void close();
    // The next accepted connection, a child of this server; nullptr when there is none.
    LocalSocket* nextPendingConnection();

    // Removes a socket file left at path.
    static bool removeServer(const QString& path);

signals:
    void newConnection();

private:
    void acceptConnections();

    int fd_ = -1;
    QString path_;
    QSocketNotifier* notifier_ = nullptr;
    QList<LocalSocket*> pending_;
};

} // namespace numerilo

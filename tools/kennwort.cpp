// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// numerilo-kennwort: makes the setting for a program password. Reads the password from the
// standard input (without echo on a terminal) and prints the lines for the administrator's
// configuration file /etc/xdg/numerilo/numerilo.conf; the password itself is stored nowhere.

#include "services/Password.h"
#include "services/PasswordRules.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <cstdio>
#include <iostream>
#include <string>
#include <termios.h>
#include <unistd.h>

using namespace numerilo;

namespace {

// Reads one line from the standard input, hiding what is typed on a terminal.
std::string readSecretLine() {
    const bool terminal = ::isatty(STDIN_FILENO) != 0;
    termios saved{};
    if (terminal) {
        std::fputs("Programmkennwort: ", stderr);
        ::tcgetattr(STDIN_FILENO, &saved);
        termios silent = saved;
        silent.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSANOW, &silent);
    }
    std::string line;
    std::getline(std::cin, line);
    if (terminal) {
        ::tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        std::fputs("\n", stderr);
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (app.arguments().size() > 1) {
        std::fputs("Aufruf: numerilo-kennwort < kennwort.txt\n"
                   "Liest das Programmkennwort von der Standardeingabe und gibt die Zeilen für\n"
                   "/etc/xdg/numerilo/numerilo.conf aus. Ein leeres Kennwort schaltet die\n"
                   "Abfrage ab.\n",
                   stderr);
        return 2;
    }
    const std::string password = readSecretLine();
    if (password.empty()) {
        std::puts("[Programm]\nKennwort=");
        return 0;
    }

    PasswordHash hash;
    hash.iterations = kPasswordHashIterations;
    hash.salt.resize(16);
    for (char& byte : hash.salt)
        byte = static_cast<char>(QRandomGenerator::system()->bounded(256));
    hash.hash = passwordDigest(QByteArray::fromStdString(password),
                               QByteArray::fromStdString(hash.salt), hash.iterations)
                    .toStdString();
    std::printf("[Programm]\nKennwort=%s\n", formatPasswordHash(hash).c_str());
    return 0;
}

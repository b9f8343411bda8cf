// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// numerilo-kennwort: makes the setting for a program password. Reads the password from the
// standard input (on a terminal without echo, twice) and prints the lines for the
// administrator's configuration file /etc/xdg/numerilo/numerilo.conf with the password's
// yescrypt hash, or writes that file whole with -o once both entries match; the password itself
// is stored nowhere. An empty password or one that is not UTF-8 (which the program's dialog
// could never match) is refused.

#include "cli/CommandLine.h"
#include "desktop/FileWrite.h"
#include "password/PasswordRules.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

using namespace numerilo;

namespace {

// The terminal's settings while echo is off, to be put back on every way out.
termios savedTerminal{};
volatile std::sig_atomic_t echoOff = 0;

void restoreEcho() {
    if (echoOff != 0) {
        ::tcsetattr(STDIN_FILENO, TCSANOW, &savedTerminal);
        echoOff = 0;
    }
}

// Ctrl-C and the other ending signals: echo back on, then end as the signal would.
void restoreEchoAndEnd(int signal) {
    restoreEcho();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void hideTyping() {
    if (::tcgetattr(STDIN_FILENO, &savedTerminal) != 0)
        return;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP})
        std::signal(signal, restoreEchoAndEnd);
    std::atexit(restoreEcho);
    termios silent = savedTerminal;
    silent.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    echoOff = 1;
    ::tcsetattr(STDIN_FILENO, TCSANOW, &silent);
}

// Reads one line from the standard input; nothing when it is longer than the longest password
// (the rest is not read) or the input ends before anything was typed on a terminal.
std::optional<std::string> readLine(bool& tooLong) {
    std::string line;
    int c = 0;
    while ((c = std::getchar()) != EOF && c != '\n') {
        if (line.size() > kMaxPasswordBytes) {
            tooLong = true;
            return std::nullopt;
        }
        line += static_cast<char>(c);
    }
    if (c == EOF && line.empty() && std::ferror(stdin) != 0)
        return std::nullopt;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    if (line.size() > kMaxPasswordBytes) {
        tooLong = true;
        return std::nullopt;
    }
    return line;
}

// Asks on the terminal without echo; the prompt goes to standard error.
std::optional<std::string> askHidden(const QString& prompt, bool& tooLong) {
    std::fputs(prompt.toUtf8().constData(), stderr);
    std::fflush(stderr);
    auto line = readLine(tooLong);
    std::fputs("\n", stderr);
    return line;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (const auto refused = cli::startTool("numerilo-kennwort", argc, argv))
        return *refused;

    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "numerilo-kennwort",
        "Liest das Programmkennwort von der Standardeingabe (an einem Terminal zweimal, ohne\n"
        "Anzeige) und gibt die Zeilen für /etc/xdg/numerilo/numerilo.conf aus, mit -o in\n"
        "diese Datei. Beispiel:\n"
        "  sudo numerilo-kennwort -o /etc/xdg/numerilo/numerilo.conf"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({{"o", "output"},
                      QCoreApplication::translate(
                          "numerilo-kennwort",
                          "Schreibt die Zeilen in diese Datei, erst wenn beide Eingaben "
                          "übereinstimmen; eine Datei, die dort steht, bleibt sonst, wie sie war."),
                      QCoreApplication::translate("numerilo-kennwort", "DATEI")});
    if (!parser.parse(cli::arguments(argc, argv)))
        return cli::fail(parser.errorText());
    if (parser.isSet("help"))
        parser.showHelp(0);
    if (parser.isSet("version"))
        parser.showVersion();
    if (!parser.positionalArguments().isEmpty())
        return cli::fail(
            QCoreApplication::translate("numerilo-kennwort", "unerwartetes Argument \"%1\"")
                .arg(parser.positionalArguments().first()));

    bool tooLong = false;
    std::optional<std::string> password;
    if (::isatty(STDIN_FILENO) != 0) {
        hideTyping();
        password = askHidden(QCoreApplication::translate("numerilo-kennwort", "Programmkennwort: "),
                             tooLong);
        if (password && !tooLong) {
            const auto again = askHidden(
                QCoreApplication::translate("numerilo-kennwort", "Kennwort wiederholen: "),
                tooLong);
            if (again && *again != *password) {
                restoreEcho();
                return cli::fail(QCoreApplication::translate(
                    "numerilo-kennwort",
                    "die beiden Eingaben stimmen nicht überein; nichts ausgegeben"));
            }
            if (!again)
                password.reset();
        }
        restoreEcho();
    } else {
        password = readLine(tooLong);
    }
    if (tooLong)
        return cli::fail(
            QCoreApplication::translate("numerilo-kennwort", "das Kennwort ist länger als %1 Bytes")
                .arg(kMaxPasswordBytes));
    if (!password)
        return cli::fail(QCoreApplication::translate("numerilo-kennwort", "kein Kennwort gelesen"));

    if (password->empty())
        return cli::fail(QCoreApplication::translate(
            "numerilo-kennwort",
            "kein Kennwort eingegeben; nichts ausgegeben (ohne Kennwort: die Datei "
            "löschen)"));
    if (!isValidUtf8(*password))
        return cli::fail(QCoreApplication::translate(
            "numerilo-kennwort",
            "das Kennwort ist kein UTF-8-Text (der Kennwortdialog könnte es nie "
            "treffen); nichts ausgegeben"));
    if (password->size() > kMaxHashedPasswordBytes)
        return cli::fail(QCoreApplication::translate(
                             "numerilo-kennwort",
                             "das System verschlüsselt Kennwörter bis %1 Bytes; dieses ist "
                             "länger")
                             .arg(kMaxHashedPasswordBytes));
    const std::string hash = hashPassword(*password);
    if (hash.empty())
        return cli::fail(QCoreApplication::translate(
            "numerilo-kennwort", "das System kann das Kennwort nicht verschlüsseln"));
    const std::string setting = "[Programm]\nKennwort=" + hash + "\n";
    if (!parser.isSet("output")) {
        std::fputs(setting.c_str(), stdout);
        return 0;
    }
    // Every user who starts the program must read the file, whatever the administrator's umask;
    // an existing one keeps its mode.
    ::umask(022);
    const QString output = parser.value("output");
    if (const int error = writeWholeFile(QFile::encodeName(output).toStdString(), setting,
                                         ExistingTarget::WriteInto, 0644))
        return cli::fail(
            QCoreApplication::translate("numerilo-kennwort", "kann \"%1\" nicht schreiben: %2")
                .arg(output, QString::fromStdString(writeErrorText(error))));
    return 0;
}

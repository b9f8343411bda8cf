// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Start-up of the program, in this order:
//   0. --help and --version are answered, without a screen; the program then ends;
//   1. the application object, on the accessibility bus whenever the session has one, the texts
//      of the desktop's language (German, or its translation) and the program icon;
//   2. the program password (a refusal ends here);
//   3. the application title "BKS Numerilo (F)";
//   4. the single-instance guard: a later start asks the running one to come to the front,
//      handing over its start-up notification, and ends without a window of its own;
//   5. the main window, made by the caller's factory, shown; the event loop runs.
// On the way out the main window goes first, then the guard releases lock, socket and block.
// SIGTERM and SIGHUP (also the session's end at logout) end every event loop at once, whatever
// dialog or aid is open, and the program goes the same way out.
// The sound switch is the caller's to set before.

#include <QString>

#include <functional>
#include <optional>

class QCoreApplication;
class QWidget;

namespace numerilo {

struct LaunchTokens;

struct StartupParts {
    // Makes the main window (not yet shown); runNumerilo owns and destroys it.
    std::function<QWidget*()> createMainWindow;
    // Called after the main window came to the front at a later start's request, with that
    // start's identifiers for the desktop's start-up notification.
    std::function<void(QWidget& window, const LaunchTokens& launch)> broughtToFront;
    // Where lock and socket of the guard live; empty for the user's runtime folder.
    QString runtimeFolder;
    // The administrator's configuration with the program password.
    QString adminConfig;
};

// Runs the program; returns its exit status (0 also for a later start that handed over to the
// running instance, 1 after a refused password, 2 for a wrong command line or output that could
// not be written).
int runNumerilo(int argc, char** argv, std::function<QWidget*()> createMainWindow);
int runNumerilo(int argc, char** argv, const StartupParts& parts);

// Answers --help and --version (also -h, -?, --help-all, -v) on standard output, in the
// desktop's language,
// without a screen and before anything else starts; nothing when the arguments hold none of
// them, and the program then reads no command line. A wrong option beside them gives status 2,
// and so does output that cannot be written (a full disk, a closed pipe).
std::optional<int> answerCommandLine(int argc, char** argv);

// Runs job once the window's first frame has reached the screen (after a second at the latest),
// for work that a start need not wait for.
void runAfterFirstFrame(QWidget& window, std::function<void()> job);

// The program joins the session's accessibility bus at its start whenever the session has one,
// as the desktop's own programs do, not only when a screen reader was on before it started: Qt
// looks at the desktop's screen-reader switch once, when the application object is made, and
// never again, so a screen reader switched on later (or started after the program) would hear
// nothing of it for the whole session. Without listeners on the bus the program sends nothing.
// An environment that sets QT_LINUX_ACCESSIBILITY_ALWAYS_ON itself is left as it is. Called
// before the application object exists.
inline constexpr char kAccessibilityAlwaysOn[] = "QT_LINUX_ACCESSIBILITY_ALWAYS_ON";
void joinAccessibilityBusAlways();

// Installs the program's German texts: Qt's own (buttons of message boxes, the print dialog,
// input boxes), and German as the default locale, whatever the desktop's language. False when
// Qt's translations are not installed. A start takes the desktop's language instead
// (translations/Language.h).
bool loadQtTranslations(QCoreApplication& app);

} // namespace numerilo

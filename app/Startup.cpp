// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Startup.h"

#include "app/ProgramInfo.h"
#include "desktop/FileWrite.h"
#include "desktop/SingleInstance.h"
#include "desktop/TerminationSignals.h"
#include "password/PasswordDialog.h"
#include "translations/Language.h"
#include "widgets/PlainMessage.h"
#include "widgets/PreparedPicture.h"
#include "widgets/ScreenFit.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string_view>

namespace numerilo {

namespace {

// Runs a job once the window's first frame is on the screen: the frame is painted and flushed
// within one turn of the event loop, so the job follows at the next turn, after what the
// window's painting itself queued for it (the benchmark's report of the frame). A timer started
// when the window is shown would run before the window is first exposed. For a window that is
// not exposed (another desktop) the job runs after a second all the same.
class AfterFirstFrame : public QObject {
public:
    AfterFirstFrame(QWidget& window, std::function<void()> job)
        : QObject(&window), job_(std::move(job)) {
        window.installEventFilter(this);
        QTimer::singleShot(1000, this, [this] { run(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // The filter sees the event before the window paints: queued from the next turn,
            // the icon follows whatever the painting queues.
            QTimer::singleShot(0, this, [this] { QTimer::singleShot(0, this, [this] { run(); }); });
        }
        return false;
    }

private:
    void run() {
        if (done_)
            return;
        done_ = true;
        job_();
    }

    std::function<void()> job_;
    bool done_ = false;
};

void setIconAfterFirstFrame(QWidget& window) {
    runAfterFirstFrame(window, [] {
        // Rendered from the SVG and prepared at build time, in the sizes a window manager is
        // given for a scalable icon.
        QIcon icon;
        for (const int size : {16, 32, 64, 128})
            icon.addPixmap(
                QPixmap::fromImage(preparedPicture(QStringLiteral("program-icon-%1").arg(size))));
        QApplication::setWindowIcon(icon);
    });
}

} // namespace

void runAfterFirstFrame(QWidget& window, std::function<void()> job) {
    new AfterFirstFrame(window, std::move(job));
}

void joinAccessibilityBusAlways() {
    if (!qEnvironmentVariableIsSet(kAccessibilityAlwaysOn))
        qputenv(kAccessibilityAlwaysOn, "1");
}

bool loadQtTranslations(QCoreApplication& app) {
    return installLanguage(app, Language::German);
}

int runNumerilo(int argc, char** argv, std::function<QWidget*()> createMainWindow) {
    StartupParts parts;
    parts.createMainWindow = std::move(createMainWindow);
    return runNumerilo(argc, argv, parts);
}

std::optional<int> answerCommandLine(int argc, char** argv) {
    const auto asksForText = [](std::string_view argument) {
        return argument == "-h" || argument == "-?" || argument == "--help" ||
               argument == "--help-all" || argument == "-v" || argument == "--version";
    };
    if (argc < 2 || std::none_of(argv + 1, argv + argc, asksForText))
        return std::nullopt;
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("numerilo"));
    QCoreApplication::setApplicationVersion(productVersion());
    installLanguage(app, desktopLanguage());
    // What is printed must arrive: a failed write (a full disk, a reader that went away) ends
    // with status 2 and a message.
    checkStandardOutputAtExit("numerilo");
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "Startup", "BKS Numerilo: Rechnen üben für die Grundschule.\n"
                   "Außer diesen Optionen wertet das Programm keine Befehlszeile aus."));
    parser.addHelpOption();
    parser.addVersionOption();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    // A wrong option next to them is a wrong command line (status 2); status 1 stays the wrong
    // password's.
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "numerilo: %s\n", qPrintable(parser.errorText()));
        return 2;
    }
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")))
        parser.showHelp(0); // prints and ends the process
    parser.showVersion();
}

int runNumerilo(int argc, char** argv, const StartupParts& parts) {
    if (const auto status = answerCommandLine(argc, argv))
        return *status;
    // Taken before the application object exists, whose platform plugin consumes them.
    const LaunchTokens launch = LaunchTokens::fromEnvironment();
    // A write beyond the file-size limit fails and is reported instead of ending the program.
    reportFileSizeLimitAsError();
    joinAccessibilityBusAlways();
    QApplication app(argc, argv);
    fitScreensTo(kWindowRoom); // a scale too large for the screen is lowered
    QGuiApplication::setDesktopFileName("de.numerilo.Numerilo");
    installLanguage(app, desktopLanguage());

    if (!checkProgramPassword(parts.adminConfig.isEmpty() ? QString(kAdminConfigPath)
                                                          : parts.adminConfig))
        return 1;

    // Kept as our own title rather than Qt's display name, which Qt would append to the
    // caption of every window.
    setApplicationTitle(kApplicationTitleText);

    SingleInstance guard(applicationTitle(), parts.runtimeFolder);
    switch (guard.role()) {
    case SingleInstance::Role::Second:
        guard.requestFront(5000, launch);
        return 0;
    case SingleInstance::Role::First:
        break;
    }

    quitOnTerminate(app);
    const std::unique_ptr<QWidget> window(parts.createMainWindow());
    if (parts.broughtToFront) {
        QObject::connect(&guard, &SingleInstance::broughtToFront, window.get(),
                         [&parts, &window](const LaunchTokens& launch) {
                             parts.broughtToFront(*window, launch);
                         });
    }
    // The taskbar shows the main window's caption: the application title unless it has its own.
    if (window->windowTitle().isEmpty())
        window->setWindowTitle(applicationTitle());
    guard.setMainWindow(window.get());
    // The frameless window does not show the icon, only the taskbar does, so it follows the
    // first frame.
    setIconAfterFirstFrame(*window);
    window->show();
    return QApplication::exec();
}

} // namespace numerilo

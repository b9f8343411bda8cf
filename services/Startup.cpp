#include "services/Startup.h"

#include "services/BKProg.h"
#include "services/uonlyone.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QTimer>
#include <QTranslator>
#include <QWidget>

#include <csignal>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>

namespace numerilo {

namespace {

int TerminateSockets[2] = {-1, -1};

void OnTerminate(int) {
    const char byte = 1;
    if (::write(TerminateSockets[1], &byte, 1) < 0) {
        // Nothing to be done inside a signal handler.
    }
}

// SIGTERM and SIGHUP (the session ending) end the event loop as closing the program does, so
// the main window and the guard are taken down in order and the shared block is released.
void QuitOnTerminate(QCoreApplication& app) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, TerminateSockets) != 0)
        return;
    auto* notifier = new QSocketNotifier(TerminateSockets[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [] {
        char byte = 0;
        if (::read(TerminateSockets[0], &byte, 1) >= 0)
            QCoreApplication::quit();
    });
    struct sigaction action {};
    action.sa_handler = OnTerminate;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
}

// Sets the program icon once the window's first frame is on the screen: the frame is painted
// and flushed within one turn of the event loop, so the icon follows at the next turn. A timer
// started when the window is shown would run before the window is first exposed. A window
// that is not exposed (another desktop) gets its icon after a second all the same.
class TIconAfterFirstFrame : public QObject {
public:
    explicit TIconAfterFirstFrame(QWidget& window) : QObject(&window) {
        window.installEventFilter(this);
        QTimer::singleShot(1000, this, [this] { SetIcon(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] { SetIcon(); });
        }
        return false;
    }

private:
    void SetIcon() {
        if (done_)
            return;
        done_ = true;
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/numerilo.svg")));
    }

    bool done_ = false;
};

void SetIconAfterFirstFrame(QWidget& window) {
    new TIconAfterFirstFrame(window);
}

} // namespace

bool LoadQtTranslations(QCoreApplication& app) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto* translator = new QTranslator(&app);
    if (!translator->load(QLocale(QLocale::German), "qtbase", "_",
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

int RunNumerilo(int argc, char** argv, std::function<QWidget*()> createMainWindow) {
    TStartupParts parts;
    parts.CreateMainWindow = std::move(createMainWindow);
    return RunNumerilo(argc, argv, parts);
}

int RunNumerilo(int argc, char** argv, const TStartupParts& parts) {
    QApplication app(argc, argv);
    LoadQtTranslations(app);

    TBKProg& prog = BKProg();
    prog.ReadVersionInfo();
    if (!prog.CheckProgramPassword(parts.AdminConfig.isEmpty() ? QString(AdminConfigPath)
                                                               : parts.AdminConfig))
        return 1;

    // Kept as our own title rather than Qt's display name, which Qt would append to the
    // caption of every window.
    SetApplicationTitle(ApplicationTitleText);

    TTzOnlyOne guard(ApplicationTitle(), parts.RuntimeFolder);
    switch (guard.Role()) {
    case TTzOnlyOne::TRole::Failed:
        QMessageBox::critical(nullptr, ApplicationTitle(), guard.Error());
        return 1;
    case TTzOnlyOne::TRole::Second:
        guard.RequestFront();
        return 0;
    case TTzOnlyOne::TRole::First:
        break;
    }

    QuitOnTerminate(app);
    const std::unique_ptr<QWidget> window(parts.CreateMainWindow());
    if (parts.BroughtToFront) {
        QObject::connect(&guard, &TTzOnlyOne::BroughtToFront, window.get(),
                         [&parts, &window] { parts.BroughtToFront(*window); });
    }
    // The taskbar shows the main window's caption: the application title unless it has its own.
    if (window->windowTitle().isEmpty())
        window->setWindowTitle(ApplicationTitle());
    guard.SetMainWindow(window.get());
    // The icon is drawn from its SVG source (loading the SVG library); the frameless window
    // does not show it, only the taskbar does, so it follows the first frame.
    SetIconAfterFirstFrame(*window);
    window->show();
    return QApplication::exec();
}

} // namespace numerilo

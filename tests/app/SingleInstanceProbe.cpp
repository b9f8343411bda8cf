// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// numerilo-single-instance-probe: the program's start-up with a plain window in place of the main
// window, for the check with two real processes. It prints "running <window id>" once its window
// is shown and "front <window id> minimized=<0|1>" each time a later start brings it to the
// front, with "startup-id <id>" when that start handed one over. With --minimize it minimises its
// window after the start; with --dialog it opens a modal dialog "probe-dialog" over it and prints
// "dialog <window id>"; --admin-config FILE takes the program password's setting from FILE.

#include "app/Startup.h"
#include "desktop/SingleInstance.h"

#include <QDialog>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
    bool minimize = false;
    bool dialog = false;
    numerilo::StartupParts parts;
    for (int i = 1; i < argc; ++i) {
        minimize = minimize || std::strcmp(argv[i], "--minimize") == 0;
        dialog = dialog || std::strcmp(argv[i], "--dialog") == 0;
        if (std::strcmp(argv[i], "--admin-config") == 0 && i + 1 < argc)
            parts.adminConfig = QString::fromLocal8Bit(argv[++i]);
    }

    parts.createMainWindow = [minimize, dialog] {
        auto* window = new QWidget;
        window->setWindowTitle("numerilo-single-instance-probe");
        window->resize(320, 200);
        QTimer::singleShot(300, window, [window, minimize, dialog] {
            std::printf("running %llu\n", static_cast<unsigned long long>(window->winId()));
            std::fflush(stdout);
            if (minimize)
                window->showMinimized();
            if (dialog) {
                QDialog box(window);
                box.setWindowTitle("probe-dialog");
                box.resize(200, 100);
                QTimer::singleShot(300, &box, [&box] {
                    std::printf("dialog %llu\n", static_cast<unsigned long long>(box.winId()));
                    std::fflush(stdout);
                });
                box.exec();
            }
        });
        return window;
    };
    parts.broughtToFront = [](QWidget& window, const numerilo::LaunchTokens& launch) {
        std::printf("front %llu minimized=%d\n", static_cast<unsigned long long>(window.winId()),
                    window.isMinimized() ? 1 : 0);
        if (!launch.startupId.isEmpty())
            std::printf("startup-id %s\n", launch.startupId.constData());
        std::fflush(stdout);
    };
    return numerilo::runNumerilo(argc, argv, parts);
}

// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Numerilo's start: the sound switch and player, the series and the dialog port come first;
// the start-up routine then checks the password, takes the single-instance guard and shows the
// main window (see app/Startup.h). Sound and printing are modules, loaded when first needed: the
// preview when it is asked for, the sound in the background at the child's first key or click.
// The program ends by returning from main: the sound player closes its connection to the sound
// server as it goes, before the process's own clean-up.

#include "app/AboutDialog.h"
#include "app/DialogPort.h"
#include "app/ModulePreview.h"
#include "app/OptionsDialog.h"
#include "app/Startup.h"
#include "series/MainWindow.h"
#include "sound/SoundPlayer.h"
#include "sound/SoundSwitch.h"
#include "tasks/Series.h"
#include "widgets/FirstFrameMarker.h"

int main(int argc, char* argv[]) {
    using namespace numerilo;
    int status = 0;
    {
        SoundSwitch soundSwitch;
        SoundPlayer sounds(soundSwitch);
        const auto playSound = [&sounds](Sound sound) { sounds.play(sound); };
        Series series;
        DialogPort dialogs(showPreviewFromModule, playSound);

        status = runNumerilo(argc, argv, [&]() -> QWidget* {
            sounds.prepareAtFirstInput();
            auto* mainWindow = new MainWindow(series, dialogs, playSound);
            dialogs.setMainWindow(mainWindow);
            QObject::connect(mainWindow, &MainWindow::infoRequested, [] { showProgramInfo(); });
            QObject::connect(mainWindow, &MainWindow::optionsRequested, mainWindow,
                             [&soundSwitch, mainWindow] {
                                 OptionsDialog options(soundSwitch, mainWindow);
                                 options.run();
                             });
            // The start-up benchmark's report of the first frame (NUMERILO_BENCH=1).
            FirstFrameMarker::watchWhenBenchmarked(*mainWindow);
            return mainWindow;
        });
    }
    return status;
}

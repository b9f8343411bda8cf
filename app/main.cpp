// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Numerilo's start: the sound switch, the series and the dialog port come first; the start-up
// routine then checks the password, takes the single-instance guard and shows the main window
// (see app/Startup.h). Sound and printing are modules, loaded when first needed: the preview
// when it is asked for, the sound in the background at the child's first key or click.

#include "app/DialogPort.h"
#include "app/ModulePreview.h"
#include "app/Startup.h"
#include "series/MainWindow.h"
#include "services/AboutDialog.h"
#include "services/OptionsDialog.h"
#include "services/SoundPlayer.h"
#include "tasks/Series.h"

int main(int argc, char* argv[]) {
    using namespace numerilo;
    int status = 0;
    {
        setSoundOn(true);
        Series series;
        DialogPort dialogs(showPreviewFromModule, playSound);

        status = runNumerilo(argc, argv, [&]() -> QWidget* {
            prepareSoundAtFirstInput();
            auto* mainWindow = new MainWindow(series, dialogs, playSound);
            dialogs.setMainWindow(mainWindow);
            mainWindow->onInfo = [] { showProgramInfo(); };
            mainWindow->onOptions = [mainWindow] {
                OptionsDialog options(soundOn, setSoundOn, mainWindow);
                options.run();
            };
            return mainWindow;
        });
    }
    // Everything of the program is gone here, the application object included.
    return endAfterSound(status);
}

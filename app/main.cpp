// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Numerilo's start: the sound switch, the task set and the dialog port come first; the start-up
// routine then checks the password, takes the single-instance guard and shows the main window
// (see app/Startup.h). Sound and printing are modules, loaded when first needed: the preview
// when it is asked for, the sound in the background at the child's first key or click.

#include "app/DialogPort.h"
#include "app/ModulePreview.h"
#include "app/Startup.h"
#include "series/MainWindow.h"
#include "app/AboutDialog.h"
#include "app/OptionsDialog.h"
#include "sound/SoundPlayer.h"
#include "tasks/TaskSet.h"

int main(int argc, char* argv[]) {
    using namespace numerilo;
    int status = 0;
    {
        setSoundOn(true);
        TaskSet taskSet;
        DialogPort dialogs(showPreviewFromModule, playSound);

        status = runNumerilo(argc, argv, [&]() -> QWidget* {
            prepareSoundAtFirstInput();
            auto* mainWindow = new MainWindow(taskSet, dialogs, playSound);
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

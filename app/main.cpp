// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Numerilo's start: the sound switch and player, the series and the dialog port come first;
// the start-up routine then checks the password, takes the single-instance guard and shows the
// main window (see app/Startup.h). Sound and printing are modules, loaded when first needed: the
// preview when it is asked for, the sound a second after the first frame or at the child's first
// key or click, whichever comes first.
// The program ends by returning from main: the sound player closes its connection to the sound
// server as it goes, before the process's own clean-up.
// The learning record opens its store just after the first key or mouse button (or when that
// press needs it); until then, and whenever it cannot, the series goes on without it.

#include "app/AboutDialog.h"
#include "app/DialogPort.h"
#include "app/LearningRecord.h"
#include "app/LearningStateView.h"
#include "app/ModulePreview.h"
#include "app/OptionsDialog.h"
#include "app/RecordingSwitch.h"
#include "app/Startup.h"
#include "desktop/FirstInput.h"
#include "series/MainWindow.h"
#include "sound/SoundPlayer.h"
#include "sound/SoundSwitch.h"
#include "tasks/Series.h"
#include "widgets/FirstFrameMarker.h"

#include <QCoreApplication>
#include <QTimer>

#include <chrono>

int main(int argc, char* argv[]) {
    using namespace numerilo;
    int status = 0;
    {
        SoundSwitch soundSwitch;
        SoundPlayer sounds(soundSwitch);
        const auto playSound = [&sounds](Sound sound) { sounds.play(sound); };
        Series series;
        DialogPort dialogs(showPreviewFromModule, playSound);
        LearningRecord record(userRecordPath(), [] {
            using namespace std::chrono;
            return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
        });

        status = runNumerilo(argc, argv, [&]() -> QWidget* {
            auto* mainWindow = new MainWindow(series, dialogs, playSound);
            dialogs.setMainWindow(mainWindow);
            // The sound module loads and starts connecting a second after the first frame (or at
            // the first key or click, if that comes sooner): the start has its window on the
            // screen by then, and the child's first Enter finds the sound server connected. It
            // is the work the first sound would do anyway, done before it.
            runAfterFirstFrame(*mainWindow, [&sounds, mainWindow] {
                QTimer::singleShot(1000, mainWindow, [&sounds] { sounds.prepare(); });
            });
            mainWindow->course().setLog(&record);
            // Nothing is recorded before the child's first key or click, so a start that
            // nobody touches neither loads SQLite nor reads the disk for it. The store opens
            // just after that first press is handled, so that a first Enter's sound need not
            // wait for it, or earlier when the press itself needs it (the hard tasks of a
            // first F2, the settings of a first F4).
            record.startLater(loadRecordingSwitch);
            runAtFirstInput(*QCoreApplication::instance(), [&record, mainWindow] {
                QTimer::singleShot(0, mainWindow, [&record] { record.start(); });
            });
            sounds.prepareAtFirstInput();
            QObject::connect(mainWindow, &MainWindow::infoRequested, [] { showProgramInfo(); });
            QObject::connect(mainWindow, &MainWindow::optionsRequested, mainWindow,
                             [&soundSwitch, &record, mainWindow] {
                                 record.start();
                                 OptionsDialog options(soundSwitch, &record, mainWindow);
                                 options.run();
                             });
            QObject::connect(mainWindow, &MainWindow::learningStateRequested, mainWindow,
                             [&record, mainWindow] {
                                 if (showLearningState(record.path(), record.isOn(), mainWindow))
                                     mainWindow->course().practiseHardTasks();
                             });
            // The start-up benchmark's report of the first frame (NUMERILO_BENCH=1).
            FirstFrameMarker::watchWhenBenchmarked(*mainWindow);
            return mainWindow;
        });
    }
    return status;
}

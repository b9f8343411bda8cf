// Start-up of Numerilo: the sound switch, the task set and the print job come first; the
// start-up routine then reads the program record, checks the password, takes the
// single-instance guard and shows the main window (see services/Startup.h).

#include "print/PrintJob.h"
#include "app/DialogPort.h"
#include "series/MainWindow.h"
#include "services/AboutDialog.h"
#include "services/SoundPlayer.h"
#include "app/Startup.h"
#include "services/OptionsDialog.h"
#include "tasks/TaskSet.h"

int main(int argc, char* argv[]) {
    using namespace numerilo;
    setSoundOn(true);
    TaskSet aufgaben;
    PrintJob printJob(aufgaben);
    DialogPort dialogs(printJob, playWave);

    return runNumerilo(argc, argv, [&]() -> QWidget* {
        auto* frmMain = new MainWindow(aufgaben, dialogs, playWave);
        dialogs.setParent(frmMain);
        frmMain->onInfo = [] { showProgramInfo(); };
        frmMain->onOptions = [frmMain] {
            OptionsDialog options(soundOn, setSoundOn, frmMain);
            options.execute();
        };
        return frmMain;
    });
}

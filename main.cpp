// Start-up of Numerilo: the sound switch, the task set and the print job come first; the
// start-up routine then reads the program record, checks the password, takes the
// single-instance guard and shows the main window (see services/Startup.h).

#include "print/BKGmPrint.h"
#include "series/QtDialogPort.h"
#include "series/fMain.h"
#include "services/BKProg.h"
#include "services/BKSound.h"
#include "services/Startup.h"
#include "services/fOptions.h"
#include "tasks/bkAufgaben.h"

int main(int argc, char* argv[]) {
    using namespace numerilo;
    SetSoundOn(true);
    TAufgaben aufgaben;
    TBKGmPrint printJob(aufgaben);
    TQtDialogPort dialogs(printJob, PlayWave);

    return RunNumerilo(argc, argv, [&]() -> QWidget* {
        auto* frmMain = new TfrmMain(aufgaben, dialogs, PlayWave);
        dialogs.SetParent(frmMain);
        frmMain->onInfo = [] { BKProg().ShowInfo(); };
        frmMain->onOptions = [frmMain] {
            TfrmOptions options(SoundOn, SetSoundOn, frmMain);
            options.Execute();
        };
        return frmMain;
    });
}

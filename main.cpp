// Start-up of Numerilo.

#include "print/BKGmPrint.h"
#include "series/QtDialogPort.h"
#include "series/fMain.h"
#include "services/BKSound.h"
#include "tasks/bkAufgaben.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName("BKS Numerilo (F)");

    numerilo::TAufgaben aufgaben;
    numerilo::TBKGmPrint printJob(aufgaben);
    numerilo::TQtDialogPort dialogs(printJob, numerilo::PlayWave);
    numerilo::TfrmMain frmMain(aufgaben, dialogs, numerilo::PlayWave);
    dialogs.SetParent(&frmMain);
    frmMain.show();
    return QApplication::exec();
}

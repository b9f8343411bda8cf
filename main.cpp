// Start-up of Numerilo.

#include "series/QtDialogPort.h"
#include "series/fMain.h"
#include "tasks/bkAufgaben.h"

#include <QApplication>

#include <string_view>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName("BKS Numerilo (F)");

    numerilo::TAufgaben aufgaben;
    numerilo::TQtDialogPort dialogs;
    // No sounds yet.
    numerilo::TfrmMain frmMain(aufgaben, dialogs, [](std::string_view) {});
    dialogs.SetParent(&frmMain);
    frmMain.show();
    return QApplication::exec();
}

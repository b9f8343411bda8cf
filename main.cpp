// Start-up of Numerilo.

#include "tasks/bkAufgaben.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName("BKS Numerilo (F)");

    numerilo::TAufgaben aufgaben;
    aufgaben.GenerateTask();
    QLabel label(QString::fromStdString(std::to_string(aufgaben.Operand1) + " " + aufgaben.Sign +
                                        " " + std::to_string(aufgaben.Operand2) + " ="));
    label.setAlignment(Qt::AlignCenter);
    label.resize(640, 480);
    label.show();
    return QApplication::exec();
}

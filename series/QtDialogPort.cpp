#include "series/QtDialogPort.h"

#include "tasks/bkAufgaben.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QStringList>

namespace numerilo {

namespace {

QString ToQ(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

std::string TQtDialogPort::ChooseTaskType() {
    QStringList captions;
    for (const auto& group : Catalogue())
        for (auto type : group.Types)
            captions << QString::fromUtf8(type.data(), static_cast<qsizetype>(type.size()));
    QInputDialog dialog(parent_);
    dialog.setWindowTitle(QStringLiteral("Aufgabenart auswählen"));
    dialog.setLabelText(QStringLiteral("Aufgabenart:"));
    dialog.setComboBoxItems(captions);
    dialog.setComboBoxEditable(false);
    dialog.setOkButtonText(QStringLiteral("Weiter"));
    dialog.setCancelButtonText(QStringLiteral("Abbrechen"));
    // Closed without a choice: an empty text, which starts the default series.
    return dialog.exec() == QDialog::Accepted ? dialog.textValue().toStdString() : std::string();
}

TNumberRange TQtDialogPort::ChooseNumberRange() {
    TNumberRange range;
    QDialog dialog(parent_);
    dialog.setWindowTitle(QStringLiteral("Zahlenbereich"));
    auto* layout = new QFormLayout(&dialog);
    auto* eZahl = new QSpinBox(&dialog);
    eZahl->setRange(1, 20);
    eZahl->setValue(range.Zahl);
    auto* eUG = new QSpinBox(&dialog);
    eUG->setRange(1, 20);
    eUG->setValue(range.UG);
    auto* eOG = new QSpinBox(&dialog);
    eOG->setRange(5, 30);
    eOG->setValue(range.OG);
    // The smallest multiplier stays below the largest.
    QObject::connect(eUG, &QSpinBox::valueChanged, eOG, [eOG](int v) {
        if (v >= eOG->value())
            eOG->setValue(v + 1);
    });
    QObject::connect(eOG, &QSpinBox::valueChanged, eUG, [eUG](int v) {
        if (eUG->value() >= v)
            eUG->setValue(1);
    });
    layout->addRow(QStringLiteral("Einmaleins der Zahl:"), eZahl);
    layout->addRow(QStringLiteral("von:"), eUG);
    layout->addRow(QStringLiteral("bis:"), eOG);
    auto* buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(QStringLiteral("Weiter"), QDialogButtonBox::AcceptRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    layout->addRow(buttons);
    dialog.exec();
    // The values count however the dialog was closed.
    return {eZahl->value(), eUG->value(), eOG->value()};
}

bool TQtDialogPort::ShowLearnNow(const std::string& taskText, int) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("Eingabe 3 x falsch!"),
                    QStringLiteral("Lerne jetzt:\n\n") + ToQ(taskText), QMessageBox::Ok, parent_);
    return box.exec() == QMessageBox::Ok;
}

int TQtDialogPort::ShowResult(const std::string& summary, TAufgaben& aufgaben) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Fertig!"),
                    ToQ(summary) + QStringLiteral("\n\nWas nun?"), QMessageBox::NoButton, parent_);
    QPushButton* btNew = box.addButton(QStringLiteral(" Neue Aufgaben"), QMessageBox::AcceptRole);
    QPushButton* btPrint =
        box.addButton(QStringLiteral(" Aufgabenblatt ausdrucken"), QMessageBox::AcceptRole);
    QPushButton* btEnd =
        box.addButton(QStringLiteral(" Programm beenden"), QMessageBox::AcceptRole);
    box.setDefaultButton(btNew);
    // The hidden key: Alt+F5 turns the worksheet into a solution sheet and back.
    auto* solutionKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F5), &box);
    QObject::connect(solutionKey, &QShortcut::activated, &box,
                     [&aufgaben] { aufgaben.SolutionSheet = !aufgaben.SolutionSheet; });
    box.exec();
    if (box.clickedButton() == btEnd)
        return 3;
    if (box.clickedButton() == btPrint)
        return 2;
    if (box.clickedButton() == btNew)
        return 1;
    return -1;
}

int TQtDialogPort::OpenAid(TAid aid, int operand1, int operand2, const std::string& sign) {
    const char* name = aid == TAid::Add    ? "Addieren und Subtrahieren"
                       : aid == TAid::Mult ? "Multiplizieren"
                                           : "Dividieren";
    QMessageBox::information(parent_, QStringLiteral("Hilfsmittel"),
                             QStringLiteral("Das Hilfsmittel \"%1\" für %2 %3 %4 kommt bald.")
                                 .arg(QLatin1String(name))
                                 .arg(operand1)
                                 .arg(ToQ(sign))
                                 .arg(operand2));
    return 0;
}

void TQtDialogPort::ShowPreview(const std::string& documentName, TAufgaben& aufgaben) {
    QMessageBox::information(parent_, ToQ(documentName),
                             QStringLiteral("Die Druckvorschau des Aufgabenblatts (%1 Aufgaben) "
                                            "kommt bald. Es wird nichts gedruckt.")
                                 .arg(aufgaben.Tasks.size()));
}

} // namespace numerilo

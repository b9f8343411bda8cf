/*
 * Sets up the aid's form widgets and hands them to TAidDialog through Bind. The task constructor
 * stores the operands and sign, and MakeGrid passes them to a new TAddGrid on each call.
 */
#include "aids/fHelpAdd.h"

#include "ui_fHelpAdd.h"

namespace numerilo {

TfrmHelpAdd::TfrmHelpAdd(QWidget* parent)
    : TAidDialog(parent), ui(std::make_unique<::Ui::TfrmHelpAdd>()) {
    ui->setupUi(this);
    // Bind gets the widgets only after setupUi has created them.
    Bind({ui->lbTitle, ui->lbAufgabe, ui->sg, ui->imOK, ui->btOK});
}

TfrmHelpAdd::TfrmHelpAdd(std::int32_t operand1, std::int32_t operand2, const std::string& sign,
                         QWidget* parent)
    : TfrmHelpAdd(parent) {
    // The delegated constructor has already built the form, so the task fields are set after the
    // widgets exist.
    Operand1 = operand1;
    Operand2 = operand2;
    Sign = sign;
}

TfrmHelpAdd::~TfrmHelpAdd() = default;

std::unique_ptr<TAidGrid> TfrmHelpAdd::MakeGrid() const {
    return std::make_unique<TAddGrid>(Operand1, Operand2, Sign);
}

} // namespace numerilo

/*
 * Sets up the aid's form widgets and hands them to TAidDialog through Bind. The task constructor
 * stores the operands and sign, and MakeGrid passes them to a new TDivGrid on each call.
 */
#include "aids/fHilfsmittelDiv.h"

#include "ui_fHilfsmittelDiv.h"

namespace numerilo {

TfrmHelpDiv::TfrmHelpDiv(QWidget* parent)
    : TAidDialog(parent), ui(std::make_unique<::Ui::TfrmHelpDiv>()) {
    ui->setupUi(this);
    // Bind gets the widgets only after setupUi has created them.
    Bind({ui->lbTitle, ui->lbAufgabe, ui->sg, ui->imOK, ui->btOK});
}

TfrmHelpDiv::TfrmHelpDiv(std::int32_t operand1, std::int32_t operand2, const std::string& sign,
                         QWidget* parent)
    : TfrmHelpDiv(parent) {
    // The delegated constructor has already built the form, so the task fields are set after the
    // widgets exist.
    Operand1 = operand1;
    Operand2 = operand2;
    Sign = sign;
}

TfrmHelpDiv::~TfrmHelpDiv() = default;

std::unique_ptr<TAidGrid> TfrmHelpDiv::MakeGrid() const {
    return std::make_unique<TDivGrid>(Operand1, Operand2, Sign);
}

} // namespace numerilo

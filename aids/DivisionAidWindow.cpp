/*
 * Builds the division aid's form and passes five of its widgets to the base class through bind.
 * setupUi must run first, because the widgets exist only afterwards. The operand constructor
 * delegates to this one, then stores the operands and the sign, and makeGrid later turns them into
 * a new DivisionGrid.
 */
#include "aids/DivisionAidWindow.h"

#include "ui_DivisionAidWindow.h"

namespace numerilo {

DivisionAidWindow::DivisionAidWindow(QWidget* parent)
    : AidWindow(parent), ui(std::make_unique<::Ui::DivisionAidWindow>()) {
    ui->setupUi(this);
    bind({ui->lbTitle, ui->lbAufgabe, ui->sg, ui->imOK, ui->btOK});
}

DivisionAidWindow::DivisionAidWindow(std::int32_t operand1, std::int32_t operand2, const std::string& sign,
                         QWidget* parent)
    : DivisionAidWindow(parent) {
    this->operand1 = operand1;
    this->operand2 = operand2;
    this->sign = sign;
}

DivisionAidWindow::~DivisionAidWindow() = default;

std::unique_ptr<AidGrid> DivisionAidWindow::makeGrid() const {
    return std::make_unique<DivisionGrid>(operand1, operand2, sign);
}

} // namespace numerilo

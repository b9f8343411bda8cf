/*
 * Builds the multiplication aid's form and passes five of its widgets to the base class through
 * bind, after setupUi has created them. The operand constructor delegates to the parent-only
 * constructor and then stores the operands and the sign. makeGrid reads these fields when it
 * creates the MultiplicationGrid, so they must be set before the base class asks for the grid.
 */
#include "aids/MultiplicationAidWindow.h"

#include "ui_MultiplicationAidWindow.h"

namespace numerilo {

MultiplicationAidWindow::MultiplicationAidWindow(QWidget* parent)
    : AidWindow(parent), ui(std::make_unique<::Ui::MultiplicationAidWindow>()) {
    ui->setupUi(this);
    bind({ui->lbTitle, ui->lbAufgabe, ui->sg, ui->imOK, ui->btOK});
}

MultiplicationAidWindow::MultiplicationAidWindow(std::int32_t operand1, std::int32_t operand2, const std::string& sign,
                           QWidget* parent)
    : MultiplicationAidWindow(parent) {
    this->operand1 = operand1;
    this->operand2 = operand2;
    this->sign = sign;
}

MultiplicationAidWindow::~MultiplicationAidWindow() = default;

std::unique_ptr<AidGrid> MultiplicationAidWindow::makeGrid() const {
    return std::make_unique<MultiplicationGrid>(operand1, operand2, sign);
}

} // namespace numerilo

/*
 * Builds the column addition and subtraction aid window and keeps the task's operands and sign,
 * which makeGrid turns into an AdditionGrid.
 */
#include "aids/AdditionAidWindow.h"

#include "ui_AdditionAidWindow.h"

namespace numerilo {

AdditionAidWindow::AdditionAidWindow(QWidget* parent)
    : AidWindow(parent), ui(std::make_unique<::Ui::AdditionAidWindow>()) {
    ui->setupUi(this);
    bind({ui->lbTitle, ui->lbAufgabe, ui->sg, ui->imOK, ui->btOK});
}

AdditionAidWindow::AdditionAidWindow(std::int32_t operand1, std::int32_t operand2, const std::string& sign,
                         QWidget* parent)
    : AdditionAidWindow(parent) {
    // The form is already built and bound by the delegated constructor; makeGrid reads these
    // fields when it builds the grid.
    this->operand1 = operand1;
    this->operand2 = operand2;
    this->sign = sign;
}

AdditionAidWindow::~AdditionAidWindow() = default;

std::unique_ptr<AidGrid> AdditionAidWindow::makeGrid() const {
    return std::make_unique<AdditionGrid>(operand1, operand2, sign);
}

} // namespace numerilo

#pragma once
// The aid for column addition and subtraction. The form holds the layout; the grid model AdditionGrid
// holds the rules.

#include "aids/AidWindow.h"

#include <memory>

namespace Ui {
class AdditionAidWindow;
}

namespace numerilo {

class AdditionAidWindow : public AidWindow {
    Q_OBJECT
public:
    explicit AdditionAidWindow(QWidget* parent = nullptr);
    AdditionAidWindow(std::int32_t operand1, std::int32_t operand2, const std::string& sign,
                QWidget* parent = nullptr);
    ~AdditionAidWindow() override;

protected:
    std::unique_ptr<AidGrid> makeGrid() const override;

private:
    std::unique_ptr<::Ui::AdditionAidWindow> ui;
};

} // namespace numerilo

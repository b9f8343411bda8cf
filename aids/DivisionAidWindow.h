#pragma once
// The aid for long division. The form holds the layout; the grid model DivisionGrid holds the rules.

#include "aids/AidWindow.h"

#include <memory>

namespace Ui {
class DivisionAidWindow;
}

namespace numerilo {

class DivisionAidWindow : public AidWindow {
    Q_OBJECT
public:
    explicit DivisionAidWindow(QWidget* parent = nullptr);
    DivisionAidWindow(std::int32_t operand1, std::int32_t operand2, const std::string& sign,
                QWidget* parent = nullptr);
    ~DivisionAidWindow() override;

protected:
    std::unique_ptr<AidGrid> makeGrid() const override;

private:
    std::unique_ptr<::Ui::DivisionAidWindow> ui;
};

} // namespace numerilo

#pragma once
// The aid for written multiplication. The form holds the layout; the grid model MultiplicationGrid holds the
// rules.

#include "aids/AidWindow.h"

#include <memory>

namespace Ui {
class MultiplicationAidWindow;
}

namespace numerilo {

class MultiplicationAidWindow : public AidWindow {
    Q_OBJECT
public:
    explicit MultiplicationAidWindow(QWidget* parent = nullptr);
    MultiplicationAidWindow(std::int32_t operand1, std::int32_t operand2, const std::string& sign,
                 QWidget* parent = nullptr);
    ~MultiplicationAidWindow() override;

protected:
    std::unique_ptr<AidGrid> makeGrid() const override;

private:
    std::unique_ptr<::Ui::MultiplicationAidWindow> ui;
};

} // namespace numerilo

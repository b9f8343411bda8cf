#pragma once
// The aid for column addition and subtraction. The form holds the layout; the grid model TAddGrid
// holds the rules.

#include "aids/AidDialog.h"

#include <memory>

namespace Ui {
class TfrmHelpAdd;
}

namespace numerilo {

class TfrmHelpAdd : public TAidDialog {
    Q_OBJECT
public:
    explicit TfrmHelpAdd(QWidget* parent = nullptr);
    TfrmHelpAdd(std::int32_t operand1, std::int32_t operand2, const std::string& sign,
                QWidget* parent = nullptr);
    ~TfrmHelpAdd() override;

protected:
    std::unique_ptr<TAidGrid> MakeGrid() const override;

private:
    std::unique_ptr<::Ui::TfrmHelpAdd> ui;
};

} // namespace numerilo

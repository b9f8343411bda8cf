#pragma once
// The aid for long division. The form holds the layout; the grid model TDivGrid holds the rules.

#include "aids/AidDialog.h"

#include <memory>

namespace Ui {
class TfrmHelpDiv;
}

namespace numerilo {

class TfrmHelpDiv : public TAidDialog {
    Q_OBJECT
public:
    explicit TfrmHelpDiv(QWidget* parent = nullptr);
    TfrmHelpDiv(std::int32_t operand1, std::int32_t operand2, const std::string& sign,
                QWidget* parent = nullptr);
    ~TfrmHelpDiv() override;

protected:
    std::unique_ptr<TAidGrid> MakeGrid() const override;

private:
    std::unique_ptr<::Ui::TfrmHelpDiv> ui;
};

} // namespace numerilo

#pragma once
// The aid for written multiplication. The form holds the layout; the grid model TMultGrid holds the
// rules.

#include "aids/AidDialog.h"

#include <memory>

namespace Ui {
class TfrmHelpMult;
}

namespace numerilo {

class TfrmHelpMult : public TAidDialog {
    Q_OBJECT
public:
    explicit TfrmHelpMult(QWidget* parent = nullptr);
    TfrmHelpMult(std::int32_t operand1, std::int32_t operand2, const std::string& sign,
                 QWidget* parent = nullptr);
    ~TfrmHelpMult() override;

protected:
    std::unique_ptr<TAidGrid> MakeGrid() const override;

private:
    std::unique_ptr<::Ui::TfrmHelpMult> ui;
};

} // namespace numerilo

// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Number-range dialog: the number whose times table is practised and the range of its
// multipliers. The caller reads the three values after run(), however the dialog was closed.

#include "series/DialogRules.h"
#include "widgets/FixedDialog.h"

#include <memory>

namespace Ui {
class NumberRangeDialog;
}

namespace numerilo {

class NumberRangeDialog : public FixedDialog {
    Q_OBJECT

public:
    explicit NumberRangeDialog(QWidget* parent = nullptr);
    ~NumberRangeDialog() override;

    // Sets the labels from the number and runs the dialog modally; true when closed with
    // "Weiter".
    bool run();

    // The number and the range of its multipliers; from < to always holds.
    NumberRange values() const { return rules_.values(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void numberChanged(int value);
    void fromChanged(int value);
    void toChanged(int value);
    // Shows the values and the label text of the rules in the fields and labels.
    void showValues();

    std::unique_ptr<::Ui::NumberRangeDialog> ui_;
    NumberRangeRules rules_;
};

} // namespace numerilo

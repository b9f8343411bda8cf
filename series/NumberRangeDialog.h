#pragma once
// Number-range dialog: the number whose times table is practised (eZahl) and the range of its
// multipliers (eUG to eOG). The caller reads the three values after Execute, however the
// dialog was closed.

#include "series/DialogRules.h"

#include <QDialog>

#include <memory>

namespace numerilo {

namespace Ui {
class NumberRangeDialog;
}

class NumberRangeDialog : public QDialog {
    Q_OBJECT

public:
    explicit NumberRangeDialog(QWidget* parent = nullptr);
    ~NumberRangeDialog() override;

    // Sets the labels from eZahl and runs the dialog modally; true when closed with "Weiter".
    bool execute();

    // The values of eZahl, eUG and eOG; eUG < eOG always holds.
    int eZahlValue() const;
    int eUGValue() const;
    int eOGValue() const;
    NumberRange values() const { return rules_.values(); }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void eZahlChange(int value);
    void eUGChange(int value);
    void eOGChange(int value);
    void btOKClick();
    // Shows the values and the label text of the rules in the fields and labels.
    void showValues();

    std::unique_ptr<Ui::NumberRangeDialog> ui;
    NumberRangeRules rules_;
};

} // namespace numerilo

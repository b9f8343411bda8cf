#pragma once
// What the three aid windows share: set-up from the task, the modal run, the laughing face and
// the close check. Each window (TfrmHelpAdd, TfrmHelpMult, TfrmHelpDiv) is a form of its own
// that binds its controls here and names its grid model.
//
// Use: create the window, set Operand1, Operand2 and Sign (or pass them to the constructor),
// optionally PlayWave, call Execute, destroy the window.

#include "aids/AidGrid.h"

#include <QDialog>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class QAbstractButton;
class QLabel;

namespace numerilo {

class TAidGridView;

class TAidDialog : public QDialog {
    Q_OBJECT
public:
    ~TAidDialog() override;

    std::int32_t Operand1 = 0;
    std::int32_t Operand2 = 0;
    std::string Sign;
    // Plays the sounds "richtig" and "falsch"; empty: silent.
    std::function<void(std::string_view)> PlayWave;

    // Sets the window up from the task, shows it modally and returns the number of the result
    // cells when it was left with " Zurück", else 0.
    int Execute();
    // The number read from the result cells when the window closed.
    std::int32_t EnteredResult() const { return grid_ ? grid_->EnteredResult : 0; }
    // The grid model while the window runs (nullptr before Execute).
    TAidGrid* Grid() const { return grid_.get(); }

protected:
    struct TControls {
        QLabel* lbTitle = nullptr;
        QLabel* lbAufgabe = nullptr;
        TAidGridView* sg = nullptr;
        QLabel* imOK = nullptr;
        QAbstractButton* btOK = nullptr;
    };

    explicit TAidDialog(QWidget* parent);
    // Called by the form's constructor after setupUi.
    void Bind(const TControls& controls);
    virtual std::unique_ptr<TAidGrid> MakeGrid() const = 0;

    // FormClose: every way of closing runs the close check, which may keep the window open.
    void done(int result) override;
    // Escape does not close the window.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void btOKClick();
    void sgChanged();

    TControls controls_;
    std::unique_ptr<TAidGrid> grid_;
};

} // namespace numerilo

#pragma once
// What the three aid windows share: set-up from the task, the modal run, the laughing face and
// the close check. Each window (AdditionAidWindow, MultiplicationAidWindow, DivisionAidWindow) is a form of its own
// that binds its controls here and names its grid model.
//
// Use: create the window, set Operand1, Operand2 and Sign (or pass them to the constructor),
// optionally playWave, call Execute, destroy the window.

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

class AidGridView;

class AidWindow : public QDialog {
    Q_OBJECT
public:
    ~AidWindow() override;

    std::int32_t operand1 = 0;
    std::int32_t operand2 = 0;
    std::string sign;
    // Plays the sounds "richtig" and "falsch"; empty: silent.
    std::function<void(std::string_view)> playWave;

    // Sets the window up from the task, shows it modally and returns the number of the result
    // cells when it was left with " Zurück", else 0.
    int execute();
    // The number read from the result cells when the window closed.
    std::int32_t enteredResult() const { return grid_ ? grid_->enteredResult : 0; }
    // The grid model while the window runs (nullptr before Execute).
    AidGrid* grid() const { return grid_.get(); }

protected:
    struct Controls {
        QLabel* lbTitle = nullptr;
        QLabel* lbAufgabe = nullptr;
        AidGridView* sg = nullptr;
        QLabel* imOK = nullptr;
        QAbstractButton* btOK = nullptr;
    };

    explicit AidWindow(QWidget* parent);
    // Called by the form's constructor after setupUi.
    void bind(const Controls& controls);
    virtual std::unique_ptr<AidGrid> makeGrid() const = 0;

    // FormClose: every way of closing runs the close check, which may keep the window open.
    void done(int result) override;
    // Escape does not close the window.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void btOKClick();
    void sgChanged();

    Controls controls_;
    std::unique_ptr<AidGrid> grid_;
};

} // namespace numerilo

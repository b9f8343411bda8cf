// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window of a written-calculation aid: the title, the task, the grid on which the child
// works it, a hint, the laughing face that shows when the result cells hold the right number,
// and " Zurück", which takes that number back to the task. One form serves the three aids; the
// grid model (AdditionGrid, MultiplicationGrid or DivisionGrid) holds the rules, and a small
// table places the grid, the hint and " Zurück" as each aid needs them.
//
// Use: create the window for a task, optionally give it a sound player, call run, destroy
// the window.

#include "aids/Aid.h"
#include "aids/AidGrid.h"
#include "common/Sound.h"
#include "widgets/FixedDialog.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Ui {
class AidWindow;
}

namespace numerilo {

class AidWindow : public FixedDialog {
    Q_OBJECT
public:
    AidWindow(Aid aid, std::int32_t operand1, std::int32_t operand2, const std::string& sign,
              QWidget* parent = nullptr);
    ~AidWindow() override;

    Aid aid() const { return aid_; }
    // Plays the sounds of the grid's rules; empty: silent.
    void setSoundPlayer(std::function<void(Sound)> playSound);

    // Shows the window modally. Returns the number of the result cells when it was left with
    // " Zurück", std::nullopt when it was closed otherwise.
    std::optional<int> run();
    // The number read from the result cells when the window closed.
    std::int32_t enteredResult() const { return grid_->enteredResult(); }
    // The grid model of the task.
    AidGrid* grid() const { return grid_.get(); }

protected:
    // Every way of closing runs the close check, which may keep the window open.
    void done(int result) override;

private:
    // Shows the laughing face while the grid says so.
    void updateFace();
    // Asks whether to keep checking a result that is not right; true to keep the window open.
    bool keepChecking();

    std::unique_ptr<Ui::AidWindow> ui_;
    Aid aid_;
    std::unique_ptr<AidGrid> grid_;
};

} // namespace numerilo

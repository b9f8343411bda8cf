/*
 * Creates the dialog class that matches the aid, gives it both operands, the sign and the sound
 * callback, runs it and returns what Execute returns. The unique_ptr destroys the window when
 * RunAid returns. An aid value outside the three cases leaves no window and yields 0.
 */
#include "aids/AidWindows.h"

#include "aids/fHelpAdd.h"
#include "aids/fHilfsmittelDiv.h"
#include "aids/fHilfsmittelMult.h"

#include <memory>

namespace numerilo {

int RunAid(TAid aid, int operand1, int operand2, const std::string& sign, QWidget* parent,
           std::function<void(std::string_view)> playWave) {
    std::unique_ptr<TAidDialog> window;
    switch (aid) {
    case TAid::Add:
        window = std::make_unique<TfrmHelpAdd>(parent);
        break;
    case TAid::Mult:
        window = std::make_unique<TfrmHelpMult>(parent);
        break;
    case TAid::Div:
        window = std::make_unique<TfrmHelpDiv>(parent);
        break;
    }
    if (!window)
        return 0;
    window->Operand1 = operand1;
    window->Operand2 = operand2;
    window->Sign = sign;
    window->PlayWave = std::move(playWave);
    return window->Execute();
}

} // namespace numerilo

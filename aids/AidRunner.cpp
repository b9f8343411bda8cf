#include "aids/AidRunner.h"

#include "aids/AdditionAidWindow.h"
#include "aids/DivisionAidWindow.h"
#include "aids/MultiplicationAidWindow.h"

#include <memory>

namespace numerilo {

int runAid(Aid aid, int operand1, int operand2, const std::string& sign, QWidget* parent,
           std::function<void(std::string_view)> playWave) {
    std::unique_ptr<AidWindow> window;
    switch (aid) {
    case Aid::Addition:
        window = std::make_unique<AdditionAidWindow>(parent);
        break;
    case Aid::Multiplication:
        window = std::make_unique<MultiplicationAidWindow>(parent);
        break;
    case Aid::Division:
        window = std::make_unique<DivisionAidWindow>(parent);
        break;
    }
    if (!window)
        return 0;
    window->operand1 = operand1;
    window->operand2 = operand2;
    window->sign = sign;
    window->playWave = std::move(playWave);
    return window->execute();
}

} // namespace numerilo

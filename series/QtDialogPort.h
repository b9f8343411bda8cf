#pragma once
// The dialogs of a series on screen: each call creates the real window over the main window,
// runs it modally and destroys it before returning.

#include "series/SeriesPorts.h"

#include <functional>
#include <string_view>

class QWidget;

namespace numerilo {

class TBKGmPrint;

class TQtDialogPort : public IDialogPort {
public:
    // printJob: the program's print job; playWave: the program's sounds (may be empty).
    TQtDialogPort(TBKGmPrint& printJob, std::function<void(std::string_view)> playWave);
    // The window the dialogs are centred on (the main window); may be null.
    void SetParent(QWidget* parent) { parent_ = parent; }

    std::string ChooseTaskType() override;
    TNumberRange ChooseNumberRange() override;
    bool ShowLearnNow(const std::string& taskText, int intervalMs) override;
    int ShowResult(const std::string& summary, TAufgaben& aufgaben) override;
    int OpenAid(TAid aid, int operand1, int operand2, const std::string& sign) override;
    void ShowPreview(const std::string& documentName, TAufgaben& aufgaben) override;

private:
    TBKGmPrint& printJob_;
    std::function<void(std::string_view)> playWave_;
    QWidget* parent_ = nullptr;
};

} // namespace numerilo

#pragma once
// The dialogs of a series on screen. Until the series' own dialog windows, the aids and the
// print preview are in place, each method shows a plain Qt dialog that does the same job in a
// simple way, so a series can be run from start to end.

#include "series/SeriesPorts.h"

class QWidget;

namespace numerilo {

class TQtDialogPort : public IDialogPort {
public:
    // parent: the window the dialogs are centred on (the main window); may be null.
    explicit TQtDialogPort(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }

    std::string ChooseTaskType() override;
    TNumberRange ChooseNumberRange() override;
    bool ShowLearnNow(const std::string& taskText, int intervalMs) override;
    int ShowResult(const std::string& summary, TAufgaben& aufgaben) override;
    int OpenAid(TAid aid, int operand1, int operand2, const std::string& sign) override;
    void ShowPreview(const std::string& documentName, TAufgaben& aufgaben) override;

private:
    QWidget* parent_;
};

} // namespace numerilo

#pragma once
// The dialogs of a series on screen: each call creates the real window over the main window,
// runs it modally and destroys it before returning.

#include "series/SeriesPorts.h"

#include <functional>
#include <string_view>

class QWidget;

namespace numerilo {

class PrintJob;

class DialogPort : public SeriesDialogs {
public:
    // printJob: the program's print job; playWave: the program's sounds (may be empty).
    DialogPort(PrintJob& printJob, std::function<void(std::string_view)> playWave);
    // The window the dialogs are centred on (the main window); may be null.
    void setParent(QWidget* parent) { parent_ = parent; }

    std::string chooseTaskType() override;
    NumberRange chooseNumberRange() override;
    bool showLearnNow(const std::string& taskText, int intervalMs) override;
    int showResult(const std::string& summary, TaskSet& aufgaben) override;
    int openAid(Aid aid, int operand1, int operand2, const std::string& sign) override;
    void showPreview(const std::string& documentName, TaskSet& aufgaben) override;

private:
    PrintJob& printJob_;
    std::function<void(std::string_view)> playWave_;
    QWidget* parent_ = nullptr;
};

} // namespace numerilo

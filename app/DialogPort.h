// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialogs of a series on screen: each call creates the real window over the main window,
// runs it modally and destroys it before returning. The four series dialogs, the three aids
// and the print preview all open here.

#include "common/Sound.h"
#include "print/PrintJob.h"
#include "series/SeriesPorts.h"

#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace numerilo {

class DialogPort : public SeriesDialogs {
public:
    // Shows the preview of the named document of a series over a window, modally.
    using ShowPreview =
        std::function<void(const std::string& documentName, const Series& series, QWidget* parent)>;

    // showPreview: the program's preview; playSound: the program's sounds (may be empty).
    DialogPort(ShowPreview showPreview, std::function<void(Sound)> playSound);
    // The preview of printJob, which lays the document out from its own series. Defined here,
    // so that only a program that uses it links the print job.
    DialogPort(PrintJob& printJob, std::function<void(Sound)> playSound)
        : DialogPort([&printJob](const std::string& documentName, const Series&,
                                 QWidget* parent) { printJob.showPreview(documentName, parent); },
                     std::move(playSound)) {}
    // The window the dialogs are centred on (the main window); may be null.
    void setMainWindow(QWidget* mainWindow) { mainWindow_ = mainWindow; }

    std::string chooseTaskType(int hardTaskCount) override;
    NumberRange chooseNumberRange() override;
    bool showLearnNow(const std::string& taskText, int intervalMs) override;
    SeriesEnd showSeriesEnd(const std::string& summary, bool solutionSheet) override;
    std::optional<int> openAid(Aid aid, int operand1, int operand2,
                               const std::string& sign) override;
    void showPreview(const std::string& documentName, const Series& series) override;

private:
    ShowPreview showPreview_;
    std::function<void(Sound)> playSound_;
    QWidget* mainWindow_ = nullptr;
};

} // namespace numerilo

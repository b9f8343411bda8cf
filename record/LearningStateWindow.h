// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Lernstand window: where the child stands, from the learning record. The map of the small
// times table (a table whose cells a screen reader reads, coloured by the share right at the
// first try and hatched where a fact is hard), the trend of the last days of practice, the
// figures per task type and the hardest tasks, with a button that starts a series of them.
// Made when asked for, shown modally, destroyed after use.

#include "record/LearningOverview.h"
#include "widgets/FixedDialog.h"

#include <QString>

#include <functional>
#include <memory>

namespace Ui {
class LearningStateWindow;
}

namespace numerilo {

class LearningStateWindow : public FixedDialog {
    Q_OBJECT

public:
    enum class Choice { Close, PractiseHardTasks };

    // problem: why the record could not be read (empty when it was, or simply is not there).
    LearningStateWindow(const LearningOverview& overview, const QString& problem = {},
                        QWidget* parent = nullptr);
    ~LearningStateWindow() override;

    // Printing the report; without it the print button is hidden.
    void setPrintReport(std::function<void(QWidget* parent)> print);

    // Whether the practise button is shown (the record switched off cannot give the tasks).
    void offerPractise(bool offered);

    Choice run();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillMap(const LearningOverview& overview);
    void fillTypes(const LearningOverview& overview);
    void fillHardest(const LearningOverview& overview);

    std::unique_ptr<::Ui::LearningStateWindow> ui_;
    std::function<void(QWidget*)> printReport_;
    Choice choice_ = Choice::Close;
};

} // namespace numerilo

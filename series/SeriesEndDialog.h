// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// End-of-series dialog: the summary and the choice between new tasks, the worksheet and the
// end of the program. Alt+F5 in it inverts the solution-sheet switch, unseen.

#include "series/SeriesPorts.h"
#include "widgets/FixedDialog.h"

#include <QString>

#include <memory>

namespace Ui {
class SeriesEndDialog;
}

namespace numerilo {

class SeriesEndDialog : public FixedDialog {
    Q_OBJECT

public:
    // solutionSheet: the switch as the dialog starts; Alt+F5 flips it.
    explicit SeriesEndDialog(bool solutionSheet, QWidget* parent = nullptr);
    ~SeriesEndDialog() override;

    void setSummary(const QString& text);
    QString summary() const;

    // Runs the dialog modally: the choice, None when it was not closed with OK.
    SeriesEndChoice run();
    bool solutionSheet() const { return solutionSheet_; }

protected:
    // The dialog sees the keys of its controls first.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Alt+F5 inverts the solution-sheet switch; the key goes on as usual either way.
    void noteKey(QKeyEvent* event);

    std::unique_ptr<::Ui::SeriesEndDialog> ui_;
    bool solutionSheet_;
};

} // namespace numerilo

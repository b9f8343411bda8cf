#pragma once
// End-of-series dialog: the summary and the choice between new tasks, the worksheet and the
// end of the program. Alt+F5 in it inverts the solution-sheet switch, unseen.

#include "series/SeriesPorts.h"

#include <QDialog>
#include <QString>

#include <memory>

namespace numerilo {

namespace Ui {
class SeriesEndDialog;
}

class SeriesEndDialog : public QDialog {
    Q_OBJECT

public:
    // solutionSheet: the switch as the dialog starts; Alt+F5 flips it.
    explicit SeriesEndDialog(bool solutionSheet, QWidget* parent = nullptr);
    ~SeriesEndDialog() override;

    void setMessage(const QString& text); // the summary in lbMessage
    QString message() const;

    // Runs the dialog modally: the choice, None when it was not closed with OK.
    SeriesEndChoice execute();
    bool solutionSheet() const { return solutionSheet_; }

protected:
    void showEvent(QShowEvent* event) override;
    // Key preview: the dialog sees the keys of its controls first.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void formKeyDown(QKeyEvent* event);

    std::unique_ptr<Ui::SeriesEndDialog> ui;
    bool solutionSheet_;
};

} // namespace numerilo

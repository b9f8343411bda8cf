#pragma once
// End-of-series dialog: the summary and the choice between new tasks, the worksheet and the
// end of the program. Alt+F5 in it inverts the task set's solution-sheet switch, unseen.

#include <QDialog>
#include <QString>

#include <memory>

namespace numerilo {

class TaskSet;

namespace Ui {
class SeriesEndDialog;
}

class SeriesEndDialog : public QDialog {
    Q_OBJECT

public:
    // aufgaben must outlive the dialog; Alt+F5 flips its solutionSheet.
    explicit SeriesEndDialog(TaskSet& aufgaben, QWidget* parent = nullptr);
    ~SeriesEndDialog() override;

    void setMessage(const QString& text); // the summary in lbMessage
    QString message() const;

    // Runs the dialog modally: 1 new tasks, 2 print worksheet, 3 end, -1 not closed with OK.
    int execute();

protected:
    void showEvent(QShowEvent* event) override;
    // Key preview: the dialog sees the keys of its controls first.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void formKeyDown(QKeyEvent* event);

    std::unique_ptr<Ui::SeriesEndDialog> ui;
    TaskSet& aufgaben_;
};

} // namespace numerilo

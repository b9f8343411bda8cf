#pragma once
// Task-type dialog: the catalogue as a tree of groups and task types; Execute returns the
// caption of the chosen type, or an empty text. The tree's nodes are part of the form.

#include "series/DialogRules.h"

#include <QDialog>
#include <QString>

#include <memory>

class QTreeWidgetItem;

namespace numerilo {

namespace Ui {
class TaskTypeDialog;
}

class TaskTypeDialog : public QDialog {
    Q_OBJECT

public:
    explicit TaskTypeDialog(QWidget* parent = nullptr);
    ~TaskTypeDialog() override;

    // Runs the dialog modally. The chosen caption when it closed through OK or a double click
    // on a task type; an empty text when nothing was chosen or it was closed in another way.
    QString execute();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void tvFormuChanging();
    void tvFormuDblClick();
    void btOKClick();

    std::unique_ptr<Ui::TaskTypeDialog> ui;
    TaskTypeChoice choice_;
};

} // namespace numerilo

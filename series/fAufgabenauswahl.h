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
class TfrmAufgabenauswahl;
}

class TfrmAufgabenauswahl : public QDialog {
    Q_OBJECT

public:
    explicit TfrmAufgabenauswahl(QWidget* parent = nullptr);
    ~TfrmAufgabenauswahl() override;

    // Runs the dialog modally. The chosen caption when it closed through OK or a double click
    // on a task type; an empty text when nothing was chosen or it was closed in another way.
    QString Execute();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void tvFormuChanging();
    void tvFormuDblClick();
    void btOKClick();

    std::unique_ptr<Ui::TfrmAufgabenauswahl> ui;
    TTaskTypeChoice choice_;
};

} // namespace numerilo

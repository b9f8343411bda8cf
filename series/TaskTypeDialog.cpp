#include "series/TaskTypeDialog.h"

#include "ui_TaskTypeDialog.h"
#include "widgets/FixedDialog.h"

#include <QKeyEvent>
#include <QTreeWidgetItem>

namespace numerilo {

TaskTypeDialog::TaskTypeDialog(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TaskTypeDialog>()) {
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(size());

    connect(ui->tvFormu, &QTreeWidget::itemSelectionChanged, this,
            &TaskTypeDialog::tvFormuChanging);
    connect(ui->tvFormu, &QTreeWidget::itemDoubleClicked, this, &TaskTypeDialog::tvFormuDblClick);
    connect(ui->btOK, &QToolButton::clicked, this, &TaskTypeDialog::btOKClick);
}

TaskTypeDialog::~TaskTypeDialog() = default;

QString TaskTypeDialog::execute() {
    const bool confirmed = exec() == QDialog::Accepted;
    return QString::fromStdString(choice_.result(confirmed));
}

// Escape does nothing: the dialog has no cancel. Enter, which the tree passes on, confirms a
// chosen task type as the OK button does, so the dialog can be worked by keyboard alone.
void TaskTypeDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        if (choice_.canConfirm())
            btOKClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The selection has moved: a task type becomes the choice, a group empties it. Only the group
// of the selection stays open: a selected group expands, every other group collapses.
void TaskTypeDialog::tvFormuChanging() {
    const auto selected = ui->tvFormu->selectedItems();
    QTreeWidgetItem* node = selected.isEmpty() ? nullptr : selected.first();
    if (node)
        choice_.nodeSelected(node->text(0).toStdString(), node->childCount() > 0);
    else
        choice_.nodeSelected({}, true);

    for (int i = 0; i < ui->tvFormu->topLevelItemCount(); ++i) {
        QTreeWidgetItem* group = ui->tvFormu->topLevelItem(i);
        if (node && (group == node || group == node->parent()))
            group->setExpanded(true);
        else
            group->setExpanded(false);
    }
    ui->btOK->setEnabled(choice_.canConfirm());
}

// A double click on a task type confirms it; on a group the tree only opens or closes it.
void TaskTypeDialog::tvFormuDblClick() {
    if (choice_.canConfirm())
        accept();
}

void TaskTypeDialog::btOKClick() {
    accept();
}

void TaskTypeDialog::showEvent(QShowEvent* event) {
    centreOverParent(this);
    QDialog::showEvent(event);
}

} // namespace numerilo

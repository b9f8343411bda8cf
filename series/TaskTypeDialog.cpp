// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "series/TaskTypeDialog.h"

#include "ui_TaskTypeDialog.h"

#include <QKeyEvent>
#include <QTreeWidgetItem>

namespace numerilo {

TaskTypeDialog::TaskTypeDialog(QWidget* parent)
    : FixedDialog(parent), ui_(std::make_unique<::Ui::TaskTypeDialog>()) {
    ui_->setupUi(this);
    fixSize();

    connect(ui_->typeTree, &QTreeWidget::itemSelectionChanged, this,
            &TaskTypeDialog::selectionMoved);
    // A double click on a task type confirms it; on a group the tree only opens or closes it.
    connect(ui_->typeTree, &QTreeWidget::itemDoubleClicked, this, &TaskTypeDialog::confirmChoice);
    connect(ui_->okButton, &QToolButton::clicked, this, &QDialog::accept);
    // The tree opens with its first group selected, not merely current, so the first arrow key
    // goes on from it instead of past it. Being a group, it is no choice yet.
    ui_->typeTree->setCurrentItem(ui_->typeTree->topLevelItem(0));
}

TaskTypeDialog::~TaskTypeDialog() = default;

std::string TaskTypeDialog::run() {
    const bool confirmed = exec() == QDialog::Accepted;
    return choice_.result(confirmed);
}

// Enter, which the tree passes on, confirms a chosen task type as the OK button does, so the
// dialog can be worked by keyboard alone.
void TaskTypeDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        confirmChoice();
        return;
    }
    FixedDialog::keyPressEvent(event);
}

// A task type becomes the choice, a group empties it. Only the group of the selection stays
// open: a selected group expands, every other group collapses.
void TaskTypeDialog::selectionMoved() {
    const auto selected = ui_->typeTree->selectedItems();
    QTreeWidgetItem* node = selected.isEmpty() ? nullptr : selected.first();
    if (node)
        choice_.nodeSelected(node->text(0).toStdString(), node->childCount() > 0);
    else
        choice_.nodeSelected({}, true);

    for (int i = 0; i < ui_->typeTree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* group = ui_->typeTree->topLevelItem(i);
        if (node && (group == node || group == node->parent()))
            group->setExpanded(true);
        else
            group->setExpanded(false);
    }
    ui_->okButton->setEnabled(choice_.canConfirm());
}

void TaskTypeDialog::confirmChoice() {
    if (choice_.canConfirm())
        accept();
}

} // namespace numerilo

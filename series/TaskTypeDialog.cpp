// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "series/TaskTypeDialog.h"

#include "tasks/TaskTypes.h"
#include "ui_TaskTypeDialog.h"

#include <QAccessible>
#include <QIcon>
#include <QKeyEvent>
#include <QTimer>
#include <QTreeWidgetItem>
#include <QTreeWidgetItemIterator>

namespace numerilo {

TaskTypeDialog::TaskTypeDialog(QWidget* parent, int hardTaskCount)
    : FixedDialog(parent), ui_(std::make_unique<::Ui::TaskTypeDialog>()) {
    ui_->setupUi(this);
    fixSize();
    // The form holds the German captions, the keys of the choice; each node shows its caption in
    // the user's language.
    for (QTreeWidgetItemIterator it(ui_->typeTree); *it; ++it) {
        const QString caption = (*it)->text(0);
        (*it)->setData(0, Qt::UserRole, caption);
        (*it)->setText(0, QString::fromStdString(shownCaption(caption.toStdString())));
    }
    if (hardTaskCount > 0) {
        // A leaf of its own below the five groups, drawn as a task type is.
        hardTasksItem_ = new QTreeWidgetItem(ui_->typeTree);
        hardTasksItem_->setText(0, QString::fromStdString(hardTasksEntryText(hardTaskCount)));
        hardTasksItem_->setIcon(0, QIcon(QStringLiteral(":/assets/dlg-tree-leaf.svg")));
    }

    connect(ui_->typeTree, &QTreeWidget::itemSelectionChanged, this,
            &TaskTypeDialog::selectionMoved);
    // A double click on a task type confirms it; on a group the tree only opens or closes it.
    connect(ui_->typeTree, &QTreeWidget::itemDoubleClicked, this, &TaskTypeDialog::confirmChoice);
    connect(ui_->okButton, &QToolButton::clicked, this, &QDialog::accept);
    // The tree opens with its first group selected, not merely current, so the first arrow key
    // goes on from it instead of past it. Being a group, it is no choice yet.
    ui_->typeTree->setCurrentItem(ui_->typeTree->topLevelItem(0));

    ui_->typeTree->installEventFilter(this);
}

TaskTypeDialog::~TaskTypeDialog() = default;

std::string TaskTypeDialog::run() {
    const bool confirmed = exec() == QDialog::Accepted;
    return choice_.result(confirmed);
}

// The tree tells a screen reader of its current node only when that moves; when the tree takes
// the focus (the dialog opens) the node is told as well.
bool TaskTypeDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui_->typeTree && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, this, &TaskTypeDialog::tellCurrentNode);
    return FixedDialog::eventFilter(watched, event);
}

void TaskTypeDialog::tellCurrentNode() {
    QTreeWidget* tree = ui_->typeTree;
    const QModelIndex current = tree->currentIndex();
    if (!tree->hasFocus() || !current.isValid())
        return;
    // The accessible tree counts the shown rows from the top.
    int row = 0;
    for (QModelIndex index = tree->model()->index(0, 0); index.isValid() && index != current;
         index = tree->indexBelow(index))
        ++row;
    QAccessibleInterface* treeInterface = QAccessible::queryAccessibleInterface(tree);
    QAccessibleTableInterface* table = treeInterface ? treeInterface->tableInterface() : nullptr;
    QAccessibleInterface* node = table ? table->cellAt(row, 0) : nullptr;
    if (!node)
        return;
    QAccessibleEvent focus(node, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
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
    if (node && node == hardTasksItem_)
        choice_.nodeSelected(kCaptionHardTasks, false);
    else if (node)
        choice_.nodeSelected(node->data(0, Qt::UserRole).toString().toStdString(),
                             node->childCount() > 0);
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

// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Task-type dialog: the catalogue as a tree of groups and task types; run() returns the
// caption of the chosen type, or an empty text. The tree's nodes are part of the form; when the
// child has hard tasks, one more entry below the groups offers their series (kCaptionHardTasks).

#include "series/DialogRules.h"
#include "widgets/FixedDialog.h"

#include <memory>
#include <string>

class QTreeWidgetItem;

namespace Ui {
class TaskTypeDialog;
}

namespace numerilo {

class TaskTypeDialog : public FixedDialog {
    Q_OBJECT

public:
    // hardTaskCount: the child's hard tasks; their entry is shown when there is one at least.
    explicit TaskTypeDialog(QWidget* parent = nullptr, int hardTaskCount = 0);
    ~TaskTypeDialog() override;

    // Runs the dialog modally. The chosen caption when it closed through OK or a double click
    // on a task type; an empty text when nothing was chosen or it was closed in another way.
    std::string run();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The selection has moved to another node.
    void selectionMoved();
    // Confirms the choice when a task type (not a group) is chosen.
    void confirmChoice();
    // Tells a screen reader the node the focused tree stands on.
    void tellCurrentNode();

    std::unique_ptr<::Ui::TaskTypeDialog> ui_;
    QTreeWidgetItem* hardTasksItem_ = nullptr;
    TaskTypeChoice choice_;
};

} // namespace numerilo

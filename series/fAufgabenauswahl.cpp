#include "series/fAufgabenauswahl.h"

#include "series/DialogPlacement.h"
#include "ui_fAufgabenauswahl.h"

#include <QKeyEvent>
#include <QTreeWidgetItem>

namespace numerilo {

TfrmAufgabenauswahl::TfrmAufgabenauswahl(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmAufgabenauswahl>()) {
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(size());

    connect(ui->tvFormu, &QTreeWidget::itemSelectionChanged, this,
            &TfrmAufgabenauswahl::tvFormuChanging);
    connect(ui->tvFormu, &QTreeWidget::itemDoubleClicked, this,
            &TfrmAufgabenauswahl::tvFormuDblClick);
    connect(ui->btOK, &QToolButton::clicked, this, &TfrmAufgabenauswahl::btOKClick);
}

TfrmAufgabenauswahl::~TfrmAufgabenauswahl() = default;

QString TfrmAufgabenauswahl::Execute() {
    const bool confirmed = exec() == QDialog::Accepted;
    return QString::fromStdString(choice_.Result(confirmed));
}

// Escape does nothing: the dialog has no cancel. Enter, which the tree passes on, confirms a
// chosen task type as the OK button does, so the dialog can be worked by keyboard alone.
void TfrmAufgabenauswahl::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        if (choice_.CanConfirm())
            btOKClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The selection has moved: a task type becomes the choice, a group empties it. Only the group
// of the selection stays open: a selected group expands, every other group collapses.
void TfrmAufgabenauswahl::tvFormuChanging() {
    const auto selected = ui->tvFormu->selectedItems();
    QTreeWidgetItem* node = selected.isEmpty() ? nullptr : selected.first();
    if (node)
        choice_.NodeSelected(node->text(0).toStdString(), node->childCount() > 0);
    else
        choice_.NodeSelected({}, true);

    for (int i = 0; i < ui->tvFormu->topLevelItemCount(); ++i) {
        QTreeWidgetItem* group = ui->tvFormu->topLevelItem(i);
        if (node && (group == node || group == node->parent()))
            group->setExpanded(true);
        else
            group->setExpanded(false);
    }
    ui->btOK->setEnabled(choice_.CanConfirm());
}

// A double click on a task type confirms it; on a group the tree only opens or closes it.
void TfrmAufgabenauswahl::tvFormuDblClick() {
    if (choice_.CanConfirm())
        accept();
}

void TfrmAufgabenauswahl::btOKClick() {
    accept();
}

void TfrmAufgabenauswahl::showEvent(QShowEvent* event) {
    CentreOverParent(this);
    QDialog::showEvent(event);
}

} // namespace numerilo

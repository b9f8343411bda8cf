#pragma once
// The password prompt of the start-up lock.

#include "ui_PasswordDialog.h"

#include <QDialog>

namespace numerilo {

class PasswordDialog : public QDialog, public ::Ui::PasswordDialog {
    Q_OBJECT
public:
    explicit PasswordDialog(QWidget* parent = nullptr);

protected:
    // Esc does not close the prompt; only OK and the close box do.
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace numerilo

#pragma once
// The password prompt of the start-up lock.

#include "ui_fBKGetKennwort.h"

#include <QDialog>

namespace numerilo {

class TfrmBKGetKennwort : public QDialog, public ::Ui::TfrmBKGetKennwort {
    Q_OBJECT
public:
    explicit TfrmBKGetKennwort(QWidget* parent = nullptr);

protected:
    // Esc does not close the prompt; only OK and the close box do.
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace numerilo

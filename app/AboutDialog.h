// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The information window: the program's icon, the maker, the product name and version, and the
// maker's web address, which opens in the desktop's browser when clicked.

#include "widgets/FixedDialog.h"

#include <QUrl>

#include <functional>
#include <memory>

namespace Ui {
class AboutDialog;
}

namespace numerilo {

class AboutDialog : public FixedDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);
    ~AboutDialog() override;

    // Fills the window (title, else the product name; the version) and shows it modally;
    // returns when it is closed. Escape does not close it; OK, Enter and the close box do.
    void showInfo(const QString& title = QString());

    // Replaces how the web address is opened (the desktop's browser); for checks.
    void setUrlOpener(std::function<void(const QUrl&)> openUrl);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The address turns red and opens.
    void openWebAddress();
    // Over the address the application shows the hand cursor; over the rest of the window the
    // hand is taken back.
    void showHandCursor();
    // Takes back the application-wide hand cursor, so it never outlives the window.
    void restoreCursor();

    std::unique_ptr<Ui::AboutDialog> ui_;
    std::function<void(const QUrl&)> openUrl_;
    bool handCursorSet_ = false;
};

// Opens a new information window over the active window, headed with title or, when that is
// empty, the product name; returns when it is closed, and the window is gone.
void showProgramInfo(const QString& title = QString());

} // namespace numerilo

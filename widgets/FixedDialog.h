// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The base of the program's dialogs: a window of the size its form gives, without the
// window system's frame where the form draws its own, and then centred over the window it
// belongs to unless it asks for the window system's placement. Escape does nothing: a child
// must choose with the dialog's own buttons. Enter presses the default button also while a check
// box or a radio button has the focus, whatever the desktop's settings say of those.

#include <QDialog>

namespace numerilo {

class FixedDialog : public QDialog {
public:
    enum class Frame { Own, WindowSystem };
    enum class Placement { Centred, WindowSystem };

    explicit FixedDialog(QWidget* parent = nullptr, Frame frame = Frame::Own,
                         Placement placement = Placement::Centred);

protected:
    // Call after setupUi: keeps the size the form gave the window, and gives its controls
    // our own palette (OwnPalette.h).
    void fixSize();

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Frame frame_;
    Placement placement_;
};

} // namespace numerilo

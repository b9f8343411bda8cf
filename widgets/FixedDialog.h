// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The base of the program's dialogs: a window of the size its form gives, without the
// window system's frame where the form draws its own, and then centred over the window it
// belongs to unless it asks for the window system's placement. Escape does nothing: a child
// must choose with the dialog's own buttons.

#include <QDialog>

namespace numerilo {

class FixedDialog : public QDialog {
public:
    enum class Frame { Own, WindowSystem };
    enum class Placement { Centred, WindowSystem };

    explicit FixedDialog(QWidget* parent = nullptr, Frame frame = Frame::Own,
                         Placement placement = Placement::Centred);

protected:
    // Call after setupUi: keeps the size the form gave the window.
    void fixSize();

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Frame frame_;
    Placement placement_;
};

} // namespace numerilo

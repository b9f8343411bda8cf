// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours for the windows drawn on our own pictures and colours. Their texts, fields and panels
// are laid out for a light ground; a dark desktop palette would put white text on the light
// board and navy titles on dark grey. So these windows take the style's own light palette for
// everything the pictures do not paint. Windows of the toolkit (message boxes, the print and
// file dialogs) keep the desktop's palette: a window never inherits its parent's.

class QWidget;

namespace numerilo {

// Call once the window's controls exist (after setupUi), and again once style sheets have
// polished them (when the window is shown).
void useOwnPalette(QWidget& window);

} // namespace numerilo

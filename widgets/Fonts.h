// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Forms store font family and style; character heights in pixels are set in code, since a form
// file can only hold point sizes.

#include <QFont>
#include <QWidget>

namespace numerilo {

inline void setFontPixelSize(QWidget* widget, int pixels) {
    QFont font = widget->font();
    font.setPixelSize(pixels);
    widget->setFont(font);
}

// The forms name two faces that Linux lacks; both map to the metric-compatible Liberation Sans.
inline void installFontSubstitutions() {
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

} // namespace numerilo

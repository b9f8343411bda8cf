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
inline const QString& linuxFace() {
    static const QString face = QStringLiteral("Liberation Sans");
    return face;
}

// The font with the face it is drawn with named at once: a face the font database lacks is
// first looked for in vain, and fontconfig is asked for its fallbacks (a sort of every font
// installed) before the substitution below is tried.
inline QFont withInstalledFace(QFont font) {
    const QString family = font.family();
    if (family == QLatin1String("Arial") || family == QLatin1String("MS Sans Serif"))
        font.setFamilies({linuxFace()});
    return font;
}

inline void installFontSubstitutions() {
    QFont::insertSubstitution(QStringLiteral("Arial"), linuxFace());
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), linuxFace());
}

} // namespace numerilo

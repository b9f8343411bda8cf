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

} // namespace numerilo

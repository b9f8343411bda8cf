#pragma once
// Places a borderless dialog in the middle of its parent's window (the main window).

#include <QWidget>

namespace numerilo {

// Qt's own placement allows for a title bar that these windows do not have; this centres the
// window exactly. Without a parent the window stays where Qt puts it.
inline void centreOverParent(QWidget* dialog) {
    QWidget* parent = dialog->parentWidget();
    if (!parent)
        return;
    const QRect area = parent->window()->frameGeometry();
    dialog->move(area.x() + (area.width() - dialog->width()) / 2,
                 area.y() + (area.height() - dialog->height()) / 2);
}

} // namespace numerilo

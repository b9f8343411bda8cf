// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures of the preview's toolbar buttons, drawn here as simple line drawings.

#include <QIcon>

namespace numerilo {

enum class PreviewGlyph { Close, Print, PreviousPage, NextPage, Zoom100, ZoomWidth, ZoomPage };

// The picture of a toolbar button as an icon, 20 by 20 pixels.
QIcon previewIcon(PreviewGlyph glyph);

} // namespace numerilo

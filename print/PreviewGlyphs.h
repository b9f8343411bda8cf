#pragma once
// The pictures of the preview's toolbar buttons, drawn here as simple line drawings.

#include <QIcon>

namespace numerilo {

enum class PreviewGlyphKind { Close, Print, PreviousPage, NextPage, Zoom100, ZoomWidth, ZoomPage };

QIcon previewGlyph(PreviewGlyphKind glyph);

} // namespace numerilo

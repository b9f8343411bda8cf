// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's worksheet preview, from the print module (numerilo-print.so), which is loaded
// when the preview is first asked for; nothing of printing is loaded before.

#include <string>

class QWidget;

namespace numerilo {

class Series;

// Shows the preview of the named document of series over parent and returns when it has
// closed. Without a usable print module, a message over parent says so instead.
void showPreviewFromModule(const std::string& documentName, const Series& series, QWidget* parent);

} // namespace numerilo

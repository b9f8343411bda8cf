// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's worksheet preview, from the print module (numerilo-print.so), which is loaded
// when the preview is first asked for; nothing of printing is loaded before.

#include <functional>
#include <string>

class QWidget;

namespace numerilo {

class PageCanvas;
class Series;

// Shows the preview of the named document of series over parent and returns when it has
// closed. Without a usable print module, a message over parent says so instead.
void showPreviewFromModule(const std::string& documentName, const Series& series, QWidget* parent);
// The same for a document that draw draws (the Lernstand report).
void showDocumentFromModule(const std::string& documentName,
                            const std::function<void(PageCanvas&)>& draw, QWidget* parent);

} // namespace numerilo

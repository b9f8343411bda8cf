// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The core's texts for a user are German and are written in German in the core. They reach
// another language through one hook: the ui installs a translator (translations/Language.cpp,
// Qt's QCoreApplication::translate) when the desktop's language has a translation, and the core
// asks it for each text by its context and German source, which Qt's translation tools read from
// the calls below. Without a translator every call gives the German text back unchanged.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

// Marks a German text of a table for the translation tools; it stays the German text (a key,
// such as a task type's caption), and whoever shows it asks translation(context, text).
#define NUMERILO_TRANSLATE(context, text) text

namespace numerilo {

// The translator: the translation of text in context, %n filled with n (n < 0: no count).
using TextTranslator = std::string (*)(const char* context, const char* text,
                                       const char* disambiguation, int n);
void setTextTranslator(TextTranslator translator);

// The translation of a German text, or nothing when no translation is installed (the core then
// composes its German text as it always has, with pluralText where a count needs it).
std::optional<std::string> translation(const char* context, const char* text,
                                       const char* disambiguation = nullptr, int n = -1);

// The translation of a German text, or the text itself.
std::string coreText(const char* context, const char* text);

// text with %1, %2, ... replaced by the arguments in order.
std::string withArguments(std::string text, std::initializer_list<std::string_view> arguments);

} // namespace numerilo

// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Translate.h"

#include <iterator>

namespace numerilo {

namespace {
// The one translator every call consults; it is null until setTextTranslator installs one, and
// installing nullptr again returns every text to German.
TextTranslator installedTranslator = nullptr;
} // namespace

void setTextTranslator(TextTranslator translator) {
    installedTranslator = translator;
}

std::optional<std::string> translation(const char* context, const char* text,
                                       const char* disambiguation, int n) {
    // Without a translator this gives nothing, so callers compose the German text themselves,
    // while coreText hands back the source.
    if (!installedTranslator)
        return std::nullopt;
    return installedTranslator(context, text, disambiguation, n);
}

std::string coreText(const char* context, const char* text) {
    if (auto translated = translation(context, text))
        return *translated;
    return text;
}

std::string withArguments(std::string text, std::initializer_list<std::string_view> arguments) {
    // From the highest number down, so that %1 does not match the start of %10.
    int number = int(arguments.size());
    for (auto it = std::rbegin(arguments); it != std::rend(arguments); ++it, --number) {
        const std::string marker = "%" + std::to_string(number);
        // The search resumes after the inserted argument, so an argument that itself holds the
        // marker is not replaced again: marker %1 with argument "%1" is found at 0, replaced, and
        // the search resumes at 2.
        for (std::size_t at = text.find(marker); at != std::string::npos;
             at = text.find(marker, at + it->size()))
            text.replace(at, marker.size(), *it);
    }
    return text;
}

} // namespace numerilo

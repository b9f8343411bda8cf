/*
 * Compares sound names with only A-Z folded to upper case, and finds a name in a list by running
 * sameSoundName over each entry in order, stopping at the first match.
 */
#include "services/SoundNames.h"

#include <algorithm>

namespace numerilo {

namespace {

char foldCase(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

bool sameSoundName(std::string_view a, std::string_view b) {
    // Names of different lengths never match, so "RICHTIG" does not match "RICHTIG.wav".
    return std::ranges::equal(a, b, [](char x, char y) { return foldCase(x) == foldCase(y); });
}

std::optional<std::size_t> findSoundName(std::span<const std::string> names,
                                         std::string_view name) {
    if (name.empty())
        return std::nullopt;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (sameSoundName(names[i], name))
            return i;
    }
    return std::nullopt;
}

} // namespace numerilo

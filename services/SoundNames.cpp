#include "services/SoundNames.h"

#include <algorithm>

namespace numerilo {

namespace {

char FoldCase(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

bool SameSoundName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return FoldCase(x) == FoldCase(y); });
}

std::optional<std::size_t> FindSoundName(std::span<const std::string> names,
                                         std::string_view name) {
    if (name.empty())
        return std::nullopt;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (SameSoundName(names[i], name))
            return i;
    }
    return std::nullopt;
}

} // namespace numerilo

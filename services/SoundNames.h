#pragma once
// How the program finds its sounds by name: "richtig", "Richtig" and "RICHTIG" all name the
// resource RICHTIG. Only the letters A-Z fold; every other byte must match exactly, so a name
// with a file extension or blanks finds nothing.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace numerilo {

// True when a and b are the same name apart from the letter case of A-Z.
bool sameSoundName(std::string_view a, std::string_view b);

// The index of the first of names that is the same sound name as name; nullopt when none is, and
// always for an empty name.
std::optional<std::size_t> findSoundName(std::span<const std::string> names, std::string_view name);

} // namespace numerilo

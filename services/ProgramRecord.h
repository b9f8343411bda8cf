#pragma once
// Rules of the program record: reading the version record that the build embeds, and the
// optional program password.
//
// The program password is not built in. An administrator may set it in a configuration file as
// a salted, iterated SHA-256 hash ("sha256:<iterations>:<salt hex>:<hash hex>"); the program
// never sees the password itself. Without that setting no password is asked for.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace numerilo {

// The values of the version record.
struct TVersionRecord {
    std::string ProductName;
    std::string ProductVersion;
    std::string FileVersion;
};

// Reads "Key=Value" lines (ProductName, ProductVersion, FileVersion). Unknown keys, blank lines
// and lines starting with '#' are skipped; a missing key leaves its field empty.
TVersionRecord ParseVersionRecord(std::string_view text);

// The stored form of a program password.
struct TPasswordHash {
    int Iterations = 0;
    std::string Salt; // raw bytes
    std::string Hash; // raw bytes of the SHA-256 digest
};

inline constexpr int PasswordHashIterations = 100000;

// Reads "sha256:<iterations>:<salt hex>:<hash hex>"; nothing for anything else (wrong scheme,
// iterations outside 1..10000000, odd or non-hex digits, an empty salt, a hash that is not 32
// bytes).
std::optional<TPasswordHash> ParsePasswordHash(std::string_view line);

// The stored form of a hash, as ParsePasswordHash reads it.
std::string FormatPasswordHash(const TPasswordHash& hash);

std::string ToHex(std::string_view bytes);

// Compares two byte strings in time that depends only on their lengths.
bool SameBytes(std::string_view a, std::string_view b);

inline constexpr std::string_view PasswordTitle = "Programmkennwort";
inline constexpr std::string_view InvalidPasswordMessage =
    "Sie haben ein ungültiges Kennwort eingegeben\rund dürfen das Programm nicht verwenden.";

// What the password check needs from the outside.
struct TPasswordCheckPorts {
    // Shows the password dialog with the title; returns what was typed, however it was closed.
    std::function<std::string(const std::string& title)> AskPassword;
    // The digest of a password for a salt and iteration count (see TPasswordHash).
    std::function<std::string(std::string_view password, std::string_view salt, int iterations)>
        Digest;
    // A plain message box.
    std::function<void(const std::string& text)> ShowMessage;
};

// The configured password setting: nothing when the setting is absent or empty; otherwise the
// text of the setting, which may be unreadable.
using TPasswordSetting = std::optional<std::string>;

// The start-up lock. True without any dialog when no password is set. Otherwise asks for the
// password and compares its digest with the stored one; on a mismatch shows
// InvalidPasswordMessage and returns false. A setting that cannot be read refuses every entry,
// so a damaged configuration never unlocks the program.
bool CheckProgramPassword(const TPasswordSetting& setting, const TPasswordCheckPorts& ports);

} // namespace numerilo

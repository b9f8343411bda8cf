// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of the optional program password, without Qt: the stored hash line, the comparison
// and the start-up check, which reaches the dialog, the digest and the message through ports.
//
// The program password is not built in. An administrator may set it in a configuration file as
// a hash made by the system's password hashing (libcrypt's yescrypt, "$y$...", as
// numerilo-kennwort or "mkpasswd -m yescrypt" make it); hashes of the earlier form, a salted,
// iterated SHA-256 ("sha256:<iterations>:<salt hex>:<hash hex>"), are still read. The program
// never sees the password itself. Without that setting no password is asked for.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace numerilo {

// Longer passwords are refused at once, before any hashing, so that the check's cost stays the
// same whatever is typed or pasted.
inline constexpr std::size_t kMaxPasswordBytes = 1024;
// The system's hashing takes passwords up to this length; a new password must keep to it.
inline constexpr std::size_t kMaxHashedPasswordBytes = 511;

// The stored form of a new password: a yescrypt hash with a fresh random salt. Empty when the
// system's hashing fails or the password is longer than kMaxHashedPasswordBytes.
std::string hashPassword(std::string_view password);

// True for a hash of the system's password hashing that it accepts ("$y$...", "$6$...") and is
// whole, not cut short.
bool isSystemPasswordHash(std::string_view stored);

// The stored form of a program password in the earlier SHA-256 form.
struct PasswordHash {
    int iterations = 0;
    std::string salt; // raw bytes
    std::string hash; // raw bytes of the SHA-256 digest
};

// Reads "sha256:<iterations>:<salt hex>:<hash hex>"; nothing for anything else (wrong scheme,
// iterations outside 1..10000000, odd or non-hex digits, an empty salt, a hash that is not 32
// bytes).
std::optional<PasswordHash> parsePasswordHash(std::string_view line);

// The stored form of a hash, as parsePasswordHash reads it (for tests and old settings).
std::string formatPasswordHash(const PasswordHash& hash);

std::string toHex(std::string_view bytes);

// Compares two byte strings in time that depends only on their lengths.
bool sameBytes(std::string_view a, std::string_view b);

inline constexpr std::string_view kPasswordTitle = "Programmkennwort";
inline constexpr std::string_view kInvalidPasswordMessage =
    "Sie haben ein ungültiges Kennwort eingegeben\rund dürfen das Programm nicht verwenden.";

// What the password check needs from the outside.
struct PasswordCheckPorts {
    // Shows the password dialog with the title; returns what was typed, however it was closed.
    std::function<std::string(const std::string& title)> askPassword;
    // The digest of a password for a salt and iteration count (see PasswordHash), for hashes of
    // the earlier form.
    std::function<std::string(std::string_view password, std::string_view salt, int iterations)>
        digest;
    // A plain message box.
    std::function<void(const std::string& text)> showMessage;
};

// The password setting of the administrator's configuration file.
struct PasswordSetting {
    enum class State {
        None,     // no password: no file, no "Kennwort" key, or an empty value
        Hash,     // the password's hash is in hash
        Unusable, // a file that cannot be read or a value that is not a hash: refuses everything
    };
    State state = State::None;
    std::string hash;
    // What is not plainly right in the file, for the administrator (German, one line each).
    std::vector<std::string> problems;
};

// The setting from the text of the configuration file: the key "Kennwort" in the section
// "[Programm]", names in any letter case. Lines starting with ';' or '#' are comments; a value
// may stand in double quotes.
PasswordSetting parsePasswordConfig(std::string_view text);

// True when password matches a stored hash of either form; a password longer than
// kMaxPasswordBytes never matches and is not hashed.
bool passwordMatches(std::string_view password, std::string_view stored,
                     const PasswordCheckPorts& ports);

// The start-up lock. True without any dialog when no password is set. Otherwise asks for the
// password and compares it with the stored hash; on a mismatch shows kInvalidPasswordMessage
// and returns false. An unusable setting refuses every entry, so a damaged configuration never
// unlocks the program.
bool checkProgramPassword(const PasswordSetting& setting, const PasswordCheckPorts& ports);

} // namespace numerilo

// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of the optional program password, without Qt: the stored hash line, the comparison
// and the start-up check, which reaches the dialog, the digest and the message through ports.
//
// The program password is not built in. An administrator may set it in a configuration file as
// a salted, iterated SHA-256 hash ("sha256:<iterations>:<salt hex>:<hash hex>"); the program
// never sees the password itself. Without that setting no password is asked for.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace numerilo {

// The stored form of a program password.
struct PasswordHash {
    int iterations = 0;
    std::string salt; // raw bytes
    std::string hash; // raw bytes of the SHA-256 digest
};

inline constexpr int kPasswordHashIterations = 100000;

// Reads "sha256:<iterations>:<salt hex>:<hash hex>"; nothing for anything else (wrong scheme,
// iterations outside 1..10000000, odd or non-hex digits, an empty salt, a hash that is not 32
// bytes).
std::optional<PasswordHash> parsePasswordHash(std::string_view line);

// The stored form of a hash, as parsePasswordHash reads it.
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
    // The digest of a password for a salt and iteration count (see PasswordHash).
    std::function<std::string(std::string_view password, std::string_view salt, int iterations)>
        digest;
    // A plain message box.
    std::function<void(const std::string& text)> showMessage;
};

// The configured password setting: nothing when the setting is absent or empty; otherwise the
// text of the setting, which may be unreadable.
using PasswordSetting = std::optional<std::string>;

// The start-up lock. True without any dialog when no password is set. Otherwise asks for the
// password and compares its digest with the stored one; on a mismatch shows
// kInvalidPasswordMessage and returns false. A setting that cannot be read refuses every entry,
// so a damaged configuration never unlocks the program.
bool checkProgramPassword(const PasswordSetting& setting, const PasswordCheckPorts& ports);

} // namespace numerilo

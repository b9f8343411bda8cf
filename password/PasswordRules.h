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

#include "common/Translate.h"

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

// The most a stored hash may cost, so that checking a password stays well under a second and a
// few hundred MiB: yescrypt N up to 2^16 with r up to 32 (256 MiB) and none of its further
// parameters, scrypt the same with p = 1, SHA-crypt up to 1,000,000 rounds, bcrypt up to cost
// 12, the earlier SHA-256 form up to 1,000,000 iterations.
inline constexpr int kMaxYescryptLogN = 16;
inline constexpr unsigned kMaxYescryptR = 32;
inline constexpr long kMaxShaCryptRounds = 1000000;
inline constexpr int kMaxBcryptCost = 12;
inline constexpr int kMaxLegacyIterations = 1000000;

// Why a stored hash of the system's hashing is refused before it is ever computed: a method whose
// cost is not known here, or a cost above the bounds above. Nothing when it may be checked.
std::optional<std::string> hashCostProblem(std::string_view stored);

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
// iterations outside 1..kMaxLegacyIterations, odd or non-hex digits, an empty salt, a hash that is
// not 32 bytes).
std::optional<PasswordHash> parsePasswordHash(std::string_view line);

// The stored form of a hash, as parsePasswordHash reads it (for tests and old settings).
std::string formatPasswordHash(const PasswordHash& hash);

std::string toHex(std::string_view bytes);

// Compares two byte strings in time that depends only on their lengths.
bool sameBytes(std::string_view a, std::string_view b);

inline constexpr const char* kPasswordTitle =
    NUMERILO_TRANSLATE("PasswordRules", "Programmkennwort");
inline constexpr std::string_view kInvalidPasswordMessage =
    "Sie haben ein ungültiges Kennwort eingegeben\rund dürfen das Programm nicht verwenden.";

// What the password check needs from the outside.
struct PasswordCheckPorts {
    // Shows the password dialog with the title and, when not empty, the note under the field
    // (why no password can match); returns what was typed, however it was closed.
    std::function<std::string(const std::string& title, const std::string& note)> askPassword;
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
        Unusable, // anything else: refuses everything (see parsePasswordConfig)
    };
    State state = State::None;
    std::string hash;
    // What is not plainly right in the file, for the administrator (German, one line each).
    std::vector<std::string> problems;
    // Why the setting is unusable, for the password dialog (German, short); empty otherwise.
    std::string refusal;

    // Makes the setting unusable for the reason (short, for the dialog); the reason and the
    // detail go into the problems.
    void refuse(const std::string& reason, const std::string& detail = {});
};

// The setting from the text of the configuration file: the key "Kennwort" in the section
// "[Programm]", names in any letter case. Lines starting with ';' or '#' are comments; a value
// may stand in double quotes. Lines may end in CR LF. Without a "Kennwort" key in that section,
// or with an empty value, there is no password. Every other case that is not plainly right is
// unusable, so that a damaged file never unlocks the program: an empty file, a byte-order mark, a
// byte that is not UTF-8, a control character, a line that is not a comment, "[Programm]" or
// "Kennwort=" in that section, the key given twice, no section "[Programm]", a value that is not
// a hash or costs too much (hashCostProblem).
PasswordSetting parsePasswordConfig(std::string_view text);

// True when password matches a stored hash of either form; a password longer than
// kMaxPasswordBytes never matches and is not hashed.
bool passwordMatches(std::string_view password, std::string_view stored,
                     const PasswordCheckPorts& ports);

// The line under the password field of an unusable setting.
std::string refusalNote(const PasswordSetting& setting);

// The start-up lock. True without any dialog when no password is set. Otherwise asks for the
// password and compares it with the stored hash; on a mismatch shows kInvalidPasswordMessage
// and returns false. An unusable setting refuses every entry and says why under the field, so a
// damaged configuration never unlocks the program.
bool checkProgramPassword(const PasswordSetting& setting, const PasswordCheckPorts& ports);

} // namespace numerilo

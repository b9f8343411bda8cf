// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "password/PasswordRules.h"

#include "common/Translate.h"

#include "desktop/FileWrite.h"

#include <algorithm>
#include <charconv>
#include <crypt.h>
#include <cstdint>
#include <memory>

namespace numerilo {

namespace {

// Only the end is stripped of CR, spaces and tabs, so a CR LF line end or trailing blanks after a
// stored hash line do not spoil its last field.
std::string_view trimLineEnd(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
        line.remove_suffix(1);
    return line;
}

// Gives the value of one hex digit in either case, or -1, which fromHex treats as failure.
int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Two hex digits make one byte, high digit first: "a5" gives the byte 0xA5. An odd length or any
// non-hex character, including a ':' left in the last field, gives nothing. An empty text gives an
// empty string, which callers must reject themselves.
std::optional<std::string> fromHex(std::string_view hex) {
    if (hex.size() % 2 != 0)
        return std::nullopt;
    std::string bytes;
    bytes.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = hexDigit(hex[i]);
        const int low = hexDigit(hex[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes += static_cast<char>(high * 16 + low);
    }
    return bytes;
}

// Unlike trimLineEnd, this trims blanks at both ends and also a trailing CR.
std::string_view trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// Case folding covers ASCII A-Z only, so "programm" matches "PROGRAMM" but other letters are
// compared as plain bytes.
bool sameNameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// The system's hash of password with the setting (salt) of stored; empty on failure.
std::string systemHash(std::string_view password, const std::string& setting) {
    // crypt_r needs NUL-terminated text and its own crypt_data, so the call uses no shared static
    // state.
    const std::string phrase(password);
    auto data = std::make_unique<crypt_data>();
    const char* result = ::crypt_r(phrase.c_str(), setting.c_str(), data.get());
    // Failures come back as null or as a short text starting with '*'.
    if (result == nullptr || result[0] == '*')
        return {};
    return result;
}

// Splits off the text before the next ':'; the rest stays in text.
std::string_view nextField(std::string_view& text) {
    // With no ':' left, the whole rest is the field and text becomes empty, so any further call
    // yields an empty field.
    const auto colon = text.find(':');
    const std::string_view field = text.substr(0, colon);
    text = colon == std::string_view::npos ? std::string_view() : text.substr(colon + 1);
    return field;
}

// The digits of crypt's base-64 ("./0-9A-Za-z"); -1 for anything else.
int cryptDigit(char c) {
    // Example: '.' is 0, '9' is 11, 'A' is 12 and 'z' is 63.
    if (c == '.' || c == '/')
        return c == '.' ? 0 : 1;
    if (c >= '0' && c <= '9')
        return c - '0' + 2;
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 12;
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 38;
    return -1;
}

// One number of yescrypt's parameters in its variable-length form; advances text. The first
// digit tells how many follow.
std::optional<std::uint64_t> nextYescryptNumber(std::string_view& text, std::uint64_t min) {
    // A first digit up to 47 stands alone as min + digit, so 5 with min 1 gives 6. A higher first
    // digit adds the whole range the shorter forms cover, narrows the band of first digits and
    // brings one more digit per loop pass. Example with min 1: first digit 48 (end becomes 55),
    // then 'A' (12), gives 1 + 48 + 0 + 12 = 61.
    if (text.empty())
        return std::nullopt;
    int c = cryptDigit(text.front());
    text.remove_prefix(1);
    if (c < 0)
        return std::nullopt;
    std::uint64_t value = min;
    std::uint64_t start = 0;
    std::uint64_t end = 47;
    int bits = 0;
    int chars = 1;
    while (std::uint64_t(c) > end) {
        value += (end + 1 - start) << bits;
        start = end + 1;
        end = start + (62 - end) / 2;
        ++chars;
        bits += 6;
    }
    value += (std::uint64_t(c) - start) << bits;
    // Each following digit fills the next six bits down, ending at bit 0. A missing or invalid
    // digit makes the whole number unreadable.
    while (--chars > 0) {
        if (text.empty() || (c = cryptDigit(text.front())) < 0)
            return std::nullopt;
        text.remove_prefix(1);
        bits -= 6;
        value += std::uint64_t(c) << bits;
    }
    return value;
}

constexpr char kTooCostly[] = NUMERILO_TRANSLATE("PasswordRules", "der Hash ist zu aufwendig");

// The short reason and, after '\n', the detail.
std::string tooCostly(const std::string& what) {
    // parsePasswordConfig splits at this '\n': the short reason goes to the dialog and the detail
    // goes to the problems list.
    return coreText("PasswordRules", kTooCostly) + "\n" + what;
}

std::optional<std::string> yescryptCostProblem(std::string_view parameters) {
    // Flavor, log2 N and r are read in that order, and a '$' must follow at once. Any further
    // parameter before the salt therefore makes the hash not understood.
    const auto flavor = nextYescryptNumber(parameters, 0);
    const auto logN = nextYescryptNumber(parameters, 1);
    const auto r = nextYescryptNumber(parameters, 1);
    if (!flavor || !logN || !r || parameters.empty() || parameters.front() != '$')
        return coreText("PasswordRules",
                        "die Parameter des yescrypt-Hashes werden nicht verstanden");
    // The bound is on log2 N, not on N: a logN of 17 exceeds 16 and is refused before any hashing.
    if (*logN > std::uint64_t(kMaxYescryptLogN) || *r > kMaxYescryptR)
        return tooCostly(withArguments(
            coreText("PasswordRules", "yescrypt mit N = 2^%1, r = %2; höchstens 2^%3 und %4"),
            {std::to_string(*logN), std::to_string(*r), std::to_string(kMaxYescryptLogN),
             std::to_string(kMaxYescryptR)}));
    return std::nullopt;
}

std::optional<std::string> scryptCostProblem(std::string_view parameters) {
    // One digit for log2 N, then r and p in five digits each, lowest first.
    if (parameters.size() < 11)
        return coreText("PasswordRules", "die Parameter des scrypt-Hashes werden nicht verstanden");
    // logN is checked inside the loop, so a bad first digit gets the same message as a bad r or p
    // digit. Each group of five digits is read lowest first, six bits each: 'Y' (36) followed by
    // four '.' gives r = 36, above 32, so the hash is too costly.
    const int logN = cryptDigit(parameters[0]);
    std::uint64_t values[2] = {0, 0};
    for (int k = 0; k < 10; ++k) {
        const int digit = cryptDigit(parameters[std::size_t(1 + k)]);
        if (digit < 0 || logN < 0)
            return coreText("PasswordRules",
                            "die Parameter des scrypt-Hashes werden nicht verstanden");
        values[k / 5] |= std::uint64_t(digit) << (6 * (k % 5));
    }
    // p may be at most 1. logN comes from a single crypt digit, so it is never above 63.
    if (logN > kMaxYescryptLogN || values[0] > kMaxYescryptR || values[1] > 1)
        return tooCostly(withArguments(
            coreText("PasswordRules", "scrypt mit N = 2^%1, r = %2, p = %3"),
            {std::to_string(logN), std::to_string(values[0]), std::to_string(values[1])}));
    return std::nullopt;
}

std::optional<std::string> shaCryptCostProblem(std::string_view parameters) {
    constexpr std::string_view kRounds = "rounds=";
    if (parameters.substr(0, kRounds.size()) != kRounds)
        return std::nullopt; // the default of 5000 rounds
    parameters.remove_prefix(kRounds.size());
    long rounds = 0;
    const auto [end, error] =
        std::from_chars(parameters.data(), parameters.data() + parameters.size(), rounds);
    // A count too large for long is reported as too costly, not as unreadable. Otherwise the
    // digits must be present and end at the '$' before the salt: "rounds=5000$..." passes, while
    // "rounds=5000x" does not.
    if (error == std::errc::result_out_of_range ||
        (error == std::errc() && rounds > kMaxShaCryptRounds))
        return tooCostly(
            withArguments(coreText("PasswordRules", "SHA-crypt mit mehr als %1 Runden"),
                          {std::to_string(kMaxShaCryptRounds)}));
    if (error != std::errc() || end == parameters.data() || *end != '$')
        return coreText("PasswordRules",
                        "die Rundenzahl des SHA-crypt-Hashes wird nicht verstanden");
    return std::nullopt;
}

std::optional<std::string> bcryptCostProblem(std::string_view parameters) {
    int cost = 0;
    const auto [end, error] =
        std::from_chars(parameters.data(), parameters.data() + parameters.size(), cost);
    // The cost must be exactly two characters followed by '$', as "10$" after "$2b$". "5$" and
    // "100$" are not understood.
    if (error != std::errc() || end != parameters.data() + 2 || *end != '$')
        return coreText("PasswordRules", "die Kosten des bcrypt-Hashes werden nicht verstanden");
    if (cost > kMaxBcryptCost)
        return tooCostly(
            withArguments(coreText("PasswordRules", "bcrypt mit Kosten %1; höchstens %2"),
                          {std::to_string(cost), std::to_string(kMaxBcryptCost)}));
    return std::nullopt;
}

} // namespace

std::optional<std::string> hashCostProblem(std::string_view stored) {
    // after gives the text behind a matching prefix. Any prefix not listed, or text without a
    // leading '$', falls through to the unknown-method reason, so only methods with a known bound
    // are ever computed.
    const auto after = [&stored](std::string_view prefix) -> std::optional<std::string_view> {
        if (stored.substr(0, prefix.size()) != prefix)
            return std::nullopt;
        return stored.substr(prefix.size());
    };
    if (const auto rest = after("$y$"))
        return yescryptCostProblem(*rest);
    if (const auto rest = after("$gy$"))
        return yescryptCostProblem(*rest);
    if (const auto rest = after("$7$"))
        return scryptCostProblem(*rest);
    for (const std::string_view prefix : {"$6$", "$5$"})
        if (const auto rest = after(prefix))
            return shaCryptCostProblem(*rest);
    for (const std::string_view prefix : {"$2b$", "$2a$", "$2y$"})
        if (const auto rest = after(prefix))
            return bcryptCostProblem(*rest);
    if (after("$1$"))
        return std::nullopt; // a fixed, small cost
    return coreText("PasswordRules", "ein Hash-Verfahren mit unbekanntem Aufwand");
}

// Ties the header's limit to libcrypt's, whose size counts the terminating NUL.
static_assert(kMaxHashedPasswordBytes == CRYPT_MAX_PASSPHRASE_SIZE - 1);

std::string hashPassword(std::string_view password) {
    // A NUL inside the password would cut the C string that crypt_r sees, so such a password is
    // refused rather than hashed shorter.
    if (password.size() > kMaxHashedPasswordBytes || password.find('\0') != std::string_view::npos)
        return {};
    char setting[CRYPT_GENSALT_OUTPUT_SIZE];
    // No random bytes given: libcrypt takes them from the system; cost 0 is its default.
    if (::crypt_gensalt_rn("$y$", 0, nullptr, 0, setting, sizeof setting) == nullptr)
        return {};
    // An empty result from either the salt step or the hash tells the caller that hashing failed.
    return systemHash(password, setting);
}

bool isSystemPasswordHash(std::string_view stored) {
    if (stored.empty() || stored.front() != '$' || stored.find('\0') != std::string_view::npos)
        return false;
    // crypt_checksalt sees a NUL-terminated copy; the NUL check above keeps that copy equal to
    // stored.
    const std::string text(stored);
    if (::crypt_checksalt(text.c_str()) != CRYPT_SALT_OK)
        return false;
    // The hash of any password has the stored one's length only when the stored one is whole.
    const std::string probe = systemHash("", text);
    // The part before the last '$' (method, parameters and salt) and the total length must both
    // agree with stored, so a stored hash that is cut short or padded fails.
    return !probe.empty() && probe.size() == text.size() &&
           probe.compare(0, probe.rfind('$'), text, 0, text.rfind('$')) == 0;
}

std::optional<PasswordHash> parsePasswordHash(std::string_view line) {
    // The fields are split at the first three colons. Anything after a third colon stays in the
    // hash field and then fails the hex read.
    line = trimLineEnd(line);
    if (nextField(line) != "sha256")
        return std::nullopt;
    const std::string_view iterationsText = nextField(line);
    const std::string_view saltHex = nextField(line);
    const std::string_view hashHex = line;

    PasswordHash hash;
    const auto [end, error] = std::from_chars(
        iterationsText.data(), iterationsText.data() + iterationsText.size(), hash.iterations);
    // from_chars must consume the whole field, so "1000x", "+1000" and an empty field are refused,
    // as are counts outside 1 to kMaxLegacyIterations.
    if (error != std::errc() || end != iterationsText.data() + iterationsText.size() ||
        iterationsText.empty() || hash.iterations < 1 || hash.iterations > kMaxLegacyIterations)
        return std::nullopt;
    auto salt = fromHex(saltHex);
    auto digest = fromHex(hashHex);
    // A digest of 32 bytes means exactly 64 hex digits.
    if (!salt || salt->empty() || !digest || digest->size() != 32)
        return std::nullopt;
    hash.salt = std::move(*salt);
    hash.hash = std::move(*digest);
    return hash;
}

std::string toHex(std::string_view bytes) {
    // Digits are lower case, high nibble first: the byte 0xA5 becomes "a5", which fromHex reads
    // back.
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        hex += digits[byte >> 4];
        hex += digits[byte & 0x0f];
    }
    return hex;
}

std::string formatPasswordHash(const PasswordHash& hash) {
    // Example: 1000 iterations and the salt bytes 0x01 0xFF give "sha256:1000:01ff:" followed by
    // the 64 hex digits of the digest.
    return "sha256:" + std::to_string(hash.iterations) + ":" + toHex(hash.salt) + ":" +
           toHex(hash.hash);
}

bool sameBytes(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    // Every byte is visited and the differences are ORed together with no early exit, so the time
    // depends on the lengths alone. Unequal lengths return at once.
    unsigned char difference = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

void PasswordSetting::refuse(const std::string& reason, const std::string& detail) {
    // Only the first reason becomes refusal, which the dialog shows. Each later call still adds
    // its own line to problems.
    if (state != State::Unusable)
        refusal = reason;
    state = State::Unusable;
    problems.push_back(withArguments(coreText("PasswordRules", "%1: jedes Kennwort wird abgelehnt"),
                                     {reason + (detail.empty() ? "" : " (" + detail + ")")}));
}

PasswordSetting parsePasswordConfig(std::string_view text) {
    PasswordSetting setting;
    // The whole-text checks come first, in this order, and each ends parsing with a single
    // problem.
    if (text.empty()) {
        setting.refuse(coreText("PasswordRules", "die Datei ist leer"));
        return setting;
    }
    // A file starting with any of these marks is refused, not stripped of the mark.
    for (const std::string_view mark : {"\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"}) {
        if (text.substr(0, mark.size()) == mark) {
            setting.refuse(coreText("PasswordRules",
                                    "die Datei beginnt mit einer Byte-Reihenfolge-Marke (BOM)"));
            return setting;
        }
    }
    if (!isValidUtf8(text)) {
        setting.refuse(coreText("PasswordRules", "die Datei ist kein UTF-8-Text"));
        return setting;
    }
    bool inProgramSection = false;
    bool sawProgramSection = false;
    int foundAt = 0;
    int lineNumber = 0;
    // lineNumber is captured by reference, so the message names the line being read at the moment
    // of the call.
    const auto notUnderstood = [&setting, &lineNumber] {
        setting.refuse(withArguments(coreText("PasswordRules", "Zeile %1 wird nicht verstanden"),
                                     {std::to_string(lineNumber)}));
    };
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++lineNumber;
        // Only one trailing CR is removed here; a CR anywhere else counts as a control character
        // below.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // The control test runs before trimming and before the comment test. A tab is allowed, but
        // any other byte below 0x20, or DEL, makes even a comment line not understood.
        const bool control = std::any_of(line.begin(), line.end(), [](char c) {
            return (static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7f;
        });
        line = trim(line);
        if (control) {
            notUnderstood();
            continue;
        }
        if (line.empty() || line.front() == ';' || line.front() == '#')
            continue;
        if (line.front() == '[') {
            // Any other section header, or one without a closing ']', is not understood and sets
            // inProgramSection to false. Keys after it are then refused until "[Programm]" appears
            // again.
            inProgramSection =
                line.back() == ']' &&
                sameNameIgnoringCase(trim(line.substr(1, line.size() - 2)), "Programm");
            if (!inProgramSection) {
                notUnderstood();
                continue;
            }
            sawProgramSection = true;
            continue;
        }
        const auto equals = line.find('=');
        // A key line outside [Programm], a line without '=', or another key name is refused.
        if (equals == std::string_view::npos || !inProgramSection ||
            !sameNameIgnoringCase(trim(line.substr(0, equals)), "Kennwort")) {
            notUnderstood();
            continue;
        }
        std::string_view value = trim(line.substr(equals + 1));
        // One pair of quotes is removed, and only when both ends carry one. A quoted empty value
        // becomes empty, which means no password.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        // A repeated key refuses the setting but keeps the first value and goes on reading, so
        // later problems are still reported.
        if (foundAt != 0) {
            setting.refuse(coreText("PasswordRules", "Kennwort steht mehrmals in der Datei"),
                           withArguments(coreText("PasswordRules", "Zeilen %1 und %2"),
                                         {std::to_string(foundAt), std::to_string(lineNumber)}));
            continue;
        }
        foundAt = lineNumber;
        setting.hash = std::string(value);
    }
    // Any refusal during the scan decides the result; the cases below apply only to a file read
    // without problems.
    if (setting.state == PasswordSetting::State::Unusable)
        return setting;

    // The cases are tried in this order: no section, no key, empty value, the earlier SHA-256
    // form, then a system hash. A system hash must start with '$', stay within the cost bounds and
    // be a whole hash the system accepts.
    if (!sawProgramSection) {
        setting.refuse(coreText("PasswordRules", "die Datei hat keinen Abschnitt [Programm]"));
    } else if (foundAt == 0) {
        setting.state = PasswordSetting::State::None;
        setting.problems.push_back(coreText(
            "PasswordRules",
            "kein Schlüssel Kennwort im Abschnitt [Programm]: es wird kein Kennwort abgefragt"));
    } else if (setting.hash.empty()) {
        setting.state = PasswordSetting::State::None;
    } else if (parsePasswordHash(setting.hash)) {
        setting.state = PasswordSetting::State::Hash;
    } else if (setting.hash.front() != '$') {
        setting.refuse(
            coreText("PasswordRules", "der Wert von Kennwort ist kein gültiger Kennwort-Hash"));
    } else if (const auto costly = hashCostProblem(setting.hash)) {
        // The text is split at the '\n' that tooCostly puts in. The part before it is the dialog's
        // reason and the part after it is the detail in parentheses; a text without '\n' has no
        // detail.
        const auto newline = costly->find('\n');
        setting.refuse(costly->substr(0, newline),
                       newline == std::string::npos ? std::string() : costly->substr(newline + 1));
    } else if (isSystemPasswordHash(setting.hash)) {
        setting.state = PasswordSetting::State::Hash;
    } else {
        setting.refuse(
            coreText("PasswordRules", "der Wert von Kennwort ist kein gültiger Kennwort-Hash"));
    }
    return setting;
}

bool passwordMatches(std::string_view password, std::string_view stored,
                     const PasswordCheckPorts& ports) {
    // The length bound comes first, so an over-long input is never hashed in either form.
    if (password.size() > kMaxPasswordBytes)
        return false;
    // The earlier form goes through the digest port, and only the raw digest bytes are compared.
    if (const auto legacy = parsePasswordHash(stored))
        return sameBytes(ports.digest(password, legacy->salt, legacy->iterations), legacy->hash);
    const std::string setting(stored);
    // The cost bound and crypt_checksalt are tested again here, so a stored hash that
    // parsePasswordConfig refuses is never computed, even when this function is called directly.
    if (setting.empty() || setting.front() != '$' ||
        password.find('\0') != std::string_view::npos || hashCostProblem(setting) ||
        ::crypt_checksalt(setting.c_str()) != CRYPT_SALT_OK)
        return false;
    const std::string hash = systemHash(password, setting);
    // An empty result means hashing failed, and it never matches, not even an empty stored text.
    return !hash.empty() && sameBytes(hash, stored);
}

std::string refusalNote(const PasswordSetting& setting) {
    // Only an unusable setting gets a note. The fallback text covers a setting made unusable
    // without a reason.
    if (setting.state != PasswordSetting::State::Unusable)
        return {};
    return withArguments(
        coreText("PasswordRules", "Gesperrt, denn die Kennwortdatei ist fehlerhaft: %1"),
        {setting.refusal.empty() ? coreText("PasswordRules", "sie kann nicht gelesen werden")
                                 : setting.refusal});
}

bool checkProgramPassword(const PasswordSetting& setting, const PasswordCheckPorts& ports) {
    // There is no dialog in the None state. An Unusable setting still asks and shows its note, but
    // it always ends with the message and false, because a match is tried only in the Hash state.
    if (setting.state == PasswordSetting::State::None)
        return true;
    const std::string typed =
        ports.askPassword(coreText("PasswordRules", kPasswordTitle), refusalNote(setting));
    if (setting.state == PasswordSetting::State::Hash &&
        passwordMatches(typed, setting.hash, ports))
        return true;
    ports.showMessage(std::string(kInvalidPasswordMessage));
    return false;
}

} // namespace numerilo

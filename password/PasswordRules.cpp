// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "password/PasswordRules.h"

#include <charconv>
#include <crypt.h>
#include <memory>

namespace numerilo {

namespace {

std::string_view trimLineEnd(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
        line.remove_suffix(1);
    return line;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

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

std::string_view trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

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
    const auto colon = text.find(':');
    const std::string_view field = text.substr(0, colon);
    text = colon == std::string_view::npos ? std::string_view() : text.substr(colon + 1);
    return field;
}

} // namespace

static_assert(kMaxHashedPasswordBytes == CRYPT_MAX_PASSPHRASE_SIZE - 1);

std::string hashPassword(std::string_view password) {
    if (password.size() > kMaxHashedPasswordBytes || password.find('\0') != std::string_view::npos)
        return {};
    char setting[CRYPT_GENSALT_OUTPUT_SIZE];
    // No random bytes given: libcrypt takes them from the system; cost 0 is its default.
    if (::crypt_gensalt_rn("$y$", 0, nullptr, 0, setting, sizeof setting) == nullptr)
        return {};
    return systemHash(password, setting);
}

bool isSystemPasswordHash(std::string_view stored) {
    if (stored.empty() || stored.front() != '$' || stored.find('\0') != std::string_view::npos)
        return false;
    const std::string text(stored);
    if (::crypt_checksalt(text.c_str()) != CRYPT_SALT_OK)
        return false;
    // The hash of any password has the stored one's length only when the stored one is whole.
    const std::string probe = systemHash("", text);
    return !probe.empty() && probe.size() == text.size() &&
           probe.compare(0, probe.rfind('$'), text, 0, text.rfind('$')) == 0;
}

std::optional<PasswordHash> parsePasswordHash(std::string_view line) {
    line = trimLineEnd(line);
    if (nextField(line) != "sha256")
        return std::nullopt;
    const std::string_view iterationsText = nextField(line);
    const std::string_view saltHex = nextField(line);
    const std::string_view hashHex = line;

    PasswordHash hash;
    const auto [end, error] = std::from_chars(
        iterationsText.data(), iterationsText.data() + iterationsText.size(), hash.iterations);
    if (error != std::errc() || end != iterationsText.data() + iterationsText.size() ||
        iterationsText.empty() || hash.iterations < 1 || hash.iterations > 10000000)
        return std::nullopt;
    auto salt = fromHex(saltHex);
    auto digest = fromHex(hashHex);
    if (!salt || salt->empty() || !digest || digest->size() != 32)
        return std::nullopt;
    hash.salt = std::move(*salt);
    hash.hash = std::move(*digest);
    return hash;
}

std::string toHex(std::string_view bytes) {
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
    return "sha256:" + std::to_string(hash.iterations) + ":" + toHex(hash.salt) + ":" +
           toHex(hash.hash);
}

bool sameBytes(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

PasswordSetting parsePasswordConfig(std::string_view text) {
    PasswordSetting setting;
    bool inProgramSection = false;
    bool found = false;
    int lineNumber = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = trim(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++lineNumber;
        if (line.empty() || line.front() == ';' || line.front() == '#')
            continue;
        if (line.front() == '[') {
            if (line.back() != ']') {
                setting.problems.push_back("Zeile " + std::to_string(lineNumber) +
                                           " ist kein gültiger Abschnittsname");
                inProgramSection = false;
                continue;
            }
            inProgramSection =
                sameNameIgnoringCase(trim(line.substr(1, line.size() - 2)), "Programm");
            continue;
        }
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) {
            setting.problems.push_back("Zeile " + std::to_string(lineNumber) +
                                       " wird nicht verstanden und übergangen");
            continue;
        }
        if (!inProgramSection || !sameNameIgnoringCase(trim(line.substr(0, equals)), "Kennwort"))
            continue;
        std::string_view value = trim(line.substr(equals + 1));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        if (found)
            setting.problems.push_back("Kennwort steht mehrmals im Abschnitt [Programm]; der Wert "
                                       "aus Zeile " +
                                       std::to_string(lineNumber) + " gilt");
        found = true;
        setting.hash = std::string(value);
    }

    if (!found) {
        setting.state = PasswordSetting::State::None;
        setting.problems.push_back(
            "kein Schlüssel Kennwort im Abschnitt [Programm]: es wird kein Kennwort abgefragt");
    } else if (setting.hash.empty()) {
        setting.state = PasswordSetting::State::None;
    } else if (isSystemPasswordHash(setting.hash) || parsePasswordHash(setting.hash)) {
        setting.state = PasswordSetting::State::Hash;
    } else {
        setting.state = PasswordSetting::State::Unusable;
        setting.problems.push_back("der Wert von Kennwort ist kein gültiger Kennwort-Hash: jedes "
                                   "Kennwort wird abgelehnt");
    }
    return setting;
}

bool passwordMatches(std::string_view password, std::string_view stored,
                     const PasswordCheckPorts& ports) {
    if (password.size() > kMaxPasswordBytes)
        return false;
    if (const auto legacy = parsePasswordHash(stored))
        return sameBytes(ports.digest(password, legacy->salt, legacy->iterations), legacy->hash);
    const std::string setting(stored);
    if (setting.empty() || setting.front() != '$' ||
        password.find('\0') != std::string_view::npos ||
        ::crypt_checksalt(setting.c_str()) != CRYPT_SALT_OK)
        return false;
    const std::string hash = systemHash(password, setting);
    return !hash.empty() && sameBytes(hash, stored);
}

bool checkProgramPassword(const PasswordSetting& setting, const PasswordCheckPorts& ports) {
    if (setting.state == PasswordSetting::State::None)
        return true;
    const std::string typed = ports.askPassword(std::string(kPasswordTitle));
    if (setting.state == PasswordSetting::State::Hash &&
        passwordMatches(typed, setting.hash, ports))
        return true;
    ports.showMessage(std::string(kInvalidPasswordMessage));
    return false;
}

} // namespace numerilo

// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/PasswordRules.h"

#include <charconv>

namespace numerilo {

namespace {

std::string_view trimLineEnd(std::string_view line) {
    // Trims only the end; leading spaces stay and make the scheme field fail to match.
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

// Two digits per byte in either case, high digit first: "0aFF" gives bytes 0x0a and 0xff. An odd
// length or any other character gives nullopt, and an empty string gives empty bytes.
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

// Splits off the text before the next ':'; the rest stays in text.
std::string_view nextField(std::string_view& text) {
    // Without a colon the whole rest is the field and text becomes empty: "5:ab:cd" gives "5" and
    // leaves "ab:cd".
    const auto colon = text.find(':');
    const std::string_view field = text.substr(0, colon);
    text = colon == std::string_view::npos ? std::string_view() : text.substr(colon + 1);
    return field;
}

} // namespace

std::optional<PasswordHash> parsePasswordHash(std::string_view line) {
    line = trimLineEnd(line);
    if (nextField(line) != "sha256")
        return std::nullopt;
    const std::string_view iterationsText = nextField(line);
    const std::string_view saltHex = nextField(line);
    // The hash takes everything after the third colon, so a further colon counts as a non-hex
    // digit and fails.
    const std::string_view hashHex = line;

    PasswordHash hash;
    const auto [end, error] = std::from_chars(
        iterationsText.data(), iterationsText.data() + iterationsText.size(), hash.iterations);
    // The whole field must be digits: "12x" stops before x and is refused, as is an empty field or
    // a value outside 1..10000000.
    if (error != std::errc() || end != iterationsText.data() + iterationsText.size() ||
        iterationsText.empty() || hash.iterations < 1 || hash.iterations > 10000000)
        return std::nullopt;
    auto salt = fromHex(saltHex);
    auto digest = fromHex(hashHex);
    // 32 bytes is a SHA-256 digest, that is 64 hex digits.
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
    // Hex is lowercase, so iterations 100000 with salt bytes 01 ab gives "sha256:100000:01ab:"
    // followed by 64 digits, which parsePasswordHash reads back.
    return "sha256:" + std::to_string(hash.iterations) + ":" + toHex(hash.salt) + ":" +
           toHex(hash.hash);
}

bool sameBytes(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    // ORs the XOR of every pair without stopping early, so the time does not depend on where the
    // first difference lies.
    for (std::size_t i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

bool checkProgramPassword(const PasswordSetting& setting, const PasswordCheckPorts& ports) {
    if (!setting || setting->empty())
        return true;
    // The prompt comes before parsing, so an unparsable setting still asks and then refuses.
    const std::string typed = ports.askPassword(std::string(kPasswordTitle));
    const auto stored = parsePasswordHash(*setting);
    if (stored && sameBytes(ports.digest(typed, stored->salt, stored->iterations), stored->hash))
        return true;
    ports.showMessage(std::string(kInvalidPasswordMessage));
    return false;
}

} // namespace numerilo

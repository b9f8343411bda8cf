// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/ServerProtocol.h"

#include <algorithm>
#include <cstring>

namespace numerilo::soundserver {

namespace {

// The tags that precede each value of a packet.
constexpr char kTagU32 = 'L';
constexpr char kTagU8 = 'B';
constexpr char kTagString = 't';
constexpr char kTagNoString = 'N';
constexpr char kTagArbitrary = 'x';
constexpr char kTagSampleSpec = 'a';
constexpr char kTagChannelMap = 'm';
constexpr char kTagProperties = 'P';

// Channel positions: mono, front left and right, and the first auxiliary channel.
constexpr std::uint8_t kMono = 0;
constexpr std::uint8_t kFrontLeft = 1;
constexpr std::uint8_t kFrontRight = 2;
constexpr std::uint8_t kAux0 = 12;

// Most significant byte first: 0x01020304 becomes 01 02 03 04.
void putBig32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(std::uint8_t(value >> 24));
    out.push_back(std::uint8_t(value >> 16));
    out.push_back(std::uint8_t(value >> 8));
    out.push_back(std::uint8_t(value));
}

// Reads four bytes in big-endian order; the caller must make sure four bytes are there.
std::uint32_t big32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 |
           std::uint32_t(p[3]);
}

// Five 32-bit words: length, channel, two offset words and flags. Room for the payload is
// reserved, so appending it does not reallocate.
std::vector<std::uint8_t> header(std::uint32_t length, std::uint32_t channel) {
    std::vector<std::uint8_t> out;
    out.reserve(kFrameHeader + length);
    putBig32(out, length);
    putBig32(out, channel);
    putBig32(out, 0); // offset, high and low word: write on where the data so far ends
    putBig32(out, 0);
    putBig32(out, 0); // flags: no shared memory; relative seek
    return out;
}

// A local address of the server list, or "" for any other (a network address, a machine's
// other id).
std::string localSocket(std::string_view address, std::string_view machineId) {
    // A "{id}" prefix is accepted only for this machine's id: "{abc}unix:/run/p" with machine
    // "abc" gives "/run/p", while a missing "}" or another id gives "".
    if (address.starts_with('{')) {
        const auto close = address.find('}');
        if (close == std::string_view::npos || address.substr(1, close - 1) != machineId)
            return {};
        address.remove_prefix(close + 1);
    }
    // Only absolute paths are kept, so "tcp:host" or a bare host name gives "".
    if (address.starts_with("unix:"))
        address.remove_prefix(5);
    return address.starts_with('/') ? std::string(address) : std::string();
}

// A null pointer and an empty text both count as unset.
bool set(const char* value) {
    return value && *value;
}

} // namespace

// Every packet starts with the command and the sequence number, each as a tagged u32.
PacketWriter::PacketWriter(Command command, std::uint32_t sequence) : sequence_(sequence) {
    u32(std::uint32_t(command));
    u32(sequence);
}

void PacketWriter::tag(char tag) {
    payload_.push_back(std::uint8_t(tag));
}

void PacketWriter::raw32(std::uint32_t value) {
    putBig32(payload_, value);
}

PacketWriter& PacketWriter::u32(std::uint32_t value) {
    tag(kTagU32);
    raw32(value);
    return *this;
}

PacketWriter& PacketWriter::string(std::string_view value) {
    tag(kTagString);
    // A string ends at its first zero byte, as the server reads it.
    value = value.substr(0, value.find('\0'));
    payload_.insert(payload_.end(), value.begin(), value.end());
    payload_.push_back(0);
    return *this;
}

PacketWriter& PacketWriter::noString() {
    tag(kTagNoString);
    return *this;
}

// The length goes in as an untagged 32-bit count, followed by the bytes themselves.
PacketWriter& PacketWriter::arbitrary(std::span<const std::uint8_t> bytes) {
    tag(kTagArbitrary);
    raw32(std::uint32_t(bytes.size()));
    payload_.insert(payload_.end(), bytes.begin(), bytes.end());
    return *this;
}

PacketWriter& PacketWriter::sampleSpec(std::uint8_t format, std::uint8_t channels,
                                       std::uint32_t rate) {
    tag(kTagSampleSpec);
    payload_.push_back(format);
    payload_.push_back(channels);
    raw32(rate);
    return *this;
}

PacketWriter& PacketWriter::channelMap(std::uint8_t channels) {
    tag(kTagChannelMap);
    payload_.push_back(channels);
    // One channel maps to mono and two to front left and right. Any other count uses auxiliary
    // positions counting up from kAux0, so three channels give 12, 13, 14, and zero channels write
    // only the count.
    if (channels == 1) {
        payload_.push_back(kMono);
    } else if (channels == 2) {
        payload_.push_back(kFrontLeft);
        payload_.push_back(kFrontRight);
    } else {
        for (std::uint8_t i = 0; i < channels; ++i)
            payload_.push_back(std::uint8_t(kAux0 + i));
    }
    return *this;
}

PacketWriter& PacketWriter::properties(const Properties& properties) {
    tag(kTagProperties);
    // Each entry is the key as a string, then the value's length as a u32 and again inside the
    // arbitrary block. For "x" = "y" the bytes are 'y', 0, with length 2.
    for (const auto& [key, value] : properties) {
        string(key);
        // A value is its bytes with the closing zero of a text.
        std::vector<std::uint8_t> bytes(value.begin(), value.end());
        bytes.push_back(0);
        u32(std::uint32_t(bytes.size()));
        arbitrary(bytes);
    }
    // A no-string tag in place of a key ends the list.
    return noString();
}

std::vector<std::uint8_t> PacketWriter::frame() const {
    // Packets always go on the control channel; sound data uses dataFrameHeader instead.
    std::vector<std::uint8_t> out = header(std::uint32_t(payload_.size()), kControlChannel);
    out.insert(out.end(), payload_.begin(), payload_.end());
    return out;
}

std::vector<std::uint8_t> dataFrameHeader(std::uint32_t channel, std::uint32_t length) {
    return header(length, channel);
}

std::optional<std::uint32_t> PacketReader::u32() {
    // A failure sticks: after one bad read every later read returns nullopt. A read needs five
    // bytes, the tag plus four value bytes.
    if (!ok_ || data_.size() - position_ < 5 || data_[position_] != std::uint8_t(kTagU32)) {
        ok_ = false;
        return std::nullopt;
    }
    const std::uint32_t value = big32(data_.data() + position_ + 1);
    position_ += 5;
    return value;
}

bool FrameReader::add(std::span<const std::uint8_t> bytes) {
    if (broken_)
        return false;
    // Drop what was handed out before growing the buffer.
    if (start_ > 0) {
        buffer_.erase(buffer_.begin(), buffer_.begin() + std::ptrdiff_t(start_));
        start_ = 0;
    }
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
    // After compaction the buffer starts at the next unread frame, so an oversized length is
    // caught as soon as its header arrives.
    if (buffer_.size() >= kFrameHeader && big32(buffer_.data()) > kLongestFrame)
        broken_ = true;
    return !broken_;
}

std::optional<Frame> FrameReader::next() {
    if (broken_ || buffer_.size() - start_ < kFrameHeader)
        return std::nullopt;
    const std::uint8_t* head = buffer_.data() + start_;
    const std::uint32_t length = big32(head);
    if (length > kLongestFrame) {
        broken_ = true;
        return std::nullopt;
    }
    // With only part of the payload present nothing is consumed, and the same header is read again
    // after the next add.
    if (buffer_.size() - start_ - kFrameHeader < length)
        return std::nullopt;
    Frame frame;
    frame.channel = big32(head + 4);
    frame.payload.assign(head + kFrameHeader, head + kFrameHeader + length);
    start_ += kFrameHeader + length;
    // When every byte has been handed out, the buffer is reset so the next add has nothing to
    // erase.
    if (start_ == buffer_.size()) {
        buffer_.clear();
        start_ = 0;
    }
    return frame;
}

std::vector<std::string> serverSockets(const char* server, const char* pulseRuntimePath,
                                       const char* runtimeDir, std::string_view machineId) {
    std::vector<std::string> sockets;
    if (set(server)) {
        std::string_view list(server);
        // Entries are separated by spaces, tabs or newlines, and network entries are dropped. An
        // explicit server list returns only its local sockets, possibly none, and never the
        // fallbacks below.
        while (!list.empty()) {
            const auto begin = list.find_first_not_of(" \t\n");
            if (begin == std::string_view::npos)
                break;
            list.remove_prefix(begin);
            const auto end = std::min(list.find_first_of(" \t\n"), list.size());
            if (std::string path = localSocket(list.substr(0, end), machineId); !path.empty())
                sockets.push_back(std::move(path));
            list.remove_prefix(end);
        }
        return sockets;
    }
    // pulseRuntimePath wins over runtimeDir, and the system-wide socket is always added last.
    if (set(pulseRuntimePath))
        sockets.push_back(std::string(pulseRuntimePath) + "/native");
    else if (set(runtimeDir))
        sockets.push_back(std::string(runtimeDir) + "/pulse/native");
    sockets.emplace_back("/var/run/pulse/native");
    return sockets;
}

std::vector<std::string> cookieFiles(const char* cookie, const char* configHome, const char* home) {
    std::vector<std::string> files;
    // The order is the explicit cookie, then the config-home cookie (or its default under home),
    // then the old cookie in home. An unset home skips both entries that need it.
    if (set(cookie))
        files.emplace_back(cookie);
    if (set(configHome))
        files.push_back(std::string(configHome) + "/pulse/cookie");
    else if (set(home))
        files.push_back(std::string(home) + "/.config/pulse/cookie");
    if (set(home))
        files.push_back(std::string(home) + "/.pulse-cookie");
    return files;
}

} // namespace numerilo::soundserver

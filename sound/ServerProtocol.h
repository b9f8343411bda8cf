// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The few words of the sound server's native protocol that the program speaks (PulseAudio, and
// PipeWire's PulseAudio service, which speaks it too): introduce itself, hand a sound to the
// server's sample cache, play a cached sound, stop it, and hear when a sound has ended.
//
// The protocol is a stream of frames over a local socket. Each frame is five 32-bit big-endian
// words (the length of what follows, the channel, a 64-bit offset, flags) and its content: on
// the control channel a packet of tagged values (a command, a sequence number, the command's
// arguments), on a stream's channel raw sound data. Replies carry the sequence number of the
// packet they answer.
//
// Everything the server sends is checked against its bounds: a short or malformed packet is an
// error, never a read beyond what arrived.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace numerilo::soundserver {

// The protocol version we speak: new enough for property lists (13), without shared memory.
constexpr std::uint32_t kProtocolVersion = 32;
// The length of the server's authentication cookie.
constexpr std::size_t kCookieLength = 256;
// The channel of packets (commands and replies); sound data goes on a stream's own channel.
constexpr std::uint32_t kControlChannel = 0xFFFFFFFF;
// No index: the server's "none" for sinks, streams and clients.
constexpr std::uint32_t kNoIndex = 0xFFFFFFFF;
// Full volume, as the server counts it.
constexpr std::uint32_t kNormalVolume = 0x10000;
// The longest frame we accept from the server; a longer one ends the connection.
constexpr std::uint32_t kLongestFrame = 1 << 20;
// The header of a frame: five 32-bit words.
constexpr std::size_t kFrameHeader = 20;

enum class Command : std::uint32_t {
    Error = 0,
    Reply = 2,
    Auth = 8,
    SetClientName = 9,
    CreateUploadStream = 15,
    FinishUploadStream = 17,
    PlaySample = 18,
    Subscribe = 35,
    KillSinkInput = 49,
    SubscribeEvent = 66,
};

// Sample formats: signed 16 bit, little- and big-endian.
constexpr std::uint8_t kS16Little = 3;
constexpr std::uint8_t kS16Big = 4;
// The server's events about its streams that play (its "sink inputs"): the mask to subscribe to
// them, and the parts of an event's type.
constexpr std::uint32_t kSinkInputEvents = 0x0004;
constexpr std::uint32_t kEventFacilityMask = 0x0F;
constexpr std::uint32_t kSinkInputFacility = 2;
constexpr std::uint32_t kEventKindMask = 0x30;
constexpr std::uint32_t kEventRemoved = 0x20;

using Properties = std::map<std::string, std::string>;

// Builds one packet: a command, its sequence number and its arguments, in order.
class PacketWriter {
public:
    PacketWriter(Command command, std::uint32_t sequence);

    // The sequence number that the server's reply to this packet carries.
    std::uint32_t sequence() const { return sequence_; }

    PacketWriter& u32(std::uint32_t value);
    PacketWriter& string(std::string_view value);
    PacketWriter& noString(); // the protocol's null string: "none"
    PacketWriter& arbitrary(std::span<const std::uint8_t> bytes);
    PacketWriter& sampleSpec(std::uint8_t format, std::uint8_t channels, std::uint32_t rate);
    // The usual arrangement of 1 (mono) or 2 (left, right) channels; further channels are
    // numbered auxiliary channels.
    PacketWriter& channelMap(std::uint8_t channels);
    PacketWriter& properties(const Properties& properties);

    // The packet as a whole frame on the control channel.
    std::vector<std::uint8_t> frame() const;

private:
    void tag(char tag);
    void raw32(std::uint32_t value);

    std::uint32_t sequence_;
    std::vector<std::uint8_t> payload_;
};

// The header of a frame that carries `length` bytes of sound data on stream channel `channel`,
// written where the stream's data so far ends.
std::vector<std::uint8_t> dataFrameHeader(std::uint32_t channel, std::uint32_t length);

// Reads the tagged values of a packet in order; every read fails (returns false or nullopt) once
// one has failed, so a caller may read all values and check once.
class PacketReader {
public:
    explicit PacketReader(std::span<const std::uint8_t> payload) : data_(payload) {}

    std::optional<std::uint32_t> u32();
    bool atEnd() const { return ok_ && position_ == data_.size(); }
    bool ok() const { return ok_; }

private:
    std::span<const std::uint8_t> data_;
    std::size_t position_ = 0;
    bool ok_ = true;
};

// A frame that arrived whole.
struct Frame {
    std::uint32_t channel = 0;
    std::vector<std::uint8_t> payload;
};

// Gathers the bytes that arrive from the server into whole frames.
class FrameReader {
public:
    // Adds arrived bytes; false when they make a frame longer than kLongestFrame, after which
    // the connection cannot be read on.
    bool add(std::span<const std::uint8_t> bytes);
    // The next whole frame, oldest first; nullopt until one is whole.
    std::optional<Frame> next();

private:
    std::vector<std::uint8_t> buffer_;
    std::size_t start_ = 0;
    bool broken_ = false;
};

// Where the sound server listens: the local sockets to try, in order. `server` is the
// PULSE_SERVER setting: a list of addresses separated by blanks, of which local ones are used
// ("unix:/path" or "/path", optionally after "{machine id}", kept only when it is this machine's
// id); when it names any, only those. Otherwise the runtime folder's socket (PULSE_RUNTIME_PATH,
// else XDG_RUNTIME_DIR/pulse), then the system-wide server's.
std::vector<std::string> serverSockets(const char* server, const char* pulseRuntimePath,
                                       const char* runtimeDir, std::string_view machineId);

// Where the server's cookie may be, in order: PULSE_COOKIE, then the configuration folder's
// (XDG_CONFIG_HOME, else ~/.config), then the home folder's.
std::vector<std::string> cookieFiles(const char* cookie, const char* configHome, const char* home);

} // namespace numerilo::soundserver

// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sound module, numerilo-sound.so: the program's client of the desktop's sound server
// (PulseAudio, or PipeWire's PulseAudio service). It speaks the server's native protocol itself
// (sound/ServerProtocol.h) over one kept connection, made and served by a thread of its own;
// once connected it hands the decoded sounds to the server's sample cache, and a sound is then
// one short request that names it. The program loads the module when a sound is first needed
// (see SoundPlayer) and reaches it through SoundDevice alone.
//
// No library of the sound server is loaded: libpulse would bring a dozen codec libraries along
// (through libsndfile) for two sounds of our own.

#include "sound/ServerProtocol.h"
#include "sound/SoundDevice.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <pwd.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

// Closes the connection to the sound server: one function, so that a check can watch where
// (and when) the program ends its connection.
extern "C" __attribute__((noinline)) void numerilo_sound_disconnect(int socket) {
    ::close(socket);
}

namespace numerilo {

namespace {

namespace ss = soundserver;

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Longest wait for the server to accept a connection; then the attempt counts as failed.
constexpr milliseconds kConnectTimeout{2000};
// After a failed attempt, sounds stay silent this long before the next one connects again. A
// connection that was up and is lost (the server restarted) is made again at the next sound.
constexpr milliseconds kRetryAfter{3000};
// A sound that could not start within this time of its request is dropped: by then it would no
// longer answer what the child did.
constexpr milliseconds kLateAfter{500};
// Beyond a sound's own length, how long playing() waits for the server's word that it is over.
constexpr milliseconds kPlayingBound{3000};
// Sound data goes to the server in frames of at most this many bytes.
constexpr std::size_t kDataFrame = 64 * 1024;

std::string sampleName(const Wave& wave) {
    return "numerilo-" + wave.name;
}

// Up to size bytes of the file at path; fewer when it is shorter, none when it cannot be read.
std::size_t readFile(const char* path, void* to, std::size_t size) {
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, static_cast<char*>(to) + got, size - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += std::size_t(n);
    }
    ::close(fd);
    return got;
}

std::string machineId() {
    std::array<char, 64> id{};
    const std::size_t got = readFile("/etc/machine-id", id.data(), id.size());
    const std::string_view text(id.data(), got);
    return std::string(text.substr(0, text.find('\n')));
}

// The server's cookie, for a server that does not know us by our account; zeros without one.
std::array<std::uint8_t, ss::kCookieLength> cookie() {
    std::array<std::uint8_t, ss::kCookieLength> bytes{};
    for (const std::string& path : ss::cookieFiles(
             std::getenv("PULSE_COOKIE"), std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"))) {
        if (readFile(path.c_str(), bytes.data(), bytes.size()) == bytes.size())
            return bytes;
        bytes.fill(0);
    }
    return bytes;
}

// How the program shows itself in the desktop's sound settings.
ss::Properties clientProperties() {
    ss::Properties properties{
        {"application.name", "BKS Numerilo"},
        {"application.id", "de.numerilo.Numerilo"},
        {"application.icon_name", "de.numerilo.Numerilo"},
        {"application.process.id", std::to_string(::getpid())},
    };
    std::array<char, 4096> buffer{};
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        properties.emplace("application.process.user", found->pw_name);
    std::array<char, 4096> path{};
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (length > 0) {
        const std::string_view binary(path.data(), std::size_t(length));
        properties.emplace("application.process.binary",
                           std::string(binary.substr(binary.rfind('/') + 1)));
    }
    return properties;
}

// The one connection to the sound server and what plays through it. The public functions may be
// called from any thread; everything runs with mutex_ held. The connection's thread waits for
// the server and writes what the socket could not take at once; requests are written by the
// thread that makes them, so that a sound reaches the server at once.
class ServerConnection {
public:
    // The sounds that go to the server's sample cache once connected.
    void setSounds(std::vector<const Wave*> sounds);
    // Starts connecting, unless connected, connecting or a recent attempt failed.
    void connect();
    void play(const Wave& wave);
    bool playing();
    bool connected();
    int started();
    void close();

private:
    enum class Link { None, Connecting, Uploading, Ready, Failed };

    // What a reply that the server owes us answers.
    struct Awaited {
        enum class What { Auth, Name, Other, Create, Finish, Play } what = What::Other;
        const Wave* wave = nullptr; // Create, Finish
        std::uint64_t number = 0;   // Play: the number of the sound
    };

    // A sound asked for before the server held it.
    struct Request {
        const Wave* wave = nullptr;
        Clock::time_point at;
    };

    // Bytes on their way to the server: a frame of our own, or a view of a sound's samples,
    // which live as long as the module.
    struct Chunk {
        std::vector<std::uint8_t> owned;
        std::span<const std::uint8_t> view;
        std::size_t written = 0;
        std::span<const std::uint8_t> bytes() const { return owned.empty() ? view : owned; }
    };

    bool startThread();
    void run();
    void wake();
    void startConnecting();
    bool openSocket();
    bool authenticate();
    void disconnect();
    void lose(); // the attempt failed or the connection went
    void send(ss::PacketWriter& packet, Awaited awaited);
    bool flush();
    void receive();
    void handle(const ss::Frame& frame);
    void answered(const Awaited& awaited, bool ok, ss::PacketReader& reply);
    void upload(const Wave& wave);
    void uploaded(const Wave* wave, bool ok);
    void playNow(const Wave& wave);
    void stopNewest();
    ss::PacketWriter packet(ss::Command command) { return {command, sequence_++}; }

    std::mutex mutex_;
    std::thread thread_;
    int wake_ = -1; // an eventfd that wakes the thread
    bool closed_ = false;

    int socket_ = -1;
    std::uint64_t generation_ = 0; // counts the sockets made
    Link link_ = Link::None;
    Clock::time_point failedAt_;
    Clock::time_point deadline_; // of the connection being made
    std::vector<const Wave*> sounds_;
    std::set<const Wave*> cached_; // in the server's sample cache, on this connection
    int uploading_ = 0;
    std::deque<Chunk> out_;
    ss::FrameReader in_;
    std::uint32_t sequence_ = 0;
    std::map<std::uint32_t, Awaited> awaited_;
    std::optional<Request> pending_;
    // The newest sound: its number, whether it counts as playing and until when at most, and the
    // server's stream of it once the server has said which.
    std::uint64_t newest_ = 0;
    bool newestPlaying_ = false;
    Clock::time_point playingUntil_;
    std::uint32_t newestInput_ = ss::kNoIndex;
    int started_ = 0;
};

bool ServerConnection::startThread() {
    if (thread_.joinable())
        return true;
    wake_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wake_ < 0)
        return false;
    try {
        thread_ = std::thread(&ServerConnection::run, this);
    } catch (const std::system_error&) {
        ::close(wake_);
        wake_ = -1;
        return false;
    }
    ::pthread_setname_np(thread_.native_handle(), "numerilo sound");
    return true;
}

void ServerConnection::wake() {
    if (wake_ < 0)
        return;
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(wake_, &one, sizeof one);
}

void ServerConnection::run() {
    std::unique_lock lock(mutex_);
    while (!closed_) {
        std::array<pollfd, 2> fds{pollfd{wake_, POLLIN, 0},
                                  pollfd{socket_, short(POLLIN | (out_.empty() ? 0 : POLLOUT)), 0}};
        const std::uint64_t generation = generation_;
        int timeout = -1;
        if (link_ == Link::Connecting) {
            const auto left = std::chrono::ceil<milliseconds>(deadline_ - Clock::now()).count();
            timeout = int(std::clamp<std::int64_t>(left, 0, kConnectTimeout.count()));
        }
        lock.unlock();
        const int ready = ::poll(fds.data(), fds.size(), timeout);
        lock.lock();
        if (closed_)
            break;
        if (ready > 0 && (fds[0].revents & POLLIN)) {
            std::uint64_t count = 0;
            [[maybe_unused]] const ssize_t read = ::read(wake_, &count, sizeof count);
        }
        if (ready > 0 && socket_ >= 0 && generation == generation_) {
            if ((fds[1].revents & POLLOUT) && !flush())
                lose();
            else if (fds[1].revents & (POLLIN | POLLHUP | POLLERR))
                receive();
        }
        if (link_ == Link::Connecting && Clock::now() >= deadline_)
            lose();
    }
}

void ServerConnection::connect() {
    const std::lock_guard lock(mutex_);
    startConnecting();
}

void ServerConnection::setSounds(std::vector<const Wave*> sounds) {
    const std::lock_guard lock(mutex_);
    sounds_ = std::move(sounds);
}

void ServerConnection::startConnecting() {
    if (closed_ || link_ == Link::Connecting || link_ == Link::Uploading || link_ == Link::Ready)
        return;
    if (link_ == Link::Failed && Clock::now() - failedAt_ < kRetryAfter)
        return;
    // Never start a server of our own: without one, the program is silent.
    if (!startThread() || !openSocket()) {
        link_ = Link::Failed;
        failedAt_ = Clock::now();
        return;
    }
    link_ = Link::Connecting;
    deadline_ = Clock::now() + kConnectTimeout;
    if (!authenticate()) {
        lose();
        return;
    }
    wake(); // the thread now waits for this socket
}

bool ServerConnection::openSocket() {
    const char* server = std::getenv("PULSE_SERVER");
    const std::string machine = server && std::strchr(server, '{') ? machineId() : std::string();
    for (const std::string& path : ss::serverSockets(server, std::getenv("PULSE_RUNTIME_PATH"),
                                                     std::getenv("XDG_RUNTIME_DIR"), machine)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (path.size() >= sizeof address.sun_path)
            continue;
        std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0)
            return false;
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            socket_ = fd;
            ++generation_;
            return true;
        }
        ::close(fd);
    }
    return false;
}

// Introduces us: the protocol we speak, our cookie and, with the packet, our account's
// credentials, by which a server of our own account lets us in.
bool ServerConnection::authenticate() {
    const auto secret = cookie();
    ss::PacketWriter auth = packet(ss::Command::Auth);
    auth.u32(ss::kProtocolVersion).arbitrary(secret);
    awaited_[auth.sequence()] = Awaited{Awaited::What::Auth};
    const std::vector<std::uint8_t> frame = auth.frame();

    iovec data{const_cast<std::uint8_t*>(frame.data()), frame.size()};
    alignas(cmsghdr) std::array<char, CMSG_SPACE(sizeof(ucred))> control{};
    msghdr message{};
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    message.msg_control = control.data();
    message.msg_controllen = control.size();
    cmsghdr* credentials = CMSG_FIRSTHDR(&message);
    credentials->cmsg_level = SOL_SOCKET;
    credentials->cmsg_type = SCM_CREDENTIALS;
    credentials->cmsg_len = CMSG_LEN(sizeof(ucred));
    const ucred own{::getpid(), ::getuid(), ::getgid()};
    std::memcpy(CMSG_DATA(credentials), &own, sizeof own);
    ssize_t sent;
    do {
        sent = ::sendmsg(socket_, &message, MSG_NOSIGNAL | MSG_DONTWAIT);
    } while (sent < 0 && errno == EINTR);
    if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
        return false;
    if (std::size_t(std::max<ssize_t>(sent, 0)) < frame.size()) // the rest without credentials
        out_.push_back(Chunk{frame, {}, std::size_t(std::max<ssize_t>(sent, 0))});
    return true;
}

void ServerConnection::disconnect() {
    if (socket_ >= 0)
        numerilo_sound_disconnect(socket_);
    socket_ = -1;
    out_.clear();
    in_ = ss::FrameReader{};
    awaited_.clear();
    cached_.clear();
    uploading_ = 0;
    newestInput_ = ss::kNoIndex;
}

void ServerConnection::lose() {
    const bool wasUp = link_ == Link::Uploading || link_ == Link::Ready;
    disconnect();
    link_ = wasUp ? Link::None : Link::Failed;
    failedAt_ = Clock::now();
    pending_.reset();
    newestPlaying_ = false;
}

void ServerConnection::send(ss::PacketWriter& packet, Awaited awaited) {
    if (socket_ < 0)
        return;
    awaited_[packet.sequence()] = awaited;
    const bool idle = out_.empty();
    out_.push_back(Chunk{packet.frame(), {}, 0});
    if (!flush())
        lose();
    else if (idle && !out_.empty())
        wake(); // the thread writes the rest when the socket takes it
}

bool ServerConnection::flush() {
    while (!out_.empty()) {
        Chunk& chunk = out_.front();
        const auto bytes = chunk.bytes();
        const ssize_t sent = ::send(socket_, bytes.data() + chunk.written,
                                    bytes.size() - chunk.written, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0) {
            if (errno == EINTR)
                continue;
            return errno == EAGAIN || errno == EWOULDBLOCK;
        }
        chunk.written += std::size_t(sent);
        if (chunk.written == bytes.size())
            out_.pop_front();
    }
    return true;
}

void ServerConnection::receive() {
    const std::uint64_t generation = generation_;
    std::array<std::uint8_t, 4096> buffer;
    for (;;) {
        const ssize_t got = ::recv(socket_, buffer.data(), buffer.size(), MSG_DONTWAIT);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        if (got <= 0 || !in_.add(std::span(buffer.data(), std::size_t(got)))) {
            lose(); // the server went, or sent what no server sends
            return;
        }
        while (std::optional<ss::Frame> frame = in_.next()) {
            handle(*frame);
            if (generation != generation_ || socket_ < 0)
                return;
        }
        if (std::size_t(got) < buffer.size())
            return;
    }
}

void ServerConnection::handle(const ss::Frame& frame) {
    if (frame.channel != ss::kControlChannel)
        return; // sound data: we play nothing back
    ss::PacketReader reader(frame.payload);
    const std::optional<std::uint32_t> command = reader.u32();
    const std::optional<std::uint32_t> sequence = reader.u32();
    if (!command || !sequence) {
        lose();
        return;
    }
    switch (ss::Command(*command)) {
    case ss::Command::Reply:
    case ss::Command::Error: {
        const auto found = awaited_.find(*sequence);
        if (found == awaited_.end())
            return;
        const Awaited awaited = found->second;
        awaited_.erase(found);
        answered(awaited, ss::Command(*command) == ss::Command::Reply, reader);
        return;
    }
    case ss::Command::SubscribeEvent: {
        const std::optional<std::uint32_t> type = reader.u32();
        const std::optional<std::uint32_t> index = reader.u32();
        // The end of our newest sound comes as the removal of the server's stream of it.
        if (type && index && (*type & ss::kEventFacilityMask) == ss::kSinkInputFacility &&
            (*type & ss::kEventKindMask) == ss::kEventRemoved && *index != ss::kNoIndex &&
            *index == newestInput_) {
            newestInput_ = ss::kNoIndex;
            newestPlaying_ = false;
        }
        return;
    }
    default:
        return; // what else the server tells its clients concerns nobody here
    }
}

void ServerConnection::answered(const Awaited& awaited, bool ok, ss::PacketReader& reply) {
    switch (awaited.what) {
    case Awaited::What::Auth: {
        if (!ok) { // not let in: as if there were no server
            lose();
            return;
        }
        // The server answers our name once it is ready for the client: PipeWire's server, for
        // one, knows its sinks only then, and refuses a sound asked for before.
        ss::PacketWriter name = packet(ss::Command::SetClientName);
        name.properties(clientProperties());
        send(name, Awaited{Awaited::What::Name});
        return;
    }
    case Awaited::What::Name: {
        if (!ok) {
            lose();
            return;
        }
        link_ = Link::Uploading;
        ss::PacketWriter subscribe = packet(ss::Command::Subscribe);
        subscribe.u32(ss::kSinkInputEvents);
        send(subscribe, {});
        // A sound asked for meanwhile goes up first: it plays as soon as the server holds it.
        std::vector<const Wave*> order = sounds_;
        if (pending_)
            std::stable_partition(order.begin(), order.end(),
                                  [this](const Wave* wave) { return wave == pending_->wave; });
        for (const Wave* wave : order)
            upload(*wave);
        if (uploading_ == 0 && link_ == Link::Uploading)
            uploaded(nullptr, false);
        return;
    }
    case Awaited::What::Create: {
        const std::optional<std::uint32_t> channel = reply.u32();
        if (!ok || !channel) {
            uploaded(awaited.wave, false);
            return;
        }
        const auto samples = std::as_bytes(std::span(awaited.wave->samples));
        const std::span bytes(reinterpret_cast<const std::uint8_t*>(samples.data()),
                              samples.size());
        for (std::size_t at = 0; at < bytes.size(); at += kDataFrame) {
            const std::span part = bytes.subspan(at, std::min(kDataFrame, bytes.size() - at));
            out_.push_back(Chunk{ss::dataFrameHeader(*channel, std::uint32_t(part.size())), {}, 0});
            out_.push_back(Chunk{{}, part, 0});
        }
        ss::PacketWriter finish = packet(ss::Command::FinishUploadStream);
        finish.u32(*channel);
        send(finish, Awaited{Awaited::What::Finish, awaited.wave});
        return;
    }
    case Awaited::What::Finish:
        uploaded(awaited.wave, ok);
        return;
    case Awaited::What::Play: {
        // The server's stream of the sound; none when the server refused it.
        const std::uint32_t input = ok ? reply.u32().value_or(ss::kNoIndex) : ss::kNoIndex;
        const bool newest = awaited.number == newest_;
        if (input == ss::kNoIndex) {
            if (newest)
                newestPlaying_ = false;
            return;
        }
        ++started_;
        if (newest) {
            newestInput_ = input;
        } else { // a newer sound was asked for meanwhile
            ss::PacketWriter kill = packet(ss::Command::KillSinkInput);
            kill.u32(input);
            send(kill, {});
        }
        return;
    }
    case Awaited::What::Other:
        return;
    }
}

void ServerConnection::upload(const Wave& wave) {
    const std::size_t bytes = wave.samples.size() * sizeof(std::int16_t);
    if (bytes == 0 || wave.channels < 1 || wave.channels > 8 || wave.sampleRate <= 0)
        return;
    ++uploading_;
    ss::PacketWriter create = packet(ss::Command::CreateUploadStream);
    create.string(sampleName(wave))
        .sampleSpec(std::endian::native == std::endian::little ? ss::kS16Little : ss::kS16Big,
                    std::uint8_t(wave.channels), std::uint32_t(wave.sampleRate))
        .channelMap(std::uint8_t(wave.channels))
        .u32(std::uint32_t(bytes))
        // The name once more as the stream's media name, as libpulse sends it: PipeWire's
        // server names the sample by it alone.
        .properties({{"media.name", sampleName(wave)}});
    send(create, Awaited{Awaited::What::Create, &wave});
}

void ServerConnection::uploaded(const Wave* wave, bool ok) {
    if (wave) {
        --uploading_;
        if (ok)
            cached_.insert(wave);
    }
    if (link_ != Link::Uploading)
        return;
    if (uploading_ == 0)
        link_ = Link::Ready;
    // The sound asked for meanwhile plays once the server holds it, not after all the others.
    if (pending_ && (link_ == Link::Ready || pending_->wave == wave)) {
        const Request request = *std::exchange(pending_, std::nullopt);
        if (Clock::now() - request.at < kLateAfter && cached_.contains(request.wave))
            playNow(*request.wave);
        else
            newestPlaying_ = false;
    }
}

void ServerConnection::play(const Wave& wave) {
    const std::lock_guard lock(mutex_);
    if (closed_)
        return;
    ++newest_;
    newestPlaying_ = true;
    playingUntil_ =
        Clock::now() + milliseconds(std::int64_t(wave.seconds() * 1000.0)) + kPlayingBound;
    if (cached_.contains(&wave)) {
        playNow(wave);
        return;
    }
    stopNewest();
    if (link_ == Link::Ready) { // the server would not take this sound: silence
        newestPlaying_ = false;
        return;
    }
    pending_ = Request{&wave, Clock::now()};
    startConnecting();
    if (link_ == Link::Failed) { // a recent attempt failed: silence
        pending_.reset();
        newestPlaying_ = false;
    }
}

void ServerConnection::stopNewest() {
    if (newestInput_ == ss::kNoIndex)
        return;
    ss::PacketWriter kill = packet(ss::Command::KillSinkInput);
    kill.u32(newestInput_);
    newestInput_ = ss::kNoIndex;
    send(kill, {});
}

void ServerConnection::playNow(const Wave& wave) {
    stopNewest(); // the newest sound wins
    ss::PacketWriter play = packet(ss::Command::PlaySample);
    play.u32(ss::kNoIndex);
    // The sink PULSE_SINK names, as for every client of the server; else the server's default.
    if (const char* sink = std::getenv("PULSE_SINK"); sink && *sink)
        play.string(sink);
    else
        play.noString();
    play.u32(ss::kNormalVolume)
        .string(sampleName(wave))
        .properties({{"media.role", "event"}, {"media.name", wave.name}});
    send(play, Awaited{Awaited::What::Play, nullptr, newest_});
}

bool ServerConnection::playing() {
    const std::lock_guard lock(mutex_);
    if (closed_)
        return false;
    const Clock::time_point now = Clock::now();
    if (pending_ && now - pending_->at >= kLateAfter)
        return false; // still not connected: the sound will be dropped
    return newestPlaying_ && now < playingUntil_;
}

bool ServerConnection::connected() {
    const std::lock_guard lock(mutex_);
    return !closed_ && (link_ == Link::Uploading || link_ == Link::Ready);
}

int ServerConnection::started() {
    const std::lock_guard lock(mutex_);
    return closed_ ? 0 : started_;
}

void ServerConnection::close() {
    {
        const std::lock_guard lock(mutex_);
        if (closed_)
            return;
        closed_ = true;
        disconnect();
        link_ = Link::None;
        pending_.reset();
        newestPlaying_ = false;
    }
    wake();
    if (thread_.joinable())
        thread_.join();
    if (wake_ >= 0)
        ::close(wake_);
    wake_ = -1;
}

// Decoded sounds by the resource's own name: each image is decoded once. The names are read
// once, too; the lock keeps the connection's thread and the program's apart.
class ModuleSoundDevice final : public SoundDevice {
public:
    const Wave* wave(std::string_view name) override {
        const std::lock_guard lock(mutex_);
        return decoded(name);
    }

    void decodeAll() override { handOver(); }

    void connect() override {
        handOver();
        server_.connect();
    }

    void play(const Wave& wave) override {
        handOver(); // the first sound may come before any connect
        server_.play(wave);
    }
    bool playing() const override { return server_.playing(); }
    bool connected() const override { return server_.connected(); }
    int started() const override { return server_.started(); }
    void close() override { server_.close(); }

private:
    const std::vector<std::string>& names() {
        if (!names_)
            names_ = waveNames();
        return *names_;
    }

    // Decodes every sound once and gives those that decode to the connection, which hands them
    // to the server once per connection.
    void handOver() {
        std::call_once(handedOver_, [this] {
            std::vector<const Wave*> all;
            {
                const std::lock_guard lock(mutex_);
                for (const std::string& name : names()) {
                    if (const Wave* wave = decoded(name))
                        all.push_back(wave);
                }
            }
            server_.setSounds(std::move(all));
        });
    }

    const Wave* decoded(std::string_view name) {
        const std::vector<std::string>& all = names();
        const auto index = findSoundName(all, name);
        if (!index)
            return nullptr;
        auto cached = cache_.find(all[*index]);
        if (cached == cache_.end()) {
            auto wave = loadWave(all[*index]);
            if (!wave)
                return nullptr;
            cached = cache_.emplace(all[*index], std::move(*wave)).first;
        }
        return &cached->second;
    }

    std::mutex mutex_;
    std::optional<std::vector<std::string>> names_;
    std::once_flag handedOver_;
    std::map<std::string, Wave, std::less<>> cache_;
    mutable ServerConnection server_;
};

} // namespace

} // namespace numerilo

// The device lives as long as the process: it is closed by the program (SoundDevice::close),
// never by the clean-up at the process's end.
extern "C" __attribute__((visibility("default"))) numerilo::SoundDevice*
numeriloSoundDevice(int interfaceVersion) {
    static auto* const device = new numerilo::ModuleSoundDevice;
    return interfaceVersion == numerilo::kSoundDeviceInterface ? device : nullptr;
}

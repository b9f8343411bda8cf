// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sound module, numerilo-sound.so: the program's client of the desktop's sound server
// (PulseAudio, or PipeWire's PulseAudio service), on libpulse's asynchronous interface. It keeps
// one connection, made in the background by a thread of libpulse's own; once connected it hands
// the decoded sounds to the server's sample cache, and a sound is then one short request that
// names it. The program loads the module when a sound is first needed (see SoundPlayer) and
// reaches it through SoundDevice alone.

#include "sound/SoundDevice.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace numerilo {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Longest wait for the server to accept a connection; then the attempt counts as failed.
constexpr pa_usec_t kConnectTimeoutUs = 2'000'000;
// After a failed attempt, sounds stay silent this long before the next one connects again. A
// connection that was up and is lost (the server restarted) is made again at the next sound.
constexpr milliseconds kRetryAfter{3000};
// A sound that could not start within this time of its request is dropped: by then it would no
// longer answer what the child did.
constexpr milliseconds kLateAfter{500};
// Beyond a sound's own length, how long playing() waits for the server's word that it is over.
constexpr milliseconds kPlayingBound{3000};

std::string sampleName(const Wave& wave) {
    return "numerilo-" + wave.name;
}

// The lock of libpulse's thread; its callbacks run with it held.
class LoopLock {
public:
    explicit LoopLock(pa_threaded_mainloop* loop) : loop_(loop) {
        pa_threaded_mainloop_lock(loop_);
    }
    ~LoopLock() { pa_threaded_mainloop_unlock(loop_); }
    LoopLock(const LoopLock&) = delete;
    LoopLock& operator=(const LoopLock&) = delete;

private:
    pa_threaded_mainloop* loop_;
};

// The one connection to the sound server and what plays through it. The public functions may be
// called from any thread; everything below them runs with the loop's lock held.
class ServerConnection {
public:
    void connect(std::vector<const Wave*> sounds);
    void play(const Wave& wave);
    bool playing();
    bool connected();
    int started();
    void close();

private:
    enum class Link { None, Connecting, Uploading, Ready, Failed };

    // A sound handed to the server: the stream that carries it and how much of it is written.
    struct Upload {
        ServerConnection* connection = nullptr;
        const Wave* wave = nullptr;
        pa_stream* stream = nullptr;
        std::size_t written = 0; // bytes
    };

    // A sound asked for before the connection was ready.
    struct Request {
        const Wave* wave = nullptr;
        Clock::time_point at;
    };

    pa_threaded_mainloop* loop(); // created and started at the first call; nullptr once closed
    void startConnecting();
    void dropContext();
    void lose(); // the attempt failed or the connection went
    void upload(const Wave& wave);
    void uploadDone(Upload* upload);
    void send(const Wave& wave);
    void stopNewest();

    static void onContextState(pa_context* context, void* self);
    static void onTimeout(pa_mainloop_api* api, pa_time_event* event, const struct timeval*,
                          void* self);
    static void onUploadWrite(pa_stream* stream, std::size_t bytes, void* upload);
    static void onUploadState(pa_stream* stream, void* upload);
    static void onPlayed(pa_context* context, std::uint32_t index, void* self);
    static void onEvent(pa_context* context, pa_subscription_event_type_t type, std::uint32_t index,
                        void* self);

    std::mutex setup_; // guards loop_ and closed_
    pa_threaded_mainloop* loop_ = nullptr;
    bool closed_ = false;

    pa_context* context_ = nullptr;
    pa_time_event* timeout_ = nullptr;
    Link link_ = Link::None;
    Clock::time_point failedAt_;
    std::vector<const Wave*> sounds_;
    std::vector<std::unique_ptr<Upload>> uploads_;
    std::optional<Request> pending_;
    // The newest sound: its number, whether it counts as playing and until when at most, and the
    // server's stream of it once the server has said which.
    std::uint64_t newest_ = 0;
    bool newestPlaying_ = false;
    Clock::time_point playingUntil_;
    std::uint32_t newestInput_ = PA_INVALID_INDEX;
    std::deque<std::uint64_t> unanswered_; // the numbers of the sounds sent, oldest first
    int started_ = 0;
};

pa_threaded_mainloop* ServerConnection::loop() {
    const std::lock_guard lock(setup_);
    if (closed_)
        return nullptr;
    if (!loop_) {
        loop_ = pa_threaded_mainloop_new();
        if (!loop_)
            return nullptr;
        pa_threaded_mainloop_set_name(loop_, "numerilo sound");
        if (pa_threaded_mainloop_start(loop_) < 0) {
            pa_threaded_mainloop_free(loop_);
            loop_ = nullptr;
        }
    }
    return loop_;
}

void ServerConnection::connect(std::vector<const Wave*> sounds) {
    pa_threaded_mainloop* const mainLoop = loop();
    if (!mainLoop)
        return;
    const LoopLock lock(mainLoop);
    sounds_ = std::move(sounds);
    startConnecting();
}

void ServerConnection::startConnecting() {
    if (link_ == Link::Connecting || link_ == Link::Uploading || link_ == Link::Ready)
        return;
    if (link_ == Link::Failed && Clock::now() - failedAt_ < kRetryAfter)
        return;
    dropContext();
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "BKS Numerilo");
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ID, "de.numerilo.Numerilo");
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, "de.numerilo.Numerilo");
    context_ = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop_), "BKS Numerilo",
                                            properties);
    pa_proplist_free(properties);
    link_ = Link::Connecting;
    if (!context_) {
        lose();
        return;
    }
    pa_context_set_state_callback(context_, &ServerConnection::onContextState, this);
    pa_context_set_subscribe_callback(context_, &ServerConnection::onEvent, this);
    // Never start a server of our own: without one, the program is silent.
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        lose();
        return;
    }
    timeout_ = pa_context_rttime_new(context_, pa_rtclock_now() + kConnectTimeoutUs,
                                     &ServerConnection::onTimeout, this);
}

void ServerConnection::dropContext() {
    if (timeout_) {
        pa_threaded_mainloop_get_api(loop_)->time_free(timeout_);
        timeout_ = nullptr;
    }
    if (!context_)
        return;
    pa_context_set_state_callback(context_, nullptr, nullptr);
    pa_context_set_subscribe_callback(context_, nullptr, nullptr);
    for (const auto& upload : uploads_) {
        pa_stream_set_state_callback(upload->stream, nullptr, nullptr);
        pa_stream_set_write_callback(upload->stream, nullptr, nullptr);
    }
    pa_context_disconnect(context_);
    for (const auto& upload : uploads_)
        pa_stream_unref(upload->stream);
    uploads_.clear();
    pa_context_unref(context_);
    context_ = nullptr;
    unanswered_.clear();
    newestInput_ = PA_INVALID_INDEX;
}

void ServerConnection::lose() {
    const bool wasUp = link_ == Link::Uploading || link_ == Link::Ready;
    if (timeout_) {
        pa_threaded_mainloop_get_api(loop_)->time_free(timeout_);
        timeout_ = nullptr;
    }
    link_ = wasUp ? Link::None : Link::Failed;
    failedAt_ = Clock::now();
    pending_.reset();
    newestPlaying_ = false;
    newestInput_ = PA_INVALID_INDEX;
    unanswered_.clear();
}

void ServerConnection::onContextState(pa_context* context, void* self) {
    auto* connection = static_cast<ServerConnection*>(self);
    if (context != connection->context_)
        return;
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY: {
        if (connection->timeout_) {
            pa_threaded_mainloop_get_api(connection->loop_)->time_free(connection->timeout_);
            connection->timeout_ = nullptr;
        }
        // The ends of our sounds come as the removal of the server's stream of them.
        if (pa_operation* op =
                pa_context_subscribe(context, PA_SUBSCRIPTION_MASK_SINK_INPUT, nullptr, nullptr))
            pa_operation_unref(op);
        connection->link_ = Link::Uploading;
        // A sound asked for meanwhile goes up first: it plays as soon as the server holds it.
        std::vector<const Wave*> order = connection->sounds_;
        if (const auto& pending = connection->pending_)
            std::stable_partition(order.begin(), order.end(),
                                  [&pending](const Wave* wave) { return wave == pending->wave; });
        for (const Wave* wave : order)
            connection->upload(*wave);
        if (connection->uploads_.empty())
            connection->uploadDone(nullptr);
        break;
    }
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        connection->lose();
        break;
    default:
        break;
    }
}

void ServerConnection::onTimeout(pa_mainloop_api* api, pa_time_event* event, const struct timeval*,
                                 void* self) {
    auto* connection = static_cast<ServerConnection*>(self);
    api->time_free(event);
    connection->timeout_ = nullptr;
    if (connection->link_ == Link::Connecting && connection->context_)
        pa_context_disconnect(connection->context_); // reported as terminated: lose()
    if (connection->link_ == Link::Connecting)
        connection->lose();
}

void ServerConnection::upload(const Wave& wave) {
    const pa_sample_spec format{PA_SAMPLE_S16NE, std::uint32_t(wave.sampleRate),
                                std::uint8_t(wave.channels)};
    const std::size_t bytes = wave.samples.size() * sizeof(std::int16_t);
    if (!pa_sample_spec_valid(&format) || bytes == 0)
        return;
    pa_stream* stream = pa_stream_new(context_, sampleName(wave).c_str(), &format, nullptr);
    if (!stream)
        return;
    auto& upload = uploads_.emplace_back(std::make_unique<Upload>(Upload{this, &wave, stream, 0}));
    pa_stream_set_state_callback(stream, &ServerConnection::onUploadState, upload.get());
    pa_stream_set_write_callback(stream, &ServerConnection::onUploadWrite, upload.get());
    if (pa_stream_connect_upload(stream, bytes) < 0)
        uploadDone(upload.get());
}

void ServerConnection::onUploadWrite(pa_stream* stream, std::size_t bytes, void* data) {
    auto* upload = static_cast<Upload*>(data);
    const auto* samples = reinterpret_cast<const char*>(upload->wave->samples.data());
    const std::size_t total = upload->wave->samples.size() * sizeof(std::int16_t);
    const std::size_t count = std::min(bytes, total - upload->written);
    if (count > 0 && pa_stream_write(stream, samples + upload->written, count, nullptr, 0,
                                     PA_SEEK_RELATIVE) == 0)
        upload->written += count;
    if (upload->written == total) {
        pa_stream_set_write_callback(stream, nullptr, nullptr);
        pa_stream_finish_upload(stream); // the stream ends once the server holds the sound
    }
}

void ServerConnection::onUploadState(pa_stream* stream, void* data) {
    const pa_stream_state_t state = pa_stream_get_state(stream);
    if (state == PA_STREAM_TERMINATED || state == PA_STREAM_FAILED) {
        auto* upload = static_cast<Upload*>(data);
        upload->connection->uploadDone(upload);
    }
}

void ServerConnection::uploadDone(Upload* upload) {
    const Wave* uploaded = upload ? upload->wave : nullptr;
    if (upload) {
        pa_stream_set_state_callback(upload->stream, nullptr, nullptr);
        pa_stream_set_write_callback(upload->stream, nullptr, nullptr);
        pa_stream_unref(upload->stream);
        std::erase_if(uploads_, [upload](const auto& u) { return u.get() == upload; });
    }
    if (link_ != Link::Uploading)
        return;
    if (uploads_.empty())
        link_ = Link::Ready;
    // The sound asked for meanwhile plays once the server holds it, not after all the others.
    if (pending_ && (link_ == Link::Ready || pending_->wave == uploaded)) {
        const Request request = *std::exchange(pending_, std::nullopt);
        if (Clock::now() - request.at < kLateAfter)
            send(*request.wave);
        else
            newestPlaying_ = false;
    }
}

void ServerConnection::play(const Wave& wave) {
    pa_threaded_mainloop* const mainLoop = loop();
    if (!mainLoop)
        return;
    const LoopLock lock(mainLoop);
    ++newest_;
    newestPlaying_ = true;
    playingUntil_ =
        Clock::now() + milliseconds(std::int64_t(wave.seconds() * 1000.0)) + kPlayingBound;
    if (link_ == Link::Ready) {
        send(wave);
        return;
    }
    stopNewest();
    pending_ = Request{&wave, Clock::now()};
    startConnecting();
    if (link_ == Link::Failed) { // a recent attempt failed: silence
        pending_.reset();
        newestPlaying_ = false;
    }
}

void ServerConnection::stopNewest() {
    if (newestInput_ == PA_INVALID_INDEX || !context_)
        return;
    if (pa_operation* op = pa_context_kill_sink_input(context_, newestInput_, nullptr, nullptr))
        pa_operation_unref(op);
    newestInput_ = PA_INVALID_INDEX;
}

void ServerConnection::send(const Wave& wave) {
    stopNewest(); // the newest sound wins
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "event");
    pa_proplist_sets(properties, PA_PROP_MEDIA_NAME, wave.name.c_str());
    pa_operation* op = pa_context_play_sample_with_proplist(context_, sampleName(wave).c_str(),
                                                            nullptr, PA_VOLUME_NORM, properties,
                                                            &ServerConnection::onPlayed, this);
    pa_proplist_free(properties);
    if (!op) {
        newestPlaying_ = false;
        return;
    }
    pa_operation_unref(op);
    unanswered_.push_back(newest_);
}

void ServerConnection::onPlayed(pa_context* context, std::uint32_t index, void* self) {
    auto* connection = static_cast<ServerConnection*>(self);
    if (connection->unanswered_.empty())
        return;
    const std::uint64_t number = connection->unanswered_.front();
    connection->unanswered_.pop_front();
    const bool newest = number == connection->newest_;
    if (index == PA_INVALID_INDEX) {
        if (newest)
            connection->newestPlaying_ = false;
        return;
    }
    ++connection->started_;
    if (newest) {
        connection->newestInput_ = index;
    } else if (pa_operation* op = pa_context_kill_sink_input(context, index, nullptr, nullptr)) {
        pa_operation_unref(op); // a newer sound was asked for meanwhile
    }
}

void ServerConnection::onEvent(pa_context*, pa_subscription_event_type_t type, std::uint32_t index,
                               void* self) {
    auto* connection = static_cast<ServerConnection*>(self);
    const bool removed = (type & PA_SUBSCRIPTION_EVENT_TYPE_MASK) == PA_SUBSCRIPTION_EVENT_REMOVE;
    if (removed && index != PA_INVALID_INDEX && index == connection->newestInput_) {
        connection->newestInput_ = PA_INVALID_INDEX;
        connection->newestPlaying_ = false;
    }
}

bool ServerConnection::playing() {
    pa_threaded_mainloop* const mainLoop = loop();
    if (!mainLoop)
        return false;
    const LoopLock lock(mainLoop);
    const Clock::time_point now = Clock::now();
    if (pending_ && now - pending_->at >= kLateAfter)
        return false; // still not connected: the sound will be dropped
    return newestPlaying_ && now < playingUntil_;
}

bool ServerConnection::connected() {
    pa_threaded_mainloop* const mainLoop = loop();
    if (!mainLoop)
        return false;
    const LoopLock lock(mainLoop);
    return link_ == Link::Uploading || link_ == Link::Ready;
}

int ServerConnection::started() {
    pa_threaded_mainloop* const mainLoop = loop();
    if (!mainLoop)
        return 0;
    const LoopLock lock(mainLoop);
    return started_;
}

void ServerConnection::close() {
    pa_threaded_mainloop* mainLoop = nullptr;
    {
        const std::lock_guard lock(setup_);
        closed_ = true; // from now on loop() gives nobody the loop
        mainLoop = loop_;
    }
    if (!mainLoop)
        return;
    {
        const LoopLock lock(mainLoop);
        dropContext();
        link_ = Link::None;
    }
    pa_threaded_mainloop_stop(mainLoop);
    pa_threaded_mainloop_free(mainLoop);
    const std::lock_guard lock(setup_);
    loop_ = nullptr;
}

// Decoded sounds by the resource's own name: each image is decoded once. The names are read
// once, too; the lock lets the program decode in the background while another thread asks.
class ModuleSoundDevice final : public SoundDevice {
public:
    const Wave* wave(std::string_view name) override {
        const std::lock_guard lock(mutex_);
        return decoded(name);
    }

    void decodeAll() override {
        const std::lock_guard lock(mutex_);
        for (const std::string& name : names())
            decoded(name);
    }

    void connect() override {
        std::vector<const Wave*> sounds;
        {
            const std::lock_guard lock(mutex_);
            for (const std::string& name : names()) {
                if (const Wave* wave = decoded(name))
                    sounds.push_back(wave);
            }
        }
        server_.connect(std::move(sounds));
    }

    void play(const Wave& wave) override { server_.play(wave); }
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

// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/audio/TVMpvAudio.h"

#include "platform/audio/IcyStream.h"
#include "platform/audio/TVMpvSound.h"
#include "platform/mpv/MpvCore.h"

#include <mpv/client.h>
#include <mpv/stream_cb.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <clocale>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <shared_mutex>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "core/TVTerminalText.h"
#include "core/TVTextBounds.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace aerolune::platform {

namespace {

namespace prop = mpv::prop;

enum ObserveId : std::uint64_t {
    kObserveMetadata = 1,
    kObserveIcyTitle,
    kObservePausedForCache,
    kObserveSampleRate,
    kObserveCacheDuration,  // only wakes the pre-buffer wait
    kObserveHeard,          // time-pos, while keeping: the titles follow it
    kObserveKeptAhead,      // demuxer-cache-duration while paused and keeping
};

// The stream protocol through which libmpv reads an ICY stream of ours.
constexpr const char* kIcyProtocol = "aeroluneicy";

// The hook that sees every address mpv is about to open (a nested playlist's
// entries too), and the property that names it there.
constexpr std::uint64_t kLoadHook = 1;
constexpr const char* kOpenFilename = "stream-open-filename";

thread_local int t_lastError = kErrOk;

// AEROLUNE_AUDIO_TRACE=1 copies libmpv's warnings and errors to stderr.
bool traceEnabled() {
    static const bool enabled = [] {
        const char* v = std::getenv("AEROLUNE_AUDIO_TRACE");
        return v && *v && std::strcmp(v, "0") != 0;
    }();
    return enabled;
}

bool setError(int code) {
    t_lastError = code;
    return code == kErrOk;
}

std::string lowerAscii(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

bool startsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

// Whether an address names this machine or a local network by its host: a
// numeric host that isLocal finds local, or "localhost". Names are not
// looked up.
bool namesLocalHost(std::string_view url, const LocalAddressCheck& isLocal) {
    const auto scheme = url.find("://");
    if (scheme == std::string_view::npos) return false;
    std::string_view host = url.substr(scheme + 3);
    host = host.substr(0, host.find_first_of("/?#"));
    if (const auto at = host.rfind('@'); at != std::string_view::npos) host = host.substr(at + 1);
    if (!host.empty() && host.front() == '[') {
        host = host.substr(1, host.find(']') - 1);
    } else if (const auto colon = host.find(':'); colon != std::string_view::npos) {
        host = host.substr(0, colon);
    }
    const std::string name = lowerAscii(std::string(host));
    if (name == "localhost" || name.ends_with(".localhost")) return true;
    const bool numeric = name.find_first_not_of("0123456789.") == std::string::npos ||
                         name.find(':') != std::string::npos;
    return !name.empty() && numeric && (isLocal ? isLocal(name) : IsLocalAddress(name));
}

// The channel type code for what mpv decoded.
std::uint32_t channelTypeFor(const std::string& codec, const std::string& format,
                             const std::string& sampleFormat) {
    const bool asf = format.find("asf") != std::string::npos;
    if (codec == "mp3" || codec == "mp3float") return asf ? kCtypeWmaMp3 : kCtypeMp3;
    if (codec == "mp2" || codec == "mp2float") return kCtypeMp2;
    if (codec == "mp1" || codec == "mp1float") return kCtypeMp1;
    if (startsWith(codec, "wma")) return kCtypeWma;
    if (codec == "vorbis" || (codec == "opus" && format == "ogg")) return kCtypeOgg;
    if (codec == "opus") return kCtypeOpus;
    if (codec == "aac" || codec == "aac_latm" || codec == "aac_fixed") return kCtypeAac;
    if (codec == "flac") return kCtypeFlac;
    if (startsWith(codec, "pcm_")) {
        if (format.find("aiff") != std::string::npos) return kCtypeAiff;
        return startsWith(sampleFormat, "float") || startsWith(codec, "pcm_f") ? kCtypeWavFloat
                                                                               : kCtypeWavPcm;
    }
    return 0;  // unknown
}

// Streams whose metadata is the song's tags: Vorbis comments (a new set per
// Ogg chain), and HLS, whose segments' ID3 tags libmpv reports as it reads
// them (ahead of what plays; a short song may be passed over).
bool hasSongTags(const std::string& codec, const std::string& format) {
    return codec == "vorbis" || codec == "opus" || codec == "flac" || format == "hls";
}

using Entries = std::vector<std::pair<std::string, std::string>>;

// A private tag (an ID3 PRIV frame, binary data for other programs) larger
// than this is no station's: a stream that sends one is not played on. Texts
// are cut to the title bound instead.
constexpr std::size_t kMaxTagValueBytes = 64 * 1024;
// A stream whose tags change more often than this per second of sound (after
// a first few) is tags with some sound, not a station.
constexpr double kMaxTagChangesPerSecond = 4;
constexpr std::uint64_t kTagChangesAllowed = 32;

// The HLS demuxer reads the ID3 tags of a segment of up to 1 MiB (or the
// segment's size) itself; a larger one it says is too large and hands on to
// the segment's decoder, which reads it whole, with no bound on its frames:
// libmpv copies a 50 MB PRIV frame several times over (over a gigabyte), and
// 100,000 tiny frames keep a core busy for minutes. A
// stream it says so of is given up from that line, while its tag is still
// being read.
bool hlsTagTooLarge(const char* logText) {
    return std::strstr(logText, "Too large HLS ID3 tag") != nullptr;
}

// What is kept of a metadata entry libmpv hands over: its name and value cut
// to the title bound; nothing of the private frames of ID3 tags (binary data
// for other programs, which the decoder gives as escaped text, four bytes a
// byte).
bool isPrivateTag(std::string_view key) {
    return lowerAscii(std::string(key.substr(0, 11))) == "id3v2_priv.";
}
std::optional<std::pair<std::string, std::string>> keptEntry(const char* name, const char* value) {
    const std::string_view key(name);
    if (isPrivateTag(key)) return std::nullopt;
    const std::size_t n = ::strnlen(value, 4 * kMaxTitleChars + 1);
    return std::pair{CapTitle(key), CapTitle(std::string_view(value, n))};
}

// The comments of the chain now playing from mpv's metadata after a change.
// For some codecs libmpv appends a new chain's value to the previous one with
// a ";" ("Song 1;Song 2"); then only what was appended belongs to this chain,
// and a key that did not grow is not in it.
Entries chainComments(const Entries& before, const Entries& now) {
    Entries grown;
    for (const auto& [name, value] : now)
        for (const auto& [oldName, oldValue] : before)
            if (oldName == name && value.size() > oldValue.size() + 1 &&
                value.compare(0, oldValue.size(), oldValue) == 0 && value[oldValue.size()] == ';')
                grown.emplace_back(name, value.substr(oldValue.size() + 1));
    return grown.empty() ? now : grown;
}

std::uint32_t resolutionOf(const std::string& codec) {
    // Only uncompressed sources have a sample resolution.
    if (!startsWith(codec, "pcm_")) return 0;
    for (const char* bits : {"8", "16", "24", "32", "64"})
        if (codec.find(bits) != std::string::npos)
            return static_cast<std::uint32_t>(std::atoi(bits));
    return 0;
}

// A stream opened is first given its connection (beginIcy), then its mpv
// handle (attach), so that the server's answer is awaited while the handle
// is set up.
class MpvStream {
  public:
    MpvStream(StreamHandle handle, std::shared_ptr<mpv::EventPump> pump)
        : m_handle(handle), m_pump(std::move(pump)) {}
    ~MpvStream() { shutdown(); }

    StreamHandle handle() const { return m_handle; }
    // The handle, for setting it up before its events start.
    mpv_handle* raw() const { return m_mpv; }

    // Takes the stream's mpv handle; false without one or after shutdown.
    bool attach(std::unique_ptr<mpv::Handle> mpv) {
        if (!mpv) return false;
        {
            std::lock_guard lock(m_mutex);
            if (m_shutdown) return false;
        }
        std::unique_lock guard(m_handleGuard);
        m_owner = std::move(mpv);
        m_mpv = m_owner->get();
        return true;
    }

    // The backend's pump drains this handle's events from now on.
    void startEvents() {
        m_pumpEntry = m_pump->Add(m_mpv, [this](const mpv_event& event) { handleEvent(event); });
    }

    // Waits until the stream is ready to play or failed; the error code.
    int waitOpened(std::chrono::milliseconds timeout) {
        std::unique_lock lock(m_mutex);
        const bool done = m_cv.wait_for(lock, timeout, [this] {
            return m_cancelled || m_failed || m_ended || (m_loaded && m_sampleRate > 0) ||
                   m_noAudio;
        });
        if (!done) return kErrTimeout;
        if (m_cancelled) return kErrFileOpen;
        if (m_failed || m_ended) return m_error ? m_error : kErrFileOpen;
        if (m_noAudio) return kErrFileForm;
        return kErrOk;
    }

    // Reads a property under the handle guard; false when freed or unavailable.
    template <class T>
    bool get(const char* name, mpv_format format, T& out) {
        std::shared_lock guard(m_handleGuard);
        if (!m_mpv) return false;
        return mpv_get_property(m_mpv, name, format, &out) >= 0;
    }
    std::string getString(const char* name) {
        std::shared_lock guard(m_handleGuard);
        if (!m_mpv) return {};
        char* s = mpv_get_property_string(m_mpv, name);
        std::string out = s ? s : "";
        mpv_free(s);
        return out;
    }
    bool command(const char** args) {
        std::shared_lock guard(m_handleGuard);
        return m_mpv && mpv_command(m_mpv, args) >= 0;
    }
    // Runs f with the handle while it cannot be destroyed; false when freed.
    bool withHandle(const std::function<void(mpv_handle*)>& f) {
        std::shared_lock guard(m_handleGuard);
        if (!m_mpv) return false;
        f(m_mpv);
        return true;
    }
    bool setFlag(const char* name, bool value) {
        std::shared_lock guard(m_handleGuard);
        if (!m_mpv) return false;
        int flag = value ? 1 : 0;
        return mpv_set_property(m_mpv, name, MPV_FORMAT_FLAG, &flag) >= 0;
    }
    bool setDouble(const char* name, double value) {
        std::shared_lock guard(m_handleGuard);
        if (!m_mpv) return false;
        return mpv_set_property(m_mpv, name, MPV_FORMAT_DOUBLE, &value) >= 0;
    }

    std::uint32_t addSync(std::uint32_t type, SyncProc proc) {
        std::lock_guard lock(m_mutex);
        m_syncs.push_back({type, std::move(proc)});
        return static_cast<std::uint32_t>(m_syncs.size());
    }

    // Grows with every event of the handle that may change what the buffer
    // positions read (property changes, the end of the file).
    std::uint64_t changes() {
        std::lock_guard lock(m_mutex);
        return m_changes;
    }
    // Waits until changes() differs from seen, at most timeout; at once
    // after shutdown.
    void waitChange(std::uint64_t seen, std::chrono::milliseconds timeout) {
        std::unique_lock lock(m_mutex);
        m_cv.wait_for(lock, timeout, [&] { return m_shutdown || m_changes != seen; });
    }

    // Ends a waitOpened or connectIcy in progress (the stream is given up).
    void cancel() {
        std::shared_ptr<IcyConnection> icy;
        {
            std::lock_guard lock(m_mutex);
            m_cancelled = true;
            icy = m_icy;
            m_cv.notify_all();
        }
        if (icy) icy->Cancel();
    }

    // Playback starts; `bytesPerSecond`: the stream's rate.
    void markStarted(double bytesPerSecond) {
        std::shared_ptr<IcyConnection> icy;
        {
            std::lock_guard lock(m_mutex);
            m_started = true;
            // The engine reads the title in effect now from the tags.
            m_heardComments = m_comments;
            if (!m_marks.empty()) m_firedSeq = m_furthestSeq = m_marks.back().seq;
            icy = m_icy;
        }
        // In play the demuxer holds seconds ahead (the pre-buffer): the
        // stream is read a quarter of a second at a time, not for every
        // packet, which would wake the reader and the demuxer tens of times
        // a second.
        if (icy) icy->WakeFor(static_cast<std::size_t>(bytesPerSecond / 4));
        // The cache's length only mattered for the wait before playback; in
        // play its changes would wake the pump several times a second.
        std::shared_lock guard(m_handleGuard);
        if (m_mpv) mpv_unobserve_property(m_mpv, kObserveCacheDuration);
    }

    std::uint32_t activeState() {
        std::lock_guard lock(m_mutex);
        if (m_ended || m_failed) return kActiveStopped;
        if (!m_started) return kActivePaused;
        return m_pausedForCache ? kActiveStalled : kActivePlaying;
    }

    // The demuxer has read the end of the stream (or the stream itself ended).
    bool downloadEnded() {
        {
            std::lock_guard lock(m_mutex);
            if (m_ended || m_failed) return true;
        }
        std::shared_lock guard(m_handleGuard);
        if (!m_mpv) return true;
        mpv_node node{};
        if (mpv_get_property(m_mpv, prop::kDemuxerCacheState, MPV_FORMAT_NODE, &node) < 0)
            return false;
        bool eof = false;
        if (node.format == MPV_FORMAT_NODE_MAP)
            for (int i = 0; i < node.u.list->num; ++i)
                if (std::strcmp(node.u.list->keys[i], "eof") == 0 &&
                    node.u.list->values[i].format == MPV_FORMAT_FLAG)
                    eof = node.u.list->values[i].u.flag != 0;
        mpv_free_node_contents(&node);
        return eof;
    }

    // Metadata entries (name, value) in mpv's order, then an ICY stream's
    // headers when it is read by us.
    Entries metadata() {
        std::lock_guard lock(m_mutex);
        Entries all = m_metadata;
        all.insert(all.end(), m_icyHeaders.begin(), m_icyHeaders.end());
        return all;
    }
    // The per-file options libmpv gets for a stream read by us. libmpv takes
    // an audio type the server names as a hint and accepts a weaker format
    // guess; it cannot see the type through our protocol, so it is told.
    std::string openOptions() {
        static const char* const kKnownTypes[] = {"audio/mpeg",   "audio/aac",       "audio/aacp",
                                                  "audio/ogg",    "application/ogg", "audio/flac",
                                                  "audio/x-flac", "audio/opus",      "audio/webm"};
        std::lock_guard lock(m_mutex);
        const std::string type = m_contentType.substr(0, m_contentType.find(';'));
        for (const char* known : kKnownTypes)
            if (type == known) return "demuxer-lavf-probescore=25,demuxer-lavf-analyzeduration=0.5";
        return {};
    }
    // The last metadata text of an ICY stream read by us, as the server sent it.
    std::optional<std::string> icyText() {
        std::lock_guard lock(m_mutex);
        return m_icyText;
    }

    // Asks an http(s) address for its stream, to be read by us when it
    // answers with audio; finishIcy waits for the answer.
    void beginIcy(const std::string& url, std::chrono::milliseconds timeout,
                  const MpvBackendOptions& options) {
        auto icy = std::make_shared<IcyConnection>(
            url, timeout, options.tlsCaFile, [this](const std::string& text) { icyMetadata(text); },
            options.isLocalAddress);
        {
            std::lock_guard lock(m_mutex);
            m_isLocal = options.isLocalAddress;
            if (m_cancelled || m_shutdown) return;
            m_icy = icy;
        }
        icy->Start();
    }
    // What the address of beginIcy answered: Ours means libmpv is to open
    // kIcyProtocol, Libmpv the address itself.
    IcyConnection::Outcome finishIcy() {
        std::shared_ptr<IcyConnection> icy;
        {
            std::lock_guard lock(m_mutex);
            icy = m_icy;
        }
        if (!icy) return IcyConnection::Outcome::Cancelled;
        const auto outcome = icy->Connect();
        if (outcome == IcyConnection::Outcome::Ours) {
            std::lock_guard lock(m_mutex);
            m_icyHeaders = icy->Headers();
            m_contentType = icy->ContentType();
            return outcome;
        }
        icy->Stop();
        std::lock_guard lock(m_mutex);
        m_icy.reset();
        // libmpv opens a playlist from a public server itself: its entries
        // may not lead to a local address either.
        m_publicStart = outcome == IcyConnection::Outcome::Libmpv && icy->StartedOnPublicAddress();
        return outcome;
    }

    // Whether a stream read by us ended because its server went silent.
    bool icyEndedSilent() {
        std::lock_guard lock(m_mutex);
        return m_icy && m_icy->EndedSilent();
    }

    // libmpv opens kIcyProtocol: the stream reads the connection's audio.
    static int openIcyStream(void* self, char*, mpv_stream_cb_info* info) {
        std::shared_ptr<IcyConnection> icy;
        {
            auto* s = static_cast<MpvStream*>(self);
            std::lock_guard lock(s->m_mutex);
            icy = s->m_icy;
        }
        if (!icy) return MPV_ERROR_LOADING_FAILED;
        // libmpv may cancel from its core thread while the demuxer thread
        // closes, so the cookie lives as long as this stream (past the
        // handle's end, when no callback can come) and close only lets go of
        // the connection. Reads and the close come from the one demuxer thread.
        auto held = std::make_unique<IcyCookie>();
        held->icy = std::move(icy);
        info->cookie = held.get();
        {
            auto* s = static_cast<MpvStream*>(self);
            std::lock_guard lock(s->m_mutex);
            s->m_icyCookies.push_back(std::move(held));
        }
        info->read_fn = [](void* cookie, char* buf, std::uint64_t size) -> std::int64_t {
            IcyConnection* c = static_cast<IcyCookie*>(cookie)->icy.get();
            return c ? c->Read(buf, size) : -1;
        };
        info->seek_fn = nullptr;
        info->size_fn = nullptr;
        info->close_fn = [](void* cookie) {
            auto* c = static_cast<IcyCookie*>(cookie);
            std::shared_ptr<IcyConnection> gone;
            std::lock_guard lock(c->mutex);
            gone.swap(c->icy);
        };
        info->cancel_fn = [](void* cookie) {
            auto* c = static_cast<IcyCookie*>(cookie);
            std::lock_guard lock(c->mutex);
            if (c->icy) c->icy->Cancel();
        };
        return 0;
    }
    std::optional<std::string> icyTitle() {
        std::lock_guard lock(m_mutex);
        return m_icyTitle;
    }
    // The Vorbis comments of the chain now playing (none for other codecs);
    // while keeping, of the chain being heard.
    Entries comments() {
        std::lock_guard lock(m_mutex);
        return m_keep.seconds > 0 && m_started ? m_heardComments : m_comments;
    }

    // ---- keeping what was heard (pause and rewind) ----

    // Sets the cache up to keep `policy.seconds` of a stream of about
    // `byteRate` bytes a second; before the stream is loaded. The forward
    // cache holds the whole window (it fills while paused) and lends what it
    // does not use to the back buffer, so the two together stay within it.
    void setKeep(const KeepPolicy& policy, double byteRate) {
        if (policy.seconds == 0) return;
        // libmpv counts each packet's bookkeeping too (for the small frames
        // of an MP3 stream more than the audio itself): the window's seconds
        // bound what is kept first, these bytes only as a last resort.
        std::uint64_t bytes = static_cast<std::uint64_t>(policy.seconds * byteRate);
        if (policy.maxBytes) bytes = std::min(bytes, policy.maxBytes);
        const bool onDisk = bytes > policy.memoryBytes && !policy.diskFolder.empty();
        bytes = std::max<std::uint64_t>(bytes * 3, 256 * 1024);
        {
            std::lock_guard lock(m_mutex);
            m_keep = policy;
            m_keepBytes = bytes;
            m_byteRate = byteRate;
            m_onDisk = onDisk;
            // A title that came with the answer is the stream's first.
            if (m_marks.empty() && m_icyText)
                pushMarkLocked(Mark{0, kTagMeta, *m_icyText, {}, 0, -1});
        }
        std::shared_lock guard(m_handleGuard);
        if (!m_mpv) return;
        const std::string forward = std::to_string(bytes);
        const std::string back = std::to_string(std::max<std::uint64_t>(bytes / 64, 64 * 1024));
        mpv_set_property_string(m_mpv, "demuxer-max-bytes", forward.c_str());
        mpv_set_property_string(m_mpv, "demuxer-max-back-bytes", back.c_str());
        mpv_set_property_string(m_mpv, "demuxer-donate-buffer", "yes");
        mpv_set_property_string(m_mpv, "demuxer-seekable-cache", "yes");
        mpv_set_property_string(m_mpv, "force-seekable", "yes");
        if (onDisk) {
            // libmpv unlinks its cache file as soon as it is made: it is gone
            // when the stream ends, even after a crash.
            mpv_set_property_string(m_mpv, "cache-dir", policy.diskFolder.c_str());
            mpv_set_property_string(m_mpv, "cache-on-disk", "yes");
        }
        mpv_observe_property(m_mpv, kObserveHeard, prop::kTimePos, MPV_FORMAT_DOUBLE);
    }
    bool keeping() {
        std::lock_guard lock(m_mutex);
        return m_keep.seconds > 0;
    }
    // The stream's measured rate, once it plays (title marks of an ICY
    // stream are placed by their byte offset).
    void setByteRate(double rate) {
        std::lock_guard lock(m_mutex);
        if (rate > 0) m_byteRate = rate;
    }

    bool pause(bool paused) {
        {
            std::lock_guard lock(m_mutex);
            if (m_keep.seconds == 0 || !m_started || m_ended) return false;
            m_userPaused = paused;
        }
        std::shared_lock guard(m_handleGuard);
        if (!m_mpv) return false;
        // While paused the growth of what lies ahead is watched (keepWithinBound).
        if (paused)
            mpv_observe_property(m_mpv, kObserveKeptAhead, prop::kCacheDuration, MPV_FORMAT_DOUBLE);
        else
            mpv_unobserve_property(m_mpv, kObserveKeptAhead);
        int flag = paused ? 1 : 0;
        return mpv_set_property(m_mpv, prop::kPause, MPV_FORMAT_FLAG, &flag) >= 0;
    }

    bool seekTo(double time) {
        const auto range = keptRange();
        if (!range) return false;
        // Live is a little behind the newest packet, so that playback does
        // not wait for the next one.
        const double liveEdge = std::max(range->oldest, range->live - 1.0);
        const double target = std::clamp(time, range->oldest, liveEdge);
        const std::string where = std::to_string(target);
        // Exact: what is heard starts at the moment asked for.
        const char* cmd[] = {"seek", where.c_str(), "absolute+exact", nullptr};
        std::shared_lock guard(m_handleGuard);
        return m_mpv && mpv_command(m_mpv, cmd) >= 0;
    }

    std::optional<KeptRange> keptRange() {
        KeptRange range;
        double seconds = 0;
        {
            std::lock_guard lock(m_mutex);
            if (m_keep.seconds == 0 || !m_started) return std::nullopt;
            range.paused = m_userPaused;
            range.skipped = m_skipped;
            seconds = m_keep.seconds;
            range.onDisk = m_onDisk;
            range.titleReheard = m_reheard;
        }
        std::shared_lock guard(m_handleGuard);
        if (!m_mpv) return std::nullopt;
        mpv_get_property(m_mpv, prop::kTimePos, MPV_FORMAT_DOUBLE, &range.heard);
        mpv::CacheState state;
        if (!mpv::ReadCacheState(m_mpv, state)) return std::nullopt;
        readCacheState(state, range);
        // What is offered is the window (the cache may hold a little more).
        range.oldest = std::max(range.oldest, std::min(range.heard, range.live - seconds));
        range.heard = std::clamp(range.heard, range.oldest, std::max(range.oldest, range.live));
        return range;
    }

    std::vector<TitleMark> titleMarks() {
        const auto range = keptRange();
        std::lock_guard lock(m_mutex);
        std::vector<TitleMark> out;
        for (const Mark& m : m_marks) {
            TitleMark t{markTime(m), m.type, m.type == kTagOgg ? commentList(m.comments) : m.text};
            if (range && t.time <= range->oldest && !out.empty()) out.clear();
            out.push_back(std::move(t));
        }
        if (range && !out.empty()) out.front().time = std::max(out.front().time, range->oldest);
        return out;
    }

    bool dumpRange(double from, double to, const std::string& file) {
        const auto range = keptRange();
        if (!range || to <= from || to < range->oldest || from > range->live) return false;
        // libmpv keeps the mode of a file that exists: made first, for the user only.
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0) return false;
        ::fchmod(fd, 0600);
        ::close(fd);
        const std::string a = std::to_string(from), b = std::to_string(to);
        const char* cmd[] = {"dump-cache", a.c_str(), b.c_str(), file.c_str(), nullptr};
        std::shared_lock guard(m_handleGuard);
        return m_mpv && mpv_command(m_mpv, cmd) >= 0;
    }

    void shutdown() {
        {
            std::lock_guard lock(m_mutex);
            if (m_shutdown) return;
            m_shutdown = true;
            m_cv.notify_all();
        }
        // No event of this handle is handled after this (freed from its own
        // callback, the drain in progress ends when the callback returns).
        m_pump->Remove(m_pumpEntry);
        {
            std::unique_lock guard(m_handleGuard);
            m_owner.reset();
            m_mpv = nullptr;
        }
        // After this no metadata handler runs.
        std::shared_ptr<IcyConnection> icy;
        {
            std::lock_guard lock(m_mutex);
            icy = std::move(m_icy);
        }
        if (icy) icy->Stop();
    }

  private:
    struct Sync {
        std::uint32_t type;
        SyncProc proc;
    };

    // A chain's comments as a kTagOgg list ("KEY=value" lines, zero-terminated).
    static std::string commentList(const Entries& comments) {
        std::string list;
        for (const auto& [name, value] : comments) list += name + "=" + value + '\0';
        return list + '\0';
    }

    // ---- keeping: title marks and the bound while paused ----
    struct Mark {
        std::uint64_t seq;
        std::uint32_t type;
        std::string text;         // kTagMeta: the metadata text
        Entries comments;         // kTagOgg: the chain's comments
        double time = 0;          // a stream time, or
        std::int64_t bytes = -1;  // an ICY stream's audio offset (>= 0)
    };
    double markTime(const Mark& m) const {
        return m.bytes >= 0 ? static_cast<double>(m.bytes) / m_byteRate : m.time;
    }
    void pushMarkLocked(Mark m) {
        m.seq = ++m_markSeq;
        // The first title is the one of the stream's beginning.
        if (m_marks.empty()) m.time = 0, m.bytes = -1;
        m_marks.push_back(std::move(m));
        pruneMarksLocked();
    }
    void addIcyMarkLocked(const std::string& text) {
        Mark m{0, kTagMeta, text, {}, 0, -1};
        if (m_icy) m.bytes = static_cast<std::int64_t>(m_icy->MetaOffset());
        pushMarkLocked(std::move(m));
    }
    // New comments of a stream that is being kept: a mark where playback
    // is. libmpv applies a chain's comments as its packets are read for
    // playback (after a seek too), so they are told at once, as without
    // keeping; false.
    bool markComments() {
        double heard = 0;
        if (!keeping()) return false;
        get(prop::kTimePos, MPV_FORMAT_DOUBLE, heard);
        std::lock_guard lock(m_mutex);
        pushMarkLocked(Mark{0, kTagOgg, {}, m_comments, std::max(heard, 0.0), -1});
        m_heardComments = m_comments;
        return false;
    }
    // Marks older than what the window can hold are dropped, but the one in
    // effect at its oldest moment.
    void pruneMarksLocked() {
        if (m_marks.size() < 2) return;
        const double newest = markTime(m_marks.back());
        const double horizon = newest - 2.0 * m_keep.seconds - 60;
        while (m_marks.size() > 1 && markTime(m_marks[1]) < horizon) m_marks.pop_front();
        while (m_marks.size() > 512) m_marks.pop_front();
    }
    // Playback is at `heard`: the mark in effect there is told once.
    void heardAt(double heard) {
        const Mark* due = nullptr;
        std::unique_lock lock(m_mutex);
        if (!m_started || m_shutdown) return;
        for (const Mark& m : m_marks)
            if (markTime(m) <= heard + 0.05 || !due)
                due = &m;
            else
                break;
        if (!due || due->seq == m_firedSeq) return;
        m_firedSeq = due->seq;
        m_reheard = due->seq <= m_furthestSeq;
        m_furthestSeq = std::max(m_furthestSeq, due->seq);
        const std::uint32_t type = due->type;
        const std::string text = due->text;
        if (type == kTagOgg) m_heardComments = due->comments;
        lock.unlock();
        if (type == kTagOgg)
            fire(kSyncOggChange, nullptr);
        else
            fire(kSyncMeta, text.c_str());
    }
    // Paused longer than what can be kept: what is heard moves on with the
    // oldest kept moment, so the connection never backs up and the cache
    // stays within its bound.
    void keepWithinBound() {
        double ahead = 0;
        std::int64_t aheadBytes = 0;
        std::uint32_t seconds;
        std::uint64_t bound;
        {
            std::lock_guard lock(m_mutex);
            if (!m_userPaused || m_shutdown) return;
            seconds = m_keep.seconds;
            bound = m_keepBytes;
        }
        get(prop::kCacheDuration, MPV_FORMAT_DOUBLE, ahead);
        {
            mpv::CacheState state;
            std::shared_lock guard(m_handleGuard);
            if (mpv::ReadCacheState(m_mpv, state)) aheadBytes = state.forwardBytes;
        }
        const bool full = ahead >= seconds * 0.97 ||
                          static_cast<double>(aheadBytes) >= static_cast<double>(bound) * 0.97;
        if (!full) return;
        const double step = std::max(1.0, seconds * 0.25);
        {
            std::lock_guard lock(m_mutex);
            m_skipped += step;
        }
        const std::string by = std::to_string(step);
        const char* cmd[] = {"seek", by.c_str(), "relative", nullptr};
        std::shared_lock guard(m_handleGuard);
        if (m_mpv) mpv_command_async(m_mpv, 0, cmd);
    }
    // libmpv's bytes per second of this stream, bookkeeping included, are
    // measured as it plays; the cache's bound follows, so that it holds the
    // window's seconds and no more (small frames cost more than large ones).
    void tuneBound(double heard) {
        double byteRate;
        std::uint32_t seconds;
        {
            std::lock_guard lock(m_mutex);
            if (m_keep.seconds == 0 || heard < m_nextTune) return;
            m_nextTune = heard + 20;
            byteRate = m_byteRate;
            seconds = m_keep.seconds;
        }
        mpv::CacheState state;
        {
            std::shared_lock guard(m_handleGuard);
            if (!mpv::ReadCacheState(m_mpv, state)) return;
        }
        KeptRange range;
        range.heard = heard;
        readCacheState(state, range);
        const std::int64_t total = state.totalBytes;
        const double kept = range.live - range.oldest;
        if (kept < 15 || total <= 0) return;
        const double ratio = std::max(1.0, static_cast<double>(total) / (kept * byteRate));
        const auto bytes = static_cast<std::uint64_t>(seconds * byteRate * ratio * 1.1) + 65536;
        {
            std::lock_guard lock(m_mutex);
            const double old = static_cast<double>(m_keepBytes);
            if (std::fabs(static_cast<double>(bytes) - old) < old * 0.1) return;
            m_keepBytes = bytes;
        }
        const std::string forward = std::to_string(bytes);
        const std::string back = std::to_string(std::max<std::uint64_t>(bytes / 64, 64 * 1024));
        std::shared_lock guard(m_handleGuard);
        if (!m_mpv) return;
        mpv_set_property_string(m_mpv, "demuxer-max-bytes", forward.c_str());
        mpv_set_property_string(m_mpv, "demuxer-max-back-bytes", back.c_str());
    }
    // The kept range from demuxer-cache-state: the seekable range that holds
    // what is heard (else the newest one) and the newest packet's time.
    static void readCacheState(const mpv::CacheState& state, KeptRange& range) {
        std::tie(range.oldest, range.live) = state.RangeOf(range.heard);
        range.ended = state.eof;
    }

    void fire(std::uint32_t type, const char* data) {
        std::vector<SyncProc> procs;
        {
            std::lock_guard lock(m_mutex);
            if (m_shutdown) return;
            for (const Sync& s : m_syncs)
                if (s.type == type) procs.push_back(s.proc);
        }
        std::uint32_t n = 0;
        for (const SyncProc& p : procs) p(++n, m_handle, data);
    }

    int classifyFailure(int mpvError) {
        std::vector<std::string> log;
        {
            std::lock_guard lock(m_mutex);
            log = m_log.Lines();
        }
        switch (mpv::ClassifyFailure(mpvError, log).kind) {
            case mpv::FailureKind::TimedOut:
                return kErrTimeout;
            case mpv::FailureKind::Refused:
            case mpv::FailureKind::NotFound:
            case mpv::FailureKind::Other:
                return kErrFileOpen;
            case mpv::FailureKind::UnknownFormat:
            case mpv::FailureKind::NothingToPlay:
                return kErrFileForm;
            case mpv::FailureKind::NoAudioOutput:
                return kErrDevice;
        }
        return kErrFileOpen;
    }

    void handleEvent(const mpv_event& event) {
        if (event.event_id == MPV_EVENT_PROPERTY_CHANGE || event.event_id == MPV_EVENT_END_FILE ||
            event.event_id == MPV_EVENT_FILE_LOADED) {
            std::lock_guard lock(m_mutex);
            ++m_changes;
            m_cv.notify_all();
        }
        switch (event.event_id) {
            case MPV_EVENT_LOG_MESSAGE: {
                auto* msg = static_cast<mpv_event_log_message*>(event.data);
                if (traceEnabled())
                    // Stream texts (titles, addresses) appear in libmpv's lines.
                    std::fprintf(stderr, "[mpv %s] %s: %s", msg->level, msg->prefix,
                                 TerminalSafe(msg->text, true).c_str());
                {
                    std::lock_guard lock(m_mutex);
                    m_log.Add(event);
                }
                if (hlsTagTooLarge(msg->text)) giveUp("an ID3 tag over 1 MiB");
                break;
            }
            case MPV_EVENT_FILE_LOADED: {
                std::int64_t track = 0;
                const bool hasAudio = get(prop::kAudioTrack, MPV_FORMAT_INT64, track);
                std::lock_guard lock(m_mutex);
                m_loaded = true;
                if (!hasAudio) m_noAudio = true;
                m_cv.notify_all();
                break;
            }
            case MPV_EVENT_END_FILE: {
                auto* end = static_cast<mpv_event_end_file*>(event.data);
                if (end->reason == MPV_END_FILE_REASON_REDIRECT) break;  // a playlist: next entry
                const int error =
                    end->reason == MPV_END_FILE_REASON_ERROR ? classifyFailure(end->error) : kErrOk;
                bool started;
                {
                    std::lock_guard lock(m_mutex);
                    m_ended = true;
                    if (!m_loaded || m_sampleRate == 0) m_failed = true;
                    if (!m_stoppedByUs)  // handleLoad or giveUp ended it (m_error says why)
                        m_error = error ? error : (m_failed ? kErrFileForm : kErrOk);
                    started = m_started;
                    m_cv.notify_all();
                }
                if (started) fire(kSyncStall, nullptr);  // the channel has stopped
                break;
            }
            case MPV_EVENT_PROPERTY_CHANGE:
                handleProperty(event.reply_userdata,
                               *static_cast<const mpv_event_property*>(event.data));
                break;
            case MPV_EVENT_HOOK:
                if (event.reply_userdata == kLoadHook)
                    handleLoad(static_cast<const mpv_event_hook*>(event.data)->id);
                break;
            default:
                break;
        }
    }

    // Counts a change of the tags; true when the stream is given up for them
    // (a tag too large to be a title, or more tag changes than the sound
    // played can hold: tags with some sound, not a station).
    bool tagsOutweighSound(bool oversized) {
        double played = 0;
        get(prop::kTimePos, MPV_FORMAT_DOUBLE, played);
        bool tooMany;
        {
            std::lock_guard lock(m_mutex);
            ++m_tagChanges;
            tooMany =
                m_tagChanges > kTagChangesAllowed &&
                static_cast<double>(m_tagChanges) > kMaxTagChangesPerSecond * std::max(played, 0.0);
        }
        if (!oversized && !tooMany) return hasEnded();
        giveUp(oversized ? "a tag over 64 KiB" : "more tags than sound");
        return true;
    }
    bool hasEnded() {
        std::lock_guard lock(m_mutex);
        return m_ended;
    }
    // Ends the stream as one that is not audio; the decoder stops reading it
    // and the end of the file tells a playing channel it stopped.
    void giveUp(const char* why) {
        {
            std::lock_guard lock(m_mutex);
            if (m_ended) return;
            m_failed = m_ended = true;
            m_error = kErrFileForm;
            m_stoppedByUs = true;
            m_cv.notify_all();
        }
        if (traceEnabled()) std::fprintf(stderr, "[aerolune] stream given up: %s\n", why);
        std::shared_lock guard(m_handleGuard);
        if (m_mpv) {
            const char* stop[] = {"stop", nullptr};
            mpv_command_async(m_mpv, 0, stop);
        }
    }

    // A new metadata text of an ICY stream read by us (its libcurl thread).
    void icyMetadata(const std::string& text) {
        bool started, keeping;
        {
            std::lock_guard lock(m_mutex);
            if (m_shutdown) return;
            m_icyText = text;
            started = m_started;
            keeping = m_keep.seconds > 0;
            if (keeping) addIcyMarkLocked(text);
        }
        // Texts before playback are read by the engine from the tag text;
        // while keeping, the title is told when it is heard (heardAt).
        if (started && !keeping) fire(kSyncMeta, text.c_str());
    }

    // An address is about to be opened: the first, or an entry of a playlist
    // it led to. A playlist that leads back to itself or nests deeper than
    // kMaxPlaylistNesting ends the stream here, before another request.
    // An entry that leads from a public server to a local address ends it
    // too (refused like the stream reader's redirects).
    void handleLoad(std::uint64_t hookId) {
        const std::string address = getString(kOpenFilename);
        bool end;
        {
            std::lock_guard lock(m_mutex);
            const bool tooDeep = ++m_loads > 1 + kMaxPlaylistNesting;
            const bool local = m_publicStart && namesLocalHost(address, m_isLocal);
            end = tooDeep || local;
            if (end) {
                m_failed = m_ended = true;
                m_error = tooDeep ? kErrPlaylistNesting : kErrFileOpen;
                m_stoppedByUs = true;
                m_cv.notify_all();
            }
        }
        std::shared_lock guard(m_handleGuard);
        if (!m_mpv) return;
        if (end) {
            const char* stop[] = {"stop", nullptr};
            mpv_command_async(m_mpv, 0, stop);
        }
        mpv_hook_continue(m_mpv, hookId);
    }

    void handleProperty(std::uint64_t id, const mpv_event_property& prop) {
        switch (id) {
            case kObserveMetadata: {
                Entries entries;
                bool oversized = false;
                if (prop.format == MPV_FORMAT_NODE) {
                    auto* node = static_cast<mpv_node*>(prop.data);
                    if (node->format == MPV_FORMAT_NODE_MAP) {
                        for (int i = 0; i < node->u.list->num; ++i) {
                            const mpv_node& v = node->u.list->values[i];
                            if (v.format != MPV_FORMAT_STRING) continue;
                            if (isPrivateTag(node->u.list->keys[i]) &&
                                ::strnlen(v.u.string, kMaxTagValueBytes + 1) > kMaxTagValueBytes)
                                oversized = true;
                            if (auto kept = keptEntry(node->u.list->keys[i], v.u.string))
                                entries.push_back(std::move(*kept));
                        }
                    }
                }
                if (tagsOutweighSound(oversized)) break;
                const bool comments =
                    hasSongTags(getString(prop::kCodecName), getString(prop::kFileFormat));
                bool changed, started;
                {
                    std::lock_guard lock(m_mutex);
                    if (comments) {
                        Entries chain = chainComments(m_metadata, entries);
                        changed = chain != m_comments;
                        m_comments = std::move(chain);
                    } else {
                        changed = false;
                    }
                    m_metadata = std::move(entries);
                    started = m_started;
                }
                // Comments before playback are read by the engine from the tags;
                // while keeping, they are told when heard (heardAt).
                if (changed && markComments()) break;
                if (changed && started) fire(kSyncOggChange, nullptr);
                break;
            }
            case kObserveIcyTitle: {
                std::optional<std::string> title;
                if (prop.format == MPV_FORMAT_STRING) {
                    const char* text = *static_cast<char**>(prop.data);
                    title =
                        CapTitle(std::string_view(text, ::strnlen(text, 4 * kMaxTitleChars + 1)));
                }
                bool changed, started;
                {
                    std::lock_guard lock(m_mutex);
                    changed = title && title != m_icyTitle;
                    m_icyTitle = title;
                    started = m_started;
                }
                // Titles before playback are read by the engine from the tag text.
                if (changed && started) {
                    const std::string text = "StreamTitle='" + *title + "';";
                    fire(kSyncMeta, text.c_str());
                }
                break;
            }
            case kObservePausedForCache: {
                const bool paused = prop.format == MPV_FORMAT_FLAG && *static_cast<int*>(prop.data);
                bool changed, started;
                {
                    std::lock_guard lock(m_mutex);
                    changed = paused != m_pausedForCache;
                    m_pausedForCache = paused;
                    started = m_started;
                }
                if (changed && started) fire(kSyncStall, nullptr);
                break;
            }
            case kObserveHeard:
                if (prop.format == MPV_FORMAT_DOUBLE) {
                    heardAt(*static_cast<const double*>(prop.data));
                    tuneBound(*static_cast<const double*>(prop.data));
                }
                break;
            case kObserveKeptAhead:
                keepWithinBound();
                break;
            case kObserveSampleRate: {
                std::int64_t rate =
                    prop.format == MPV_FORMAT_INT64 ? *static_cast<std::int64_t*>(prop.data) : 0;
                std::lock_guard lock(m_mutex);
                m_sampleRate = rate;
                m_cv.notify_all();
                break;
            }
            default:
                break;
        }
    }

    const StreamHandle m_handle;
    std::shared_mutex m_handleGuard;  // exclusive only while the handle is destroyed
    std::unique_ptr<mpv::Handle> m_owner;
    mpv_handle* m_mpv = nullptr;
    std::shared_ptr<mpv::EventPump> m_pump;
    std::shared_ptr<mpv::EventPump::Entry> m_pumpEntry;

    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_shutdown = false;
    bool m_cancelled = false;
    bool m_loaded = false, m_failed = false, m_ended = false, m_noAudio = false;
    bool m_started = false, m_pausedForCache = false;
    int m_error = kErrOk;
    std::uint64_t m_changes = 0;
    std::uint64_t m_tagChanges = 0;
    bool m_stoppedByUs = false;  // handleLoad or giveUp ended it (m_error says why)
    std::int64_t m_sampleRate = 0;
    std::optional<std::string> m_icyTitle;
    Entries m_metadata, m_comments;
    std::shared_ptr<IcyConnection> m_icy;  // an ICY stream read by us
    // What libmpv's stream callbacks hold of it: close resets icy, cancel
    // reads it, each under the cookie's mutex.
    struct IcyCookie {
        std::mutex mutex;
        std::shared_ptr<IcyConnection> icy;
    };
    std::vector<std::unique_ptr<IcyCookie>> m_icyCookies;
    std::optional<std::string> m_icyText;
    Entries m_icyHeaders;
    std::string m_contentType;    // of a stream read by us
    int m_loads = 0;              // addresses opened (the playlists followed, plus one)
    bool m_publicStart = false;   // libmpv opens what a public server answered
    LocalAddressCheck m_isLocal;  // the backend's, for the entries
    mpv::LogLines m_log{40};
    std::vector<Sync> m_syncs;
    // Keeping (all under m_mutex).
    KeepPolicy m_keep;              // seconds 0: nothing kept
    std::uint64_t m_keepBytes = 0;  // the cache's bound
    double m_byteRate = 16000;      // places an ICY stream's marks
    bool m_onDisk = false, m_userPaused = false;
    double m_skipped = 0;    // seconds lost while paused too long
    double m_nextTune = 20;  // stream time of the next look at the bound
    std::deque<Mark> m_marks;
    std::uint64_t m_markSeq = 0, m_firedSeq = 0;
    std::uint64_t m_furthestSeq = 0;  // the newest mark told so far
    bool m_reheard = false;           // the mark told last was told before
    Entries m_heardComments;          // the chain being heard, while keeping
};

class MpvAudioBackend final : public AudioBackend {
  public:
    MpvAudioBackend(AudioOutput output, MpvBackendOptions options)
        : m_output(std::move(output)), m_options(std::move(options)) {}
    ~MpvAudioBackend() override {
        std::map<StreamHandle, std::shared_ptr<MpvStream>> streams;
        {
            std::lock_guard lock(m_mutex);
            streams.swap(m_streams);
        }
        for (auto& [h, s] : streams) s->shutdown();
    }

    std::uint32_t GetVersion() override {
        setError(kErrOk);
        // The wrapper speaks the client API it was built against.
        const unsigned long runtime = mpv_client_api_version();
        if ((runtime >> 16) != (MPV_CLIENT_API_VERSION >> 16)) return 0;
        return (kSupportedVersionHigh << 16) | static_cast<std::uint32_t>(runtime & 0xFFFF);
    }

    bool Init(int device, std::uint32_t, std::uint32_t) override {
        if (device != -1 && device != 1) return setError(kErrDevice);
        return setError(probeOutput());
    }

    bool SetConfig(std::uint32_t option, std::uint32_t value) override {
        switch (option) {
            case kConfigNetTimeout:
                m_netTimeoutMs = std::max<std::uint32_t>(value, 500);
                return setError(kErrOk);
            case kConfigNetBuffer:
                m_bufferMs = std::max<std::uint32_t>(value, 100);
                return setError(kErrOk);
            case kConfigNetPrebuf:
            case 0x10101:
            case 0x10102:
                return setError(kErrOk);  // nothing to set: decoding is built in
            default:
                return setError(kErrIllType);
        }
    }

    std::uint32_t PluginLoad(const std::string&, std::uint32_t) override {
        setError(kErrOk);
        return 1;  // every decoder is part of libmpv
    }

    StreamHandle StreamCreateURL(const std::string& url, std::uint32_t, std::uint32_t,
                                 StatusProc) override {
        const std::string scheme = lowerAscii(url.substr(0, url.find("://")));
        if (url.find("://") == std::string::npos ||
            !(scheme == "http" || scheme == "https" || scheme == "mms" || scheme == "mmsh" ||
              scheme == "mmst")) {
            setError(kErrFileOpen);  // internet streams only
            return 0;
        }
        if (scheme == "mms") {
            // mms:// means MMS over HTTP first, then over TCP.
            const std::string rest = url.substr(3);
            StreamHandle h = openOne("mmsh" + rest);
            if (h) return h;
            const int first = t_lastError;
            h = openOne("mmst" + rest);
            if (!h && t_lastError == kErrFileOpen) t_lastError = first;
            return h;
        }
        return openOne(url);
    }

    bool ChannelGetInfo(StreamHandle stream, ChannelInfo& info) override {
        auto s = find(stream);
        if (!s) return setError(kErrHandle);
        std::int64_t rate = 0, chans = 0;
        if (!s->get(prop::kSampleRate, MPV_FORMAT_INT64, rate) || rate <= 0)
            return setError(kErrNotAvail);
        s->get(prop::kChannelCount, MPV_FORMAT_INT64, chans);
        const std::string codec = s->getString(prop::kCodecName);
        info.freq = static_cast<std::uint32_t>(rate);
        info.chans = static_cast<std::uint32_t>(chans);
        info.flags = 0;
        info.ctype = channelTypeFor(codec, s->getString(prop::kFileFormat),
                                    s->getString(prop::kSampleFormat));
        info.origres = resolutionOf(codec);
        return setError(kErrOk);
    }

    std::optional<std::string> ChannelGetTags(StreamHandle stream, std::uint32_t type) override {
        auto s = find(stream);
        if (!s) {
            setError(kErrHandle);
            return std::nullopt;
        }
        std::string list;
        switch (type) {
            case kTagMeta:
                if (auto text = s->icyText()) {
                    setError(kErrOk);
                    return *text;
                }
                // An ICY stream that libmpv read itself (a playlist's entry).
                if (auto title = s->icyTitle()) {
                    setError(kErrOk);
                    return "StreamTitle='" + *title + "';";
                }
                break;
            case kTagOgg:
                for (const auto& [name, value] : s->comments()) list += name + "=" + value + '\0';
                break;
            case kTagIcy:
                for (const auto& [name, value] : s->metadata())
                    if (startsWith(lowerAscii(name), "icy-") && lowerAscii(name) != "icy-title")
                        list += name + ":" + value + '\0';
                break;
            case kTagWma:
                if (s->getString(prop::kFileFormat).find("asf") == std::string::npos) break;
                for (const auto& [name, value] : s->metadata()) {
                    const std::string key = lowerAscii(name);
                    // The names the ASF header uses for these tags.
                    const std::string asfName = key == "artist"    ? "author"
                                                : key == "genre"   ? "WM/Genre"
                                                : key == "bitrate" ? "Bitrate"
                                                                   : name;
                    list += asfName + " : " + value + '\0';
                }
                if (!list.empty()) {
                    const std::int64_t bitrate = [&] {
                        // The bit rate of the stream header, else the measured one.
                        std::int64_t b = 0;
                        if (!s->get(prop::kDemuxBitrate, MPV_FORMAT_INT64, b) || b <= 0)
                            s->get(prop::kAudioBitrate, MPV_FORMAT_INT64, b);
                        return b;
                    }();
                    bool hasBitrate = false;
                    for (const auto& [name, value] : s->metadata())
                        if (lowerAscii(name) == "bitrate") hasBitrate = true;
                    if (!hasBitrate && bitrate > 0)
                        list += "Bitrate : " + std::to_string(bitrate) + '\0';
                }
                break;
            default:
                // HTTP headers are not exposed by libmpv.
                break;
        }
        if (list.empty()) {
            setError(kErrNotAvail);
            return std::nullopt;
        }
        list += '\0';
        setError(kErrOk);
        return list;
    }

    bool ChannelGetAttributes(StreamHandle stream) override {
        return setError(find(stream) ? kErrOk : kErrHandle);
    }

    std::uint32_t StreamGetFilePosition(StreamHandle stream, std::uint32_t mode) override {
        auto s = find(stream);
        if (!s) {
            setError(kErrHandle);
            return kPosFailed;
        }
        if (mode == kPosConnected) {
            setError(kErrOk);
            return s->downloadEnded() ? 0 : 1;
        }
        const double target = m_bufferMs.load() / 1000.0;
        double ahead = 0;
        s->get(prop::kCacheDuration, MPV_FORMAT_DOUBLE, ahead);
        ahead = std::clamp(ahead, 0.0, target);  // the buffer holds at most its length
        if (mode == kPosWmaBuffer) {
            setError(kErrOk);
            if (s->activeState() == kActiveStalled) {
                std::int64_t state = 0;
                s->get(prop::kCacheBufferingState, MPV_FORMAT_INT64, state);
                return static_cast<std::uint32_t>(std::clamp<std::int64_t>(state, 0, 100));
            }
            return static_cast<std::uint32_t>(ahead * 100 / target);
        }
        const double rate = byteRate(*s);
        double played = 0;
        s->get(prop::kTimePos, MPV_FORMAT_DOUBLE, played);
        played = std::max(played, 0.0);
        setError(kErrOk);
        auto bytes = [](double v) { return static_cast<std::uint32_t>(std::min(v, 4294967294.0)); };
        switch (mode) {
            case kPosDecode:
                return bytes(played * rate);
            case kPosDownload:
                return bytes(played * rate + ahead * rate);
            case kPosEnd:
                return bytes(target * rate);
            default:
                setError(kErrIllParam);
                return kPosFailed;
        }
    }

    std::uint64_t ChangeCount(StreamHandle stream) override {
        auto s = find(stream);
        return s ? s->changes() : 0;
    }

    void WaitForChange(StreamHandle stream, std::uint64_t seen,
                       std::chrono::milliseconds timeout) override {
        if (auto s = find(stream)) s->waitChange(seen, timeout);
    }

    std::uint32_t ChannelSetSync(StreamHandle stream, std::uint32_t type, std::uint64_t,
                                 SyncProc proc) override {
        auto s = find(stream);
        if (!s) {
            setError(kErrHandle);
            return 0;
        }
        if (type != kSyncMeta && type != kSyncStall && type != kSyncOggChange) {
            setError(kErrIllType);
            return 0;
        }
        setError(kErrOk);
        return s->addSync(type, std::move(proc));
    }

    bool ChannelPlay(StreamHandle stream, bool) override {
        auto s = find(stream);
        if (!s) return setError(kErrHandle);
        if (s->keeping() && !namedByteRate(*s)) s->setByteRate(byteRate(*s));
        s->markStarted(byteRate(*s));
        return setError(s->setFlag(prop::kPause, false) ? kErrOk : kErrHandle);
    }

    std::uint32_t ChannelIsActive(StreamHandle stream) override {
        auto s = find(stream);
        setError(s ? kErrOk : kErrHandle);
        return s ? s->activeState() : kActiveStopped;
    }

    bool StreamFree(StreamHandle stream) override {
        std::shared_ptr<MpvStream> s;
        {
            std::lock_guard lock(m_mutex);
            auto it = m_streams.find(stream);
            if (it == m_streams.end()) return setError(kErrHandle);
            s = std::move(it->second);
            m_streams.erase(it);
        }
        m_sound.Remove(stream);
        s->shutdown();
        return setError(kErrOk);
    }

    bool SetVolume(std::uint32_t volume) override {
        if (volume > 100) return setError(kErrIllParam);
        m_volume = volume;
        std::vector<std::shared_ptr<MpvStream>> streams;
        {
            std::lock_guard lock(m_mutex);
            for (auto& [h, s] : m_streams) streams.push_back(s);
        }
        for (auto& s : streams) s->setDouble(prop::kVolume, volume);
        return setError(kErrOk);
    }

    int ErrorGetCode() override { return t_lastError; }

    // ---- keeping (see KeepPolicy) ----
    void SetKeep(const KeepPolicy& policy) override {
        if (policy.seconds > 0 && !policy.diskFolder.empty()) prepareDiskFolder(policy.diskFolder);
        std::lock_guard lock(m_mutex);
        m_keep = policy;
    }
    bool ChannelPause(StreamHandle stream, bool paused) override {
        auto s = find(stream);
        if (!s) return setError(kErrHandle);
        return setError(s->pause(paused) ? kErrOk : kErrNotAvail);
    }
    bool ChannelSeek(StreamHandle stream, double time) override {
        auto s = find(stream);
        if (!s) return setError(kErrHandle);
        return setError(s->seekTo(time) ? kErrOk : kErrNotAvail);
    }
    std::optional<KeptRange> ChannelKeptRange(StreamHandle stream) override {
        auto s = find(stream);
        setError(s ? kErrOk : kErrHandle);
        return s ? s->keptRange() : std::nullopt;
    }
    std::vector<TitleMark> ChannelTitleMarks(StreamHandle stream) override {
        auto s = find(stream);
        setError(s ? kErrOk : kErrHandle);
        return s ? s->titleMarks() : std::vector<TitleMark>{};
    }
    bool ChannelDumpRange(StreamHandle stream, double from, double to,
                          const std::string& file) override {
        auto s = find(stream);
        if (!s) return setError(kErrHandle);
        return setError(s->dumpRange(from, to, file) ? kErrOk : kErrNotAvail);
    }

    void CancelOpens() override {
        std::lock_guard lock(m_mutex);
        m_cancelOpens = true;
        for (const auto& s : m_opening) s->cancel();
    }

    void SetSound(const SoundSettings& settings) override { m_sound.SetSettings(settings); }
    void SetStartGain(const std::string& url, std::optional<double> gainDb) override {
        m_sound.SetStartGain(url, gainDb);
    }
    std::optional<StreamLevel> Level(StreamHandle stream) override { return m_sound.Level(stream); }

  private:
    // The disk cache's folder, for the user only. libmpv unlinks its files as
    // it makes them, so a file seen there is a leftover (another build, a
    // changed libmpv): gone at the first use in a run.
    void prepareDiskFolder(const std::string& folder) {
        namespace fs = std::filesystem;
        std::error_code ignored;
        fs::create_directories(folder, ignored);
        fs::permissions(folder, fs::perms::owner_all, ignored);
        std::lock_guard lock(m_mutex);
        if (!m_sweptFolders.insert(folder).second) return;
        for (const auto& entry : fs::directory_iterator(folder, ignored))
            if (entry.is_regular_file(ignored)) fs::remove(entry.path(), ignored);
    }

    std::shared_ptr<MpvStream> find(StreamHandle stream) {
        std::lock_guard lock(m_mutex);
        auto it = m_streams.find(stream);
        return it == m_streams.end() ? nullptr : it->second;
    }

    // The bytes a second of the stream's icy-br header (0: none).
    static double namedByteRate(MpvStream& s) {
        for (const auto& [name, value] : s.metadata())
            if (lowerAscii(name) == "icy-br" && std::atoi(value.c_str()) > 0)
                return std::atoi(value.c_str()) * 125.0;
        return 0;
    }

    // The stream's sound is levelled from now on (its chain is StartChain's).
    void addToSound(StreamHandle handle, const std::string& url,
                    const std::shared_ptr<MpvStream>& s) {
        std::weak_ptr<MpvStream> weak = s;
        m_sound.Add(handle, url, [weak](const std::function<void(mpv_handle*)>& f) {
            auto stream = weak.lock();
            return stream && stream->withHandle(f);
        });
    }

    double byteRate(MpvStream& s) {
        std::int64_t bitrate = 0;
        if (s.get(prop::kDemuxBitrate, MPV_FORMAT_INT64, bitrate) && bitrate > 0)
            return static_cast<double>(bitrate) / 8;
        if (s.get(prop::kAudioBitrate, MPV_FORMAT_INT64, bitrate) && bitrate > 0)
            return static_cast<double>(bitrate) / 8;
        for (const auto& [name, value] : s.metadata())
            if (lowerAscii(name) == "icy-br") {
                const int kbps = std::atoi(value.c_str());
                if (kbps > 0) return kbps * 125.0;
            }
        return 16000;  // 128 kbit/s, the usual radio rate
    }

    // A new paused mpv handle with the chosen output; nullptr on failure.
    std::unique_ptr<mpv::Handle> newHandle() {
        const std::string timeout = std::to_string(m_netTimeoutMs.load() / 1000.0);
        std::vector<mpv::Option> options = {
            {"video", "no"},
            {"sid", "no"},
            {"pause", "yes"},
            {"cache", "yes"},
            {"audio-display", "no"},
            {"demuxer-max-bytes", "16MiB"},
            {"demuxer-max-back-bytes", "1MiB"},
            {"load-unsafe-playlists", "no"},
            {"tls-verify", "yes"},  // https peers are checked
            {prop::kNetworkTimeout, timeout},
            {prop::kVolume, std::to_string(m_volume.load())},
        };
        if (!m_options.tlsCaFile.empty())
            options.emplace_back(prop::kTlsCaFile, m_options.tlsCaFile);
        switch (m_output.kind) {
            case AudioOutput::Kind::Null:
                // Without a device the output takes 93 ms at a time, as a
                // sound server does, not 256 samples (a wake-up of the output
                // and of libmpv's core, which refills it, every 6 ms). Its
                // buffer stays 0.2 s: libmpv never ends a stream shorter than
                // that buffer.
                options.emplace_back("ao-null-outburst", "4096");
                break;
            case AudioOutput::Kind::Pcm:
                break;
            case AudioOutput::Kind::Auto:
                // The sound server's buffer a fifth of a second (PipeWire's a
                // tenth) and libmpv's own a tenth: no more from decoder to
                // speaker than libmpv's defaults (0.1 or 0.02, and 0.2), so a
                // volume change is heard as soon, with half the wake-ups or
                // fewer (the server asks for bigger pieces).
                options.emplace_back("pulse-buffer", "200");
                options.emplace_back("pipewire-buffer", "100");
                options.emplace_back("audio-buffer", "0.1");
                break;
        }
        auto handle = mpv::Handle::Create(options, MpvAudioOutput(m_output));
        if (!handle) return nullptr;
        mpv_handle* mpv = handle->get();
        handle->RequestWarnings();

        mpv_observe_property(mpv, kObserveMetadata, prop::kMetadata, MPV_FORMAT_NODE);
        mpv_observe_property(mpv, kObserveIcyTitle, prop::kIcyTitle, MPV_FORMAT_STRING);
        mpv_observe_property(mpv, kObservePausedForCache, prop::kPausedForCache, MPV_FORMAT_FLAG);
        mpv_observe_property(mpv, kObserveSampleRate, prop::kSampleRate, MPV_FORMAT_INT64);
        mpv_observe_property(mpv, kObserveCacheDuration, prop::kCacheDuration, MPV_FORMAT_DOUBLE);
        return handle;
    }

    StreamHandle openOne(const std::string& url) {
        StreamHandle handle;
        std::shared_ptr<MpvStream> s;
        {
            std::lock_guard lock(m_mutex);
            handle = ++m_nextHandle;
            if (handle == 0) handle = ++m_nextHandle;
            s = std::make_shared<MpvStream>(handle, m_pump);
            m_opening.insert(s);
            if (m_cancelOpens) s->cancel();
        }
        struct Done {
            MpvAudioBackend& self;
            std::shared_ptr<MpvStream> stream;
            ~Done() {
                std::lock_guard lock(self.m_mutex);
                self.m_opening.erase(stream);
            }
        } done{*this, s};
        // Audio is read by us on the one connection (an ICY stream's
        // metadata reaches the engine as sent); playlists libmpv opens. The
        // request goes out first: the server's answer is awaited while the
        // handle is set up (the first one loads libmpv and its codecs).
        const std::string scheme = lowerAscii(url.substr(0, url.find("://")));
        const bool http = scheme == "http" || scheme == "https";
        if (http) s->beginIcy(url, std::chrono::milliseconds(m_netTimeoutMs.load()), m_options);
        if (!s->attach(newHandle())) {
            s->shutdown();
            setError(kErrInit);
            return 0;
        }
        mpv_set_property_string(s->raw(), prop::kAf, m_sound.StartChain(url).c_str());
        mpv_hook_add(s->raw(), kLoadHook, "on_load", 0);
        s->startEvents();
        mpv_stream_cb_add_ro(s->raw(), kIcyProtocol, s.get(), &MpvStream::openIcyStream);
        std::string target = url;
        if (http) {
            switch (s->finishIcy()) {
                case IcyConnection::Outcome::Ours:
                    target = std::string(kIcyProtocol) + "://stream";
                    break;
                case IcyConnection::Outcome::Libmpv:
                    break;
                case IcyConnection::Outcome::Failed:
                case IcyConnection::Outcome::Cancelled:
                    s->shutdown();
                    setError(kErrFileOpen);
                    return 0;
                case IcyConnection::Outcome::NotAudio:
                    s->shutdown();
                    setError(kErrFileForm);
                    return 0;
                case IcyConnection::Outcome::TimedOut:
                    s->shutdown();
                    setError(kErrTimeout);
                    return 0;
            }
        }
        {
            KeepPolicy keep;
            {
                std::lock_guard lock(m_mutex);
                keep = m_keep;
            }
            const double named = namedByteRate(*s);
            s->setKeep(keep, named > 0 ? named : keep.assumedByteRate);
        }
        const std::string options = target == url ? std::string() : s->openOptions();
        const char* cmd[] = {"loadfile", target.c_str(), "replace", options.c_str(), nullptr};
        if (!s->command(cmd)) {
            setError(kErrFileOpen);
            return 0;
        }
        const auto started = std::chrono::steady_clock::now();
        int err = s->waitOpened(std::chrono::milliseconds(m_netTimeoutMs.load() + 5000));
        // libmpv names no reason when the network time-out ends the open.
        const auto took = std::chrono::steady_clock::now() - started;
        if (err == kErrFileOpen &&
            took >= std::chrono::milliseconds(m_netTimeoutMs.load() * 9 / 10))
            err = kErrTimeout;
        // Our stream's server stopped sending before libmpv had enough to play.
        if (err != kErrOk && s->icyEndedSilent()) err = kErrTimeout;
        if (err != kErrOk) {
            s->shutdown();
            setError(err);
            return 0;
        }
        {
            std::lock_guard lock(m_mutex);
            m_streams.emplace(handle, s);
        }
        addToSound(handle, url, s);
        setError(kErrOk);
        return handle;
    }

    // Plays a short silent tone through the chosen output to see that it opens.
    int probeOutput() {
        if (m_output.kind != AudioOutput::Kind::Auto) return kErrOk;
        std::unique_ptr<mpv::Handle> owned = newHandle();
        if (!owned) return kErrInit;
        mpv_handle* mpv = owned->get();
        mpv_set_property_string(mpv, prop::kVolume, "0");
        mpv_set_property_string(mpv, prop::kPause, "no");
        const char* cmd[] = {"loadfile", "av://lavfi:anullsrc=r=44100:cl=stereo", nullptr};
        int result = kErrOk;
        if (mpv_command(mpv, cmd) >= 0) {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            bool decided = false;
            while (!decided && std::chrono::steady_clock::now() < deadline) {
                mpv_event* e = mpv_wait_event(mpv, 0.2);
                if (e->event_id == MPV_EVENT_END_FILE) {
                    auto* end = static_cast<mpv_event_end_file*>(e->data);
                    if (end->reason == MPV_END_FILE_REASON_ERROR &&
                        end->error == MPV_ERROR_AO_INIT_FAILED)
                        result = kErrDevice;
                    decided = true;
                }
                char* ao = mpv_get_property_string(mpv, prop::kCurrentAo);
                if (ao) decided = true;
                mpv_free(ao);
                if (e->event_id == MPV_EVENT_PLAYBACK_RESTART && !decided) {
                    // Playing without an output means the device failed.
                    result = kErrDevice;
                    decided = true;
                }
            }
        }
        return result;
    }

    const AudioOutput m_output;
    const MpvBackendOptions m_options;
    // One thread drains the events of every stream.
    const std::shared_ptr<mpv::EventPump> m_pump = std::make_shared<mpv::EventPump>();
    std::mutex m_mutex;
    std::map<StreamHandle, std::shared_ptr<MpvStream>> m_streams;
    std::set<std::shared_ptr<MpvStream>> m_opening;  // in StreamCreateURL
    bool m_cancelOpens = false;
    StreamHandle m_nextHandle = 0;
    std::atomic<std::uint32_t> m_netTimeoutMs{10000};
    std::atomic<std::uint32_t> m_bufferMs{2000};
    std::atomic<std::uint32_t> m_volume{100};
    KeepPolicy m_keep;  // for the streams opened next (m_mutex)
    std::set<std::string> m_sweptFolders;
    MpvSound m_sound;  // after the streams: its thread ends before they go
};

}  // namespace

std::shared_ptr<AudioBackend> CreateMpvAudioBackend(const AudioOutput& output,
                                                    const MpvBackendOptions& options) {
    return std::make_shared<MpvAudioBackend>(output, options);
}

std::string MpvAudioOutput(const AudioOutput& output) {
    switch (output.kind) {
        case AudioOutput::Kind::Null:
            return "null";
        case AudioOutput::Kind::Pcm:
            return "pcm:" + output.file;
        case AudioOutput::Kind::Auto:
            break;
    }
    return {};
}

std::optional<AudioOutput> ParseAudioOutput(std::string_view text) {
    if (text == "auto") return AudioOutput{AudioOutput::Kind::Auto, {}};
    if (text == "null") return AudioOutput{AudioOutput::Kind::Null, {}};
    if (startsWith(text, "pcm:") && text.size() > 4)
        return AudioOutput{AudioOutput::Kind::Pcm, std::string(text.substr(4))};
    return std::nullopt;
}

std::optional<AudioOutput> AudioOutputFromEnvironment() {
    const char* env = std::getenv("AEROLUNE_AUDIO_OUTPUT");
    if (!env || !*env) return AudioOutput{};
    return ParseAudioOutput(env);
}

std::shared_ptr<AudioBackend> CreateAudioBackend(const AudioOutput& output) {
    std::setlocale(LC_NUMERIC, "C");
    return CreateMpvAudioBackend(output);
}

}  // namespace aerolune::platform

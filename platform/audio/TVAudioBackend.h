// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The audio layer: opening, decoding and playing internet radio streams.
//
// The radio engine reaches sound only through AudioBackend, an interface shaped
// like the calls it makes: open a URL (blocking until connected or failed),
// read the channel information and the tag lists, read buffer positions, set
// stall and metadata syncs, play, ask whether the channel is active, free it,
// set the output volume and read the last error code. CreateAudioBackend picks
// the implementation (libmpv); tests give the engine a scripted fake.
//
// Threads: every call may be made from any thread. ErrorGetCode is the error
// of the calling thread's last call. Status and sync callbacks run on the
// backend's own threads and must not wait for the UI thread; they may call
// back into the backend (ChannelIsActive and the like) but never StreamFree.
// StreamFree waits for a running sync callback of that stream to return.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/audio/TVSound.h"

namespace aerolune::platform {

using StreamHandle = std::uint32_t;  // 0: none

// Channel type codes.
inline constexpr std::uint32_t kCtypeStream = 0x10000;
inline constexpr std::uint32_t kCtypeOgg = 0x10002;
inline constexpr std::uint32_t kCtypeMp1 = 0x10003;
inline constexpr std::uint32_t kCtypeMp2 = 0x10004;
inline constexpr std::uint32_t kCtypeMp3 = 0x10005;
inline constexpr std::uint32_t kCtypeAiff = 0x10006;
inline constexpr std::uint32_t kCtypeWav = 0x40000;
inline constexpr std::uint32_t kCtypeWavPcm = 0x50001;
inline constexpr std::uint32_t kCtypeWavFloat = 0x50003;
inline constexpr std::uint32_t kCtypeWma = 0x10300;
inline constexpr std::uint32_t kCtypeWmaMp3 = 0x10301;
// Types outside the engine's name table (reported as they are).
inline constexpr std::uint32_t kCtypeFlac = 0x10900;
inline constexpr std::uint32_t kCtypeAac = 0x10b00;
inline constexpr std::uint32_t kCtypeOpus = 0x11200;

// Tag list types.
inline constexpr std::uint32_t kTagOgg = 2;  // Vorbis comments (Ogg, Opus, FLAC): "KEY=value" lines
inline constexpr std::uint32_t kTagHttp = 3;  // HTTP headers: zero-terminated lines
inline constexpr std::uint32_t kTagIcy = 4;   // ICY headers: zero-terminated lines
inline constexpr std::uint32_t kTagMeta = 5;  // metadata text: StreamTitle='...';
inline constexpr std::uint32_t kTagWma = 8;   // WMA header tags: "name : value" lines

// File position modes.
inline constexpr std::uint32_t kPosDecode = 0;        // decode position, bytes
inline constexpr std::uint32_t kPosDownload = 1;      // download position, bytes
inline constexpr std::uint32_t kPosEnd = 2;           // buffer length of an internet stream, bytes
inline constexpr std::uint32_t kPosConnected = 4;     // 1 while downloading, 0 once it has ended
inline constexpr std::uint32_t kPosWmaBuffer = 1000;  // WMA buffering progress, per cent
inline constexpr std::uint32_t kPosFailed = 0xFFFFFFFFu;

// Sync types.
inline constexpr std::uint32_t kSyncMeta = 4;   // new metadata; data: the metadata text
inline constexpr std::uint32_t kSyncStall = 6;  // stalled or resumed (also: stopped)
inline constexpr std::uint32_t kSyncOggChange =
    12;  // new Vorbis comments (a new Ogg chain); data: null

// Active states.
inline constexpr std::uint32_t kActiveStopped = 0;
inline constexpr std::uint32_t kActivePlaying = 1;
inline constexpr std::uint32_t kActiveStalled = 2;
inline constexpr std::uint32_t kActivePaused = 3;

// Configuration options (SetConfig).
inline constexpr std::uint32_t kConfigNetTimeout = 11;  // ms until a connection is given up
inline constexpr std::uint32_t kConfigNetBuffer =
    12;  // ms of audio an internet stream's buffer holds
inline constexpr std::uint32_t kConfigNetPrebuf = 15;  // per cent pre-buffered before playing

// Error codes (the engine's error table gives their texts).
inline constexpr int kErrOk = 0;
inline constexpr int kErrMem = 1;
inline constexpr int kErrFileOpen = 2;  // refused, not found, bad address
inline constexpr int kErrDriver = 3;
inline constexpr int kErrHandle = 5;
inline constexpr int kErrInit = 8;
inline constexpr int kErrAlready = 14;
inline constexpr int kErrIllType = 19;
inline constexpr int kErrIllParam = 20;
inline constexpr int kErrDevice = 23;
inline constexpr int kErrNoNet = 32;
inline constexpr int kErrNotAvail = 37;
inline constexpr int kErrTimeout = 40;
inline constexpr int kErrFileForm = 41;  // not an audio stream
inline constexpr int kErrCodec = 44;
inline constexpr int kErrUnknown = -1;
// The address is a playlist that leads back to itself or nests too deep.
inline constexpr int kErrPlaylistNesting = 1002;
// Nested playlists followed from one address before giving up.
inline constexpr int kMaxPlaylistNesting = 5;

// The version reported by a backend that the engine supports (high word).
inline constexpr std::uint32_t kSupportedVersionHigh = 0x0203;

struct ChannelInfo {
    std::uint32_t freq = 0;   // sample rate, Hz
    std::uint32_t chans = 0;  // channels
    std::uint32_t flags = 0;
    std::uint32_t ctype = 0;    // channel type code
    std::uint32_t origres = 0;  // sample resolution of the source (0: compressed)
};

// Status callback: (text, length). Length 0 and a text: the server's status
// text; data (length > 0) is never passed.
using StatusProc = std::function<void(const char* buffer, std::uint32_t length)>;
// Sync callback: (sync handle, channel, data). For kSyncMeta data is the
// metadata text; for kSyncStall it is null.
using SyncProc = std::function<void(std::uint32_t sync, StreamHandle channel, const char* data)>;

// ---- Keeping what was heard: pause and rewind on a live stream ----
//
// A backend that keeps a stream's audio lets it be paused on its connection
// and moved inside what it kept. Times are the stream's own seconds (its
// presentation time since the connection began): the oldest moment still
// kept, the live edge (the newest moment received) and the moment heard.
// While paused the connection goes on filling the kept range; when that is
// full the paused moment moves along with its oldest end (`skipped` counts
// the seconds so lost), so memory and disk stay bounded however long it is.
//
// Title marks give each title change its stream time: the title in effect at
// a moment is that of the last mark at or before it. With keeping on, the
// backend's kSyncMeta and kSyncOggChange syncs fire when playback reaches a
// mark (after a seek: the mark in effect where it lands), so everything that
// shows the title follows what is heard, not the live edge.
//
// DumpRange writes a time range of the kept stream to a file as it was
// received (the stream's own packets, no re-encoding), blocking until done.
struct KeepPolicy {
    std::uint32_t seconds = 0;  // what is kept behind the live edge; 0: nothing (no pause)
    // Bytes per second assumed for a stream that names no bit rate (the byte
    // bound is seconds times the stream's rate).
    std::uint32_t assumedByteRate = 40000;
    std::uint64_t maxBytes = 0;                       // an upper bound of its own (0: none)
    std::uint64_t memoryBytes = 64ull * 1024 * 1024;  // beyond this the cache is on disk
    std::string diskFolder;  // where the disk cache goes ("": kept in memory only)
};

struct KeptRange {
    double oldest = 0;  // the oldest kept moment
    double live = 0;    // the live edge: the newest moment received
    double heard = 0;   // the moment being heard (or paused at)
    bool paused = false;
    bool ended = false;   // the connection has ended: nothing new arrives
    double skipped = 0;   // seconds lost while paused longer than what is kept
    bool onDisk = false;  // the kept audio is in a file of the disk folder
    // The title told last was heard before (a rewind reached it again).
    bool titleReheard = false;
    double Behind() const { return live > heard ? live - heard : 0; }
    // There is something to rewind to.
    bool CanRewind() const { return live - oldest >= 1.0; }
};

struct TitleMark {
    double time = 0;         // stream time from which it is heard
    std::uint32_t type = 0;  // kTagMeta (text: "StreamTitle='...';") or kTagOgg (a comment list)
    std::string text;
};

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;

    // The backend version; high word kSupportedVersionHigh when supported.
    virtual std::uint32_t GetVersion() = 0;
    // Opens the output (device -1: the default). False and kErrDevice when
    // no output can be opened.
    virtual bool Init(int device, std::uint32_t freq, std::uint32_t flags) = 0;
    virtual bool SetConfig(std::uint32_t option, std::uint32_t value) = 0;
    // Optional decoders; the libmpv backend has them built in.
    virtual std::uint32_t PluginLoad(const std::string& file, std::uint32_t flags) = 0;

    // Opens an internet stream, blocking until it is connected and its audio
    // format is known, or it failed (0 and the error code). The stream starts
    // paused and buffers.
    virtual StreamHandle StreamCreateURL(const std::string& url, std::uint32_t offset,
                                         std::uint32_t flags, StatusProc status) = 0;
    virtual bool ChannelGetInfo(StreamHandle stream, ChannelInfo& info) = 0;
    // A tag list or text (see the kTag* types), or nothing when absent.
    virtual std::optional<std::string> ChannelGetTags(StreamHandle stream, std::uint32_t type) = 0;
    virtual bool ChannelGetAttributes(StreamHandle stream) = 0;
    virtual std::uint32_t StreamGetFilePosition(StreamHandle stream, std::uint32_t mode) = 0;
    // A count that grows whenever what StreamGetFilePosition reports may
    // have changed (data arrived, the stream ended or failed, it was freed).
    virtual std::uint64_t ChangeCount(StreamHandle /*stream*/) { return 0; }
    // Waits until the stream's ChangeCount differs from seen, at most
    // timeout; returns at once for a stream that is gone. A backend without
    // change counts just waits the time.
    virtual void WaitForChange(StreamHandle /*stream*/, std::uint64_t /*seen*/,
                               std::chrono::milliseconds timeout) {
        std::this_thread::sleep_for(timeout);
    }
    virtual std::uint32_t ChannelSetSync(StreamHandle stream, std::uint32_t type,
                                         std::uint64_t param, SyncProc proc) = 0;
    virtual bool ChannelPlay(StreamHandle stream, bool restart) = 0;
    virtual std::uint32_t ChannelIsActive(StreamHandle stream) = 0;
    virtual bool StreamFree(StreamHandle stream) = 0;
    // Output volume 0..100 (per cent), for every stream.
    virtual bool SetVolume(std::uint32_t volume) = 0;
    virtual int ErrorGetCode() = 0;
    // ---- keeping (see KeepPolicy); a backend that keeps nothing says no ----
    // For the streams opened from now on.
    virtual void SetKeep(const KeepPolicy& /*policy*/) {}
    // Pauses or resumes a started stream, keeping its connection.
    virtual bool ChannelPause(StreamHandle /*stream*/, bool /*paused*/) { return false; }
    // Moves what is heard to a stream time, clamped into the kept range; at
    // or past the live edge it goes live.
    virtual bool ChannelSeek(StreamHandle /*stream*/, double /*time*/) { return false; }
    virtual std::optional<KeptRange> ChannelKeptRange(StreamHandle /*stream*/) {
        return std::nullopt;
    }
    // The title marks of the kept range, oldest first (the first is the one
    // in effect at its oldest moment).
    virtual std::vector<TitleMark> ChannelTitleMarks(StreamHandle /*stream*/) { return {}; }
    // Writes [from, to] of the kept stream to `file` (overwritten, mode 0600),
    // the stream's packets as received; false when nothing of it is kept.
    virtual bool ChannelDumpRange(StreamHandle /*stream*/, double /*from*/, double /*to*/,
                                  const std::string& /*file*/) {
        return false;
    }
    // Shutting down: every StreamCreateURL in progress or started later fails
    // at once (kErrFileOpen) instead of waiting for the network.
    virtual void CancelOpens() = 0;

    // Loudness levelling and the equalizer (TVSound.h), for every stream from
    // now on and at once for those playing. A backend without them plays the
    // sound as decoded.
    virtual void SetSound(const SoundSettings& /*settings*/) {}
    // The levelling gain the next StreamCreateURL of this address starts at
    // (what the station settled on before); nothing: measured afresh.
    virtual void SetStartGain(const std::string& /*url*/, std::optional<double> /*gainDb*/) {}
    // What a playing stream's levelling has reached; nothing when it is not
    // levelled.
    virtual std::optional<StreamLevel> Level(StreamHandle /*stream*/) { return std::nullopt; }
};

// Where the sound goes: the default device, nowhere, or a WAV file.
struct AudioOutput {
    enum class Kind { Auto, Null, Pcm };
    Kind kind = Kind::Auto;
    std::string file;  // for Pcm
};

// Parses "auto", "null" or "pcm:FILE"; nothing for any other text.
std::optional<AudioOutput> ParseAudioOutput(std::string_view text);
// The output as the mpv layer names it ("" for the default, "null",
// "pcm:FILE").
std::string MpvAudioOutput(const AudioOutput& output);
// The output named by $AEROLUNE_AUDIO_OUTPUT, else Auto. An invalid value
// gives nothing (the caller reports it).
std::optional<AudioOutput> AudioOutputFromEnvironment();

// The one place that picks the audio implementation: libmpv. Call on the UI
// thread after the Qt application object exists (it sets LC_NUMERIC to "C",
// which libmpv needs).
std::shared_ptr<AudioBackend> CreateAudioBackend(const AudioOutput& output);

}  // namespace aerolune::platform

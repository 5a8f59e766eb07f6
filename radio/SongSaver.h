// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeping a song as the station sent it: the station's own frames in a file
// of the matching kind, named "<artist> - <title>.<ext>" in
// "<save folder>/Aerolune/<station>/", tagged with TagLib (artist, title,
// the station as album, the date, the station's logo where one is cached).
//
// SaveSong makes the folder, has the audio written to a hidden temporary
// file beside the final one (by the caller's writer: the engine's kept range,
// or bytes), tags it and only then gives it its name, never replacing a file
// that is there (" (2)", " (3)"...). A failed save removes its temporary
// file and says what failed and in which folder.
//
// Plain C++ without Qt; any thread (one save per call, no shared state).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace aerolune {

// The file kinds a station's frames are kept in.
enum class SongKind { Mp3, Aac, Ogg, Opus };

// The kind for an audio layer channel type code (platform::kCtype*); nothing
// for a codec that is not kept (WMA, FLAC, PCM...).
std::optional<SongKind> SongKindForChannelType(std::uint32_t ctype, bool opusInOgg = false);
// ".mp3", ".aac", ".ogg" or ".opus".
const char* SongExtension(SongKind kind);

// A stream title read as "artist - title" (as the desktop metadata does); a
// title without " - " is the whole title, and the station is its artist.
struct SongName {
    std::string artist;
    std::string title;
};
SongName SplitSongTitle(std::string_view streamTitle, std::string_view station);

// A name made safe as one file or folder name: no "/", no control
// characters, no leading dot or space, no trailing space or dot, at most
// maxBytes bytes of UTF-8 (cut between characters). An empty result is
// "Unknown".
std::string SafeFileName(std::string_view name, std::size_t maxBytes = 120);

struct SongToSave {
    SongKind kind = SongKind::Mp3;
    std::string station;
    std::string artist;
    std::string title;
    std::string date;         // "YYYY-MM-DD"
    std::string logo;         // the cached logo's image bytes, or empty
    bool incomplete = false;  // its start was not kept, or it was cut short
};

// The file name without folder: "<artist> - <title>[ (incomplete)]<ext>".
std::string SongFileName(const SongToSave& song);

struct SaveOutcome {
    enum class Error {
        None,
        Folder,    // the folder cannot be made or written
        DiskFull,  // no room left
        Audio,     // the writer failed (its text says why)
        Tags,      // the file could not be tagged
        NoAudio,   // nothing was written
    };
    Error error = Error::None;
    std::string path;    // the saved file
    std::string folder;  // the station's folder (also on failure)
    std::string detail;  // what the system or the writer said
    bool ok() const { return error == Error::None; }
};

// Writes the song's audio into the file at tempPath (made empty; its name
// ends in the kind's extension); returns "" or what failed (DiskFullText()
// for a full disk). Ogg audio that turns out to be Opus is saved as .opus.
using SongAudioWriter = std::function<std::string(const std::string& tempPath)>;
// The text a writer returns for a full disk.
const std::string& DiskFullText();

// Saves one song under saveRoot ("<saveRoot>/Aerolune/<station>/").
SaveOutcome SaveSong(const std::string& saveRoot, const SongToSave& song,
                     const SongAudioWriter& writeAudio);

// A writer of bytes kept in memory.
SongAudioWriter BytesWriter(std::string bytes);

}  // namespace aerolune

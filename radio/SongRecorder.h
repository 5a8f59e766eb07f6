// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Which part of the kept stream is a song, and when it is saved: "Save This
// Song" and the session recording, over what the engine keeps of the
// station (KeptAudio), with the song saver (SongSaver.h) writing the files.
//
// A song runs from its title mark to the next one. Save keeps the song being
// heard: at once when its end is already kept (it is heard behind live),
// else when its title changes. A song whose start is no longer kept, or that
// began before tuning in (the connection's first title), is saved from the
// oldest kept moment and marked incomplete; so is one that Stop, a station
// change or quitting cut short (Finish). Recording saves every song from the
// moment it is turned on: the first from there, each next one whole, the
// last up to where recording or playback ended.
//
// Times are seconds on the kept stream's own clock. Plain C++; the owner's
// thread only (the window's UI thread, the terminal radio's loop): it calls
// TitleHeard when the title being heard changes, and Finish before the
// engine lets go of what it kept.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "radio/SongSaver.h"

namespace aerolune {

// A title change in the kept stream.
struct SongMark {
    double time = 0;
    std::string title;
};

// What the engine keeps of the station now playing.
class KeptAudio {
  public:
    virtual ~KeptAudio() = default;
    // The oldest and newest kept moment; nothing when nothing is kept.
    virtual std::optional<double> OldestKept() = 0;
    virtual std::optional<double> NewestKept() = 0;
    // The moment being heard.
    virtual std::optional<double> Heard() = 0;
    // The connection's title marks, oldest first (the first: the title
    // when it was tuned in).
    virtual std::vector<SongMark> TitleMarks() = 0;
    // The kind the station's frames are kept in; nothing when they cannot
    // be saved as they are.
    virtual std::optional<SongKind> Kind() = 0;
    // Writes the station's own frames of [from, to) into path; "" or what failed.
    virtual std::string WriteRange(double from, double to, const std::string& path) = 0;
};

class SongRecorder {
  public:
    // What a save is told besides the audio: the station, its cached logo,
    // the folder and the date.
    struct Station {
        std::string name;
        std::string logo;  // image bytes, or empty
    };
    using Saved = std::function<void(const SaveOutcome&, const SongToSave&)>;

    SongRecorder(KeptAudio& audio, Saved onSaved);

    void SetSaveRoot(std::string root) { m_root = std::move(root); }
    const std::string& SaveRoot() const { return m_root; }
    void SetStation(Station station) { m_station = std::move(station); }
    // "YYYY-MM-DD" of the save (tests fix it; default: today, local time).
    std::function<std::string()> Today;

    enum class Request {
        Saved,       // saved at once (its end was kept)
        Pending,     // saved when its title changes
        AlreadyDue,  // asked before: it is saved at its end anyway
        NothingKept,
        NotSavable,  // the station's codec is not kept as it is
    };
    // Save This Song: the song being heard.
    Request SaveHeard();
    // The song whose title mark is at markTime (an entry of the song
    // history), while its start or part of it is kept.
    Request SaveMarked(double markTime);
    // Whether the song of the mark at markTime still has kept audio.
    bool Kept(double markTime);

    // Record every song from now on (true), or stop and save the song in
    // progress as incomplete (false).
    void SetRecording(bool on);
    bool Recording() const { return m_recording.has_value(); }

    // The title heard changed: songs waiting for their end are saved.
    void TitleHeard();
    // Stop, a station change or quitting: what waits is saved as it is
    // (incomplete), and recording ends.
    void Finish();
    // A save waits for its song's end, or recording is on.
    bool Busy() const { return !m_pending.empty() || m_recording; }

  private:
    struct Song {
        double from = 0;  // where the saved audio starts
        double mark = 0;  // its title mark
        std::optional<double> to;
        std::string title;
        bool incomplete = false;
    };
    // The song of the mark at index i of marks, from what is kept.
    std::optional<Song> songAt(const std::vector<SongMark>& marks, std::size_t i);
    Request requestSong(const std::vector<SongMark>& marks, std::size_t i);
    void save(const Song& song);
    std::string today() const;

    KeptAudio& m_audio;
    Saved m_onSaved;
    std::string m_root;
    Station m_station;
    std::vector<Song> m_pending;  // started, waiting for their end
    // Recording: the song in progress (from where recording began or its mark).
    std::optional<Song> m_recording;
};

}  // namespace aerolune

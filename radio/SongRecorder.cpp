// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "radio/SongRecorder.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace aerolune {

namespace {

// Marks and positions closer than this are the same moment (the clocks are
// read at different times).
constexpr double kSameMoment = 0.05;

}  // namespace

SongRecorder::SongRecorder(KeptAudio& audio, Saved onSaved)
    : m_audio(audio), m_onSaved(std::move(onSaved)) {}

std::string SongRecorder::today() const {
    if (Today) return Today();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

std::optional<SongRecorder::Song> SongRecorder::songAt(const std::vector<SongMark>& marks,
                                                       std::size_t i) {
    const std::optional<double> oldest = m_audio.OldestKept();
    if (!oldest) return std::nullopt;
    Song song;
    song.mark = marks[i].time;
    song.title = marks[i].title;
    if (i + 1 < marks.size()) song.to = marks[i + 1].time;
    if (song.to && *song.to <= *oldest + kSameMoment) return std::nullopt;  // all gone
    // The connection's first title was playing before it was tuned in.
    song.incomplete = i == 0 || song.mark < *oldest - kSameMoment;
    song.from = std::max(song.mark, *oldest);
    return song;
}

SongRecorder::Request SongRecorder::requestSong(const std::vector<SongMark>& marks, std::size_t i) {
    if (!m_audio.Kind()) return Request::NotSavable;
    std::optional<Song> song;
    if (marks.empty()) {
        // A station without titles: what is kept, up to the end of playback.
        const std::optional<double> oldest = m_audio.OldestKept();
        if (oldest) song = Song{*oldest, *oldest, std::nullopt, {}, true};
    } else {
        song = songAt(marks, i);
    }
    if (!song) return Request::NothingKept;
    if (song->to) {
        save(*song);
        return Request::Saved;
    }
    for (const Song& p : m_pending)
        if (p.mark == song->mark && p.title == song->title) return Request::AlreadyDue;
    if (m_recording && m_recording->mark == song->mark && m_recording->title == song->title)
        return Request::AlreadyDue;
    m_pending.push_back(*song);
    return Request::Pending;
}

SongRecorder::Request SongRecorder::SaveHeard() {
    const std::vector<SongMark> marks = m_audio.TitleMarks();
    const std::optional<double> heard = m_audio.Heard();
    std::size_t i = 0;
    for (std::size_t k = 0; k < marks.size(); ++k)
        if (!heard || marks[k].time <= *heard + kSameMoment) i = k;
    return requestSong(marks, i);
}

SongRecorder::Request SongRecorder::SaveMarked(double markTime) {
    const std::vector<SongMark> marks = m_audio.TitleMarks();
    for (std::size_t k = 0; k < marks.size(); ++k)
        if (std::abs(marks[k].time - markTime) < kSameMoment) return requestSong(marks, k);
    return Request::NothingKept;
}

bool SongRecorder::Kept(double markTime) {
    const std::vector<SongMark> marks = m_audio.TitleMarks();
    for (std::size_t k = 0; k < marks.size(); ++k)
        if (std::abs(marks[k].time - markTime) < kSameMoment)
            return m_audio.Kind() && songAt(marks, k).has_value();
    return false;
}

void SongRecorder::SetRecording(bool on) {
    if (on == Recording()) return;
    if (!on) {
        Song last = *m_recording;
        m_recording.reset();
        last.to = m_audio.Heard();
        last.incomplete = true;
        if (last.to) save(last);
        return;
    }
    const std::optional<double> heard = m_audio.Heard();
    if (!heard || !m_audio.Kind()) return;
    const std::vector<SongMark> marks = m_audio.TitleMarks();
    Song first;
    first.from = first.mark = *heard;
    for (const SongMark& m : marks)
        if (m.time <= *heard + kSameMoment) {
            first.mark = m.time;
            first.title = m.title;
        }
    // Begun just at a title mark, the first song is whole.
    first.incomplete =
        marks.empty() || *heard - first.mark > kSameMoment || first.mark == marks[0].time;
    if (!first.incomplete) first.from = first.mark;
    m_recording = first;
}

void SongRecorder::TitleHeard() {
    const std::vector<SongMark> marks = m_audio.TitleMarks();
    const auto nextAfter = [&](double mark) -> const SongMark* {
        for (const SongMark& m : marks)
            if (m.time > mark + kSameMoment) return &m;
        return nullptr;
    };
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        if (const SongMark* next = nextAfter(it->mark)) {
            Song song = *it;
            song.to = next->time;
            it = m_pending.erase(it);
            save(song);
        } else {
            ++it;
        }
    }
    const std::optional<double> heard = m_audio.Heard();
    while (m_recording) {
        const SongMark* next = nextAfter(m_recording->mark);
        if (!next || (heard && next->time > *heard + kSameMoment)) break;
        Song done = *m_recording;
        done.to = next->time;
        m_recording = Song{next->time, next->time, std::nullopt, next->title, false};
        save(done);
    }
}

void SongRecorder::Finish() {
    const std::optional<double> newest = m_audio.NewestKept();
    std::vector<Song> cut = std::move(m_pending);
    m_pending.clear();
    if (m_recording) cut.push_back(*m_recording);
    m_recording.reset();
    if (!newest) return;
    for (Song& song : cut) {
        song.to = newest;
        song.incomplete = true;
        save(song);
    }
}

void SongRecorder::save(const Song& song) {
    if (!song.to || *song.to - song.from < kSameMoment) return;
    SongToSave s;
    s.kind = m_audio.Kind().value_or(SongKind::Mp3);
    s.station = m_station.name;
    if (song.title.empty()) {
        s.title = m_station.name;
    } else {
        const SongName name = SplitSongTitle(song.title, m_station.name);
        s.artist = name.artist;
        s.title = name.title;
    }
    s.date = today();
    s.logo = m_station.logo;
    s.incomplete = song.incomplete;
    const double from = song.from, to = *song.to;
    const SaveOutcome outcome = SaveSong(
        m_root, s, [&](const std::string& path) { return m_audio.WriteRange(from, to, path); });
    if (m_onSaved) m_onSaved(outcome, s);
}

}  // namespace aerolune

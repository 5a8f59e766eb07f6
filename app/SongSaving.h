// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Saving songs in the window: "Save This Song" (the Song row's menu, the
// shortcut, the tray), Record, and a Recently Played entry while its song is
// still kept, over the engine's kept stream (radio/SongRecorder.h). Saves go
// into "<folder>/Aerolune/<station>/" (the Options setting, else the user's
// music folder), tagged with the station, the date and its cached logo.
// What the user is told: a notification "Saved: Artist - Title" with the
// folder, or what failed and in which folder; playback is never stopped.
// The files saved this session open from Recently Played.
//
// The playback core owns it and tells it each title heard; the engine tells
// it, through the seam, just before it lets go of what it kept (Stop,
// another station, quitting), which finishes a waiting save as incomplete.
// UI thread only; no widgets.
#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <memory>

#include "radio/SongRecorder.h"

namespace aerolune {

class DesktopNowPlaying;
class RadioEngine;

class SongSaving final : public QObject {
    Q_OBJECT
  public:
    // `now` gives the station and its logo at each save.
    explicit SongSaving(const DesktopNowPlaying& now, QObject* parent = nullptr);
    ~SongSaving() override;

    // The engine whose kept stream songs come from (once; nullptr: none).
    void SetEngine(RadioEngine* radio);
    // Where songs go: the Options setting, else the desktop's music folder.
    static QString SaveRoot();

    // ---- commands ----
    void SaveHeard();
    // A Recently Played entry: its song while some of it is kept.
    bool CanSaveTitle(const QString& title);
    void SaveTitle(const QString& title);
    void SetRecording(bool on);
    bool Recording() const;
    // The file saved this session for a song of the history ("" when none).
    QString SavedFile(const QString& station, const QString& title) const;

    // ---- what the engine tells ----
    void TitleHeard();
    // Before what is kept goes (the engine's Stop, another station) or the
    // program quits: a waiting save and a recording end as incomplete.
    void Finish();

  Q_SIGNALS:
    // A notification: a song saved, or a save that failed.
    void notify(const QString& title, const QString& text);
    // A line for the status row (a save waiting for its song's end, ...).
    void statusText(const QString& text);
    void recordingChanged(bool on);

  private:
    void prepare();
    void request(SongRecorder::Request request);
    void saved(const SaveOutcome& outcome, const SongToSave& song);

    const DesktopNowPlaying& m_now;
    KeptAudio* m_kept = nullptr;
    std::unique_ptr<SongRecorder> m_recorder;
    QHash<QString, QString> m_saved;  // "station\ntitle" -> file
};

}  // namespace aerolune

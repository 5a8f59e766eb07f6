// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/SongSaving.h"

#include <QFile>
#include <QPointer>
#include <QStandardPaths>
#include <QUrl>

#include "app/AppSeams.h"
#include "app/WindowTexts.h"
#include "app/desktop/DesktopNowPlaying.h"
#include "core/SettingsKeys.h"
#include "core/initUnit.h"

namespace aerolune {

namespace {

QString songName(const SongToSave& song) {
    const std::string name = song.artist.empty() ? song.title : song.artist + " - " + song.title;
    return QString::fromStdString(name);
}

QString historyKey(const QString& station, const QString& title) {
    return station + QLatin1Char('\n') + title;
}

}  // namespace

SongSaving::SongSaving(const DesktopNowPlaying& now, QObject* parent)
    : QObject(parent), m_now(now) {}

SongSaving::~SongSaving() = default;

void SongSaving::SetEngine(RadioEngine* radio) {
    m_kept = radio ? radio->Songs() : nullptr;
    if (!m_kept) return;
    m_recorder = std::make_unique<SongRecorder>(
        *m_kept, [this](const SaveOutcome& out, const SongToSave& song) { saved(out, song); });
    // The engine may outlive this part (the window's teardown).
    radio->SetBeforeRelease([self = QPointer<SongSaving>(this)] {
        if (self) self->Finish();
    });
}

void SongSaving::Finish() {
    if (!m_recorder || !m_recorder->Busy()) return;
    const bool recording = m_recorder->Recording();
    prepare();
    m_recorder->Finish();
    if (recording) Q_EMIT recordingChanged(false);
}

QString SongSaving::SaveRoot() {
    TVArr* options = Config().GetChild(keys::kOptions);
    const std::string chosen = options ? options->GetValue(keys::kOptSaveFolder) : std::string();
    if (!chosen.empty()) return QString::fromStdString(chosen);
    return QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
}

void SongSaving::prepare() {
    m_recorder->SetSaveRoot(SaveRoot().toStdString());
    SongRecorder::Station station;
    station.name = m_now.station().toStdString();
    // The station's logo where it is cached (a local file).
    const QUrl art(m_now.artUrl());
    if (art.isLocalFile()) {
        QFile file(art.toLocalFile());
        if (file.size() < 4 * 1024 * 1024 && file.open(QIODevice::ReadOnly))
            station.logo = file.readAll().toStdString();
    }
    m_recorder->SetStation(std::move(station));
}

void SongSaving::SaveHeard() {
    if (!m_recorder) return request(SongRecorder::Request::NothingKept);
    prepare();
    request(m_recorder->SaveHeard());
}

bool SongSaving::CanSaveTitle(const QString& title) {
    if (!m_recorder || m_now.station().isEmpty()) return false;
    for (const SongMark& mark : m_kept->TitleMarks())
        if (QString::fromStdString(mark.title) == title && m_recorder->Kept(mark.time)) return true;
    return false;
}

void SongSaving::SaveTitle(const QString& title) {
    if (!m_recorder) return request(SongRecorder::Request::NothingKept);
    // The newest song of that title still kept.
    std::optional<double> at;
    for (const SongMark& mark : m_kept->TitleMarks())
        if (QString::fromStdString(mark.title) == title) at = mark.time;
    prepare();
    request(at ? m_recorder->SaveMarked(*at) : SongRecorder::Request::NothingKept);
}

void SongSaving::SetRecording(bool on) {
    if (!m_recorder) {
        if (on) request(SongRecorder::Request::NothingKept);
        Q_EMIT recordingChanged(false);
        return;
    }
    prepare();
    m_recorder->SetRecording(on);
    if (on && !m_recorder->Recording()) request(SongRecorder::Request::NothingKept);
    Q_EMIT statusText(m_recorder->Recording() ? WindowText::tr("Recording every song")
                                              : WindowText::tr("Recording stopped"));
    Q_EMIT recordingChanged(m_recorder->Recording());
}

bool SongSaving::Recording() const {
    return m_recorder && m_recorder->Recording();
}

QString SongSaving::SavedFile(const QString& station, const QString& title) const {
    return m_saved.value(historyKey(station, title));
}

void SongSaving::TitleHeard() {
    if (!m_recorder) return;
    prepare();
    m_recorder->TitleHeard();
}

void SongSaving::request(SongRecorder::Request request) {
    switch (request) {
        case SongRecorder::Request::Saved:
            return;  // saved() tells
        case SongRecorder::Request::Pending:
        case SongRecorder::Request::AlreadyDue:
            Q_EMIT statusText(WindowText::tr("The song is saved when it ends"));
            return;
        case SongRecorder::Request::NothingKept:
            Q_EMIT notify(WindowText::tr("Not saved"),
                          WindowText::tr("Nothing of this song is kept."));
            return;
        case SongRecorder::Request::NotSavable:
            Q_EMIT notify(WindowText::tr("Not saved"),
                          WindowText::tr("This station's songs cannot be saved as it sends them."));
            return;
    }
}

void SongSaving::saved(const SaveOutcome& out, const SongToSave& song) {
    const QString name = songName(song);
    const QString folder = QString::fromStdString(out.folder);
    const QString detail = QString::fromStdString(out.detail);
    switch (out.error) {
        case SaveOutcome::Error::None: {
            const QString stream =
                QString::fromStdString(song.artist == song.station || song.artist.empty()
                                           ? song.title
                                           : song.artist + " - " + song.title);
            m_saved.insert(historyKey(QString::fromStdString(song.station), stream),
                           QString::fromStdString(out.path));
            Q_EMIT notify(WindowText::tr("Saved: %1").arg(name), folder);
            return;
        }
        case SaveOutcome::Error::DiskFull:
            Q_EMIT notify(WindowText::tr("Not saved: %1").arg(name),
                          WindowText::tr("The disk is full: %1").arg(folder));
            return;
        case SaveOutcome::Error::Folder:
            Q_EMIT notify(
                WindowText::tr("Not saved: %1").arg(name),
                WindowText::tr("The folder %1 cannot be written (%2).").arg(folder, detail));
            return;
        default:
            Q_EMIT notify(WindowText::tr("Not saved: %1").arg(name),
                          QStringLiteral("%1 (%2)").arg(detail, folder));
            return;
    }
}

}  // namespace aerolune

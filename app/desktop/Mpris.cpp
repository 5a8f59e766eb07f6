// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktop/Mpris.h"

#include <unistd.h>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QTimer>
#include <cmath>

#include "app/desktop/DesktopNowPlaying.h"
#include "app/desktop/MprisAdaptors.h"

namespace aerolune {

namespace {

// Answers property reads from the bus directly out of the model and the command interface, and
// turns bus calls into commands run from a zero timer. State, metadata and volume signals, as well
// as each finished command, lead to a refresh that compares a new property snapshot with the last
// one and sends just the differences. The snapshot uses the same adaptor getters that serve the
// bus, so both give the same values. The model and the commands are borrowed pointers used without
// a null check, so they must outlive this object.
constexpr const char* kPropertiesInterface = "org.freedesktop.DBus.Properties";

QString statusText(DesktopNowPlaying::State state) {
    switch (state) {
        case DesktopNowPlaying::State::Playing:
            return QStringLiteral("Playing");
        case DesktopNowPlaying::State::Paused:
            return QStringLiteral("Paused");
        case DesktopNowPlaying::State::Stopped:
            break;
    }
    return QStringLiteral("Stopped");
}

constexpr double kMicroseconds = 1e6;

}  // namespace

// ---- root interface ----------------------------------------------------------

MprisRootAdaptor::MprisRootAdaptor(QObject* holder, Mpris* mpris)
    : QDBusAbstractAdaptor(holder), m_mpris(mpris) {}

QString MprisRootAdaptor::identity() const {
    return QStringLiteral("Aerolune");
}

QString MprisRootAdaptor::desktopEntry() const {
    return QStringLiteral("aerolune");
}

void MprisRootAdaptor::Raise() {
    m_mpris->Later(&PlayerCommands::Raise);
}

void MprisRootAdaptor::Quit() {
    m_mpris->Later(&PlayerCommands::Quit);
}

// ---- player interface -----------------------------------------------------------

MprisPlayerAdaptor::MprisPlayerAdaptor(QObject* holder, Mpris* mpris)
    : QDBusAbstractAdaptor(holder), m_mpris(mpris) {}

QString MprisPlayerAdaptor::playbackStatus() const {
    return statusText(m_mpris->Model()->state());
}

QVariantMap MprisPlayerAdaptor::metadata() const {
    const DesktopNowPlaying* now = m_mpris->Model();
    QVariantMap map;
    // Without a chosen item the map holds nothing but the "no track" id. Stopping does not reset
    // the kind, so the last item's metadata stays visible after a stop.
    if (now->kind() == DesktopNowPlaying::Kind::None) {
        map.insert(QStringLiteral("mpris:trackid"),
                   QVariant::fromValue(QDBusObjectPath(
                       QStringLiteral("/org/mpris/MediaPlayer2/TrackList/NoTrack"))));
        return map;
    }
    // The number moves with start(), not with the song title, so songs that follow each other on
    // one station share a track id.
    map.insert(QStringLiteral("mpris:trackid"),
               QVariant::fromValue(QDBusObjectPath(
                   QStringLiteral("/org/mpris/MediaPlayer2/aerolune/track/%1").arg(now->track()))));
    // The song; before the first one, the station's name. A song read as
    // "artist - title" gives both, and the station becomes the album.
    const QString song = now->title();
    const qsizetype dash = song.indexOf(QStringLiteral(" - "));
    // Both sides of the separator must have text. "A - B" has the dash at 1 and size 5, and 1 + 3
    // < 5, so it splits; " - B" (dash at 0) and "A - " (3 more than 1 is 4, the size) stay whole.
    // The first separator counts: "A - B - C" gives artist "A" and title "B - C".
    if (dash > 0 && dash + 3 < song.size()) {
        map.insert(QStringLiteral("xesam:title"), song.mid(dash + 3));
        map.insert(QStringLiteral("xesam:artist"), QStringList{song.left(dash)});
        if (!now->station().isEmpty()) map.insert(QStringLiteral("xesam:album"), now->station());
    } else {
        // Before the first song the station's name serves as both title and artist.
        const QString title = song.isEmpty() ? now->station() : song;
        if (!title.isEmpty()) map.insert(QStringLiteral("xesam:title"), title);
        if (!now->station().isEmpty())
            map.insert(QStringLiteral("xesam:artist"), QStringList{now->station()});
    }
    if (!now->url().isEmpty()) map.insert(QStringLiteral("xesam:url"), now->url());
    if (!now->artUrl().isEmpty()) map.insert(QStringLiteral("mpris:artUrl"), now->artUrl());
    return map;
}

double MprisPlayerAdaptor::volume() const {
    // The model counts from 0 to 100 and the bus from 0.0 to 1.0, so 45 is reported as 0.45.
    return m_mpris->Model()->volume() / 100.0;
}

void MprisPlayerAdaptor::setVolume(double volume) {
    m_mpris->LaterSetVolume(volume);
}

bool MprisPlayerAdaptor::canGoNext() const {
    return m_mpris->Commands()->CanGoNext();
}
bool MprisPlayerAdaptor::canGoPrevious() const {
    return m_mpris->Commands()->CanGoPrevious();
}
bool MprisPlayerAdaptor::canPlay() const {
    return m_mpris->Commands()->CanPlay();
}
bool MprisPlayerAdaptor::canPause() const {
    // Without a kept range Pause stops what plays.
    return m_mpris->Commands()->CanPause() ||
           m_mpris->Model()->state() == DesktopNowPlaying::State::Playing;
}
bool MprisPlayerAdaptor::canSeek() const {
    return m_mpris->Commands()->CanPause();
}
qlonglong MprisPlayerAdaptor::position() const {
    return static_cast<qlonglong>(m_mpris->Commands()->Position() * kMicroseconds);
}
void MprisPlayerAdaptor::Seek(qlonglong offset) {
    if (!canSeek()) return;
    QTimer::singleShot(0, m_mpris, [this, offset] {
        m_mpris->Commands()->SeekBy(static_cast<double>(offset) / kMicroseconds);
        Q_EMIT Seeked(position());
    });
}
void MprisPlayerAdaptor::SetPosition(const QDBusObjectPath& track, qlonglong position) {
    // Only for the track playing (a client's late call for an earlier one is dropped).
    const QVariant id = metadata().value(QStringLiteral("mpris:trackid"));
    if (!canSeek() || position < 0 || id.value<QDBusObjectPath>() != track) return;
    QTimer::singleShot(0, m_mpris, [this, position] {
        m_mpris->Commands()->SeekTo(static_cast<double>(position) / kMicroseconds);
        Q_EMIT Seeked(this->position());
    });
}

void MprisPlayerAdaptor::Next() {
    m_mpris->Later(&PlayerCommands::Next);
}
void MprisPlayerAdaptor::Previous() {
    m_mpris->Later(&PlayerCommands::Previous);
}
void MprisPlayerAdaptor::Pause() {
    if (m_mpris->Model()->state() == DesktopNowPlaying::State::Paused) return;
    m_mpris->Later(m_mpris->Commands()->CanPause() ? &PlayerCommands::Pause
                                                   : &PlayerCommands::Stop);
}
void MprisPlayerAdaptor::PlayPause() {
    if (m_mpris->Model()->state() == DesktopNowPlaying::State::Playing)
        Pause();
    else
        m_mpris->Later(&PlayerCommands::Play);
}
void MprisPlayerAdaptor::Stop() {
    m_mpris->Later(&PlayerCommands::Stop);
}
void MprisPlayerAdaptor::Play() {
    m_mpris->Later(&PlayerCommands::Play);
}

// ---- service ------------------------------------------------------------------------

Mpris::Mpris(QDBusConnection bus, DesktopNowPlaying* nowPlaying, PlayerCommands* commands,
             QObject* parent)
    : QObject(parent), m_bus(std::move(bus)), m_nowPlaying(nowPlaying), m_commands(commands) {
    // The adaptors become children of this object, which deletes them and through which
    // ExportAdaptors finds them. They are created before the early returns because
    // PlayerProperties() looks up the player adaptor without a null check, even when registration
    // failed.
    new MprisRootAdaptor(this, this);
    new MprisPlayerAdaptor(this, this);
    if (!m_bus.isConnected()) return;
    if (!m_bus.registerObject(QString::fromUtf8(kMprisPath), this, QDBusConnection::ExportAdaptors))
        return;
    m_serviceName = QString::fromUtf8(kMprisService);
    if (!m_bus.registerService(m_serviceName)) {
        // Another copy of the program holds the name.
        m_serviceName += QStringLiteral(".instance%1").arg(::getpid());
        if (!m_bus.registerService(m_serviceName)) {
            // With both names refused, the object is withdrawn again. m_registered stays false, so
            // Refresh() and the destructor then do nothing.
            m_bus.unregisterObject(QString::fromUtf8(kMprisPath));
            m_serviceName.clear();
            return;
        }
    }
    m_registered = true;
    // Sets the baseline before the signals are connected, so the first Refresh() announces real
    // differences and not the whole set.
    m_sent = PlayerProperties();
    connect(m_nowPlaying, &DesktopNowPlaying::stateChanged, this, &Mpris::Refresh);
    connect(m_nowPlaying, &DesktopNowPlaying::metadataChanged, this, &Mpris::Refresh);
    connect(m_nowPlaying, &DesktopNowPlaying::volumeChanged, this, &Mpris::Refresh);
}

Mpris::~Mpris() {
    if (!m_registered) return;
    m_bus.unregisterService(m_serviceName);
    m_bus.unregisterObject(QString::fromUtf8(kMprisPath));
}

QVariantMap Mpris::PlayerProperties() const {
    const auto* player = findChild<MprisPlayerAdaptor*>();
    QVariantMap map;
    map.insert(QStringLiteral("PlaybackStatus"), player->playbackStatus());
    map.insert(QStringLiteral("Metadata"), player->metadata());
    map.insert(QStringLiteral("Volume"), player->volume());
    map.insert(QStringLiteral("CanGoNext"), player->canGoNext());
    map.insert(QStringLiteral("CanGoPrevious"), player->canGoPrevious());
    map.insert(QStringLiteral("CanPlay"), player->canPlay());
    map.insert(QStringLiteral("CanPause"), player->canPause());
    map.insert(QStringLiteral("CanSeek"), player->canSeek());
    return map;
}

void Mpris::Refresh() {
    if (!m_registered) return;
    const QVariantMap now = PlayerProperties();
    QVariantMap changed;
    for (auto it = now.cbegin(); it != now.cend(); ++it)
        if (m_sent.value(it.key()) != it.value()) changed.insert(it.key(), it.value());
    // Several signals may follow one action, and a refresh that finds nothing new sends no
    // message.
    if (changed.isEmpty()) return;
    m_sent = now;
    QDBusMessage signal = QDBusMessage::createSignal(QString::fromUtf8(kMprisPath),
                                                     QString::fromUtf8(kPropertiesInterface),
                                                     QStringLiteral("PropertiesChanged"));
    // The arguments are the interface name, the changed values and the list of invalidated names.
    // The last is empty because each changed property is sent with its value.
    signal << QString::fromUtf8(kMprisPlayerInterface) << changed << QStringList();
    m_bus.send(signal);
}

// The timer has this object as its context, so a queued command is discarded if the object is
// destroyed first. The refresh afterwards picks up values such as CanGoNext, which can change
// without a model signal.
void Mpris::Later(void (PlayerCommands::*command)()) {
    QTimer::singleShot(0, this, [this, command] {
        (m_commands->*command)();
        Refresh();
    });
}

void Mpris::LaterSetVolume(double volume) {
    // NaN would pass through the clamp and has no usable rounded value, so it is dropped here, as
    // are infinities.
    if (!std::isfinite(volume)) return;
    // Out-of-range values are pulled to the nearest end before rounding: 1.7 gives 100, -0.2 gives
    // 0 and 0.456 gives 46.
    const int percent = static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * 100.0));
    QTimer::singleShot(0, this, [this, percent] {
        m_commands->SetVolume(percent);
        Refresh();
    });
}

}  // namespace aerolune

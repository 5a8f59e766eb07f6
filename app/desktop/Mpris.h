// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// MPRIS2 on the session bus: the desktop's media keys and player controls.
//
// Exports org.mpris.MediaPlayer2 and org.mpris.MediaPlayer2.Player at
// /org/mpris/MediaPlayer2 under the name org.mpris.MediaPlayer2.aerolune
// (org.mpris.MediaPlayer2.aerolune.instance<pid> when another copy holds
// it). Properties follow a DesktopNowPlaying; every change goes out as
// org.freedesktop.DBus.Properties.PropertiesChanged. Calls from the bus are
// carried out on the next turn of the event loop (after the reply), so a
// dialog opened by a command never holds the caller. UI thread only.
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QVariantMap>

namespace aerolune {

class DesktopNowPlaying;
class PlayerCommands;

class Mpris final : public QObject {
    Q_OBJECT
  public:
    Mpris(QDBusConnection bus, DesktopNowPlaying* nowPlaying, PlayerCommands* commands,
          QObject* parent = nullptr);
    ~Mpris() override;

    // False when the bus refused the object or every name.
    bool Registered() const { return m_registered; }
    QString ServiceName() const { return m_serviceName; }
    // Re-reads what may have changed without a DesktopNowPlaying signal (the list's
    // selection: CanGoNext, CanPlay, ...) and announces the changes.
    void Refresh();

    // The Player interface's properties as they are now.
    QVariantMap PlayerProperties() const;

    DesktopNowPlaying* Model() const { return m_nowPlaying; }
    PlayerCommands* Commands() const { return m_commands; }
    // Runs a command after the current bus call has been answered.
    void Later(void (PlayerCommands::*command)());
    void LaterSetVolume(double volume);

  private:
    QDBusConnection m_bus;
    DesktopNowPlaying* m_nowPlaying;
    PlayerCommands* m_commands;
    QString m_serviceName;
    bool m_registered = false;
    QVariantMap m_sent;
};

inline constexpr const char* kMprisService = "org.mpris.MediaPlayer2.aerolune";
inline constexpr const char* kMprisPath = "/org/mpris/MediaPlayer2";
inline constexpr const char* kMprisPlayerInterface = "org.mpris.MediaPlayer2.Player";

}  // namespace aerolune

// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Song notifications through the desktop's notification service
// (org.freedesktop.Notifications on the session bus).
//
// One notification for the songs, replaced in place (replaces_id) by each
// new title; other messages get notifications of their own. Texts are plain
// text; they are escaped where the server reads markup. Calls are
// asynchronous: a slow or absent server never holds the window. UI thread.
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

namespace aerolune {

class Notifier final : public QObject {
    Q_OBJECT
  public:
    explicit Notifier(QDBusConnection bus, QObject* parent = nullptr);

    // A notification service runs (or the bus can start one).
    bool Available() const;
    // The song notification: replaces the previous one. `image`: a file:
    // address of the station's logo, or empty for the program's icon.
    void ShowSong(const QString& summary, const QString& body, const QString& image = {});
    // A separate notification (the welcome message).
    void Show(const QString& summary, const QString& body);
    // The alarm's notification, with its actions (the texts given are the
    // buttons'); replaces the alarm's previous one. An action chosen comes
    // back as alarmAction("snooze") or alarmAction("stop").
    void ShowAlarm(const QString& summary, const QString& body, const QString& snooze,
                   const QString& stop);

  Q_SIGNALS:
    void alarmAction(const QString& key);

  private Q_SLOTS:
    void actionInvoked(uint id, const QString& key);

  public:
    // The server's id of the song notification (0 before the first reply).
    uint SongId() const { return m_songId; }

  private:
    struct Message {
        QString summary, body, image;
    };
    void send(const Message& message, bool song);
    void connectActions();
    QString bodyText(const QString& body);

    QDBusConnection m_bus;
    bool m_activatable = false;
    std::optional<bool> m_markup;
    bool m_askedCapabilities = false;
    uint m_songId = 0;
    uint m_alarmId = 0;
    bool m_actionsConnected = false;
    bool m_songPending = false;
    std::optional<Message> m_nextSong;
};

inline constexpr const char* kNotificationsService = "org.freedesktop.Notifications";

}  // namespace aerolune

// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktop/Notifier.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace aerolune {

namespace {

constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr const char* kInterface = "org.freedesktop.Notifications";
constexpr int kCallTimeoutMs = 5000;

}  // namespace

Notifier::Notifier(QDBusConnection bus, QObject* parent) : QObject(parent), m_bus(std::move(bus)) {
    if (!m_bus.isConnected() || !m_bus.interface()) return;
    // A server started on demand counts as there. Asked without waiting: this
    // runs at start-up, before the window's first frame.
    const QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ListActivatableNames"));
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        const QDBusPendingReply<QStringList> reply = *w;
        if (reply.isValid())
            m_activatable = reply.value().contains(QString::fromUtf8(kNotificationsService));
        w->deleteLater();
    });
}

bool Notifier::Available() const {
    if (!m_bus.isConnected() || !m_bus.interface()) return false;
    return m_activatable ||
           m_bus.interface()->isServiceRegistered(QString::fromUtf8(kNotificationsService));
}

QString Notifier::bodyText(const QString& body) {
    // Servers that read markup in the body say so; for them the text is
    // escaped, so a title like "Rock & Roll <Live>" shows as it is. Until
    // the server has answered, escaping is the safe side.
    if (!m_markup && !m_askedCapabilities) {
        m_askedCapabilities = true;
        const QDBusMessage call = QDBusMessage::createMethodCall(
            QString::fromUtf8(kNotificationsService), QString::fromUtf8(kPath),
            QString::fromUtf8(kInterface), QStringLiteral("GetCapabilities"));
        auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, kCallTimeoutMs), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this,
                [this](QDBusPendingCallWatcher* w) {
                    const QDBusPendingReply<QStringList> reply = *w;
                    if (!reply.isError())
                        m_markup = reply.value().contains(QStringLiteral("body-markup"));
                    w->deleteLater();
                });
    }
    return m_markup.value_or(true) ? body.toHtmlEscaped() : body;
}

void Notifier::ShowSong(const QString& summary, const QString& body, const QString& image) {
    const Message message{summary, body, image};
    if (m_songPending) {
        // The id of the notification to replace is still on its way: the
        // latest title follows when it has come.
        m_nextSong = message;
        return;
    }
    send(message, true);
}

void Notifier::Show(const QString& summary, const QString& body) {
    send(Message{summary, body, {}}, false);
}

void Notifier::ShowAlarm(const QString& summary, const QString& body, const QString& snooze,
                         const QString& stop) {
    connectActions();
    QDBusMessage call = QDBusMessage::createMethodCall(
        QString::fromUtf8(kNotificationsService), QString::fromUtf8(kPath),
        QString::fromUtf8(kInterface), QStringLiteral("Notify"));
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("aerolune"));
    hints.insert(QStringLiteral("category"), QStringLiteral("x-aerolune.alarm"));
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue<uchar>(2));
    call << QStringLiteral("Aerolune") << m_alarmId << QStringLiteral("aerolune") << summary
         << bodyText(body)
         << QStringList{QStringLiteral("snooze"), snooze, QStringLiteral("stop"), stop} << hints
         << 0;  // stays until chosen or closed
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        const QDBusPendingReply<uint> reply = *w;
        if (!reply.isError()) m_alarmId = reply.value();
        w->deleteLater();
    });
}

void Notifier::connectActions() {
    if (m_actionsConnected || !m_bus.isConnected()) return;
    m_actionsConnected =
        m_bus.connect(QString(), QString::fromUtf8(kPath), QString::fromUtf8(kInterface),
                      QStringLiteral("ActionInvoked"), this, SLOT(actionInvoked(uint, QString)));
}

void Notifier::actionInvoked(uint id, const QString& key) {
    if (id == 0 || id != m_alarmId) return;
    if (key == QLatin1String("snooze") || key == QLatin1String("stop")) Q_EMIT alarmAction(key);
}

void Notifier::send(const Message& message, bool song) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QString::fromUtf8(kNotificationsService), QString::fromUtf8(kPath),
        QString::fromUtf8(kInterface), QStringLiteral("Notify"));
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("aerolune"));
    if (song) hints.insert(QStringLiteral("category"), QStringLiteral("x-aerolune.song"));
    if (!message.image.isEmpty()) hints.insert(QStringLiteral("image-path"), message.image);
    call << QStringLiteral("Aerolune") << (song ? m_songId : 0u) << QStringLiteral("aerolune")
         << message.summary << bodyText(message.body) << QStringList() << hints << -1;
    const QDBusPendingCall pending = m_bus.asyncCall(call, kCallTimeoutMs);
    if (!song) return;
    m_songPending = true;
    auto* watcher = new QDBusPendingCallWatcher(pending, this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        const QDBusPendingReply<uint> reply = *w;
        if (!reply.isError()) m_songId = reply.value();
        w->deleteLater();
        m_songPending = false;
        if (m_nextSong) {
            const Message next = *m_nextSong;
            m_nextSong.reset();
            send(next, true);
        }
    });
}

}  // namespace aerolune

// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktop/SleepInhibitor.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace aerolune {

namespace {

// Asks two desktop services to hold off sleep while playback wants it, and gives both holds back
// afterwards. SetInhibited records the wish in m_wanted and sends the requests; the answers arrive
// later and compare themselves with m_wanted, since the wish may have changed in between. The
// screen saver's hold is a cookie that must be sent back, the login hold a descriptor that ends
// when closed. A pending flag for each service keeps a second request from going out before the
// first is answered.
constexpr int kCallTimeoutMs = 10000;
// Shown by the desktop beside the program's name, in the user's language.
QString reason() {
    return QCoreApplication::translate("aerolune::SleepInhibitor", "Playing media");
}

bool hasService(const QDBusConnection& bus, const QString& name) {
    return bus.isConnected() && bus.interface() && bus.interface()->isServiceRegistered(name);
}

}  // namespace

SleepInhibitor::SleepInhibitor(QDBusConnection session, std::optional<QDBusConnection> system,
                               QObject* parent)
    : QObject(parent), m_session(std::move(session)), m_system(std::move(system)) {}

// Only the cookie needs an explicit release; the login descriptor closes when its member is
// destroyed.
SleepInhibitor::~SleepInhibitor() {
    m_wanted = false;
    releaseScreenSaver();
}

void SleepInhibitor::SetInhibited(bool on) {
    // Acts on changes only. If on, off, on comes before the first answer, the pending flags stop a
    // second request and the first answer serves the last wish.
    if (on == m_wanted) return;
    m_wanted = on;
    if (on) {
        inhibitScreenSaver();
        inhibitLogin();
    } else {
        releaseScreenSaver();
        // Closing the descriptor ends the login1 inhibitor.
        m_loginFd = QDBusUnixFileDescriptor();
    }
}

void SleepInhibitor::inhibitScreenSaver() {
    const QString service = QStringLiteral("org.freedesktop.ScreenSaver");
    // At most one cookie is held: a second Inhibit would overwrite the first, which could then no
    // longer be given back.
    if (m_cookie || m_screenSaverPending || !hasService(m_session, service)) return;
    QDBusMessage call =
        QDBusMessage::createMethodCall(service, QStringLiteral("/org/freedesktop/ScreenSaver"),
                                       service, QStringLiteral("Inhibit"));
    call << QStringLiteral("Aerolune") << reason();
    m_screenSaverPending = true;
    auto* watcher = new QDBusPendingCallWatcher(m_session.asyncCall(call, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        const QDBusPendingReply<uint> reply = *w;
        // The watcher is still emitting its signal here, so it is deleted from the event loop
        // rather than directly.
        w->deleteLater();
        m_screenSaverPending = false;
        if (reply.isError()) return;
        m_cookie = reply.value();
        if (!m_wanted) releaseScreenSaver();  // stopped meanwhile
    });
}

void SleepInhibitor::releaseScreenSaver() {
    // No cookie means nothing is held or the answer is still on its way; in the latter case the
    // reply handler calls this again.
    if (!m_cookie) return;
    const QString service = QStringLiteral("org.freedesktop.ScreenSaver");
    QDBusMessage call =
        QDBusMessage::createMethodCall(service, QStringLiteral("/org/freedesktop/ScreenSaver"),
                                       service, QStringLiteral("UnInhibit"));
    call << *m_cookie;
    // The message already carries the value, and clearing the member makes a repeated release do
    // nothing.
    m_cookie.reset();
    m_session.send(call);
}

void SleepInhibitor::inhibitLogin() {
    const QString service = QStringLiteral("org.freedesktop.login1");
    // m_system is tested first because the last test dereferences it.
    if (!m_system || m_loginPending || m_loginFd.isValid() || !hasService(*m_system, service))
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(
        service, QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"));
    call << QStringLiteral("sleep:idle") << QStringLiteral("Aerolune") << reason()
         << QStringLiteral("block");
    m_loginPending = true;
    auto* watcher = new QDBusPendingCallWatcher(m_system->asyncCall(call, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        // When the hold is no longer wanted, the descriptor is not stored; it closes with its last
        // copy, which ends the inhibitor without a further call.
        const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *w;
        w->deleteLater();
        m_loginPending = false;
        // A refused inhibitor (no right to block) leaves the screen
        // saver's as the only one.
        if (reply.isError() || !m_wanted) return;
        m_loginFd = reply.value();
    });
}

}  // namespace aerolune

// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeps the system from suspending (and the screen saver from starting)
// while something plays.
//
// Two ways, each used when its service is there: org.freedesktop.ScreenSaver
// Inhibit/UnInhibit on the session bus, and an org.freedesktop.login1
// "sleep:idle" block inhibitor on the system bus (held as a file descriptor,
// released by closing it). Calls are asynchronous; a release asked for while
// an inhibit is on its way is carried out when its answer comes. UI thread.
#pragma once

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QObject>
#include <QString>
#include <optional>

namespace aerolune {

class SleepInhibitor final : public QObject {
    Q_OBJECT
  public:
    // system: the system bus, or nothing (tests, machines without logind).
    SleepInhibitor(QDBusConnection session, std::optional<QDBusConnection> system,
                   QObject* parent = nullptr);
    ~SleepInhibitor() override;

    void SetInhibited(bool on);
    bool Wanted() const { return m_wanted; }
    // Held right now (answers received).
    bool HoldsScreenSaver() const { return m_cookie.has_value(); }
    bool HoldsLogin() const { return m_loginFd.isValid(); }

  private:
    void inhibitScreenSaver();
    void releaseScreenSaver();
    void inhibitLogin();

    QDBusConnection m_session;
    std::optional<QDBusConnection> m_system;
    bool m_wanted = false;
    bool m_screenSaverPending = false;
    bool m_loginPending = false;
    std::optional<uint> m_cookie;
    QDBusUnixFileDescriptor m_loginFd;
};

}  // namespace aerolune

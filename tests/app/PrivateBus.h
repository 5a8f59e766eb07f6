// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A private session bus for the desktop tests.
#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>
#include <string>

namespace aerolune::test {

// A dbus-daemon for this test process only.
class PrivateBus {
  public:
    PrivateBus() {
        // No service files: nothing on the machine is started on demand.
        m_config = m_dir.filePath(QStringLiteral("bus.conf"));
        QFile file(m_config);
        if (!file.open(QIODevice::WriteOnly)) return;
        file.write(
            "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
            "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
            "<busconfig><type>session</type><keep_umask/><listen>unix:tmpdir=/tmp</listen>"
            "<auth>EXTERNAL</auth><policy context=\"default\">"
            "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
            "<allow own=\"*\"/></policy></busconfig>\n");
        file.close();
        const std::string command = "dbus-daemon --config-file='" + m_config.toStdString() +
                                    "' --fork --print-address=1 --print-pid=1";
        FILE* out = ::popen(command.c_str(), "r");
        if (!out) return;
        char line[1024];
        if (std::fgets(line, sizeof line, out)) m_address = QString::fromUtf8(line).trimmed();
        if (std::fgets(line, sizeof line, out)) m_pid = QString::fromUtf8(line).trimmed().toInt();
        ::pclose(out);
    }
    ~PrivateBus() {
        if (m_pid > 0) ::kill(m_pid, SIGTERM);
    }
    QString address() const { return m_address; }

  private:
    QTemporaryDir m_dir;
    QString m_config;
    QString m_address;
    int m_pid = 0;
};

}  // namespace aerolune::test

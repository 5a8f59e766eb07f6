// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/StartStation.h"

#include <QFile>
#include <QUrl>

#include "radio/TVAudioParsers.h"

namespace aerolune {

namespace {

// A playlist is a few lines; anything far larger is not one.
constexpr qint64 kMaxPlaylistFileBytes = 256 * 1024;

bool startsWithNoCase(const std::string& text, const char* prefix) {
    return QString::fromStdString(text).startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
}

StartStation fail(std::string text) {
    return {{}, std::move(text)};
}

StartStation fromFile(const QString& path, const std::string& shown) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail("The playlist file \"" + shown +
                    "\" could not be read: " + file.errorString().toStdString());
    if (file.size() > kMaxPlaylistFileBytes)
        return fail("The file \"" + shown + "\" is too large for a playlist.");
    const QByteArray body = file.read(kMaxPlaylistFileBytes);
    const std::string address = FindPlaylistUrl(std::string_view(body.constData(), body.size()));
    if (address.empty())
        return fail("No station address was found in the playlist file \"" + shown + "\".");
    return {address, {}};
}

}  // namespace

StartStation ResolveStartStation(const std::string& argument) {
    for (const char* scheme : {"http://", "https://", "mms://", "mmsh://", "mmst://"})
        if (startsWithNoCase(argument, scheme)) return {argument, {}};
    if (startsWithNoCase(argument, "file:")) {
        const QUrl url(QString::fromStdString(argument));
        const bool otherHost = !url.host().isEmpty() && url.host() != QLatin1String("localhost");
        if (!url.isValid() || !url.isLocalFile() || otherHost)
            return fail("\"" + argument + "\" is not the address of a local file.");
        return fromFile(url.toLocalFile(), url.toLocalFile().toStdString());
    }
    if (argument.find("://") != std::string::npos)
        return fail("\"" + argument +
                    "\" cannot be played: give an http, https or mms address or a playlist file.");
    return fromFile(QString::fromStdString(argument), argument);
}

}  // namespace aerolune

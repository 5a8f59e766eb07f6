// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/StartStation.h"

#include <QCoreApplication>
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

// A text in the user's language, the names in it as they were given.
std::string said(const char* text, const std::string& a, const std::string& b = {}) {
    // Both names go in with one arg call. Chained calls would also replace a "%2" that happens to
    // be part of the first name.
    return QCoreApplication::translate("aerolune::StartStation", text)
        .arg(QString::fromStdString(a), QString::fromStdString(b))
        .toStdString();
}

// A failure has an empty address and a message; a success has the address and an empty message.
StartStation fail(std::string text) {
    return {{}, std::move(text)};
}

// The path is what gets opened, while shown is the name used in messages.
StartStation fromFile(const QString& path, const std::string& shown) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(said(QT_TRANSLATE_NOOP("aerolune::StartStation",
                                           "The playlist file \"%1\" could not be read: %2"),
                         shown, file.errorString().toStdString()));
    // A file of exactly 262144 bytes is still accepted. The read below has the same limit, so it
    // stays bounded even where size() does not tell how much will come, as with a pipe.
    if (file.size() > kMaxPlaylistFileBytes)
        return fail(said(QT_TRANSLATE_NOOP("aerolune::StartStation",
                                           "The file \"%1\" is too large for a playlist."),
                         shown));
    const QByteArray body = file.read(kMaxPlaylistFileBytes);
    // The view borrows the bytes of body, while the result is a string of its own that can outlive
    // them.
    const std::string address = FindPlaylistUrl(std::string_view(body.constData(), body.size()));
    if (address.empty())
        return fail(said(QT_TRANSLATE_NOOP("aerolune::StartStation",
                                           "No station address was found in the playlist file "
                                           "\"%1\"."),
                         shown));
    return {address, {}};
}

}  // namespace

StartStation ResolveStartStation(const std::string& argument) {
    for (const char* scheme : {"http://", "https://", "mms://", "mmsh://", "mmst://"})
        if (startsWithNoCase(argument, scheme)) return {argument, {}};
    if (startsWithNoCase(argument, "file:")) {
        const QUrl url(QString::fromStdString(argument));
        // An empty host and localhost both mean this machine. isLocalFile looks at the scheme
        // only, so another host has to be ruled out here.
        const bool otherHost = !url.host().isEmpty() && url.host() != QLatin1String("localhost");
        if (!url.isValid() || !url.isLocalFile() || otherHost)
            return fail(said(QT_TRANSLATE_NOOP("aerolune::StartStation",
                                               "\"%1\" is not the address of a local file."),
                             argument));
        // Messages show the decoded path, with a space where the address had %20.
        return fromFile(url.toLocalFile(), url.toLocalFile().toStdString());
    }
    if (argument.find("://") != std::string::npos)
        return fail(said(QT_TRANSLATE_NOOP("aerolune::StartStation",
                                           "\"%1\" cannot be played: give an http, https or mms "
                                           "address or a playlist file."),
                         argument));
    // A relative path is looked up from the current working directory.
    return fromFile(QString::fromStdString(argument), argument);
}

}  // namespace aerolune

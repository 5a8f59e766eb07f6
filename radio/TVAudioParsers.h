// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The radio engine's readers of bytes that come from stream servers and
// playlists. Pure functions without Qt, so that the fuzz targets can build them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/TVArrUnit.h"

namespace aerolune {

// Title of a metadata text ("StreamTitle='...';"): nothing when the text holds
// no "StreamTitle="; else what stands between "StreamTitle='" and its closing
// "';" (a ";" inside the title belongs to it, other fields may come before
// it). Without any ";" after "StreamTitle=" the title is empty.
std::optional<std::string> StreamTitleOf(std::string_view text);

// Title of a Vorbis comment list (zero-terminated "KEY=value" lines, as the
// kTagOgg tags of Ogg Vorbis, Opus and FLAC streams): "artist - title" when
// both ARTIST and TITLE (any case) are there and not empty, else the one that
// is; nothing when neither is. The first of repeated keys wins.
std::optional<std::string> CommentTitleOf(std::string_view list);

// The code page of a text from a stream server that is not UTF-8.
enum class TitleCodePage { Auto, Cp1251, Cp1252 };
// "auto", "cp1251", "cp1252" (any case); Auto for anything else.
TitleCodePage TitleCodePageFrom(std::string_view name);
std::string TitleCodePageName(TitleCodePage page);
// CP1251 or CP1252 for a text that is not UTF-8, from its bytes: Cyrillic
// words are runs of high bytes, Latin words carry a few accented letters
// among plain ones; bytes that CP1252 leaves unassigned mean CP1251.
TitleCodePage GuessCodePage(std::string_view bytes);
// A server's text as shown: valid UTF-8 stays UTF-8; otherwise it is read in
// the given code page (Auto: guessed). Control characters are dropped, tabs
// and line ends become spaces.
std::string DisplayTitle(std::string_view bytes, TitleCodePage page = TitleCodePage::Auto);

// The lines of a tag list (zero-terminated lines ended by an empty one), in
// order, each without its zero byte; they point into list. Bytes after the
// list's end are not read; a list without its end stops at the last byte.
std::vector<std::string_view> TagListLines(std::string_view list);

// Reads a tag list into record: each line split at the first separator into
// name and value (an empty separator: no pairs). Returns the lines read.
std::vector<std::string_view> ReadTagList(std::string_view list, std::string_view separator,
                                          TVArr& record);

// The first http://, https:// or mms:// address of a playlist and the rest of
// its line; "" when there is none.
std::string FindPlaylistUrl(std::string_view body);

// An HLS playlist (#EXTM3U with #EXT-X- tags): the decoder plays it itself,
// its lines are segments or variants, not stations.
bool IsHlsPlaylist(std::string_view body);

}  // namespace aerolune

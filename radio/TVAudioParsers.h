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
// no "StreamTitle="; else the text after "StreamTitle='" up to one character
// before the first ";" of the text (empty when there is none).
std::optional<std::string> StreamTitleOf(std::string_view text);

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

}  // namespace aerolune

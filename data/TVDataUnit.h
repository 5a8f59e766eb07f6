// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// TVDataMng: records to and from sectioned text, the line format of the
// catalogues and the user data files:
//   ___begin_<name>   opens a child section (SetChild(name, ...))
//   ___end...         closes it (any line that begins with "___end")
//   key / value       two lines, SetValue(key, value); CR LF inside a value
//                     is written as "<!~br]!>"
// Lines end with CR LF. With a non-empty Key the whole byte content is
// XOR-scrambled (the user data files). Loading never fails on content.
// One object per caller; main thread.
#pragma once

#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/TVArrUnit.h"
#include "platform/files/TVFiles.h"

namespace aerolune {

// A file as LoadFile read it, for callers that must know whether it was read
// back cleanly before they rewrite it.
struct TVFileLoad {
    std::unique_ptr<TVArr> record;     // never null; empty when nothing was read
    bool exists = false;               // something of that name, not a folder, exists
    std::optional<std::string> bytes;  // the file's bytes; nothing when unreadable
    platform::UserFileStatus status = platform::UserFileStatus::Missing;
};

class TVDataMng {
  public:
    std::string Key;

    std::string RecordToText(TVArr& record);
    // Writes the file whole through a temporary file and a rename; throws
    // TVFileCreateError, leaving the old file as it was.
    void SaveToFile(const std::string& fileName, TVArr& record);

    std::unique_ptr<TVArr> LoadFromStream(std::istream& in);
    // Never fails: a missing or unreadable file gives an empty record.
    std::unique_ptr<TVArr> LoadFromFile(const std::string& fileName);
    // LoadFromFile that also tells what the file held. Never fails.
    TVFileLoad LoadFile(const std::string& fileName);
    // True when SaveToFile of the record would write exactly these bytes, so
    // that rewriting the file loses nothing of it.
    bool WritesBack(TVArr& record, std::string_view bytes);
    // Throws ResourceNotFoundError for an unknown name.
    std::unique_ptr<TVArr> LoadFromResource(std::string_view name);
    std::unique_ptr<TVArr> LoadFromText(std::string_view text);
    // A zlib-packed text, scrambled with scrambleKey, inflated, unscrambled
    // and read a piece at a time: the whole text is never in memory. Throws
    // TVInflateError (TVInflateLimitError past kMaxInflatedBytes).
    std::unique_ptr<TVArr> LoadFromPacked(std::string_view packed, std::string_view scrambleKey);
    // The size of the pieces LoadFromPacked decodes at a time.
    static constexpr size_t kPackedPieceBytes = 256 * 1024;
    // LoadFromPacked of a packed resource of the program (the catalogues),
    // with the resource key; throws ResourceNotFoundError for an unknown name.
    std::unique_ptr<TVArr> LoadFromPackedResource(std::string_view name);

    static std::string EscapeLineBreaks(std::string_view text);
    static std::string UnescapeLineBreaks(std::string_view text);
    static std::string XorText(std::string_view text, std::string_view key);

  private:
    std::unique_ptr<TVArr> parse(std::string_view text);
    // The bytes SaveToFile writes for a record (its text, scrambled with Key).
    std::string fileBytes(TVArr& record);
};

}  // namespace aerolune

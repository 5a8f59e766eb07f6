// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// TVSerialize: records to and from the web service's token format
//   a:N;  a record of N entries
//   k:L;<L bytes>;  a key, then its content (s: or a:)
//   s:L;<L bytes>;  a value
// Lengths count bytes; nothing is escaped. Damaged tokens show "fuck!2" (no
// ";" at position 2 or later) or "fuck!" (a count that is not all digits)
// through the message-box seam, and parsing goes on; past the first three of
// one text, the rest are counted and shown as one closing message
// ("…and N more problems in the reply"). Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/TVArrUnit.h"

namespace aerolune {

class TVSerialize {
  public:
    // The record as tokens for kind "a"; the empty text for any other kind.
    std::string Serialize(TVArr& record, std::string_view kind = "a");
    // A new record, or nullptr when the text holds no non-empty record.
    std::unique_ptr<TVArr> Deserialize(std::string_view text);
};

}  // namespace aerolune

// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Catalogue names with letters that CP1251 lacks are packed transliterated
// ("O1 (ORF)"); the window shows them as their sources spell them ("Ö1
// (ORF)"), from the table the packer writes beside the resources
// (ShownCatalogueName). The resources stay as packed.
#pragma once

#include "core/TVArrUnit.h"

namespace aerolune {

// Gives the decoded RADIO_GETALLSTATIONS record's stations their sources'
// spellings (UTF-8, as a typed name that CP1251 cannot hold is kept).
void UseShownRadioNames(TVArr& stations);

// The same for the decoded TV_GETALLSTATIONS record's channels.
void UseShownTvNames(TVArr& channels);

}  // namespace aerolune

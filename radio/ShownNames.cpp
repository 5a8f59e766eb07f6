// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "radio/ShownNames.h"

#include <string>

#include "catalogue/BuiltinResources.h"

namespace aerolune {

void UseShownRadioNames(TVArr& stations) {
    for (int i = 0; i < stations.ChildCount(); ++i) {
        TVArr* station = stations.ChildAt(i);
        if (const char* shown = station ? ShownCatalogueName("radio", station->Name()) : nullptr)
            station->SetValue("station", shown);
    }
}

void UseShownTvNames(TVArr& channels) {
    for (int i = 0; i < channels.ChildCount(); ++i) {
        TVArr* channel = channels.ChildAt(i);
        if (const char* shown = channel ? ShownCatalogueName("tv", std::to_string(i)) : nullptr)
            channel->SetValue("station", shown);
    }
}

}  // namespace aerolune

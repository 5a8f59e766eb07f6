#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Aerolune developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Renders the hicolor PNG sizes from aerolune.svg (needs rsvg-convert from librsvg2-bin).
set -e
cd "$(dirname "$0")"
for size in 16 22 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" aerolune.svg -o "aerolune-$size.png"
done

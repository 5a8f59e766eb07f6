#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Aerolune developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Reads the program's window through AT-SPI in a private D-Bus session on a
# private X server: atspi-window.sh AEROLUNE [LANG...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# The accessibility bus puts its socket in the runtime folder, named after the
# display: a private folder keeps another session's bus from taking its place.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
dbus-run-session -- xvfb-run -a -s "-screen 0 1280x800x24" \
  /usr/bin/python3 "$here/atspi_window.py" "$@"

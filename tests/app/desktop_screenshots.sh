#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Aerolune developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Screenshots of the program on a desktop: a tray (trayer), a notification
# server (dunst) and a session bus, with two own stations on a loopback ICY
# stream. Saves the main window playing, the "Recently Played" window and the
# tray menu into docs/screenshots/ (or $1).
#   xvfb-run -a -s "-screen 0 1280x800x24" dbus-run-session -- \
#     tests/app/desktop_screenshots.sh [OUT] [BUILD]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=${1:-$root/docs/screenshots}
build=${2:-$root/build/dev}
# The desktop's pieces and the tools that drive and photograph it.
missing=()
for tool in trayer:trayer dunst:dunst xdotool:xdotool import:imagemagick convert:imagemagick \
  xwininfo:x11-utils xdpyinfo:x11-utils dbus-send:dbus; do
  command -v "${tool%%:*}" >/dev/null || missing+=("${tool#*:}")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "desktop_screenshots: needs: apt-get install $(printf '%s\n' "${missing[@]}" | sort -u | xargs)" >&2
  exit 1
fi
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

"$build/tests/radio/aerolune-icy-serve" --title-seconds 3 > "$work/url" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/url" ] && break; sleep 0.1; done
url=$(head -1 "$work/url")

# The program in a folder of its own, with two own stations.
cp "$build/app/aerolune" "$work/"
mkdir -p "$work/data"
station() {
  printf '___begin_id_%s\r\nid\r\n%s\r\nstation\r\n%s\r\ngenres\r\n%s\r\nurl\r\n%s\r\nstationurl\r\n\r\nstationcomments\r\n\r\nbitrate\r\n\r\n___end_\r\n' \
    "$1" "$1" "$2" "$3" "$4"
}
{ station 1 "Loopback Jazz" "Jazz" "$url?jazz"; station 2 "Loopback Lounge" "Lounge" "$url?lounge"; } \
  > "$work/stations.txt"
"$build/tools/aerolune-data" encode-user < "$work/stations.txt" > "$work/data/radio_user_stations.dat"
printf '[aerolune]\r\nfirsttime=0\r\nvolume=100\r\nlaststations=1:#1\r\n' > "$work/aerolune.ini"

trayer --edge top --align right --widthtype pixel --width 96 --height 24 \
  --transparent false --tint 0x2b3a4a &
pids+=($!)
dunst > /dev/null 2>&1 &
pids+=($!)
sleep 1

(cd "$work" && AEROLUNE_NONINTERACTIVE=1 ./aerolune --audio-output null \
  --service http://127.0.0.1:9/aerolune/e/ --development > "$work/app.log" 2>&1) &
pids+=($!)
for _ in $(seq 100); do
  win=$(xdotool search --name '^Aerolune 1' 2>/dev/null | head -1 || true)
  [ -n "$win" ] && break
  sleep 0.2
done
[ -n "$win" ] || { echo "the window did not appear" >&2; cat "$work/app.log" >&2; exit 1; }
sleep 1
# Without a window manager the main window stands in the corner and the
# development log window above it would cover the menu: it goes.
for w in $(xdotool search --name '^LogForm$' 2>/dev/null); do xdotool windowunmap "$w"; done

# Play the remembered station through the desktop's media controls.
dbus-send --session --type=method_call --dest=org.mpris.MediaPlayer2.aerolune \
  /org/mpris/MediaPlayer2 org.mpris.MediaPlayer2.Player.Play
sleep 8
import -window root "$work/root.png"
xwininfo -id "$win" | awk '/Absolute upper-left X/{x=$4}/Absolute upper-left Y/{y=$4}/Width/{w=$2}/Height/{h=$2}END{print w"x"h"+"x"+"y}' > "$work/geom"
convert "$work/root.png" -crop "$(cat "$work/geom")" +repage "$out/main-window-playing.png"
cp "$work/root.png" "$out/desktop-notification.png"

# The history window from the main menu's "Recently Played".
dbus-send --session --print-reply --dest=org.mpris.MediaPlayer2.aerolune /org/mpris/MediaPlayer2 \
  org.freedesktop.DBus.Properties.Get string:org.mpris.MediaPlayer2.Player string:Metadata > "$work/metadata" || true
xdotool mousemove --window "$win" 110 10 click 1
sleep 1.5
hist=$(xdotool search --name '^Recently Played$' | head -1)
xdotool windowmove "$hist" 640 300
sleep 1
import -window "$hist" "$out/recently-played.png"
xdotool windowunmap "$hist" || true

# The tray menu: a right click on the tray icon.
# trayer stands at the screen's top right corner; the icon is its last.
width=$(xdpyinfo | awk '/dimensions:/{split($2, d, "x"); print d[1]}')
xdotool mousemove $((width - 12)) 12 click 3
sleep 1.5
import -window root "$work/root2.png"
convert "$work/root2.png" -crop 420x260+$((width - 420))+0 +repage "$out/tray-menu.png"
xdotool key Escape
echo "saved to $out"
cat "$work/metadata"

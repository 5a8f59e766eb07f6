# SPDX-FileCopyrightText: 2026 The Aerolune developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A real Icecast on loopback for the radio benchmarks, fed by ffmpeg.

Icecast (Debian's icecast2) runs from a temporary configuration on a free
127.0.0.1 port; the source is ffmpeg encoding a sine tone to MP3 at 128 kbit/s
in real time and sending it with its icecast:// output. Icecast sends a new
listener its usual burst (64 KiB, about 4 s) at once, as stations do.
"""
import json
import os
import shutil
import signal
import socket
import subprocess
import tempfile
import time
import urllib.request

ICECAST = "/usr/bin/icecast2"
SOURCE_PASSWORD = "srcpass"
MOUNT = "/live.mp3"


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def end(p, sig=signal.SIGTERM):
    """Sends p sig and waits for it, killing it when it has not ended in 10 s."""
    p.send_signal(sig)
    try:
        p.wait(timeout=10)
    except subprocess.TimeoutExpired:
        p.kill()
        p.wait()


def available():
    """Why the benchmark cannot run here, or None."""
    if not os.path.exists(ICECAST):
        return "needs icecast2 (Debian package icecast2)"
    if not shutil.which("ffmpeg"):
        return "needs ffmpeg (Debian package ffmpeg)"
    return None


class Icecast:
    def __init__(self):
        self.dir = tempfile.mkdtemp(prefix="aerolune-bench-icecast-")
        os.chmod(self.dir, 0o777)
        self.port = free_port()
        owner = ("<changeowner><user>nobody</user><group>nogroup</group></changeowner>"
                 if os.geteuid() == 0 else "")
        config = f"""<icecast><limits><clients>50</clients><sources>2</sources>
<source-timeout>5</source-timeout></limits>
<authentication><source-password>{SOURCE_PASSWORD}</source-password>
<admin-user>admin</admin-user><admin-password>adminpass</admin-password></authentication>
<hostname>127.0.0.1</hostname>
<listen-socket><port>{self.port}</port><bind-address>127.0.0.1</bind-address></listen-socket>
<fileserve>1</fileserve><paths><basedir>/usr/share/icecast2</basedir><logdir>{self.dir}</logdir>
<webroot>/usr/share/icecast2/web</webroot><adminroot>/usr/share/icecast2/admin</adminroot></paths>
<logging><accesslog>access.log</accesslog><errorlog>error.log</errorlog><loglevel>2</loglevel></logging>
<security><chroot>0</chroot>{owner}</security></icecast>"""
        path = os.path.join(self.dir, "icecast.xml")
        with open(path, "w") as f:
            f.write(config)
        self.server = subprocess.Popen([ICECAST, "-c", path], stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
        self.source = None
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            try:
                socket.create_connection(("127.0.0.1", self.port), timeout=1).close()
                return
            except OSError:
                time.sleep(0.02)
        self.close()
        raise RuntimeError("icecast2 did not start")

    @property
    def url(self):
        return f"http://127.0.0.1:{self.port}{MOUNT}"

    def mounted(self):
        """Whether the mount has its source (Icecast's own status page)."""
        try:
            with urllib.request.urlopen(f"http://127.0.0.1:{self.port}/status-json.xsl",
                                        timeout=2) as r:
                stats = json.loads(r.read().decode("utf-8", "replace"))
        except (OSError, ValueError):
            return False
        sources = stats.get("icestats", {}).get("source", [])
        if isinstance(sources, dict):
            sources = [sources]
        return any(s.get("listenurl", "").endswith(MOUNT) for s in sources)

    def start_source(self, timeout=10.0):
        """Starts the source; the monotonic time the mount was seen up."""
        self.source = subprocess.Popen(
            ["ffmpeg", "-nostdin", "-loglevel", "error", "-re", "-f", "lavfi", "-i",
             "sine=frequency=440:sample_rate=44100", "-ac", "2", "-c:a", "libmp3lame",
             "-b:a", "128k", "-content_type", "audio/mpeg", "-ice_name", "Bench One",
             "-f", "mp3",
             f"icecast://source:{SOURCE_PASSWORD}@127.0.0.1:{self.port}{MOUNT}"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.mounted():
                return time.monotonic()
            time.sleep(0.01)
        raise RuntimeError("the ffmpeg source did not reach icecast2")

    def stop_source(self):
        if self.source:
            end(self.source)
            self.source = None
        # Until Icecast has let the mount go.
        deadline = time.monotonic() + 10
        while self.mounted() and time.monotonic() < deadline:
            time.sleep(0.02)

    def close(self):
        self.stop_source()
        if self.server:
            end(self.server)
            self.server = None
        shutil.rmtree(self.dir, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Shared pieces of the video tests: media fixtures made with ffmpeg, a
// loopback HTTP server with Range support, packed catalogue resources, and
// bounded waits that keep the event loop running.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/WaitFor.h"

namespace httplib {
class Server;
}

namespace aerolune::test {

// The folder with the generated clips (made once, shared by all test
// processes of a build): clip.mp4 (H.264/AAC), clip.webm (VP8/Opus),
// clip.ts (MPEG-TS), clip.asf (WMV/WMA), hls/index.m3u8, audio.ts (sound
// only), tail/clip.mp4 (its index at the end, so a player must seek), and the 720p demo
// media hd.mp4 and hd/index.m3u8 when asked for. Empty when ffmpeg failed.
std::string MediaFolder(bool withHd = false);

// A loopback HTTP server over a folder (cpp-httplib; ranges served).
class MediaServer {
  public:
    explicit MediaServer(const std::string& folder);
    ~MediaServer();
    MediaServer(const MediaServer&) = delete;
    MediaServer& operator=(const MediaServer&) = delete;

    int port() const { return m_port; }
    std::string url(const std::string& path) const;
    // Every request target (path and query, as sent) so far.
    std::vector<std::string> targets() const;

  private:
    std::unique_ptr<httplib::Server> m_server;
    mutable std::mutex m_lock;
    std::vector<std::string> m_targets;
    std::thread m_thread;
    int m_port = -1;
};

// A loopback HTTP server that misbehaves in one way while serving a file:
//  Silent: takes the request and never answers;
//  StopsSending: sends the headers and the first third of the file, then holds
//    the connection open without sending more;
//  ClosesEarly: takes the request and closes the connection after a second,
//    without an answer;
//  StallsOnRange: serves the start of the file, but holds every request for a
//    range further in without answering (a player that must seek waits).
class StallServer {
  public:
    enum class Mode { Silent, StopsSending, ClosesEarly, StallsOnRange };
    StallServer(Mode mode, const std::string& file);
    ~StallServer();
    StallServer(const StallServer&) = delete;
    StallServer& operator=(const StallServer&) = delete;

    std::string url(const std::string& path) const;

  private:
    void serve(int fd);
    Mode m_mode;
    std::string m_body;
    int m_listen = -1;
    int m_port = -1;
    std::atomic<bool> m_stop{false};
    std::thread m_acceptor;
    std::mutex m_mutex;
    std::vector<std::thread> m_connections;
};

// A loopback port that nobody listens on (bound once, then closed).
int RefusedPort();

// Packs sectioned text as the catalogue resources are packed: the resource
// key's XOR, then zlib.
std::string PackResource(const std::string& sectionedText);

// Installs a resource table built from (name, bytes) pairs; the bytes are kept
// for the life of the process.
void InstallTestResources(const std::vector<std::pair<std::string, std::string>>& resources);

// Sectioned text helpers: top-level values "0", "1", ... and child sections.
std::string ValueList(const std::vector<std::string>& values);
struct Section {
    std::string name;
    std::vector<std::pair<std::string, std::string>> values;
    std::vector<Section> children;
};
std::string SectionText(const std::vector<Section>& sections);

// CPU and memory of a process and all its descendants, read from /proc (for
// the demos that measure playback).
struct ProcessTreeUsage {
    long long ticks = 0;  // user + system clock ticks of all processes
    long long rssKb = 0;  // resident memory now, summed
    long long hwmKb = 0;  // each process's own peak, summed
    long long pssKb = 0;  // proportional share: pages shared between processes counted once
    int processes = 0;
};

ProcessTreeUsage UsageOfProcessTree(int root);

// Each process of the tree: its program and role (the browser engine's
// --type and utility kind) and its resident memory now.
struct ProcessInfo {
    int pid = 0;
    std::string role;
    long long rssKb = 0;
    long long ticks = 0;  // user + system clock ticks so far
};
std::vector<ProcessInfo> ProcessesOfTree(int root);

}  // namespace aerolune::test

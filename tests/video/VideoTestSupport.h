// Shared pieces of the video tests: media fixtures made with ffmpeg, a
// loopback HTTP server with Range support, packed catalogue resources, and
// bounded waits that keep the event loop running.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace aerolune::test {

// The folder with the generated clips (made once, shared by all test
// processes of a build): clip.mp4 (H.264/AAC), clip.webm (VP8/Opus),
// clip.ts (MPEG-TS), clip.asf (WMV/WMA), hls/index.m3u8, and the 720p demo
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

  private:
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    int m_port = -1;
};

// A loopback port that nobody listens on (bound once, then closed).
int RefusedPort();

// Runs the event loop until pred() holds or the time is up.
bool WaitFor(const std::function<bool()>& pred, int timeoutMs);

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

}  // namespace aerolune::test

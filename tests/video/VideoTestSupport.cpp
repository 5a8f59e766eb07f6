// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/video/VideoTestSupport.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <fcntl.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <vector>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>

#include "core/TVKeys.h"
#include "data/TVTransferUnit.h"
#include "platform/resources/TVResources.h"
#include "tests/support/LoopbackPort.h"

namespace fs = std::filesystem;

namespace aerolune::test {

namespace {

// Succeeds when the shell reports exit status 0 and the output file exists; a missing ffmpeg gives
// a nonzero status and so false. args holds the inputs and the output options, because the output
// path is appended last. -y lets ffmpeg overwrite without asking, and -nostdin keeps it from
// reading the terminal of the test run.
bool runFfmpeg(const std::string& args, const fs::path& out) {
    const std::string command =
        "ffmpeg -hide_banner -loglevel error -nostdin -y " + args + " '" + out.string() + "'";
    return std::system(command.c_str()) == 0 && fs::exists(out);
}

// Makes the files in a scratch folder and renames it into place, so that test
// processes running side by side never see half a fixture.
bool makeFolder(const fs::path& target, const std::function<bool(const fs::path&)>& make) {
    // The "done" file is the mark of a complete folder. It is written after make has succeeded and
    // travels with the rename, so finding it here means there is nothing to do, and the lock is
    // not touched.
    if (fs::exists(target / "done")) return true;
    // One process makes them; the others wait for it instead of repeating the work.
    const int lock = ::open((target.string() + ".lock").c_str(), O_CREAT | O_RDWR, 0644);
    // If the lock file could not be opened, the work goes on without it. Two processes may then
    // both make the files, but their scratch names differ by process id and the rename lets one of
    // them win.
    if (lock >= 0) ::flock(lock, LOCK_EX);
    // Closing the descriptor releases the flock, on the early returns as well as when make or a
    // filesystem call throws. The lock file itself stays on disk for later runs.
    struct Unlock {
        int fd;
        ~Unlock() {
            if (fd >= 0) ::close(fd);
        }
    } unlock{lock};
    // Checked again under the lock: a process that waited here usually finds the folder finished
    // by the one that held the lock before it.
    if (fs::exists(target / "done")) return true;
    // The scratch folder is a sibling of the target, so the rename stays on one filesystem and
    // moves the whole folder in one step. remove_all clears what an interrupted run with the same
    // process id may have left.
    const fs::path scratch = target.string() + ".tmp" + std::to_string(getpid());
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    if (!make(scratch)) {
        fs::remove_all(scratch);
        return false;
    }
    // Has to come after make: a marker written sooner would make a half-filled folder count as
    // complete.
    std::FILE* done = std::fopen((scratch / "done").c_str(), "w");
    if (done) std::fclose(done);
    std::error_code ec;
    fs::rename(scratch, target, ec);
    if (ec) fs::remove_all(scratch);  // another process was first
    // The marker decides the result, not the rename, so losing to another process still counts as
    // success when that process left a complete folder.
    return fs::exists(target / "done");
}

// Both lavfi sources are endless, so -t 4 is what ends the encoding. The trailing space matters,
// since callers append codec options directly to this text.
const char* const kSource =
    "-f lavfi -i testsrc=size=320x240:rate=25 -f lavfi -i sine=frequency=440:sample_rate=44100 "
    "-t 4 ";

}  // namespace

// The sets live in separate folders with their own markers, so the slower 720p set is made only
// when asked for and a failure in one set does not discard another that is finished. The result is
// the common parent: a caller adds "/small", "/extra" or "/hd". An empty string means that one of
// the requested sets could not be made.
std::string MediaFolder(bool withHd) {
    const fs::path base = fs::path(AEROLUNE_BUILD_DIR) / "tests" / "video-media";
    fs::create_directories(base);
    const bool small = makeFolder(base / "small", [](const fs::path& dir) {
        const std::string h264 =
            std::string(kSource) +
            "-c:v libx264 -preset ultrafast -pix_fmt yuv420p -c:a aac -b:a 64k ";
        fs::create_directories(dir / "hls");
        // The && chain stops at the first clip that fails, and makeFolder then throws the whole
        // scratch folder away. For HLS, -hls_list_size 0 keeps all segments in the playlist; the
        // default would list only the last few.
        return runFfmpeg(h264 + "-movflags +faststart", dir / "clip.mp4") &&
               runFfmpeg(std::string(kSource) + "-c:v libvpx -b:v 300k -c:a libopus",
                         dir / "clip.webm") &&
               runFfmpeg(h264 + "-f mpegts", dir / "clip.ts") &&
               runFfmpeg(std::string(kSource) + "-c:v wmv2 -c:a wmav2", dir / "clip.asf") &&
               runFfmpeg(h264 + "-f hls -hls_time 1 -hls_list_size 0", dir / "hls" / "index.m3u8");
    });
    if (!small) return {};
    const bool extra = makeFolder(base / "extra", [](const fs::path& dir) {
        fs::create_directories(dir / "tail");
        // The mp4 here is encoded like the small one but without +faststart, which is what leaves
        // its index behind the media data.
        return runFfmpeg(
                   "-f lavfi -i sine=frequency=550:sample_rate=44100 -t 20 -c:a aac -b:a "
                   "64k -f mpegts",
                   dir / "audio.ts") &&
               runFfmpeg(std::string(kSource) +
                             "-c:v libx264 -preset ultrafast -pix_fmt yuv420p -c:a aac -b:a 64k",
                         dir / "tail" / "clip.mp4");
    });
    if (!extra) return {};
    if (withHd) {
        const bool hd = makeFolder(base / "hd", [](const fs::path& dir) {
            const std::string source =
                "-f lavfi -i testsrc2=size=1280x720:rate=30 -f lavfi -i "
                "sine=frequency=330:sample_rate=48000 -t 30 -c:v libx264 -preset veryfast "
                "-pix_fmt yuv420p -b:v 2500k -c:a aac -b:a 128k ";
            fs::create_directories(dir / "hls");
            return runFfmpeg(source + "-movflags +faststart", dir / "hd.mp4") &&
                   runFfmpeg(source + "-f hls -hls_time 2 -hls_list_size 0",
                             dir / "hls" / "index.m3u8");
        });
        if (!hd) return {};
    }
    return base.string();
}

MediaServer::MediaServer(const std::string& folder)
    : m_server(std::make_unique<httplib::Server>()) {
    m_server->set_mount_point("/", folder);
    // httplib calls the logger on its worker threads while a test may be reading targets(), hence
    // the lock.
    m_server->set_logger([this](const httplib::Request& request, const httplib::Response&) {
        std::lock_guard<std::mutex> hold(m_lock);
        m_targets.push_back(request.target);
    });
    // Binding happens here rather than in the thread, so the port is known before the constructor
    // returns and url() can be used at once.
    m_port = m_server->bind_to_any_port("127.0.0.1");
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // Waits for the listening thread to report that it runs, for at most 1000 x 2 ms = 2 s. After
    // that the constructor returns anyway.
    for (int i = 0; i < 1000 && !m_server->is_running(); ++i) ::usleep(2000);
}

// stop() makes listen_after_bind return, which lets the join finish. The join has to come before
// the members go, because the thread and the logger both use this object.
MediaServer::~MediaServer() {
    m_server->stop();
    if (m_thread.joinable()) m_thread.join();
}

// The path is appended as it is, so it must begin with a slash and already be escaped.
std::string MediaServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

std::vector<std::string> MediaServer::targets() const {
    std::lock_guard<std::mutex> hold(m_lock);
    return m_targets;
}

StallServer::StallServer(Mode mode, const std::string& file) : m_mode(mode) {
    std::ifstream in(file, std::ios::binary);
    // The whole file is read before the acceptor starts and is not changed afterwards, so the
    // connection threads can read m_body without a lock.
    m_body.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
    const int on = 1;
    ::setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    // The zeroed address leaves the port at 0, which asks the system for a free one; getsockname
    // then reads back which port it chose. If a call fails, no acceptor is started and m_port
    // stays -1.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (::bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(m_listen, 16) != 0 ||
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
        return;
    m_port = ntohs(addr.sin_port);
    m_acceptor = std::thread([this] {
        while (!m_stop) {
            pollfd p{m_listen, POLLIN, 0};
            // Waiting at most 50 ms at a time lets the loop notice m_stop. A plain blocking accept
            // would hold up the join in the destructor until another client connected.
            if (::poll(&p, 1, 50) <= 0) continue;
            const int fd = ::accept(m_listen, nullptr, nullptr);
            if (fd < 0) continue;
            std::lock_guard<std::mutex> lock(m_mutex);
            // The connection gets its own thread because serve may hold it until shutdown, and a
            // player can open further connections meanwhile. Finished threads stay in the list
            // until the destructor joins them.
            m_connections.emplace_back([this, fd] { serve(fd); });
        }
    });
}

StallServer::~StallServer() {
    m_stop = true;
    // The acceptor is joined first: once it has ended nothing adds to m_connections, so the loop
    // below can walk the list without the mutex.
    if (m_acceptor.joinable()) m_acceptor.join();
    for (std::thread& t : m_connections) t.join();
    if (m_listen >= 0) ::close(m_listen);
}

std::string StallServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

void StallServer::serve(int fd) {
    // Sleeps in steps of 20 ms so that shutdown cuts it short. A negative time means until m_stop
    // is set; hold(1000) ends after 50 steps.
    const auto hold = [this](int ms) {
        for (int waited = 0; !m_stop && (ms < 0 || waited < ms); waited += 20) ::usleep(20000);
    };
    const auto send = [fd](const std::string& bytes) {
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a
            // connection closed by the player into an error return instead of a SIGPIPE that would
            // end the test process.
            const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += static_cast<std::size_t>(n);
        }
    };
    std::string request;
    char buffer[4096];
    // Reads up to the blank line that ends the headers, with 64 KiB as the point to give up
    // waiting for it. The path is not looked at: any URL of this server gets the same file and the
    // same behaviour.
    while (!m_stop && request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0) continue;
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        request.append(buffer, static_cast<std::size_t>(n));
    }
    std::size_t from = 0;
    const auto range = request.find("Range: bytes=");
    // 13 is the length of "Range: bytes=", and strtoull stops at the dash, so "Range:
    // bytes=70000-" gives 70000. Without the header, from stays 0.
    if (range != std::string::npos) from = std::strtoull(request.c_str() + range + 13, nullptr, 10);
    const std::string total = std::to_string(m_body.size());
    switch (m_mode) {
        case Mode::Silent:
            hold(-1);
            break;
        case Mode::StopsSending:
            // Content-Length announces the full size while a third is sent: for a 300000-byte file
            // the player gets 100000 bytes and goes on waiting for the other 200000.
            send("HTTP/1.1 200 OK\r\nContent-Type: video/mp2t\r\nContent-Length: " + total +
                 "\r\n\r\n" + m_body.substr(0, m_body.size() / 3));
            hold(-1);
            break;
        case Mode::ClosesEarly:
            hold(1000);
            break;
        case Mode::StallsOnRange:
            // A range that starts at 0 counts as a plain request and gets the start of the file.
            // Only a later offset, as after a seek, is left unanswered.
            if (from > 0) {
                hold(-1);
                break;
            }
            send(
                "HTTP/1.1 200 OK\r\nContent-Type: video/mp4\r\nAccept-Ranges: bytes\r\n"
                "Content-Length: " +
                total + "\r\n\r\n" + m_body.substr(0, std::min<std::size_t>(m_body.size(), 65536)));
            hold(-1);
            break;
    }
    ::close(fd);
}

int RefusedPort() {
    return HeldRefusingPort();
}

std::string PackResource(const std::string& sectionedText) {
    return DeflateBytes(XorScramble(sectionedText, kResourceKey));
}

void InstallTestResources(const std::vector<std::pair<std::string, std::string>>& resources) {
    // Kept for the life of the process: the table is not copied.
    static std::deque<std::string> names, bytes;
    // Deques, because push_back leaves existing elements where they are. In a growing vector the
    // strings would move, and the pointers taken from short ones, stored inside the string object,
    // would dangle. Later calls add to these and leave earlier tables valid.
    static std::deque<std::vector<platform::ResourceEntry>> tables;
    std::vector<platform::ResourceEntry> table;
    for (const auto& [name, data] : resources) {
        names.push_back(name);
        bytes.push_back(data);
        table.push_back({names.back().c_str(),
                         reinterpret_cast<const unsigned char*>(bytes.back().data()),
                         bytes.back().size()});
    }
    tables.push_back(std::move(table));
    platform::InstallResources(tables.back().data(), tables.back().size());
}

std::string ValueList(const std::vector<std::string>& values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i)
        text += std::to_string(i) + "\r\n" + values[i] + "\r\n";
    return text;
}

namespace {
// Values come before child sections, and the end line carries no name, so sections are matched by
// nesting alone. A section A with k=v and an empty child B gives ___begin_A, k, v, ___begin_B,
// ___end, ___end.
void appendSection(std::string& text, const Section& section) {
    text += "___begin_" + section.name + "\r\n";
    for (const auto& [key, value] : section.values) text += key + "\r\n" + value + "\r\n";
    for (const Section& child : section.children) appendSection(text, child);
    text += "___end\r\n";
}
}  // namespace

std::string SectionText(const std::vector<Section>& sections) {
    std::string text;
    for (const Section& section : sections) appendSection(text, section);
    return text;
}

namespace {

struct TreeProcess {
    pid_t pid;
    long long ticks;
};

// The process root and all its descendants, with their CPU ticks, from /proc.
std::vector<TreeProcess> processTree(int root) {
    std::map<pid_t, pid_t> parent;
    std::map<pid_t, long long> ticks;
    DIR* dir = opendir("/proc");
    if (!dir) return {};
    while (dirent* entry = readdir(dir)) {
        const pid_t pid = std::atoi(entry->d_name);
        if (pid <= 0) continue;
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string line;
        if (!std::getline(stat, line)) continue;
        // The second field is the program name in parentheses and may itself hold spaces or
        // parentheses, so counting starts after the last one. f[0] is then field 3 of the stat
        // line, the state; f[1] is the parent, and f[11] and f[12] are fields 14 and 15, user and
        // system time.
        const auto close = line.rfind(')');
        if (close == std::string::npos || close + 2 > line.size()) continue;
        std::istringstream rest(line.substr(close + 2));
        std::vector<std::string> f;
        std::string field;
        while (rest >> field && f.size() < 13) f.push_back(field);
        if (f.size() < 13) continue;
        parent[pid] = std::atoi(f[1].c_str());
        ticks[pid] = std::atoll(f[11].c_str()) + std::atoll(f[12].c_str());
    }
    closedir(dir);
    std::vector<TreeProcess> tree;
    for (const auto& [pid, ppid] : parent) {
        pid_t p = pid;
        // Climbs from the process towards its ancestors until it meets root, process 1 or a parent
        // that was not read. The limit of 32 steps ends the climb even if ids reused during the
        // scan form a loop.
        for (int depth = 0; depth < 32 && p > 1 && p != root; ++depth) {
            const auto up = parent.find(p);
            p = up == parent.end() ? 0 : up->second;
        }
        if (p == root) tree.push_back({pid, ticks[pid]});
    }
    return tree;
}

// A "Name:  value kB" field of a /proc file; 0 when missing.
long long procField(pid_t pid, const char* file, const char* name) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/" + file);
    const std::size_t length = std::strlen(name);
    std::string line;
    // The name includes its colon, so it matches the whole field name. atoll skips the blanks and
    // stops at the unit: "VmRSS:   2048 kB" gives 2048.
    while (std::getline(in, line))
        if (line.compare(0, length, name) == 0) return std::atoll(line.c_str() + length);
    return 0;
}

}  // namespace

ProcessTreeUsage UsageOfProcessTree(int root) {
    ProcessTreeUsage usage;
    // Memory is read after the tree was collected, so a process that ends in between still counts
    // with its ticks but adds 0 memory.
    for (const TreeProcess& p : processTree(root)) {
        ++usage.processes;
        usage.ticks += p.ticks;
        usage.rssKb += procField(p.pid, "status", "VmRSS:");
        usage.hwmKb += procField(p.pid, "status", "VmHWM:");
        usage.pssKb += procField(p.pid, "smaps_rollup", "Pss:");
    }
    return usage;
}

std::vector<ProcessInfo> ProcessesOfTree(int root) {
    std::vector<ProcessInfo> list;
    for (const TreeProcess& p : processTree(root)) {
        std::ifstream in("/proc/" + std::to_string(p.pid) + "/cmdline");
        std::string arg, program, role;
        while (std::getline(in, arg, '\0')) {
            if (program.empty()) program = arg.substr(arg.rfind('/') + 1);
            for (const char* key : {"--type=", "--utility-sub-type="})
                // Appended piece by piece: "text" + temporary string trips
                // GCC 12's -Wrestrict false positive in a Release build.
                if (arg.rfind(key, 0) == 0) {
                    if (!role.empty()) role += ' ';
                    role.append(arg, std::strlen(key));
                }
        }
        list.push_back({p.pid, role.empty() ? program : program + " " + role,
                        procField(p.pid, "status", "VmRSS:"), p.ticks});
    }
    return list;
}

}  // namespace aerolune::test

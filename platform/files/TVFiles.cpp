// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/files/TVFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string_view>
#include <vector>

namespace aerolune::platform {

namespace {

std::string folderOf(const std::string& path) {
    auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// The temporary file beside the target: "<name>.tmp-XXXXXX", with the name
// shortened when the whole would exceed the longest file name a folder takes.
constexpr std::string_view kTempSuffix = ".tmp-XXXXXX";

std::string tempTemplate(const std::string& path) {
    constexpr std::string_view kSuffix = kTempSuffix;
    constexpr size_t kNameMax = 255;
    const auto slash = path.rfind('/');
    const size_t baseStart = slash == std::string::npos ? 0 : slash + 1;
    const size_t maxBase = kNameMax - kSuffix.size();
    std::string t = path.size() - baseStart > maxBase ? path.substr(0, baseStart + maxBase) : path;
    t += kSuffix;
    return t;
}

}  // namespace

void WriteFileAtomically(const std::string& path, const std::string& content) {
    // A pipe or a device in the file's place (or a link to one) is the user's
    // business: never replaced by a file. (Over a folder the rename fails.)
    struct stat target {};
    if (::stat(path.c_str(), &target) == 0 && !S_ISREG(target.st_mode) && !S_ISDIR(target.st_mode))
        throw FileWriteError(path, "not a regular file");
    std::string tmpl = tempTemplate(path);
    int fd = ::mkstemp(tmpl.data());
    if (fd < 0) throw FileWriteError(path, std::strerror(errno));
    // Held until the file is renamed or removed: the start-up clean-up leaves
    // a temporary file alone while a live save holds it.
    (void)::flock(fd, LOCK_EX);
    // Keep the permissions of the file being replaced; new files get the
    // usual 0666 less the umask instead of mkstemp's 0600.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        (void)::fchmod(fd, st.st_mode & 07777);
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        (void)::fchmod(fd, 0666 & ~mask);
    }
    if (!writeAll(fd, content.data(), content.size()) || ::fsync(fd) != 0) {
        int err = errno;
        ::close(fd);
        ::unlink(tmpl.c_str());
        throw FileWriteError(path, std::strerror(err));
    }
    if (::close(fd) != 0) {
        int err = errno;
        ::unlink(tmpl.c_str());
        throw FileWriteError(path, std::strerror(err));
    }
    if (::rename(tmpl.c_str(), path.c_str()) != 0) {
        int err = errno;
        ::unlink(tmpl.c_str());
        throw FileWriteError(path, std::strerror(err));
    }
    // Make the rename itself durable.
    int dfd = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        (void)::fsync(dfd);
        ::close(dfd);
    }
}

namespace {

std::string baseName(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Names in the folder of `path` that begin with `prefix`.
std::vector<std::string> namesWithPrefix(const std::string& folder, const std::string& prefix) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return names;
    while (dirent* e = ::readdir(dir)) {
        std::string_view name(e->d_name);
        if (name.size() > prefix.size() && name.substr(0, prefix.size()) == prefix)
            names.emplace_back(name);
    }
    ::closedir(dir);
    return names;
}

// A real copy, not a hard link: an editor that writes the file in place
// would change a linked copy along with it.
bool copyFile(const std::string& from, const std::string& to) {
    auto read = ReadUserFile(from);
    if (!read.ok()) {
        errno = EINVAL;
        return false;
    }
    const int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const bool ok = writeAll(fd, read.bytes.data(), read.bytes.size()) && ::fsync(fd) == 0;
    const int err = errno;
    ::close(fd);
    if (!ok) ::unlink(to.c_str());
    errno = ok ? 0 : (err == EEXIST ? EIO : err);
    return ok;
}

// Removes a temporary file of a save unless a live save holds it locked.
bool removeStaleTemp(const std::string& full) {
    const int fd = ::open(full.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    struct stat st {};
    // Only a regular file that no live save holds locked.
    const bool removed = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                         ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(full.c_str()) == 0;
    ::close(fd);
    return removed;
}

// "<name>.tmp-XXXXXX", XXXXXX as mkstemp makes them.
bool isTempName(std::string_view name) {
    constexpr std::string_view kMark = kTempSuffix.substr(0, kTempSuffix.size() - 6);
    if (name.size() <= kTempSuffix.size()) return false;
    const std::string_view random = name.substr(name.size() - 6);
    return name.substr(name.size() - kTempSuffix.size(), kMark.size()) == kMark &&
           std::all_of(random.begin(), random.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

int removeStaleTempsIn(const std::string& folder, bool subfolders) {
    std::vector<std::string> names, folders;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return 0;
    while (dirent* e = ::readdir(dir)) {
        const std::string_view name(e->d_name);
        if (name == "." || name == "..") continue;
        if (isTempName(name)) {
            names.emplace_back(name);
        } else if (subfolders) {
            // A link to a folder elsewhere is not ours to sweep.
            struct stat st {};
            const std::string full = folder + "/" + std::string(name);
            if (::lstat(full.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) folders.push_back(full);
        }
    }
    ::closedir(dir);
    int removed = 0;
    for (const auto& name : names) removed += removeStaleTemp(folder + "/" + name) ? 1 : 0;
    for (const auto& sub : folders) removed += removeStaleTempsIn(sub, false);
    return removed;
}

}  // namespace

int RemoveStaleTempFiles(const std::string& path) {
    const std::string folder = folderOf(path);
    std::string prefix = baseName(tempTemplate(path));
    prefix.resize(prefix.size() - 6);  // without the six random characters
    int removed = 0;
    for (const auto& name : namesWithPrefix(folder, prefix)) {
        if (name.size() != prefix.size() + 6) continue;
        if (removeStaleTemp(folder + "/" + name)) ++removed;
    }
    return removed;
}

int RemoveStaleTempFilesIn(const std::string& folder) {
    std::string f = folder;
    while (f.size() > 1 && f.back() == '/') f.pop_back();
    return removeStaleTempsIn(f, true);
}

namespace {

// Orders copies oldest first: by their stamp, then by the number of a further
// copy within the same second (none counts as 1).
struct CopyOrder {
    std::string stamp;
    long number = 1;
    std::string name;
    bool operator<(const CopyOrder& o) const {
        return stamp != o.stamp     ? stamp < o.stamp
               : number != o.number ? number < o.number
                                    : name < o.name;
    }
};

CopyOrder copyOrder(const std::string& name, size_t prefixSize) {
    constexpr size_t kStampSize = 15;  // YYYYMMDD-HHMMSS
    CopyOrder order{name.substr(prefixSize, kStampSize), 1, name};
    const size_t rest = prefixSize + kStampSize;
    if (name.size() > rest + 1 && name[rest] == '-')
        order.number = std::strtol(name.c_str() + rest + 1, nullptr, 10);
    return order;
}

}  // namespace

std::optional<std::string> NewestDamagedCopy(const std::string& path) {
    const std::string folder = folderOf(path);
    const std::string prefix = baseName(path) + ".damaged-";
    std::vector<CopyOrder> copies;
    for (const auto& name : namesWithPrefix(folder, prefix))
        copies.push_back(copyOrder(name, prefix.size()));
    if (copies.empty()) return std::nullopt;
    return folder + "/" + std::max_element(copies.begin(), copies.end())->name;
}

std::string KeepDamagedCopy(const std::string& path) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string folder = folderOf(path);
    const std::string prefix = baseName(path) + ".damaged-";
    const std::string base = path + ".damaged-" + stamp;

    // A further copy in the same second takes the number after the highest
    // one of that second, so that a name freed by the pruning below is never
    // taken again for a newer copy.
    long next = 1;
    for (const auto& name : namesWithPrefix(folder, prefix + stamp)) {
        const CopyOrder order = copyOrder(name, prefix.size());
        if (order.stamp == stamp) next = std::max(next, order.number + 1);
    }
    std::string copy;
    for (int attempt = 0; attempt < 100 && copy.empty(); ++attempt, ++next) {
        const std::string candidate = next == 1 ? base : base + "-" + std::to_string(next);
        if (copyFile(path, candidate))
            copy = candidate;
        else if (errno != EEXIST)
            throw FileWriteError(candidate, std::strerror(errno));
    }
    if (copy.empty()) throw FileWriteError(base, "no free name for the copy");

    std::vector<CopyOrder> copies;
    for (const auto& name : namesWithPrefix(folder, prefix))
        copies.push_back(copyOrder(name, prefix.size()));
    std::sort(copies.begin(), copies.end());
    const size_t keep = static_cast<size_t>(kKeptDamagedCopies);
    for (size_t i = 0; copies.size() > keep && i < copies.size() - keep; ++i)
        ::unlink((folder + "/" + copies[i].name).c_str());
    return copy;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    // A folder opens but is no file: nothing, rather than an empty text.
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string bytes;
    if (S_ISREG(st.st_mode) && st.st_size > 0) bytes.reserve(static_cast<size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        bytes.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return bytes;
}

UserFileRead ReadUserFile(const std::string& path, size_t maxBytes) {
    UserFileRead r;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        r.status = errno == ENOENT  ? UserFileStatus::Missing
                   : errno == ENXIO ? UserFileStatus::NotAFile  // a socket
                                    : UserFileStatus::Unreadable;
        return r;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        r.status = UserFileStatus::Unreadable;
        return r;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        r.status = S_ISDIR(st.st_mode) ? UserFileStatus::Folder : UserFileStatus::NotAFile;
        return r;
    }
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        ::close(fd);
        r.status = UserFileStatus::TooLarge;
        return r;
    }
    r.bytes.reserve(static_cast<size_t>(st.st_size));
    char buf[65536];
    r.status = UserFileStatus::Ok;
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            r.status = UserFileStatus::Unreadable;
            break;
        }
        if (n == 0) break;
        // A file that grows while it is read is cut off at the cap.
        if (static_cast<size_t>(n) > maxBytes - r.bytes.size()) {
            r.status = UserFileStatus::TooLarge;
            break;
        }
        r.bytes.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    if (!r.ok()) r.bytes.clear();
    return r;
}

bool FolderExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool PathExists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

bool FileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool CreateFolder(const std::string& path) {
    if (::mkdir(path.c_str(), 0777) == 0) return true;
    return FolderExists(path);
}

bool FolderWritable(const std::string& path) {
    return FolderExists(path) && ::access(path.c_str(), W_OK | X_OK) == 0;
}

}  // namespace aerolune::platform

// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/TVCommonUnit.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>

#include "platform/files/TVFiles.h"
#include "platform/messagebox/TVMessageBox.h"

namespace aerolune {

// Turns the platform layer's FileWriteError into TVFileCreateError with the file's name in the
// message; other exceptions pass through.
void WriteTextFile(const std::string& fileName, const std::string& content) {
    try {
        platform::WriteFileAtomically(fileName, content);
    } catch (const platform::FileWriteError& e) {
        throw TVFileCreateError("Cannot create file \"" + fileName + "\". " + e.what());
    }
}

bool ShowText(const std::string& text) {
    platform::ShowMessage(text);
    return true;
}

bool IsDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// The result 0 stands for "0", for text that is not all digits and for values above 2147483647.
// The limit is tested after every digit, so the 64-bit value cannot overflow however long the text
// is.
std::int32_t DigitsToInt(std::string_view text) {
    if (!IsDigits(text)) return 0;
    std::int64_t value = 0;
    for (char c : text) {
        value = value * 10 + (c - '0');
        if (value > INT32_MAX) return 0;
    }
    return static_cast<std::int32_t>(value);
}

std::string SubText(std::string_view text, long long start, long long count) {
    const auto length = static_cast<long long>(text.size());
    // With "abcdef", start -2 and count 0 become start 4 and count 2, giving "ef"; a positive
    // start with count 0 runs to the end. Start 0 with count 0 matches neither branch and gives an
    // empty text.
    if (start < 0 && count == 0) {
        count = -start;
        start = length + start;
    } else if (start > 0 && count == 0) {
        count = length;
    }
    if (count <= 0) return {};
    // Start -10 on that text has become -4 with count 10; raised to 0 here and cut to 6 below, it
    // returns the whole text.
    if (start < 0) start = 0;
    if (start >= length) return {};
    if (count > length - start) count = length - start;
    return std::string(text.substr(static_cast<size_t>(start), static_cast<size_t>(count)));
}

// Positions count from 1 so that 0 can mean not found; an empty part also gives 0.
std::size_t TextPos(std::string_view text, std::string_view part) {
    if (part.empty()) return 0;
    auto at = text.find(part);
    return at == std::string_view::npos ? 0 : at + 1;
}

std::string LeftText(std::string_view text, std::uint16_t count) {
    return std::string(text.substr(0, count));
}

std::string TVCommon::ExeFolder() const {
    char buf[PATH_MAX];
    // readlink writes no terminating zero, so the length comes from n. On failure "./" still
    // yields a folder with its closing slash.
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    std::string path = n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string("./");
    return path.substr(0, path.rfind('/') + 1);
}

TVCommon& Common() {
    static TVCommon* common = new TVCommon();  // never freed, as a process-wide object
    return *common;
}

bool MakeFolders(std::string path) {
    std::string trimmed = path;
    while (!trimmed.empty() && trimmed.back() == '\\') trimmed.pop_back();
    if (trimmed.empty()) return true;
    if (path.back() != '\\') path += '\\';
    std::string walked;
    for (char c : path) {
        walked += c;
        if (c != '/') continue;
        if (walked == "/") continue;
        if (!platform::FolderExists(walked) && !platform::CreateFolder(walked)) break;
    }
    return true;
}

namespace {

std::string xdgFolder(const char* variable, const char* fallbackBelowHome) {
    const char* v = std::getenv(variable);
    std::string base;
    // A relative value is ignored like an unset one. With HOME=/home/user the settings fallback
    // becomes "/home/user/.config/aerolune/"; without a HOME it starts at /tmp.
    if (v && *v == '/') {
        base = v;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home && *home ? home : "/tmp") + fallbackBelowHome;
    }
    if (base.back() != '/') base += '/';
    return base + "aerolune/";
}

// A program installed under the system's folders never writes beside itself,
// even when it may (run by root): those folders belong to the package manager.
bool keepsFilesBesideItself(const std::string& exeFolder) {
    // rfind at position 0 is a prefix test; the closing slash in each name keeps "/optional/" from
    // matching "/opt/".
    for (const char* system : {"/usr/", "/opt/", "/bin/", "/sbin/"})
        if (exeFolder.rfind(system, 0) == 0) return false;
    return platform::FolderWritable(exeFolder);
}

}  // namespace

std::string SettingsFolder(const std::string& exeFolder) {
    if (keepsFilesBesideItself(exeFolder)) return exeFolder;
    std::string folder = xdgFolder("XDG_CONFIG_HOME", "/.config");
    MakeFolders(folder);
    return folder;
}

// Makes the same choice as SettingsFolder, so a read-only or system install sends both to the
// user's folders. Unlike SettingsFolder, it does not create the folder.
std::string UserDataBase(const std::string& exeFolder) {
    if (keepsFilesBesideItself(exeFolder)) return exeFolder;
    return xdgFolder("XDG_DATA_HOME", "/.local/share");
}

}  // namespace aerolune

// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/TVDamagedFiles.h"

#include <map>

#include "platform/files/TVFiles.h"
#include "platform/messagebox/TVMessageBox.h"

namespace aerolune {

namespace {

// Path -> whether a copy was kept, for the files reported in this run.
std::map<std::string, bool>& reported() {
    static std::map<std::string, bool> files;
    return files;
}

}  // namespace

// An entry in the map decides first: the path gets its earlier answer back without any file access
// or message, even if the file has changed since. That includes the false entered by
// ReportUnusableUserFile.
bool KeepDamagedFile(const std::string& path) {
    auto& files = reported();
    if (auto it = files.find(path); it != files.end()) return it->second;
    // The same bytes were kept (and reported) by an earlier run that ended
    // before it could rewrite the file: nothing new to keep or tell.
    if (auto newest = platform::NewestDamagedCopy(path)) {
        const auto bytes = platform::ReadUserFile(path);
        // If the file cannot be read now, this test fails and the code goes on to try a copy.
        if (bytes.ok() && bytes.bytes == platform::ReadUserFile(*newest).bytes) {
            files.emplace(path, true);
            return true;
        }
    }
    // Stays false when KeepDamagedCopy throws FileWriteError; any other exception leaves before an
    // entry is made, so a later call tries again.
    bool kept = false;
    std::string text;
    try {
        const std::string copy = platform::KeepDamagedCopy(path);
        kept = true;
        text = "The file " + path + " could not be read completely.\r\nIts original content " +
               "was kept as " + copy + "; the program goes on with what could be read.";
    } catch (const platform::FileWriteError& e) {
        text = "The file " + path + " could not be read completely, and no copy of it could " +
               "be kept (" + e.what() + ").\r\nIt will not be rewritten while the program runs.";
    }
    // Entered before the box is shown, so a call for the same path while it is open returns at
    // once.
    files.emplace(path, kept);
    platform::ShowMessage(text, platform::MsgButtons::Ok, platform::MsgIcon::Warning);
    return kept;
}

void ReportUnusableUserFile(const std::string& path, platform::UserFileStatus status) {
    auto& files = reported();
    // An earlier entry stands, even a true one from KeepDamagedFile.
    if (files.count(path)) return;
    files.emplace(path, false);
    // The division drops fractions, so a limit of 2.5 MiB would read as 2. Every status other than
    // TooLarge gets the second wording.
    const std::string what =
        status == platform::UserFileStatus::TooLarge
            ? "is larger than " + std::to_string(platform::kMaxUserFileBytes / (1024 * 1024)) +
                  " MiB"
            : std::string("is not a regular file (a pipe, a device or a link to one)");
    platform::ShowMessage(
        "The file " + path + " " + what + ", so it was not read.\r\n" +
            "It is left as it is and will not be rewritten while the program runs.",
        platform::MsgButtons::Ok, platform::MsgIcon::Warning);
}

// A path with no entry may be rewritten; otherwise the stored flag decides. TVIni::WriteText asks
// this before each value it writes.
bool MayRewriteUserFile(const std::string& path) {
    auto it = reported().find(path);
    return it == reported().end() || it->second;
}

void ForgetDamagedFilesForTests() {
    reported().clear();
}

}  // namespace aerolune

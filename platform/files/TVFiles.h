// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// File system helpers: whole-file reads and crash-safe whole-file writes.
// Plain POSIX; safe from any thread for distinct files.
#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>

namespace aerolune::platform {

// A file could not be created or written. what() is the system's reason.
class FileWriteError : public std::runtime_error {
  public:
    FileWriteError(std::string path, const std::string& reason)
        : std::runtime_error(reason), m_path(std::move(path)) {}
    const std::string& path() const { return m_path; }

  private:
    std::string m_path;
};

// Replaces the file with exactly `content`, through a temporary file in the
// same folder that is flushed to disk and renamed over the old one: a crash or
// a full disk leaves either the old file or the new one, never half a file.
// Throws FileWriteError; the old file is then untouched. A pipe or a device
// in its place is never replaced.
void WriteFileAtomically(const std::string& path, const std::string& content);

// Removes the temporary files that WriteFileAtomically leaves beside `path`
// when the process is killed during a save ("<name>.tmp-XXXXXX"). A temporary
// file that a running save still holds (it is locked while written) is left
// alone. Returns how many were removed.
int RemoveStaleTempFiles(const std::string& path);
// The same for every file in the folder and in the folders directly in it
// (links to folders are not followed): for a folder of the program's own
// files, whose caches and indexes have names of their own.
int RemoveStaleTempFilesIn(const std::string& folder);

// How many damaged copies of one file are kept; older ones are removed.
inline constexpr int kKeptDamagedCopies = 5;

// Keeps the file's current bytes beside it as "<path>.damaged-YYYYMMDD-HHMMSS"
// (local time; "-2", "-3", ... appended when that name is taken, so no copy
// is ever overwritten), then removes all but the newest kKeptDamagedCopies.
// Returns the copy's path. Throws FileWriteError when no copy could be made.
std::string KeepDamagedCopy(const std::string& path);
// The newest of those copies, or nothing.
std::optional<std::string> NewestDamagedCopy(const std::string& path);

// All bytes of the file, or nothing when it cannot be opened or read (or is a folder).
// For files named on a tool's command line (a pipe is fine there); the
// program's own files go through ReadUserFile.
std::optional<std::string> ReadWholeFile(const std::string& path);

// What ReadUserFile found.
enum class UserFileStatus {
    Ok,          // bytes holds the whole file
    Missing,     // nothing of that name
    Folder,      // a folder: reads as nothing, and a save fails as it always did
    NotAFile,    // a pipe, a device, a socket (or a link to one)
    TooLarge,    // more than the cap (an endless or runaway file)
    Unreadable,  // there, but it could not be opened or read
};
// A pipe, a device or a runaway file: reported to the user and left alone.
inline bool IsUnusableUserFile(UserFileStatus status) {
    return status == UserFileStatus::NotAFile || status == UserFileStatus::TooLarge;
}
struct UserFileRead {
    UserFileStatus status = UserFileStatus::Missing;
    std::string bytes;
    bool ok() const { return status == UserFileStatus::Ok; }
};

// No settings, station or history file of the program comes near this.
inline constexpr size_t kMaxUserFileBytes = 32 * 1024 * 1024;

// The one reader of the program's own files (settings, favorites, own
// stations, song history, caches): regular files only, opened without
// blocking (a pipe in the file's place must not hang the program), and no
// more than maxBytes read.
UserFileRead ReadUserFile(const std::string& path, size_t maxBytes = kMaxUserFileBytes);

bool FolderExists(const std::string& path);
// Anything of that name (a file, a folder, a dangling link).
bool PathExists(const std::string& path);
bool FileExists(const std::string& path);
// Creates one folder; true when it exists afterwards.
bool CreateFolder(const std::string& path);
// Whether files can be created in the folder.
bool FolderWritable(const std::string& path);

}  // namespace aerolune::platform

// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// File system helpers: whole-file reads and crash-safe whole-file writes.
// Plain POSIX; safe from any thread for distinct files.
#pragma once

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
// Throws FileWriteError; the old file is then untouched.
void WriteFileAtomically(const std::string& path, const std::string& content);

// Removes the temporary files that WriteFileAtomically leaves beside `path`
// when the process is killed during a save ("<name>.tmp-XXXXXX"). A temporary
// file that a running save still holds (it is locked while written) is left
// alone. Returns how many were removed.
int RemoveStaleTempFiles(const std::string& path);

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
std::optional<std::string> ReadWholeFile(const std::string& path);

bool FolderExists(const std::string& path);
// Anything of that name (a file, a folder, a dangling link).
bool PathExists(const std::string& path);
bool FileExists(const std::string& path);
// Creates one folder; true when it exists afterwards.
bool CreateFolder(const std::string& path);
// Whether files can be created in the folder.
bool FolderWritable(const std::string& path);

}  // namespace aerolune::platform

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

// All bytes of the file, or nothing when it cannot be opened or read (or is a folder).
std::optional<std::string> ReadWholeFile(const std::string& path);

bool FolderExists(const std::string& path);
bool FileExists(const std::string& path);
// Creates one folder; true when it exists afterwards.
bool CreateFolder(const std::string& path);
// Whether files can be created in the folder.
bool FolderWritable(const std::string& path);

}  // namespace aerolune::platform

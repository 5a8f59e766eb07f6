// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// TVIni: the settings file, read and written value by value through the
// private profile layer (nothing cached). Main thread only.
//
// A save of several values (the close writes a dozen) goes through one
// TVIniBatch: its writes are applied to the file's text in memory and the
// file is replaced once, atomically, when the batch is committed, so a kill
// at any moment leaves the old file or the new one, never a mix. The bytes
// are those the same writes made one by one would leave.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace aerolune {

// A write the system refused: "Unable to write to <path>".
class TVIniWriteError : public std::runtime_error {
  public:
    explicit TVIniWriteError(const std::string& path)
        : std::runtime_error("Unable to write to " + path) {}
};

class TVIni {
  public:
    void OpenFile(const std::string& fileName) { m_fileName = fileName; }
    const std::string& FileName() const { return m_fileName; }
    // The value (at most 2047 characters) or the default when absent; within
    // a batch, with the batch's writes.
    std::string ReadText(const std::string& section, const std::string& key,
                         const std::string& fallback) const;
    // Writes key=value at once (within a batch: at its commit); throws
    // TVIniWriteError.
    void WriteText(const std::string& section, const std::string& key,
                   const std::string& value) const;

    bool InBatch() const { return m_batch.has_value(); }

  private:
    friend class TVIniBatch;
    struct Batch {
        std::string text;       // the file as the batch's writes leave it
        bool writable = false;  // the file was read (or is not there yet)
        bool written = false;   // some value was written
    };
    void beginBatch();
    void commitBatch();
    void dropBatch() { m_batch.reset(); }

    std::string m_fileName;
    mutable std::optional<Batch> m_batch;
};

// Collects the writes made through the TVIni while it lives into one rewrite
// of the file at Commit. Within another batch it adds to that one (its
// Commit is then the outer one's business). Destroyed without Commit (an
// error on the way) it writes nothing.
class TVIniBatch {
  public:
    explicit TVIniBatch(TVIni& ini);
    ~TVIniBatch();
    TVIniBatch(const TVIniBatch&) = delete;
    TVIniBatch& operator=(const TVIniBatch&) = delete;

    // Replaces the file once with all the writes (none: nothing is written);
    // throws TVIniWriteError, the file is then as it was.
    void Commit();

  private:
    TVIni& m_ini;
    bool m_owner;
};

}  // namespace aerolune

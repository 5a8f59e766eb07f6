// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <exception>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/files/TVFiles.h"
#include "tests/support/TempFolder.h"

using namespace aerolune::platform;
namespace fs = std::filesystem;

namespace {

// The limits in force before a case lowered them. It is a global because arrange and undo are
// plain function pointers, whose lambdas can capture nothing. The file handle case and the file
// size case can share it since each is undone before the next one is arranged.
rlimit g_savedLimit{};

// Every test gets its own fresh folder, so counts and listings of the folder see only what that
// test made.
class AtomicWrite : public ::testing::Test {
  protected:
    void SetUp() override { m_dir = m_temp.folder(); }
    // Names in the folder, to see that no temporary file is left behind.
    int entries() const {
        // Counts every kind of entry, subfolders too; the iterator leaves out "." and "..", so an
        // empty folder gives 0.
        int n = 0;
        for ([[maybe_unused]] auto& e : fs::directory_iterator(m_dir)) ++n;
        return n;
    }
    aerolune::test::TempFolder m_temp{"aerolune-files"};
    // Most tests append a bare name to this, so it has to end with a slash; where a test adds a
    // second slash, the path still means the same file.
    std::string m_dir;
};

}  // namespace

// A replaced file keeps the permissions it had, here 0640, while a file that did not exist gets
// the ordinary ones for the process's umask.
TEST_F(AtomicWrite, ReplacesTheFileAndKeepsItsPermissions) {
    const std::string f = m_dir + "radio_favorites.dat";
    WriteFileAtomically(f, "old content");
    ::chmod(f.c_str(), 0640);
    // The length is given because the text holds a zero byte, at which a plain C string would end:
    // 3 + 1 + 5 + 2 = 11 bytes.
    const std::string bytes("new\0bytes\r\n", 11);
    WriteFileAtomically(f, bytes);
    EXPECT_EQ(ReadWholeFile(f), bytes);
    EXPECT_EQ(fs::status(f).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(entries(), 1);

    // The umask belongs to the whole process, so it is set to a known value for this one write and
    // put back at once. A new file then gets 0666 without 022, which is 0644.
    const mode_t mask = ::umask(022);
    WriteFileAtomically(m_dir + "fresh", "x");
    ::umask(mask);
    EXPECT_EQ(fs::status(m_dir + "fresh").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read);
}

// Each case writes the old content, arranges a failure, tries a larger write and undoes the
// arrangement. After that the error must be a FileWriteError, the old content must be whole and
// the folder must hold as many entries as before.
TEST_F(AtomicWrite, FailedWritesLeaveTheOldFileIntact) {
    const std::string old = "the user's favorites";
    struct {
        const char* name;
        std::string file;
        // Arranges the failure; returns false when it cannot be arranged here.
        bool (*arrange)(const std::string& dir);
        void (*undo)(const std::string& dir);
    } cases[] = {
        {"temporary file cannot be created (no file handle left)", m_dir + "nofd.dat",
         [](const std::string&) {
             // Lower the handle limit to the lowest free handle: no new file opens.
             const int next = ::dup(0);
             if (next < 0) return false;
             ::close(next);
             ::getrlimit(RLIMIT_NOFILE, &g_savedLimit);
             // Only the soft limit changes, so undo can raise it again without special rights. The
             // limit is one above the highest handle allowed: if the lowest free handle is 5, a
             // limit of 5 refuses the next open.
             rlimit lim = g_savedLimit;
             lim.rlim_cur = static_cast<rlim_t>(next);
             return ::setrlimit(RLIMIT_NOFILE, &lim) == 0;
         },
         [](const std::string&) { ::setrlimit(RLIMIT_NOFILE, &g_savedLimit); }},
        {"read-only folder", m_dir + "ro.dat",
         [](const std::string& dir) {
             ::chmod(dir.c_str(), 0555);
             // Root passes this check in spite of mode 0555; the write would then succeed, so the
             // case is skipped.
             return ::access(dir.c_str(), W_OK) != 0;  // root writes anyway
         },
         [](const std::string& dir) { ::chmod(dir.c_str(), 0755); }},
        {"disk full while writing", m_dir + "full.dat",
         [](const std::string&) {
             // Writing past the file size limit raises SIGXFSZ, which ends the process by default.
             // With the signal ignored, the write call returns an error instead, much as on a full
             // disk.
             std::signal(SIGXFSZ, SIG_IGN);
             ::getrlimit(RLIMIT_FSIZE, &g_savedLimit);
             rlimit lim = g_savedLimit;
             // The old content fits into 4096 bytes and the 100000 bytes of the new one do not, so
             // the failure comes in the middle of the data.
             lim.rlim_cur = 4096;
             return ::setrlimit(RLIMIT_FSIZE, &lim) == 0;
         },
         [](const std::string&) {
             ::setrlimit(RLIMIT_FSIZE, &g_savedLimit);
             // The default action comes back only after the limit is lifted, so no write in
             // between can end the process.
             std::signal(SIGXFSZ, SIG_DFL);
         }},
    };
    for (const auto& c : cases) {
        WriteFileAtomically(c.file, old);
        // Counted anew for each case, because the files of earlier cases stay in the folder.
        const int before = entries();
        if (!c.arrange(m_dir)) {
            // An arrangement that reports false may already have changed something: as root, the
            // folder is at 0555 by then.
            c.undo(m_dir);
            continue;
        }
        // The error is looked at only after the limits are undone: with no
        // file handle left even the sanitizers' own checks fail.
        std::exception_ptr error;
        try {
            WriteFileAtomically(c.file, std::string(100000, 'x'));
        } catch (...) {
            error = std::current_exception();
        }
        c.undo(m_dir);
        EXPECT_TRUE(error) << "case: " << c.name;
        if (error) {
            try {
                // Thrown again so that the catch clauses can tell the expected type from anything
                // else.
                std::rethrow_exception(error);
            } catch (const FileWriteError& e) {
                // The error names the file the caller asked for, not the temporary one.
                EXPECT_EQ(e.path(), c.file) << "case: " << c.name;
                EXPECT_STRNE(e.what(), "") << "case: " << c.name;
            } catch (...) {
                ADD_FAILURE() << "case: " << c.name << " raised something else";
            }
        }
        EXPECT_EQ(ReadWholeFile(c.file), old) << "case: " << c.name;
        EXPECT_EQ(entries(), before) << "case: " << c.name << " left a temporary file";
    }
}

// 255 bytes is the usual longest file name on Linux. A temporary name made by adding an ending
// such as ".tmp-Ab3xZ9" to the full name would have 266 and could not be created. The second write
// covers replacing such a file as well as creating it.
TEST_F(AtomicWrite, LongestFileNameCanBeWritten) {
    const std::string f = m_dir + std::string(255, 'n');
    WriteFileAtomically(f, "a");
    WriteFileAtomically(f, "b");
    EXPECT_EQ(ReadWholeFile(f), "b");
    EXPECT_EQ(entries(), 1);
}

TEST_F(AtomicWrite, FolderHelpers) {
    // A missing file gives nullopt and an empty one gives an empty string, so callers can tell
    // them apart.
    EXPECT_EQ(ReadWholeFile(m_dir + "missing"), std::nullopt);
    EXPECT_EQ(ReadWholeFile(m_dir), std::nullopt);  // a folder is no file
    WriteFileAtomically(m_dir + "empty", "");
    EXPECT_EQ(ReadWholeFile(m_dir + "empty"), "");
    EXPECT_TRUE(FolderExists(m_dir));
    EXPECT_FALSE(FileExists(m_dir));
    EXPECT_TRUE(CreateFolder(m_dir + "sub"));
    EXPECT_TRUE(CreateFolder(m_dir + "sub"));  // already there
    // Only the last folder of a path is created; here the parent "a" does not exist.
    EXPECT_FALSE(CreateFolder(m_dir + "a/b"));
    EXPECT_TRUE(FolderWritable(m_dir));
    EXPECT_FALSE(FolderWritable(m_dir + "missing"));
}

namespace {

// Sorted because a folder iterator gives names in no fixed order, and the tests compare whole
// lists.
std::vector<std::string> namesIn(const std::string& dir) {
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

bool anyTempFile(const std::string& dir) {
    for (const auto& n : namesIn(dir))
        if (n.find(".tmp-") != std::string::npos) return true;
    return false;
}

}  // namespace

TEST_F(AtomicWrite, StaleTempFilesOfOurNamingAreRemovedUnlessASaveHoldsThem) {
    const std::string f = m_dir + "radio_favorites.dat";
    WriteFileAtomically(f, "kept");
    // Names that count as ours have six characters after ".tmp-". "short" below has five, and the
    // name beginning with aerolune.ini belongs to another file, so both must survive.
    const std::string stale = f + ".tmp-Ab3xZ9";
    const std::string held = f + ".tmp-Held01";
    WriteFileAtomically(stale, "half");
    WriteFileAtomically(held, "being written");
    // Not of our naming for this file: left alone.
    for (const char* other : {"radio_favorites.dat.tmp-short", "aerolune.ini.tmp-Ab3xZ9",
                              "radio_favorites.dat.damaged-20260101-000000"})
        WriteFileAtomically(m_dir + other, "other");
    // This open handle plays the part of a live save. An flock lock belongs to the open file, so
    // it also conflicts with a separate open in the same process, and no second process is needed.
    const int fd = ::open(held.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);

    EXPECT_EQ(RemoveStaleTempFiles(f), 1);
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(held)) << "a temporary file a live save holds must stay";
    ::close(fd);
    // Closing the only handle released the lock, so the file that was spared before is now stale
    // and is the one removed.
    EXPECT_EQ(RemoveStaleTempFiles(f), 1);
    EXPECT_EQ(namesIn(m_dir),
              (std::vector<std::string>{"aerolune.ini.tmp-Ab3xZ9", "radio_favorites.dat",
                                        "radio_favorites.dat.damaged-20260101-000000",
                                        "radio_favorites.dat.tmp-short"}));
    EXPECT_EQ(*ReadWholeFile(f), "kept");
}

// The data folder's sweep at start: the temporary files of every file there
// and in its folders (the logos), whatever the file's name; nothing else.
TEST_F(AtomicWrite, AFoldersSweepRemovesTheStaleTempFilesOfEveryFileInItAndItsFolders) {
    fs::create_directories(m_dir + "logos/deeper");
    const std::vector<std::string> stale = {
        "radio_user_stations.dat.tmp-Ab3xZ9", "song_history.dat.tmp-000000",
        "radio_directory_cache.json.tmp-q1W2e3", "logos/failures.json.tmp-zzzzzz",
        "logos/0a1b2c3d4e5f.png.tmp-AAAAAA"};
    const std::vector<std::string> kept = {
        "radio_user_stations.dat",       "radio_user_stations.dat.tmp-short",
        "song_history.dat.tmp-12345!",   "radio_favorites.dat.damaged-20260101-000000",
        "logos/deeper/a.png.tmp-Ab3xZ9", "logos/held.png.tmp-Held01"};
    for (const auto& n : stale) WriteFileAtomically(m_dir + n, "half");
    for (const auto& n : kept) WriteFileAtomically(m_dir + n, "kept");
    // A link to a folder elsewhere is not followed.
    aerolune::test::TempFolder outside{"aerolune-files-outside"};
    WriteFileAtomically(outside.folder() + "c.dat.tmp-Ab3xZ9", "not ours");
    fs::create_directory_symlink(outside.folder(), m_dir + "linked");
    const int fd = ::open((m_dir + "logos/held.png.tmp-Held01").c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);

    EXPECT_EQ(RemoveStaleTempFilesIn(m_dir), static_cast<int>(stale.size()));
    ::close(fd);
    for (const auto& n : stale) EXPECT_FALSE(fs::exists(m_dir + n)) << n;
    for (const auto& n : kept) EXPECT_TRUE(fs::exists(m_dir + n)) << n;
    EXPECT_TRUE(fs::exists(outside.folder() + "c.dat.tmp-Ab3xZ9"));
    EXPECT_EQ(RemoveStaleTempFilesIn(m_dir + "missing/"), 0);
}

// A child process saves the file over and over and is killed at a random
// moment, many times; the clean-up of the next start must always find the old
// or the new file whole and leave no temporary file.
TEST_F(AtomicWrite, KillDuringSavesLeavesOldOrNewFileAndNoTempFileAfterStart) {
    const std::string f = m_dir + "radio_user_stations.dat";
    // Large enough that a kill often lands inside a write.
    const std::string oldContent(300000, 'o'), newContent(200000, 'n');
    WriteFileAtomically(f, oldContent);
    // The fixed seed repeats the same delays on every run, though where a kill lands still depends
    // on scheduling.
    std::mt19937 random(12345);
    const auto started = std::chrono::steady_clock::now();
    int rounds = 0, tempLeft = 0;
    // Ends after 200 rounds or about 20 seconds, whichever comes first; the check after the loop
    // wants at least 20 rounds, so a very slow run does not pass on too little evidence.
    for (; rounds < 200 && std::chrono::steady_clock::now() - started < std::chrono::seconds(20);
         ++rounds) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child must never get back into the test runner, so it loops until killed, or
            // leaves through _exit when a save fails. The two contents alternate, so successive
            // saves within a round change the file.
            for (int i = 0;; ++i) {
                try {
                    WriteFileAtomically(f, i % 2 ? oldContent : newContent);
                } catch (...) {
                    ::_exit(3);
                }
            }
        }
        // A delay of 0 to 19999 microseconds, so kills can come before, during and after a save.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        ::kill(child, SIGKILL);
        int status = 0;
        // Once the child is reaped its handles are closed and its locks gone, so the clean-up
        // below cannot mistake its temporary file for one in use.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended by itself: " << status;
        // Counted before the clean-up, which would remove the evidence.
        if (anyTempFile(m_dir)) ++tempLeft;

        RemoveStaleTempFiles(f);  // what the next start does
        const auto bytes = ReadWholeFile(f);
        ASSERT_TRUE(bytes) << "round " << rounds;
        // The contents differ in both length and letter, so a cut or mixed file equals neither.
        // Plain == keeps a failure from printing hundreds of thousands of bytes.
        ASSERT_TRUE(*bytes == oldContent || *bytes == newContent)
            << "round " << rounds << ": a file of " << bytes->size() << " bytes";
        ASSERT_FALSE(anyTempFile(m_dir)) << "round " << rounds;
    }
    EXPECT_GE(rounds, 20);
    // The kills did land inside saves (otherwise the test shows nothing).
    EXPECT_GT(tempLeft, 0) << "no kill out of " << rounds << " left a temporary file";
}

TEST_F(AtomicWrite, DamagedCopiesAreNeverOverwrittenAndTheNewestFiveKept) {
    const std::string f = m_dir + "radio_favorites.dat";
    std::vector<std::string> copies;
    // Seven copies are two more than are kept, so the first two must be gone at the end. The
    // rounds are quick and several can fall in the same second, where the time alone cannot tell
    // which copy is newer.
    for (int i = 0; i < 7; ++i) {
        WriteFileAtomically(f, "version " + std::to_string(i));
        copies.push_back(KeepDamagedCopy(f));
        // The file is then rewritten, as the save at close does.
        WriteFileAtomically(f, "rewritten");
    }
    std::set<std::string> distinct(copies.begin(), copies.end());
    EXPECT_EQ(distinct.size(), copies.size()) << "a copy name was used twice";
    for (size_t i = 0; i < copies.size(); ++i) {
        const std::string name = fs::path(copies[i]).filename().string();
        EXPECT_EQ(name.rfind("radio_favorites.dat.damaged-", 0), 0u) << name;
        // YYYYMMDD-HHMMSS, then "-N" for a further copy in the same second.
        const std::string stamp = name.substr(std::string("radio_favorites.dat.damaged-").size());
        // 8 digits, a dash and 6 digits make 15 characters, with the dash at index 8; a "-N"
        // ending makes the stamp longer.
        EXPECT_GE(stamp.size(), 15u) << name;
        EXPECT_EQ(stamp[8], '-') << name;
        if (i < 2) {
            EXPECT_FALSE(fs::exists(copies[i])) << "older than the newest five: " << name;
        } else {
            const auto bytes = ReadWholeFile(copies[i]);
            ASSERT_TRUE(bytes) << "one of the newest five is gone: " << name;
            EXPECT_EQ(*bytes, "version " + std::to_string(i)) << name;
        }
    }
    int kept = 0;
    for (const auto& n : namesIn(m_dir)) kept += n.find(".damaged-") != std::string::npos;
    EXPECT_EQ(kept, kKeptDamagedCopies);
    EXPECT_EQ(*ReadWholeFile(f), "rewritten");
}

// The program's own files are read only when they are regular files, without
// blocking and up to a cap; whatever else stands in their place is never
// replaced by a save either.
TEST_F(AtomicWrite, UserFilesAreRegularFilesReadWithoutBlockingAndUpToACap) {
    const std::string regular = m_dir + "/regular", fifo = m_dir + "/fifo", zero = m_dir + "/zero",
                      big = m_dir + "/big", folder = m_dir + "/folder",
                      dangling = m_dir + "/dangling";
    WriteFileAtomically(regular, "abc");
    // One byte over the cap of 1000 used below.
    WriteFileAtomically(big, std::string(1001, 'b'));
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", zero);
    fs::create_symlink(m_dir + "/nothing", dangling);
    fs::create_directory(folder);
    const struct {
        std::string path;
        UserFileStatus status;
        std::string bytes;
    } cases[] = {
        {regular, UserFileStatus::Ok, "abc"},
        {m_dir + "/missing", UserFileStatus::Missing, ""},
        {dangling, UserFileStatus::Missing, ""},
        {fifo, UserFileStatus::NotAFile, ""},  // with no writer: would block a plain open
        {zero, UserFileStatus::NotAFile, ""},  // endless
        {folder, UserFileStatus::Folder, ""},
        {big, UserFileStatus::TooLarge, ""},
    };
    for (const auto& c : cases) {
        // Bytes come back only with Ok: a file over the cap gives none, not its first 1000. Links
        // are followed, so the one to /dev/zero is judged as a device and the dangling one as
        // missing.
        const auto read = ReadUserFile(c.path, 1000);
        EXPECT_EQ(read.status, c.status) << c.path;
        EXPECT_EQ(read.bytes, c.bytes) << c.path;
    }
    for (const std::string& path : {fifo, zero}) {
        EXPECT_THROW(WriteFileAtomically(path, "x"), FileWriteError) << path;
        // FileExists is false for a pipe or a device, so it would turn true if the save had put a
        // regular file in its place.
        EXPECT_FALSE(FileExists(path)) << path << " was replaced by a file";
    }
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_THROW(KeepDamagedCopy(fifo), FileWriteError);  // nothing to copy, and no hang
}

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <exception>
#include <filesystem>
#include <string>

#include "platform/files/TVFiles.h"
#include "tests/support/TempFolder.h"

using namespace aerolune::platform;
namespace fs = std::filesystem;

namespace {

rlimit g_savedLimit{};

class AtomicWrite : public ::testing::Test {
  protected:
    void SetUp() override { m_dir = m_temp.folder(); }
    // Names in the folder, to see that no temporary file is left behind.
    int entries() const {
        int n = 0;
        for ([[maybe_unused]] auto& e : fs::directory_iterator(m_dir)) ++n;
        return n;
    }
    aerolune::test::TempFolder m_temp{"aerolune-files"};
    std::string m_dir;
};

}  // namespace

TEST_F(AtomicWrite, ReplacesTheFileAndKeepsItsPermissions) {
    const std::string f = m_dir + "radio_favorites.dat";
    WriteFileAtomically(f, "old content");
    ::chmod(f.c_str(), 0640);
    const std::string bytes("new\0bytes\r\n", 11);
    WriteFileAtomically(f, bytes);
    EXPECT_EQ(ReadWholeFile(f), bytes);
    EXPECT_EQ(fs::status(f).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(entries(), 1);

    const mode_t mask = ::umask(022);
    WriteFileAtomically(m_dir + "fresh", "x");
    ::umask(mask);
    EXPECT_EQ(fs::status(m_dir + "fresh").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read);
}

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
             rlimit lim = g_savedLimit;
             lim.rlim_cur = static_cast<rlim_t>(next);
             return ::setrlimit(RLIMIT_NOFILE, &lim) == 0;
         },
         [](const std::string&) { ::setrlimit(RLIMIT_NOFILE, &g_savedLimit); }},
        {"read-only folder", m_dir + "ro.dat",
         [](const std::string& dir) {
             ::chmod(dir.c_str(), 0555);
             return ::access(dir.c_str(), W_OK) != 0;  // root writes anyway
         },
         [](const std::string& dir) { ::chmod(dir.c_str(), 0755); }},
        {"disk full while writing", m_dir + "full.dat",
         [](const std::string&) {
             std::signal(SIGXFSZ, SIG_IGN);
             ::getrlimit(RLIMIT_FSIZE, &g_savedLimit);
             rlimit lim = g_savedLimit;
             lim.rlim_cur = 4096;
             return ::setrlimit(RLIMIT_FSIZE, &lim) == 0;
         },
         [](const std::string&) {
             ::setrlimit(RLIMIT_FSIZE, &g_savedLimit);
             std::signal(SIGXFSZ, SIG_DFL);
         }},
    };
    for (const auto& c : cases) {
        WriteFileAtomically(c.file, old);
        const int before = entries();
        if (!c.arrange(m_dir)) {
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
                std::rethrow_exception(error);
            } catch (const FileWriteError& e) {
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

TEST_F(AtomicWrite, LongestFileNameCanBeWritten) {
    const std::string f = m_dir + std::string(255, 'n');
    WriteFileAtomically(f, "a");
    WriteFileAtomically(f, "b");
    EXPECT_EQ(ReadWholeFile(f), "b");
    EXPECT_EQ(entries(), 1);
}

TEST_F(AtomicWrite, FolderHelpers) {
    EXPECT_EQ(ReadWholeFile(m_dir + "missing"), std::nullopt);
    EXPECT_EQ(ReadWholeFile(m_dir), std::nullopt);  // a folder is no file
    WriteFileAtomically(m_dir + "empty", "");
    EXPECT_EQ(ReadWholeFile(m_dir + "empty"), "");
    EXPECT_TRUE(FolderExists(m_dir));
    EXPECT_FALSE(FileExists(m_dir));
    EXPECT_TRUE(CreateFolder(m_dir + "sub"));
    EXPECT_TRUE(CreateFolder(m_dir + "sub"));  // already there
    EXPECT_FALSE(CreateFolder(m_dir + "a/b"));
    EXPECT_TRUE(FolderWritable(m_dir));
    EXPECT_FALSE(FolderWritable(m_dir + "missing"));
}

// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// End-to-end runs of the aerolune-data tool.
#include <gtest/gtest.h>

#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/TVCommonUnit.h"
#include "core/TVKeys.h"
#include "data/TVDataUnit.h"
#include "data/TVTransferUnit.h"
#include "platform/files/TVFiles.h"
#include "tests/support/TempFolder.h"

using namespace aerolune;
namespace fs = std::filesystem;

namespace {

// Runs the aerolune-data executable as a separate process and checks its exit code, stdout and
// stderr. The fixture goes through a shell with the three streams tied to files in the test's
// temporary folder, and hands the results back as a ToolRun. In the round trips the output of one
// run is the input of the next. A second path puts the tool on a pseudo-terminal, because there it
// must replace control characters that it leaves alone elsewhere.
struct ToolRun {
    // Outside the 0 to 255 of real exit codes; run() also stores it when the shell did not exit
    // normally.
    int exitCode = -1;
    std::string out, err;
};

class DataTool : public ::testing::Test {
  protected:
    void SetUp() override { m_dir = m_temp.folder(); }
    // Runs the tool in the temporary folder with `input` on stdin.
    ToolRun run(const std::string& args, const std::string& input = "") {
        // Written even for empty input: the shell cannot open `< stdin` on a missing file and
        // would not start the tool.
        WriteTextFile(m_dir + "stdin", input);
        // The cd lets `args` name files relative to the folder. `args` is unquoted so that the
        // shell splits it into words.
        const std::string cmd = "cd '" + m_dir + "' && '" AEROLUNE_DATA_TOOL "' " + args +
                                " < stdin > stdout 2> stderr";
        const int status = std::system(cmd.c_str());
        ToolRun r;
        // std::system gives a wait status, not the exit code: on Linux exit 3 arrives as 768.
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = platform::ReadWholeFile(m_dir + "stdout").value_or("");
        r.err = platform::ReadWholeFile(m_dir + "stderr").value_or("");
        return r;
    }
    aerolune::test::TempFolder m_temp{"aerolune-tool"};
    std::string m_dir;
};

}  // namespace

TEST_F(DataTool, DeserializePrintsSectionedText) {
    // The length decides where a value ends: s:3 covers `a;b`, so the semicolon inside it does not
    // split it.
    ToolRun r = run("deserialize", "a:1;k:1;v;s:3;a;b;");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "v\r\na;b\r\n");

    r = run("deserialize", "a:0;");
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(r.out, "none\n");

    // Damaged tokens: the boxes go to stderr, the tool still answers.
    r = run("deserialize", "a:x;");
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_NE(r.err.find("fuck!"), std::string::npos);
}

TEST_F(DataTool, SerializeWritesTokens) {
    ToolRun r = run("serialize", "name\r\nAnn\r\nver\r\n1.103\r\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // Lines are taken in pairs, key then value: four lines give a:2, and 1.103 has five
    // characters, hence s:5.
    EXPECT_EQ(r.out, "a:2;k:4;name;s:3;Ann;k:3;ver;s:5;1.103;");
}

TEST_F(DataTool, DecodeUserPrintsTheFavorites) {
    fs::create_directory(m_dir + "data");
    TVArr favorites;
    favorites.AddValue("12");
    favorites.AddValue("7");
    TVDataMng mng;
    mng.Key = std::string(kUserKeyCode);
    mng.SaveToFile(m_dir + "data/radio_favorites.dat", favorites);
    ToolRun r = run("decode-user data/radio_favorites.dat");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // Values added without a key come out under their positions: 0 before 12, 1 before 7.
    EXPECT_EQ(r.out, "0\r\n12\r\n1\r\n7\r\n");
}

TEST_F(DataTool, EncodingsRoundTrip) {
    // Children only: a record with children is written without its values.
    const std::string text =
        "___begin_id_7\r\nid\r\n7\r\nstation\r\nNight Jazz\r\n___end_\r\n"
        "___begin_info\r\nver\r\n1.103\r\n___end_\r\n";
    struct {
        const char* name;
        const char* encode;
        const char* decode;
    } cases[] = {
        {"user file", "encode-user", "decode-user"},
        {"resource", "pack-resource", "unpack-resource"},
        {"check-in reply", "make-reply", "read-reply"},
        {"reply with its own frame", "make-reply --frame Other", "read-reply --frame Other"},
    };
    for (const auto& c : cases) {
        ToolRun enc = run(c.encode, text);
        ASSERT_EQ(enc.exitCode, 0) << "case: " << c.name << " " << enc.err;
        // Without this, two commands that merely copied their input would pass as a round trip.
        EXPECT_NE(enc.out, text) << "case: " << c.name;
        ToolRun dec = run(c.decode, enc.out);
        EXPECT_EQ(dec.exitCode, 0) << "case: " << c.name << " " << dec.err;
        EXPECT_EQ(dec.out, text) << "case: " << c.name;
    }
    ToolRun framed = run("make-reply", text);
    EXPECT_TRUE(framed.out.starts_with("Aerolune:Begin")) << framed.out;
    EXPECT_TRUE(framed.out.ends_with("Aerolune:End"));
    // The frame name has to match on both sides: a reply in the default frame is not found under
    // another name.
    EXPECT_EQ(run("read-reply --frame Other", framed.out).exitCode, 3);
}

TEST_F(DataTool, ErrorsAreReported) {
    // One byte past the limit: 16 << 20 is 16777216, plus 1. Equal bytes deflate to a small
    // fraction, so the packed reply stays below 1 MiB and meets the inflating limit instead.
    const std::string bomb = DeflateBytes(std::string((16u << 20) + 1, '\0'));
    struct {
        const char* name;
        const char* args;
        std::string input;
        // In these cases 2 stands for a wrong command line, 1 for input or a resource that could
        // not be used.
        int exitCode;
        const char* err;
    } cases[] = {
        {"unknown command", "frobnicate", "", 2, "unknown command 'frobnicate'"},
        {"no command", "", "", 2, "usage:"},
        {"missing file", "decode-user nothing.dat", "", 1, "cannot read nothing.dat"},
        {"damaged resource", "unpack-resource", "not zlib", 1, "Error decompressing data"},
        {"unknown resource", "dump-resource NOPE", "", 1, "Resource NOPE not found"},
        // The limits the program applies to a check-in reply.
        {"reply past 1 MiB", "read-reply",
         "Aerolune:Begin" + std::string(1 << 20, 'x') + "Aerolune:End", 1,
         "reply larger than 1048576 bytes"},
        {"reply inflating past 16 MiB", "read-reply", "Aerolune:Begin" + bomb + "Aerolune:End", 1,
         "Decompressed data larger than 16777216 bytes"},
        {"resource inflating past 16 MiB", "unpack-resource", bomb, 1,
         "Decompressed data larger than 16777216 bytes"},
    };
    for (const auto& c : cases) {
        ToolRun r = run(c.args, c.input);
        EXPECT_EQ(r.exitCode, c.exitCode) << "case: " << c.name;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << "case: " << c.name << ": " << r.err;
    }
}

namespace {

// Runs a shell command with its output on a terminal (a pseudo-terminal) and
// returns what the terminal received.
std::string onTerminal(const std::string& command) {
    int master = -1;
    const pid_t child = ::forkpty(&master, nullptr, nullptr, nullptr);
    // The child must not return into the test runner: either the shell replaces it, or _exit ends
    // it without flushing buffers copied from the parent.
    if (child == 0) {
        ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    std::string out;
    if (child < 0) return out;
    char buf[4096];
    for (;;) {
        pollfd p{master, POLLIN, 0};
        // The 20 seconds start anew with each wait, so they bound silence, not the whole run.
        if (::poll(&p, 1, 20000) <= 0) break;
        const ssize_t n = ::read(master, buf, sizeof buf);
        if (n <= 0) break;  // EIO once the child has closed the terminal
        out.append(buf, static_cast<size_t>(n));
    }
    ::close(master);
    // Collected so that no zombie stays behind; the status itself is not looked at.
    int status = 0;
    ::waitpid(child, &status, 0);
    return out;
}

}  // namespace

TEST_F(DataTool, TextsFromOutsideReachATerminalWithoutControlCharacters) {
    // A value that would set the terminal's title and clear the screen.
    const std::string hostile = "Song\x1b]0;owned\x07\x1b[2J";
    // The length is computed because it must count the control bytes too: here 18.
    const std::string tokens =
        "a:1;k:5;title;s:" + std::to_string(hostile.size()) + ";" + hostile + ";";
    WriteTextFile(m_dir + "tokens", tokens);
    const std::string shown =
        onTerminal("'" AEROLUNE_DATA_TOOL "' deserialize '" + m_dir + "tokens'");
    EXPECT_EQ(shown.find('\x1b'), std::string::npos) << shown;
    EXPECT_EQ(shown.find('\x07'), std::string::npos) << shown;
    // Each control byte becomes one question mark; the double one stands for the BEL and the ESC
    // after it. The printable rest stays.
    EXPECT_NE(shown.find("Song?]0;owned??[2J"), std::string::npos) << shown;
    // A pipe gets the bytes as they are: the formats must survive.
    ToolRun piped = run("deserialize", tokens);
    EXPECT_EQ(piped.out, "title\r\n" + hostile + "\r\n");
}

// End-to-end runs of the aerolune-data tool.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/TVCommonUnit.h"
#include "core/TVKeys.h"
#include "data/TVDataUnit.h"
#include "platform/files/TVFiles.h"
#include "tests/support/TempFolder.h"

using namespace aerolune;
namespace fs = std::filesystem;

namespace {

struct ToolRun {
    int exitCode = -1;
    std::string out, err;
};

class DataTool : public ::testing::Test {
  protected:
    void SetUp() override { m_dir = m_temp.folder(); }
    // Runs the tool in the temporary folder with `input` on stdin.
    ToolRun run(const std::string& args, const std::string& input = "") {
        WriteTextFile(m_dir + "stdin", input);
        const std::string cmd = "cd '" + m_dir + "' && '" AEROLUNE_DATA_TOOL "' " + args +
                                " < stdin > stdout 2> stderr";
        const int status = std::system(cmd.c_str());
        ToolRun r;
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
        EXPECT_NE(enc.out, text) << "case: " << c.name;
        ToolRun dec = run(c.decode, enc.out);
        EXPECT_EQ(dec.exitCode, 0) << "case: " << c.name << " " << dec.err;
        EXPECT_EQ(dec.out, text) << "case: " << c.name;
    }
    ToolRun framed = run("make-reply", text);
    EXPECT_TRUE(framed.out.starts_with("Aerolune:Begin")) << framed.out;
    EXPECT_TRUE(framed.out.ends_with("Aerolune:End"));
    EXPECT_EQ(run("read-reply --frame Other", framed.out).exitCode, 3);
}

TEST_F(DataTool, ErrorsAreReported) {
    struct {
        const char* name;
        const char* args;
        std::string input;
        int exitCode;
        const char* err;
    } cases[] = {
        {"unknown command", "frobnicate", "", 2, "unknown command 'frobnicate'"},
        {"no command", "", "", 2, "usage:"},
        {"missing file", "decode-user nothing.dat", "", 1, "cannot read nothing.dat"},
        {"damaged resource", "unpack-resource", "not zlib", 1, "Error decompressing data"},
        {"unknown resource", "dump-resource NOPE", "", 1, "Resource NOPE not found"},
    };
    for (const auto& c : cases) {
        ToolRun r = run(c.args, c.input);
        EXPECT_EQ(r.exitCode, c.exitCode) << "case: " << c.name;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << "case: " << c.name << ": " << r.err;
    }
}

// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "core/SettingsKeys.h"
#include "core/TVCommonUnit.h"
#include "core/initUnit.h"
#include "platform/files/TVFiles.h"
#include "tests/support/TempFolder.h"

using namespace aerolune;
namespace fs = std::filesystem;

namespace {

// Sets an environment variable for the life of the object.
class ScopedEnv {
  public:
    // An empty optional removes the variable, which is not the same as setting it to an empty
    // string.
    ScopedEnv(const char* name, const std::optional<std::string>& value) : m_name(name) {
        // Copied into a string at once, since the pointer from getenv may no longer hold after
        // setenv or unsetenv.
        if (const char* old = std::getenv(name)) m_old = old;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    // A variable that was absent before is removed again rather than left behind empty.
    ~ScopedEnv() {
        if (m_old)
            ::setenv(m_name, m_old->c_str(), 1);
        else
            ::unsetenv(m_name);
    }

  private:
    // Kept as a pointer, so the name must outlive the object, as a string literal does.
    const char* m_name;
    std::optional<std::string> m_old;
};

// The published store is shared by the whole process, so it is reset both before and after each
// test. The temporary folder and the environment guard are members, which puts them in place
// before SetUp and undoes them after TearDown.
class ConfigStore : public ::testing::Test {
  protected:
    void SetUp() override {
        m_dir = m_temp.dir();
        // The final slash matters, as the tests append "data/" and file names directly.
        m_exe = m_dir + "/app/";
        fs::create_directory(m_exe);
        ResetConfigForTests();
    }
    void TearDown() override { ResetConfigForTests(); }
    ConfigOverrides at(const std::string& exe) {
        ConfigOverrides o;
        o.exeFolder = exe;
        return o;
    }
    aerolune::test::TempFolder m_temp{"aerolune-config"};
    std::string m_dir, m_exe;
    // Hides a service address set in the shell that runs the tests, which would otherwise replace
    // the released one.
    ScopedEnv m_noService{keys::kEnvService, std::nullopt};
};

}  // namespace

TEST_F(ConfigStore, ConstantsOfAReleasedBuild) {
    auto store = BuildConfigStore(at(m_exe));
    EXPECT_EQ(store->GetValue("ver"), "1.103");
    EXPECT_EQ(store->GetValue("isserver"), "True");
    EXPECT_EQ(store->GetValue("scriptPath") + "init.php",
              std::string(keys::kReleasedScriptPath) + "init.php");
    EXPECT_TRUE(store->GetValue("scriptPath").ends_with("/aerolune/e/"));
    EXPECT_EQ(store->GetValue("pathData"), m_exe + "data/");
    const std::string key = store->GetValue("KeyCode");
    EXPECT_EQ(key.size(), 31u);
    // The cast is needed because isprint is undefined for negative values, which a plain char can
    // hold. A failure prints the character's code.
    for (char c : key) EXPECT_TRUE(std::isprint(static_cast<unsigned char>(c))) << int(c);
    // An assertion that stops the test, because the next line dereferences the child.
    ASSERT_NE(store->GetChild("options"), nullptr);
    EXPECT_EQ(store->GetChild("options")->EntryCount(), 0);
    EXPECT_EQ(FavoritesName, "Favorites");
    EXPECT_EQ(AddedStationsName, "Added Stations");
}

TEST_F(ConfigStore, ServiceAddressChoice) {
    // The option wins over both the environment and the development address. The last row gives it
    // without a final slash and expects one added, since script names are appended directly to
    // scriptPath.
    struct {
        const char* name;
        bool development;
        std::optional<std::string> option, env;
        std::string want;
    } cases[] = {
        {"released", false, {}, {}, keys::kReleasedScriptPath},
        {"development", true, {}, {}, keys::kDevelopmentScriptPath},
        {"environment",
         false,
         {},
         "http://127.0.0.1:9/aerolune/e/",
         "http://127.0.0.1:9/aerolune/e/"},
        {"option beats environment", true, "http://127.0.0.1:7/aerolune/e", "http://127.0.0.1:9/x/",
         "http://127.0.0.1:7/aerolune/e/"},
    };
    for (const auto& c : cases) {
        // Lives for one pass of the loop, so a row's address is gone before the next row starts.
        ScopedEnv env(keys::kEnvService, c.env);
        ConfigOverrides o = at(m_exe);
        o.development = c.development;
        o.service = c.option;
        auto store = BuildConfigStore(o);
        EXPECT_EQ(store->GetValue("scriptPath"), c.want) << "case: " << c.name;
        // This follows the development flag alone: the environment row has a local address and
        // still expects "True".
        EXPECT_EQ(store->GetValue("isserver"), c.development ? "False" : "True")
            << "case: " << c.name;
    }
}

TEST_F(ConfigStore, DataFolderIsCreatedWhenMissingAndLeftAloneWhenPresent) {
    ASSERT_FALSE(fs::exists(m_exe + "data"));
    (void)BuildConfigStore(at(m_exe));
    ASSERT_TRUE(fs::is_directory(m_exe + "data"));
    // The planted file would vanish or change if the second build emptied or recreated the folder.
    WriteTextFile(m_exe + "data/radio_favorites.dat", "keep");
    (void)BuildConfigStore(at(m_exe));
    EXPECT_EQ(platform::ReadWholeFile(m_exe + "data/radio_favorites.dat"), "keep");
}

TEST_F(ConfigStore, UnwritableOrInstalledProgramFolderUsesThePerUserLocations) {
    const std::string readOnly = m_dir + "/ro/";
    fs::create_directory(readOnly);
    ::chmod(readOnly.c_str(), 0555);
    struct {
        const char* name;
        std::string exe;
    } cases[] = {
        {"read-only folder", readOnly},
        {"folder that cannot be reached", m_dir + "/gone/"},
        // Installed programs: never beside themselves, even for root.
        {"installed under /usr", "/usr/bin/"},
        {"installed under /usr/local", "/usr/local/bin/"},
    };
    // Both locations point into the temporary folder, so the fallback does not touch the real home
    // of whoever runs the tests. They are two different folders, which shows that data and
    // settings go to separate places.
    ScopedEnv config("XDG_CONFIG_HOME", m_dir + "/cfg");
    ScopedEnv data("XDG_DATA_HOME", m_dir + "/share");
    for (const auto& c : cases) {
        if (c.exe == readOnly && ::access(readOnly.c_str(), W_OK) == 0) {
            // Running as root: permissions do not stop us, so this row shows nothing.
            continue;
        }
        // InitConfig keeps a store that is already published, so without the reset a row would
        // read the previous row's folders.
        ResetConfigForTests();
        InitConfig(at(c.exe));
        EXPECT_EQ(Config().GetValue("pathData"), m_dir + "/share/aerolune/data/")
            << "case: " << c.name;
        EXPECT_TRUE(fs::is_directory(m_dir + "/share/aerolune/data")) << "case: " << c.name;
        EXPECT_EQ(ConfigSettingsFolder(), m_dir + "/cfg/aerolune/") << "case: " << c.name;
        EXPECT_TRUE(fs::is_directory(m_dir + "/cfg/aerolune")) << "case: " << c.name;
    }
    // A writable program folder keeps everything beside the program.
    ResetConfigForTests();
    // The two XDG variables are still set here, so this also shows that a writable program folder
    // takes precedence over them.
    InitConfig(at(m_exe));
    EXPECT_EQ(Config().GetValue("pathData"), m_exe + "data/");
    EXPECT_EQ(ConfigSettingsFolder(), m_exe);
}

TEST_F(ConfigStore, ASettingChangedTwiceReadsTheLatest) {
    InitConfig(at(m_exe));
    // Numbers go in as integers and come back as text, hence the comparison with "55".
    Config().SetValue("volume", 40);
    Config().SetValue("volume", 55);
    EXPECT_EQ(Config().GetValue("volume"), "55");
    // A second InitConfig keeps the published store.
    InitConfig(at(m_dir));
    // Had the second call built a new store for the other folder, the volume set above would be
    // lost.
    EXPECT_EQ(Config().GetValue("volume"), "55");
}

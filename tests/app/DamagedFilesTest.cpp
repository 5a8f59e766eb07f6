// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Damaged user files at start: the original bytes are kept beside the file
// before the close rewrites it, and the user is told once, naming the file;
// clean files are rewritten as they always were.
#include <filesystem>
#include <random>

#include "AppTestSupport.h"
#include "core/SettingsKeys.h"
#include "core/TVCommonUnit.h"
#include "core/TVKeys.h"
#include "data/TVTransferUnit.h"
#include "platform/files/TVFiles.h"

namespace aerolune::test {
namespace {

namespace fs = std::filesystem;

std::string scrambled(const std::string& text) {
    return XorScramble(text, kUserKeyCode);
}

const std::string kFavorites = "0\r\n25502\r\n1\r\n25503\r\n2\r\n25504\r\n";

std::string station(int id, const std::string& name, const std::string& inside = {}) {
    const std::string n = std::to_string(id);
    return "___begin_id_" + n + "\r\n" + inside + "id\r\n" + n + "\r\nstation\r\n" + name +
           "\r\ngenres\r\nJazz\r\nurl\r\nhttp://127.0.0.1:1/" + n +
           "\r\nstationurl\r\n\r\nstationcomments\r\nfirst<!~br]!>second\r\nbitrate\r\n\r\n"
           "___end_\r\n";
}

std::string randomBytes(size_t n) {
    std::mt19937 random(7);
    std::string out(n, '\0');
    for (auto& c : out) c = static_cast<char>(random() & 0xFF);
    return out;
}

enum class Which { Favorites, Stations, Settings };

class DamagedFilesTest : public AppTest {
  protected:
    std::string pathOf(Which which) const {
        switch (which) {
            case Which::Favorites:
                return dataFile(keys::kFavoritesFile);
            case Which::Stations:
                return dataFile(keys::kUserStationsFile);
            case Which::Settings:
                break;
        }
        return folder() + keys::kIniFileName;
    }
    std::vector<std::string> copiesOf(const std::string& path) const {
        std::vector<std::string> out;
        const std::string prefix = fs::path(path).filename().string() + ".damaged-";
        for (auto& e : fs::directory_iterator(fs::path(path).parent_path()))
            if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path());
        return out;
    }
    int boxesNaming(const std::string& path) const {
        int n = 0;
        for (const auto& t : boxes.texts()) n += t.find(path) != std::string::npos;
        return n;
    }
};

TEST_F(DamagedFilesTest, DamagedFilesAreKeptBeforeTheCloseRewritesThem) {
    const std::string twoStations = station(1, "One") + station(2, "Two");
    struct {
        const char* name;
        Which which;
        std::string bytes;
        bool damaged;
    } cases[] = {
        {"favorites written with another key", Which::Favorites,
         XorScramble(kFavorites, "another key, thirty-one bytes!!"), true},
        {"favorites of random bytes", Which::Favorites, randomBytes(5000), true},
        {"favorites as hand-written plain text", Which::Favorites, "25502\n25503\n25504\n", true},
        {"favorites with a NUL byte in the middle", Which::Favorites,
         scrambled("0\r\n25502\r\n" + std::string(1, '\0') + "1\r\n25503\r\n2\r\n25504\r\n"), true},
        {"a section nested inside a station", Which::Stations,
         scrambled(station(1, "One", "___begin_extra\r\nx\r\n1\r\n___end_\r\n") +
                   station(2, "Two")),
         true},
        {"stations cut short: fewer records than written", Which::Stations,
         scrambled(twoStations.substr(0, twoStations.size() - 40)), true},
        {"a station without a usable id", Which::Stations,
         scrambled("___begin_id_x\r\nid\r\nx\r\nstation\r\nOdd\r\n___end_\r\n"), true},
        {"settings with a line the store cannot read", Which::Settings,
         "[aerolune]\r\nfirsttime=0\r\nvolume=40\r\nthis line is no setting\r\n", true},
        {"clean favorites", Which::Favorites, scrambled(kFavorites), false},
        {"clean stations", Which::Stations, scrambled(twoStations), false},
        {"clean settings", Which::Settings,
         "[aerolune]\r\nfirsttime=0\r\nvolume=40\r\noptShowSongNameInTrayRadioBox=1\r\n"
         "optSwitchRadioRadioBox=1\r\noptSwitchTvCheckRadioBox=1\r\noptSwitchMovieRadioBox=1\r\n",
         false},
        {"an empty favorites file", Which::Favorites, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder() + "data");
        fs::remove(folder() + keys::kIniFileName);
        for (auto& e : fs::directory_iterator(folder())) fs::remove_all(e.path());
        ASSERT_TRUE(MakeFolders(folder() + "data/"));
        const std::string path = pathOf(c.which);
        platform::WriteFileAtomically(path, c.bytes);
        boxes.shown.clear();

        startProgram();
        EXPECT_EQ(boxesNaming(path), c.damaged ? 1 : 0);
        closeProgram();

        const auto copies = copiesOf(path);
        if (!c.damaged) {
            EXPECT_TRUE(copies.empty()) << "a clean file was copied";
            continue;
        }
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(platform::ReadWholeFile(copies[0]), c.bytes) << "the copy lost bytes";
        ASSERT_TRUE(platform::FileExists(path)) << "the close rewrites the file";

        // The next run reads the rewritten file: nothing new is kept or told,
        // unless the file still holds what the store cannot read (the same
        // bytes as the copy are not kept twice).
        boxes.shown.clear();
        startProgram();
        EXPECT_EQ(boxesNaming(path), 0);
        closeProgram();
        EXPECT_EQ(copiesOf(path).size(), 1u);
    }
}

TEST_F(DamagedFilesTest, StaleTempFilesOfAKilledSaveAreRemovedAtStart) {
    ASSERT_TRUE(MakeFolders(folder() + "data/"));
    const std::string favorites = dataFile(keys::kFavoritesFile);
    platform::WriteFileAtomically(favorites, scrambled(kFavorites));
    for (const std::string& stale :
         {favorites + ".tmp-a1B2c3", dataFile(keys::kUserStationsFile) + ".tmp-Zz9Yy8",
          folder() + keys::kIniFileName + ".tmp-000000"})
        platform::WriteFileAtomically(stale, "half a save");
    startProgram();
    for (auto& e : fs::recursive_directory_iterator(folder()))
        EXPECT_EQ(e.path().string().find(".tmp-"), std::string::npos) << e.path();
    EXPECT_EQ(nodeText(0), "(3) Favorites");
}

}  // namespace
}  // namespace aerolune::test

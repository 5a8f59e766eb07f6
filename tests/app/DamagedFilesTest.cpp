// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Damaged user files at start: the original bytes are kept beside the file
// before the close rewrites it, and the user is told once, naming the file;
// clean files are rewritten as they always were.
#include <sys/stat.h>

#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <random>

#include "AppTestSupport.h"
#include "app/desktop/SongHistory.h"
#include "core/SettingsKeys.h"
#include "core/TVCommonUnit.h"
#include "core/TVKeys.h"
#include "data/TVTransferUnit.h"
#include "platform/files/TVFiles.h"

namespace aerolune::test {
namespace {

namespace fs = std::filesystem;

// Builds the contents of user files, puts them in place before the program starts, and checks what
// start and close make of them. Favorites, own stations and history are written scrambled with the
// user key, the settings as plain text. The checks look at three things: how many message boxes
// name the file, which ".damaged-" copies lie beside it, and what is at the path after the close.
// The order matters: boxes are cleared before a start and counted before the close, while copies
// and files are examined after it.
std::string scrambled(const std::string& text) {
    return XorScramble(text, kUserKeyCode);
}

// Pairs of lines, a running number and then an id: three favorites, which the tree shows as "(3)
// Favorites".
const std::string kFavorites = "0\r\n25502\r\n1\r\n25503\r\n2\r\n25504\r\n";

// One station section as plain text, still to be scrambled. The text in inside goes between the
// opening line and the first key, which lets a case nest a second section there.
std::string station(int id, const std::string& name, const std::string& inside = {}) {
    const std::string n = std::to_string(id);
    return "___begin_id_" + n + "\r\n" + inside + "id\r\n" + n + "\r\nstation\r\n" + name +
           "\r\ngenres\r\nJazz\r\nurl\r\nhttp://127.0.0.1:1/" + n +
           "\r\nstationurl\r\n\r\nstationcomments\r\nfirst<!~br]!>second\r\nbitrate\r\n\r\n"
           "___end_\r\n";
}

std::string randomBytes(size_t n) {
    // The fixed seed gives the same bytes on every run, so a failure can be repeated. The low byte
    // of each number is used, so NUL and control bytes can occur.
    std::mt19937 random(7);
    std::string out(n, '\0');
    for (auto& c : out) c = static_cast<char>(random() & 0xFF);
    return out;
}

enum class Which { Favorites, Stations, History, Settings };

class DamagedFilesTest : public AppTest {
  protected:
    // Settings leaves the switch for the last return because its file lies in the program folder
    // itself, not in data/.
    std::string pathOf(Which which) const {
        switch (which) {
            case Which::Favorites:
                return dataFile(keys::kFavoritesFile);
            case Which::Stations:
                return dataFile(keys::kUserStationsFile);
            case Which::History:
                return dataFile(kSongHistoryFile);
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
    // setText emits textChanged as typing does, but not textEdited.
    void type(const QString& text) { form->RadioSearchEdit->setText(text); }
    int boxesNaming(const std::string& path) const {
        int n = 0;
        // The comparison adds 0 or 1, so a box that names the path twice still counts once.
        for (const auto& t : boxes.texts()) n += t.find(path) != std::string::npos;
        return n;
    }
};

// Each case runs the program twice on one file. The first run must tell about a damaged file and
// keep its bytes; the second must stay silent and add no copy. Clean files and an empty one take
// the same path, to show that they cause neither a box nor a copy.
TEST_F(DamagedFilesTest, DamagedFilesAreKeptBeforeTheCloseRewritesThem) {
    // The case that cuts 40 bytes off this text ends inside the second station's comments, after
    // the "f" of "first", so that station has lost its bitrate and its end line while the first is
    // whole.
    const std::string twoStations = station(1, "One") + station(2, "Two");
    std::string fiftySongs;
    for (int i = 1; i <= 50; ++i)
        fiftySongs += "___begin_song_" + std::to_string(i) + "\r\ntime\r\n" +
                      std::to_string(1766300000 + i) +
                      "\r\nstation\r\nRadio One\r\ntitle\r\n"
                      "Artist - Song " +
                      std::to_string(i) + "\r\n___end_\r\n";
    // The bytes are what lies on disk, so the cases that call scrambled are readable with the user
    // key and fail, if at all, by their content; the others of those three files are damaged as a
    // whole.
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
        {"history written with another key", Which::History,
         XorScramble(fiftySongs, "another key, thirty-one bytes!!"), true},
        {"history of random bytes", Which::History, randomBytes(3000), true},
        {"history as plain text", Which::History, "Artist - Song 1\nArtist - Song 2\n", true},
        {"history with a NUL byte", Which::History,
         scrambled(fiftySongs.substr(0, 200) + std::string(1, '\0') + fiftySongs.substr(200)),
         true},
        {"history cut short", Which::History, scrambled(fiftySongs.substr(0, 1234)), true},
        {"clean history", Which::History, scrambled(fiftySongs), false},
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
        // Empties the folder but keeps the folder itself. Copies left from the previous case would
        // otherwise be counted for this one.
        for (auto& e : fs::directory_iterator(folder())) fs::remove_all(e.path());
        ASSERT_TRUE(MakeFolders(folder() + "data/"));
        const std::string path = pathOf(c.which);
        platform::WriteFileAtomically(path, c.bytes);
        // The recorder collects over the whole test, so each run starts its count from nothing.
        boxes.shown.clear();

        startProgram();
        EXPECT_EQ(boxesNaming(path), c.damaged ? 1 : 0);
        closeProgram();

        const auto copies = copiesOf(path);
        if (!c.damaged) {
            EXPECT_TRUE(copies.empty()) << "a clean file was copied";
            // A clean file has nothing to compare, so its second run is skipped.
            continue;
        }
        // Fatal, because the next line reads copies[0].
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
        // Still exactly one: neither the second start nor the second close has added a copy.
        EXPECT_EQ(copiesOf(path).size(), 1u);
    }
}

// A killed save is played by temporary files beside each user file, their names ending in ".tmp-"
// and six characters. The start and the first search must clear them away without harming the real
// favorites.
TEST_F(DamagedFilesTest, StaleTempFilesOfAKilledSaveAreRemovedAtStart) {
    ASSERT_TRUE(MakeFolders(folder() + "data/"));
    const std::string favorites = dataFile(keys::kFavoritesFile);
    platform::WriteFileAtomically(favorites, scrambled(kFavorites));
    for (const std::string& stale :
         {favorites + ".tmp-a1B2c3", dataFile(keys::kUserStationsFile) + ".tmp-Zz9Yy8",
          dataFile(kSongHistoryFile) + ".tmp-Hh7Gg6",
          dataFile(keys::kDirectoryCacheFile) + ".tmp-Dd5Cc4",
          folder() + keys::kIniFileName + ".tmp-000000"})
        platform::WriteFileAtomically(stale, "half a save");
    startProgram();
    type("jazz");  // the directory cache is opened by the first search
    // Recursive, because the settings file lies in the program folder and the others in data/.
    for (auto& e : fs::recursive_directory_iterator(folder()))
        EXPECT_EQ(e.path().string().find(".tmp-"), std::string::npos) << e.path().string();
    // All three favorites were loaded from the real file, although a half-written one lay beside
    // it.
    EXPECT_EQ(nodeText(0), "(3) Favorites");
}

// A pipe (which a plain open would wait on for ever), a link to an endless
// device or a runaway file in a user file's place: the window comes up and
// answers, the user is told once, and the thing is left as it was.
TEST_F(DamagedFilesTest, PipesDevicesAndRunawayFilesAreReportedAndLeftAlone) {
    enum class Kind { Fifo, DevZero, Huge };
    const struct {
        const char* name;
        std::string path;
        Kind kind;
    } cases[] = {
        {"favorites as a pipe", dataFile(keys::kFavoritesFile), Kind::Fifo},
        {"history as a pipe", dataFile(kSongHistoryFile), Kind::Fifo},
        {"settings as a pipe", folder() + keys::kIniFileName, Kind::Fifo},
        {"directory cache as a pipe", dataFile(keys::kDirectoryCacheFile), Kind::Fifo},
        {"own stations linked to /dev/zero", dataFile(keys::kUserStationsFile), Kind::DevZero},
        {"history linked to /dev/zero", dataFile(kSongHistoryFile), Kind::DevZero},
        {"settings linked to /dev/zero", folder() + keys::kIniFileName, Kind::DevZero},
        {"favorites far too large", dataFile(keys::kFavoritesFile), Kind::Huge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // remove_all deletes a symbolic link itself and does not follow it, so a link to the
        // device from an earlier case can be cleared this way.
        for (auto& e : fs::directory_iterator(folder())) fs::remove_all(e.path());
        ASSERT_TRUE(MakeFolders(folder() + "data/"));
        switch (c.kind) {
            case Kind::Fifo:
                ASSERT_EQ(::mkfifo(c.path.c_str(), 0600), 0);
                break;
            case Kind::DevZero:
                fs::create_symlink("/dev/zero", c.path);
                break;
            case Kind::Huge:
                platform::WriteFileAtomically(c.path, "x");
                // One byte over the limit, the smallest size that counts as too large.
                fs::resize_file(c.path, platform::kMaxUserFileBytes + 1);  // sparse
                break;
        }
        boxes.shown.clear();
        startProgram();
        type("jazz");  // the directory cache is searched as the user types
        // Runs the event loop for 50 ms, so that work queued by the start or the typing can finish
        // before the boxes are counted.
        QTest::qWait(50);
        // Exactly one, although both the start and the search have run by now.
        EXPECT_EQ(boxesNaming(c.path), 1);
        closeProgram();
        // Unlike damaged files, these are not copied: a copy of an endless device would never be
        // complete.
        EXPECT_TRUE(copiesOf(c.path).empty());
        // Checked after the close, since that is when user files are rewritten and the thing could
        // have been replaced.
        switch (c.kind) {
            case Kind::Fifo:
                EXPECT_TRUE(fs::is_fifo(c.path)) << "the pipe was replaced";
                break;
            case Kind::DevZero:
                // is_symlink looks at the link and not at its target, so a regular file written
                // over it would be noticed.
                EXPECT_TRUE(fs::is_symlink(c.path)) << "the link was replaced";
                break;
            case Kind::Huge:
                // The same size as before means the file was neither cut nor rewritten with the
                // favorites in memory.
                EXPECT_EQ(fs::file_size(c.path), platform::kMaxUserFileBytes + 1);
                break;
        }
    }
}

}  // namespace
}  // namespace aerolune::test

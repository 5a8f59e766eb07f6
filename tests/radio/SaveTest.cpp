// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The song saver on real files: names, the station's own frames in the file,
// the tags read back with TagLib, names that are taken, and saves that fail
// (a folder that is a file, a full disk on a small tmpfs, a failing writer)
// without leaving a file behind.
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <taglib/attachedpictureframe.h>
#include <taglib/flacpicture.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/opusfile.h>
#include <taglib/vorbisfile.h>
#include <taglib/xiphcomment.h>

#include <QColor>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "radio/SongSaver.h"
#include "tests/radio/IcyServer.h"
#include "tests/support/LogoImages.h"
#include "tests/support/TempFolder.h"

namespace aerolune {
namespace {

namespace fs = std::filesystem;
using test::fixtureDir;
using test::readFile;
using test::TempFolder;

std::vector<std::string> filesIn(const fs::path& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::recursive_directory_iterator(dir, ec))
        if (e.is_regular_file()) names.push_back(e.path().lexically_relative(dir).string());
    std::sort(names.begin(), names.end());
    return names;
}

bool validUtf8(const std::string& s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const std::size_t len = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
        if (!len || i + len > s.size()) return false;
        for (std::size_t k = 1; k < len; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += len;
    }
    return true;
}

TEST(SongNames, AreSafeForTheFileSystem) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"Artist - Title", "Artist - Title"},
        {"AC/DC - Back\\Slash", "AC-DC - Back-Slash"},
        {"..", "Unknown"},
        {"../../etc/passwd", "-..-etc-passwd"},
        {".hidden", "hidden"},
        {"  trailing dots... ", "trailing dots"},
        {"tab\tand\nline\x7f"
         "end",
         "tab and line end"},
        {std::string("nul\0byte", 8), "nul byte"},
        {"C1 \xc2\x85 control", "C1   control"},
        {"bad \xff byte", "bad _ byte"},
        {"Stra\xc3\x9f"
         "e \xe2\x99\xaa",
         "Stra\xc3\x9f"
         "e \xe2\x99\xaa"},
        {"", "Unknown"},
        {" . ", "Unknown"},
    };
    for (const auto& c : cases) EXPECT_EQ(SafeFileName(c.in), c.out) << "case: " << c.in;

    // A long name is cut between characters, within the cap.
    std::string long_;
    for (int i = 0; i < 200; ++i) long_ += "\xc3\xa9";  // é
    const std::string cut = SafeFileName("x" + long_);
    EXPECT_LE(cut.size(), 120u);
    EXPECT_GE(cut.size(), 119u);
    EXPECT_TRUE(validUtf8(cut));
}

TEST(SongNames, SplitAndFileName) {
    EXPECT_EQ(SplitSongTitle("Artist One - Song One", "Radio").artist, "Artist One");
    EXPECT_EQ(SplitSongTitle("Artist One - Song One", "Radio").title, "Song One");
    // Without " - " the whole title is the title and the station its artist.
    EXPECT_EQ(SplitSongTitle("Just A Title", "Radio").artist, "Radio");
    EXPECT_EQ(SplitSongTitle("Just A Title", "Radio").title, "Just A Title");
    EXPECT_EQ(SplitSongTitle(" - Lead", "Radio").title, " - Lead");

    SongToSave song;
    song.artist = "A/B";
    song.title = "Song";
    EXPECT_EQ(SongFileName(song), "A-B - Song.mp3");
    song.incomplete = true;
    song.kind = SongKind::Opus;
    EXPECT_EQ(SongFileName(song), "A-B - Song (incomplete).opus");
}

SongToSave aSong(SongKind kind) {
    SongToSave song;
    song.kind = kind;
    song.station = "Radio One";
    song.artist = "Artist One";
    song.title = "Song One";
    song.date = "2027-01-04";
    song.logo = test::ImageBytes(QColor(200, 30, 30));
    return song;
}

TEST(SongSave, Mp3IsTheStationsFramesWithTags) {
    TempFolder tmp("aerolune-save");
    const std::string frames = readFile(fixtureDir() / "tone.mp3");
    const SongToSave song = aSong(SongKind::Mp3);

    const SaveOutcome out = SaveSong(tmp.dir(), song, BytesWriter(frames));
    ASSERT_TRUE(out.ok()) << out.detail;
    EXPECT_EQ(out.folder, tmp.dir() + "/Aerolune/Radio One");
    EXPECT_EQ(out.path, out.folder + "/Artist One - Song One.mp3");
    EXPECT_EQ(filesIn(tmp.dir()),
              std::vector<std::string>{"Aerolune/Radio One/Artist One - Song One.mp3"});

    TagLib::MPEG::File file(out.path.c_str());
    ASSERT_TRUE(file.isValid());
    TagLib::ID3v2::Tag* tag = file.ID3v2Tag();
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->artist().to8Bit(true), "Artist One");
    EXPECT_EQ(tag->title().to8Bit(true), "Song One");
    EXPECT_EQ(tag->album().to8Bit(true), "Radio One");
    ASSERT_FALSE(tag->frameListMap()["TDRC"].isEmpty());
    EXPECT_EQ(tag->frameListMap()["TDRC"].front()->toString().to8Bit(true), "2027-01-04");
    const auto pictures = tag->frameListMap()["APIC"];
    ASSERT_EQ(pictures.size(), 1u);
    const auto* picture = dynamic_cast<TagLib::ID3v2::AttachedPictureFrame*>(pictures.front());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->mimeType().to8Bit(), "image/png");
    EXPECT_EQ(std::string(picture->picture().data(), picture->picture().size()), song.logo);
    ASSERT_NE(file.audioProperties(), nullptr);
    EXPECT_EQ(file.audioProperties()->sampleRate(), 44100);

    // After the tag come the station's frames, byte for byte.
    const std::string saved = readFile(out.path);
    const std::size_t audioAt = saved.size() - frames.size();
    EXPECT_EQ(saved.substr(audioAt), frames);
    EXPECT_EQ(saved.substr(0, 3), "ID3");

    // A second save of the same song is given a name of its own.
    const SaveOutcome again = SaveSong(tmp.dir(), song, BytesWriter(frames));
    ASSERT_TRUE(again.ok()) << again.detail;
    EXPECT_EQ(again.path, out.folder + "/Artist One - Song One (2).mp3");
    EXPECT_EQ(readFile(out.path), saved) << "the first file is kept as it was";
    SongToSave cut = song;
    cut.incomplete = true;
    cut.logo.clear();
    const SaveOutcome third = SaveSong(tmp.dir(), cut, BytesWriter(frames));
    ASSERT_TRUE(third.ok()) << third.detail;
    EXPECT_EQ(third.path, out.folder + "/Artist One - Song One (incomplete).mp3");
    EXPECT_EQ(filesIn(out.folder).size(), 3u) << "no temporary file is left";
}

TEST(SongSave, AacGetsAnId3TagBeforeItsFrames) {
    TempFolder tmp("aerolune-save");
    const std::string frames = readFile(fixtureDir() / "tone.aac");
    const SaveOutcome out = SaveSong(tmp.dir(), aSong(SongKind::Aac), BytesWriter(frames));
    ASSERT_TRUE(out.ok()) << out.detail;
    EXPECT_EQ(fs::path(out.path).filename(), "Artist One - Song One.aac");
    const std::string saved = readFile(out.path);
    ASSERT_GT(saved.size(), frames.size());
    EXPECT_EQ(saved.substr(saved.size() - frames.size()), frames);
    TagLib::MPEG::File file(out.path.c_str(), false);
    ASSERT_NE(file.ID3v2Tag(), nullptr);
    EXPECT_EQ(file.ID3v2Tag()->title().to8Bit(true), "Song One");
    EXPECT_EQ(file.ID3v2Tag()->album().to8Bit(true), "Radio One");
    EXPECT_EQ(filesIn(out.folder).size(), 1u);
}

// The first chain of a chained Ogg file (up to the next beginning-of-stream page).
std::string firstChain(const std::string& ogg) {
    for (std::size_t at = ogg.find("OggS", 1); at != std::string::npos;
         at = ogg.find("OggS", at + 1))
        if (at + 5 < ogg.size() && (static_cast<unsigned char>(ogg[at + 5]) & 2))
            return ogg.substr(0, at);
    return ogg;
}

// The decoded audio's checksum, as ffmpeg reports it.
std::string decodedMd5(const std::string& path) {
    const std::string cmd =
        "ffmpeg -loglevel error -i '" + path + "' -map 0:a -f md5 - 2>/dev/null";
    std::string out;
    if (FILE* p = ::popen(cmd.c_str(), "r")) {
        char buf[256];
        while (std::fgets(buf, sizeof buf, p)) out += buf;
        ::pclose(p);
    }
    return out;
}

TEST(SongSave, OggAndOpusKeepTheirAudioAndGetComments) {
    for (const auto& [kind, file] :
         {std::pair{SongKind::Ogg, "chain.ogg"}, std::pair{SongKind::Opus, "chain.opus"}}) {
        TempFolder tmp("aerolune-save");
        const std::string chain = firstChain(readFile(fixtureDir() / file));
        const std::string original = tmp.dir() + "/original";
        ASSERT_EQ(BytesWriter(chain)(original), "");
        // An Ogg station's kind is told by its first packet.
        const SaveOutcome out = SaveSong(tmp.dir(), aSong(SongKind::Ogg), BytesWriter(chain));
        ASSERT_TRUE(out.ok()) << out.detail;
        EXPECT_EQ(fs::path(out.path).extension(), kind == SongKind::Ogg ? ".ogg" : ".opus");

        TagLib::Ogg::XiphComment* tag = nullptr;
        TagLib::Ogg::Vorbis::File vorbis(out.path.c_str());
        TagLib::Ogg::Opus::File opus(out.path.c_str());
        tag = kind == SongKind::Ogg ? vorbis.tag() : opus.tag();
        ASSERT_NE(tag, nullptr) << file;
        EXPECT_EQ(tag->artist().to8Bit(true), "Artist One") << file;
        EXPECT_EQ(tag->title().to8Bit(true), "Song One") << file;
        EXPECT_EQ(tag->album().to8Bit(true), "Radio One") << file;
        EXPECT_EQ(tag->fieldListMap()["DATE"].toString().to8Bit(true), "2027-01-04") << file;
        ASSERT_EQ(tag->pictureList().size(), 1u) << file;
        EXPECT_EQ(tag->pictureList().front()->mimeType().to8Bit(), "image/png");

        // Not re-encoded: it decodes to the very samples the station sent.
        const std::string md5 = decodedMd5(original);
        EXPECT_NE(md5, "") << file;
        EXPECT_EQ(decodedMd5(out.path), md5) << file;
    }
}

TEST(SongSave, FailuresNameTheFolderAndLeaveNoFile) {
    TempFolder tmp("aerolune-save");
    const std::string frames = readFile(fixtureDir() / "tone.mp3");

    // The save folder is a file.
    ASSERT_EQ(BytesWriter("x")(tmp.dir() + "/file"), "");
    SaveOutcome out = SaveSong(tmp.dir() + "/file", aSong(SongKind::Mp3), BytesWriter(frames));
    EXPECT_EQ(out.error, SaveOutcome::Error::Folder);
    EXPECT_EQ(out.folder, tmp.dir() + "/file/Aerolune/Radio One");
    EXPECT_FALSE(out.detail.empty());

    // The writer fails, or writes nothing.
    out = SaveSong(tmp.dir(), aSong(SongKind::Mp3),
                   [](const std::string&) { return std::string("the range is gone"); });
    EXPECT_EQ(out.error, SaveOutcome::Error::Audio);
    EXPECT_EQ(out.detail, "the range is gone");
    out = SaveSong(tmp.dir(), aSong(SongKind::Mp3), BytesWriter(""));
    EXPECT_EQ(out.error, SaveOutcome::Error::NoAudio);
    EXPECT_EQ(filesIn(tmp.dir()), std::vector<std::string>{"file"});
}

TEST(SongSave, AFullDiskStopsTheSave) {
    // A 64 KiB tmpfs in a mount namespace of this test's own.
    if (::unshare(CLONE_NEWNS) != 0 && ::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        GTEST_SKIP() << "no mount namespace here";
    ASSERT_EQ(::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr), 0);
    TempFolder tmp("aerolune-full");
    ASSERT_EQ(::mount("tmpfs", tmp.dir().c_str(), "tmpfs", 0, "size=64k"), 0);
    const std::string frames = readFile(fixtureDir() / "tone.mp3");
    ASSERT_GT(frames.size(), 100000u);
    const SaveOutcome out = SaveSong(tmp.dir(), aSong(SongKind::Mp3), BytesWriter(frames));
    EXPECT_EQ(out.error, SaveOutcome::Error::DiskFull);
    EXPECT_EQ(out.folder, tmp.dir() + "/Aerolune/Radio One");
    EXPECT_TRUE(filesIn(tmp.dir()).empty()) << "the temporary file is gone";
    // A writer that does not tell its write errors (as libmpv's does not).
    const SaveOutcome quiet =
        SaveSong(tmp.dir(), aSong(SongKind::Mp3), [&](const std::string& path) {
            BytesWriter(frames)(path);
            return std::string();
        });
    EXPECT_EQ(quiet.error, SaveOutcome::Error::DiskFull);
    EXPECT_TRUE(filesIn(tmp.dir()).empty());
    ::umount(tmp.dir().c_str());
}

}  // namespace
}  // namespace aerolune

// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "radio/SongSaver.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <taglib/attachedpictureframe.h>
#include <taglib/flacpicture.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/opusfile.h>
#include <taglib/textidentificationframe.h>
#include <taglib/vorbisfile.h>
#include <taglib/xiphcomment.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/audio/TVAudioBackend.h"

namespace aerolune {

namespace fs = std::filesystem;

std::optional<SongKind> SongKindForChannelType(std::uint32_t ctype, bool opusInOgg) {
    switch (ctype) {
        case platform::kCtypeMp3:
        case platform::kCtypeMp2:
        case platform::kCtypeMp1:
            return SongKind::Mp3;
        case platform::kCtypeAac:
            return SongKind::Aac;
        case platform::kCtypeOgg:
            return opusInOgg ? SongKind::Opus : SongKind::Ogg;
        case platform::kCtypeOpus:
            return SongKind::Opus;
        default:
            return std::nullopt;
    }
}

const char* SongExtension(SongKind kind) {
    switch (kind) {
        case SongKind::Mp3:
            return ".mp3";
        case SongKind::Aac:
            return ".aac";
        case SongKind::Ogg:
            return ".ogg";
        case SongKind::Opus:
            return ".opus";
    }
    return "";
}

SongName SplitSongTitle(std::string_view streamTitle, std::string_view station) {
    const std::size_t dash = streamTitle.find(" - ");
    if (dash != std::string_view::npos && dash > 0 && dash + 3 < streamTitle.size())
        return {std::string(streamTitle.substr(0, dash)),
                std::string(streamTitle.substr(dash + 3))};
    return {std::string(station), std::string(streamTitle)};
}

namespace {

// The length of the UTF-8 sequence that starts with byte c (1 for a stray byte).
std::size_t sequenceLength(unsigned char c) {
    if (c >= 0xF0 && c < 0xF8) return 4;
    if (c >= 0xE0) return c < 0xF0 ? 3 : 1;
    if (c >= 0xC2) return 2;
    return 1;
}

}  // namespace

std::string SafeFileName(std::string_view name, std::size_t maxBytes) {
    std::string out;
    for (std::size_t i = 0; i < name.size();) {
        const auto c = static_cast<unsigned char>(name[i]);
        std::size_t len = sequenceLength(c);
        bool whole = i + len <= name.size();
        for (std::size_t k = 1; whole && k < len; ++k)
            whole = (static_cast<unsigned char>(name[i + k]) & 0xC0) == 0x80;
        if (!whole || (len == 1 && c >= 0x80)) {
            out += '_';  // a byte that is not UTF-8
            ++i;
            continue;
        }
        // C1 control characters (U+0080..U+009F) are 0xC2 0x80..0x9F.
        const bool c1 = len == 2 && c == 0xC2 && static_cast<unsigned char>(name[i + 1]) < 0xA0;
        if (c < 0x20 || c == 0x7F || c1)
            out += ' ';
        else if (c == '/' || c == '\\')
            out += '-';
        else if (out.size() + len <= maxBytes)
            out.append(name.substr(i, len));
        else
            break;
        i += len;
    }
    const auto edge = [](char c) { return c == ' ' || c == '.'; };
    std::size_t first = 0;
    while (first < out.size() && edge(out[first])) ++first;
    std::size_t last = out.size();
    while (last > first && edge(out[last - 1])) --last;
    out = out.substr(first, last - first);
    if (out.size() > maxBytes) out.resize(maxBytes);  // cannot happen after the cut above
    return out.empty() ? std::string("Unknown") : out;
}

std::string SongFileName(const SongToSave& song) {
    std::string base = song.artist.empty() ? song.title : song.artist + " - " + song.title;
    base = SafeFileName(base);
    if (song.incomplete) base += " (incomplete)";
    return base + SongExtension(song.kind);
}

const std::string& DiskFullText() {
    static const std::string text = std::strerror(ENOSPC);
    return text;
}

namespace {

bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

std::string writeFile(const std::string& path, std::string_view bytes, int flags) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | flags, 0644);
    if (fd < 0) return std::strerror(errno);
    std::string error;
    if (!writeAll(fd, bytes.data(), bytes.size()) || ::fsync(fd) != 0) error = std::strerror(errno);
    if (::close(fd) != 0 && error.empty()) error = std::strerror(errno);
    return error;
}

SaveOutcome::Error errorFor(int err) {
    return err == ENOSPC || err == EDQUOT ? SaveOutcome::Error::DiskFull
                                          : SaveOutcome::Error::Folder;
}

// The logo's MIME type from its first bytes ("" when not an image kind tags carry).
std::string imageMime(std::string_view bytes) {
    if (bytes.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8)) return "image/png";
    if (bytes.substr(0, 3) == "\xff\xd8\xff") return "image/jpeg";
    if (bytes.substr(0, 4) == "GIF8") return "image/gif";
    return {};
}

TagLib::String utf8(const std::string& s) {
    return TagLib::String(s, TagLib::String::UTF8);
}

void fillId3(TagLib::ID3v2::Tag& tag, const SongToSave& song) {
    tag.setArtist(utf8(song.artist));
    tag.setTitle(utf8(song.title));
    tag.setAlbum(utf8(song.station));
    if (!song.date.empty()) {
        auto* date = new TagLib::ID3v2::TextIdentificationFrame("TDRC", TagLib::String::UTF8);
        date->setText(utf8(song.date));
        tag.removeFrames("TDRC");
        tag.addFrame(date);
    }
    const std::string mime = imageMime(song.logo);
    if (!mime.empty()) {
        auto* picture = new TagLib::ID3v2::AttachedPictureFrame;
        picture->setMimeType(mime);
        picture->setType(TagLib::ID3v2::AttachedPictureFrame::FrontCover);
        picture->setDescription(utf8(song.station));
        picture->setPicture(
            TagLib::ByteVector(song.logo.data(), static_cast<unsigned>(song.logo.size())));
        tag.addFrame(picture);
    }
}

void fillXiph(TagLib::Ogg::XiphComment& tag, const SongToSave& song) {
    tag.setArtist(utf8(song.artist));
    tag.setTitle(utf8(song.title));
    tag.setAlbum(utf8(song.station));
    if (!song.date.empty()) tag.addField("DATE", utf8(song.date), true);
    const std::string mime = imageMime(song.logo);
    if (!mime.empty()) {
        auto* picture = new TagLib::FLAC::Picture;
        picture->setMimeType(mime);
        picture->setType(TagLib::FLAC::Picture::FrontCover);
        picture->setDescription(utf8(song.station));
        picture->setData(
            TagLib::ByteVector(song.logo.data(), static_cast<unsigned>(song.logo.size())));
        tag.removeAllPictures();
        tag.addPicture(picture);
    }
}

// An ADTS file has no tag of its own; players read an ID3v2 tag before its
// first frame. TagLib renders it; the audio is copied after it.
std::string tagAdts(const std::string& path, const SongToSave& song) {
    TagLib::ID3v2::Tag tag;
    fillId3(tag, song);
    const TagLib::ByteVector rendered = tag.render();
    const std::string tagged = path + ".tag";
    std::string error;
    {
        std::ifstream in(path, std::ios::binary);
        std::ofstream out(tagged, std::ios::binary | std::ios::trunc);
        out.write(rendered.data(), rendered.size());
        out << in.rdbuf();
        out.flush();
        if (!in || !out) error = DiskFullText();
    }
    if (error.empty()) error = writeFile(tagged, {}, O_APPEND);  // fsync the copy
    if (error.empty() && ::rename(tagged.c_str(), path.c_str()) != 0) error = std::strerror(errno);
    if (!error.empty()) ::unlink(tagged.c_str());
    return error;
}

// Tags the file at path; "" or what failed.
std::string tagFile(const std::string& path, const SongToSave& song) {
    errno = 0;
    switch (song.kind) {
        case SongKind::Mp3: {
            TagLib::MPEG::File file(path.c_str(), false);
            if (!file.isValid()) return "not an MP3 file";
            // Only our tags: a tag the writer put there goes.
            TagLib::ID3v2::Tag& tag = *file.ID3v2Tag(true);
            std::vector<TagLib::ByteVector> ids;
            for (const auto& [id, frames] : tag.frameListMap()) ids.push_back(id);
            for (const TagLib::ByteVector& id : ids) tag.removeFrames(id);
            fillId3(tag, song);
            if (!file.save(TagLib::MPEG::File::ID3v2)) return errno ? std::strerror(errno) : "";
            return {};
        }
        case SongKind::Aac:
            return tagAdts(path, song);
        case SongKind::Ogg: {
            TagLib::Ogg::Vorbis::File file(path.c_str(), false);
            if (!file.isValid() || !file.tag()) return "not an Ogg Vorbis file";
            fillXiph(*file.tag(), song);
            if (!file.save()) return errno ? std::strerror(errno) : "";
            return {};
        }
        case SongKind::Opus: {
            TagLib::Ogg::Opus::File file(path.c_str(), false);
            if (!file.isValid() || !file.tag()) return "not an Opus file";
            fillXiph(*file.tag(), song);
            if (!file.save()) return errno ? std::strerror(errno) : "";
            return {};
        }
    }
    return {};
}

// An Ogg file whose first stream is Opus.
bool isOpus(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string head(512, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    return head.find("OpusHead") != std::string::npos;
}

// Gives the temporary file its name: "<name><ext>", else "<name> (2)<ext>"...,
// never replacing a file. The final path, or "" with errno set.
std::string placeFile(const std::string& temp, const fs::path& folder,
                      const std::string& fileName) {
    const std::string ext = fs::path(fileName).extension().string();
    const std::string stem = fileName.substr(0, fileName.size() - ext.size());
    for (int n = 1; n < 10000; ++n) {
        const std::string name = n == 1 ? fileName : stem + " (" + std::to_string(n) + ")" + ext;
        const std::string target = (folder / name).string();
        if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
            return target;
        if (errno == EEXIST) continue;
        if (errno != EINVAL && errno != ENOSYS) return {};
        // A file system without RENAME_NOREPLACE: a hard link fails if the name is taken.
        if (::link(temp.c_str(), target.c_str()) == 0) {
            ::unlink(temp.c_str());
            return target;
        }
        if (errno == EEXIST) continue;
        return {};
    }
    errno = EEXIST;
    return {};
}

}  // namespace

SaveOutcome SaveSong(const std::string& saveRoot, const SongToSave& song,
                     const SongAudioWriter& writeAudio) {
    SaveOutcome outcome;
    const fs::path folder = fs::path(saveRoot) / "Aerolune" / SafeFileName(song.station);
    outcome.folder = folder.string();
    const auto fail = [&](SaveOutcome::Error error, std::string detail) {
        outcome.error = error;
        outcome.detail = std::move(detail);
        return outcome;
    };

    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return fail(errorFor(ec.value()), ec.message());

    // The temporary file ends in the kind's extension: a writer may pick its
    // container by it.
    const char* ext = SongExtension(song.kind);
    std::string temp = (folder / ("." + SafeFileName(song.title) + ".part-XXXXXX" + ext)).string();
    const int fd = ::mkstemps(temp.data(), static_cast<int>(std::strlen(ext)));
    if (fd < 0) return fail(errorFor(errno), std::strerror(errno));
    ::close(fd);

    const auto failAndRemove = [&](SaveOutcome::Error error, std::string detail) {
        ::unlink(temp.c_str());
        return fail(error, std::move(detail));
    };
    // A folder with (almost) no room left has run out of it: a writer that
    // failed there, or one that does not tell write errors (libmpv's), was
    // cut short.
    const auto noRoom = [&] {
        struct statvfs fsInfo {};
        return ::statvfs(folder.c_str(), &fsInfo) == 0 &&
               static_cast<unsigned long long>(fsInfo.f_bavail) * fsInfo.f_frsize < 64 * 1024;
    };
    const auto full = [&](const std::string& error) { return error == DiskFullText() || noRoom(); };
    std::string error = writeAudio(temp);
    if (error.empty() && noRoom()) error = DiskFullText();
    if (!error.empty())
        return failAndRemove(full(error) ? SaveOutcome::Error::DiskFull : SaveOutcome::Error::Audio,
                             error);
    if (fs::file_size(temp, ec) == 0 || ec)
        return failAndRemove(SaveOutcome::Error::NoAudio, "no audio");
    // A song file is readable like the user's other music.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(temp.c_str(), 0644 & ~mask);

    SongToSave tagged = song;
    if (song.kind == SongKind::Ogg && isOpus(temp)) tagged.kind = SongKind::Opus;
    error = tagFile(temp, tagged);
    if (error.empty() && noRoom()) error = DiskFullText();
    if (!error.empty())
        return failAndRemove(full(error) ? SaveOutcome::Error::DiskFull : SaveOutcome::Error::Tags,
                             error);
    // What TagLib wrote is on the disk before the file gets its name.
    error = writeFile(temp, {}, O_APPEND);
    if (!error.empty())
        return failAndRemove(
            full(error) ? SaveOutcome::Error::DiskFull : SaveOutcome::Error::Folder, error);

    outcome.path = placeFile(temp, folder, SongFileName(tagged));
    if (outcome.path.empty()) return failAndRemove(errorFor(errno), std::strerror(errno));
    return outcome;
}

SongAudioWriter BytesWriter(std::string bytes) {
    return [bytes = std::move(bytes)](const std::string& path) {
        return writeFile(path, bytes, O_CREAT | O_TRUNC);
    };
}

}  // namespace aerolune

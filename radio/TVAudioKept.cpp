// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the engine keeps of the station now playing, as the song recorder
// sees it: the kept range (TVAudioKeep.cpp), its title marks cut by the
// engine's own title rule, and a range written out as the station sent it.
#include "radio/TVAudioUnit.h"

namespace aerolune {

class TVAudio::KeptSongs final : public KeptAudio {
  public:
    explicit KeptSongs(TVAudio& engine) : m_engine(engine) {}

    std::optional<double> OldestKept() override {
        const auto range = m_engine.Kept();
        return range ? std::optional<double>(range->oldest) : std::nullopt;
    }
    std::optional<double> NewestKept() override {
        const auto range = m_engine.Kept();
        return range ? std::optional<double>(range->live) : std::nullopt;
    }
    std::optional<double> Heard() override {
        const auto range = m_engine.Kept();
        return range ? std::optional<double>(range->heard) : std::nullopt;
    }
    std::vector<SongMark> TitleMarks() override {
        std::vector<SongMark> marks;
        for (const platform::TitleMark& m : m_engine.TitleMarks()) {
            const std::optional<std::string> title = m.type == platform::kTagOgg
                                                         ? CommentTitleOf(m.text)
                                                         : aerolune::StreamTitleOf(m.text);
            const std::string shown = title ? m_engine.displayText(*title) : std::string();
            // A mark that repeats the title in effect is no new song.
            if (!marks.empty() && marks.back().title == shown) continue;
            marks.push_back({m.time, shown});
        }
        return marks;
    }
    std::optional<SongKind> Kind() override {
        const platform::StreamHandle stream = m_engine.Stream();
        platform::ChannelInfo info;
        if (!stream || !m_engine.m_audio->ChannelGetInfo(stream, info)) return std::nullopt;
        return SongKindForChannelType(info.ctype);
    }
    std::string WriteRange(double from, double to, const std::string& path) override {
        if (m_engine.DumpRange(from, to, path)) return {};
        return "nothing of the song is kept";
    }

  private:
    TVAudio& m_engine;
};

KeptAudio& TVAudio::Songs() {
    if (!m_kept) m_kept = std::make_unique<KeptSongs>(*this);
    return *m_kept;
}

}  // namespace aerolune

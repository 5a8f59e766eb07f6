// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/TVDataUnit.h"

#include <iterator>
#include <optional>
#include <vector>

#include "core/TVCommonUnit.h"
#include "data/TVTransferUnit.h"
#include "platform/files/TVFiles.h"
#include "platform/resources/TVResources.h"

namespace aerolune {

namespace {

constexpr std::string_view kBegin = "___begin_";
constexpr std::string_view kEnd = "___end";
constexpr std::string_view kBreak = "<!~br]!>";

// Walks the lines of a text: a line ends at CR LF, a lone CR or a lone LF; a
// final line break gives no further empty line.
class LineCursor {
  public:
    explicit LineCursor(std::string_view text)
        : m_text(text), m_nextCr(find('\r', 0)), m_nextLf(find('\n', 0)) {}
    std::optional<std::string_view> next() {
        if (m_pos >= m_text.size()) return std::nullopt;
        // The next CR and the next LF are each looked for with memchr and kept
        // until passed, so every byte is searched at most once per character.
        if (m_nextCr < m_pos) m_nextCr = find('\r', m_pos);
        if (m_nextLf < m_pos) m_nextLf = find('\n', m_pos);
        const size_t end = m_nextCr < m_nextLf ? m_nextCr : m_nextLf;
        std::string_view line = m_text.substr(m_pos, end - m_pos);
        m_pos = end;
        if (m_pos < m_text.size()) {
            if (m_text[m_pos] == '\r' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == '\n')
                m_pos += 2;
            else
                m_pos += 1;
        }
        return line;
    }

  private:
    // Position of the next c at or after from; the text's size when none.
    size_t find(char c, size_t from) const {
        const size_t at = m_text.find(c, from);
        return at == std::string_view::npos ? m_text.size() : at;
    }

    std::string_view m_text;
    size_t m_pos = 0;
    size_t m_nextCr, m_nextLf;
};

bool equalsBreakNoCase(std::string_view s) {
    if (s.size() < kBreak.size()) return false;
    for (size_t i = 0; i < kBreak.size(); ++i) {
        char c = s[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        if (c != kBreak[i]) return false;
    }
    return true;
}

}  // namespace

std::string TVDataMng::EscapeLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            out += kBreak;
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string TVDataMng::UnescapeLineBreaks(std::string_view text) {
    if (text.find('<') == std::string_view::npos) return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '<' && equalsBreakNoCase(text.substr(i))) {
            out += "\r\n";
            i += kBreak.size();
        } else {
            out += text[i++];
        }
    }
    return out;
}

std::string TVDataMng::XorText(std::string_view text, std::string_view key) {
    return XorScramble(text, key);
}

namespace {

// Children (each as a section) first, then the values. Iterative: a tree read
// from a damaged file may be nested arbitrarily deep.
void writeRecord(std::string& out, TVArr& record) {
    auto writeValues = [&out](TVArr& r) {
        for (int i = 0; i < r.ValueCount(); ++i) {
            out += r.KeyAt(i);
            out += "\r\n";
            out += TVDataMng::EscapeLineBreaks(r.ValueAt(i));
            out += "\r\n";
        }
    };
    struct Frame {
        TVArr* record;
        int next;
    };
    std::vector<Frame> open{{&record, 0}};
    while (!open.empty()) {
        Frame& top = open.back();
        if (top.next < top.record->ChildCount()) {
            TVArr* child = top.record->ChildAt(top.next++);
            out += kBegin;
            out += child->Name();
            out += "\r\n";
            open.push_back({child, 0});
            continue;
        }
        writeValues(*top.record);
        open.pop_back();
        if (!open.empty()) out += "___end_\r\n";
    }
}

}  // namespace

std::string TVDataMng::RecordToText(TVArr& record) {
    std::string out;
    writeRecord(out, record);
    return out;
}

std::string TVDataMng::fileBytes(TVArr& record) {
    std::string text = RecordToText(record);
    if (!Key.empty()) text = XorText(text, Key);
    return text;
}

void TVDataMng::SaveToFile(const std::string& fileName, TVArr& record) {
    WriteTextFile(fileName, fileBytes(record));
}

std::unique_ptr<TVArr> TVDataMng::parse(std::string_view text) {
    std::string unscrambled;
    if (!Key.empty()) {
        unscrambled = XorText(text, Key);
        text = unscrambled;
    }
    if (auto nul = text.find('\0'); nul != std::string_view::npos) text = text.substr(0, nul);

    auto root = std::make_unique<TVArr>();
    std::vector<TVArr*> open{root.get()};  // any depth: sections nest without a limit
    LineCursor lines(text);
    auto line = lines.next();
    while (line) {
        auto following = lines.next();
        if (!following) break;  // the last line is only ever a value
        if (line->starts_with(kBegin)) {
            auto child = std::make_unique<TVArr>();
            TVArr* next = child.get();
            open.back()->SetChild(line->substr(kBegin.size()), std::move(child));
            open.push_back(next);
            line = following;
        } else if (line->starts_with(kEnd)) {
            if (open.size() > 1) open.pop_back();
            line = following;
        } else {
            if (following->find('<') == std::string_view::npos) {
                open.back()->SetValueText(*line, *following);
            } else {
                open.back()->SetValueText(*line, UnescapeLineBreaks(*following));
            }
            line = lines.next();
        }
    }
    return root;
}

std::unique_ptr<TVArr> TVDataMng::LoadFromStream(std::istream& in) {
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return parse(bytes);
}

std::unique_ptr<TVArr> TVDataMng::LoadFromFile(const std::string& fileName) {
    return LoadFile(fileName).record;
}

TVFileLoad TVDataMng::LoadFile(const std::string& fileName) {
    TVFileLoad load;
    load.exists = platform::PathExists(fileName) && !platform::FolderExists(fileName);
    try {
        load.bytes = platform::ReadWholeFile(fileName);
        if (load.bytes) load.record = parse(*load.bytes);
    } catch (...) {
        load.record = nullptr;
    }
    if (!load.record) load.record = std::make_unique<TVArr>();
    return load;
}

bool TVDataMng::WritesBack(TVArr& record, std::string_view bytes) {
    return fileBytes(record) == bytes;
}

std::unique_ptr<TVArr> TVDataMng::LoadFromResource(std::string_view name) {
    return parse(platform::FindResourceData(name));
}

std::unique_ptr<TVArr> TVDataMng::LoadFromText(std::string_view text) {
    return parse(text);
}

}  // namespace aerolune

// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/TVDataUnit.h"

#include <cstring>
#include <deque>
#include <iterator>
#include <optional>
#include <vector>

#include "core/TVCommonUnit.h"
#include "core/TVKeys.h"
#include "data/TVInflate.h"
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

namespace {

// The reader of sectioned text, fed a piece at a time: a "___begin_NAME" line
// opens a child section, a line starting "___end" closes it, any other line
// is a key whose value is the next line. It takes whole lines only, so a
// text is read the same whether it comes at once or in pieces.
class SectionReader {
  public:
    SectionReader() : m_root(std::make_unique<TVArr>()), m_open{m_root.get()} {}

    // Reads the lines of text that are complete (with last, all of it) and
    // returns how many bytes it took; the rest must come again, with more.
    // The text before `fresh` was given before and holds no line break but
    // perhaps a CR at its end, so a very long line is not searched again.
    size_t feed(std::string_view text, bool last, size_t fresh = 0) {
        const size_t end = last ? text.size() : completeLines(text, fresh > 0 ? fresh - 1 : 0);
        LineCursor lines(text.substr(0, end));
        while (auto line = lines.next()) take(*line);
        // What is kept points into text, which the caller reuses.
        storeValues();
        if (m_held && !last) {
            m_heldCopy.assign(*m_held);
            m_held = m_heldCopy;
        }
        return end;
    }

    // A last line with no line after it is only ever a value: it is dropped.
    std::unique_ptr<TVArr> finish() {
        storeValues();
        return std::move(m_root);
    }

  private:
    // The end of the last line break that is surely whole: a CR at the very
    // end may be the first half of a CR LF.
    static size_t completeLines(std::string_view text, size_t from) {
        for (size_t end = text.size(); end > from;) {
            const size_t at = text.substr(from, end - from).find_last_of("\r\n");
            if (at == std::string_view::npos) return 0;
            if (text[from + at] == '\n' || from + at + 1 < text.size()) return from + at + 1;
            end = from + at;  // a CR that ends the text: the line before it is whole
        }
        return 0;
    }

    void take(std::string_view line) {
        if (!m_held) {
            m_held = line;
            return;
        }
        const std::string_view held = *m_held;
        m_held.reset();
        if (held.starts_with(kBegin)) {
            storeValues();
            auto child = std::make_unique<TVArr>();
            TVArr* next = child.get();
            m_open.back()->SetChild(held.substr(kBegin.size()), std::move(child));
            m_open.push_back(next);
            m_held = line;
        } else if (held.starts_with(kEnd)) {
            storeValues();
            if (m_open.size() > 1) m_open.pop_back();
            m_held = line;
        } else if (line.find('<') == std::string_view::npos) {
            m_values.emplace_back(held, line);
        } else {
            m_values.emplace_back(held,
                                  m_unescaped.emplace_back(TVDataMng::UnescapeLineBreaks(line)));
        }
    }

    // The values of the open record are gathered and stored together, so the
    // record allocates once for all of them.
    void storeValues() {
        if (m_values.empty()) return;
        size_t bytes = 0;
        for (const auto& [k, v] : m_values) bytes += k.size() + 1 + v.size();
        TVArr* record = m_open.back();
        record->ReserveValues(m_values.size(), bytes);
        for (const auto& [k, v] : m_values) record->SetValueText(k, v);
        m_values.clear();
        m_unescaped.clear();
    }

    std::unique_ptr<TVArr> m_root;
    std::vector<TVArr*> m_open;              // any depth: sections nest without a limit
    std::optional<std::string_view> m_held;  // a line waiting for the one after it
    std::string m_heldCopy;
    std::vector<std::pair<std::string_view, std::string_view>> m_values;
    std::deque<std::string> m_unescaped;  // stays in place as it grows: values point into it
};

}  // namespace

std::unique_ptr<TVArr> TVDataMng::parse(std::string_view text) {
    std::string unscrambled;
    if (!Key.empty()) {
        unscrambled = XorText(text, Key);
        text = unscrambled;
    }
    if (auto nul = text.find('\0'); nul != std::string_view::npos) text = text.substr(0, nul);
    SectionReader reader;
    reader.feed(text, true);
    return reader.finish();
}

std::unique_ptr<TVArr> TVDataMng::LoadFromPacked(std::string_view packed,
                                                 std::string_view scrambleKey) {
    TVInflater inflater(packed, kMaxInflatedBytes);
    SectionReader reader;
    std::string piece;
    size_t held = 0;  // bytes of a line begun in the last piece, at the front
    for (;;) {
        if (piece.size() < held + TVDataMng::kPackedPieceBytes)
            piece.resize(held + TVDataMng::kPackedPieceBytes);
        const size_t at = inflater.Produced();
        size_t got = inflater.Read(piece.data() + held, piece.size() - held);
        XorInPlace(piece.data() + held, got, scrambleKey, at);
        bool last = inflater.Done();
        // The text ends at its first NUL, as a whole text read at once does.
        if (const void* nul = std::memchr(piece.data() + held, '\0', got)) {
            got = static_cast<size_t>(static_cast<const char*>(nul) - (piece.data() + held));
            last = true;
        }
        held += got;
        const size_t used = reader.feed(std::string_view(piece.data(), held), last, held - got);
        if (last) break;
        if (used > 0) std::memmove(piece.data(), piece.data() + used, held - used);
        held -= used;
    }
    return reader.finish();
}

std::unique_ptr<TVArr> TVDataMng::LoadFromPackedResource(std::string_view name) {
    return LoadFromPacked(platform::FindResourceData(name), kResourceKey);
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
        auto read = platform::ReadUserFile(fileName);
        load.status = read.status;
        if (read.ok()) {
            load.bytes = std::move(read.bytes);
            load.record = parse(*load.bytes);
        }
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

// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/TVSerializeUnit.h"

#include <vector>

#include "core/TVCommonUnit.h"
#include "platform/messagebox/TVMessageBox.h"

namespace aerolune {

namespace {

// Records and keys nested deeper than this are not descended into (their
// tokens are read as items of the enclosing level): outside input must not be
// able to exhaust the stack.
constexpr int kMaxDepth = 256;

// Damaged tokens shown one by one before the rest are only counted: each
// message is a modal box, and a short damaged reply can hold thousands.
constexpr int kShownProblems = 3;

void appendToken(std::string& out, char kind, size_t n) {
    out += kind;
    out += ':';
    out += std::to_string(n);
    out += ';';
}

// The record's header, and its values when it has no children; true when it
// has children (they follow, each as a key token and a record).
bool writeHead(std::string& out, TVArr& record) {
    if (record.ChildCount() > 0) {
        appendToken(out, 'a', static_cast<size_t>(record.ChildCount()));
        return true;
    }
    appendToken(out, 'a', static_cast<size_t>(record.ValueCount()));
    for (int i = 0; i < record.ValueCount(); ++i) {
        const std::string key = record.KeyAt(i);
        const std::string value = record.GetValue(key);
        appendToken(out, 'k', key.size());
        out += key;
        out += ';';
        appendToken(out, 's', value.size());
        out += value;
        out += ';';
    }
    return false;
}

// Iterative, as records handed in may be nested arbitrarily deep.
void serializeInto(std::string& out, TVArr& record) {
    struct Frame {
        TVArr* record;
        int next;
    };
    std::vector<Frame> open;
    if (writeHead(out, record)) open.push_back({&record, 0});
    while (!open.empty()) {
        Frame& top = open.back();
        if (top.next >= top.record->ChildCount()) {
            open.pop_back();
            continue;
        }
        TVArr* child = top.record->ChildAt(top.next++);
        appendToken(out, 'k', child->Name().size());
        out += child->Name();
        out += ';';
        if (writeHead(out, *child)) open.push_back({child, 0});
    }
}

class Reader {
  public:
    explicit Reader(std::string_view text) : m_s(text) {}

    // ReadItems: reads `count` items (at least one) into target. Returns the
    // record this call created when target was none (the caller owns it).
    std::unique_ptr<TVArr> readItems(TVArr* target, int count, const std::string& key, int depth) {
        std::unique_ptr<TVArr> created;
        if (count == 0) count = 1;
        for (int pass = 0; pass < count; ++pass) {
            if (m_s.empty()) break;  // every further pass would do nothing
            const char t = m_s[0];
            const size_t p = TextPos(m_s, ";");
            if (p < 2) problem("fuck!2");
            std::string_view number = p >= 4 ? m_s.substr(2, p - 3) : std::string_view();
            if (!IsDigits(number)) problem("fuck!");
            const int n = DigitsToInt(number);
            m_s.remove_prefix(p);
            // A token without ";" that consumes nothing would repeat the same
            // pass (and its messages) for the rest of the count: stop instead.
            if (p == 0 && t != 'k' && t != 's') break;
            if (t == 'a') {
                if (n == 0 || depth >= kMaxDepth) continue;
                if (!target) {
                    created = std::make_unique<TVArr>();
                    target = created.get();
                } else {
                    auto child = std::make_unique<TVArr>();
                    TVArr* next = child.get();
                    target->SetChild(key, std::move(child));
                    target = next;
                }
                (void)readItems(target, n, {}, depth + 1);
            } else if (t == 'k') {
                std::string entryKey(take(static_cast<size_t>(n)));
                take(1);
                if (depth >= kMaxDepth) continue;
                (void)readItems(target, 1, entryKey, depth + 1);
            } else if (t == 's') {
                std::string_view value = take(static_cast<size_t>(n));
                take(1);
                if (!key.empty() && target) target->SetValue(key, value);
            }
        }
        return created;
    }

    // The problems past the shown ones, as one closing message.
    void reportUnshown() const {
        if (m_problems <= kShownProblems) return;
        platform::ShowMessage(
            "\xE2\x80\xA6"
            "and " +
            std::to_string(m_problems - kShownProblems) + " more problems in the reply");
    }

  private:
    void problem(const char* text) {
        if (++m_problems <= kShownProblems) platform::ShowMessage(text);
    }

    // The next n bytes (what is left when fewer), removed from the text.
    std::string_view take(size_t n) {
        std::string_view part = m_s.substr(0, n);
        m_s.remove_prefix(part.size());
        return part;
    }

    std::string_view m_s;
    long long m_problems = 0;
};

}  // namespace

std::string TVSerialize::Serialize(TVArr& record, std::string_view kind) {
    if (kind != "a") return {};
    std::string out;
    serializeInto(out, record);
    return out;
}

std::unique_ptr<TVArr> TVSerialize::Deserialize(std::string_view text) {
    Reader reader(text);
    auto record = reader.readItems(nullptr, 0, {}, 0);
    reader.reportUnshown();
    return record;
}

}  // namespace aerolune

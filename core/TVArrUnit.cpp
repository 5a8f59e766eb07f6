// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/TVArrUnit.h"

#include <array>

namespace aerolune {

namespace {

// Containers this small are searched from the end instead of through a hash
// index: cheaper in time and memory for the typical station record.
constexpr size_t kLinearLimit = 8;

constexpr std::array<unsigned char, 256> makeUpperTable() {
    std::array<unsigned char, 256> t{};
    for (int i = 0; i < 256; ++i) t[static_cast<size_t>(i)] = static_cast<unsigned char>(i);
    for (int c = 'a'; c <= 'z'; ++c) t[static_cast<size_t>(c)] = static_cast<unsigned char>(c - 32);
    // CP1251 Cyrillic: а..я (E0..FF) -> А..Я (C0..DF), plus the letters outside that run.
    for (int c = 0xE0; c <= 0xFF; ++c)
        t[static_cast<size_t>(c)] = static_cast<unsigned char>(c - 32);
    t[0xB8] = 0xA8;  // ё
    t[0xBA] = 0xAA;  // є
    t[0xBF] = 0xAF;  // ї
    t[0xB3] = 0xB2;  // і
    t[0xB4] = 0xA5;  // ґ
    t[0xA2] = 0xA1;  // ў
    t[0xBC] = 0xA3;  // ј
    t[0xBE] = 0xBD;  // ѕ
    t[0x9A] = 0x8A;  // љ
    t[0x9C] = 0x8C;  // њ
    t[0x9D] = 0x8D;  // ќ
    t[0x9E] = 0x8E;  // ћ
    t[0x9F] = 0x8F;  // џ
    t[0x83] = 0x81;  // ѓ
    t[0x90] = 0x80;  // ђ
    return t;
}
constexpr auto kUpper = makeUpperTable();

bool sameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (kUpper[static_cast<unsigned char>(a[i])] != kUpper[static_cast<unsigned char>(b[i])])
            return false;
    }
    return true;
}

}  // namespace

std::string UpperText(std::string_view s) {
    std::string out(s);
    for (auto& ch : out) ch = static_cast<char>(kUpper[static_cast<unsigned char>(ch)]);
    return out;
}

TVListIndexError::TVListIndexError(long long index)
    : std::out_of_range("List index out of bounds (" + std::to_string(index) + ")"),
      m_index(index) {}

namespace {

constexpr auto kEntryKey = [](const auto& e) { return e.key(); };
constexpr auto kEntryValue = [](const auto& e) { return e.value(); };
constexpr auto kChildKey = [](const auto& c) -> std::string_view { return c->Name(); };

}  // namespace

std::unique_ptr<TVArr::Index>& TVArr::index(IndexSlot which) {
    if (!m_indexes) m_indexes = std::make_unique<Indexes>();
    return (*m_indexes).*which;
}

namespace {

// Hash of the upper-cased text (FNV-1a, then a final mix for the low bits
// that pick the slot).
std::uint64_t hashUpper(std::string_view s) {
    std::uint64_t h = 14695981039346656037ull;
    for (char c : s) {
        h ^= kUpper[static_cast<unsigned char>(c)];
        h *= 1099511628211ull;
    }
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    return h;
}

// Puts sequence index i into the table; an equal text already there gives
// way (i is always the newest index holding it).
template <class Table, class Seq, class Get>
void insertSlot(Table& t, const Seq& seq, Get get, std::int32_t i) {
    const std::string_view text = get(seq[static_cast<size_t>(i)]);
    const size_t mask = t.cells.size() - 1;
    for (size_t h = hashUpper(text) & mask;; h = (h + 1) & mask) {
        const std::int32_t at = t.cells[h];
        if (at < 0) {
            t.cells[h] = i;
            ++t.used;
            return;
        }
        if (sameText(get(seq[static_cast<size_t>(at)]), text)) {
            t.cells[h] = i;
            return;
        }
    }
}

}  // namespace

template <class Seq, class Get>
void TVArr::buildIndex(const Seq& seq, std::unique_ptr<Index>& index, Get get) {
    index = std::make_unique<Index>();
    size_t size = 16;
    while (size < seq.size() * 2) size *= 2;  // at most half full
    index->cells.assign(size, -1);
    for (size_t i = 0; i < seq.size(); ++i)
        insertSlot(*index, seq, get, static_cast<std::int32_t>(i));
}

template <class Seq, class Get>
int TVArr::findLast(const Seq& seq, IndexSlot which, std::string_view text, Get get) {
    const bool built = m_indexes && (*m_indexes).*which;
    if (!built && seq.size() <= kLinearLimit) {
        for (size_t i = seq.size(); i-- > 0;)
            if (sameText(get(seq[i]), text)) return static_cast<int>(i);
        return -1;
    }
    auto& idx = index(which);
    if (!idx) buildIndex(seq, idx, get);
    const size_t mask = idx->cells.size() - 1;
    for (size_t h = hashUpper(text) & mask;; h = (h + 1) & mask) {
        const std::int32_t at = idx->cells[h];
        if (at < 0) return -1;
        if (sameText(get(seq[static_cast<size_t>(at)]), text)) return at;
    }
}

// Appending only adds a new last match: a built index stays valid once the
// new last entry of the sequence is put in.
template <class Seq, class Get>
void TVArr::noteAppended(const Seq& seq, IndexSlot which, Get get) {
    if (!m_indexes || !((*m_indexes).*which)) return;
    auto& idx = (*m_indexes).*which;
    if ((idx->used + 1) * 2 > idx->cells.size())
        buildIndex(seq, idx, get);
    else
        insertSlot(*idx, seq, get, static_cast<std::int32_t>(seq.size() - 1));
}

void TVArr::dropIndex(IndexSlot which) {
    if (m_indexes) ((*m_indexes).*which).reset();
}

void TVArr::SetValue(const TVText& key, const TVText& value) {
    SetValueText(key.str(), value.str());
}

void TVArr::SetValueText(std::string_view k, std::string_view v) {
    ValueEntry entry;
    entry.text.reserve(k.size() + 1 + v.size());
    entry.text += k;
    entry.text += '=';
    entry.text += v;
    const auto eq = k.find('=');
    entry.keyEnd = static_cast<std::uint32_t>(eq == std::string_view::npos ? k.size() : eq);
    entry.valueStart = static_cast<std::uint32_t>(k.size() + 1);
    // Records usually hold a few values: start with room for four.
    if (m_entries.empty()) m_entries.reserve(4);
    m_entries.push_back(std::move(entry));
    ++m_entryCount;
    noteAppended(m_entries, &Indexes::keys, kEntryKey);
    noteAppended(m_entries, &Indexes::values, kEntryValue);
}

std::string TVArr::GetValue(const TVText& key) {
    const int i = findLast(m_entries, &Indexes::keys, key.str(), kEntryKey);
    return i < 0 ? std::string() : std::string(m_entries[static_cast<size_t>(i)].lookupValue());
}

void TVArr::AddValue(const TVText& value) {
    SetValue(m_nextKey, value);
    ++m_nextKey;
}

bool TVArr::HasValue(const TVText& value) {
    return findLast(m_entries, &Indexes::values, value.str(), kEntryValue) >= 0;
}

void TVArr::DeleteValue(const TVText& value) {
    const int i = findLast(m_entries, &Indexes::values, value.str(), kEntryValue);
    if (i >= 0) DeleteValueAt(i);
}

void TVArr::checkValueIndex(int index) const {
    if (index < 0 || index >= ValueCount()) throw TVListIndexError(index);
}

void TVArr::DeleteValueAt(int index) {
    checkValueIndex(index);
    m_entries.erase(m_entries.begin() + index);
    --m_entryCount;
    dropIndex(&Indexes::keys);
    dropIndex(&Indexes::values);
}

std::string TVArr::ValueAt(int index) const {
    checkValueIndex(index);
    return std::string(m_entries[static_cast<size_t>(index)].value());
}

std::string TVArr::KeyAt(int index) const {
    checkValueIndex(index);
    return std::string(m_entries[static_cast<size_t>(index)].key());
}

void TVArr::SetChild(const TVText& key, std::unique_ptr<TVArr> child) {
    if (!child) child = std::make_unique<TVArr>();
    child->m_name = key.str();
    m_children.push_back(std::move(child));
    ++m_entryCount;
    noteAppended(m_children, &Indexes::children, kChildKey);
}

TVArr* TVArr::GetChild(const TVText& key) {
    const int i = findLast(m_children, &Indexes::children, key.str(), kChildKey);
    return i < 0 ? nullptr : m_children[static_cast<size_t>(i)].get();
}

void TVArr::AddChild(std::unique_ptr<TVArr> child) {
    SetChild(ChildCount(), std::move(child));
}

std::unique_ptr<TVArr> TVArr::DeleteChild(const TVText& key) {
    const int i = findLast(m_children, &Indexes::children, key.str(), kChildKey);
    if (i < 0) return nullptr;
    auto child = std::move(m_children[static_cast<size_t>(i)]);
    m_children.erase(m_children.begin() + i);
    --m_entryCount;
    dropIndex(&Indexes::children);
    return child;
}

TVArr* TVArr::ChildAt(int index) const {
    if (index < 0 || index >= ChildCount()) throw TVListIndexError(index);
    return m_children[static_cast<size_t>(index)].get();
}

TVArr::~TVArr() {
    // Children are taken over into one work list, in order, so that each
    // record dies with no children left and no destructor recurses.
    std::vector<std::unique_ptr<TVArr>> pending = std::move(m_children);
    for (size_t i = 0; i < pending.size(); ++i) {
        for (auto& c : pending[i]->m_children) pending.push_back(std::move(c));
        pending[i]->m_children.clear();
        pending[i].reset();
    }
}

void TVArr::BuildIndexes() {
    std::vector<TVArr*> todo{this};
    while (!todo.empty()) {
        TVArr* a = todo.back();
        todo.pop_back();
        if (a->m_entries.size() > kLinearLimit) {
            auto& keys = a->index(&Indexes::keys);
            if (!keys) buildIndex(a->m_entries, keys, kEntryKey);
            auto& values = a->index(&Indexes::values);
            if (!values) buildIndex(a->m_entries, values, kEntryValue);
        }
        if (a->m_children.size() > kLinearLimit) {
            auto& children = a->index(&Indexes::children);
            if (!children) buildIndex(a->m_children, children, kChildKey);
        }
        for (auto& c : a->m_children) todo.push_back(c.get());
    }
}

}  // namespace aerolune

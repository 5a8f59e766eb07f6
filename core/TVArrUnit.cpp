// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/TVArrUnit.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace aerolune {

namespace {

// Containers this small are searched from the end instead of through a hash
// index: cheaper in time and memory for the typical station record.
constexpr size_t kLinearLimit = 8;

// Starts from the identity, so a byte without a case pair maps to itself. UpperText, sameText and
// hashUpper all read the resulting table; texts that compare equal therefore also hash equal,
// which the indexes rely on.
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

// The entries come as temporaries from ValueStore's operator[]. The views returned here outlive
// them because they point into the store's block, not into the EntryView.
constexpr auto kEntryKey = [](const auto& e) { return e.key(); };
constexpr auto kEntryValue = [](const auto& e) { return e.value(); };
// The return type is spelled out because plain auto would copy the name into a temporary
// std::string, and the view a caller keeps of it would dangle.
constexpr auto kChildKey = [](const auto& c) -> std::string_view { return c->Name(); };

}  // namespace

const TVArr::Children& TVArr::children() const {
    static const Children none;
    return m_extra ? m_extra->childList : none;
}

TVArr::Extra& TVArr::extra() {
    if (!m_extra) m_extra = std::make_unique<Extra>();
    return *m_extra;
}

std::unique_ptr<TVArr::Index>& TVArr::index(IndexSlot which) {
    return extra().*which;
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
constexpr std::uint64_t kEmptyCell = ~std::uint64_t(0);

std::uint64_t cellTag(std::uint64_t hash) {
    return hash & 0xFFFFFFFF00000000ull;
}
// Going through uint32 keeps the index from sign-extending into the tag. A cell equal to
// kEmptyCell would need the index 0xFFFFFFFF, which no non-negative int32 gives.
std::uint64_t makeCell(std::uint64_t hash, std::int32_t i) {
    return cellTag(hash) | static_cast<std::uint32_t>(i);
}
size_t cellIndex(std::uint64_t cell) {
    return static_cast<std::uint32_t>(cell);
}

template <class Table, class Seq, class Get>
void insertSlot(Table& t, const Seq& seq, Get get, std::int32_t i) {
    const std::string_view text = get(seq[static_cast<size_t>(i)]);
    const std::uint64_t hash = hashUpper(text);
    const size_t mask = t.cells.size() - 1;
    // Linear probing: a cell taken by another text sends it to the next one, and the mask wraps at
    // the end, which needs a power-of-two size. The loop ends on an empty or an equal cell, so a
    // free cell must exist; buildIndex and noteAppended see to that by holding the table to half
    // full.
    for (size_t h = hash & mask;; h = (h + 1) & mask) {
        const std::uint64_t cell = t.cells[h];
        if (cell == kEmptyCell) {
            t.cells[h] = makeCell(hash, i);
            ++t.used;
            return;
        }
        if (cellTag(cell) == cellTag(hash) && sameText(get(seq[cellIndex(cell)]), text)) {
            t.cells[h] = makeCell(hash, i);
            return;
        }
    }
}

}  // namespace

// Replaces any older table outright. Nine entries give 32 cells, as 16 is below 18; duplicates
// count towards the size although they share a cell. Inserting in ascending order leaves the
// highest index in the cell of a repeated text.
template <class Seq, class Get>
void TVArr::buildIndex(const Seq& seq, std::unique_ptr<Index>& index, Get get) {
    index = std::make_unique<Index>();
    size_t size = 16;
    while (size < seq.size() * 2) size *= 2;  // at most half full
    index->cells.assign(size, kEmptyCell);
    for (size_t i = 0; i < seq.size(); ++i)
        insertSlot(*index, seq, get, static_cast<std::int32_t>(i));
}

template <class Seq, class Get>
int TVArr::findLast(const Seq& seq, IndexSlot which, std::string_view text, Get get) {
    const bool built = m_extra && (*m_extra).*which;
    // For up to eight entries a scan from the end meets the newest match first and writes nothing.
    // With a ninth entry the next lookup builds the index, which is why this method is not const.
    if (!built && seq.size() <= kLinearLimit) {
        for (size_t i = seq.size(); i-- > 0;)
            if (sameText(get(seq[i]), text)) return static_cast<int>(i);
        return -1;
    }
    auto& idx = index(which);
    if (!idx) buildIndex(seq, idx, get);
    const std::uint64_t hash = hashUpper(text);
    const size_t mask = idx->cells.size() - 1;
    for (size_t h = hash & mask;; h = (h + 1) & mask) {
        const std::uint64_t cell = idx->cells[h];
        // An empty cell ends the search, since insertSlot would have used it for this text. Cells
        // are not cleared one by one (deletions drop the whole table), so no gap can cut a probe
        // run short.
        if (cell == kEmptyCell) return -1;
        if (cellTag(cell) == cellTag(hash) && sameText(get(seq[cellIndex(cell)]), text))
            return static_cast<int>(cellIndex(cell));
    }
}

// Appending only adds a new last match: a built index stays valid once the
// new last entry of the sequence is put in.
template <class Seq, class Get>
void TVArr::noteAppended(const Seq& seq, IndexSlot which, Get get) {
    if (!m_extra || !((*m_extra).*which)) return;
    auto& idx = (*m_extra).*which;
    // Rebuilds when one more distinct text could pass half full: with 32 cells and 16 used, 34
    // exceeds 32. The sequence already holds the new entry, so the rebuild covers it too.
    if ((idx->used + 1) * 2 > idx->cells.size())
        buildIndex(seq, idx, get);
    else
        insertSlot(*idx, seq, get, static_cast<std::int32_t>(seq.size() - 1));
}

void TVArr::dropIndex(IndexSlot which) {
    if (m_extra) ((*m_extra).*which).reset();
}

void TVArr::SetValue(const TVText& key, const TVText& value) {
    SetValueText(key.str(), value.str());
}

// The push must come before noteAppended, which takes the last entry of the sequence for the new
// one. Both indexes are kept up because an entry can be found by key and by value.
void TVArr::SetValueText(std::string_view k, std::string_view v) {
    m_entries.push(k, v);
    ++m_entryCount;
    noteAppended(m_entries, &Extra::keys, kEntryKey);
    noteAppended(m_entries, &Extra::values, kEntryValue);
}

void TVArr::ReserveValues(size_t count, size_t textBytes) {
    m_entries.reserve(m_entries.size() + count, textBytes);
}

// ---- value store -----------------------------------------------------------

namespace {

std::uint32_t checkedSize(size_t n) {
    if (n > 0xFFFFFFF0u) throw std::length_error("record too large");
    return static_cast<std::uint32_t>(n);
}

}  // namespace

// The views end with the block: a push that regrows it, or erasing the only entry left, makes them
// dangle. The index is not checked here; TVArr checks indexes from outside with checkValueIndex.
TVArr::EntryView TVArr::ValueStore::operator[](size_t i) const {
    const Slot& s = slots()[i];
    return {std::string_view(texts() + s.offset, s.length), s.keyEnd, s.valueStart};
}

// Sums the slots instead of reading textUsed, which still counts the texts of erased entries.
size_t TVArr::ValueStore::liveText() const {
    size_t n = 0;
    for (size_t i = 0, count = size(); i < count; ++i) n += slots()[i].length;
    return n;
}

// A new block with room for cap slots and textCap bytes; the live texts are
// copied in order, which also drops those of erased entries.
void TVArr::ValueStore::regrow(size_t cap, size_t textCap) {
    // Both sizes are checked before the allocation, so a throw leaves the old block in place. The
    // block is 16 bytes of header, 16 per slot and then the texts: cap 4 and textCap 64 make 144
    // bytes.
    const std::uint32_t capacity = checkedSize(cap);
    const std::uint32_t textCapacity = checkedSize(textCap);
    char* block = new char[sizeof(Header) + cap * sizeof(Slot) + textCap];
    Header& h = *reinterpret_cast<Header*>(block);
    h = {0, capacity, 0, textCapacity};
    Slot* to = reinterpret_cast<Slot*>(block + sizeof(Header));
    char* toText = block + sizeof(Header) + cap * sizeof(Slot);
    for (size_t i = 0, count = size(); i < count; ++i) {
        Slot s = slots()[i];
        std::memcpy(toText + h.textUsed, texts() + s.offset, s.length);
        s.offset = h.textUsed;
        h.textUsed += s.length;
        to[h.count++] = s;
    }
    delete[] m_block;
    m_block = block;
}

void TVArr::ValueStore::reserve(size_t count, size_t textBytes) {
    if (count <= size() && textBytes == 0) return;
    const size_t live = liveText();
    if (m_block && count <= header().cap && header().textUsed + textBytes <= header().textCap)
        return;
    regrow(std::max(count, size()), live + textBytes);
}

// Neither text may point into this block, because regrow frees it before they are copied.
void TVArr::ValueStore::push(std::string_view k, std::string_view v) {
    const size_t need = k.size() + 1 + v.size();
    const size_t count = size();
    if (!m_block || count == header().cap || header().textUsed + need > header().textCap) {
        // Records usually hold a few values: room for four to start with,
        // then half as much again as the live entries and texts need.
        const size_t live = liveText() + need;
        // Four entries grow to 7 slots, seven to 11. When the texts alone run out of room, the max
        // below keeps the slot capacity from shrinking.
        const size_t cap = count < 4 ? 4 : count + count / 2 + 1;
        regrow(std::max(cap, m_block ? size_t(header().cap) : size_t(0)),
               std::max(live + live / 2, size_t(64)));
    }
    Header& h = header();
    char* at = texts() + h.textUsed;
    std::memcpy(at, k.data(), k.size());
    at[k.size()] = '=';
    std::memcpy(at + k.size() + 1, v.data(), v.size());
    // For key "a=b" and value "c" the stored text is "a=b=c" with keyEnd 1 and valueStart 4, so
    // key() is "a", lookupValue() is "b=c" and value() is "c".
    const auto eq = k.find('=');
    slots()[h.count++] = {h.textUsed, checkedSize(need),
                          checkedSize(eq == std::string_view::npos ? k.size() : eq),
                          checkedSize(k.size() + 1)};
    h.textUsed += static_cast<std::uint32_t>(need);
}

// Moves slots, not texts; slot order is entry order, so later entries drop by one index. Emptying
// the store frees the block, and size() then answers 0 from the null pointer. The index must be
// below the count.
void TVArr::ValueStore::erase(size_t i) {
    Header& h = header();
    std::memmove(slots() + i, slots() + i + 1, (h.count - i - 1) * sizeof(Slot));
    if (--h.count == 0) {
        delete[] m_block;
        m_block = nullptr;
    }
}

// ---- lookups -----------------------------------------------------------------

std::string TVArr::GetValue(const TVText& key) {
    // A missing key and a stored empty value both come back as an empty text.
    const int i = findLast(m_entries, &Extra::keys, key.str(), kEntryKey);
    return i < 0 ? std::string() : std::string(m_entries[static_cast<size_t>(i)].lookupValue());
}

// The counter moves on after the value is stored and deletions do not lower it, so a key it gave
// out is not given again. It is separate from ValueCount, which SetValue raises too.
void TVArr::AddValue(const TVText& value) {
    Extra& e = extra();
    SetValue(e.nextKey, value);
    ++e.nextKey;
}

bool TVArr::HasValue(const TVText& value) {
    return findLast(m_entries, &Extra::values, value.str(), kEntryValue) >= 0;
}

// Removes one entry, the newest whose value matches regardless of case; older equal ones stay.
void TVArr::DeleteValue(const TVText& value) {
    const int i = findLast(m_entries, &Extra::values, value.str(), kEntryValue);
    if (i >= 0) DeleteValueAt(i);
}

void TVArr::checkValueIndex(int index) const {
    if (index < 0 || index >= ValueCount()) throw TVListIndexError(index);
}

void TVArr::DeleteValueAt(int index) {
    checkValueIndex(index);
    m_entries.erase(static_cast<size_t>(index));
    --m_entryCount;
    // Entries behind the erased one moved down by one, so the indexes held in both tables no
    // longer fit. The next lookup scans or rebuilds.
    dropIndex(&Extra::keys);
    dropIndex(&Extra::values);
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
    // A null child becomes an empty record, which keeps null pointers out of the list; kChildKey
    // and the destructor follow its pointers unchecked.
    if (!child) child = std::make_unique<TVArr>();
    child->m_name = key.str();
    extra().childList.push_back(std::move(child));
    ++m_entryCount;
    noteAppended(children(), &Extra::children, kChildKey);
}

TVArr* TVArr::GetChild(const TVText& key) {
    const int i = findLast(children(), &Extra::children, key.str(), kChildKey);
    return i < 0 ? nullptr : children()[static_cast<size_t>(i)].get();
}

// The key is the present count, so the first child is "0". Unlike AddValue's counter, it falls
// when a child is deleted.
void TVArr::AddChild(std::unique_ptr<TVArr> child) {
    SetChild(ChildCount(), std::move(child));
}

std::unique_ptr<TVArr> TVArr::DeleteChild(const TVText& key) {
    const int i = findLast(children(), &Extra::children, key.str(), kChildKey);
    if (i < 0) return nullptr;
    // A hit proves that m_extra exists, as the shared empty list has no entries.
    Children& list = m_extra->childList;
    auto child = std::move(list[static_cast<size_t>(i)]);
    list.erase(list.begin() + i);
    --m_entryCount;
    dropIndex(&Extra::children);
    return child;
}

TVArr* TVArr::ChildAt(int index) const {
    if (index < 0 || index >= ChildCount()) throw TVListIndexError(index);
    return children()[static_cast<size_t>(index)].get();
}

TVArr::~TVArr() {
    // Children are taken over into one work list, in order, so that each
    // record dies with no children left and no destructor recurses.
    if (!m_extra) return;
    Children pending = std::move(m_extra->childList);
    // The list grows inside the loop, hence an index and not an iterator. The pointer e survives a
    // reallocation of pending because the Extra is a heap object of its own.
    for (size_t i = 0; i < pending.size(); ++i) {
        if (Extra* e = pending[i]->m_extra.get()) {
            for (auto& c : e->childList) pending.push_back(std::move(c));
            e->childList.clear();
        }
        pending[i].reset();
    }
}

// Walks the tree with its own stack, so depth costs no recursion. Lists of eight or fewer are
// passed over, as findLast scans those without writing. A later deletion drops indexes again, so a
// changed container needs this call once more before it is shared.
void TVArr::BuildIndexes() {
    std::vector<TVArr*> todo{this};
    while (!todo.empty()) {
        TVArr* a = todo.back();
        todo.pop_back();
        if (a->m_entries.size() > kLinearLimit) {
            auto& keys = a->index(&Extra::keys);
            if (!keys) buildIndex(a->m_entries, keys, kEntryKey);
            auto& values = a->index(&Extra::values);
            if (!values) buildIndex(a->m_entries, values, kEntryValue);
        }
        if (a->children().size() > kLinearLimit) {
            auto& children = a->index(&Extra::children);
            if (!children) buildIndex(a->children(), children, kChildKey);
        }
        for (auto& c : a->children()) todo.push_back(c.get());
    }
}

}  // namespace aerolune

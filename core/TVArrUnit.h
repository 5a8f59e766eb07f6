// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// TVArr: the one record type of the program.
//
// An ordered multi-map of text values and child records under case-insensitive
// text keys. Storing never replaces: the newest entry under a key wins lookups,
// every entry stays for enumeration. Keys and values are 8-bit texts (CP1251
// outside ASCII); integers and Booleans are turned into text on the way in.
//
// Ownership: a container owns the children it holds. DeleteChild hands the
// child back to the caller.
//
// Threads: no lock. Lookups rebuild lazy hash indexes, so even a read mutates;
// a container shared by readers must call BuildIndexes() before it is shared.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace aerolune {

// A key or value at the interface: text, an integer or a Boolean, as text.
class TVText {
  public:
    TVText(const char* s) : m_text(s ? s : "") {}
    TVText(std::string s) : m_text(std::move(s)) {}
    TVText(std::string_view s) : m_text(s) {}
    TVText(bool b) : m_text(b ? "True" : "False") {}
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) TVText(T v)
        : m_text(std::to_string(v)) {}

    const std::string& str() const& { return m_text; }
    std::string&& str() && { return std::move(m_text); }

  private:
    std::string m_text;
};

// Raised by the index operations for an index outside 0..count-1.
class TVListIndexError : public std::out_of_range {
  public:
    explicit TVListIndexError(long long index);
    long long index() const { return m_index; }

  private:
    long long m_index;
};

// Upper-cases a CP1251 text (ASCII and Cyrillic letters), the comparison form of keys.
std::string UpperText(std::string_view s);

class TVArr {
  public:
    TVArr() = default;
    // Destroys the children iteratively: a tree of any depth (read from a
    // damaged file) must not exhaust the stack.
    ~TVArr();
    TVArr(const TVArr&) = delete;
    TVArr& operator=(const TVArr&) = delete;

    // Values.
    void SetValue(const TVText& key, const TVText& value);
    // SetValue for texts already at hand, without the conversions (readers
    // that fill large records use it).
    void SetValueText(std::string_view key, std::string_view value);
    // Room for count more values holding textBytes of keys and values, for a
    // reader that knows what a record holds before it stores it.
    void ReserveValues(size_t count, size_t textBytes);
    std::string GetValue(const TVText& key);
    void AddValue(const TVText& value);
    bool HasValue(const TVText& value);
    void DeleteValue(const TVText& value);
    void DeleteValueAt(int index);
    std::string ValueAt(int index) const;
    std::string KeyAt(int index) const;
    int ValueCount() const { return static_cast<int>(m_entries.size()); }

    // Children.
    void SetChild(const TVText& key, std::unique_ptr<TVArr> child);
    TVArr* GetChild(const TVText& key);
    void AddChild(std::unique_ptr<TVArr> child);
    // Removes the last child stored under key and gives it to the caller
    // (nullptr when there is none).
    [[nodiscard]] std::unique_ptr<TVArr> DeleteChild(const TVText& key);
    TVArr* ChildAt(int index) const;
    int ChildCount() const { return static_cast<int>(children().size()); }

    // Entries: children first, then values.
    int EntryCount() const { return m_entryCount; }
    bool IsChildIndex(int entryIndex) const { return entryIndex < ChildCount(); }
    int EntryIndex(int entryIndex) const {
        return entryIndex < ChildCount() ? entryIndex : entryIndex - ChildCount();
    }

    const std::string& Name() const { return m_name; }
    int NextKey() const { return m_extra ? m_extra->nextKey : 0; }

    // Builds every stale index now, so that later lookups do not modify the
    // container (for containers read from several threads).
    void BuildIndexes();

  private:
    // A value entry as the lookups see it: the text "key=value". The key is
    // the text before the first "=", GetValue's answer all after it; the
    // value text given to SetValue starts at valueStart (they differ only for
    // a key that holds "=").
    struct EntryView {
        std::string_view text;
        std::uint32_t keyEnd = 0;
        std::uint32_t valueStart = 0;
        std::string_view key() const { return text.substr(0, keyEnd); }
        std::string_view lookupValue() const { return text.substr(keyEnd + 1); }
        std::string_view value() const { return text.substr(valueStart); }
    };
    // The value entries of one record in one heap block: a header, the slots
    // (where each text lies) and then the texts. A record read from a file
    // costs one allocation for all its values instead of one per value.
    // Texts of erased entries stay until the block next grows.
    class ValueStore {
      public:
        ValueStore() = default;
        ~ValueStore() { delete[] m_block; }
        ValueStore(const ValueStore&) = delete;
        ValueStore& operator=(const ValueStore&) = delete;

        size_t size() const { return m_block ? header().count : 0; }
        bool empty() const { return size() == 0; }
        EntryView operator[](size_t i) const;
        void push(std::string_view key, std::string_view value);
        void erase(size_t i);
        // Room for count entries holding textBytes of keys and values in all,
        // so that a reader that knows a record's size allocates once.
        void reserve(size_t count, size_t textBytes);

      private:
        struct Header {
            std::uint32_t count, cap, textUsed, textCap;
        };
        struct Slot {
            std::uint32_t offset, length, keyEnd, valueStart;
        };
        Header& header() const { return *reinterpret_cast<Header*>(m_block); }
        Slot* slots() const { return reinterpret_cast<Slot*>(m_block + sizeof(Header)); }
        char* texts() const { return m_block + sizeof(Header) + header().cap * sizeof(Slot); }
        size_t liveText() const;
        void regrow(size_t cap, size_t textCap);

        char* m_block = nullptr;
    };
    // An open-addressing table of sequence indexes, hashed on the upper-cased
    // text; the texts stay in the sequence, so the table costs 4 bytes a slot.
    // For each distinct text it holds the highest index that has it.
    struct Index {
        // Each cell: the sequence index in the low half, the hash's high half
        // above it, so that most probes are settled without reading the text.
        std::vector<std::uint64_t> cells;  // kEmptyCell = empty; the size is a power of two
        std::size_t used = 0;
    };
    using Children = std::vector<std::unique_ptr<TVArr>>;
    // What a leaf record (most of a catalogue) never needs, allocated on first
    // use: the children, the lazily built indexes, AddValue's counter.
    struct Extra {
        std::unique_ptr<Index> keys, values, children;
        Children childList;
        int nextKey = 0;
    };
    using IndexSlot = std::unique_ptr<Index> Extra::*;

    void checkValueIndex(int index) const;
    std::unique_ptr<Index>& index(IndexSlot which);
    template <class Seq, class Get>
    static void buildIndex(const Seq& seq, std::unique_ptr<Index>& index, Get get);
    template <class Seq, class Get>
    int findLast(const Seq& seq, IndexSlot which, std::string_view text, Get get);
    template <class Seq, class Get>
    void noteAppended(const Seq& seq, IndexSlot which, Get get);
    void dropIndex(IndexSlot which);

    ValueStore m_entries;
    // Children in order (in m_extra); a child's key is its Name (kept equal while held).
    const Children& children() const;
    Extra& extra();

    std::unique_ptr<Extra> m_extra;
    int m_entryCount = 0;
    std::string m_name;
};

}  // namespace aerolune

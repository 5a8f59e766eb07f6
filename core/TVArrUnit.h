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
    int ChildCount() const { return static_cast<int>(m_children.size()); }

    // Entries: children first, then values.
    int EntryCount() const { return m_entryCount; }
    bool IsChildIndex(int entryIndex) const { return entryIndex < ChildCount(); }
    int EntryIndex(int entryIndex) const {
        return entryIndex < ChildCount() ? entryIndex : entryIndex - ChildCount();
    }

    const std::string& Name() const { return m_name; }
    int NextKey() const { return m_nextKey; }

    // Builds every stale index now, so that later lookups do not modify the
    // container (for containers read from several threads).
    void BuildIndexes();

  private:
    // A value entry, kept as its one text "key=value" (one allocation at
    // most). The key is the text before the first "=", GetValue's answer all
    // after it; the value text given to SetValue starts at valueStart (they
    // differ only for a key that holds "=").
    struct ValueEntry {
        std::string text;
        std::uint32_t keyEnd = 0;
        std::uint32_t valueStart = 0;
        std::string_view key() const { return std::string_view(text).substr(0, keyEnd); }
        std::string_view lookupValue() const { return std::string_view(text).substr(keyEnd + 1); }
        std::string_view value() const { return std::string_view(text).substr(valueStart); }
    };
    // An open-addressing table of sequence indexes, hashed on the upper-cased
    // text; the texts stay in the sequence, so the table costs 4 bytes a slot.
    // For each distinct text it holds the highest index that has it.
    struct Index {
        std::vector<std::int32_t> cells;  // -1 = empty; the size is a power of two
        std::size_t used = 0;
    };
    // The lazily built indexes, allocated only for containers that need one.
    struct Indexes {
        std::unique_ptr<Index> keys, values, children;
    };
    using IndexSlot = std::unique_ptr<Index> Indexes::*;

    void checkValueIndex(int index) const;
    std::unique_ptr<Index>& index(IndexSlot which);
    template <class Seq, class Get>
    static void buildIndex(const Seq& seq, std::unique_ptr<Index>& index, Get get);
    template <class Seq, class Get>
    int findLast(const Seq& seq, IndexSlot which, std::string_view text, Get get);
    template <class Seq, class Get>
    void noteAppended(const Seq& seq, IndexSlot which, Get get);
    void dropIndex(IndexSlot which);

    std::vector<ValueEntry> m_entries;
    // Children in order; a child's key is its Name (kept equal while held).
    std::vector<std::unique_ptr<TVArr>> m_children;
    std::unique_ptr<Indexes> m_indexes;
    int m_nextKey = 0;
    int m_entryCount = 0;
    std::string m_name;
};

}  // namespace aerolune

// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/TVArrUnit.h"

using aerolune::TVArr;
using aerolune::TVListIndexError;

// Pins down the lookup rules of TVArr, a record with two lists, key/value entries and owned child
// records, each reached by name or by position. Storing under a name already in use appends, so a
// lookup by name finds the last match, ignoring letter case, and deleting that match uncovers the
// one before it. Small tests spell out single rules, a larger one reaches the sizes where hash
// indexes answer, and a random run compares the container with a plain model. Lookups can build an
// index, so the order of stores, lookups and deletions matters in the larger tests.
TEST(TVArr, NewestEntryWinsAndEveryEntryStays) {
    TVArr a;
    a.SetValue("a", 1);
    a.SetValue("A", 2);
    EXPECT_EQ(a.GetValue("a"), "2");
    EXPECT_EQ(a.ValueCount(), 2);
    EXPECT_EQ(a.EntryCount(), 2);
    EXPECT_EQ(a.KeyAt(0), "a");
    EXPECT_EQ(a.KeyAt(1), "A");
    EXPECT_EQ(a.ValueAt(0), "1");
    EXPECT_EQ(a.ValueAt(1), "2");
    EXPECT_EQ(a.GetValue("never"), "");
    EXPECT_EQ(a.GetChild("never"), nullptr);
}

// Numbers and booleans become text on the way in, for keys as well as values, so GetValue(1) and
// GetValue("1") reach the same entry.
TEST(TVArr, VariantsBecomeText) {
    TVArr a;
    a.SetValue(1, true);
    a.SetValue("n", -3);
    a.SetValue("f", false);
    EXPECT_EQ(a.KeyAt(0), "1");
    EXPECT_EQ(a.GetValue(1), "True");
    EXPECT_EQ(a.GetValue("1"), "True");
    EXPECT_EQ(a.GetValue("n"), "-3");
    EXPECT_EQ(a.GetValue("f"), "False");
}

TEST(TVArr, KeyWithEqualsSignIsStoredButNotFoundUnderItself) {
    TVArr a;
    a.SetValue("a=b", "c");
    EXPECT_EQ(a.ValueCount(), 1);
    // The name is compared with the part before the first "=", so a name that itself contains "="
    // can match no entry.
    EXPECT_EQ(a.GetValue("a=b"), "");
    // The entry reads "a=b=c": its key is "a", what follows the first "=" its value.
    EXPECT_EQ(a.KeyAt(0), "a");
    EXPECT_EQ(a.GetValue("a"), "b=c");
    // By position the value comes back as it was stored, "c", while the lookup by key above
    // returns everything after the first "=".
    EXPECT_EQ(a.ValueAt(0), "c");
    EXPECT_TRUE(a.HasValue("c"));
}

TEST(TVArr, EmptyValueReadsLikeAnAbsentKey) {
    TVArr a;
    a.SetValue("k", "x");
    a.SetValue("k", "");
    // The empty value is the newest entry and hides "x" instead of removing it. Only the count
    // shows that both entries are still there.
    EXPECT_EQ(a.GetValue("k"), "");
    EXPECT_EQ(a.ValueCount(), 2);
}

TEST(TVArr, AutomaticKeysOnlyGrow) {
    TVArr a;
    // The three automatic keys are 0, 1 and 2. Deleting "x" frees key 0, yet "z" takes 2, so a key
    // once handed out does not come to mean another value.
    a.AddValue("x");
    a.AddValue("y");
    a.DeleteValue("x");
    a.AddValue("z");
    EXPECT_EQ(a.ValueCount(), 2);
    EXPECT_EQ(a.EntryCount(), 2);
    EXPECT_EQ(a.KeyAt(0), "1");
    EXPECT_EQ(a.KeyAt(1), "2");
    EXPECT_EQ(a.GetValue(0), "");
    EXPECT_EQ(a.GetValue(2), "z");
    EXPECT_EQ(a.NextKey(), 3);
}

TEST(TVArr, HasValueAndDeleteValueIgnoreCaseAndTakeTheLastMatch) {
    TVArr a;
    a.SetValue("k1", "abc");
    a.SetValue("k2", "other");
    a.SetValue("k3", "ABC");
    EXPECT_TRUE(a.HasValue("aBc"));
    // The whole value has to match; a leading part is not enough.
    EXPECT_FALSE(a.HasValue("ab"));
    // Removes "ABC" under k3, the last match, although k1 holds the exact spelling.
    a.DeleteValue("abc");
    ASSERT_EQ(a.ValueCount(), 2);
    EXPECT_EQ(a.KeyAt(0), "k1");
    EXPECT_EQ(a.KeyAt(1), "k2");
    EXPECT_TRUE(a.HasValue("abc"));
    // Deleting a value that is not there is a silent no-op.
    a.DeleteValue("missing");
    EXPECT_EQ(a.ValueCount(), 2);
}

TEST(TVArr, CyrillicKeysCompareWithoutCase) {
    TVArr a;
    a.SetValue("\xEF\xF0\xE8\xE2\xE5\xF2", "1");             // привет (CP1251)
    EXPECT_EQ(a.GetValue("\xCF\xD0\xC8\xC2\xC5\xD2"), "1");  // ПРИВЕТ
    // This pair needs its own care in case folding: B8 and A8 lie 16 apart, while the letters of
    // the word above lie 32 from their capitals (EF and CF).
    a.SetValue("\xB8", "yo");                                // ё
    EXPECT_EQ(a.GetValue("\xA8"), "yo");                     // Ё
}

TEST(TVArr, AddChildKeysFollowTheChildCount) {
    TVArr a;
    for (int i = 0; i < 3; ++i) a.AddChild(std::make_unique<TVArr>());
    // Ownership passes to the caller. The children left are "0" and "2".
    auto removed = a.DeleteChild(1);
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(removed->Name(), "1");
    auto further = std::make_unique<TVArr>();
    TVArr* furtherPtr = further.get();
    a.AddChild(std::move(further));
    // The new name is the child count before the append, here 2, so it repeats the name of a child
    // still present. GetChild(2) then finds the newer of the two.
    EXPECT_EQ(furtherPtr->Name(), "2");
    EXPECT_EQ(a.GetChild(2), furtherPtr);
    EXPECT_EQ(a.ChildCount(), 3);
    EXPECT_EQ(a.EntryCount(), 3);
    EXPECT_EQ(a.DeleteChild("missing"), nullptr);
    EXPECT_EQ(a.EntryCount(), 3);
}

TEST(TVArr, SetChildNamesTheChildAndEntriesListChildrenFirst) {
    TVArr a;
    a.SetValue("v", "1");
    auto child = std::make_unique<TVArr>();
    TVArr* c = child.get();
    a.SetChild("genre", std::move(child));
    EXPECT_EQ(c->Name(), "genre");
    EXPECT_EQ(a.GetChild("GENRE"), c);
    EXPECT_EQ(a.EntryCount(), 2);
    EXPECT_TRUE(a.IsChildIndex(0));
    EXPECT_EQ(a.EntryIndex(0), 0);
    EXPECT_FALSE(a.IsChildIndex(1));
    // Values follow the children in the entry order, so entry 1 minus one child is value 0, even
    // though the value was stored first.
    EXPECT_EQ(a.EntryIndex(1), 0);
}

TEST(TVArr, IndexOutOfBoundsIsReportedAndChangesNothing) {
    TVArr a;
    a.SetValue("k", "v");
    a.AddChild(std::make_unique<TVArr>());
    struct {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; the record
        // arrives as the argument.
        void (*call)(TVArr&);
        long long index;
    } cases[] = {
        {"ValueAt(1)", [](TVArr& r) { (void)r.ValueAt(1); }, 1},
        {"KeyAt(-1)", [](TVArr& r) { (void)r.KeyAt(-1); }, -1},
        {"DeleteValueAt(5)", [](TVArr& r) { r.DeleteValueAt(5); }, 5},
        {"ChildAt(1)", [](TVArr& r) { (void)r.ChildAt(1); }, 1},
    };
    for (const auto& c : cases) {
        try {
            c.call(a);
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "case: " << c.name << " did not raise";
        } catch (const TVListIndexError& e) {
            EXPECT_EQ(e.index(), c.index) << "case: " << c.name;
            EXPECT_EQ(std::string(e.what()),
                      "List index out of bounds (" + std::to_string(c.index) + ")")
                << "case: " << c.name;
        }
        // One value and one child must remain after each call, which shows that a rejected index,
        // in DeleteValueAt too, is refused before anything is removed.
        EXPECT_EQ(a.ValueCount(), 1) << "case: " << c.name;
        EXPECT_EQ(a.ChildCount(), 1) << "case: " << c.name;
    }
}

// Large containers use hash indexes; these must give the same answers as the
// linear search, across appends, deletions and shadowing.
TEST(TVArr, IndexedLookupsFollowTheSameRules) {
    // Appending to a string (rather than "literal" + std::to_string) keeps
    // GCC 12's -Wrestrict false positive out of optimised builds.
    auto numbered = [](const char* prefix, int i) {
        std::string s(prefix);
        s += std::to_string(i);
        return s;
    };
    TVArr a;
    for (int i = 0; i < 100; ++i) a.SetValue(numbered("key", i), numbered("v", i));
    EXPECT_EQ(a.GetValue("KEY42"), "v42");  // builds the key index
    EXPECT_TRUE(a.HasValue("V7"));          // builds the value index
    a.SetValue("key42", "newer");           // appended while the index is built
    EXPECT_EQ(a.GetValue("key42"), "newer");
    a.SetValue("extra", "v7");
    // "v7" now stands at index 7 (key7) and at index 101 (extra), and the higher one is removed.
    // The value index must know the entry appended after it was built.
    a.DeleteValue("v7");  // the later "v7" (key "extra") goes
    EXPECT_EQ(a.GetValue("extra"), "");
    EXPECT_EQ(a.GetValue("key7"), "v7");
    // With "extra" gone, index 100 is last. Removing it must bring key42's first entry back into
    // view, so an index cannot simply drop the key.
    a.DeleteValueAt(a.ValueCount() - 1);  // removes key42=newer
    EXPECT_EQ(a.GetValue("key42"), "v42");
    EXPECT_EQ(a.GetValue("key99"), "v99");
    EXPECT_EQ(a.ValueCount(), 100);

    for (int i = 0; i < 20; ++i) a.SetChild(numbered("c", i % 10), std::make_unique<TVArr>());
    TVArr* later = a.GetChild("C3");
    // Names c0 to c9 are stored twice, at 0 to 9 and at 10 to 19, so the later c3 is child 13.
    EXPECT_EQ(later, a.ChildAt(13));
    auto gone = a.DeleteChild("c3");
    EXPECT_EQ(gone.get(), later);
    EXPECT_EQ(a.GetChild("c3"), a.ChildAt(3));
    a.BuildIndexes();
    // Removing child 13 moved those after it down by one, so the second c9 went from 19 to 18.
    // Stale positions in an index would show here.
    EXPECT_EQ(a.GetChild("c9"), a.ChildAt(18));
    a.SetChild("C9", std::make_unique<TVArr>());  // appended while the index is built
    EXPECT_EQ(a.GetChild("c9"), a.ChildAt(a.ChildCount() - 1));
    EXPECT_EQ(a.ChildAt(a.ChildCount() - 1)->Name(), "C9");
}

TEST(TVArr, DestroyingARecordDestroysItsChildrenButNotDeletedOnes) {
    // Under ASan a child destroyed twice, or one left alive, fails this test.
    auto root = std::make_unique<TVArr>();
    auto mid = std::make_unique<TVArr>();
    mid->SetChild("leaf", std::make_unique<TVArr>());
    root->SetChild("mid", std::move(mid));
    root->SetChild("kept", std::make_unique<TVArr>());
    // DeleteChild hands over ownership, so the record must outlive the root that is reset below.
    std::unique_ptr<TVArr> kept = root->DeleteChild("kept");
    ASSERT_NE(kept, nullptr);
    kept->SetValue("alive", "yes");
    root.reset();
    EXPECT_EQ(kept->GetValue("alive"), "yes");
}

TEST(TVArr, VeryDeepTreeIsDestroyedWithoutExhaustingTheStack) {
    auto root = std::make_unique<TVArr>();
    TVArr* at = root.get();
    // One child per level makes a chain of 200000 records. Destroying it by nested destructor
    // calls would need stack space for each level.
    for (int i = 0; i < 200000; ++i) {
        auto child = std::make_unique<TVArr>();
        // The pointer is taken before the move, since the unique_ptr is empty afterwards.
        TVArr* next = child.get();
        at->SetChild("n", std::move(child));
        at = next;
    }
    at->SetValue("deepest", "1");
    root->BuildIndexes();
    root.reset();
    SUCCEED();
}

// Random stores, lookups and deletions against a plain model of the lookup
// rule (last match, letter case ignored), across the linear and indexed sizes.
TEST(TVArr, MatchesAPlainModelOverRandomOperations) {
    // The fixed seed makes a failure repeatable.
    std::mt19937 rng(20261220);
    // The words include spellings that differ only in case, one with "=" and an empty one. With
    // one of three digits appended to form a key, repeated names are frequent.
    const char* words[] = {
        "id",  "ID", "Url", "uRL", "genre", "\xCF\xE5\xF1\xED\xFF", "\xEF\xE5\xF1\xED\xFF",
        "a=b", "",   "x"};
    auto upper = [](const std::string& t) { return aerolune::UpperText(t); };
    for (int round = 0; round < 40; ++round) {
        TVArr a;
        std::vector<std::pair<std::string, std::string>> model;  // key part, value text
        std::vector<std::string> childNames;
        const int ops = 1 + static_cast<int>(rng() % 200);
        for (int op = 0; op < ops; ++op) {
            const std::string w = words[rng() % 10] + std::to_string(rng() % 3);
            const std::string v = words[rng() % 10];
            switch (rng() % 6) {
                case 0:
                case 1:
                    a.SetValue(w, v);
                    // The model keeps only the part before "=", as KeyAt does: "a=b1" is stored
                    // under "a".
                    model.emplace_back(w.substr(0, w.find('=')), v);
                    break;
                case 2: {
                    // Stays empty when nothing matches, which is also what GetValue returns for an
                    // absent key. A name with "=" is expected to find nothing.
                    std::string want;
                    for (auto it = model.rbegin(); it != model.rend(); ++it)
                        if (upper(it->first) == upper(w) && w.find('=') == std::string::npos) {
                            want = it->second;
                            break;
                        }
                    ASSERT_EQ(a.GetValue(w), want)
                        << "round " << round << " op " << op << " key " << w;
                    break;
                }
                case 3: {
                    int last = -1;
                    for (size_t i = 0; i < model.size(); ++i)
                        if (upper(model[i].second) == upper(v)) last = static_cast<int>(i);
                    ASSERT_EQ(a.HasValue(v), last >= 0) << "round " << round << " op " << op;
                    a.DeleteValue(v);
                    if (last >= 0) model.erase(model.begin() + last);
                    break;
                }
                case 4:
                    a.SetChild(w, std::make_unique<TVArr>());
                    // Child names are kept whole, unlike value keys, so a child named "a=b1" is
                    // found under that full name.
                    childNames.push_back(w);
                    break;
                case 5: {
                    int last = -1;
                    for (size_t i = 0; i < childNames.size(); ++i)
                        if (upper(childNames[i]) == upper(w)) last = static_cast<int>(i);
                    TVArr* got = a.GetChild(w);
                    // Comparing pointers, not names, proves that the last of several equal names
                    // was chosen.
                    ASSERT_EQ(got, last < 0 ? nullptr : a.ChildAt(last))
                        << "round " << round << " op " << op;
                    if (rng() % 2 && last >= 0) {
                        (void)a.DeleteChild(w);
                        // The model must drop the same position, or the later index comparisons
                        // would drift apart.
                        childNames.erase(childNames.begin() + last);
                    }
                    break;
                }
            }
            ASSERT_EQ(a.ValueCount(), static_cast<int>(model.size()));
            ASSERT_EQ(a.ChildCount(), static_cast<int>(childNames.size()));
        }
    }
}

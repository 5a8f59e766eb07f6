// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>

#include "core/TVKeys.h"
#include "data/TVTransferUnit.h"
#include "platform/resources/TVResources.h"

using namespace aerolune;

namespace {

// Deterministic bytes that compress poorly, so sizes stay predictable.
std::string noise(size_t n) {
    std::string s(n, '\0');
    unsigned x = 12345;
    for (auto& c : s) {
        // Unsigned arithmetic wraps by definition, and the seed is fixed, so the same n gives the
        // same bytes on each run and a shorter result is a prefix of a longer one.
        x = x * 1103515245u + 12345u;
        // The byte comes from bits 16 to 23 because the low bits of such a generator repeat after
        // very short cycles and would compress well.
        c = static_cast<char>(x >> 16);
    }
    return s;
}

}  // namespace

// The tags are the given name plus ":Begin" or ":End", and they must sit at the very ends of Data
// with matching letter case. In the overlap case the tags are 7 and 9 bytes long but the data has
// 11, so the payload length would be negative; it has to come out as empty.
TEST(Unframe, Cases) {
    struct {
        const char* name;
        std::string data, begin, end;
        bool ok;
        std::string after;
    } cases[] = {
        {"payload", "Aerolune:BeginXYZAerolune:End", "Aerolune", "Aerolune", true, "XYZ"},
        {"empty payload", "Aerolune:BeginAerolune:End", "Aerolune", "Aerolune", true, ""},
        {"leading space", " Aerolune:BeginXAerolune:End", "Aerolune", "Aerolune", false, ""},
        {"trailing CR LF", "Aerolune:BeginXAerolune:End\r\n", "Aerolune", "Aerolune", false, ""},
        {"other letter case", "aerolune:BeginXAerolune:End", "Aerolune", "Aerolune", false, ""},
        {"shorter than the closing tag", "End", "Aerolune", "Aerolune", false, ""},
        {"empty body", "", "Aerolune", "Aerolune", false, ""},
        {"two names, each at its end", "A:BeginpB:End", "A", "B", true, "p"},
        {"two names swapped", "A:BeginpB:End", "B", "A", false, ""},
        {"tags that overlap", "A:Begin:End", "A", "Begin", true, ""},
    };
    for (const auto& c : cases) {
        TVTransfer t;
        t.Data = c.data;
        EXPECT_EQ(t.Unframe(c.begin, c.end), c.ok) << "case: " << c.name;
        // A failed Unframe must leave Data whole, so the caller still has the original body.
        EXPECT_EQ(t.Data, c.ok ? c.after : c.data) << "case: " << c.name;
    }
}

TEST(Inflate, Cases) {
    const std::string small = "hello, hello, hello";
    const std::string exact = noise(4 * 1024);  // inflated size an exact multiple of 1024
    const std::string big = noise(100000);
    const std::string packedBig = DeflateBytes(big);
    struct {
        const char* name;
        std::string data;
        std::string want;
    } cases[] = {
        {"empty", "", ""},
        {"small", DeflateBytes(small), small},
        {"multiple of 1024", DeflateBytes(exact), exact},
        {"one past a multiple of 1024", DeflateBytes(exact + "x"), exact + "x"},
        {"bytes after the stream are ignored", DeflateBytes(small) + "trailing", small},
    };
    for (const auto& c : cases) {
        TVTransfer t;
        t.Data = c.data;
        t.Inflate();
        EXPECT_EQ(t.Data, c.want) << "case: " << c.name;
    }

    // A stream cut short keeps what was inflated up to the cut, without error.
    TVTransfer cut;
    // Half the packed bytes of poorly compressible data still inflate to a large part of the
    // 100000, so 10000 is a cautious lower bound. The exact size depends on the compressor, which
    // is why the result is compared as a prefix of the input.
    cut.Data = packedBig.substr(0, packedBig.size() / 2);
    ASSERT_NO_THROW(cut.Inflate());
    EXPECT_GT(cut.Data.size(), 10000u);
    EXPECT_LT(cut.Data.size(), big.size());
    EXPECT_EQ(cut.Data, big.substr(0, cut.Data.size()));
}

TEST(Inflate, NotAZlibStreamIsAnError) {
    // The first text fails at the header. The second starts with a valid zlib header, so its error
    // has to come from the data behind it. Both differ from a stream cut short, which is accepted.
    for (const std::string& bad :
         {std::string("plain text, not packed"), std::string("\x78\x9c\xff\xff\xff", 5)}) {
        TVTransfer t;
        t.Data = bad;
        EXPECT_THROW(t.Inflate(), TVInflateError) << "data: " << bad;
    }
}

TEST(Inflate, OutputIsCappedAndPastTheCapIsAnError) {
    const std::string packed = DeflateBytes(std::string(5000, 'z'));
    struct {
        // The cap is inclusive: 5000 bytes pass a cap of 5000 and fail one of 4999.
        size_t cap;
        bool fits;
    } cases[] = {{5000, true}, {4999, false}, {1024, false}, {100000, true}};
    for (const auto& c : cases) {
        TVTransfer t;
        t.SetMaxInflatedBytes(c.cap);
        t.Data = packed;
        if (c.fits) {
            ASSERT_NO_THROW(t.Inflate()) << "cap " << c.cap;
            EXPECT_EQ(t.Data, std::string(5000, 'z')) << "cap " << c.cap;
        } else {
            // Passing the cap has its own error type and does not yield a shortened result, unlike
            // the body limit of a transfer.
            EXPECT_THROW(t.Inflate(), TVInflateLimitError) << "cap " << c.cap;
        }
    }
    // The default cap holds a 16 MiB stream and refuses one byte more.
    EXPECT_EQ(InflateBytes(DeflateBytes(std::string(kMaxInflatedBytes, '\0'))).size(),
              kMaxInflatedBytes);
    EXPECT_THROW(InflateBytes(DeflateBytes(std::string(kMaxInflatedBytes + 1, '\0'))),
                 TVInflateLimitError);
}

TEST(Unscramble, RepeatingKeyTwiceRestores) {
    TVTransfer t;
    const std::string text = noise(100);
    t.Data = text;
    // Unscramble returns the result and also leaves it in Data, so the second call below works on
    // the scrambled bytes and XOR with the same key restores the text.
    const std::string once = t.Unscramble(kResourceKey);
    ASSERT_EQ(once.size(), text.size());
    // Index 16 uses key byte 0 again and index 15 uses key byte 15, which pins the repeat at 16
    // bytes.
    EXPECT_EQ(once[16], static_cast<char>(text[16] ^ kResourceKey[0]));
    EXPECT_EQ(once[15], static_cast<char>(text[15] ^ kResourceKey[15]));
    EXPECT_EQ(t.Unscramble(kResourceKey), text);
}

TEST(XorScramble, MatchesTheByteByByteRule) {
    for (size_t keyLength : {1u, 3u, 16u, 31u}) {
        // Skipping 7 bytes gives the key a different start from the text. Both come from the same
        // generator, so an unshifted key would equal the start of the text and XOR to zeros there.
        const std::string key = noise(keyLength + 7).substr(7);
        // The lengths fall just below, on and just above eight repeats of the key, for example 23,
        // 24 and 25 for a key of 3. Code that works in steps larger than a byte would go wrong at
        // such edges.
        for (size_t length : {size_t{0}, size_t{1}, size_t{7}, 8 * keyLength - 1, 8 * keyLength,
                              8 * keyLength + 1, size_t{1000}}) {
            const std::string text = noise(length);
            std::string want = text;
            for (size_t i = 0; i < want.size(); ++i)
                want[i] = static_cast<char>(want[i] ^ key[i % key.size()]);
            EXPECT_EQ(XorScramble(text, key), want) << "key " << keyLength << ", text " << length;
        }
    }
    // An empty key leaves the text as it is. It is checked apart from the loop because i %
    // key.size() would divide by zero.
    EXPECT_EQ(XorScramble("abc", ""), "abc");
}

TEST(LoadResource, PackedResourceDecodesInTheProgramsOrder) {
    const std::string plain = "___begin_id_1\r\nid\r\n1\r\n___end_\r\n";
    // The table entry points into this string's buffer and the installed table is used through a
    // pointer, so both are static and packed must not change once the entry is filled.
    static std::string packed;
    packed = DeflateBytes(XorScramble(plain, kResourceKey));
    static platform::ResourceEntry table[1];
    table[0] = {"RADIO_GETALLSTATIONS", reinterpret_cast<const unsigned char*>(packed.data()),
                packed.size()};
    platform::InstallResources(table, 1);
    TVTransfer t;
    // LoadResource delivers the stored bytes still packed; the caller inflates first and
    // unscrambles second.
    EXPECT_EQ(t.LoadResource("RADIO_GETALLSTATIONS"), packed);
    t.Inflate();
    EXPECT_EQ(t.Unscramble(kResourceKey), plain);
    t.Data = "kept";
    EXPECT_THROW(t.LoadResource("MISSING"), platform::ResourceNotFoundError);
    EXPECT_EQ(t.Data, "kept");
    // Takes the table out again so that later tests in the same process do not find this resource.
    platform::InstallResources(nullptr, 0);
}

// Only letters and digits appear unescaped in these values: a space becomes "+", and even "." and
// "~" are escaped. An empty value keeps its "=", so the field is still sent.
TEST(EncodeForm, FormEncodingOfValues) {
    struct {
        const char* name;
        std::vector<std::string> fields;
        std::string want;
    } cases[] = {
        {"one field", {"ver=1.103"}, "ver=1%2E103"},
        {"space and reserved", {"comment=a b&c=d%"}, "comment=a+b%26c%3Dd%25"},
        {"line breaks and CP1251", {"comment=\xCF\r\n~"}, "comment=%CF%0D%0A%7E"},
        {"two fields", {"a=1", "b=x y"}, "a=1&b=x+y"},
        {"empty value", {"a="}, "a="},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TVTransfer::EncodeForm(c.fields), c.want) << "case: " << c.name;
}

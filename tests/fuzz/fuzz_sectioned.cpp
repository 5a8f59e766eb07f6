// The sectioned-text reader on arbitrary bytes, plain or scrambled with the
// user key. Writing what was read and reading it again must give the same
// text: the writer and the reader agree on every record the reader can build.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "core/TVKeys.h"
#include "data/TVDataUnit.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    aerolune::TVDataMng mng;
    if (data[0] & 1) mng.Key = std::string(aerolune::kUserKeyCode);
    auto first = mng.LoadFromText(text);
    mng.Key.clear();
    const std::string written = mng.RecordToText(*first);
    auto second = mng.LoadFromText(written);
    if (mng.RecordToText(*second) != written) aerolune::fuzz::fail("sectioned text round trip");
    return 0;
}

// TVDataMng: records to and from sectioned text, the line format of the
// catalogues and the user data files:
//   ___begin_<name>   opens a child section (SetChild(name, ...))
//   ___end...         closes it (any line that begins with "___end")
//   key / value       two lines, SetValue(key, value); CR LF inside a value
//                     is written as "<!~br]!>"
// Lines end with CR LF. With a non-empty Key the whole byte content is
// XOR-scrambled (the user data files). Loading never fails on content.
// One object per caller; main thread.
#pragma once

#include <istream>
#include <memory>
#include <string>
#include <string_view>

#include "core/TVArrUnit.h"

namespace aerolune {

class TVDataMng {
  public:
    std::string Key;

    std::string RecordToText(TVArr& record);
    // Writes the file whole through a temporary file and a rename; throws
    // TVFileCreateError, leaving the old file as it was.
    void SaveToFile(const std::string& fileName, TVArr& record);

    std::unique_ptr<TVArr> LoadFromStream(std::istream& in);
    // Never fails: a missing or unreadable file gives an empty record.
    std::unique_ptr<TVArr> LoadFromFile(const std::string& fileName);
    // Throws ResourceNotFoundError for an unknown name.
    std::unique_ptr<TVArr> LoadFromResource(std::string_view name);
    std::unique_ptr<TVArr> LoadFromText(std::string_view text);

    static std::string EscapeLineBreaks(std::string_view text);
    static std::string UnescapeLineBreaks(std::string_view text);
    static std::string XorText(std::string_view text, std::string_view key);

  private:
    std::unique_ptr<TVArr> parse(std::string_view text);
};

}  // namespace aerolune

// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// aerolune-data: the program's record and file formats from the command line,
// for maintainers of catalogues, user files and the web service.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "catalogue/BuiltinResources.h"
#include "core/TVCodepage.h"
#include "core/TVKeys.h"
#include "core/TVTerminalText.h"
#include "core/VersionText.h"
#include "data/TVDataUnit.h"
#include "data/TVSerializeUnit.h"
#include "data/TVTransferUnit.h"
#include "platform/files/TVFiles.h"
#include "platform/resources/TVResources.h"

using namespace aerolune;

namespace {

const char* kUsage =
    "usage: aerolune-data [--utf8] COMMAND [ARGS]\n"
    "       aerolune-data --help | --version\n"
    "  serialize               sectioned text on stdin -> record tokens\n"
    "  deserialize             record tokens on stdin -> sectioned text (exit 3: no record)\n"
    "  pack-resource           plain bytes on stdin -> zlib(XOR(bytes, resource key))\n"
    "  unpack-resource         the reverse\n"
    "  encode-user [FILE]      sectioned text -> user data file bytes (KeyCode XOR)\n"
    "  decode-user [FILE]      user data file -> sectioned text\n"
    "  make-reply [--frame N]  sectioned text -> framed check-in reply (frame Aerolune)\n"
    "  read-reply [--frame N]  framed reply -> sectioned text (exit 3: no record)\n"
    "  resources               names of the embedded resources\n"
    "  dump-resource NAME      one embedded resource, decoded, as sectioned text\n"
    "Input is read from FILE when given, else stdin; output goes to stdout.\n"
    "As in the program, read-reply takes at most 1 MiB and read-reply and\n"
    "unpack-resource inflate at most 16 MiB; past that they fail (exit 1).\n"
    "Texts are CP1251 inside the formats; --utf8 converts shown texts to UTF-8.\n";

// An index past the end or the name "-" selects stdin. A file that cannot be read throws, which
// main turns into exit code 1.
std::string readInput(const std::vector<std::string>& args, size_t at) {
    if (at < args.size() && args[at] != "-") {
        auto bytes = platform::ReadWholeFile(args[at]);
        if (!bytes) throw std::runtime_error("cannot read " + args[at]);
        return *bytes;
    }
    return std::string(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
}

// Decoded texts come from outside: on a terminal their control characters are
// replaced (line breaks stay); a pipe or file gets the bytes as they are.
void writeOut(const std::string& s) {
    if (::isatty(STDOUT_FILENO)) {
        const std::string safe = TerminalSafe(s, true);
        std::fwrite(safe.data(), 1, safe.size(), stdout);
        return;
    }
    std::fwrite(s.data(), 1, s.size(), stdout);
}

// These two names are loaded with LoadFromResource and the others with LoadFromPackedResource, so
// another resource embedded without packing has to be added here for dump-resource to read it.
bool isPlainResource(const std::string& name) {
    return name == "RADIO_GETGENRES" || name == "RADIO_GETALLSTATIONSIDS";
}

// A --frame at the very end has no value after it and leaves the default name in force.
std::string frameName(const std::vector<std::string>& args) {
    for (size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--frame") return args[i + 1];
    return "Aerolune";
}

// Starts at 1 to pass over the command. The value after --frame is skipped with it, so "make-reply
// --frame X in.txt" yields in.txt and not X. Other arguments that begin with "--" are ignored,
// while a single "-" is returned and makes readInput use stdin.
std::string fileArg(const std::vector<std::string>& args) {
    for (size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--frame") {
            ++i;
            continue;
        }
        if (args[i].rfind("--", 0) != 0) return args[i];
    }
    return {};
}

// Returns the exit code: 0 for success, 2 for wrong usage, 3 when the input holds no record. Other
// failures are thrown and become 1 in main.
int run(std::vector<std::string> args) {
    bool utf8 = false;
    // The assignment runs only for an argument equal to --utf8, which both sets the flag and
    // removes it. The option may therefore stand anywhere, and args[0] is the command from here
    // on.
    std::erase_if(args, [&](const std::string& a) { return a == "--utf8" && (utf8 = true); });
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        std::fputs(kUsage, args.empty() ? stderr : stdout);
        return args.empty() ? 2 : 0;
    }
    if (args[0] == "--version") {
        std::fputs(VersionText("aerolune-data").c_str(), stdout);
        return 0;
    }
    // A reference into args, so the vector must not be changed below this point.
    const std::string& cmd = args[0];
    const std::string file = fileArg(args);
    // Input is read only when a command calls this, so commands that need none, such as resources,
    // do not wait on stdin.
    auto input = [&] { return readInput({file.empty() ? "-" : file}, 0); };
    // Used for decoded text only. Record tokens, packed resources, user files and framed replies
    // bypass it, since a character set conversion would change bytes that belong to the format.
    auto shown = [&](const std::string& s) { return utf8 ? Cp1251ToUtf8(s) : s; };
    TVDataMng mng;
    TVSerialize ser;

    if (cmd == "serialize") {
        auto rec = mng.LoadFromText(input());
        writeOut(ser.Serialize(*rec, "a"));
        return 0;
    }
    if (cmd == "deserialize") {
        auto rec = ser.Deserialize(input());
        if (!rec) {
            std::puts("none");
            return 3;
        }
        writeOut(shown(mng.RecordToText(*rec)));
        return 0;
    }
    if (cmd == "pack-resource") {
        // The XOR comes first and the compression second; unpack-resource has to undo them in the
        // opposite order. The result is binary and belongs in a pipe or file, since on a terminal
        // writeOut would replace its control characters.
        writeOut(DeflateBytes(XorScramble(input(), kResourceKey)));
        return 0;
    }
    if (cmd == "unpack-resource") {
        writeOut(shown(XorScramble(InflateBytes(input()), kResourceKey)));
        return 0;
    }
    if (cmd == "encode-user") {
        writeOut(XorScramble(input(), kUserKeyCode));
        return 0;
    }
    if (cmd == "decode-user") {
        // The key is set just for the load and cleared again, so that turning the record back into
        // text runs without it.
        mng.Key = std::string(kUserKeyCode);
        auto rec = mng.LoadFromText(input());
        mng.Key.clear();
        writeOut(shown(mng.RecordToText(*rec)));
        return 0;
    }
    if (cmd == "make-reply") {
        auto rec = mng.LoadFromText(input());
        const std::string name = frameName(args);
        // With --frame X the output is "X:Begin", the packed record and "X:End". read-reply must
        // be given the same name to find it.
        writeOut(name + ":Begin" + DeflateBytes(XorScramble(ser.Serialize(*rec), kResourceKey)) +
                 name + ":End");
        return 0;
    }
    if (cmd == "read-reply") {
        TVTransfer t;
        t.Data = input();
        // The limits the program applies to a check-in reply.
        if (t.Data.size() > kMaxServiceReplyBytes)
            throw std::runtime_error("reply larger than " + std::to_string(kMaxServiceReplyBytes) +
                                     " bytes");
        const std::string name = frameName(args);
        if (!t.Unframe(name, name)) {
            std::puts("none");
            return 3;
        }
        // These steps work on t.Data in place and mirror make-reply: inflate first, then remove
        // the XOR, then parse the tokens. A missing frame and tokens that give no record both end
        // in "none" and exit code 3.
        t.Inflate();
        t.Unscramble(kResourceKey);
        auto rec = ser.Deserialize(t.Data);
        if (!rec) {
            std::puts("none");
            return 3;
        }
        writeOut(shown(mng.RecordToText(*rec)));
        return 0;
    }
    if (cmd == "resources") {
        for (const auto& n : platform::ResourceNames()) std::puts(n.c_str());
        return 0;
    }
    if (cmd == "dump-resource") {
        if (args.size() < 2) throw std::runtime_error("dump-resource needs a resource NAME");
        // The name is taken from the place right after the command, not through fileArg, so no
        // other option except --utf8 may stand between them.
        const std::string& name = args[1];
        std::unique_ptr<TVArr> rec;
        if (isPlainResource(name)) {
            rec = mng.LoadFromResource(name);
        } else {
            rec = mng.LoadFromPackedResource(name);
        }
        writeOut(shown(mng.RecordToText(*rec)));
        return 0;
    }
    // Reached only when no branch above matched, because each of them returns. A new command has
    // to return as well, or it would end here as unknown.
    std::fprintf(stderr, "aerolune-data: unknown command '%s'\n%s", cmd.c_str(), kUsage);
    return 2;
}

}  // namespace

// The embedded resources are installed before the command runs, since resources and dump-resource
// look them up. Exceptions end as one line on stderr and exit code 1, which scripts can tell from
// 2 for usage and 3 for no record.
int main(int argc, char** argv) {
    InstallBuiltinResources();
    try {
        return run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "aerolune-data: %s\n", e.what());
        return 1;
    }
}

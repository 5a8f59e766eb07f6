// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/service/ServiceCore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <sstream>

#include <zlib.h>

#include "core/TVCodepage.h"
#include "core/TVKeys.h"
#include "core/TVTerminalText.h"
#include "data/TVInflate.h"
#include "data/TVSerializeUnit.h"
#include "data/TVTransferUnit.h"

namespace aerolune::service {

namespace {

// Parse messages of the record reader on this thread, while ParseFeedbackForm
// runs; nullptr otherwise.
thread_local std::vector<std::string>* t_parseMessages = nullptr;

// Splits at each dot and keeps empty parts, so there is one part more than there are dots: "1.103"
// gives "1" and "103", "1." gives "1" and "", and an empty text gives one empty part.
// IsVersionText relies on those empty parts to turn such texts down. The parts are views into
// text, which must outlive them.
std::vector<std::string_view> splitVersion(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        const size_t dot = text.find('.', start);
        parts.push_back(text.substr(start, dot == std::string_view::npos ? dot : dot - start));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return parts;
}

bool allDigits(std::string_view s) {
    // An empty part is no number. Without this test the loop would let it pass, and "1..5" would
    // count as a version.
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// Compares two digit texts by value, whatever their length.
int compareNumbers(std::string_view a, std::string_view b) {
    // Leading zeros go, but the last digit stays: "007" becomes "7" and "000" becomes "0". After
    // that a longer text is a larger number, which is what makes the size test below valid.
    // Nothing is converted to an integer, so a part of hundreds of digits cannot overflow.
    auto strip = [](std::string_view s) {
        while (s.size() > 1 && s.front() == '0') s.remove_prefix(1);
        return s;
    };
    a = strip(a);
    b = strip(b);
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    // At equal length the order of the characters is the order of the values. The result is
    // brought to -1, 0 or 1, since compare promises no more than a sign.
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Decodes one name or one value, after DecodeForm has split the body. The result is raw bytes in
// whatever encoding the sender used, and may hold zero bytes or line breaks.
std::optional<std::string> decodeComponent(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%') {
            // Both digits must lie inside s. In "%4" the test is 2 >= 2 and the text is refused;
            // in "%41" it is 2 >= 3, so the escape is read and gives 4 * 16 + 1 = 65, an "A".
            if (i + 2 >= s.size()) return std::nullopt;
            const int hi = hexValue(s[i + 1]);
            const int lo = hexValue(s[i + 2]);
            if (hi < 0 || lo < 0) return std::nullopt;
            out += static_cast<char>(hi * 16 + lo);
            // Passes the two digits; the loop's own step passes the percent sign. A decoded byte
            // is not looked at again, so "%2B" gives a plus and not a space.
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

// Accepts digits joined by single dots. splitVersion gives at least one part, so an empty text
// fails through its one empty part.
bool IsVersionText(std::string_view text) {
    for (std::string_view part : splitVersion(text))
        if (!allDigits(part)) return false;
    return true;
}

std::optional<int> CompareVersions(std::string_view a, std::string_view b) {
    if (!IsVersionText(a) || !IsVersionText(b)) return std::nullopt;
    const auto pa = splitVersion(a);
    const auto pb = splitVersion(b);
    // The first unequal part decides, and a missing part counts as 0. For "1.103" and "1.20" the
    // first parts are equal, then "103" is longer than "20" and the result is 1. For "1.5" and
    // "1.5.0" the last round compares 0 with 0, so they are equal.
    for (size_t i = 0; i < std::max(pa.size(), pb.size()); ++i) {
        const std::string_view x = i < pa.size() ? pa[i] : std::string_view("0");
        const std::string_view y = i < pb.size() ? pb[i] : std::string_view("0");
        if (const int c = compareNumbers(x, y); c != 0) return c;
    }
    return 0;
}

namespace {

// The CP1251 form of a UTF-8 text, or why there is none.
std::optional<std::string> toCp1251(const std::string& utf8, const char* what, std::string& error) {
    // This test has to come first: the search further down takes the length of each character from
    // its lead byte, which holds for valid UTF-8 alone.
    if (!IsValidUtf8(utf8)) {
        error = std::string(what) + ": the text is not UTF-8";
        return std::nullopt;
    }
    if (auto converted = Utf8ToCp1251(utf8)) return converted;
    // Name the first character that does not fit.
    for (size_t i = 0; i < utf8.size();) {
        // The lead byte tells how many bytes the character has: from 0xF0 four, from 0xE0 three,
        // from 0xC0 two, otherwise one. Cutting at these lengths keeps the character quoted in the
        // error whole.
        size_t n = 1;
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead >= 0xF0)
            n = 4;
        else if (lead >= 0xE0)
            n = 3;
        else if (lead >= 0xC0)
            n = 2;
        const std::string one = utf8.substr(i, n);
        if (!Utf8ToCp1251(one)) {
            error = std::string(what) + ": \"" + one +
                    "\" cannot be sent: code page 1251 has no such character";
            return std::nullopt;
        }
        i += n;
    }
    // Reached when the whole text fails to convert although each character does on its own, so
    // that a failure still comes with a reason.
    error = std::string(what) + ": the text cannot be written in code page 1251";
    return std::nullopt;
}

std::string trimmed(const std::string& s) {
    // The carriage return is in the set because getline removes just the line feed: a policy file
    // with CRLF line ends would otherwise keep one at the end of each value. A blank text gives an
    // empty one.
    const size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    const size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

}  // namespace

std::optional<CheckInPolicy> PolicyFromUtf8(const std::string& refuseBelow,
                                            const std::string& refuseMessage,
                                            const std::string& message, std::string& error) {
    // An empty bound means that no version is refused. A bound that is no version is caught here
    // because DecidePolicy could not compare it with anything and would refuse every client.
    if (!refuseBelow.empty() && !IsVersionText(refuseBelow)) {
        error = "refuse-below: \"" + refuseBelow + "\" is not a version such as 1.103";
        return std::nullopt;
    }
    if (!refuseMessage.empty() && refuseBelow.empty()) {
        error = "refuse-message needs refuse-below";
        return std::nullopt;
    }
    CheckInPolicy policy;
    policy.refuseBelow = refuseBelow;
    auto refusal = toCp1251(refuseMessage, "refuse-message", error);
    if (!refusal) return std::nullopt;
    auto text = toCp1251(message, "message", error);
    if (!text) return std::nullopt;
    policy.refuseMessage = std::move(*refusal);
    policy.message = std::move(*text);
    return policy;
}

namespace {

// The file's bytes, when it is a regular file of at most kMaxPolicyBytes.
// It is opened without blocking (a FIFO without a writer, a device), and its
// type is checked on the descriptor opened, not on the name.
std::optional<std::string> readPolicyBytes(const std::string& path, std::string& error) {
    // O_CLOEXEC keeps the descriptor out of programs started by this process, and O_NOCTTY keeps a
    // terminal device named by mistake from becoming the controlling terminal.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        error = "cannot read the policy file \"" + path + "\": " + std::strerror(errno);
        return std::nullopt;
    }
    std::string bytes;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        error = "cannot read the policy file \"" + path + "\": " + std::strerror(errno);
    } else if (!S_ISREG(st.st_mode)) {
        error = "the policy file \"" + path + "\" is not a regular file";
    } else if (st.st_size > static_cast<off_t>(kMaxPolicyBytes)) {
        error = "the policy file \"" + path + "\" is larger than 64 KiB";
    } else {
        // One byte more than the bound tells a file that grew meanwhile.
        bytes.resize(kMaxPolicyBytes + 1);
        size_t got = 0;
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
            // A signal that interrupts the read before any byte arrives is no failure, so the same
            // read is tried again.
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                error = "cannot read the policy file \"" + path + "\": " + std::strerror(errno);
                break;
            }
            if (n == 0) break;
            // A read may return fewer bytes than asked for, so the loop goes on until the end of
            // the file or until the buffer, one byte over the bound, is full.
            got += static_cast<size_t>(n);
        }
        bytes.resize(got);
        if (error.empty() && got > kMaxPolicyBytes)
            error = "the policy file \"" + path + "\" is larger than 64 KiB";
    }
    ::close(fd);
    // The text in error is the mark of failure here, so callers must pass it in empty; one left
    // over from an earlier call would make a good file fail.
    if (!error.empty()) return std::nullopt;
    return bytes;
}

std::optional<CheckInPolicy> parsePolicyFile(const std::string& path, std::string& error) {
    const auto bytes = readPolicyBytes(path, error);
    if (!bytes) return std::nullopt;
    std::istringstream in(*bytes);
    std::string values[3];
    // The order matters: values has the same indexes, and they are passed to PolicyFromUtf8 by
    // position below.
    const char* keys[3] = {"refuse-below", "refuse-message", "message"};
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        const std::string where = path + ":" + std::to_string(number) + ": ";
        // Some editors put a UTF-8 byte order mark before the text. Left in place, it would become
        // part of the first key or section name, which would then be unknown.
        if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
        const std::string t = trimmed(line);
        if (t.empty() || t[0] == '#' || t[0] == ';') continue;
        if (t[0] == '[') {
            if (t != "[policy]") {
                error = where + "unknown section " + t + " (only [policy])";
                return std::nullopt;
            }
            continue;
        }
        // The first equals sign ends the key, so a value may hold more of them: "message = a=b"
        // gives "a=b".
        const size_t eq = t.find('=');
        if (eq == std::string::npos) {
            error = where + "not a \"key = value\" line";
            return std::nullopt;
        }
        const std::string key = trimmed(t.substr(0, eq));
        int k = 0;
        while (k < 3 && key != keys[k]) ++k;
        if (k == 3) {
            error = where + "unknown key \"" + key + "\" (message, refuse-below, refuse-message)";
            return std::nullopt;
        }
        // A key given twice keeps its last value, and a key left out stays empty, which
        // PolicyFromUtf8 takes as not set.
        values[k] = trimmed(t.substr(eq + 1));
    }
    auto policy = PolicyFromUtf8(values[0], values[1], values[2], error);
    if (!policy) error = path + ": " + error;
    return policy;
}

}  // namespace

std::optional<CheckInPolicy> ReadPolicyFile(const std::string& path, std::string& error) {
    auto policy = parsePolicyFile(path, error);
    // The reason quotes the file's bytes: it goes to a log or a terminal.
    if (!policy) error = TerminalSafe(error);
    return policy;
}

// The bound goes before the message, so a refused client does not get the message as well. With
// the bound "1.103", client "1.20" is refused since 20 is below 103, "1.103" itself runs, and
// "beta" is refused because it cannot be compared.
PolicyAction DecidePolicy(const CheckInPolicy& policy, std::string_view clientVersion) {
    if (!policy.refuseBelow.empty()) {
        const auto c = CompareVersions(clientVersion, policy.refuseBelow);
        if (!c || *c < 0) return PolicyAction::Refuse;
    }
    return policy.message.empty() ? PolicyAction::Run : PolicyAction::Message;
}

std::unique_ptr<TVArr> CheckInReplyRecord(const CheckInPolicy& policy,
                                          std::string_view clientVersion) {
    return CheckInReplyRecord(policy, DecidePolicy(policy, clientVersion));
}

std::unique_ptr<TVArr> CheckInReplyRecord(const CheckInPolicy& policy, PolicyAction action) {
    auto record = std::make_unique<TVArr>();
    // "message" is a flag here and the text itself goes under "msg"; a refusal has its text under
    // "errormsg". Both texts are already in CP1251 when the policy came from PolicyFromUtf8.
    switch (action) {
        case PolicyAction::Refuse:
            record->SetValue("error", "1");
            record->SetValue("errormsg", policy.refuseMessage);
            record->SetValue("message", "0");
            break;
        case PolicyAction::Message:
            record->SetValue("error", "0");
            record->SetValue("message", "1");
            record->SetValue("msg", policy.message);
            break;
        case PolicyAction::Run:
            record->SetValue("error", "0");
            record->SetValue("message", "0");
            break;
    }
    return record;
}

namespace {

// zlib state kept per thread and reset between replies: setting one up
// anew for every reply (a quarter of a megabyte, cleared, then handed back to
// the system) cost more than all the rest of a feedback post. The bytes are
// those compress2 writes at the same level.
class ReplyDeflater {
  public:
    ReplyDeflater() { m_ok = deflateInit(&m_stream, Z_BEST_COMPRESSION) == Z_OK; }
    ~ReplyDeflater() {
        if (m_ok) deflateEnd(&m_stream);
    }
    ReplyDeflater(const ReplyDeflater&) = delete;
    ReplyDeflater& operator=(const ReplyDeflater&) = delete;

    // Appends the packed bytes of plain to out.
    void Deflate(std::string_view plain, std::string& out) {
        if (!m_ok || deflateReset(&m_stream) != Z_OK) {
            out += DeflateBytes(plain);
            return;
        }
        const size_t start = out.size();
        const uLong bound = deflateBound(&m_stream, static_cast<uLong>(plain.size()));
        out.resize(start + bound);
        m_stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.data()));
        m_stream.avail_in = static_cast<uInt>(plain.size());
        m_stream.next_out = reinterpret_cast<Bytef*>(out.data() + start);
        m_stream.avail_out = static_cast<uInt>(bound);
        if (deflate(&m_stream, Z_FINISH) != Z_STREAM_END) {
            out.resize(start);
            out += DeflateBytes(plain);
            return;
        }
        out.resize(start + m_stream.total_out);
    }

  private:
    z_stream m_stream{};
    bool m_ok = false;
};

}  // namespace

std::string PackReply(TVArr& record, std::string_view frameName) {
    std::string scrambled = TVSerialize().Serialize(record, "a");
    XorInPlace(scrambled.data(), scrambled.size(), kResourceKey);
    thread_local ReplyDeflater deflater;
    std::string out;
    out.reserve(2 * frameName.size() + 10 + scrambled.size() + 32);
    out += frameName;
    out += ":Begin";
    deflater.Deflate(scrambled, out);
    out += frameName;
    out += ":End";
    return out;
}

std::optional<std::vector<std::pair<std::string, std::string>>> DecodeForm(std::string_view body) {
    std::vector<std::pair<std::string, std::string>> fields;
    size_t start = 0;
    // The bound is inclusive so that the last field is handled like the others; start then becomes
    // size + 1 and ends the loop. For "a=1&" the last round sees an empty pair and skips it. An
    // empty body gives an empty list, not a failure.
    while (start <= body.size()) {
        size_t amp = body.find('&', start);
        if (amp == std::string_view::npos) amp = body.size();
        const std::string_view pair = body.substr(start, amp - start);
        if (!pair.empty()) {
            const size_t eq = pair.find('=');
            // Names and values are decoded after the split, so an escaped "&" or "=" stays part of
            // its text. A pair without an equals sign is a name with an empty value.
            auto name = decodeComponent(pair.substr(0, eq));
            auto value = decodeComponent(eq == std::string_view::npos ? std::string_view()
                                                                      : pair.substr(eq + 1));
            if (!name || !value) return std::nullopt;
            fields.emplace_back(std::move(*name), std::move(*value));
        }
        start = amp + 1;
    }
    return fields;
}

ParsedFeedback ParseFeedbackForm(std::string_view body) {
    ParsedFeedback result;
    const auto fields = DecodeForm(body);
    if (!fields) {
        result.error = "broken form encoding";
        return result;
    }
    // Points into fields, which must stay unchanged until the last comparison with the bytes sent.
    const std::string* tokens = nullptr;
    for (const auto& [name, value] : *fields) {
        if (name != "comment") continue;
        if (tokens) {
            result.error = "more than one comment field";
            return result;
        }
        tokens = &value;
    }
    if (!tokens) {
        result.error = "no comment field";
        return result;
    }

    std::vector<std::string> messages;
    // From here to the reset, ParseMessageCatcher::show puts this thread's message boxes into
    // messages; a catcher must be installed for that. The pointer is per thread, so parallel
    // requests do not mix, and it must be cleared before messages goes out of scope.
    t_parseMessages = &messages;
    TVSerialize serializer;
    std::unique_ptr<TVArr> record = serializer.Deserialize(*tokens);
    t_parseMessages = nullptr;
    if (!messages.empty()) {
        result.error = "record parse message \"" + messages.front() + "\"";
        return result;
    }
    if (!record) {
        result.error = "no record";
        return result;
    }
    // Writing the record out again and comparing shows what the reader passed over in silence,
    // such as bytes after the record's end. The format argument "a" is the one PackReply uses.
    if (record->ChildCount() != 0 || serializer.Serialize(*record, "a") != *tokens) {
        result.error = "record does not read back to the bytes sent";
        return result;
    }
    bool seen[4] = {false, false, false, false};
    const char* required[4] = {"name", "email", "comment", "ver"};
    for (int i = 0; i < record->ValueCount(); ++i) {
        // Key names are compared without regard to case. Further keys are accepted here but not
        // copied into the entry.
        const std::string key = UpperText(record->KeyAt(i));
        for (int k = 0; k < 4; ++k)
            if (key == UpperText(required[k])) seen[k] = true;
    }
    for (int k = 0; k < 4; ++k) {
        if (!seen[k]) {
            result.error = std::string("record without \"") + required[k] + "\"";
            return result;
        }
    }
    // Just the four sent texts are filled in; id, received and remote keep their defaults.
    result.entry.name = record->GetValue("name");
    result.entry.email = record->GetValue("email");
    result.entry.comment = record->GetValue("comment");
    result.entry.version = record->GetValue("ver");
    result.ok = true;
    return result;
}

// The previous handler is read before this one is installed; the other way round, show would pass
// boxes on to itself. Catchers that overlap must be destroyed in reverse order, or a handler
// already gone would be put back.
ParseMessageCatcher::ParseMessageCatcher() : m_previous(platform::CurrentMessageBoxHandler()) {
    platform::SetMessageBoxHandler(this);
}

ParseMessageCatcher::~ParseMessageCatcher() {
    platform::SetMessageBoxHandler(m_previous);
}

platform::MsgResult ParseMessageCatcher::show(const platform::MessageBoxRequest& request) {
    if (t_parseMessages) {
        t_parseMessages->push_back(request.text);
        // Answers with the box's own default at once, so the record reader goes on without waiting
        // for anybody.
        return request.defaultAnswer;
    }
    return m_previous->show(request);
}

std::string UtcNowText() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    // gmtime_r fills the caller's buffer, so threads do not share a result as they would with
    // gmtime.
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buf;
}

}  // namespace aerolune::service

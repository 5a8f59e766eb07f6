#include "tools/service/ServiceCore.h"

#include <ctime>

#include "core/TVKeys.h"
#include "data/TVSerializeUnit.h"
#include "data/TVTransferUnit.h"

namespace aerolune::service {

namespace {

// Parse messages of the record reader on this thread, while ParseFeedbackForm
// runs; nullptr otherwise.
thread_local std::vector<std::string>* t_parseMessages = nullptr;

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
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// Compares two digit texts by value, whatever their length.
int compareNumbers(std::string_view a, std::string_view b) {
    auto strip = [](std::string_view s) {
        while (s.size() > 1 && s.front() == '0') s.remove_prefix(1);
        return s;
    };
    a = strip(a);
    b = strip(b);
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> decodeComponent(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%') {
            if (i + 2 >= s.size()) return std::nullopt;
            const int hi = hexValue(s[i + 1]);
            const int lo = hexValue(s[i + 2]);
            if (hi < 0 || lo < 0) return std::nullopt;
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

bool IsVersionText(std::string_view text) {
    for (std::string_view part : splitVersion(text))
        if (!allDigits(part)) return false;
    return true;
}

std::optional<int> CompareVersions(std::string_view a, std::string_view b) {
    if (!IsVersionText(a) || !IsVersionText(b)) return std::nullopt;
    const auto pa = splitVersion(a);
    const auto pb = splitVersion(b);
    for (size_t i = 0; i < std::max(pa.size(), pb.size()); ++i) {
        const std::string_view x = i < pa.size() ? pa[i] : std::string_view("0");
        const std::string_view y = i < pb.size() ? pb[i] : std::string_view("0");
        if (const int c = compareNumbers(x, y); c != 0) return c;
    }
    return 0;
}

PolicyAction DecidePolicy(const CheckInPolicy& policy, std::string_view clientVersion) {
    if (!policy.refuseBelow.empty()) {
        const auto c = CompareVersions(clientVersion, policy.refuseBelow);
        if (!c || *c < 0) return PolicyAction::Refuse;
    }
    return policy.message.empty() ? PolicyAction::Run : PolicyAction::Message;
}

std::unique_ptr<TVArr> CheckInReplyRecord(const CheckInPolicy& policy,
                                          std::string_view clientVersion) {
    auto record = std::make_unique<TVArr>();
    switch (DecidePolicy(policy, clientVersion)) {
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

std::string PackReply(TVArr& record, std::string_view frameName) {
    const std::string tokens = TVSerialize().Serialize(record, "a");
    std::string out(frameName);
    out += ":Begin";
    out += DeflateBytes(XorScramble(tokens, kResourceKey));
    out += frameName;
    out += ":End";
    return out;
}

std::optional<std::vector<std::pair<std::string, std::string>>> DecodeForm(std::string_view body) {
    std::vector<std::pair<std::string, std::string>> fields;
    size_t start = 0;
    while (start <= body.size()) {
        size_t amp = body.find('&', start);
        if (amp == std::string_view::npos) amp = body.size();
        const std::string_view pair = body.substr(start, amp - start);
        if (!pair.empty()) {
            const size_t eq = pair.find('=');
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
    if (record->ChildCount() != 0 || serializer.Serialize(*record, "a") != *tokens) {
        result.error = "record does not read back to the bytes sent";
        return result;
    }
    bool seen[4] = {false, false, false, false};
    const char* required[4] = {"name", "email", "comment", "ver"};
    for (int i = 0; i < record->ValueCount(); ++i) {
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
    result.entry.name = record->GetValue("name");
    result.entry.email = record->GetValue("email");
    result.entry.comment = record->GetValue("comment");
    result.entry.version = record->GetValue("ver");
    result.ok = true;
    return result;
}

ParseMessageCatcher::ParseMessageCatcher() : m_previous(platform::CurrentMessageBoxHandler()) {
    platform::SetMessageBoxHandler(this);
}

ParseMessageCatcher::~ParseMessageCatcher() {
    platform::SetMessageBoxHandler(m_previous);
}

platform::MsgResult ParseMessageCatcher::show(const platform::MessageBoxRequest& request) {
    if (t_parseMessages) {
        t_parseMessages->push_back(request.text);
        return request.defaultAnswer;
    }
    return m_previous->show(request);
}

std::string UtcNowText() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buf;
}

}  // namespace aerolune::service

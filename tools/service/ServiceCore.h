// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The web service's core, without the HTTP server: the check-in policy and
// its reply records, the reply packing the program decodes (frame, zlib,
// resource-key XOR, record tokens), form decoding, and the feedback record
// parser that tells a malformed record from a good one.
//
// Pure functions, safe on any thread, except that ParseFeedbackForm reads
// record parse messages through ParseMessageCatcher (see below).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/TVArrUnit.h"
#include "platform/messagebox/TVMessageBox.h"

namespace aerolune::service {

inline constexpr const char* kInitPath = "/aerolune/e/init.php";
inline constexpr const char* kCommentPath = "/aerolune/e/comment.php";
inline constexpr const char* kReplyFrameName = "Aerolune";
inline constexpr size_t kMaxRequestBytes = 64 * 1024;

// Compares dotted version texts part by part as numbers ("1.103" > "1.20",
// "1.5" == "1.5.0" == "01.5"). Nothing when either text is not a version
// (empty, an empty part, or a part with other than digits).
std::optional<int> CompareVersions(std::string_view a, std::string_view b);
bool IsVersionText(std::string_view text);

struct CheckInPolicy {
    std::string refuseBelow;    // refuse versions below this one (none when empty)
    std::string refuseMessage;  // shown after "Error!" by a refused program
    std::string message;        // shown by every program let run (none when empty)
};

// The policy from texts in UTF-8 (the command line, a policy file): the two
// texts become CP1251, the code page of the record format. Nothing, with the
// reason in error, when refuseBelow is no version, a refusal text has no
// bound, or a text is not UTF-8 or holds a character CP1251 cannot hold.
std::optional<CheckInPolicy> PolicyFromUtf8(const std::string& refuseBelow,
                                            const std::string& refuseMessage,
                                            const std::string& message, std::string& error);

inline constexpr size_t kMaxPolicyBytes = 64 * 1024;

// Reads a policy file: lines "key = value" with the keys message,
// refuse-below and refuse-message (UTF-8), optionally under a [policy]
// section; blank lines and lines starting with # or ; are skipped. Nothing,
// with the reason in error (control characters replaced), for an unreadable
// file, one that is no regular file (a FIFO, a device, a folder: never waited
// for) or is larger than kMaxPolicyBytes, an unknown key or section, a line
// that is no "key = value", or a policy PolicyFromUtf8 refuses.
std::optional<CheckInPolicy> ReadPolicyFile(const std::string& path, std::string& error);

enum class PolicyAction { Run, Message, Refuse };

// Versions below refuseBelow, and texts that are no version at all when a
// bound is set, are refused; otherwise a message when there is one.
PolicyAction DecidePolicy(const CheckInPolicy& policy, std::string_view clientVersion);

// The check-in reply record for the action: always at least the two flags,
// so that the program never reads an empty record as "no record".
std::unique_ptr<TVArr> CheckInReplyRecord(const CheckInPolicy& policy, PolicyAction action);
std::unique_ptr<TVArr> CheckInReplyRecord(const CheckInPolicy& policy,
                                          std::string_view clientVersion);

// frame + zlib(XOR(tokens, resource key)) + frame end: what the program unpacks.
std::string PackReply(TVArr& record, std::string_view frameName = kReplyFrameName);

// Decodes an application/x-www-form-urlencoded body ("+" is a space, %XX a
// byte). Nothing when an escape is broken.
std::optional<std::vector<std::pair<std::string, std::string>>> DecodeForm(std::string_view body);

// One stored feedback.
struct FeedbackEntry {
    long long id = 0;
    std::string name;
    std::string email;
    std::string comment;
    std::string version;
    std::string received;  // UTC, "YYYY-MM-DDTHH:MM:SSZ"
    std::string remote;    // the sender's address
};

struct ParsedFeedback {
    bool ok = false;
    std::string error;  // why the request is malformed
    FeedbackEntry entry;
};

// Reads the one "comment" field of a feedback form and its record. Malformed:
// a broken form, no or several "comment" fields, a record that shows parse
// messages, holds no record, does not read back to the same tokens (cut short,
// trailing bytes), or lacks one of name, email, comment, ver.
ParsedFeedback ParseFeedbackForm(std::string_view body);

// Record parse messages ("fuck!") are message boxes of the record reader. In
// the service they must never be shown: while installed, this handler collects
// them for the parsing thread (inside ParseFeedbackForm) and hands every other
// box to the handler that was current when it was installed.
class ParseMessageCatcher final : public platform::MessageBoxHandler {
  public:
    ParseMessageCatcher();            // installs itself
    ~ParseMessageCatcher() override;  // restores the previous handler
    ParseMessageCatcher(const ParseMessageCatcher&) = delete;
    ParseMessageCatcher& operator=(const ParseMessageCatcher&) = delete;

    platform::MsgResult show(const platform::MessageBoxRequest& request) override;

  private:
    platform::MessageBoxHandler* m_previous;
};

// The current UTC time as "YYYY-MM-DDTHH:MM:SSZ".
std::string UtcNowText();

}  // namespace aerolune::service

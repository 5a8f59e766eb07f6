// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/checkin/FeedbackPost.h"

#include "core/SettingsKeys.h"
#include "data/TVSerializeUnit.h"

namespace aerolune {

// Prepares a feedback message for the web service and reports how the post went. The two text
// helpers both give CR LF line ends, one from a single memo string and one from separate lines.
// The message and the program version are then serialized into one form field, and the resulting
// request carries all that posting needs, so the configuration store is not read after the request
// is built.
std::string CommentText(std::string_view memoText) {
    std::string out;
    out.reserve(memoText.size() + memoText.size() / 16);
    for (size_t i = 0; i < memoText.size(); ++i) {
        const char c = memoText[i];
        if (c == '\r') {
            // Takes CR LF as one line end: without the skip, "a\r\nb" would come out with two. The
            // bound check covers a CR that is the last character.
            if (i + 1 < memoText.size() && memoText[i + 1] == '\n') ++i;
            out += "\r\n";
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

std::string JoinCommentLines(const std::vector<std::string>& lines) {
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i) out += "\r\n";
        out += lines[i];
    }
    return out;
}

std::string FeedbackRecordText(const FeedbackMessage& message, std::string_view ver) {
    TVArr record;
    record.SetValue(kFeedbackName, message.name);
    record.SetValue(kFeedbackEmail, message.email);
    record.SetValue(kFeedbackComment, message.comment);
    record.SetValue(kFeedbackVer, ver);
    return TVSerialize().Serialize(record, "a");
}

FeedbackRequest MakeFeedbackRequest(const FeedbackMessage& message, TVArr& config) {
    FeedbackRequest request;
    request.url = config.GetValue(keys::kScriptPath) + kFeedbackScript;
    request.fields.push_back(std::string(kFeedbackField) + "=" +
                             FeedbackRecordText(message, config.GetValue(keys::kVer)));
    return request;
}

FeedbackResult PostFeedback(const FeedbackRequest& request, int readTimeoutMs, int deadlineMs) {
    FeedbackResult result;
    try {
        TVTransfer transfer;
        transfer.SetReadTimeout(readTimeoutMs);
        transfer.SetDeadline(deadlineMs);
        transfer.SetMaxReplyBytes(kMaxServiceReplyBytes);
        result.sent = transfer.TryPost(request.url, request.fields, &result.error);
    } catch (const std::exception& e) {
        result.sent = false;
        result.error = e.what();
    }
    // Gives a failure a reason even when neither the transfer nor the exception supplied any text.
    if (!result.sent && result.error.empty()) result.error = "no reply from the service";
    return result;
}

}  // namespace aerolune

// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The feedback post: a record of name, e-mail, comment and version, serialized
// as tokens and posted as the one form field "comment" to scriptPath +
// "comment.php". The reply body is not examined; whether it arrived is.
//
// Threads: MakeFeedbackRequest reads the configuration store and so runs on
// the main thread; PostFeedback touches no shared state and may run on a
// worker thread, so that the dialog stays responsive while it waits.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/TVArrUnit.h"
#include "data/TVTransferUnit.h"

namespace aerolune {

inline constexpr const char* kFeedbackScript = "comment.php";
inline constexpr const char* kFeedbackField = "comment";

// Texts of the feedback dialog, used exactly.
inline constexpr const char* kLeaveFeedbackButtonText = "Leave Your Feedback";
inline constexpr const char* kFeedbackCaption = "Leave Feedback";
inline constexpr const char* kFeedbackNameLabel = "Your Name :";
inline constexpr const char* kFeedbackEmailLabel = "Your Email :";
inline constexpr const char* kFeedbackCommentLabel = "Comment :";
inline constexpr const char* kFeedbackSendButton = "Send Feedback";
inline constexpr const char* kFeedbackCancelButton = "Cancel";
inline constexpr const char* kFeedbackSentMessage = "Message sent, Thank You For Feedback!";
// Shown when the message did not reach the service; the dialog then stays
// open with its text, so nothing typed is lost.
inline constexpr const char* kFeedbackFailedMessage =
    "Your message could not be sent. Please check your Internet Connection and try again.";

// Keys of the feedback record, in the order they are stored.
inline constexpr const char* kFeedbackName = "name";
inline constexpr const char* kFeedbackEmail = "email";
inline constexpr const char* kFeedbackComment = "comment";
inline constexpr const char* kFeedbackVer = "ver";

struct FeedbackMessage {
    std::string name;
    std::string email;
    std::string comment;  // lines joined with CR LF (see CommentText)
};

// The memo text with every line end (LF, CR LF or CR) as CR LF.
std::string CommentText(std::string_view memoText);
// Lines joined with CR LF, without a line end after the last one.
std::string JoinCommentLines(const std::vector<std::string>& lines);

// The record's tokens: name, email, comment, ver, in that order.
std::string FeedbackRecordText(const FeedbackMessage& message, std::string_view ver);

struct FeedbackRequest {
    std::string url;                  // scriptPath + "comment.php"
    std::vector<std::string> fields;  // the one line "comment=<tokens>"
};

// Builds the request from the store's "scriptPath" and "ver". Main thread.
FeedbackRequest MakeFeedbackRequest(const FeedbackMessage& message, TVArr& config);

struct FeedbackResult {
    bool sent = false;  // the service answered with a 2xx status
    std::string error;  // the transfer's reason when not sent
};

// Posts the request. Never throws. Any thread. The exchange ends after
// deadlineMs in all; a reply body past kMaxServiceReplyBytes is not taken.
FeedbackResult PostFeedback(const FeedbackRequest& request,
                            int readTimeoutMs = kTransferReadTimeoutMs,
                            int deadlineMs = kTransferDeadlineMs);

}  // namespace aerolune

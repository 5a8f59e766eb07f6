// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// TVTransfer: fetches bytes into one working buffer, Data, and decodes them
// there in place: Unframe (strip "<name>:Begin" ... "<name>:End"), Inflate
// (zlib, RFC 1950), Unscramble (repeating-key XOR).
//
// Bytes come from an HTTP GET or form POST (libcurl, user agent of the old
// client, a read time-out of 7000 ms: a transfer that receives nothing for
// that long is given up; and a deadline of 15 s for the whole exchange) or
// from a resource embedded in the program. Inflate stops at 16 MiB.
// Get/Post block the calling thread. One object per caller; not shared.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace aerolune {

// Get failed (connection, time-out, HTTP status).
class TVTransferError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Inflate met bytes that are not a zlib stream.
class TVInflateError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Inflate would have produced more than its cap: a damaged or hostile stream.
class TVInflateLimitError : public TVInflateError {
  public:
    using TVInflateError::TVInflateError;
};

inline constexpr const char* kTransferUserAgent =
    "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1; SV1)";
inline constexpr int kTransferReadTimeoutMs = 7000;
// The whole exchange (connecting, sending, every byte of the reply) ends after
// this long, however steadily bytes trickle in.
inline constexpr int kTransferDeadlineMs = 15000;
// Replies of the web service (check-in, feedback) are small records.
inline constexpr size_t kMaxServiceReplyBytes = 1024 * 1024;
// No decoded reply or resource is anywhere near this; more is a zlib bomb.
inline constexpr size_t kMaxInflatedBytes = 16 * 1024 * 1024;

class TVTransfer {
  public:
    TVTransfer();
    ~TVTransfer();
    TVTransfer(const TVTransfer&) = delete;
    TVTransfer& operator=(const TVTransfer&) = delete;

    std::string Data;

    void SetReadTimeout(int milliseconds) { m_readTimeoutMs = milliseconds; }
    int ReadTimeout() const { return m_readTimeoutMs; }
    // Keep at most this many bytes of a reply body (0, the default: all). A
    // reply that reaches the limit ends there and counts as received: callers
    // that expect a small document (a playlist) are not held by an endless one.
    void SetMaxBodyBytes(size_t bytes) { m_maxBodyBytes = bytes; }
    // A reply body longer than this (0, the default: no cap) fails the
    // exchange instead ("Reply too large"): callers that expect a small
    // record must not take a cut one, nor hold an endless one in memory.
    void SetMaxReplyBytes(size_t bytes) { m_maxReplyBytes = bytes; }
    // The overall deadline of one exchange in milliseconds (0: none).
    void SetDeadline(int milliseconds) { m_deadlineMs = milliseconds; }
    // Inflate gives up (TVInflateLimitError) beyond this many bytes.
    void SetMaxInflatedBytes(size_t bytes) { m_maxInflatedBytes = bytes; }

    // Data := the bytes of the embedded resource; throws ResourceNotFoundError.
    std::string LoadResource(std::string_view name);
    // Data := the body of a GET; throws TVTransferError.
    std::string Get(const std::string& url);
    // Posts the "name=value" fields as a form; on success Data := the reply
    // body. Never throws: on any failure Data keeps its content.
    std::string Post(const std::string& url, const std::vector<std::string>& fields);
    // Like Post but tells whether a reply arrived (2xx status), for callers
    // that must not report a failure as success.
    bool TryPost(const std::string& url, const std::vector<std::string>& fields,
                 std::string* error = nullptr);

    bool Unframe(std::string_view beginName, std::string_view endName);
    // Throws TVInflateError (TVInflateLimitError past the cap); a stream cut
    // short keeps what was inflated.
    void Inflate();
    std::string Unscramble(std::string_view key);

    // The form body of the fields: values encoded, lines joined with "&".
    static std::string EncodeForm(const std::vector<std::string>& fields);

  private:
    bool perform(const std::string& url, const std::string* postBody, std::string& body,
                 std::string& error);

    void* m_curl = nullptr;
    int m_readTimeoutMs = kTransferReadTimeoutMs;
    size_t m_maxBodyBytes = 0;
    size_t m_maxReplyBytes = 0;
    int m_deadlineMs = kTransferDeadlineMs;
    size_t m_maxInflatedBytes = kMaxInflatedBytes;
};

// Repeating-key XOR over the whole text (its own inverse). An empty key
// leaves the text as it is.
std::string XorScramble(std::string_view text, std::string_view key);

// zlib helpers shared with the packer and the web service.
// Throws TVInflateError, and TVInflateLimitError when the output would pass maxBytes.
std::string InflateBytes(std::string_view packed, size_t maxBytes = kMaxInflatedBytes);
std::string DeflateBytes(std::string_view plain);

}  // namespace aerolune

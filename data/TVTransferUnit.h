// TVTransfer: fetches bytes into one working buffer, Data, and decodes them
// there in place: Unframe (strip "<name>:Begin" ... "<name>:End"), Inflate
// (zlib, RFC 1950), Unscramble (repeating-key XOR).
//
// Bytes come from an HTTP GET or form POST (libcurl, user agent of the old
// client, a read time-out of 7000 ms: a transfer that receives nothing for
// that long is given up) or from a resource embedded in the program.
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

inline constexpr const char* kTransferUserAgent =
    "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1; SV1)";
inline constexpr int kTransferReadTimeoutMs = 7000;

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
    // Throws TVInflateError; a stream cut short keeps what was inflated.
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
};

// Repeating-key XOR over the whole text (its own inverse). An empty key
// leaves the text as it is.
std::string XorScramble(std::string_view text, std::string_view key);

// zlib helpers shared with the packer and the web service.
std::string InflateBytes(std::string_view packed);  // throws TVInflateError
std::string DeflateBytes(std::string_view plain);

}  // namespace aerolune

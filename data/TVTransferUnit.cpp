// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/TVTransferUnit.h"

#include <curl/curl.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <mutex>

#include "data/TVHttpOptions.h"
#include "data/TVInflate.h"
#include "platform/resources/TVResources.h"

namespace aerolune {

namespace {

// Fetches bytes by HTTP or from a resource into Data and decodes them there. Get and TryPost go
// through perform, which gathers the reply in a separate string; it is moved into Data only on
// success, so a failed exchange leaves Data as it was. The curl handle is kept from one exchange
// to the next, but its options are set afresh each time. The callbacks share their state with
// perform through two structs on its stack.
struct Progress {
    std::chrono::steady_clock::time_point lastActivity;
    curl_off_t lastBytes = 0;
    int timeoutMs = 0;
    bool timedOut = false;
};

// Two different bounds on a body: reaching limit cuts it and counts as success, while passing cap
// fails the exchange. The flags tell perform which of them ended the transfer, as curl reports a
// write error for both.
struct BodySink {
    std::string* body = nullptr;
    size_t limit = 0;  // 0: no limit
    bool full = false;
    size_t cap = 0;  // 0: no cap
    bool tooLarge = false;
};

// Keeps at most the sink's limit; reaching it ends the transfer (curl sees a
// short write), which perform() reports as success with what was kept. A body
// past the cap ends the transfer as a failure.
size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<BodySink*>(user);
    const size_t n = size * count;
    // The cap is tested before the limit, so it wins when one piece would meet both. A body of
    // exactly cap bytes is accepted.
    if (sink->cap && sink->body->size() + n > sink->cap) {
        sink->tooLarge = true;
        return 0;
    }
    // With a limit of 100 and 90 bytes held, a piece of 20 adds its first 10 and ends the
    // transfer. A piece that fills the limit exactly ends it too.
    if (sink->limit && sink->body->size() + n >= sink->limit) {
        sink->body->append(data, sink->limit - sink->body->size());
        sink->full = true;
        return 0;
    }
    sink->body->append(data, n);
    return n;
}

// Gives up when no byte has arrived for the read time-out (connecting included).
int onProgress(void* user, curl_off_t, curl_off_t downloaded, curl_off_t, curl_off_t uploaded) {
    auto* p = static_cast<Progress*>(user);
    const auto now = std::chrono::steady_clock::now();
    // Bytes sent count as activity as well, so a slow upload is not taken for a silent server.
    if (downloaded + uploaded != p->lastBytes) {
        p->lastBytes = downloaded + uploaded;
        p->lastActivity = now;
        return 0;
    }
    if (now - p->lastActivity > std::chrono::milliseconds(p->timeoutMs)) {
        p->timedOut = true;
        return 1;
    }
    return 0;
}

// Letters and digits of ASCII only; "-", "_" and "." are percent-encoded like other bytes.
bool isFormSafe(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

// The HTTP client is made on the first exchange: objects that only decode
// (resources, replies read from files) never need it.
TVTransfer::TVTransfer() = default;

TVTransfer::~TVTransfer() {
    if (m_curl) curl_easy_cleanup(static_cast<CURL*>(m_curl));
}

std::string TVTransfer::LoadResource(std::string_view name) {
    Data = std::string(platform::FindResourceData(name));
    return Data;
}

bool TVTransfer::perform(const std::string& url, const std::string* postBody, std::string& body,
                         std::string& error) {
    if (!m_curl) {
        InitCurlOnce();
        m_curl = curl_easy_init();
    }
    CURL* c = static_cast<CURL*>(m_curl);
    if (!c) {
        error = "HTTP client unavailable";
        return false;
    }
    // Clears the options of the previous exchange, among them pointers to locals of a perform call
    // that has returned and a deadline that SetHttpBasics would not overwrite when the new one is
    // 0. Open connections survive the reset and can be reused.
    curl_easy_reset(c);
    Progress progress;
    // The silence is measured from here, before connecting, so a connection that never comes up
    // runs into the read time-out too.
    progress.lastActivity = std::chrono::steady_clock::now();
    progress.timeoutMs = m_readTimeoutMs;
    // Starts empty so that the error choice below can tell whether curl left a message; if not,
    // the general text for the code is used.
    char errbuf[CURL_ERROR_SIZE] = {0};
    SetHttpBasics(c, url, kTransferUserAgent, 5L, errbuf, m_deadlineMs);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, onBody);
    BodySink sink{&body, m_maxBodyBytes, false, m_maxReplyBytes, false};
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &progress);
    // A reply that announces a body past the cap is refused before it is read.
    if (m_maxReplyBytes)
        curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(m_maxReplyBytes));
    struct curl_slist* headers = nullptr;
    if (postBody) {
        headers = curl_slist_append(headers, "Content-Type: application/x-www-form-urlencoded");
        curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers);
        // curl keeps only the pointer, so the form must live until the transfer is over. The size
        // is given separately, so a zero byte would not cut the body.
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, postBody->data());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postBody->size()));
    }
    CURLcode rc = curl_easy_perform(c);
    // The handle outlives the list, so it must let go of it before the list is freed.
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, nullptr);
    curl_slist_free_all(headers);
    // A write error is a success only when onBody stopped at the limit.
    if (rc == CURLE_OK || (rc == CURLE_WRITE_ERROR && sink.full)) return true;
    // The flags are looked at along with curl's code because a stop by a callback reaches curl as
    // a mere abort or write error, which would hide the real cause.
    if (progress.timedOut)
        error = "Read timed out";
    else if (rc == CURLE_OPERATION_TIMEDOUT)
        error = "Exchange timed out";
    else if (sink.tooLarge || rc == CURLE_FILESIZE_EXCEEDED)
        error = "Reply too large";
    else
        error = errbuf[0] ? errbuf : curl_easy_strerror(rc);
    return false;
}

std::string TVTransfer::Get(const std::string& url) {
    std::string body, error;
    if (!perform(url, nullptr, body, error)) throw TVTransferError(error);
    Data = std::move(body);
    return Data;
}

std::string TVTransfer::EncodeForm(const std::vector<std::string>& fields) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i) out += '&';
        const std::string& line = fields[i];
        // The first "=" ends the name, which is copied unencoded; later ones belong to the value.
        // "q=a b=c" becomes "q=a+b%3Dc".
        auto eq = line.find('=');
        if (eq == std::string::npos) {
            // A field without "=" goes in as it stands, with nothing encoded.
            out += line;
            continue;
        }
        out.append(line, 0, eq + 1);
        for (size_t j = eq + 1; j < line.size(); ++j) {
            auto c = static_cast<unsigned char>(line[j]);
            if (isFormSafe(c)) {
                out += static_cast<char>(c);
            } else if (c == ' ') {
                out += '+';
            } else {
                out += '%';
                // The high half of the byte, then the low: "&" is 0x26 and gives "%26". c is
                // unsigned, so bytes from 0x80 up still index within the table.
                out += hex[c >> 4];
                out += hex[c & 15];
            }
        }
    }
    return out;
}

bool TVTransfer::TryPost(const std::string& url, const std::vector<std::string>& fields,
                         std::string* error) {
    const std::string form = EncodeForm(fields);
    std::string body, err;
    if (!perform(url, &form, body, err)) {
        if (error) *error = err;
        return false;
    }
    Data = std::move(body);
    return true;
}

std::string TVTransfer::Post(const std::string& url, const std::vector<std::string>& fields) {
    // The result is dropped, so after a failure the caller gets the earlier Data back; TryPost
    // tells the two apart.
    TryPost(url, fields);
    return Data;
}

// Both tags must match before Data is changed. With "x" for both names, "x:Beginabcx:End" has 15
// bytes, 12 of them tags, and leaves "abc".
bool TVTransfer::Unframe(std::string_view beginName, std::string_view endName) {
    const std::string open = std::string(beginName) + ":Begin";
    const std::string close = std::string(endName) + ":End";
    std::string_view d(Data);
    if (d.substr(0, open.size()) != open) return false;
    if (d.size() < close.size() || d.substr(d.size() - close.size()) != close) return false;
    // Tags that overlap in a short body leave no payload.
    const size_t tags = open.size() + close.size();
    // "x:Begin:End" passes both tests for the names "x" and "Begin", yet its tags add up to 16 of
    // 11 bytes; the comparison keeps the subtraction from wrapping. The payload is copied out
    // first because d still points into Data.
    Data = d.size() <= tags ? std::string() : std::string(d.substr(open.size(), d.size() - tags));
    return true;
}

std::string InflateBytes(std::string_view packed, size_t maxBytes) {
    // Decoded straight into the result: room for four times the packed size
    // to start with, doubled while the stream goes on.
    TVInflater inflater(packed, maxBytes);
    std::string out;
    size_t used = 0;
    // The buffer may grow to one byte past maxBytes, which gives Read the room to notice an
    // overrun. With maxBytes 5000 and 100 packed bytes it starts at 4096 and grows to 5001; at
    // that size Read either finishes or throws, so the loop ends.
    out.resize(std::min(std::max(packed.size() * 4, size_t(4096)), maxBytes + 1));
    for (;;) {
        used += inflater.Read(out.data() + used, out.size() - used);
        if (inflater.Done()) break;
        out.resize(std::min(out.size() * 2, maxBytes + 1));
    }
    out.resize(used);
    return out;
}

std::string DeflateBytes(std::string_view plain) {
    // size goes in as the room available and comes back as the bytes used, hence the second
    // resize.
    uLongf size = compressBound(static_cast<uLong>(plain.size()));
    std::string out(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                  reinterpret_cast<const Bytef*>(plain.data()), static_cast<uLong>(plain.size()),
                  Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("compression failed");
    out.resize(size);
    out.shrink_to_fit();  // the bound is far above the packed size of text
    return out;
}

void TVTransfer::Inflate() {
    // Data is assigned only after the whole stream is decoded, so it keeps the packed bytes when
    // this throws.
    Data = InflateBytes(Data, m_maxInflatedBytes);
}

std::string XorScramble(std::string_view text, std::string_view key) {
    std::string out(text);
    XorInPlace(out.data(), out.size(), key);
    return out;
}

std::string TVTransfer::Unscramble(std::string_view key) {
    // The key starts at byte 0 of Data, so Data must hold the text from its beginning. A second
    // call with the same key scrambles it again.
    XorInPlace(Data.data(), Data.size(), key);
    return Data;
}

}  // namespace aerolune

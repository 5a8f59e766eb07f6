// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/curlload/CurlLoad.h"

#include <dlfcn.h>

#include <atomic>
#include <cstdarg>
#include <cstdlib>
#include <mutex>

// The functions are defined here, so the header's type-checking macros of the
// same names must stay out of the way.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

// Each forwarded function: return type, name, parameters, the arguments
// passed on, and the result when the library is not usable.
#define AEROLUNE_CURL_FUNCTIONS(X, V)                                                             \
    X(CURLcode, curl_global_init, (long flags), (flags), CURLE_FAILED_INIT)                       \
    X(CURL*, curl_easy_init, (void), (), nullptr)                                                 \
    X(CURLcode, curl_easy_perform, (CURL * handle), (handle), CURLE_FAILED_INIT)                  \
    V(curl_easy_cleanup, (CURL * handle), (handle))                                               \
    V(curl_easy_reset, (CURL * handle), (handle))                                                 \
    X(const char*, curl_easy_strerror, (CURLcode code), (code), "libcurl is not available")       \
    X(CURLM*, curl_multi_init, (void), (), nullptr)                                               \
    X(CURLMcode, curl_multi_add_handle, (CURLM * multi, CURL * handle), (multi, handle),          \
      CURLM_BAD_HANDLE)                                                                           \
    X(CURLMcode, curl_multi_remove_handle, (CURLM * multi, CURL * handle), (multi, handle),       \
      CURLM_BAD_HANDLE)                                                                           \
    X(CURLMcode, curl_multi_perform, (CURLM * multi, int* running), (multi, running),             \
      CURLM_BAD_HANDLE)                                                                           \
    X(CURLMcode, curl_multi_poll,                                                                 \
      (CURLM * multi, struct curl_waitfd * extra, unsigned int count, int timeoutMs, int* ready), \
      (multi, extra, count, timeoutMs, ready), CURLM_BAD_HANDLE)                                  \
    X(CURLMcode, curl_multi_wakeup, (CURLM * multi), (multi), CURLM_BAD_HANDLE)                   \
    X(CURLMsg*, curl_multi_info_read, (CURLM * multi, int* left), (multi, left), nullptr)         \
    X(CURLMcode, curl_multi_cleanup, (CURLM * multi), (multi), CURLM_BAD_HANDLE)                  \
    X(struct curl_slist*, curl_slist_append, (struct curl_slist * list, const char* text),        \
      (list, text), nullptr)                                                                      \
    V(curl_slist_free_all, (struct curl_slist * list), (list))

namespace {

// Every curl function defined here first asks for a table of function pointers, which the first
// such call fills by opening the library and looking up each name, and then forwards its arguments
// through the matching pointer or returns a fixed failure value. One macro list is expanded into
// the pointer slots, the lookups, the completeness check and the exported definitions, so those
// stay in step; the variadic option setter is written out by hand at each of these places. The
// table, the error text and two atomic flags live in one shared object, and the status queries
// read the flags without starting a load.
struct Table {
#define AEROLUNE_CURL_SLOT(ret, name, params, args, ...) ret(*name) params = nullptr;
#define AEROLUNE_CURL_VOID_SLOT(name, params, args) void(*name) params = nullptr;
    AEROLUNE_CURL_FUNCTIONS(AEROLUNE_CURL_SLOT, AEROLUNE_CURL_VOID_SLOT)
#undef AEROLUNE_CURL_SLOT
#undef AEROLUNE_CURL_VOID_SLOT
    CURLcode (*curl_easy_setopt)(CURL*, CURLoption, ...) = nullptr;
};

struct Library {
    // Runs the load a single time: threads that arrive meanwhile wait for it, and a failed attempt
    // is final for the life of the process.
    std::once_flag once;
    Table table;
    std::string error;
    // Stored after the table is filled, while tried is stored after the error text is final. These
    // release stores pair with the acquire loads in the status queries, which read outside the
    // once block.
    std::atomic<bool> loaded{false};
    std::atomic<bool> tried{false};
};

// A function-local static is built on first use under the language's own lock, so a curl call made
// during another file's static initialization still finds a constructed object.
Library& library() {
    static Library lib;
    return lib;
}

// F is deduced from the slot, so the cast matches the pointer type declared in the table. A name
// that dlsym does not find leaves the slot null, which the completeness check later detects.
template <typename F>
void resolve(void* handle, F& slot, const char* name) {
    slot = reinterpret_cast<F>(dlsym(handle, name));
}

// Opens the library once; the table stays empty when it cannot be opened or
// lacks a function.
const Table& table() {
    Library& lib = library();
    std::call_once(lib.once, [&lib] {
        const std::string name = aerolune::platform::curlload::LibraryName();
        // RTLD_NOW binds undefined symbols at once, so a broken dependency fails here rather than
        // in the middle of a later call. RTLD_LOCAL keeps the library's symbols from being offered
        // to libraries loaded afterwards.
        void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            // dlerror clears its message when read and may return null, so it is called once and
            // has a fallback text.
            const char* why = dlerror();
            lib.error = why ? why : "cannot open " + name;
        } else {
            // The lookups go into a local table, so a library lacking even one function leaves the
            // shared table wholly null and each forwarder takes its failure path.
            Table t;
#define AEROLUNE_CURL_RESOLVE(ret, name, ...) resolve(handle, t.name, #name);
#define AEROLUNE_CURL_VOID_RESOLVE(name, ...) resolve(handle, t.name, #name);
            AEROLUNE_CURL_FUNCTIONS(AEROLUNE_CURL_RESOLVE, AEROLUNE_CURL_VOID_RESOLVE)
#undef AEROLUNE_CURL_RESOLVE
#undef AEROLUNE_CURL_VOID_RESOLVE
            resolve(handle, t.curl_easy_setopt, "curl_easy_setopt");
            bool complete = t.curl_easy_setopt != nullptr;
#define AEROLUNE_CURL_CHECK(ret, name, ...) complete = complete && t.name;
#define AEROLUNE_CURL_VOID_CHECK(name, ...) complete = complete && t.name;
            AEROLUNE_CURL_FUNCTIONS(AEROLUNE_CURL_CHECK, AEROLUNE_CURL_VOID_CHECK)
#undef AEROLUNE_CURL_CHECK
#undef AEROLUNE_CURL_VOID_CHECK
            if (complete) {
                lib.table = t;
                lib.loaded.store(true, std::memory_order_release);
            } else {
                lib.error = name + " lacks a function this program calls";
                // The handle can be closed here because the pointers taken from it are dropped
                // with the local table. After success it stays open, since the shared table points
                // into the library.
                dlclose(handle);
            }
        }
        // Set last and on both outcomes, so a reader that sees it true also sees the final error
        // text and loaded flag.
        lib.tried.store(true, std::memory_order_release);
    });
    return lib.table;
}

}  // namespace

namespace aerolune::platform::curlload {

std::string LibraryName() {
    const char* overridden = std::getenv("AEROLUNE_LIBCURL");
    // A variable that is set but empty counts as unset. A value containing a slash is opened as a
    // path; one without goes through the linker's search.
    return overridden && *overridden ? overridden : "libcurl.so.4";
}

bool IsLoaded() {
    return library().loaded.load(std::memory_order_acquire);
}

std::string LoadError() {
    Library& lib = library();
    // The tried flag must be tested before the error is touched: until it is true, the loading
    // thread may still be writing that string.
    if (!lib.tried.load(std::memory_order_acquire) || IsLoaded()) return {};
    return lib.error;
}

}  // namespace aerolune::platform::curlload

extern "C" {

// For example, curl_multi_wakeup(multi) becomes a call through t.curl_multi_wakeup with the same
// argument, or returns CURLM_BAD_HANDLE when that slot is null.
#define AEROLUNE_CURL_DEFINE(ret, name, params, args, failure) \
    ret name params {                                          \
        const Table& t = table();                              \
        return t.name ? t.name args : failure;                 \
    }
// With no result to carry a failure, these calls do nothing when the library is unusable.
#define AEROLUNE_CURL_VOID_DEFINE(name, params, args) \
    void name params {                                \
        const Table& t = table();                     \
        if (t.name) t.name args;                      \
    }
AEROLUNE_CURL_FUNCTIONS(AEROLUNE_CURL_DEFINE, AEROLUNE_CURL_VOID_DEFINE)
#undef AEROLUNE_CURL_DEFINE
#undef AEROLUNE_CURL_VOID_DEFINE

// The one variadic call: its value's type follows from the option's range,
// as libcurl reads it (long, object or function pointer, curl_off_t, blob).
CURLcode curl_easy_setopt(CURL* handle, CURLoption option, ...) {
    const Table& t = table();
    // Returns before va_start, so this path needs no va_end.
    if (!t.curl_easy_setopt) return CURLE_FAILED_INIT;
    va_list values;
    va_start(values, option);
    CURLcode result;
    // C++ cannot pass an unknown variadic argument on, so it must be read with its exact type. The
    // limits are tested in ascending order, each branch taking what the ones before left:
    // CURLOPT_URL, 10002, is not below 10000 but is below 20000, so it is read as an object
    // pointer.
    if (option < CURLOPTTYPE_OBJECTPOINT) {
        result = t.curl_easy_setopt(handle, option, va_arg(values, long));
    } else if (option < CURLOPTTYPE_FUNCTIONPOINT) {
        result = t.curl_easy_setopt(handle, option, va_arg(values, void*));
    } else if (option < CURLOPTTYPE_OFF_T) {
        using Function = void (*)(void);
        result = t.curl_easy_setopt(handle, option, va_arg(values, Function));
    } else if (option < CURLOPTTYPE_BLOB) {
        result = t.curl_easy_setopt(handle, option, va_arg(values, curl_off_t));
    } else {
        result = t.curl_easy_setopt(handle, option, va_arg(values, void*));
    }
    va_end(values);
    return result;
}

}  // extern "C"

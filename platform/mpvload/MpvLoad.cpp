// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/mpvload/MpvLoad.h"

#include <dlfcn.h>
#include <mpv/client.h>
#include <mpv/render.h>
#include <mpv/render_gl.h>
#include <mpv/stream_cb.h>

#include <atomic>
#include <cstdlib>
#include <mutex>

// Every function of the client API: return type, name, parameters, the
// argument list passed on, and the result when the library is not usable.
#define AEROLUNE_MPV_FUNCTIONS(X, V)                                                               \
    X(const char*, mpv_error_string, (int error), (error), "libmpv is not available")              \
    V(mpv_free, (void* data), (data))                                                              \
    X(const char*, mpv_client_name, (mpv_handle * ctx), (ctx), "")                                 \
    X(int64_t, mpv_client_id, (mpv_handle * ctx), (ctx), 0)                                        \
    X(mpv_handle*, mpv_create, (void), (), nullptr)                                                \
    X(int, mpv_initialize, (mpv_handle * ctx), (ctx), MPV_ERROR_UNINITIALIZED)                     \
    V(mpv_destroy, (mpv_handle * ctx), (ctx))                                                      \
    V(mpv_terminate_destroy, (mpv_handle * ctx), (ctx))                                            \
    X(mpv_handle*, mpv_create_client, (mpv_handle * ctx, const char* name), (ctx, name), nullptr)  \
    X(mpv_handle*, mpv_create_weak_client, (mpv_handle * ctx, const char* name), (ctx, name),      \
      nullptr)                                                                                     \
    X(int, mpv_load_config_file, (mpv_handle * ctx, const char* filename), (ctx, filename),        \
      MPV_ERROR_UNINITIALIZED)                                                                     \
    X(int64_t, mpv_get_time_us, (mpv_handle * ctx), (ctx), 0)                                      \
    V(mpv_free_node_contents, (mpv_node * node), (node))                                           \
    X(int, mpv_set_option, (mpv_handle * ctx, const char* name, mpv_format format, void* data),    \
      (ctx, name, format, data), MPV_ERROR_UNINITIALIZED)                                          \
    X(int, mpv_set_option_string, (mpv_handle * ctx, const char* name, const char* data),          \
      (ctx, name, data), MPV_ERROR_UNINITIALIZED)                                                  \
    X(int, mpv_command, (mpv_handle * ctx, const char** args), (ctx, args),                        \
      MPV_ERROR_UNINITIALIZED)                                                                     \
    X(int, mpv_command_node, (mpv_handle * ctx, mpv_node * args, mpv_node * result),               \
      (ctx, args, result), MPV_ERROR_UNINITIALIZED)                                                \
    X(int, mpv_command_ret, (mpv_handle * ctx, const char** args, mpv_node* result),               \
      (ctx, args, result), MPV_ERROR_UNINITIALIZED)                                                \
    X(int, mpv_command_string, (mpv_handle * ctx, const char* args), (ctx, args),                  \
      MPV_ERROR_UNINITIALIZED)                                                                     \
    X(int, mpv_command_async, (mpv_handle * ctx, uint64_t reply_userdata, const char** args),      \
      (ctx, reply_userdata, args), MPV_ERROR_UNINITIALIZED)                                        \
    X(int, mpv_command_node_async, (mpv_handle * ctx, uint64_t reply_userdata, mpv_node * args),   \
      (ctx, reply_userdata, args), MPV_ERROR_UNINITIALIZED)                                        \
    V(mpv_abort_async_command, (mpv_handle * ctx, uint64_t reply_userdata), (ctx, reply_userdata)) \
    X(int, mpv_set_property, (mpv_handle * ctx, const char* name, mpv_format format, void* data),  \
      (ctx, name, format, data), MPV_ERROR_UNINITIALIZED)                                          \
    X(int, mpv_set_property_string, (mpv_handle * ctx, const char* name, const char* data),        \
      (ctx, name, data), MPV_ERROR_UNINITIALIZED)                                                  \
    X(int, mpv_set_property_async,                                                                 \
      (mpv_handle * ctx, uint64_t reply_userdata, const char* name, mpv_format format,             \
       void* data),                                                                                \
      (ctx, reply_userdata, name, format, data), MPV_ERROR_UNINITIALIZED)                          \
    X(int, mpv_get_property, (mpv_handle * ctx, const char* name, mpv_format format, void* data),  \
      (ctx, name, format, data), MPV_ERROR_UNINITIALIZED)                                          \
    X(char*, mpv_get_property_string, (mpv_handle * ctx, const char* name), (ctx, name), nullptr)  \
    X(char*, mpv_get_property_osd_string, (mpv_handle * ctx, const char* name), (ctx, name),       \
      nullptr)                                                                                     \
    X(int, mpv_get_property_async,                                                                 \
      (mpv_handle * ctx, uint64_t reply_userdata, const char* name, mpv_format format),            \
      (ctx, reply_userdata, name, format), MPV_ERROR_UNINITIALIZED)                                \
    X(int, mpv_observe_property,                                                                   \
      (mpv_handle * mpv, uint64_t reply_userdata, const char* name, mpv_format format),            \
      (mpv, reply_userdata, name, format), MPV_ERROR_UNINITIALIZED)                                \
    X(int, mpv_unobserve_property, (mpv_handle * mpv, uint64_t registered_reply_userdata),         \
      (mpv, registered_reply_userdata), MPV_ERROR_UNINITIALIZED)                                   \
    X(const char*, mpv_event_name, (mpv_event_id event), (event), nullptr)                         \
    X(int, mpv_event_to_node, (mpv_node * dst, mpv_event * src), (dst, src),                       \
      MPV_ERROR_UNINITIALIZED)                                                                     \
    X(int, mpv_request_event, (mpv_handle * ctx, mpv_event_id event, int enable),                  \
      (ctx, event, enable), MPV_ERROR_UNINITIALIZED)                                               \
    X(int, mpv_request_log_messages, (mpv_handle * ctx, const char* min_level), (ctx, min_level),  \
      MPV_ERROR_UNINITIALIZED)                                                                     \
    X(mpv_event*, mpv_wait_event, (mpv_handle * ctx, double timeout), (ctx, timeout),              \
      &g_shutdownEvent)                                                                            \
    V(mpv_wakeup, (mpv_handle * ctx), (ctx))                                                       \
    V(mpv_set_wakeup_callback, (mpv_handle * ctx, void (*cb)(void* d), void* d), (ctx, cb, d))     \
    V(mpv_wait_async_requests, (mpv_handle * ctx), (ctx))                                          \
    X(int, mpv_hook_add,                                                                           \
      (mpv_handle * ctx, uint64_t reply_userdata, const char* name, int priority),                 \
      (ctx, reply_userdata, name, priority), MPV_ERROR_UNINITIALIZED)                              \
    X(int, mpv_hook_continue, (mpv_handle * ctx, uint64_t id), (ctx, id), MPV_ERROR_UNINITIALIZED) \
    X(int, mpv_get_wakeup_pipe, (mpv_handle * ctx), (ctx), -1)                                     \
    X(int, mpv_render_context_create,                                                              \
      (mpv_render_context * *res, mpv_handle * mpv, mpv_render_param * params),                    \
      (res, mpv, params), MPV_ERROR_UNSUPPORTED)                                                   \
    X(int, mpv_render_context_set_parameter, (mpv_render_context * ctx, mpv_render_param param),   \
      (ctx, param), MPV_ERROR_UNSUPPORTED)                                                         \
    X(int, mpv_render_context_get_info, (mpv_render_context * ctx, mpv_render_param param),        \
      (ctx, param), MPV_ERROR_UNSUPPORTED)                                                         \
    V(mpv_render_context_set_update_callback,                                                      \
      (mpv_render_context * ctx, mpv_render_update_fn callback, void* callback_ctx),               \
      (ctx, callback, callback_ctx))                                                               \
    X(uint64_t, mpv_render_context_update, (mpv_render_context * ctx), (ctx), 0)                   \
    X(int, mpv_render_context_render, (mpv_render_context * ctx, mpv_render_param * params),       \
      (ctx, params), MPV_ERROR_UNSUPPORTED)                                                        \
    V(mpv_render_context_report_swap, (mpv_render_context * ctx), (ctx))                           \
    V(mpv_render_context_free, (mpv_render_context * ctx), (ctx))                                  \
    X(int, mpv_stream_cb_add_ro,                                                                   \
      (mpv_handle * ctx, const char* protocol, void* user_data, mpv_stream_cb_open_ro_fn open_fn), \
      (ctx, protocol, user_data, open_fn), MPV_ERROR_UNINITIALIZED)

namespace {

// What mpv_wait_event() hands out without a library: "the player is gone".
mpv_event g_shutdownEvent{MPV_EVENT_SHUTDOWN, 0, 0, nullptr};

// The resolved entry points, one member per function.
struct Table {
// Turns a list entry into a null function pointer named after the function, so the entry for
// mpv_initialize becomes int(*mpv_initialize)(mpv_handle* ctx) = nullptr. The trailing dots
// swallow the failure result, which only the definitions further down need.
#define AEROLUNE_MPV_SLOT(ret, name, params, args, ...) ret(*name) params = nullptr;
// V entries carry no return type and no failure result, so they need a shape of their own.
#define AEROLUNE_MPV_VOID_SLOT(name, params, args) void(*name) params = nullptr;
    // A function added to the list gains its slot here, its lookup in table() and its exported
    // definition below, so the three cannot drift apart.
    AEROLUNE_MPV_FUNCTIONS(AEROLUNE_MPV_SLOT, AEROLUNE_MPV_VOID_SLOT)
#undef AEROLUNE_MPV_SLOT
#undef AEROLUNE_MPV_VOID_SLOT
    unsigned long (*mpv_client_api_version)(void) = nullptr;
};

// The result of the single open attempt. Everything is written inside the call_once in table();
// readers either pass through that call_once or first test one of the two atomics.
struct Library {
    // Also holds back threads that arrive during the first attempt until it has finished.
    std::once_flag once;
    // Stays null unless the library was accepted. It is not closed afterwards, because the
    // pointers in the table are valid only while the library is mapped.
    void* handle = nullptr;
    Table table;
    std::string error;
    // Lets IsLoaded() answer without entering call_once, and so without starting a load.
    std::atomic<bool> loaded{false};  // set last, once the table is complete
    // Set after loaded, so a thread that sees this flag also sees the final value of loaded.
    std::atomic<bool> tried{false};   // the attempt is over (error is final)
};

// A function-local static is constructed on first use, in a thread-safe way, so a libmpv call made
// while other globals are still being initialised finds it ready.
Library& library() {
    static Library lib;
    return lib;
}

// F is deduced from the slot, so the cast yields exactly the signature declared in the table. A
// symbol the library lacks comes back as null, and the wrapper for that function then gives its
// failure result.
template <typename F>
void resolve(void* handle, F& slot, const char* name) {
    slot = reinterpret_cast<F>(dlsym(handle, name));
}

// Opens the library once; the table stays empty when it cannot be opened.
const Table& table() {
    // Each forwarding wrapper comes through here. After the first attempt call_once amounts to a
    // quick check, and a failed attempt is not repeated: the lambda has returned normally, so the
    // flag counts as done.
    Library& lib = library();
    // Callers that waited here see all writes of the lambda, which is why the table can be read
    // without a lock afterwards. Nothing inside may call table() or EnsureLoaded(), as that would
    // wait on the very call in progress.
    std::call_once(lib.once, [&lib] {
        // Sets tried on each way out of the lambda, early returns included. It is declared first
        // and therefore destroyed last, when error, table and loaded already have their final
        // values.
        struct Done {
            std::atomic<bool>& flag;
            ~Done() { flag.store(true, std::memory_order_release); }
        } done{lib.tried};
        // Read once, so the error messages name the same file that was passed to dlopen.
        const std::string name = aerolune::platform::mpvload::LibraryName();
        // RTLD_LOCAL: the program's own definitions of these names stay the
        // ones the program calls; libmpv keeps binding to its own.
        void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
        // Leaving here keeps the table all null, and every wrapper falls back to its failure
        // result.
        if (!handle) {
            // dlerror() must be asked before any other dl call replaces its message, and it may
            // return null. The text is copied into a std::string because the buffer belongs to the
            // dynamic linker.
            const char* why = dlerror();
            lib.error = why ? why : ("cannot open " + name);
            return;
        }
        // Filled as a local first: if the library is rejected below, no pointer into the closed
        // library ever reaches lib.table.
        Table t;
// The name serves twice, as the member to fill and, through #name, as the symbol to look up. The
// remaining arguments of the entry are ignored.
#define AEROLUNE_MPV_RESOLVE(ret, name, ...) resolve(handle, t.name, #name);
#define AEROLUNE_MPV_VOID_RESOLVE(name, ...) resolve(handle, t.name, #name);
        // Yields one call per function, for example resolve(handle, t.mpv_free, "mpv_free"). A
        // missing symbol is not an error at this point.
        AEROLUNE_MPV_FUNCTIONS(AEROLUNE_MPV_RESOLVE, AEROLUNE_MPV_VOID_RESOLVE)
#undef AEROLUNE_MPV_RESOLVE
#undef AEROLUNE_MPV_VOID_RESOLVE
        resolve(handle, t.mpv_client_api_version, "mpv_client_api_version");
        // Only these two are mandatory. EnsureLoaded() takes a non-null mpv_create as the sign of
        // success, and the version function is called below without a null check. Any other
        // missing function fails on its own, in its wrapper.
        if (!t.mpv_create || !t.mpv_client_api_version) {
            lib.error = name + " is not a usable libmpv (mpv_create missing)";
            // The pointers collected in t dangle from here on; t is dropped with the return.
            dlclose(handle);
            return;
        }
        // The table has to be in place before loaded is set. The release store pairs with the
        // acquire load in IsLoaded(), so whoever reads true may rely on a complete table.
        lib.handle = handle;
        lib.table = t;
        lib.loaded.store(true, std::memory_order_release);
    });
    // The reference stays valid and its contents no longer change, since the table is written only
    // inside the call_once.
    return lib.table;
}

}  // namespace

namespace aerolune::platform::mpvload {

// The environment is read at each call, but the loader uses only the value found during its single
// attempt; a later change does not switch libraries.
std::string LibraryName() {
    const char* overridden = std::getenv("AEROLUNE_LIBMPV");
    // A variable that is set but empty counts as unset. The null test must come first, as getenv
    // returns null for an unknown name.
    return overridden && *overridden ? overridden : "libmpv.so.2";
}

// Looking at one pointer is enough, because a library without mpv_create is rejected before its
// table is stored. The call blocks while another thread is still opening the library.
bool EnsureLoaded() {
    return table().mpv_create != nullptr;
}

// Returns at once, so it can answer false while another thread is in the middle of loading.
bool IsLoaded() {
    return library().loaded.load(std::memory_order_acquire);
}

// Reads error without a lock, which works because the text is written before tried is released and
// not touched afterwards.
std::string LoadError() {
    Library& lib = library();
    // The order of the tests matters: once tried is seen as true, loaded is final. Tested the
    // other way round, a load finishing in between could pass for a failure.
    if (!lib.tried.load(std::memory_order_acquire) || IsLoaded()) return {};
    return lib.error;
}

}  // namespace aerolune::platform::mpvload

extern "C" {

// Kept out of the function list because the general wrapper would open the library, and this one
// must answer without doing so.
unsigned long mpv_client_api_version(void) {
    // Until the library is open, the version of the headers it was built
    // against: libmpv.so.2 speaks client API 2.x.
    if (!aerolune::platform::mpvload::IsLoaded()) return MPV_CLIENT_API_VERSION;
    // Reached only after a successful load, so this does not start one, and the pointer was
    // checked to be non-null before the table was accepted.
    return table().mpv_client_api_version();
}

// Defines the exported function itself. Without a usable pointer, mpv_initialize(ctx) returns
// MPV_ERROR_UNINITIALIZED and mpv_wait_event() returns the address of the shared shutdown event,
// so an event loop ends instead of spinning. The args entry brings its own parentheses, which
// makes "t.name args" a call.
#define AEROLUNE_MPV_DEFINE(ret, name, params, args, failure) \
    ret name params {                                         \
        const Table& t = table();                             \
        if (!t.name) return failure;                          \
        return t.name args;                                   \
    }
// There is no result to report a failure with, so the call is simply dropped when the pointer is
// null.
#define AEROLUNE_MPV_VOID_DEFINE(name, params, args) \
    void name params {                               \
        const Table& t = table();                    \
        if (t.name) t.name args;                     \
    }
// Expanded inside extern "C" so the symbols carry the plain names that callers of the mpv headers
// link against. An entry whose parameters differ from the header's declaration does not compile.
AEROLUNE_MPV_FUNCTIONS(AEROLUNE_MPV_DEFINE, AEROLUNE_MPV_VOID_DEFINE)
#undef AEROLUNE_MPV_DEFINE
#undef AEROLUNE_MPV_VOID_DEFINE

}  // extern "C"

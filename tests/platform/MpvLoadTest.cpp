// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// libmpv opened on first use: nothing is mapped until a call needs the
// library, the calls work once it is open, and a missing library gives the
// usual "cannot initialise" answers instead of a crash. Each test runs in its
// own process (the library is opened at most once per process).
#include <gtest/gtest.h>
#include <mpv/client.h>
#include <mpv/render.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/audio/TVAudioBackend.h"
#include "platform/mpvload/MpvLoad.h"
#include "tests/support/LoopbackPort.h"

namespace aerolune::platform {
namespace {

bool libmpvMapped() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find("libmpv.so") != std::string::npos) return true;
    return false;
}

TEST(MpvLoadTest, OpensTheLibraryOnTheFirstCallThatNeedsIt) {
    unsetenv("AEROLUNE_LIBMPV");
    ASSERT_FALSE(libmpvMapped());
    // A version check alone does not open it.
    EXPECT_EQ(mpv_client_api_version() >> 16, MPV_CLIENT_API_VERSION >> 16);
    EXPECT_FALSE(libmpvMapped());
    EXPECT_FALSE(mpvload::IsLoaded());

    mpv_handle* mpv = mpv_create();
    ASSERT_NE(mpv, nullptr) << mpvload::LoadError();
    EXPECT_TRUE(libmpvMapped());
    EXPECT_TRUE(mpvload::IsLoaded());
    EXPECT_EQ(mpv_set_option_string(mpv, "config", "no"), 0);
    EXPECT_EQ(mpv_set_option_string(mpv, "ao", "null"), 0);
    ASSERT_EQ(mpv_initialize(mpv), 0);
    char* version = mpv_get_property_string(mpv, "mpv-version");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(std::string(version).rfind("mpv ", 0), 0u) << version;
    mpv_free(version);
    EXPECT_STREQ(mpv_error_string(MPV_ERROR_PROPERTY_NOT_FOUND), "property not found");
    EXPECT_EQ(mpv_get_property_string(mpv, "no-such-property"), nullptr);
    EXPECT_EQ(mpv_client_api_version() >> 16, 2u);
    mpv_terminate_destroy(mpv);
    EXPECT_EQ(mpvload::LoadError(), "");
}

TEST(MpvLoadTest, AMissingLibraryFailsLikeAnUnusablePlayer) {
    setenv("AEROLUNE_LIBMPV", "/nonexistent/libmpv.so.2", 1);
    EXPECT_EQ(mpv_create(), nullptr);
    EXPECT_FALSE(mpvload::EnsureLoaded());
    EXPECT_FALSE(mpvload::IsLoaded());
    EXPECT_NE(mpvload::LoadError().find("/nonexistent/libmpv.so.2"), std::string::npos)
        << mpvload::LoadError();
    EXPECT_NE(mpv_error_string(MPV_ERROR_GENERIC), nullptr);
    mpv_render_context* render = nullptr;
    EXPECT_EQ(mpv_render_context_create(&render, nullptr, nullptr), MPV_ERROR_UNSUPPORTED);
    EXPECT_FALSE(libmpvMapped());

    // The audio layer on the default output reports the initialisation
    // error that the radio engine turns into "Can't initialize device".
    std::shared_ptr<AudioBackend> audio = CreateAudioBackend(AudioOutput{});
    EXPECT_FALSE(audio->Init(-1, 44100, 0));
    EXPECT_EQ(audio->ErrorGetCode(), kErrInit);

    // The null output needs no probe; the stream fails when its player is
    // set up, at once: the request already sent to a server that has not
    // answered is given up, not waited for.
    const test::LoopbackPort silent(test::LoopbackPort::Kind::Silent);
    std::shared_ptr<AudioBackend> null = CreateAudioBackend({AudioOutput::Kind::Null, {}});
    ASSERT_TRUE(null->Init(-1, 44100, 0));
    null->SetConfig(kConfigNetTimeout, 20000);
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(null->StreamCreateURL(silent.url(), 0, 0, nullptr), 0u);
    EXPECT_EQ(null->ErrorGetCode(), kErrInit);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
}

}  // namespace
}  // namespace aerolune::platform

// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// TVQT: the trailer page. It writes an idle page and, for each clip, a player
// page into the trailer tab's browser, stops the clip, and polls the player's
// status every 300 ms to report changes.
//
// The browser answers property reads later, through callbacks on the UI
// thread; one poll finishes before the next one starts. UI thread only.
#pragma once

#include <QElapsedTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QTimer;

namespace aerolune {
namespace platform {
class WebBrowserControl;
}

// Addresses written into the player page: where the trailer player control is
// installed from, and the page that tells how to get it.
inline constexpr const char* kTrailerPlayerCabinetUrl = "https://aerolune.app/trailers/player.cab";
inline constexpr const char* kTrailerPlayerDownloadUrl =
    "https://aerolune.app/trailers/player.html";
inline constexpr int kPluginPollMs = 300;

// The two pages, exactly as the program writes them.
std::string IdlePageText();
std::string PlayerPageText(const std::string& clipUrl);
// A text made safe inside a double-quoted HTML attribute value.
std::string HtmlAttributeEscape(const std::string& text);

class TVQT {
  public:
    TVQT();
    ~TVQT();
    TVQT(const TVQT&) = delete;
    TVQT& operator=(const TVQT&) = delete;

    platform::WebBrowserControl* Browser = nullptr;
    std::string Url;
    std::function<void()> OnPluginStatus;
    std::string PluginStatus;

    void SetBrowser(platform::WebBrowserControl* browser) { Browser = browser; }
    // Blank page, idle page, and the status poll from now on.
    void Prepare();
    // Writes the player page for Url (after a refresh of the browser).
    void Play();
    // Asks the page to stop its clip; errors are ignored.
    void Stop();
    // Ends the browser's page and its engine processes; the status poll stops.
    // The next Prepare or Play starts them again.
    void Shutdown();
    // A clip was written and neither stopped nor failed since.
    bool Playing() const { return m_playing; }
    // The timer handler.
    void PollStatus();

    bool prepared() const { return m_timer != nullptr; }

  private:
    std::unique_ptr<QTimer> m_timer;
    bool m_pollBusy = false;
    bool m_playing = false;
    std::uint64_t m_page = 0;  // counts the player pages written
    QElapsedTimer m_pollClock;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace aerolune

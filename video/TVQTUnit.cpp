// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "video/TVQTUnit.h"

#include <QTimer>

namespace {
// Plays trailer clips by writing a small HTML page with a plug-in object into a browser control,
// and learns the plug-in's state by polling a script variable on that page. Property reads answer
// later through callbacks, so each one carries a weak pointer, to notice that the object is gone,
// and the page number, to notice that Play or Shutdown has moved on. Prepare writes an idle page
// and starts the poll timer, which Shutdown ends. This limit is how long a poll may wait for its
// answer before a later tick starts another.
constexpr qint64 kPollGiveUpMs = 5000;
}

#include "core/TVCodepage.h"
#include "platform/browser/TVWebBrowser.h"

namespace aerolune {

// Goes through the text once, so the ampersands it adds are not escaped again. In "a&b" only the
// one ampersand is replaced, and bytes outside the five special characters are copied as they are.
std::string HtmlAttributeEscape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Holds no element named QT, which is how PollStatus and Stop recognise that there is no player,
// but does define QTstatus so that a poll has something to read.
std::string IdlePageText() {
    return std::string(
               "<HTML><BODY bgcolor=black topmargin=0 rightmargin=0 leftmargin=0 marginheight=0 "
               "marginwidth=0 style=\"overflow-y:hidden;border:none\">") +
           "</BODY>" + "<script language=javascript>" + "QTstatus=\"stopped\"" + "</script>" +
           "</HTML>";
}

// The id QT and the script names QTstatus, QTstop and QTgetStatus are used by Stop and PollStatus,
// so they must be changed together.
std::string PlayerPageText(const std::string& clipUrl) {
    std::string page;
    page +=
        "<HTML><BODY bgcolor=black topmargin=0 leftmargin=0 marginheight=0 marginwidth=0 "
        "style=\"overflow-y:hidden;border:none\">";
    page +=
        "<OBJECT id=\"QT\" classid=\"clsid:02BF25D5-8C17-4B23-BC80-D3488ABDDC6B\" "
        "width=\"100%\" height=\"100%\" codebase=\"";
    page += kTrailerPlayerCabinetUrl;
    page += "\">";
    page += "<param name=\"bgcolor\" value=\"black\">";
    page += "<param name=\"src\" value=\"";
    // The address comes from a catalogue: it must stay inside its attribute.
    page += HtmlAttributeEscape(clipUrl);
    page += "\">";
    page += "<param name=\"autoplay\" value=\"true\">";
    page += "<param name=\"controller\" value=\"false\">";
    page += "<param name=\"loop\" value=\"true\">";
    page += "<param name=\"kioskmode\" value=\"true\">";
    page +=
        "<EMBED enablejavascript=\"true\" src=\"\" width=\"XX\" height=\"YY\" autoplay=\"true\" "
        "controller=\"false\" loop=\"true\" pluginspage=\"";
    page += kTrailerPlayerDownloadUrl;
    page += "\"></EMBED>";
    page += "</OBJECT>";
    page += "<script language=javascript>";
    // Gives the variable a value before the plug-in has answered for the first time.
    page += "QTstatus=\"stopped\";";
    page += "function setUrl(url){try{QT.setUrl(url);}catch(e){}}";
    page += "function QTstop(u){try{QT.Stop();}catch(e){}}";
    // If the plug-in cannot answer yet, the catch leaves QTstatus at its previous value.
    page += "function QTgetStatus(){try{QTstatus=QT.GetPluginStatus();}catch(e){}}";
    page += "</script>";
    page += "</BODY></HTML>";
    return page;
}

TVQT::TVQT() = default;
TVQT::~TVQT() = default;

void TVQT::Prepare() {
    // Loads an empty document first, so that there is one for the idle page to be written into.
    Browser->Navigate("about:blank");
    Browser->DocumentWrite(IdlePageText());
    m_timer = std::make_unique<QTimer>();
    m_timer->setInterval(kPluginPollMs);
    // The connection has no context object, but the timer belongs to this object and its deletion
    // ends the connection.
    QObject::connect(m_timer.get(), &QTimer::timeout, [this] { PollStatus(); });
    m_timer->start();
}

void TVQT::Play() {
    if (!prepared()) Prepare();
    ++m_page;  // answers about the page before this one no longer count
    m_playing = true;
    Browser->Refresh();
    Browser->DocumentWrite(DisplayText(PlayerPageText(Url)));
}

void TVQT::Stop() {
    // Cleared at once, even if there is no browser or no player to stop.
    m_playing = false;
    if (!Browser || !Browser->created()) return;
    platform::WebBrowserControl* browser = Browser;
    std::weak_ptr<int> alive = m_alive;
    const std::uint64_t page = m_page;
    browser->ReadProperty("QT", [this, alive, browser, page](std::optional<std::string> qt) {
        // The weak pointer has to be tested before any member is touched, as the answer may arrive
        // after this object has been destroyed.
        if (alive.expired() || !qt || qt->empty()) return;
        // A Play since then has written a new page, which must not be stopped.
        if (page != m_page) return;
        browser->execScript("try{QTstop();}catch(e){}", "javascript");
    });
}

void TVQT::Shutdown() {
    // The timer goes first so that no new poll starts during shutdown, and the raised page number
    // makes answers still on their way count as outdated.
    m_timer.reset();
    m_pollBusy = false;
    m_playing = false;
    ++m_page;
    if (Browser) Browser->Shutdown();
}

void TVQT::PollStatus() {
    if (!OnPluginStatus || !Browser || !Browser->created()) return;
    // One poll at a time; a read whose answer never came is given up on.
    if (m_pollBusy && m_pollClock.elapsed() < kPollGiveUpMs) return;
    // Cleared on each path where a live object gets its answer; if none comes, polling resumes
    // once 5000 ms have passed on the clock started here.
    m_pollBusy = true;
    m_pollClock.start();
    platform::WebBrowserControl* browser = Browser;
    std::weak_ptr<int> alive = m_alive;
    const std::uint64_t page = m_page;
    browser->ReadProperty("QT", [this, alive, browser, page](std::optional<std::string> qt) {
        if (alive.expired()) return;
        if (!qt || page != m_page) {  // the read failed, or the page was replaced: this tick ends
            m_pollBusy = false;
            return;
        }
        const bool hasPlayer = !qt->empty();
        // Runs before the read below, because it is this script that copies the plug-in's current
        // state into QTstatus.
        if (hasPlayer) browser->execScript("try{QTgetStatus()}catch(e){};", "javascript");
        browser->ReadProperty("QTstatus",
                              [this, alive, hasPlayer, page](std::optional<std::string> status) {
                                  if (alive.expired()) return;
                                  m_pollBusy = false;
                                  if (!status || page != m_page) return;
                                  if (!hasPlayer) {
                                      // Without a player the value is stored but not reported. It
                                      // still becomes the value the next player status is compared
                                      // with, so a first status of "stopped" after the idle page
                                      // brings no callback.
                                      PluginStatus = *status;
                                      return;
                                  }
                                  // Polling repeats the same answer many times; only a change is
                                  // passed on.
                                  if (*status == PluginStatus) return;
                                  PluginStatus = *status;
                                  // An error ends playback, so the playing flag is lowered before
                                  // the callback runs and can look at it.
                                  if (PluginStatus.rfind("Error", 0) == 0) m_playing = false;
                                  // Tested again because the callback may have been cleared while
                                  // the reads were under way.
                                  if (OnPluginStatus) OnPluginStatus();
                              });
    });
}

}  // namespace aerolune

// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "video/TrailerTabUnit.h"

#include <QEvent>
#include <QTimer>

#include "platform/qtwidgets/TVObjectRects.h"

namespace aerolune {

// Watches the browser widget being hidden and shown, and ends the engine
// when the widget has stayed hidden with nothing playing for the delay.
class TrailerTab::IdleWatch final : public QObject {
  public:
    explicit IdleWatch(TrailerTab& tab) : m_tab(tab) {
        m_timer.setSingleShot(true);
        // AEROLUNE_TRAILER_ENGINE_IDLE_MS: another delay (diagnostics, demos).
        bool given = false;
        const int ms = qEnvironmentVariableIntValue("AEROLUNE_TRAILER_ENGINE_IDLE_MS", &given);
        m_timer.setInterval(given && ms >= 0 ? ms : kTrailerEngineIdleMs);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { expire(); });
        if (m_tab.m_browser) m_tab.m_browser->installEventFilter(this);
    }
    void setDelay(int ms) { m_timer.setInterval(ms); }
    // The engine may be unused from now on: count from now.
    void rearm() {
        if (leftRunning()) m_timer.start();
    }
    void cancel() { m_timer.stop(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_tab.m_browser) {
            if (event->type() == QEvent::Hide) rearm();
            if (event->type() == QEvent::Show) cancel();
        }
        return false;
    }

  private:
    // The engine runs behind a tab that is not shown.
    bool leftRunning() const {
        platform::WebBrowserControl* browser = m_tab.m_browser;
        return m_tab.m_catalogue.MovieTrailersPage && browser && browser->created() &&
               !browser->isVisible();
    }
    void expire() {
        if (!leftRunning()) return;
        TVQT* page = m_tab.m_catalogue.MovieTrailersPage.get();
        if (page->Playing())
            m_timer.start();  // a clip still plays behind another tab: look again later
        else
            page->Shutdown();
    }

    TrailerTab& m_tab;
    QTimer m_timer;
};

TrailerTab::TrailerTab(QTreeWidget* treeView, QTreeWidget* listView)
    : m_browser(new platform::WebBrowserControl(nullptr)),
      m_catalogue(treeView, listView, m_browser),
      m_idle(std::make_unique<IdleWatch>(*this)) {}

TrailerTab::~TrailerTab() {
    m_idle.reset();
    m_catalogue.MovieTrailersPage.reset();  // the page talks to the browser: it goes first
    if (m_browser && !m_browser->parentWidget()) delete m_browser.data();
}

void TrailerTab::MovieTrailersInit() {
    m_catalogue.MovieTrailersInit();
    TVQT* page = m_catalogue.MovieTrailersPage.get();
    if (page && !page->prepared()) page->Prepare();
}

void TrailerTab::SetUrl(const std::string& url) {
    if (m_catalogue.MovieTrailersPage) m_catalogue.MovieTrailersPage->Url = url;
}

void TrailerTab::Play() {
    if (!m_catalogue.MovieTrailersPage) return;
    m_idle->cancel();
    m_catalogue.MovieTrailersPage->Play();
}

void TrailerTab::Stop() {
    if (!m_catalogue.MovieTrailersPage) return;
    m_catalogue.MovieTrailersPage->Stop();
    m_idle->rearm();
}

void TrailerTab::UpdatePosition() {
    if (!m_browser || !m_browser->parentWidget()) return;
    m_browser->SetObjectRects(m_browser->parentWidget()->rect(), kEmbedClipRect);
}

void TrailerTab::SetIdleShutdownMs(int ms) {
    m_idle->setDelay(ms);
}

bool TrailerTab::EngineRunning() const {
    return m_browser && m_browser->created();
}

}  // namespace aerolune

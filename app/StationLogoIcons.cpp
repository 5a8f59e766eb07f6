// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/StationLogoIcons.h"

#include <QPixmap>
#include <QUrl>

#include "app/SkinImages.h"
#include "radio/StationLogos.h"

namespace aerolune {

// Keeps one entry per logo address and turns the fetcher's answers into icons and file addresses.
// Icon starts the fetch when it first meets an address; the fetcher's callback then fills the
// entry and emits logoReady last, so a slot that asks again already finds the new state. ArtUrl,
// Answered and HasLogo only look entries up and start no fetch.
StationLogoIcons::StationLogoIcons(const std::string& folder, QObject* parent)
    : QObject(parent),
      m_cache(std::make_unique<LogoCache>(folder)),
      m_programIcon(ApplicationImage()) {
    m_fetcher = std::make_unique<LogoFetcher>(
        *m_cache, this, [this](const std::string& url, QImage image, std::string file) {
            Entry& e = m_entries[url];
            e.answered = true;
            if (!image.isNull()) e.icon = QIcon(QPixmap::fromImage(image));
            if (!file.empty())
                e.file = QUrl::fromLocalFile(QString::fromStdString(file)).toString();
            Q_EMIT logoReady(QString::fromStdString(url));
        });
}

// The worker goes before the cache it writes to.
StationLogoIcons::~StationLogoIcons() {
    m_fetcher.reset();
}

void StationLogoIcons::SetAllowLocal(bool allow) {
    m_fetcher->SetAllowLocal(allow);
}

QIcon StationLogoIcons::Icon(const std::string& favicon) {
    if (favicon.empty()) return m_programIcon;
    // try_emplace adds an empty entry for a new address only, so asked is true once per address. A
    // refused logo keeps its entry with a null icon: it is not requested again and shows the
    // program's icon.
    const auto [it, asked] = m_entries.try_emplace(favicon);
    if (asked) m_fetcher->Request(favicon);
    return it->second.icon.isNull() ? m_programIcon : it->second.icon;
}

QString StationLogoIcons::ArtUrl(const std::string& favicon) const {
    const auto it = m_entries.find(favicon);
    return it == m_entries.end() ? QString() : it->second.file;
}

bool StationLogoIcons::Answered(const std::string& favicon) const {
    const auto it = m_entries.find(favicon);
    return it != m_entries.end() && it->second.answered;
}

bool StationLogoIcons::HasLogo(const std::string& favicon) const {
    const auto it = m_entries.find(favicon);
    return it != m_entries.end() && !it->second.icon.isNull();
}

}  // namespace aerolune

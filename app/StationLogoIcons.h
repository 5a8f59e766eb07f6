// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The station logos as the window shows them: an icon per logo address for
// the lists and the Station row, and the cached file for the desktop (MPRIS
// art, notification image). A station without a logo, or whose logo is not
// there yet or failed, shows the program's own icon.
//
// UI thread only. The first ask for an address starts its fetch on the
// LogoFetcher's worker; logoReady says when its answer came.
#pragma once

#include <QIcon>
#include <QObject>
#include <QString>
#include <memory>
#include <string>
#include <unordered_map>

namespace aerolune {

class LogoCache;
class LogoFetcher;

class StationLogoIcons final : public QObject {
    Q_OBJECT
  public:
    // `folder`: the cache folder (made when the first logo is kept).
    explicit StationLogoIcons(const std::string& folder, QObject* parent = nullptr);
    ~StationLogoIcons() override;

    // Whether logos may come from local and private addresses.
    void SetAllowLocal(bool allow);
    // The logo of an address, or the program's icon while there is none.
    QIcon Icon(const std::string& favicon);
    // The file: address of the cached logo; empty while there is none.
    QString ArtUrl(const std::string& favicon) const;
    // Whether an answer for the address came, and whether it was a logo.
    bool Answered(const std::string& favicon) const;
    bool HasLogo(const std::string& favicon) const;

    LogoFetcher* Fetcher() const { return m_fetcher.get(); }

  Q_SIGNALS:
    // The logo of the address came (or it was refused).
    void logoReady(const QString& favicon);

  private:
    struct Entry {
        bool answered = false;
        QIcon icon;  // null when refused
        QString file;
    };
    std::unique_ptr<LogoCache> m_cache;
    std::unique_ptr<LogoFetcher> m_fetcher;
    std::unordered_map<std::string, Entry> m_entries;
    QIcon m_programIcon;
};

}  // namespace aerolune

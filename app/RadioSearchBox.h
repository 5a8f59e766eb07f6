// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The search box of the Radio tab: filters the built-in catalogue, the
// favorites and the own stations as the user types and adds the online
// station directory's results below them, all listed under a "Search" node
// of the radio tree. Escape (or an empty box) returns to the tree.
//
// UI thread only. Directory searches run on the DirectorySearcher's worker
// thread; their replies come back through queued calls and a reply to an
// older text than the box's is dropped.
#pragma once

#include <QObject>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/TVArrUnit.h"
#include "radio/StationDirectory.h"

class QLabel;
class QLineEdit;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace aerolune {

class StationLogoIcons;

// The directory options in the settings file (loaded into and saved from
// the store's options).
void LoadDirectorySettings();
void SaveDirectorySettings();
// A base address given on the command line for this run.
void SetDirectoryOverride(std::optional<std::string> url);
// The directory servers the options and the command line choose: none when
// the directory is switched off, an empty address for "found through DNS".
std::optional<std::string> ChosenDirectoryBase();

inline constexpr const char* kSearchNodeText =
    QT_TRANSLATE_NOOP("aerolune::RadioSearchBox", "Search");
inline constexpr const char* kDirectoryHeading =
    QT_TRANSLATE_NOOP("aerolune::RadioSearchBox", "Station directory");

class RadioSearchBox final : public QObject {
    Q_OBJECT
  public:
    RadioSearchBox(QTreeWidget* tree, QTreeWidget* list, QLineEdit* edit, QLabel* info);
    ~RadioSearchBox() override;

    // Follows the directory options (after the options dialog closed).
    void ApplySettings();
    // Ctrl+F: puts the cursor into the box.
    void Focus();
    // Escape: empties the box and shows the tree's node again.
    void Leave();
    bool IsSearchNode(const QTreeWidgetItem* node) const { return node && node == m_node; }
    // Lists the results of the box's text.
    void Refill();
    // A station is being played: a directory station's play is told to the
    // directory once the engine says it plays (RadioEventSeen), on the
    // reporter's own worker, so that the report never holds up playback.
    void ReportPlay(TVArr& station);
    // Every radio engine event (a listener of the engine).
    void RadioEventSeen(unsigned code);
    // The station logos of the lists (made on first use).
    StationLogoIcons* Logos();

    // For tests.
    bool Searching() const { return m_node != nullptr; }
    int DirectoryRequests() const { return m_requests; }
    int DirectoryReplies() const { return m_replies; }
    int ReportsTaken() const { return m_searcher ? m_searcher->ReportsTaken() : 0; }
    int MessagesSaid() const { return m_messagesSaid; }
    void SetDebounceForTests(int milliseconds);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void textChanged(const QString& text);
    void enter();
    void askDirectory();
    void onReply(int generation, DirectoryReply reply);
    void say(const std::string& text);
    void showLogo(const QString& favicon);

    QTreeWidget* m_tree;
    QTreeWidget* m_list;
    QLineEdit* m_edit;
    QLabel* m_info;
    QTimer* m_debounce;
    QTreeWidgetItem* m_node = nullptr;
    QTreeWidgetItem* m_previous = nullptr;
    std::string m_query;  // the box's text as typed (UTF-8)
    std::vector<TVArr*> m_catalogue;
    std::vector<DirectoryStation> m_directory;
    std::vector<std::unique_ptr<TVArr>> m_directoryRecords;
    std::unique_ptr<DirectorySearcher> m_searcher;
    std::unique_ptr<DirectoryCache> m_cache;
    std::unique_ptr<StationLogoIcons> m_logos;
    std::string m_base;
    std::string m_reportWhenPlaying;  // the uuid of the station asked for
    bool m_enabled = false;
    bool m_offlineSaid = false;
    int m_generation = 0;
    int m_requests = 0, m_replies = 0, m_messagesSaid = 0;
};

}  // namespace aerolune

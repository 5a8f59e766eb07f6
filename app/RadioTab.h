// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's Radio tab: the category tree, the station search box,
// the own stations' tool bar, the station list and its two context menus.
//
// The station data (catalogue, favorites, own stations) is radio/RadioUnit's;
// the tab shows it and says what the user asked for through its signals
// (play, play or stop, add, edit or remove an own station), which the window
// connects to the playback core and the station commands. UI thread only.
#pragma once

#include <QObject>
#include <memory>
#include <string>

class QAction;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace aerolune {

class RadioSearchBox;
struct RecentStation;

class RadioTab final : public QObject {
    Q_OBJECT
  public:
    // The menus are made as children of `menuOwner` (the window).
    explicit RadioTab(QWidget* menuOwner, QObject* parent = nullptr);
    ~RadioTab() override;

    // The search box, made once the tree and list exist.
    RadioSearchBox* Search() const { return m_search.get(); }
    // Ends the search box's worker (before the window goes).
    void EndSearch();
    // The station list's columns and headers.
    void InitList();
    // Gives the search field its clear button (after the first frame: its
    // icon comes from the desktop's icon theme, a search on disk).
    void ShowClearButton();
    // A tree node was chosen: its stations, or the search results.
    void NodeChosen(QTreeWidgetItem* node);
    // Before the list's menu shows: Add or Remove for the favorites.
    void UpdateListMenu();
    // The menu for the selected node (own stations have their own).
    QMenu* ListMenu() const;
    // The key of a tree node as the recent stations keep it.
    static std::string NodeKey(QTreeWidgetItem* node);
    // Shows a station's node and row (false when it is gone).
    bool SelectStation(const RecentStation& station);

    QWidget* Page;
    QTreeWidget* Tree;
    QLineEdit* SearchEdit;
    QLabel* SearchInfo;
    QFrame* AddStationBar;
    QPushButton* AddStationButton;
    QTreeWidget* List;
    QMenu* ListPopup;
    QAction* PopupPlay;
    QAction* PopupAddToFavorites;
    QAction* PopupRemoveFromFavorites;
    QMenu* UserStationsPopup;
    QAction* UserStationPlay;
    QAction* UserStationEdit;
    QAction* UserStationAddToFavorites;
    QAction* UserStationRemove;

  Q_SIGNALS:
    void playRequested();
    void playOrStopRequested();
    void addStationRequested();
    void editStationRequested();
    void removeStationRequested();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildMenus(QWidget* owner);
    void buildPage();
    bool listKey(QKeyEvent* event);
    void enterList(Qt::FocusReason reason);
    std::unique_ptr<RadioSearchBox> m_search;
};

}  // namespace aerolune

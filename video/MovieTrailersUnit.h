// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The movie trailer catalogue: the category tree (trailers as child nodes) and
// clip list of the Movie Trailers tab, decoded from MOVIETRAILERS_TREEMENU and
// MOVIETRAILERS_GETALL on the first visit of the tab, and the trailer page
// that plays a clip.
//
// Records: MovieTrailersList owns every trailer record; the unit keeps, for
// each category child of the catalogue, that category's trailer records in
// list order. Tree nodes and list rows point at those same records. UI thread.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/TVArrUnit.h"
#include "video/TVQTUnit.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace aerolune {
namespace platform {
class WebBrowserControl;
}

inline constexpr const char* kTrailerMenuResource = "MOVIETRAILERS_TREEMENU";
inline constexpr const char* kTrailerListResource = "MOVIETRAILERS_GETALL";

class TVMovieTrailers {
  public:
    TVMovieTrailers(QTreeWidget* treeView, QTreeWidget* listView,
                    platform::WebBrowserControl* browser);

    // Builds the catalogue, the tree and the trailer page once. A damaged
    // resource throws and leaves the tree hidden and nothing half-built; the
    // next call tries again (the trailer page is made only once).
    void MovieTrailersInit();
    // Fills the clip list for a trailer node; a category node leaves it as is.
    void MovieTrailersFillList(QTreeWidgetItem* node);
    // OnPluginStatus of the page: hands its status to ControlStatusCaption.
    void TrailerStatusChanged();
    // The page's status as the Status row shows it: an error code gets a
    // plain reason after it ("Error: -2048 - the clip could not be loaded").
    static std::string StatusText(const std::string& pluginStatus);

    // Set by the main window's start-up to its ControlStatusCaption.
    std::function<void(const std::string&)> StatusCaption;

    bool MovieTrailersLoaded = false;
    std::unique_ptr<TVQT> MovieTrailersPage;
    std::unique_ptr<TVArr> MovieTrailersCatalogue;
    std::unique_ptr<TVArr> MovieTrailersMenu;
    std::unique_ptr<TVArr> MovieTrailersList;
    QTreeWidget* MovieTrailersTreeView = nullptr;
    QTreeWidget* MovieTrailersListView = nullptr;
    platform::WebBrowserControl* MovieTrailersWebBrowser1 = nullptr;

    // Trailers left out: an unknown category, or no clips.
    const std::vector<TVArr*>& SkippedTrailers() const { return m_skipped; }
    std::vector<TVArr*> CategoryTrailers(const std::string& category);

    // The tree text of a trailer: title, " (", first four characters of rdate, ")".
    static std::string TrailerNodeText(TVArr& trailer);

  private:
    std::map<const TVArr*, std::vector<TVArr*>> m_trailers;  // category child -> records
    std::vector<TVArr*> m_skipped;
};

}  // namespace aerolune

// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "video/MovieTrailersUnit.h"

#include <QCoreApplication>
#include <QTreeWidget>

#include "core/TVCommonUnit.h"
#include "data/TVTreeUnit.h"
#include "platform/qtwidgets/TVQtTree.h"
#include "video/VideoCatalogueUnit.h"

namespace aerolune {

// Loads the packed trailer menu and trailer list, sorts the trailers under their categories and
// shows them as a two-level tree. Selecting a trailer node fills a second list with one row per
// clip, and both widgets carry pointers to the loaded records instead of copies. The records
// therefore have to outlive the nodes and rows. Status changes from the trailer page come back
// through a callback and are put into readable words before they reach StatusCaption.
TVMovieTrailers::TVMovieTrailers(QTreeWidget* treeView, QTreeWidget* listView,
                                 platform::WebBrowserControl* browser)
    : MovieTrailersTreeView(treeView),
      MovieTrailersListView(listView),
      MovieTrailersWebBrowser1(browser) {}

std::string TVMovieTrailers::TrailerNodeText(TVArr& trailer) {
    return trailer.GetValue("title") + " (" + SubText(trailer.GetValue("rdate"), 0, 4) + ")";
}

// Works on local objects first and hands them to the members at the end, so an exception while
// loading or sorting leaves the members of an earlier state untouched.
void TVMovieTrailers::MovieTrailersInit() {
    if (MovieTrailersLoaded) return;
    // The page is tested apart from the loaded flag, because a failed load leaves the page in
    // place and a retry must not prepare a second one.
    if (!MovieTrailersPage) {
        MovieTrailersPage = std::make_unique<TVQT>();
        MovieTrailersPage->SetBrowser(MovieTrailersWebBrowser1);
        MovieTrailersPage->Prepare();
        MovieTrailersPage->OnPluginStatus = [this] { TrailerStatusChanged(); };
    }
    auto catalogue = std::make_unique<TVArr>();
    std::unique_ptr<TVArr> menu = LoadPackedResource(kTrailerMenuResource);
    std::unique_ptr<TVArr> list = LoadPackedResource(kTrailerListResource);

    // Keyed by the address of the category's child in the catalogue, so one lookup by name leads
    // to its records.
    std::map<const TVArr*, std::vector<TVArr*>> trailers;
    std::vector<TVArr*> skipped;
    // Each menu entry gets an empty child, which serves as the proof that a category exists and as
    // its key in the map.
    for (int i = 0; i < menu->ValueCount(); ++i)
        catalogue->SetChild(menu->GetValue(i), std::make_unique<TVArr>());
    for (int i = 0; i < list->ChildCount(); ++i) {
        TVArr* record = list->GetChild(i);
        if (!record) continue;
        TVArr* category = catalogue->GetChild(record->GetValue("a"));
        TVArr* urls = record->GetChild("urls");
        // Without a listed category the trailer has no place in the tree; without
        // clips it has nothing to play.
        if (!category || !urls || urls->ChildCount() == 0) {
            skipped.push_back(record);
            continue;
        }
        trailers[category].push_back(record);
    }

    MovieTrailersTreeView->hide();
    platform::QtTreeControl control(MovieTrailersTreeView);
    TVTreeView builder;
    builder.SetTreeView(&control);
    // Walks the menu and not the map, since the map is ordered by address and would give the
    // categories an arbitrary order.
    for (int c = 0; c < menu->ValueCount(); ++c) {
        const std::string name = menu->GetValue(c);
        TVTreeNode node = builder.AddRootNode(name);
        SetNodeName(static_cast<QTreeWidgetItem*>(node.Node), name);
        auto it = trailers.find(catalogue->GetChild(name));
        // A category without trailers keeps its root node and simply gets no children.
        if (it == trailers.end()) continue;
        for (TVArr* record : it->second) {
            TVTreeNode child = node.AddChildNode(TrailerNodeText(*record));
            // Only trailer nodes receive a record; MovieTrailersFillList relies on this to tell
            // them from category nodes.
            platform::SetRowRecord(static_cast<QTreeWidgetItem*>(child.Node), record);
        }
    }
    // Moving the unique_ptrs changes the owner but not the address of the objects, so the map keys
    // and the record pointers in the tree stay valid.
    MovieTrailersCatalogue = std::move(catalogue);
    MovieTrailersMenu = std::move(menu);
    MovieTrailersList = std::move(list);
    m_trailers = std::move(trailers);
    m_skipped = std::move(skipped);
    // Set only after everything above has succeeded, so that a call that threw is repeated in full
    // by the next one.
    MovieTrailersLoaded = true;
    MovieTrailersTreeView->show();
}

// Gives an empty vector before the first load and for an unlisted name. MovieTrailersInit never
// files a record under a null category, so a failed child lookup matches nothing in the map.
std::vector<TVArr*> TVMovieTrailers::CategoryTrailers(const std::string& category) {
    if (!MovieTrailersCatalogue) return {};
    auto it = m_trailers.find(MovieTrailersCatalogue->GetChild(category));
    return it == m_trailers.end() ? std::vector<TVArr*>{} : it->second;
}

void TVMovieTrailers::MovieTrailersFillList(QTreeWidgetItem* node) {
    TVArr* trailer = platform::RowRecord(node);
    if (!trailer) return;  // a category node
    TVArr* urls = trailer->GetChild("urls");
    // Cleared only once the node is known to be a trailer, so a click on a category keeps the
    // clips on show.
    MovieTrailersListView->clear();
    if (!urls) return;
    for (int j = 0; j < urls->ChildCount(); ++j) {
        TVArr* clip = urls->GetChild(j);
        if (!clip) continue;
        auto* row = new QTreeWidgetItem(MovieTrailersListView);
        // The two-argument arg replaces both places in one pass, so a title that itself contains
        // "%2" is shown as it stands.
        row->setText(0, QCoreApplication::translate("aerolune::MovieTrailers", "%1 Trailer (%2)")
                            .arg(platform::ToQt(trailer->GetValue("title")),
                                 platform::ToQt(clip->GetValue("res"))));
        platform::SetRowRecord(row, clip);
    }
}

// Text that does not start with "Error: " passes through unchanged. For "Error: -2048" the seven
// characters of the prefix are cut off, leaving "-2048" to choose the reason, and the original
// text stays in front of it.
std::string TVMovieTrailers::StatusText(const std::string& pluginStatus) {
    static const std::string kError = "Error: ";
    if (pluginStatus.rfind(kError, 0) != 0) return pluginStatus;
    const std::string code = pluginStatus.substr(kError.size());
    // The page's codes: -128 loading was cancelled, -2041 the clip's data
    // could not be fetched, -2048 the clip could not be loaded or decoded.
    const char* reason = QT_TRANSLATE_NOOP("TVMovieTrailers", "the clip could not be played");
    if (code == "-2048")
        reason = QT_TRANSLATE_NOOP("TVMovieTrailers", "the clip could not be loaded");
    else if (code == "-2041")
        reason = QT_TRANSLATE_NOOP("TVMovieTrailers", "the clip's download broke off");
    else if (code == "-128")
        reason = QT_TRANSLATE_NOOP("TVMovieTrailers", "loading the clip was cancelled");
    return pluginStatus + " - " +
           QCoreApplication::translate("TVMovieTrailers", reason).toStdString();
}

void TVMovieTrailers::TrailerStatusChanged() {
    // Either may be unset: the caption is assigned from outside, and the page exists only after
    // MovieTrailersInit has run.
    if (StatusCaption && MovieTrailersPage)
        StatusCaption(StatusText(MovieTrailersPage->PluginStatus));
}

}  // namespace aerolune

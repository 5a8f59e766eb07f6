// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/RadioSearchBox.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QTreeWidget>

#include "app/KeyboardShortcuts.h"
#include "app/StationLogoIcons.h"
#include "app/optionsFormUnit.h"
#include "core/SettingsKeys.h"
#include "core/iniUnit.h"
#include "core/initUnit.h"
#include "platform/qtwidgets/TVQtTree.h"
#include "radio/RadioUnit.h"
#include "radio/StationLogos.h"
#include "radio/TVRadioEvents.h"

namespace aerolune {

namespace {

// Turns the text of the search box into rows of the station list. Each change of the text raises
// m_generation, lists the catalogue hits with what the cache already knows, and restarts a timer;
// when that fires, the searcher is asked, and onReply takes its answer only if the generation
// still matches. ApplySettings builds the searcher and the cache, and a first search calls it if
// nobody has yet. Rows hold bare pointers to their records, so the list is always emptied before
// m_directoryRecords is. RefillStationList and StationRowIcon are shared hooks that capture this
// object and are reset when it goes.
std::optional<std::string> g_directoryOverride;

// Every change of the text restarts the wait: keys at 0, 200 and 400 ms lead to a single request
// at 750 ms.
constexpr int kDebounceMs = 350;

TVArr* options() {
    return Config().GetChild(keys::kOptions);
}

}  // namespace

// ApplySettings reads the options in the store, not the settings file, so a saved choice counts
// only if this has run before it.
void LoadDirectorySettings() {
    TVArr* o = options();
    o->SetValue(keys::kOptDirectory,
                Ini().ReadText(keys::kIniSection, keys::kOptDirectory, keys::kOptDirectoryDefault));
    o->SetValue(keys::kOptDirectoryUrl,
                Ini().ReadText(keys::kIniSection, keys::kOptDirectoryUrl, ""));
}

void SaveDirectorySettings() {
    // Written once they differ from their defaults (or are in the file
    // already), so a settings file of a user who never changed them stays
    // exactly as it was.
    TVArr* o = options();
    const std::pair<const char*, const char*> entries[] = {
        {keys::kOptDirectory, keys::kOptDirectoryDefault}, {keys::kOptDirectoryUrl, ""}};
    for (const auto& [key, fallback] : entries) {
        const std::string value = o->GetValue(key);
        // The odd fallback marks a missing key: any other answer means that the key is in the
        // file. An option set back to its default is then still written, or the older value would
        // return at the next load.
        const bool inFile = Ini().ReadText(keys::kIniSection, key, "\x01") != "\x01";
        if (inFile || value != fallback) Ini().WriteText(keys::kIniSection, key, value);
    }
}

// Only stored here. The searcher follows it at the next ApplySettings, so it has to be set before
// that call.
void SetDirectoryOverride(std::optional<std::string> url) {
    g_directoryOverride = std::move(url);
}

// The four widgets are borrowed, and no searcher exists until ApplySettings has run.
RadioSearchBox::RadioSearchBox(QTreeWidget* tree, QTreeWidget* list, QLineEdit* edit, QLabel* info)
    : m_tree(tree), m_list(list), m_edit(edit), m_info(info), m_debounce(new QTimer(this)) {
    m_debounce->setSingleShot(true);
    m_debounce->setInterval(kDebounceMs);
    connect(m_debounce, &QTimer::timeout, this, &RadioSearchBox::askDirectory);
    connect(m_edit, &QLineEdit::textChanged, this, &RadioSearchBox::textChanged);
    m_edit->installEventFilter(this);
    // The label also shows error details that came with a reply; as plain text, markup in them is
    // not interpreted.
    m_info->setTextFormat(Qt::PlainText);
    m_info->hide();
    StationRowIcon = [this](TVArr& station) { return Logos()->Icon(station.GetValue("favicon")); };
}

// Both hooks capture this object, so they are emptied first: a listing made later must not call
// into it.
RadioSearchBox::~RadioSearchBox() {
    RefillStationList = nullptr;
    StationRowIcon = nullptr;
    // The workers are joined before the records and widgets they may still
    // answer about go away.
    m_searcher.reset();
    m_logos.reset();
}

// The permission for local logos is set here for the first use, and again by ApplySettings when
// the base address changes.
StationLogoIcons* RadioSearchBox::Logos() {
    if (!m_logos) {
        m_logos =
            std::make_unique<StationLogoIcons>(Config().GetValue(keys::kPathData) + kLogoFolder);
        // A directory on this machine or network may name logos there too.
        m_logos->SetAllowLocal(HasLocalHost(DirectoryBaseFromUser(
            g_directoryOverride, options()->GetValue(keys::kOptDirectoryUrl))));
        connect(m_logos.get(), &StationLogoIcons::logoReady, this, &RadioSearchBox::showLogo);
    }
    return m_logos.get();
}

// A logo can arrive after its row was listed. All rows are gone through without stopping at a
// match, because several stations may share one favicon; a row without a record, such as the
// heading, is passed over.
void RadioSearchBox::showLogo(const QString& favicon) {
    const std::string url = favicon.toStdString();
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = m_list->topLevelItem(i);
        if (TVArr* r = platform::RowRecord(row); r && r->GetValue("favicon") == url)
            row->setIcon(0, m_logos->Icon(url));
    }
}

void RadioSearchBox::SetDebounceForTests(int milliseconds) {
    m_debounce->setInterval(milliseconds);
}

void RadioSearchBox::ApplySettings() {
    TVArr* o = options();
    const bool enabled = OptionFlag(o->GetValue(keys::kOptDirectory), true);
    const std::string base =
        DirectoryBaseFromUser(g_directoryOverride, o->GetValue(keys::kOptDirectoryUrl));
    // Made before the early return below, even with the directory off: textChanged takes a missing
    // cache as the sign that the settings were never applied.
    if (!m_cache)
        m_cache = std::make_unique<DirectoryCache>(Config().GetValue(keys::kPathData) +
                                                   keys::kDirectoryCacheFile);
    // Without a change the running searcher is kept. With the directory off there is none to
    // expect, so that counts as up to date too.
    if (enabled == m_enabled && base == m_base && (m_searcher || !enabled)) return;
    m_enabled = enabled;
    m_base = base;
    Logos()->SetAllowLocal(HasLocalHost(base));
    m_searcher.reset();
    ++m_generation;  // replies of the old searcher are dropped
    m_offlineSaid = false;
    m_info->hide();
    if (enabled) {
        std::vector<std::string> servers;
        if (!base.empty()) servers.push_back(base);
        m_searcher =
            std::make_unique<DirectorySearcher>(std::make_unique<DirectoryClient>(servers), this,
                                                [this](int generation, DirectoryReply reply) {
                                                    onReply(generation, std::move(reply));
                                                });
    }
    // A search is open: the results of the old source go, the own stations are listed again, and
    // the new source is asked after the usual wait.
    if (m_node) {
        m_directory.clear();
        Refill();
        if (m_enabled) m_debounce->start();
    }
}

void RadioSearchBox::Focus() {
    m_edit->setFocus(Qt::ShortcutFocusReason);
    // With the old text selected, the next key replaces it.
    m_edit->selectAll();
}

bool RadioSearchBox::eventFilter(QObject* watched, QEvent* event) {
    // The event type is tested before the cast, which is valid for key events only. Returning true
    // keeps the key from the line edit.
    if (watched == m_edit && event->type() == QEvent::KeyPress &&
        IsShortcut(static_cast<QKeyEvent*>(event), WindowCommand::LeaveSearch)) {
        Leave();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// The text is trimmed first, so a box holding only spaces counts as empty and is cleared by Leave.
void RadioSearchBox::textChanged(const QString& text) {
    m_query = text.trimmed().toStdString();
    if (m_query.empty()) {
        Leave();
        return;
    }
    if (!m_cache) ApplySettings();
    // Until the directory answers, what it sent before for such a text.
    m_directory = m_enabled && m_cache ? m_cache->Find(m_query) : std::vector<DirectoryStation>{};
    // From here on a reply to the previous text is out of date. The query and the cached stations
    // are already set, since selecting the node in enter can list them at once.
    ++m_generation;
    enter();
    // Needed although enter may have caused a listing: when the node is already current, selecting
    // it is skipped and nothing else would refresh the rows.
    Refill();
    if (m_enabled) m_debounce->start();
}

// The item to return to is remembered only when the search opens. Later keys just bring the
// selection back to the node if the user has moved away from it.
void RadioSearchBox::enter() {
    if (m_node) {
        if (m_tree->currentItem() != m_node) m_tree->setCurrentItem(m_node);
        return;
    }
    m_previous = m_tree->currentItem();
    m_node = new QTreeWidgetItem(m_tree);
    m_node->setText(0, tr(kSearchNodeText));
    // Set before the node becomes current, so that it is in place for whatever that selection sets
    // off.
    RefillStationList = [this] { Refill(); };
    m_tree->setCurrentItem(m_node);  // the window's tree handler lists the results
    m_tree->scrollToItem(m_node);
}

// Stopping the timer prevents a new request, and the new generation makes a reply still under way
// count for nothing. Both happen even if no search node exists.
void RadioSearchBox::Leave() {
    m_debounce->stop();
    ++m_generation;
    if (!m_edit->text().isEmpty()) {
        // Without the blocker, clearing the box would call textChanged, which calls Leave again.
        const QSignalBlocker block(m_edit);
        m_edit->clear();
    }
    m_query.clear();
    m_info->hide();
    if (!m_node) return;
    RefillStationList = nullptr;
    QTreeWidgetItem* previous = m_previous;
    {
        const QSignalBlocker block(m_tree);
        delete m_node;
        m_node = nullptr;
        // Deleting the current node can make Qt move on to a neighbour, possibly the very item to
        // return to. With no current item, selecting that one below is a real change and its
        // signal is sent.
        m_tree->setCurrentItem(nullptr);
        m_tree->clearSelection();
    }
    m_list->clear();
    ShownStations.clear();
    m_directoryRecords.clear();
    if (previous) m_tree->setCurrentItem(previous);  // the tree's listing again
    m_tree->setFocus(Qt::OtherFocusReason);
}

// Catalogue rows point to records owned elsewhere, directory rows to those in m_directoryRecords.
// With 3 catalogue hits and 2 directory stations there are 6 rows: 0 to 2 match ShownStations by
// index, 3 is the heading, 4 and 5 are directory stations, which ShownStations does not hold.
void RadioSearchBox::Refill() {
    // The rows go before the records they point to.
    m_list->clear();
    // Searched again at every listing: own stations may have been edited or
    // removed since the last one.
    m_catalogue = RadioStations && !m_query.empty() ? SearchStations(*RadioStations, m_query)
                                                    : std::vector<TVArr*>{};
    ShownStations = m_catalogue;
    m_directoryRecords.clear();
    QList<QTreeWidgetItem*> rows;
    for (TVArr* station : m_catalogue) {
        auto* row = new QTreeWidgetItem;
        row->setText(0, platform::ToQt(station->GetValue("station")));
        row->setText(1, platform::ToQt(station->GetValue("genres")));
        row->setIcon(0, Logos()->Icon(station->GetValue("favicon")));
        platform::SetRowRecord(row, station);
        rows.append(row);
    }
    if (!m_directory.empty()) {
        auto* heading = new QTreeWidgetItem;
        heading->setText(0, tr(kDirectoryHeading));
        // Without flags the heading can be neither selected nor activated; it carries no record.
        heading->setFlags(Qt::NoItemFlags);
        QFont font = heading->font(0);
        font.setItalic(true);
        heading->setFont(0, font);
        rows.append(heading);
    }
    for (const DirectoryStation& station : m_directory) {
        m_directoryRecords.push_back(DirectoryStationRecord(station));
        // The pointer stays good while the vector grows, because only the unique_ptr moves, not
        // the record.
        TVArr* record = m_directoryRecords.back().get();
        auto* row = new QTreeWidgetItem;
        // Directory texts are UTF-8 and plain text (QTreeWidget shows no markup).
        row->setText(0, QString::fromStdString(station.name));
        row->setText(1, QString::fromStdString(record->GetValue("genres")));
        row->setToolTip(0, QString::fromStdString(station.url));
        row->setIcon(0, Logos()->Icon(station.favicon));
        platform::SetRowRecord(row, record);
        rows.append(row);
    }
    m_list->addTopLevelItems(rows);
}

void RadioSearchBox::askDirectory() {
    // The directory may have been switched off while the timer was running, which leaves no
    // searcher to ask.
    if (!m_searcher || m_query.empty()) return;
    ++m_requests;
    m_searcher->Search(m_generation, m_query);
}

void RadioSearchBox::onReply(int generation, DirectoryReply reply) {
    ++m_replies;
    if (generation != m_generation || !m_node) return;
    if (reply.outcome == DirectoryReply::Outcome::Ok) {
        m_offlineSaid = false;
        m_info->hide();
        m_cache->Store(reply.stations);
        m_directory = std::move(reply.stations);
    } else {
        m_directory = m_cache->Find(m_query);
        if (reply.outcome == DirectoryReply::Outcome::Damaged) {
            // The fixed text in the user's language, the details as they came.
            const std::string damaged = kDirectoryDamaged;
            say(reply.error.rfind(damaged, 0) == 0
                    ? tr(kDirectoryDamaged).toStdString() + reply.error.substr(damaged.size())
                    : reply.error);
        } else if (!m_offlineSaid) {
            // Said once while the directory stays away, not at every key.
            m_offlineSaid = true;
            say(tr(kDirectoryUnreachable).toStdString());
            m_info->setToolTip(QString::fromStdString(reply.error));
        }
    }
    // Keep the selected row selected across the refill: the same station,
    // known by its id (ours, or the directory's uuid), not by its address.
    const auto identity = [](TVArr& r) {
        const std::string id = r.GetValue("id");
        return id.empty() ? "uuid:" + r.GetValue("uuid") : "id:" + id;
    };
    TVArr* selected = SelectedStation(m_list);
    const std::string selectedId = selected ? identity(*selected) : std::string();
    Refill();
    if (!selectedId.empty())
        for (int i = 0; i < m_list->topLevelItemCount(); ++i)
            if (TVArr* r = platform::RowRecord(m_list->topLevelItem(i));
                r && identity(*r) == selectedId) {
                m_list->setCurrentItem(m_list->topLevelItem(i));
                break;
            }
}

void RadioSearchBox::say(const std::string& text) {
    ++m_messagesSaid;
    m_info->setText(QString::fromStdString(text));
    m_info->show();
}

// Replaces whatever was still waiting. A station without a directory uuid empties it, so its start
// is not reported as that of the station chosen before.
void RadioSearchBox::ReportPlay(TVArr& station) {
    const std::string uuid = station.GetValue("uuid");
    m_reportWhenPlaying = IsDirectoryUuid(uuid) ? uuid : std::string();
}

// Codes other than these three leave the waiting uuid alone. Without a searcher the uuid is
// dropped unreported.
void RadioSearchBox::RadioEventSeen(unsigned code) {
    if (code == kEventPlaying && !m_reportWhenPlaying.empty()) {
        if (m_searcher) m_searcher->ReportPlay(m_reportWhenPlaying);
        m_reportWhenPlaying.clear();  // once per play, not per reconnect
    } else if (code == kEventFailed || code == kEventUserStop) {
        m_reportWhenPlaying.clear();
    }
}

}  // namespace aerolune

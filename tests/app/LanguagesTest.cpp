// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's languages and what a screen reader gets: the language chosen
// from the environment, every shipped language on the main window and its
// dialogs with no English left over, and, read through Qt's accessibility
// interface (what the AT-SPI bridge reads), a name on every control, the
// trees and lists selectable, the status rows and the volume readable.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTranslator>
#include <map>
#include <set>

#include "AppTestSupport.h"
#include "app/KeyboardShortcuts.h"
#include "app/LeaveFeedbackFormUnit.h"
#include "app/StatusTexts.h"
#include "app/Translations.h"
#include "app/desktop/RecentlyPlayedWindow.h"
#include "app/optionsFormUnit.h"
#include "data/TVDataUnit.h"
#include "radio/AddUserStationFormUnit.h"
#include "radio/CategoryNames.h"
#include "radio/TVAudioUnit.h"

namespace aerolune::test {
namespace {

// Sets environment variables for one scope and puts the old values back.
class Environment {
  public:
    explicit Environment(const std::map<const char*, const char*>& values) {
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
            // The flag is kept beside the value because qgetenv() gives an empty array both for a
            // variable that is unset and for one set to nothing.
            m_saved.emplace_back(name, qgetenv(name), qEnvironmentVariableIsSet(name));
            const auto it = values.find(name);
            if (it == values.end())
                qunsetenv(name);
            else
                qputenv(name, it->second);
        }
    }
    // Variables that were unset before are removed again, not set to an empty string, which other
    // code could tell apart.
    ~Environment() {
        for (const auto& [name, value, set] : m_saved)
            if (set)
                qputenv(name, value);
            else
                qunsetenv(name);
    }

  private:
    std::vector<std::tuple<const char*, QByteArray, bool>> m_saved;
};

TEST(LanguagesTest, TheUserLanguagesFollowTheEnvironmentAsGettextReadsIt) {
    struct Case {
        const char* name;
        std::map<const char*, const char*> env;
        QStringList expected;
    };
    const std::vector<Case> cases = {
        {"nothing set", {}, {"C"}},
        {"LANG alone", {{"LANG", "de_DE.UTF-8"}}, {"de_DE"}},
        {"LC_MESSAGES over LANG",
         {{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}},
         {"fr_FR"}},
        {"LC_ALL over both",
         {{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "ru_RU.UTF-8@x"}},
         {"ru_RU"}},
        {"LANGUAGE priority list first",
         {{"LANG", "pl_PL.UTF-8"}, {"LANGUAGE", "xx:it:de"}},
         {"xx", "it", "de", "pl_PL"}},
        {"LANGUAGE ignored under C", {{"LANG", "C"}, {"LANGUAGE", "de"}}, {"C"}},
        {"LANGUAGE ignored under POSIX", {{"LC_ALL", "POSIX"}, {"LANGUAGE", "de"}}, {"POSIX"}},
        {"LANGUAGE ignored with no locale set", {{"LANGUAGE", "de"}}, {"C"}},
        {"LANGUAGE counts under C.UTF-8", {{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}}, {"de", "C"}},
        {"LANGUAGE counts under C.utf8 in LC_ALL",
         {{"LANG", "fr_FR.UTF-8"}, {"LC_ALL", "C.utf8"}, {"LANGUAGE", "ru:de"}},
         {"ru", "de", "C"}},
        {"LANGUAGE ignored under LC_MESSAGES=C over LANG",
         {{"LANG", "pl_PL.UTF-8"}, {"LC_MESSAGES", "C"}, {"LANGUAGE", "de"}},
         {"C"}},
    };
    for (const Case& c : cases) {
        const Environment env(c.env);
        EXPECT_EQ(UserLanguages(), c.expected) << "case: " << c.name;
    }
}

TEST(LanguagesTest, TheFirstSpokenLanguageIsChosenAndEnglishWins) {
    struct Case {
        QStringList languages;
        QString chosen;
    };
    const std::vector<Case> cases = {
        {{"de_DE"}, "de"},    {{"de_AT", "fr"}, "de"}, {{"xx", "fr_CA"}, "fr"},
        {{"pt_BR"}, "pt_BR"}, {{"pt_PT"}, ""},         {{"en_US", "de"}, ""},
        {{"C"}, ""},          {{"ru_RU", "de"}, "ru"}, {{"zz", "yy"}, ""},
        {{"es_ES"}, "es"},    {{"it_IT"}, "it"},       {{"pl_PL"}, "pl"},
        {{"de", "C"}, "de"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InstallTranslations(c.languages), c.chosen)
            << c.languages.join(':').toStdString();
        // Qt's own buttons come with the program's language.
        const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
        if (c.chosen.isEmpty())
            EXPECT_EQ(cancel, QStringLiteral("Cancel"));
        else
            EXPECT_NE(cancel, QStringLiteral("Cancel")) << c.chosen.toStdString();
    }
    InstallTranslations({QStringLiteral("C")});
    EXPECT_EQ(ShippedLanguages(), QStringList({"de", "es", "fr", "it", "pl", "pt_BR", "ru"}));
}

TEST(LanguagesTest, EngineTextsAndMessagesAreShownInTheLanguageWithTheirNumbers) {
    ASSERT_EQ(InstallTranslations({QStringLiteral("de")}), QStringLiteral("de"));
    struct Case {
        QString shown, german;
    };
    const std::vector<Case> statuses = {
        {"playing", "spielt"},
        {"buffering... 40%", "puffere... 40%"},
        {"reconnecting in 5 s...", "neue Verbindung in 5 s..."},
        {"Buffering (7%)", "Puffern (7%)"},
        {"Connection Timeout", "Zeitüberschreitung der Verbindung"},
        // The players' reasons come translated; the words around them are translated here.
        {"Cannot open the media: Der Server ist nicht erreichbar",
         "Das Medium kann nicht geöffnet werden: Der Server ist nicht erreichbar"},
        {"The stream broke off: 100% lost", "Der Stream ist abgebrochen: 100% lost"},
        {"Error: -2041 - Der Download des Clips ist abgebrochen",
         "Fehler: -2041 - Der Download des Clips ist abgebrochen"},
        {"Error: -2041", "Error: -2041"},
        {"404 Not Found from the server", "404 Not Found from the server"},
        {"", ""},
    };
    for (const Case& c : statuses)
        EXPECT_EQ(ShownStatusText(c.shown), c.german) << c.shown.toStdString();
    const std::vector<Case> messages = {
        {"Error!\r\nYour copy is blocked", "Fehler!\r\nYour copy is blocked"},
        {"Can't initialize device\r\n(error code: 23)",
         "Gerät kann nicht initialisiert werden\r\n(Fehlercode: 23)"},
        {"A text of the service", "A text of the service"},
    };
    for (const Case& c : messages)
        EXPECT_EQ(ShownMessageText(c.shown), c.german) << c.shown.toStdString();
    // English: every text as it came.
    InstallTranslations({QStringLiteral("C")});
    for (const Case& c : statuses) EXPECT_EQ(ShownStatusText(c.shown), c.shown);
    for (const Case& c : messages) EXPECT_EQ(ShownMessageText(c.shown), c.shown);
}

// ---- the window in every language ----------------------------------------------------

// Every text the window and its dialogs show, by place.
using Texts = std::map<std::string, QString>;

// Removes markup so that a text of tags alone counts as empty and rich text is compared by its
// words: <b>Song</b> gives Song. The argument is a copy, so the caller's string is not touched.
QString plain(QString text) {
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    return text.remove(tags).trimmed();
}

// Files each text under a key that does not depend on the language: the place, the widget's class,
// its number in findChildren() order and its object name. Two runs can be compared key by key as
// long as they build the same widgets in the same order.
void collectTexts(QWidget* root, const std::string& where, Texts& out) {
    // Empty texts get no entry at all, so a key can be present in one language and absent in
    // another.
    auto put = [&out](const std::string& key, const QString& text) {
        if (!plain(text).isEmpty()) out[key] = plain(text);
    };
    put(where + "/title", root->windowTitle());
    int n = 0;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        const std::string key = where + "/" + w->metaObject()->className() + "#" +
                                std::to_string(n++) + ":" + w->objectName().toStdString();
        put(key + "/accessibleName", w->accessibleName());
        put(key + "/accessibleDescription", w->accessibleDescription());
        put(key + "/toolTip", w->toolTip());
        // These checks are separate rather than else-if because a widget can match several. A
        // QTableWidget is also a QTableView, so its headers are taken by one branch and its cells
        // by another.
        if (auto* label = qobject_cast<QLabel*>(w)) put(key + "/text", label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w)) put(key + "/text", button->text());
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            put(key + "/placeholder", edit->placeholderText());
        if (auto* combo = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i)
                put(key + "/item" + std::to_string(i), combo->itemText(i));
        if (auto* tabs = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                put(key + "/tab" + std::to_string(i), tabs->tabText(i));
        // A view may have no model yet, and then there are no headers to read.
        if (auto* view = qobject_cast<QTableView*>(w); view && view->model())
            for (int c = 0; c < view->model()->columnCount(); ++c)
                put(key + "/header" + std::to_string(c),
                    view->model()->headerData(c, Qt::Horizontal).toString());
        if (auto* table = qobject_cast<QTableWidget*>(w))
            for (int c = 0; c < table->columnCount(); ++c) {
                // (The first column holds keys, named by Qt itself: "F1", "Ctrl+F".)
                for (int r = 0; r < table->rowCount(); ++r)
                    if (c > 0 && table->item(r, c))
                        put(key + "/cell" + std::to_string(r) + "." + std::to_string(c),
                            table->item(r, c)->text());
            }
        if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
            // A hidden header still has texts, but no user sees them, so they are not collected.
            for (int c = 0; c < tree->columnCount(); ++c)
                if (!tree->isHeaderHidden())
                    put(key + "/header" + std::to_string(c), tree->headerItem()->text(c));
            // The status rows and the Options pages are the program's texts;
            // other trees hold the catalogues.
            if (w->objectName() == QLatin1String("ControlListView1") ||
                w->objectName() == QLatin1String("OptionsTreeView"))
                for (int r = 0; r < tree->topLevelItemCount(); ++r)
                    for (int c = 0; c < tree->columnCount(); ++c)
                        put(key + "/row" + std::to_string(r) + "." + std::to_string(c),
                            tree->topLevelItem(r)->text(c));
        }
    }
    // Actions are not widgets and are missed by the loop above, so they get a numbering of their
    // own.
    int a = 0;
    for (QAction* action : root->findChildren<QAction*>())
        put(where + "/action" + std::to_string(a++), action->text());
}

class LanguagesWindowTest : public AppTest {
  protected:
    // Goes back to English even when a test stopped at a failed ASSERT in the middle of a
    // language, so the next test starts from the source texts.
    void TearDown() override {
        InstallTranslations({QStringLiteral("C")});
        AppTest::TearDown();
    }

    // The main window (each tab shown once), Options, the station dialog and
    // the feedback dialog in the installed language.
    Texts windowTexts() {
        // Builds the program anew on every call, so the language has to be installed before the
        // call. The dialogs are made after that too and are only constructed, not shown, as their
        // texts can be read without it.
        startProgram();
        form->show();
        Texts texts;
        collectTexts(form.get(), "main", texts);
        TOptionsForm options(form.get());
        collectTexts(&options, "options", texts);
        TAddUserStationForm station(form.get());
        collectTexts(&station, "station", texts);
        TLeaveFeedbackForm feedback;
        collectTexts(&feedback, "feedback", texts);
        KeyboardShortcutsDialog shortcuts(form.get());
        collectTexts(&shortcuts, "shortcuts", texts);
        collectTexts(form->RecentlyPlayed(), "recent", texts);
        return texts;
    }
};

// Texts that stay as they are in every language: names, addresses, symbols.
bool isNameOrAddress(const QString& text) {
    // Matches the whole text: the program's name alone or with a version, its web address, any
    // http address, or a text without a single letter. So "Aerolune 1.2" and "100%" are kept, but
    // "Aerolune Radio" is not and has to be translated.
    static const QRegularExpression kept(
        QStringLiteral(R"(^(Aerolune( [0-9.]+)?|www\.aerolune\.app|https?://\S*|[^\p{L}]*)$)"));
    return kept.match(text).hasMatch();
}

// True when the language's file translates the text as itself (some words
// are the same in English and the language, such as "Radio" or "TV").
bool translatedAsItself(const QTranslator& own, const QString& text) {
    // Only these contexts are searched. When a class with a context not listed here shows a word
    // that is the same in both languages, its context has to be added, or the word is reported as
    // left over.
    static const char* contexts[] = {"aerolune::TForm1",
                                     "aerolune::TOptionsForm",
                                     "aerolune::TAddUserStationForm",
                                     "aerolune::TLeaveFeedbackForm",
                                     "aerolune::StatusText",
                                     "aerolune::RadioSearchBox",
                                     "aerolune::RollUpPanel",
                                     "aerolune::SongHistory",
                                     "aerolune::RecentlyPlayedWindow",
                                     "aerolune::TLogForm"};
    // A translator gives a null string for a text it does not have, so a missing entry cannot pass
    // for one translated as itself.
    for (const char* context : contexts)
        if (own.translate(context, text.toUtf8().constData()) == text) return true;
    return false;
}

TEST_F(LanguagesWindowTest, EveryShippedLanguageLeavesNoEnglishTextInTheWindowAndItsDialogs) {
    // The English texts are the measure for all the languages below, so they are collected before
    // the first one is installed.
    const Texts english = windowTexts();
    ASSERT_EQ(english.at("main/title").left(9), QStringLiteral("Aerolune "));
    for (const QString& language : ShippedLanguages()) {
        ASSERT_EQ(InstallTranslations({language}), language);
        // A second copy of the language file that is loaded but not installed. Asking it directly
        // gives this file's own answer, without the application's other translations or a fallback
        // to the source text.
        QTranslator own;
        ASSERT_TRUE(own.load(QStringLiteral(":/i18n/aerolune_") + language));
        const Texts shown = windowTexts();
        std::vector<std::string> leftOver;
        for (const auto& [where, text] : shown) {
            const auto it = english.find(where);
            // Only a text that equals the English one at the same place is suspect. If a button
            // reads Stop in both runs, it is reported unless the language file itself translates
            // Stop as Stop. A place without an English entry has nothing to compare with and is
            // skipped.
            if (it == english.end() || it->second != text || isNameOrAddress(text)) continue;
            if (!translatedAsItself(own, text))
                leftOver.push_back(where + " \"" + text.toStdString() + "\"");
        }
        // Checked after the loop, so that one failure names every leftover of the language at
        // once.
        EXPECT_TRUE(leftOver.empty())
            << language.toStdString() << ": " << ::testing::PrintToString(leftOver);
    }
    // Back in English every text is the source text again.
    InstallTranslations({QStringLiteral("C")});
    // Compares keys as well as texts, which also shows that building the window again numbers its
    // widgets in the same way. The comparison of the languages rests on that.
    EXPECT_EQ(windowTexts(), english);
}

// ---- accessibility -------------------------------------------------------------------

// Controls without a name, by role and object name.
void unnamedControls(QAccessibleInterface* node, std::vector<std::string>& out, int depth = 0) {
    // A null interface ends its branch, so the callers need not check what they pass. The depth
    // limit stops the recursion if the tree goes deeper than expected.
    if (!node || depth > 40) return;
    // Only controls that a user operates need a name. Panes, labels and other roles may lack one,
    // but their children are still walked.
    static const std::set<QAccessible::Role> named = {
        QAccessible::PushButton, QAccessible::Slider,  QAccessible::EditableText,
        QAccessible::Tree,       QAccessible::List,    QAccessible::Table,
        QAccessible::CheckBox,   QAccessible::PageTab, QAccessible::ComboBox,
        QAccessible::RadioButton};
    const QAccessible::Role role = node->role();
    // A name of blanks alone counts as missing, since a reader would have nothing to say.
    if (named.count(role) && node->text(QAccessible::Name).trimmed().isEmpty()) {
        // Not every accessible node stands for a QObject; those without one are reported as
        // "(item)".
        const QObject* o = node->object();
        out.push_back(std::to_string(role) + " " +
                      (o ? o->objectName().toStdString() + " (" + o->metaObject()->className() + ")"
                         : std::string("(item)")));
    }
    // The rows of trees and lists are data; a combo box's children are its parts.
    if (role == QAccessible::Tree || role == QAccessible::List || role == QAccessible::Table ||
        role == QAccessible::ComboBox)
        return;
    // Reached only by roles that did not return above. A tree, list, table or combo box has had
    // its own name checked by then.
    for (int i = 0; i < node->childCount(); ++i) unnamedControls(node->child(i), out, depth + 1);
}

// Returns the list rather than a yes or no, so that comparing it with an empty vector prints the
// offending controls when a test fails.
std::vector<std::string> unnamedIn(QWidget* w) {
    std::vector<std::string> out;
    unnamedControls(QAccessible::queryAccessibleInterface(w), out);
    return out;
}

// Takes over the return to English after each test, which the language loop below needs, and gives
// these tests a group name of their own.
class AccessibilityTest : public LanguagesWindowTest {};

TEST_F(AccessibilityTest, EveryControlOnEveryTabAndDialogHasANameInEveryLanguage) {
    QStringList languages = ShippedLanguages();
    // ShippedLanguages() does not contain English, so C is added to have the source texts checked
    // too.
    languages.prepend(QStringLiteral("C"));
    for (const QString& language : languages) {
        // Comes before startProgram(), so that the window is built with its names in this
        // language.
        InstallTranslations({language});
        startProgram();
        form->show();
        for (int tab = 0; tab < form->spSkinPageControl1->count(); ++tab) {
            // Each page is brought to the front and its pending events are handled before the
            // walk, so that it is checked in the state a user meets it in.
            form->spSkinPageControl1->setCurrentIndex(tab);
            QApplication::processEvents();
            EXPECT_EQ(unnamedIn(form.get()), std::vector<std::string>())
                << language.toStdString() << " tab " << tab;
        }
        TOptionsForm options(form.get());
        options.show();
        for (int page = 0; page < options.OptionsTreeView->topLevelItemCount(); ++page) {
            // The page is changed through the tree, as a user does it, and the whole dialog is
            // walked again for each one.
            options.OptionsTreeView->setCurrentItem(options.OptionsTreeView->topLevelItem(page));
            EXPECT_EQ(unnamedIn(&options), std::vector<std::string>())
                << language.toStdString() << " options page " << page;
        }
        TAddUserStationForm station(form.get());
        station.show();
        EXPECT_EQ(unnamedIn(&station), std::vector<std::string>()) << language.toStdString();
        TLeaveFeedbackForm feedback;
        feedback.show();
        EXPECT_EQ(unnamedIn(&feedback), std::vector<std::string>()) << language.toStdString();
        KeyboardShortcutsDialog shortcuts(form.get());
        shortcuts.show();
        EXPECT_EQ(unnamedIn(&shortcuts), std::vector<std::string>()) << language.toStdString();
        form->RecentlyPlayedClick();
        EXPECT_EQ(unnamedIn(form->RecentlyPlayed()), std::vector<std::string>())
            << language.toStdString();
        // Closes the window again before the next language starts the program anew.
        form->RecentlyPlayed()->hide();
    }
}

TEST_F(AccessibilityTest, TreesListsAndOptionPagesAreSelectedThroughTheAccessibilityInterface) {
    startProgram();
    form->show();
    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(form->RadioTreeView1);
    ASSERT_TRUE(tree && tree->tableInterface());
    // A category with stations: the list fills as when it is clicked.
    int categoryRow = -1;
    for (int row = 0; row < tree->tableInterface()->rowCount() && categoryRow < 0; ++row) {
        form->RadioListView1->clear();
        ASSERT_TRUE(tree->tableInterface()->selectRow(row));
        if (form->RadioListView1->topLevelItemCount() > 0) categoryRow = row;
    }
    ASSERT_GE(categoryRow, 0) << "no category filled the station list";
    ASSERT_EQ(form->RadioTreeView1->selectedItems().size(), 1);
    EXPECT_EQ(form->RadioTreeView1->currentItem(), form->RadioTreeView1->selectedItems().first());
    EXPECT_TRUE(tree->tableInterface()->isRowSelected(categoryRow));

    QApplication::processEvents();  // the list lays its new rows out, as before a reader asks
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(form->RadioListView1);
    ASSERT_TRUE(list && list->tableInterface());
    const int last = list->tableInterface()->rowCount() - 1;
    ASSERT_TRUE(list->tableInterface()->selectRow(last));
    QTreeWidgetItem* chosen = form->RadioListView1->topLevelItem(last);
    EXPECT_EQ(SelectedStation(form->RadioListView1), platform::RowRecord(chosen));
    // Enter and the context menu act on the current row: the chosen one.
    EXPECT_EQ(form->RadioListView1->currentItem(), chosen);
    form->PlayButtonClick();
    ASSERT_FALSE(engine->calls.empty());
    EXPECT_NE(engine->calls.back().find(platform::RowRecord(chosen)->GetValue("url")),
              std::string::npos);

    // The Options pages follow the row chosen in their tree.
    TOptionsForm options(form.get());
    options.show();
    QAccessibleInterface* pages = QAccessible::queryAccessibleInterface(options.OptionsTreeView);
    ASSERT_TRUE(pages && pages->tableInterface());
    ASSERT_TRUE(pages->tableInterface()->selectRow(2));
    EXPECT_EQ(options.spSkinPageControl1->currentWidget(), options.spSkinTabSheetRadio);
}

TEST_F(AccessibilityTest, StatusRowsReadAsOneLineAndTheVolumeSliderGivesItsValue) {
    startProgram();
    form->show();
    QAccessibleInterface* rows = QAccessible::queryAccessibleInterface(form->ControlListView1);
    ASSERT_TRUE(rows && rows->tableInterface());
    // Column 2 is asked for its name, which has to hold the label and the value together, such as
    // "Status: playing". A missing cell gives an empty string, so the comparison fails instead of
    // the test crashing.
    auto cellText = [rows](int row) {
        QAccessibleInterface* cell = rows->tableInterface()->cellAt(row, 2);
        return cell ? cell->text(QAccessible::Name) : QString();
    };
    // Events are sent by hand, with no stream involved. The row is read straight away, so it has
    // to be up to date when Emit() returns.
    engine->Emit(kEventPlaying, nullptr);
    EXPECT_EQ(cellText(0), QStringLiteral("Status: playing"));
    engine->Emit(kEventStopped, nullptr);
    EXPECT_EQ(cellText(0), QStringLiteral("Status: stopped"));
    // With no song the row says so in a word, as a reader would otherwise speak only the label.
    EXPECT_EQ(cellText(2), QStringLiteral("Song: none"));

    QAccessibleInterface* slider = QAccessible::queryAccessibleInterface(form->spVolumeSlider1);
    ASSERT_TRUE(slider && slider->valueInterface());
    // Set on the widget and read back through the interface, to show that both give the same
    // number.
    form->spVolumeSlider1->setValue(37);
    EXPECT_EQ(slider->text(QAccessible::Name), QStringLiteral("Volume"));
    EXPECT_EQ(slider->valueInterface()->currentValue().toInt(), 37);
    EXPECT_EQ(slider->valueInterface()->maximumValue().toInt(), 100);
}

// The controls Tab reaches, in order.
std::vector<QWidget*> tabChain(QWidget* window) {
    // Qt's focus chain is a ring that leads back to the window, which ends the loop. The limit of
    // 200 steps ends it if the window is not met again.
    std::vector<QWidget*> out;
    QWidget* w = window;
    for (int i = 0; i < 200; ++i) {
        w = w->nextInFocusChain();
        if (w == window) break;
        // The ring also holds widgets that Tab skips. The test on the TabFocus bit accepts
        // StrongFocus, which includes it, and rejects ClickFocus. isVisibleTo() leaves out what is
        // hidden inside the window, such as the pages of other tabs.
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) && w->isEnabled())
            out.push_back(w);
    }
    return out;
}

// Where each of `expected` stands in the chain (-1: missing).
std::vector<int> positions(const std::vector<QWidget*>& chain,
                           const std::vector<QWidget*>& expected) {
    // Other controls may stand between the expected ones: for a chain A, B, C and the expected A,
    // C the result is 0, 2, which is still in order.
    std::vector<int> out;
    for (QWidget* w : expected) {
        const auto it = std::find(chain.begin(), chain.end(), w);
        out.push_back(it == chain.end() ? -1 : static_cast<int>(it - chain.begin()));
    }
    return out;
}

TEST_F(AccessibilityTest, FocusMovesInTheOrderOfTheLayout) {
    startProgram();
    form->show();
    const std::vector<int> main =
        positions(tabChain(form.get()),
                  {form->RadioTreeView1, form->RadioSearchEdit, form->RadioListView1,
                   form->spSkinButton1, form->PlayButton, form->StopButton, form->spVolumeSlider1});
    // The two conditions together also catch a missing control. A -1 after a found one breaks the
    // order, as in 0, 3, -1; when the first is missing, -1, 2, 5 is sorted, but its front is below
    // 0.
    EXPECT_TRUE(std::is_sorted(main.begin(), main.end()) && main.front() >= 0)
        << ::testing::PrintToString(main);

    // The same check for the dialog, which should lead from the address through the other fields
    // to Add and then Cancel.
    TAddUserStationForm station(form.get());
    station.show();
    const std::vector<int> dialog = positions(
        tabChain(&station), {station.StreamUrlEdit, station.StationNameEdit, station.GenreDescrEdit,
                             station.StationUrlEdit, station.CommentsMemo, station.CodePageBox,
                             station.spSkinButtonAdd, station.spSkinButtonCancel});
    EXPECT_TRUE(std::is_sorted(dialog.begin(), dialog.end()) && dialog.front() >= 0)
        << ::testing::PrintToString(dialog);
}

// At the window's first size, in German and Russian: every known status
// text fits its row (a longer one would end in "…", its whole text in the
// tooltip), and the volume's "100%" stands clear of the slider, as do the
// control box's labels and buttons.
TEST_F(LanguagesWindowTest, StatusTextsAndTheVolumeFitAtTheFirstSizeInGermanAndRussian) {
    for (const QString& language :
         {QStringLiteral("C"), QStringLiteral("de"), QStringLiteral("ru")}) {
        SCOPED_TRACE(language.toStdString());
        const QString installed = InstallTranslations({language});
        ASSERT_EQ(installed, language == "C" ? QString() : language);
        startProgram();
        form->show();
        ASSERT_EQ(form->size(), QSize(608, 511));
        QApplication::processEvents();
        QTreeWidget* rows = form->ControlListView1;
        QFont bold = rows->font();
        bold.setBold(true);
        const QFontMetrics metrics(bold);
        // The text's room in its cell: the column less the item's margins.
        const int margin =
            rows->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, rows) + 1;
        const int room = rows->columnWidth(2) - 2 * margin;
        // A translation fits where its English text does; where that is too
        // long as well, the translation is no longer, and the tooltip holds it.
        for (const QString& source : KnownStatusTexts()) {
            form->ControlStatusCaption(source.toStdString());
            const QString shown = QString::fromStdString(form->StatusRowText(0));
            const int english = metrics.horizontalAdvance(source);
            EXPECT_LE(metrics.horizontalAdvance(shown), std::max(room, english))
                << shown.toStdString() << " (room " << room << ")";
            EXPECT_EQ(rows->topLevelItem(0)->toolTip(2), shown);
        }
        // The TV tab shows the Status row alone, as wide.
        form->spSkinPageControl1->setCurrentIndex(1);
        QApplication::processEvents();
        EXPECT_EQ(rows->columnWidth(2) - 2 * margin, room);

        form->Panel()->ShowVolume(100);
        QApplication::processEvents();
        QWidget* box = form->spVolumeSlider1->parentWidget();
        std::vector<QWidget*> inBox;
        for (QWidget* w : box->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (w->isVisible()) inBox.push_back(w);
        std::sort(inBox.begin(), inBox.end(),
                  [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
        for (size_t i = 1; i < inBox.size(); ++i)
            EXPECT_LT(inBox[i - 1]->geometry().right(), inBox[i]->x())
                << inBox[i - 1]->objectName().toStdString() << " reaches "
                << inBox[i]->objectName().toStdString();
        ASSERT_FALSE(inBox.empty());
        EXPECT_LT(inBox.back()->geometry().right(), box->width());
        QLabel* volume = form->VolumeStatic;
        volume->ensurePolished();
        EXPECT_LE(QFontMetrics(volume->font()).horizontalAdvance(volume->text()),
                  volume->contentsRect().width());
        form.reset();
    }
}

// The radio tree shows the genres in the user's language (here chosen as
// gettext would under C.UTF-8), and a translated genre still lists the
// stations stored under its name.
TEST_F(LanguagesWindowTest, GenresAreShownInTheLanguageAndStillListTheirStations) {
    startProgram();
    selectNode(QStringLiteral("Classical"));
    const int classical = form->RadioListView1->topLevelItemCount();
    ASSERT_GT(classical, 0);
    form.reset();

    const Environment env({{"LANGUAGE", "de"}, {"LANG", "C.UTF-8"}});
    ASSERT_EQ(InstallTranslations(UserLanguages()), QStringLiteral("de"));
    startProgram();
    QTreeWidget* tree = form->RadioTreeView1;
    EXPECT_EQ(FindNode(tree, QStringLiteral("Classical")), nullptr);
    EXPECT_NE(FindNode(tree, QStringLiteral("Nachrichten")), nullptr);
    EXPECT_EQ(nodeText(0), QStringLiteral("(0) Favoriten"));
    selectNode(QStringLiteral("Klassik"));
    EXPECT_EQ(form->RadioListView1->topLevelItemCount(), classical);
    EXPECT_EQ(CategoryNodeName(tree->currentItem()), "Classical");
    form.reset();

    ASSERT_EQ(InstallTranslations({QStringLiteral("ru")}), QStringLiteral("ru"));
    startProgram();
    EXPECT_EQ(nodeText(2), QStringLiteral("Поп/Рок"));
    selectNode(QStringLiteral("Классическая"));
    EXPECT_EQ(form->RadioListView1->topLevelItemCount(), classical);
}

// Every genre and category the shipped catalogues hold is in the display
// table (so a new one is not left in English unnoticed); a node shows the
// translation and keeps the stored name.
TEST(CategoryNamesTest, EveryShippedGenreAndCategoryIsTranslatedForDisplay) {
    InstallBuiltinResources();
    TVDataMng data;
    std::vector<std::string> shipped;
    const auto radio = data.LoadFromResource("RADIO_GETGENRES");
    for (int g = 0; g < radio->ChildCount(); ++g) {
        shipped.push_back(radio->ChildAt(g)->Name());
        for (int v = 0; v < radio->ChildAt(g)->ValueCount(); ++v)
            shipped.push_back(radio->ChildAt(g)->ValueAt(v));
    }
    for (const char* resource : {"TV_GETGENRES", "MOVIETRAILERS_TREEMENU"}) {
        const auto list = data.LoadFromPackedResource(resource);
        for (int v = 0; v < list->ValueCount(); ++v) shipped.push_back(list->ValueAt(v));
    }
    ASSERT_GT(shipped.size(), 70u);
    const std::vector<std::string> table = TranslatedCategoryNames();
    const std::set<std::string> known(table.begin(), table.end());
    for (const std::string& name : shipped) EXPECT_TRUE(known.count(name)) << name;

    ASSERT_EQ(InstallTranslations({QStringLiteral("fr")}), QStringLiteral("fr"));
    QTreeWidgetItem node;
    ShowCategoryNode(&node, "Sci-Fi");
    EXPECT_EQ(node.text(0), QStringLiteral("Science-fiction"));
    EXPECT_EQ(CategoryNodeName(&node), "Sci-Fi");
    ShowCategoryNode(&node, "Documentary");
    EXPECT_EQ(node.text(0), QStringLiteral("Documentaires"));
    // A name outside the table is shown as it is.
    ShowCategoryNode(&node, "Own genre");
    EXPECT_EQ(node.text(0), QStringLiteral("Own genre"));
    InstallTranslations({QStringLiteral("C")});
    ShowCategoryNode(&node, "Sci-Fi");
    EXPECT_EQ(node.text(0), QStringLiteral("Sci-Fi"));
}

// The station dialog names the formats and playlists that play.
TEST_F(LanguagesWindowTest, TheStationDialogNamesTheFormatsThatPlay) {
    startProgram();
    {
        TAddUserStationForm station(form.get());
        const QString text = station.spSkinTextLabel1->text();
        for (const char* named : {"MP3", "AAC", "Ogg", "Opus", "WMA", "HLS", "http://", "https://",
                                  "mms://", ".pls", ".m3u"})
            EXPECT_TRUE(text.contains(QLatin1String(named))) << named;
        EXPECT_FALSE(text.contains(QLatin1String("Winamp"))) << text.toStdString();
    }
    ASSERT_EQ(InstallTranslations({QStringLiteral("de")}), QStringLiteral("de"));
    TAddUserStationForm station(form.get());
    EXPECT_TRUE(station.spSkinTextLabel1->text().startsWith(QStringLiteral("Spielt MP3")))
        << station.spSkinTextLabel1->text().toStdString();
}

}  // namespace
}  // namespace aerolune::test

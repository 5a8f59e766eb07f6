// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/KeyboardShortcuts.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace aerolune {

namespace {

// Holds the shortcut table, tests key presses against it and shows it in a dialog. ShortcutKeys
// parses the key texts of a command; IsShortcut and the dialog both go through it, so an edited
// key text changes the matching and the list together. The table keeps its texts untranslated, and
// they are looked up under this context when shown. The context must equal the one written in the
// table's translation marks, or the texts stay in English.
constexpr const char* kContext = "KeyboardShortcuts";

QString translated(const char* text) {
    return QCoreApplication::translate(kContext, text);
}

}  // namespace

const QList<WindowShortcut>& WindowShortcuts() {
    using C = WindowCommand;
    static const QList<WindowShortcut> table = {
        {C::ShowShortcuts, "F1", QT_TRANSLATE_NOOP("KeyboardShortcuts", "Main window"),
         QT_TRANSLATE_NOOP("KeyboardShortcuts", "Show this list")},
        {C::FindStation, "Ctrl+F", QT_TRANSLATE_NOOP("KeyboardShortcuts", "Main window"),
         QT_TRANSLATE_NOOP("KeyboardShortcuts", "Search stations")},
        {C::SaveSong, "Ctrl+S", QT_TRANSLATE_NOOP("KeyboardShortcuts", "Main window"),
         QT_TRANSLATE_NOOP("KeyboardShortcuts", "Save the song being heard")},
        {C::RecordSongs, "Ctrl+R", QT_TRANSLATE_NOOP("KeyboardShortcuts", "Main window"),
         QT_TRANSLATE_NOOP("KeyboardShortcuts", "Record every song on or off")},
        {C::NextControl, "Tab; Shift+Tab", QT_TRANSLATE_NOOP("KeyboardShortcuts", "Main window"),
         QT_TRANSLATE_NOOP("KeyboardShortcuts", "Go to the next or previous control")},
        {C::SwitchTab, "Left; Right", QT_TRANSLATE_NOOP("KeyboardShortcuts", "Tab bar"),
         QT_TRANSLATE_NOOP("KeyboardShortcuts", "Show the tab before or after")},
        {C::PlaySelected, "Return; Enter", QT_TRANSLATE_NOOP("KeyboardShortcuts", "Lists"),
         QT_TRANSLATE_NOOP("KeyboardShortcuts", "Play the selected item")},
        {C::PlayOrStop, "Space", QT_TRANSLATE_NOOP("KeyboardShortcuts", "Lists and trees"),
         QT_TRANSLATE_NOOP("KeyboardShortcuts", "Play the selected item, or stop what plays")},
        {C::PauseResume, "Space", QT_TRANSLATE_NOOP("KeyboardShortcuts", "While a station plays"),
         QT_TRANSLATE_NOOP("KeyboardShortcuts", "Pause, and go on where it was paused")},
        {C::StepBack, "Ctrl+Left", QT_TRANSLATE_NOOP("KeyboardShortcuts", "While a station plays"),
         QT_TRANSLATE_NOOP("KeyboardShortcuts", "Go back 10 seconds")},
        {C::StepForward, "Ctrl+Right",
         QT_TRANSLATE_NOOP("KeyboardShortcuts", "While a station plays"),
         QT_TRANSLATE_NOOP("KeyboardShortcuts", "Go forward 10 seconds")},
        {C::StepBackLong, "Ctrl+Shift+Left",
         QT_TRANSLATE_NOOP("KeyboardShortcuts", "While a station plays"),
         QT_TRANSLATE_NOOP("KeyboardShortcuts", "Go back 60 seconds")},
        {C::StepForwardLong, "Ctrl+Shift+Right",
         QT_TRANSLATE_NOOP("KeyboardShortcuts", "While a station plays"),
         QT_TRANSLATE_NOOP("KeyboardShortcuts", "Go forward 60 seconds")},
        {C::GoLive, "Ctrl+L", QT_TRANSLATE_NOOP("KeyboardShortcuts", "While a station plays"),
         QT_TRANSLATE_NOOP("KeyboardShortcuts", "Back to live")},
        {C::ListMenu, "Menu; Shift+F10", QT_TRANSLATE_NOOP("KeyboardShortcuts", "Station list"),
         QT_TRANSLATE_NOOP("KeyboardShortcuts", "Open the station's menu")},
        {C::RemoveStation, "Del", QT_TRANSLATE_NOOP("KeyboardShortcuts", "Added Stations"),
         QT_TRANSLATE_NOOP("KeyboardShortcuts", "Remove the selected station")},
        {C::LeaveSearch, "Esc", QT_TRANSLATE_NOOP("KeyboardShortcuts", "Search box"),
         QT_TRANSLATE_NOOP("KeyboardShortcuts", "Leave the search, back to the tree")},
        {C::CopyStatusRow, "Ctrl+C", QT_TRANSLATE_NOOP("KeyboardShortcuts", "Status rows"),
         QT_TRANSLATE_NOOP("KeyboardShortcuts", "Copy the chosen row (the song when none)")},
        {C::ChangeVolume, "Left; Right; PgUp; PgDown; Home; End",
         QT_TRANSLATE_NOOP("KeyboardShortcuts", "Volume slider"),
         QT_TRANSLATE_NOOP("KeyboardShortcuts", "Change the volume")},
        {C::CopyHistoryTitles, "Ctrl+C", QT_TRANSLATE_NOOP("KeyboardShortcuts", "Recently Played"),
         QT_TRANSLATE_NOOP("KeyboardShortcuts", "Copy the selected titles")},
        {C::CloseHistory, "Esc", QT_TRANSLATE_NOOP("KeyboardShortcuts", "Recently Played"),
         QT_TRANSLATE_NOOP("KeyboardShortcuts", "Close the window")},
        {C::CloseWindow, "", QT_TRANSLATE_NOOP("KeyboardShortcuts", "Main window"),
         QT_TRANSLATE_NOOP("KeyboardShortcuts",
                           "Close Aerolune when no control has the focus (your "
                           "settings are saved)")},
    };
    return table;
}

// Parses the texts anew on each call and keeps the order of the table, so "Return; Enter" gives
// two sequences. CloseWindow has an empty key text; the empty sequence this may parse to is
// dropped, so its list is empty and IsShortcut is false for it with any key.
QList<QKeySequence> ShortcutKeys(WindowCommand command) {
    QList<QKeySequence> keys;
    for (const WindowShortcut& s : WindowShortcuts())
        if (s.command == command)
            for (const QKeySequence& k : QKeySequence::listFromString(QString::fromLatin1(s.keys),
                                                                      QKeySequence::PortableText))
                if (!k.isEmpty()) keys << k;
    return keys;
}

// The press is compared as one key with its modifiers, and only an exact match counts:
// Ctrl+Shift+C is not Ctrl+C. A sequence of several strokes in the table could therefore not match
// here.
bool IsShortcut(const QKeyEvent* event, WindowCommand command) {
    // Keypad keys count as the same keys.
    const QKeySequence pressed(event->keyCombination().toCombined() &
                               ~static_cast<int>(Qt::KeypadModifier));
    for (const QKeySequence& keys : ShortcutKeys(command))
        if (keys.matches(pressed) == QKeySequence::ExactMatch) return true;
    return false;
}

KeyboardShortcutsDialog::KeyboardShortcutsDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("KeyboardShortcutsDialog"));
    setWindowTitle(tr("Keyboard Shortcuts"));
    auto* layout = new QVBoxLayout(this);
    Table = new QTableWidget(this);
    Table->setObjectName(QStringLiteral("ShortcutsTable"));
    Table->setAccessibleName(tr("Keyboard Shortcuts"));
    Table->setColumnCount(3);
    Table->setHorizontalHeaderLabels({tr("Keys"), tr("Where"), tr("What it does")});
    Table->verticalHeader()->hide();
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setSelectionMode(QAbstractItemView::SingleSelection);
    Table->setWordWrap(true);
    // Without eliding, a long text wraps onto more lines instead of being cut off with dots.
    Table->setTextElideMode(Qt::ElideNone);
    Table->horizontalHeader()->setStretchLastSection(true);
    // Long descriptions wrap: rows follow the last column's width.
    connect(Table->horizontalHeader(), &QHeaderView::sectionResized, Table,
            [this] { Table->resizeRowsToContents(); });
    const auto& shortcuts = WindowShortcuts();
    // The rows must exist before the loop fills them, since setItem can't place an item outside
    // the table's size.
    Table->setRowCount(static_cast<int>(shortcuts.size()));
    for (int row = 0; row < shortcuts.size(); ++row) {
        const WindowShortcut& s = shortcuts[row];
        QStringList keys;
        // Keys are gathered by command, not by row. This works because each command has a single
        // row; a second row for the same command would make both rows show the keys of both.
        for (const QKeySequence& k : ShortcutKeys(s.command))
            keys << k.toString(QKeySequence::NativeText);
        // An empty list stands for the CloseWindow row, which has no fixed key. Otherwise all the
        // keys share one cell, separated by commas.
        const QString keyText =
            keys.isEmpty() ? tr("Any other key") : keys.join(QStringLiteral(", "));
        // The table takes ownership of the items.
        Table->setItem(row, 0, new QTableWidgetItem(keyText));
        Table->setItem(row, 1, new QTableWidgetItem(translated(s.where)));
        Table->setItem(row, 2, new QTableWidgetItem(translated(s.what)));
    }
    // Columns come before rows, because the height of a wrapped row depends on the width of its
    // column.
    Table->resizeColumnsToContents();
    Table->resizeRowsToContents();
    layout->addWidget(Table);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so clicking it emits rejected and not accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The skin sets the default button's caption in bold: room for it in
    // every language, beside the icon.
    for (QAbstractButton* button : buttons->buttons()) {
        // The width is measured with a bold copy of the font; the button's own font stays as it
        // is. A caption 40 pixels wide in bold with a 16 pixel icon gives a minimum of 40 + 16 +
        // 32 = 88.
        QFont bold = button->font();
        bold.setBold(true);
        button->setMinimumWidth(QFontMetrics(bold).horizontalAdvance(button->text()) +
                                button->iconSize().width() + 32);
    }
    layout->addWidget(buttons);
    // This is only the starting size; the user can still resize the window, and the last column
    // takes up the change.
    resize(660, 470);
}

}  // namespace aerolune

// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The modal dialog that collects a user station's fields, and the three
// main-window commands that open it or remove a user station. UI thread only.
#pragma once

#include <QDialog>
#include <functional>

#include "core/TVArrUnit.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QFrame;

class QTreeWidget;

namespace aerolune {

// The dialog edits an existing station (set by EditFillForm, cleared by the
// edit command after the dialog closed).
extern bool EditMode;
extern TVArr* EditedStation;

class TAddUserStationForm final : public QDialog {
    Q_OBJECT
  public:
    explicit TAddUserStationForm(QWidget* owner);

    // Fills the fields from a station record and switches to editing.
    void EditFillForm(TVArr* station);

    void spSkinButtonAddClick();
    void spSkinButtonCancelClick();

    // The Radio tab's tree and station list, refilled after a save (may be
    // null; set by the commands below).
    QTreeWidget* RadioTree = nullptr;
    QTreeWidget* RadioList = nullptr;

    QLabel* Label4;
    QFrame* spSkinPanel1;
    QLabel* spSkinTextLabel1;
    QLabel* Label1;
    QLineEdit* StreamUrlEdit;
    QLabel* Label2;
    QLineEdit* StationNameEdit;
    QLabel* Label3;
    QLineEdit* GenreDescrEdit;
    QLabel* Label7;
    QFrame* spSkinPanel2;
    QLabel* Label5;
    QLineEdit* StationUrlEdit;
    QLabel* Label6;
    QPlainTextEdit* CommentsMemo;
    QLabel* Label8;
    QComboBox* CodePageBox;  // how the station's titles are read
    QPushButton* spSkinButtonAdd;
    QPushButton* spSkinButtonCancel;
    // Says which required field is empty (hidden until then).
    QLabel* MissingFieldsLabel;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// Main-window commands, on the Radio tab's tree and station list.
// Opens the empty dialog; runs play afterwards whether or not a station was added.
void AddNewStationCommand(QWidget* owner, QTreeWidget* tree, QTreeWidget* list,
                          const std::function<void()>& play);
// Opens the dialog on the selected station (nothing without a selection).
void EditUserStationCommand(QWidget* owner, QTreeWidget* tree, QTreeWidget* list);
// Asks, then removes the selected user station (and its favorite entry).
void RemoveUserStationCommand(QTreeWidget* tree, QTreeWidget* list);

inline constexpr const char* kDeleteQuestion =
    QT_TRANSLATE_NOOP("aerolune::TAddUserStationForm", "Do you really want to delete ?");

}  // namespace aerolune

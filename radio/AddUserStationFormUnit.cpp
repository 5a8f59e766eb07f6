// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "radio/AddUserStationFormUnit.h"

#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/TVCommonUnit.h"
#include "core/initUnit.h"
#include "platform/messagebox/TVMessageBox.h"
#include "platform/qtwidgets/TVQtTree.h"
#include "radio/RadioUnit.h"
#include "radio/TVAudioParsers.h"

namespace aerolune {

// Collects a station's fields in a modal dialog and passes them to the radio catalogue as a new
// record or as a replacement for an existing one. The constructor builds the empty form; for an
// edit, EditFillForm then loads a record and sets the two globals below, which the Add button
// reads to choose between updating and adding. Nothing reaches the catalogue until that button's
// checks pass, so cancelling changes no data. The edit command resets the globals after the dialog
// closes, and a later add depends on that. Removal bypasses the form and works on the catalogue
// and its id lists directly.
bool EditMode = false;
TVArr* EditedStation = nullptr;

namespace {

// Translates at run time, so callers wrap the literal in QT_TR_NOOP for the translation tools to
// find it.
QLabel* label(QWidget* parent, const char* text, int x, int y, int w) {
    auto* l = new QLabel(TAddUserStationForm::tr(text), parent);
    l->setGeometry(x, y, w, 24);
    return l;
}

QLineEdit* edit(QWidget* parent, const char* name, int x, int y, int w) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromUtf8(name));
    e->setGeometry(x, y, w, 24);
    return e;
}

QFrame* panel(QWidget* parent, const char* name, int x, int y, int w, int h) {
    auto* p = new QFrame(parent);
    p->setObjectName(QString::fromUtf8(name));
    p->setProperty("skinPanel", true);
    p->setFrameShape(QFrame::StyledPanel);
    p->setGeometry(x, y, w, h);
    return p;
}

// The field's label names it for a screen reader (without the " :").
void labelField(QLabel* label, QWidget* field) {
    label->setBuddy(field);
    QString name = label->text();
    // "Stream URL :" first loses its colon, then trimmed() takes off the space left before it,
    // giving "Stream URL".
    if (name.endsWith(QLatin1Char(':'))) name.chop(1);
    field->setAccessibleName(name.trimmed());
}

// The memo's lines joined with CR LF, as the station files keep them.
std::string memoText(const QPlainTextEdit* memo) {
    QString text = memo->toPlainText();
    // Existing CR LF pairs are reduced to LF first; otherwise the next step would turn "\r\n" into
    // "\r\r\n".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return platform::FromQt(text);
}

// The reverse of memoText for display: stored CR LF pairs become the single LF the memo works
// with.
QString memoShown(const std::string& stored) {
    QString text = platform::ToQt(stored);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

}  // namespace

TAddUserStationForm::TAddUserStationForm(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("AddUserStationForm"));
    setWindowTitle(tr("Add / Edit User Station"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(509, 452);
    setModal(true);

    Label4 = label(this, QT_TR_NOOP("Required To Fill :"), 14, 6, 300);
    Label4->setProperty("sectionTitle", true);
    spSkinPanel1 = panel(this, "spSkinPanel1", 10, 30, 489, 160);
    spSkinTextLabel1 = new QLabel(tr("Plays MP3, AAC, Ogg Vorbis, Opus, FLAC, WMA and HLS streams\n"
                                     "(http://, https://, mms://) and .pls, .m3u, .asx playlists"),
                                  spSkinPanel1);
    spSkinTextLabel1->setAlignment(Qt::AlignCenter);
    spSkinTextLabel1->setProperty("hintText", true);
    spSkinTextLabel1->setGeometry(8, 6, 473, 38);
    Label1 = label(spSkinPanel1, QT_TR_NOOP("Stream URL :"), 12, 52, 130);
    StreamUrlEdit = edit(spSkinPanel1, "StreamUrlEdit", 146, 52, 330);
    Label2 = label(spSkinPanel1, QT_TR_NOOP("Station Name :"), 12, 88, 130);
    StationNameEdit = edit(spSkinPanel1, "StationNameEdit", 146, 88, 330);
    Label3 = label(spSkinPanel1, QT_TR_NOOP("Genre/Description :"), 12, 124, 130);
    GenreDescrEdit = edit(spSkinPanel1, "GenreDescrEdit", 146, 124, 330);

    Label7 = label(this, QT_TR_NOOP("Not Required / Comments :"), 14, 198, 300);
    Label7->setProperty("sectionTitle", true);
    spSkinPanel2 = panel(this, "spSkinPanel2", 10, 222, 489, 180);
    Label5 = label(spSkinPanel2, QT_TR_NOOP("Station URL :"), 12, 12, 130);
    StationUrlEdit = edit(spSkinPanel2, "StationUrlEdit", 146, 12, 330);
    Label6 = label(spSkinPanel2, QT_TR_NOOP("Comments :"), 12, 48, 130);
    CommentsMemo = new QPlainTextEdit(spSkinPanel2);
    CommentsMemo->setObjectName(QStringLiteral("CommentsMemo"));
    CommentsMemo->setGeometry(146, 48, 330, 84);
    CommentsMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    CommentsMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    CommentsMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Label8 = label(spSkinPanel2, QT_TR_NOOP("Title Code Page :"), 12, 144, 130);
    CodePageBox = new QComboBox(spSkinPanel2);
    CodePageBox->setObjectName(QStringLiteral("CodePageBox"));
    CodePageBox->setGeometry(146, 144, 200, 24);
    CodePageBox->addItem(tr("Auto"), QStringLiteral("auto"));
    CodePageBox->addItem(tr("Cyrillic (CP1251)"), QStringLiteral("cp1251"));
    CodePageBox->addItem(tr("Western (CP1252)"), QStringLiteral("cp1252"));
    labelField(Label1, StreamUrlEdit);
    labelField(Label2, StationNameEdit);
    labelField(Label3, GenreDescrEdit);
    labelField(Label5, StationUrlEdit);
    labelField(Label6, CommentsMemo);
    labelField(Label8, CodePageBox);
    for (QWidget* required : {StreamUrlEdit, StationNameEdit})
        required->setAccessibleDescription(tr("Required"));

    spSkinButtonAdd = new QPushButton(tr("Add"), this);
    spSkinButtonAdd->setObjectName(QStringLiteral("spSkinButtonAdd"));
    spSkinButtonAdd->setGeometry(266, 412, 130, 30);
    spSkinButtonAdd->setDefault(true);
    spSkinButtonCancel = new QPushButton(tr("Cancel"), this);
    spSkinButtonCancel->setObjectName(QStringLiteral("spSkinButtonCancel"));
    spSkinButtonCancel->setGeometry(404, 412, 95, 30);
    MissingFieldsLabel = new QLabel(this);
    MissingFieldsLabel->setObjectName(QStringLiteral("MissingFieldsLabel"));
    MissingFieldsLabel->setGeometry(14, 412, 246, 30);
    MissingFieldsLabel->setWordWrap(true);
    MissingFieldsLabel->setStyleSheet(QStringLiteral("color: #b3261e; font-weight: bold;"));
    MissingFieldsLabel->hide();
    CommentsMemo->setTabChangesFocus(true);

    connect(spSkinButtonAdd, &QPushButton::clicked, this,
            &TAddUserStationForm::spSkinButtonAddClick);
    connect(spSkinButtonCancel, &QPushButton::clicked, this,
            &TAddUserStationForm::spSkinButtonCancelClick);
    StreamUrlEdit->setFocus();
}

void TAddUserStationForm::EditFillForm(TVArr* station) {
    if (!station) return;
    StationNameEdit->setText(platform::ToQt(station->GetValue("station")));
    GenreDescrEdit->setText(platform::ToQt(station->GetValue("genres")));
    StreamUrlEdit->setText(platform::ToQt(station->GetValue("url")));
    StationUrlEdit->setText(platform::ToQt(station->GetValue("stationurl")));
    CommentsMemo->setPlainText(memoShown(station->GetValue("stationcomments")));
    // The stored value is converted to a code page and back to its name before the lookup;
    // findData gives -1 when no entry matches, and then Auto is selected.
    const int page = CodePageBox->findData(QString::fromStdString(
        TitleCodePageName(TitleCodePageFrom(station->GetValue("codepage")))));
    CodePageBox->setCurrentIndex(page < 0 ? 0 : page);
    spSkinButtonAdd->setText(tr("Update Station"));
    // The mode lives outside the form, so it outlasts this dialog until the caller clears it.
    EditMode = true;
    EditedStation = station;
}

void TAddUserStationForm::spSkinButtonAddClick() {
    // The stream address and the station name are required: without them
    // the dialog stays open and says what is missing.
    QStringList missing;
    QLineEdit* firstMissing = nullptr;
    for (auto [edit, name] : {std::pair{StreamUrlEdit, QT_TR_NOOP("Stream URL")},
                              std::pair{StationNameEdit, QT_TR_NOOP("Station Name")}}) {
        if (!edit->text().trimmed().isEmpty()) continue;
        missing << tr(name);
        if (!firstMissing) firstMissing = edit;
    }
    if (firstMissing) {
        MissingFieldsLabel->setText(
            tr("Please fill in: %1.").arg(missing.join(tr(", ", "between the missing fields"))));
        MissingFieldsLabel->show();
        firstMissing->setFocus();
        return;
    }
    TVArr fields;
    fields.SetValue("stationName", platform::FromQt(StationNameEdit->text()));
    fields.SetValue("stationGenres", platform::FromQt(GenreDescrEdit->text()));
    fields.SetValue("streamUrl", platform::FromQt(StreamUrlEdit->text()));
    fields.SetValue("stationUrl", platform::FromQt(StationUrlEdit->text()));
    fields.SetValue("stationComments", memoText(CommentsMemo));
    fields.SetValue("stationCodePage", CodePageBox->currentData().toString().toStdString());
    if (EditMode && EditedStation) {
        fields.SetValue("id", EditedStation->GetValue("id"));
        UpdateUserStation(fields);
    } else {
        AddUserStation(fields, RadioTree);
    }
    FillStationList(RadioList, SelectedRadioNode(RadioTree));
    accept();
}

void TAddUserStationForm::spSkinButtonCancelClick() {
    reject();
}

void TAddUserStationForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    // Other keys need the base class, which makes Enter press the default button.
    QDialog::keyPressEvent(event);
}

void AddNewStationCommand(QWidget* owner, QTreeWidget* tree, QTreeWidget* list,
                          const std::function<void()>& play) {
    {
        TAddUserStationForm form(owner);
        form.RadioTree = tree;
        form.RadioList = list;
        form.exec();
    }
    if (play) play();
}

void EditUserStationCommand(QWidget* owner, QTreeWidget* tree, QTreeWidget* list) {
    TVArr* station = SelectedStation(list);
    if (!station) return;
    {
        TAddUserStationForm form(owner);
        form.RadioTree = tree;
        form.RadioList = list;
        form.EditFillForm(station);
        form.exec();
    }
    EditMode = false;
    EditedStation = nullptr;
}

void RemoveUserStationCommand(QTreeWidget* tree, QTreeWidget* list) {
    TVArr* station = SelectedStation(list);
    if (!station) return;
    if (platform::ShowMessage(TAddUserStationForm::tr(kDeleteQuestion).toStdString(),
                              platform::MsgButtons::OkCancel, platform::MsgIcon::Warning,
                              platform::MsgResult::Ok) != platform::MsgResult::Ok)
        return;
    const std::string id = std::to_string(DigitsToInt(station->GetValue("id")));
    const std::string key = "id_" + id;
    // An edited station shadows its earlier records under the same key; all
    // of them go, so none can come back.
    for (int guard = RadioStations->ChildCount(); guard > 0 && RadioStations->GetChild(key);
         --guard)
        (void)RadioStations->DeleteChild(key);
    if (TVArr* added = RadioStationIds->GetChild(AddedStationsName)) added->DeleteValue(id);
    if (TVArr* fav = RadioStationIds->GetChild(FavoritesName); fav && fav->HasValue(id))
        fav->DeleteValue(id);
    FillStationList(list, SelectedRadioNode(tree));
    UpdateAddedStationsCaption(tree);
}

}  // namespace aerolune

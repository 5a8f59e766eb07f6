// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the Radio tab while searching (catalogue and a loopback station
// directory, then with the stations' logos; also in the enlarged window) and
// the options dialog's directory page to PNG files
// (offscreen), for looking at the layout:
//   aerolune-search-screenshot OUTPUT_FOLDER
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>
#include <QTreeWidget>
#include <clocale>
#include <cstdio>

#include "app/AppSeams.h"
#include "app/DumpFormUnit.h"
#include "app/LogFormUnit.h"
#include "app/RadioSearchBox.h"
#include "app/StationLogoIcons.h"
#include "app/Unit1.h"
#include "app/optionsFormUnit.h"
#include "catalogue/BuiltinResources.h"
#include "core/SettingsKeys.h"
#include "core/iniUnit.h"
#include "core/initUnit.h"
#include "tests/app/ScreenshotSupport.h"
#include "tests/support/DirectoryServer.h"
#include "tests/support/WaitFor.h"

using namespace aerolune;

namespace {

// A logo as stations draw them: a rounded square with a letter.
std::string drawnLogo(QColor colour, const char* letter) {
    // The format has an alpha channel, and a new QImage holds undefined pixels. The fill below
    // therefore matters: it keeps the corners outside the rounded square transparent.
    QImage image(96, 96, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        // The block ends the painter before the image is saved, so that all drawing is finished by
        // then.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawRoundedRect(QRectF(0, 0, 96, 96), 18, 18);
        QFont font = p.font();
        // Pixels rather than points, so the letter takes the same share of the 96 pixel square at
        // any screen resolution.
        font.setPixelSize(64);
        font.setBold(true);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(image.rect(), Qt::AlignCenter, QString::fromUtf8(letter));
    }
    QByteArray png;
    QBuffer buffer(&png);
    // The buffer writes straight into the byte array and must be open before save() can use it.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // Copies by length, so zero bytes inside the PNG data do not cut it short.
    return png.toStdString();
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    const QString out = test::StartScreenshots(argc, argv, folder);
    if (out.isEmpty()) return 2;
    test::DirectoryServer directory;
    // Logos for two of the "jazz" stations: a PNG and an SVG; the third has
    // none and shows the program's icon.
    directory.SetFavicon(
        1,
        directory.SetFile("loopback.png", drawnLogo(QColor(0xd9, 0x53, 0x1e), "L"), "image/png"));
    // SetFile() gives what SetFavicon() takes as the logo's address. The two file names are
    // repeated in the wait for the logos below and must match it.
    directory.SetFavicon(
        4, directory.SetFile("tokyo.svg",
                             "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\">"
                             "<rect width=\"64\" height=\"64\" rx=\"12\" fill=\"#1d6f42\"/>"
                             "<circle cx=\"32\" cy=\"32\" r=\"16\" fill=\"#f4d03f\"/></svg>",
                             "image/svg+xml"));

    TLogForm log;
    TForm1 form;
    Backends backends;
    // Only the radio backend is set; the others keep their defaults.
    backends.radio = std::make_unique<test::SilentEngine>();
    form.SetBackends(std::move(backends));
    form.SetLogForm(&log);
    form.Init();
    // Set before any text is entered, so the search asks the loopback directory.
    Config().GetChild(keys::kOptions)->SetValue(keys::kOptDirectoryUrl, directory.base());
    form.show();
    form.FormActivate();
    log.hide();

    // Read before the text is set, so a quick reply cannot be missed: from 0, the wait ends once
    // the count is 1.
    const int replies = form.RadioSearch()->DirectoryReplies();
    form.RadioSearchEdit->setFocus();
    form.RadioSearchEdit->setText(QStringLiteral("jazz"));
    // The result is not checked: after 15 seconds without a reply, the picture is taken of
    // whatever the list shows.
    test::WaitFor([&] { return form.RadioSearch()->DirectoryReplies() > replies; }, 15000);
    form.RadioListView1->scrollToBottom();
    // Third row from the end: with 10 rows, index 7. With fewer than three the index is negative,
    // topLevelItem() gives nullptr and no row is current.
    form.RadioListView1->setCurrentItem(
        form.RadioListView1->topLevelItem(form.RadioListView1->topLevelItemCount() - 3));
    QApplication::processEvents();
    test::SaveScreenshot(&form, out + "/radio-search.png");
    StationLogoIcons* logos = form.RadioSearch()->Logos();
    test::WaitFor(
        [&] {
            // Logos arrive separately from the search reply, so both addresses must be answered
            // before the second picture. Each is the full address, built from the same base as the
            // directory setting.
            return logos->Answered(directory.base() + "/files/loopback.png") &&
                   logos->Answered(directory.base() + "/files/tokyo.svg");
        },
        15000);
    form.RadioListView1->setCurrentItem(
        form.RadioListView1->topLevelItem(form.RadioListView1->topLevelItemCount() - 1));
    QApplication::processEvents();
    test::SaveScreenshot(&form, out + "/radio-search-logos.png");
    // The same, the window enlarged (with its skin).
    {
        // Needed only for its skin text, which the form keeps as its own string, so this object
        // may end with the block.
        TDumpForm dump;
        form.setStyleSheet(dump.WindowSkin());
        form.resize(1000, 760);
        QApplication::processEvents();
        test::SaveScreenshot(&form, out + "/radio-search-enlarged.png");
        form.setStyleSheet(QString());
        // Back to the normal size, with the events handled, so the offline picture is not taken
        // enlarged.
        form.resize(608, 511);
        QApplication::processEvents();
    }

    // Offline: the cached results and the one message.
    directory.Stop();
    // Counted again after the server has stopped. The wait below ends early only if a failed
    // request raises the count too; otherwise it lasts the full 15 seconds.
    const int more = form.RadioSearch()->DirectoryReplies();
    // A different text from before, because setting the same one again would not signal a change
    // and no new search would start.
    form.RadioSearchEdit->setText(QStringLiteral("jazz fm"));
    test::WaitFor([&] { return form.RadioSearch()->DirectoryReplies() > more; }, 15000);
    QApplication::processEvents();
    test::SaveScreenshot(&form, out + "/radio-search-offline.png");

    {
        TOptionsForm options(&form);
        options.show();
        // The directory page is picked by position, the third top-level row, so reordering the
        // pages changes what this picture shows.
        options.OptionsTreeView->setCurrentItem(options.OptionsTreeView->topLevelItem(2));
        QApplication::processEvents();
        test::SaveScreenshot(&options, out + "/options-directory.png");
    }
    form.hide();
    return 0;
}

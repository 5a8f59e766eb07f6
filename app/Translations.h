// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's languages: its own translations (embedded, ":/i18n/aerolune_LANG.qm") and
// Qt's for the standard buttons and dialogs, chosen from the user's language settings.
// English is the source language: without a translation every text is the English one.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace aerolune {

// The user's languages, most wanted first, read as gettext does: LANGUAGE (a
// colon-separated list) unless the messages locale is C or POSIX, then
// LC_ALL, LC_MESSAGES, LANG (the first that is set). Names without encoding
// or modifier ("de_DE", "pt_BR", "C").
QStringList UserLanguages();

// Installs the translations for the first of `languages` the program speaks
// (an English or C entry first means English) and returns its file name
// suffix ("de", "pt_BR"; empty for English). Replaces what an earlier call
// installed; windows made afterwards use the new language.
QString InstallTranslations(const QStringList& languages);
inline QString InstallTranslations() {
    return InstallTranslations(UserLanguages());
}

// The locale of the language installed (English when none is): names the
// locale knows (the days of the week) in the program's language.
QLocale TranslationLocale();

// The languages shipped with the program (file name suffixes).
QStringList ShippedLanguages();

}  // namespace aerolune

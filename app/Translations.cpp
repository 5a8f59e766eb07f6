// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>
#include <memory>

namespace aerolune {
namespace {

// Picks the interface language from the environment and installs the matching translators from the
// embedded resources. UserLanguages makes the ordered list; InstallTranslations walks it and stops
// at the first English or C name or at the first file that loads. The two translators then live in
// one static object until the next call replaces them. The application object has to exist by
// then, since the translators are registered with it.
constexpr const char* kResourceFolder = ":/i18n";

// "de_DE.UTF-8@euro" -> "de_DE".
QString bareName(QString name) {
    name = name.trimmed();
    const qsizetype cut = name.indexOf(QRegularExpression(QStringLiteral("[.@]")));
    return cut < 0 ? name : name.left(cut);
}

bool isSourceLanguage(const QString& name) {
    return name == QLatin1String("C") || name == QLatin1String("POSIX") ||
           name == QLatin1String("en") || name.startsWith(QLatin1String("en_"));
}

// The candidates for one language, most specific first: "pt_BR", "pt".
QStringList candidates(const QString& name) {
    QStringList out{name};
    const qsizetype underscore = name.indexOf(QLatin1Char('_'));
    // "pt_BR" gives "pt_BR" and "pt", while "de" gives only itself. A name that begins with an
    // underscore adds no empty candidate.
    if (underscore > 0) out << name.left(underscore);
    return out;
}

struct Installed {
    std::unique_ptr<QTranslator> own, qt;
    QString suffix;
};
Installed& installed() {
    static Installed translators;
    return translators;
}

void removeInstalled() {
    Installed& i = installed();
    for (auto* t : {i.own.get(), i.qt.get()})
        if (t) QCoreApplication::removeTranslator(t);
    i.own.reset();
    i.qt.reset();
    i.suffix.clear();
}

// Qt's own texts for a language: embedded with the program when the build
// found them, else from Qt's translations folder.
std::unique_ptr<QTranslator> qtTranslator(const QString& suffix) {
    auto t = std::make_unique<QTranslator>();
    const QString file = QStringLiteral("qtbase_") + suffix;
    if (t->load(file, QString::fromLatin1(kResourceFolder)) ||
        t->load(file, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return t;
    return nullptr;
}

}  // namespace

QStringList UserLanguages() {
    QString locale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = qEnvironmentVariable(variable).trimmed();
        if (!locale.isEmpty()) break;
    }
    const QString messages = bareName(locale);
    QStringList out;
    // As gettext: LANGUAGE counts unless the locale is exactly C or POSIX
    // (C.UTF-8 is a locale of its own there, so LANGUAGE counts under it).
    const bool plain =
        locale.isEmpty() || locale == QLatin1String("C") || locale == QLatin1String("POSIX");
    if (!plain) {
        const QStringList priority =
            qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
        for (const QString& entry : priority)
            if (const QString name = bareName(entry); !name.isEmpty()) out << name;
    }
    out << (messages.isEmpty() ? QStringLiteral("C") : messages);
    return out;
}

QLocale TranslationLocale() {
    const QString& suffix = installed().suffix;
    return suffix.isEmpty() ? QLocale(QLocale::English) : QLocale(suffix);
}

QString InstallTranslations(const QStringList& languages) {
    removeInstalled();
    for (const QString& language : languages) {
        if (isSourceLanguage(language)) return {};
        for (const QString& suffix : candidates(language)) {
            // The exact file (QTranslator would also take "aerolune_de" for "de_DE").
            const QString file = QString::fromLatin1(kResourceFolder) +
                                 QStringLiteral("/aerolune_") + suffix + QStringLiteral(".qm");
            auto own = std::make_unique<QTranslator>();
            if (!QFile::exists(file) || !own->load(file)) continue;
            Installed& i = installed();
            i.qt = qtTranslator(suffix);
            if (i.qt) QCoreApplication::installTranslator(i.qt.get());
            i.own = std::move(own);
            i.suffix = suffix;
            QCoreApplication::installTranslator(i.own.get());
            return suffix;
        }
    }
    return {};
}

QStringList ShippedLanguages() {
    QStringList out;
    const QStringList files =
        QDir(QString::fromLatin1(kResourceFolder))
            .entryList({QStringLiteral("aerolune_*.qm")}, QDir::Files, QDir::Name);
    // The prefix has 9 characters and ".qm" has 3: "aerolune_pt_BR.qm" is 17 long, so mid(9, 5)
    // gives "pt_BR".
    for (const QString& file : files) out << file.mid(9, file.size() - 9 - 3);
    return out;
}

}  // namespace aerolune

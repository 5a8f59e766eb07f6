// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/DumpFormUnit.h"

#include <QFile>

// Resources of a static library must be registered by name, outside any namespace.
static void initSkinResources() {
    Q_INIT_RESOURCE(aerolune_skin);
}

namespace aerolune {

TDumpForm* DumpForm = nullptr;

namespace {
QString readSkin(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}
}  // namespace

TDumpForm::TDumpForm() {
    initSkinResources();
    setObjectName(QStringLiteral("DumpForm"));
    spSkinData1 = readSkin(QStringLiteral(":/skin/aerolune.qss"));
    spSkinDataXP = readSkin(QStringLiteral(":/skin/menus.qss"));
    DumpForm = this;
}

}  // namespace aerolune

// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/RollUpPanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace aerolune {

namespace {
// Builds a caption bar above one content widget and folds the panel to the height of that bar. The
// button and outside callers both go through SetRolledUp, which hides the content, changes the
// button and limits the height. Inside a splitter it also trades room with the next panel;
// elsewhere the panel resizes itself.
constexpr int kCaptionHeight = 20;
}

RollUpPanel::RollUpPanel(const QString& caption, int height, QWidget* parent)
    : QFrame(parent), m_height(height) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("RollUpCaption"));
    bar->setFixedHeight(kCaptionHeight);
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(6, 0, 2, 0);
    auto* title = new QLabel(caption, bar);
    m_rollButton = new QToolButton(bar);
    m_rollButton->setObjectName(QStringLiteral("RollButton"));
    m_rollButton->setText(QStringLiteral("\u25B2"));
    m_rollButton->setToolTip(tr("Roll up"));
    m_rollButton->setAccessibleName(tr("Roll up"));
    m_rollButton->setFixedSize(18, 18);
    barLayout->addWidget(title);
    barLayout->addStretch();
    barLayout->addWidget(m_rollButton);
    layout->addWidget(bar);
    connect(m_rollButton, &QToolButton::clicked, this, [this] { SetRolledUp(!m_rolled); });
    setMinimumHeight(kCaptionHeight);
    resize(width(), height);
}

// The cast relies on the constructor having installed a QVBoxLayout. The content is remembered
// because SetRolledUp hides and shows it.
void RollUpPanel::SetContent(QWidget* content) {
    m_content = content;
    content->setParent(this);
    static_cast<QVBoxLayout*>(layout())->addWidget(content);
}

void RollUpPanel::SetRolledUp(bool rolled) {
    m_rolled = rolled;
    if (m_content) m_content->setVisible(!rolled);
    m_rollButton->setText(rolled ? QStringLiteral("\u25BC") : QStringLiteral("\u25B2"));
    m_rollButton->setToolTip(rolled ? tr("Roll down") : tr("Roll up"));
    m_rollButton->setAccessibleName(m_rollButton->toolTip());
    // Together with the minimum set in the constructor, this fixes a rolled panel at 20 pixels;
    // QWIDGETSIZE_MAX lifts the limit again.
    setMaximumHeight(rolled ? kCaptionHeight : QWIDGETSIZE_MAX);
    // In a splitter the panel's room goes to (and comes back from) the
    // panel below it.
    if (auto* splitter = qobject_cast<QSplitter*>(parentWidget())) {
        QList<int> sizes = splitter->sizes();
        const int index = splitter->indexOf(this);
        // The last panel has none below it to trade with, so its sizes stay as they are.
        if (index >= 0 && index + 1 < sizes.size()) {
            const int total = sizes[index] + sizes[index + 1];
            // With m_height 200 and 300 pixels for both, rolling up gives 20 and 280, rolling down
            // 200 and 100. With only 150 for both, rolling down gives 130 and 20, so the lower
            // panel keeps a caption's height.
            sizes[index] = rolled ? kCaptionHeight : std::min(m_height, total - kCaptionHeight);
            sizes[index + 1] = total - sizes[index];
            splitter->setSizes(sizes);
        }
    } else if (!rolled) {
        resize(width(), m_height);
    }
}

}  // namespace aerolune

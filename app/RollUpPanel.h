// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A panel with a caption bar whose button rolls the panel up to the bar.
#pragma once

#include <QFrame>

class QLabel;
class QToolButton;

namespace aerolune {

class RollUpPanel final : public QFrame {
    Q_OBJECT
  public:
    RollUpPanel(const QString& caption, int height, QWidget* parent = nullptr);
    // Places the panel's content below the caption bar.
    void SetContent(QWidget* content);
    void SetRolledUp(bool rolled);
    bool RolledUp() const { return m_rolled; }

  private:
    QWidget* m_content = nullptr;
    QToolButton* m_rollButton = nullptr;
    int m_height;
    bool m_rolled = false;
};

}  // namespace aerolune

/*
 * Watches a panel for resize events and passes its new area to a callback that moves the embedded
 * player, at once or after a delay.
 */
#include "video/TVPanelFollowerUnit.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace aerolune {

TVPanelFollower::TVPanelFollower(QWidget* panel, QWidget* player, Reposition reposition,
                                 int delayMs)
    : QObject(panel),
      m_panel(panel),
      m_player(player),
      m_reposition(std::move(reposition)),
      m_delayMs(delayMs) {
    panel->installEventFilter(this);
}

bool TVPanelFollower::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_panel && event->type() == QEvent::Resize) panelResized();
    // The event is only observed; returning true would keep the resize from the panel itself.
    return false;
}

void TVPanelFollower::panelResized() {
    if (!m_player || !m_panel) return;
    if (m_delayMs <= 0) {
        OnTimeEvent();
        return;
    }
    if (!m_player->isVisible()) return;
    ++m_timersStarted;
    // Several resizes in a row each start a timer, but the size is read when a timer fires, so the
    // last one applies the final size. With this as context, Qt drops the call if the follower is
    // destroyed first.
    QTimer::singleShot(m_delayMs, this, [this] { OnTimeEvent(); });
}

void TVPanelFollower::OnTimeEvent() {
    // The QPointers turn null when a widget is deleted, which can happen while a timer is pending.
    if (!m_player || !m_panel || !m_reposition) return;
    // The player fills its panel.
    m_reposition(QRect(QPoint(0, 0), m_panel->size()), kEmbedClipRect);
}

}  // namespace aerolune

// Keeps an embedded player in step with its panel: after the panel changes
// size (splitter drag, roll-up of the list panel) the player is told its new
// position, with clip rectangle (0, 0, 32767, 32767).
//
// The media player is repositioned by a one-shot 100 ms timer per resize, and
// only while it is visible; the browser at once. UI thread only.
#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <functional>

class QWidget;

namespace aerolune {

inline constexpr int kPlayerRepositionDelayMs = 100;
inline constexpr QRect kEmbedClipRect{0, 0, 32767, 32767};

class TVPanelFollower final : public QObject {
  public:
    using Reposition = std::function<void(const QRect& position, const QRect& clip)>;

    // delayMs 0: reposition at once; otherwise a new one-shot timer per resize,
    // started only while `player` is visible.
    TVPanelFollower(QWidget* panel, QWidget* player, Reposition reposition, int delayMs);

    // Resize handler of the panel (spSkinPanel7Resize / spSkinPanel10Resize).
    void panelResized();
    // The timer handler (OnTimeEvent).
    void OnTimeEvent();
    int timersStarted() const { return m_timersStarted; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPointer<QWidget> m_panel;
    QPointer<QWidget> m_player;
    Reposition m_reposition;
    int m_delayMs;
    int m_timersStarted = 0;
};

}  // namespace aerolune

// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Window messages: how background threads report to a window on the UI thread.
//
// A TVMessageWindow is a QObject that lives on the UI thread and hands every
// message to its receiver (a TVMessageReceiver, the "window procedure"), always
// on that thread:
//   - SendMessage: the receiver runs on the UI thread while the sender waits
//     (a blocking queued call; called on the UI thread itself it runs directly).
//   - PostMessage: the message is queued and the sender goes on at once; the
//     message owns its record until the receiver has run. Messages posted by one
//     thread arrive in the order posted.
// Every message carries a tag (for the radio engine: the connection it belongs
// to) so that a receiver can drop messages of an abandoned sender.
//
// Never call SendMessage while holding a lock that the UI thread may take:
// the UI thread would wait for the lock and the sender for the UI thread.
// Qt Core only; no widgets.
#pragma once

#include <QObject>
#include <QPointer>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>

#include "core/TVArrUnit.h"

namespace aerolune::platform {

inline constexpr unsigned WM_USER = 0x400;
inline constexpr unsigned WM_TVAUDIO = WM_USER + 101;  // 1125

struct TVMessage {
    unsigned Msg = 0;
    std::uintptr_t WParam = 0;
    TVArr* LParam = nullptr;             // the record, or nullptr (0)
    std::unique_ptr<TVArr> OwnedRecord;  // set when the record travels with the message
    std::uint64_t Tag = 0;               // the sender's identity (0: none)
    bool Posted = false;                 // true for PostMessage, false for SendMessage
};

// The receiving side: the main window (or the terminal radio) implements it.
class TVMessageReceiver {
  public:
    virtual ~TVMessageReceiver() = default;
    // Runs on the UI thread for every message; may take message.OwnedRecord.
    virtual void WindowProc(TVMessage& message) = 0;
};

class TVMessageWindow final : public QObject {
  public:
    // Create on the UI thread. The receiver is not owned and must outlive the
    // window or be cleared with SetReceiver(nullptr) first.
    explicit TVMessageWindow(TVMessageReceiver* receiver = nullptr, QObject* parent = nullptr);
    ~TVMessageWindow() override;

    // UI thread.
    void SetReceiver(TVMessageReceiver* receiver);

    // Any thread. Returns when the receiver has run, or at once (without
    // running it) once the window is closed or being destroyed.
    void SendMessage(TVMessage& message);
    // Any thread. Never waits for the UI thread.
    void PostMessage(TVMessage message);

    // Any thread: from now on messages are dropped instead of delivered
    // (used at shutdown, so that no sender waits for a UI that has gone).
    void Close();
    bool IsClosed() const { return m_closed.load(); }

    // True on the thread that owns the window (the UI thread).
    bool IsWindowThread() const;

  protected:
    bool event(QEvent* e) override;

  private:
    // A message waiting for the window thread: a sent one (its sender waits
    // for done) or a posted one (owned here).
    struct Pending {
        TVMessage* sent = nullptr;
        bool* done = nullptr;
        std::unique_ptr<TVMessage> posted;
    };

    void deliver(TVMessage& message);
    void enqueue(Pending pending);  // m_mutex held
    void drain();

    std::atomic<TVMessageReceiver*> m_receiver;
    std::atomic<bool> m_closed{false};
    // The hand-over between threads is ours (not only Qt's event queue), so
    // that every message is seen whole and in order by the window thread.
    std::mutex m_mutex;
    std::condition_variable m_delivered;
    std::deque<Pending> m_queue;
    bool m_drainScheduled = false;
};

}  // namespace aerolune::platform

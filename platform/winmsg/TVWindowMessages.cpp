// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/winmsg/TVWindowMessages.h"

#include <QMetaObject>
#include <QThread>

namespace aerolune::platform {

TVMessageWindow::TVMessageWindow(TVMessageReceiver* receiver, QObject* parent)
    : QObject(parent), m_receiver(receiver) {}

TVMessageWindow::~TVMessageWindow() {
    Close();
}

void TVMessageWindow::SetReceiver(TVMessageReceiver* receiver) {
    m_receiver.store(receiver);
}

void TVMessageWindow::Close() {
    std::lock_guard lock(m_mutex);
    m_closed.store(true);
    // Release every waiting sender; their messages are dropped.
    for (Pending& p : m_queue)
        if (p.done) *p.done = true;
    m_queue.clear();
    m_delivered.notify_all();
}

bool TVMessageWindow::event(QEvent* e) {
    // The queued drain call was made while m_mutex was held; taking it here
    // orders everything its sender did before this call (thread checkers see
    // the order through our mutex, not only through Qt's event queue).
    { std::lock_guard lock(m_mutex); }
    return QObject::event(e);
}

bool TVMessageWindow::IsWindowThread() const {
    return QThread::currentThread() == thread();
}

void TVMessageWindow::deliver(TVMessage& message) {
    if (m_closed.load()) return;
    if (TVMessageReceiver* receiver = m_receiver.load()) receiver->WindowProc(message);
}

void TVMessageWindow::enqueue(Pending pending) {
    m_queue.push_back(std::move(pending));
    if (!m_drainScheduled) {
        m_drainScheduled = true;
        // Only schedules the drain on the window thread; never waits for it.
        QMetaObject::invokeMethod(
            this, [this] { drain(); }, Qt::QueuedConnection);
    }
}

void TVMessageWindow::drain() {
    for (;;) {
        Pending p;
        {
            std::lock_guard lock(m_mutex);
            if (m_queue.empty()) {
                m_drainScheduled = false;
                return;
            }
            p = std::move(m_queue.front());
            m_queue.pop_front();
        }
        if (p.sent) {
            deliver(*p.sent);
            std::lock_guard lock(m_mutex);
            *p.done = true;
            m_delivered.notify_all();
        } else if (p.posted) {
            deliver(*p.posted);
        }
    }
}

void TVMessageWindow::SendMessage(TVMessage& message) {
    message.Posted = false;
    if (m_closed.load()) return;
    if (IsWindowThread()) {
        deliver(message);
        return;
    }
    bool done = false;
    std::unique_lock lock(m_mutex);
    if (m_closed.load()) return;
    enqueue(Pending{&message, &done, nullptr});
    m_delivered.wait(lock, [&] { return done; });
}

void TVMessageWindow::PostMessage(TVMessage message) {
    message.Posted = true;
    if (message.OwnedRecord && !message.LParam) message.LParam = message.OwnedRecord.get();
    std::lock_guard lock(m_mutex);
    if (m_closed.load()) return;
    enqueue(Pending{nullptr, nullptr, std::make_unique<TVMessage>(std::move(message))});
}

}  // namespace aerolune::platform

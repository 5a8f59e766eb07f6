#include "platform/winmsg/TVWindowMessages.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

namespace aerolune::platform {

TVMessageWindow::TVMessageWindow(TVMessageReceiver* receiver, QObject* parent)
    : QObject(parent), m_receiver(receiver) {}

TVMessageWindow::~TVMessageWindow() { Close(); }

void TVMessageWindow::SetReceiver(TVMessageReceiver* receiver) { m_receiver.store(receiver); }

void TVMessageWindow::Close() { m_closed.store(true); }

bool TVMessageWindow::IsWindowThread() const { return QThread::currentThread() == thread(); }

void TVMessageWindow::deliver(TVMessage& message) {
    if (m_closed.load()) return;
    if (TVMessageReceiver* receiver = m_receiver.load()) receiver->WindowProc(message);
}

void TVMessageWindow::SendMessage(TVMessage& message) {
    message.Posted = false;
    if (m_closed.load()) return;
    if (IsWindowThread()) {
        deliver(message);
        return;
    }
    // When the window is destroyed before the call runs, Qt releases the
    // waiting sender as the pending call is discarded.
    QMetaObject::invokeMethod(
        this, [this, &message] { deliver(message); }, Qt::BlockingQueuedConnection);
}

void TVMessageWindow::PostMessage(TVMessage message) {
    message.Posted = true;
    if (m_closed.load()) return;
    if (message.OwnedRecord && !message.LParam) message.LParam = message.OwnedRecord.get();
    auto boxed = std::make_shared<TVMessage>(std::move(message));
    QMetaObject::invokeMethod(
        this, [this, boxed] { deliver(*boxed); }, Qt::QueuedConnection);
}

}  // namespace aerolune::platform

// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The running player's side of the hand-over on a private session bus: what
// a peer sends is checked as a command line before it reaches the window,
// and the requests that came before the window was there wait for it.
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QTemporaryDir>

#include "AppTestSupport.h"
#include "PrivateBus.h"
#include "app/SingleInstance.h"
#include "tests/support/WaitFor.h"

namespace aerolune::test {
namespace {

class SingleInstanceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
        ASSERT_TRUE(data.isValid());
        peer = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(bus.address(), QStringLiteral("instance-peer")));
        ASSERT_TRUE(peer->isConnected());
    }
    void TearDown() override {
        peer.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("instance-peer"));
        QDBusConnection::disconnectFromBus(QStringLiteral("instance-app"));
    }
    QDBusConnection appBus() {
        return QDBusConnection::connectToBus(bus.address(), QStringLiteral("instance-app"));
    }
    // Calls Open from the peer; the error name, empty for a reply.
    QString open(const SingleInstance& instance, const QStringList& arguments,
                 const QVariantMap& platformData = {}) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            instance.ServiceName(), QString::fromUtf8(kInstancePath),
            QString::fromUtf8(kInstanceInterface), QStringLiteral("Open"));
        call << arguments << platformData;
        QDBusPendingCall pending = peer->asyncCall(call, 10000);
        EXPECT_TRUE(WaitFor([&] { return pending.isFinished(); }));
        return pending.isError() ? pending.error().name() : QString();
    }

    PrivateBus bus;
    QTemporaryDir data;
    std::unique_ptr<QDBusConnection> peer;
};

TEST_F(SingleInstanceTest, WhatAPeerHandsOverIsCheckedAsACommandLine) {
    SingleInstance instance(data.path().toStdString(), appBus(), std::string());
    std::string said;
    ASSERT_EQ(instance.Claim({}, said), SingleInstance::Outcome::First);
    EXPECT_TRUE(instance.HoldsBusName());
    EXPECT_TRUE(said.empty()) << said;  // the bus was there

    std::vector<InstanceRequest> taken;
    const QString invalid = QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs");
    EXPECT_EQ(open(instance, {QStringLiteral("--bogus")}), invalid);
    EXPECT_EQ(open(instance, {QStringLiteral("--audio-output"), QStringLiteral("speaker")}),
              invalid);
    EXPECT_EQ(open(instance, QStringList(40, QStringLiteral("http://127.0.0.1/a"))), invalid);
    EXPECT_EQ(open(instance, {QString(20000, QLatin1Char('a'))}), invalid);

    // Requests before the window are kept for it, in order.
    EXPECT_EQ(open(instance, {QStringLiteral("--"), QStringLiteral("http://127.0.0.1/one")},
                   {{QStringLiteral("activation-token"), QStringLiteral("token-1")}}),
              QString());
    EXPECT_EQ(open(instance, {}, {{QStringLiteral("activation-token"), QStringLiteral("a b\n")}}),
              QString());
    instance.Serve([&](const InstanceRequest& r) { taken.push_back(r); });
    ASSERT_TRUE(WaitFor([&] { return taken.size() == 2; }));
    ASSERT_EQ(taken[0].stations, std::vector<std::string>{"http://127.0.0.1/one"});
    EXPECT_EQ(taken[0].activationToken, QStringLiteral("token-1"));
    EXPECT_TRUE(taken[1].stations.empty());
    EXPECT_TRUE(taken[1].activationToken.isEmpty());  // not a token: dropped
}

TEST_F(SingleInstanceTest, TheKeyIsTheDataFolder) {
    QTemporaryDir other;
    EXPECT_EQ(InstanceKey(data.path().toStdString()),
              InstanceKey(data.path().toStdString() + "/./"));
    EXPECT_NE(InstanceKey(data.path().toStdString()), InstanceKey(other.path().toStdString()));
    // Two runs with other data folders on one bus are both the first.
    SingleInstance one(data.path().toStdString(), appBus(), std::string());
    SingleInstance two(other.path().toStdString(), appBus(), std::string());
    std::string said;
    EXPECT_EQ(one.Claim({}, said), SingleInstance::Outcome::First);
    EXPECT_EQ(two.Claim({}, said), SingleInstance::Outcome::First);
    EXPECT_TRUE(one.HoldsBusName());
    EXPECT_TRUE(two.HoldsBusName());
}

TEST_F(SingleInstanceTest, WithoutBusOrRuntimeFolderTheStartGoesOnAndSaysSo) {
    SingleInstance instance(data.path().toStdString(), QDBusConnection(QString()), std::string());
    std::string said;
    EXPECT_EQ(instance.Claim({}, said), SingleInstance::Outcome::First);
    EXPECT_NE(said.find("XDG_RUNTIME_DIR"), std::string::npos) << said;
    // A runtime folder open to others is not used either.
    QTemporaryDir open;
    QFile::setPermissions(open.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ExeOwner | QFileDevice::WriteOther |
                                           QFileDevice::ExeOther | QFileDevice::ReadOther);
    SingleInstance exposed(data.path().toStdString(), QDBusConnection(QString()),
                           open.path().toStdString());
    EXPECT_EQ(exposed.Claim({}, said), SingleInstance::Outcome::First);
    EXPECT_FALSE(exposed.HoldsLock());
    // The user's own one is.
    QTemporaryDir runtime;
    SingleInstance locked(data.path().toStdString(), QDBusConnection(QString()),
                          runtime.path().toStdString());
    EXPECT_EQ(locked.Claim({}, said), SingleInstance::Outcome::First);
    EXPECT_TRUE(locked.HoldsLock());
    EXPECT_TRUE(said.empty()) << said;
}

// What the running window does with a request: it comes back out of the tray
// or the task bar and plays the station as the command line's would be.
class OpenInWindowTest : public AppTest {};

TEST_F(OpenInWindowTest, TheWindowComesBackAndPlaysTheHandedStation) {
    startProgram();
    form->show();
    form->hide();  // in the tray
    OpenInWindow(*form, {{"http://127.0.0.1:9/handed"}, QString()});
    EXPECT_TRUE(form->isVisible());
    ASSERT_FALSE(engine->calls.empty());
    EXPECT_EQ(engine->calls.back(), "PlayUrl http://127.0.0.1:9/handed");

    form->showMinimized();
    const size_t calls = engine->calls.size();
    OpenInWindow(*form, {});
    EXPECT_FALSE(form->isMinimized());
    EXPECT_EQ(engine->calls.size(), calls);  // nothing to play: what plays goes on

    // What cannot be played is said, and nothing is played.
    OpenInWindow(*form, {{"ftp://127.0.0.1/x"}, QString()});
    EXPECT_EQ(engine->calls.size(), calls);
    ASSERT_FALSE(boxes.texts().empty());
    EXPECT_NE(boxes.texts().back().find("cannot be played"), std::string::npos);
}

}  // namespace
}  // namespace aerolune::test

// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reconnecting a dropped station: when attempts are due (on a clock the test
// drives), which routing-socket messages mean the network is back, and the
// network coming back cutting a countdown short.
#include <gtest/gtest.h>

#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <net/if.h>
#include <sys/wait.h>

#include <QCoreApplication>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "radio/TVRadioReconnect.h"
#include "tests/support/WaitFor.h"

using namespace aerolune;
using namespace std::chrono_literals;

namespace {

// One step of a scenario: D a drop or a failed attempt (Next), S an attempt
// starts, P the station plays again, N the network is back (Soonest). "due"
// is the time Next or Soonest must give (ms on the test's clock).
struct Step {
    char op;
    int at;
    int due = -1;
};

void runScenario(const char* name, const std::vector<Step>& steps) {
    const ReconnectPolicy policy;  // the shipped waits and limit
    ReconnectSchedule schedule(policy);
    const ReconnectSchedule::Clock::time_point zero{};
    auto ms = [&](ReconnectSchedule::Clock::time_point t) {
        return static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(t - zero).count());
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        const auto at = zero + std::chrono::milliseconds(s.at);
        switch (s.op) {
            case 'D':
                EXPECT_EQ(ms(schedule.Next(at)), s.due) << name << ", step " << i;
                break;
            case 'N':
                EXPECT_EQ(ms(schedule.Soonest(at)), s.due) << name << ", step " << i;
                break;
            case 'S':
                schedule.Started(at);
                break;
            case 'P':
                schedule.Played();
                break;
            default:
                FAIL() << "unknown step " << s.op;
        }
    }
}

TEST(ReconnectSchedule, WaitsOneTwoFourThenEveryFiveSeconds) {
    // A source away for a while: every attempt fails 50 ms after it starts.
    std::vector<Step> away = {{'D', 0, 1000}};
    int at = 1000;
    for (int wait : {2000, 4000, 5000, 5000, 5000, 5000}) {
        away.push_back({'S', at});
        away.push_back({'D', at + 50, at + 50 + wait});
        at += 50 + wait;
    }
    runScenario("a long absence", away);

    runScenario("playing again starts the waits over", {{'D', 0, 1000},
                                                        {'S', 1000},
                                                        {'D', 1100, 3100},
                                                        {'S', 3100},
                                                        {'P', 3300},
                                                        {'D', 20000, 21000},
                                                        {'S', 21000},
                                                        {'D', 21100, 23100}});
}

TEST(ReconnectSchedule, NeverMoreThanFifteenAttemptsAMinute) {
    // The network flaps: each time it is back an attempt starts at once.
    std::vector<Step> flapping = {{'D', 0, 1000}};
    for (int i = 0; i < 15; ++i) {
        const int at = 500 + i * 600;
        flapping.push_back({'N', at, at});
        flapping.push_back({'S', at});
    }
    // Fifteen attempts since 500 ms: the sixteenth waits until the first
    // has left the minute, whatever says "now".
    flapping.push_back({'N', 9600, 60500});
    runScenario("the network flaps", flapping);

    runScenario("a wait ending after the limit is kept, one ending before it is moved", [] {
        std::vector<Step> s;
        for (int i = 0; i < 15; ++i) s.push_back({'S', i * 1000});
        s.push_back({'D', 14100, 60000});  // 1 s wait, held back to 60 s
        s.push_back({'D', 58000, 60000});  // 2 s wait: ends at 60 s anyway
        s.push_back({'D', 57000, 61000});  // 4 s wait: later than the limit
        return s;
    }());
}

// ---- routing-socket messages ---------------------------------------------------

template <class Body>
void appendMessage(std::string& batch, unsigned short type, const Body& body) {
    nlmsghdr h{};
    h.nlmsg_type = type;
    h.nlmsg_len = NLMSG_LENGTH(sizeof(Body));
    std::string message(NLMSG_SPACE(sizeof(Body)), '\0');
    std::memcpy(message.data(), &h, sizeof h);
    std::memcpy(message.data() + NLMSG_HDRLEN, &body, sizeof body);
    batch += message;
}

std::string address(unsigned char scope, unsigned short type = RTM_NEWADDR) {
    ifaddrmsg a{};
    a.ifa_family = AF_INET;
    a.ifa_scope = scope;
    a.ifa_index = 2;
    std::string batch;
    appendMessage(batch, type, a);
    return batch;
}

std::string route(unsigned char dstLength, unsigned char table = RT_TABLE_MAIN,
                  unsigned char kind = RTN_UNICAST) {
    rtmsg r{};
    r.rtm_family = AF_INET;
    r.rtm_dst_len = dstLength;
    r.rtm_table = table;
    r.rtm_type = kind;
    std::string batch;
    appendMessage(batch, RTM_NEWROUTE, r);
    return batch;
}

std::string link(int index, unsigned flags, unsigned short type = RTM_NEWLINK) {
    ifinfomsg i{};
    i.ifi_index = index;
    i.ifi_flags = flags;
    std::string batch;
    appendMessage(batch, type, i);
    return batch;
}

TEST(NetlinkReader, TellsWhenTheNetworkMayBeBack) {
    constexpr unsigned kRunning = IFF_UP | IFF_RUNNING;
    struct Case {
        const char* name;
        std::vector<std::string> batches;
        std::vector<bool> up;  // per batch
    } cases[] = {
        {"a global address", {address(RT_SCOPE_UNIVERSE)}, {true}},
        {"a link-local or host address",
         {address(RT_SCOPE_LINK), address(RT_SCOPE_HOST)},
         {false, false}},
        {"an address removed", {address(RT_SCOPE_UNIVERSE, RTM_DELADDR)}, {false}},
        {"a default route", {route(0)}, {true}},
        {"a route to one network, another table, a blackhole",
         {route(24), route(0, RT_TABLE_LOCAL), route(0, RT_TABLE_MAIN, RTN_BLACKHOLE)},
         {false, false, false}},
        {"a link that starts running, then changes again while it runs",
         {link(2, IFF_UP), link(2, kRunning), link(2, kRunning)},
         {false, true, false}},
        {"a link that goes down and comes back",
         {link(3, kRunning), link(3, IFF_UP), link(3, kRunning), link(3, kRunning, RTM_DELLINK),
          link(3, kRunning)},
         {true, false, true, false, true}},
        {"the loopback", {link(1, kRunning | IFF_LOOPBACK)}, {false}},
        {"one of several messages in a batch",
         {route(24) + address(RT_SCOPE_LINK) + route(0)},
         {true}},
    };
    for (const Case& c : cases) {
        NetlinkReader reader;
        ASSERT_EQ(c.batches.size(), c.up.size()) << c.name;
        for (std::size_t i = 0; i < c.batches.size(); ++i)
            EXPECT_EQ(reader.Read(c.batches[i].data(), c.batches[i].size()), c.up[i])
                << c.name << ", batch " << i;
    }
}

TEST(NetlinkReader, StopsAtAMessageThatClaimsMoreThanTheBatch) {
    std::string batch = route(24) + route(0);
    // The first message claims to run past the end: nothing after it is read.
    nlmsghdr h;
    std::memcpy(&h, batch.data(), sizeof h);
    h.nlmsg_len = static_cast<unsigned>(batch.size() + 64);
    std::memcpy(batch.data(), &h, sizeof h);
    NetlinkReader reader;
    EXPECT_FALSE(reader.Read(batch.data(), batch.size()));
    // Too short for its own header, and a header shorter than a header.
    EXPECT_FALSE(reader.Read(batch.data(), 3));
    h.nlmsg_len = 4;
    std::memcpy(batch.data(), &h, sizeof h);
    EXPECT_FALSE(reader.Read(batch.data(), batch.size()));
}

// The real routing socket: in a network namespace of its own (so that no other
// program sees the change), an address added to its loopback is reported.
// Runs this test again under unshare(1); skipped where that is not allowed.
TEST(NetworkUpWatch, TheKernelReportsAnAddressAdded) {
    if (!std::getenv("AEROLUNE_TEST_OWN_NETNS")) {
        const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
        if (std::system("unshare -n true >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "no network namespace of its own here (needs CAP_SYS_ADMIN)";
        if (std::system("command -v ip >/dev/null") != 0)
            GTEST_SKIP() << "needs ip (Debian package iproute2)";
        const std::string command =
            "AEROLUNE_TEST_OWN_NETNS=1 unshare -n '" + self +
            "' --gtest_filter=NetworkUpWatch.TheKernelReportsAnAddressAdded";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the run in its own namespace failed (above)";
        return;
    }
    int reports = 0;
    NetworkUpWatch watch([&] { ++reports; });
    ASSERT_TRUE(watch.Watching());
    ASSERT_EQ(std::system("ip link set lo up"), 0);
    // The loopback itself running counts for nothing, nor do its host addresses.
    QCoreApplication::processEvents();
    test::WaitFor([] { return false; }, 200);
    EXPECT_EQ(reports, 0);
    ASSERT_EQ(std::system("ip addr add 10.1.2.3/32 dev lo"), 0);
    EXPECT_TRUE(test::WaitFor([&] { return reports > 0; }, 5000));
}

// ---- the reconnector on the event loop -------------------------------------------

TEST(TVRadioReconnect, TheNetworkComingBackCutsTheWaitShort) {
    ReconnectPolicy policy;
    policy.waits = {30s};
    policy.watchNetwork = false;  // the test says when the network is back
    std::vector<std::string> reopened;
    std::vector<std::string> countdown;
    TVRadioReconnect reconnect(
        policy, [&](const std::string& url) { reopened.push_back(url); },
        [&](TVAudioEvent, TVArr* record) { countdown.push_back(record->GetValue("seconds")); });
    NowPlaying now;
    TVArr connecting;
    connecting.SetValue("url", "http://127.0.0.1:1/live");
    // Nothing pending: the network coming back does nothing.
    reconnect.NetworkUp();
    for (TVAudioEvent code : {kEventConnecting, kEventPlaying, kEventStopped})
        reconnect.OnEvent(RadioEvent{code, code == kEventConnecting ? &connecting : nullptr, now});
    ASSERT_TRUE(reconnect.Pending());
    ASSERT_TRUE(test::WaitFor([&] { return !countdown.empty(); }, 5000));
    EXPECT_EQ(countdown.front(), "30");
    EXPECT_TRUE(reopened.empty());
    reconnect.NetworkUp();
    ASSERT_TRUE(test::WaitFor([&] { return !reopened.empty(); }, 5000));
    EXPECT_EQ(reopened, std::vector<std::string>{"http://127.0.0.1:1/live"});
    // While that attempt runs, another "network back" starts no second one.
    reconnect.NetworkUp();
    QCoreApplication::processEvents();
    EXPECT_EQ(reopened.size(), 1u);
}

}  // namespace

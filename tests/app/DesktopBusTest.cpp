// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program on a private session bus (a dbus-daemon of the test's own)
// with the real stream engine against a loopback ICY server: MPRIS2
// properties and signals follow the stream and drive the player, a fake
// notification server gets one Notify per new title (replaced in place), a
// fake screen saver is inhibited while the radio plays, and a directory
// station's logo is the Station row's icon, the MPRIS art and the
// notification's image.
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QSlider>
#include <QThread>
#include <QUrl>
#include <csignal>
#include <cstdio>

#include "../radio/IcyServer.h"
#include "AppTestSupport.h"
#include "PrivateBus.h"
#include "app/AlarmControl.h"
#include "app/Backends.h"
#include "app/DesktopShell.h"
#include "app/Playback.h"
#include "app/RadioSearchBox.h"
#include "app/SkinImages.h"
#include "app/StationLogoIcons.h"
#include "app/desktop/Mpris.h"
#include "app/desktop/SongHistory.h"
#include "radio/StationLogos.h"
#ifndef Q_MOC_RUN  // moc misreads this header's namespaces; it holds no Q_OBJECT
#include "tests/support/DirectoryServer.h"
#endif
#include "tests/support/LogoImages.h"
#include "tests/support/WaitFor.h"

namespace aerolune::test {

// The desktop's notification server, recording what it is sent.
class FakeNotifications final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
  public:
    struct Call {
        uint replacesId;
        QString summary, body;
        QVariantMap hints;
        QStringList actions;
    };
    // Calls in order of arrival. The first test relies on this order: it takes the front entry as
    // the welcome and the later ones as songs.
    std::vector<Call> calls;

  public Q_SLOTS:
    uint Notify(const QString&, uint replacesId, const QString&, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints, int) {
        calls.push_back({replacesId, summary, body, hints, actions});
        return replacesId ? replacesId : 7;
    }
    QStringList GetCapabilities() {
        return {QStringLiteral("body"), QStringLiteral("body-markup")};
    }
    void CloseNotification(uint) {}
};

// Both kinds of call go into one list of texts, so their order can be checked: the last entry
// tells whether sleep is held off at the moment.
class FakeScreenSaver final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
  public:
    std::vector<std::string> calls;

  public Q_SLOTS:
    uint Inhibit(const QString& application, const QString&) {
        calls.push_back("Inhibit " + application.toStdString());
        // The cookie is a fixed number so that the release can be matched to it: the tests wait
        // for the text "UnInhibit 42".
        return 42;
    }
    void UnInhibit(uint cookie) { calls.push_back("UnInhibit " + std::to_string(cookie)); }
};

// Collects the player's PropertiesChanged signals.
class PropertiesLog final : public QObject {
    Q_OBJECT
  public:
    // One map per signal, in order of arrival. The sequence matters where a test checks which
    // titles were shown on the way, and not just the last one.
    std::vector<QVariantMap> changes;
    // The signals merged: a property that a signal leaves out keeps its last announced value. A
    // wait can thus look for one property no matter which others came in the same signal.
    QVariantMap latest;

  public Q_SLOTS:
    void changed(const QString& interface, const QVariantMap& props, const QStringList&) {
        // The subscription is made for the object path as a whole, so changes of another interface
        // on that path would arrive here too.
        if (interface != QLatin1String(kMprisPlayerInterface)) return;
        QVariantMap plain;
        for (auto it = props.cbegin(); it != props.cend(); ++it) {
            QVariant v = it.value();
            // A nested dictionary such as Metadata comes off the bus as a QDBusArgument, still
            // marshalled. It is turned into a plain map here because toMap() in metadataOf() could
            // not read it otherwise.
            if (v.canConvert<QDBusArgument>())
                v = qdbus_cast<QVariantMap>(v.value<QDBusArgument>());
            plain.insert(it.key(), v);
            latest.insert(it.key(), v);
        }
        changes.push_back(plain);
    }
};

// Without a Metadata entry the result is an empty map, so a lookup in it gives empty text and a
// wait goes on instead of failing.
QVariantMap metadataOf(const QVariantMap& props) {
    return props.value(QStringLiteral("Metadata")).toMap();
}

// Two named connections to one private daemon: "app" is handed to the form, "peer" owns the fake
// services and plays the outside client. Both live in this process, so calls between them need a
// running event loop.
class DesktopBusTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        // A fatal failure here keeps the test body from running, but TearDown() still runs. That
        // is why TearDown() must cope with a form and connections that were not made.
        ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
        app = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(bus.address(), QStringLiteral("aerolune-app")));
        peer = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(bus.address(), QStringLiteral("aerolune-peer")));
        ASSERT_TRUE(app->isConnected());
        ASSERT_TRUE(peer->isConnected());
        // Each fake's object is registered before its service name, so whoever sees the name on
        // the bus finds the object behind it. Both services are there before a test attaches the
        // form to the bus.
        ASSERT_TRUE(peer->registerObject(QStringLiteral("/org/freedesktop/Notifications"),
                                         &notifications, QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(peer->registerService(QStringLiteral("org.freedesktop.Notifications")));
        ASSERT_TRUE(peer->registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"),
                                         &screenSaver, QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(peer->registerService(QStringLiteral("org.freedesktop.ScreenSaver")));
    }
    // The form goes first, because it was given the "app" connection and may still use it while
    // closing. The connections are then dropped here and from QtDBus's own table; left there, the
    // names would give the next test the connection to this test's daemon.
    void TearDown() override {
        if (form) form->hide();
        form.reset();
        AppTest::TearDown();
        app.reset();
        peer.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("aerolune-app"));
        QDBusConnection::disconnectFromBus(QStringLiteral("aerolune-peer"));
    }

    void startWithEngine() {
        // The callback dereferences the form when it runs, not when it is made, since there is no
        // form yet at this point.
        startWithRealEngine("null", [this] { form->AttachDesktopBus(*app, nullptr); });
    }

    // A call to the player from outside, answered before it returns.
    QDBusMessage callPlayer(const char* interface, const char* method,
                            const QVariantList& args = {}) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QString::fromUtf8(kMprisService), QString::fromUtf8(kMprisPath),
            QString::fromUtf8(interface), QString::fromUtf8(method));
        call.setArguments(args);
        // The call is asynchronous because the player answers from this same thread: a blocking
        // call would stop the event loop that has to produce the reply.
        QDBusPendingCall pending = peer->asyncCall(call, 10000);
        EXPECT_TRUE(WaitFor([&] { return pending.isFinished(); })) << method;
        // If the wait ran out, this is an invalid message. property() turns that into an empty
        // QVariant.
        return pending.reply();
    }
    QVariant property(const char* name) {
        // Asks the player for its present value, where PropertiesLog knows what was signalled. The
        // tests use both, so a property that changes without a signal, or the reverse, shows up.
        const QDBusMessage reply =
            callPlayer("org.freedesktop.DBus.Properties", "Get",
                       {QString::fromUtf8(kMprisPlayerInterface), QString::fromUtf8(name)});
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return {};
        // Get wraps its result in a variant, which is taken off first. What is left may still be a
        // marshalled dictionary, as with Metadata, and is unpacked as in PropertiesLog.
        QVariant v = reply.arguments().first().value<QDBusVariant>().variant();
        if (v.canConvert<QDBusArgument>()) v = qdbus_cast<QVariantMap>(v.value<QDBusArgument>());
        return v;
    }

    // Declared first and so destroyed last: the daemon outlives the connections and the fakes that
    // use it.
    PrivateBus bus;
    std::unique_ptr<QDBusConnection> app, peer;
    FakeNotifications notifications;
    FakeScreenSaver screenSaver;
};

TEST_F(DesktopBusTest, MprisFollowsTheStreamAndDrivesThePlayer) {
    IcyServer::Options o;
    o.titles = {"Rock & Roll <Live>", "Artist Two - Song Two"};
    o.holdFirstTitle = true;
    IcyServer server(o);
    startWithEngine();
    for (const char* name : {"Loopback One", "Loopback Two"}) {
        TVArr fields;
        fields.SetValue("stationName", name);
        fields.SetValue("streamUrl",
                        server.url(std::string("/stream?") + (name[9] == 'O' ? "one" : "two")));
        AddUserStation(fields, form->RadioTreeView1);
    }
    selectNodeAt(1);
    selectRow(form->RadioListView1, 0);

    PropertiesLog changes;
    ASSERT_TRUE(peer->connect(QString::fromUtf8(kMprisService), QString::fromUtf8(kMprisPath),
                              QStringLiteral("org.freedesktop.DBus.Properties"),
                              QStringLiteral("PropertiesChanged"), &changes,
                              SLOT(changed(QString, QVariantMap, QStringList))));

    // The root interface names the program.
    const QDBusMessage identity =
        callPlayer("org.freedesktop.DBus.Properties", "Get",
                   {QStringLiteral("org.mpris.MediaPlayer2"), QStringLiteral("Identity")});
    ASSERT_EQ(identity.type(), QDBusMessage::ReplyMessage) << identity.errorMessage().toStdString();
    EXPECT_EQ(identity.arguments().first().value<QDBusVariant>().variant().toString(), "Aerolune");
    EXPECT_EQ(property("PlaybackStatus").toString(), "Stopped");
    EXPECT_DOUBLE_EQ(property("Volume").toDouble(), 0.5);
    EXPECT_FALSE(property("CanSeek").toBool());

    // Play from the bus: the status, the station and the songs follow.
    callPlayer(kMprisPlayerInterface, "Play");
    EXPECT_TRUE(WaitFor([&] {
        return changes.latest.value(QStringLiteral("PlaybackStatus")).toString() == "Playing";
    })) << "status row: "
        << form->StatusRowText(0);
    EXPECT_TRUE(WaitFor([&] {
        return metadataOf(changes.latest).value(QStringLiteral("xesam:title")).toString() ==
               "Rock & Roll <Live>";
    })) << "song row: "
        << form->StatusRowText(2);
    server.ReleaseTitles();
    EXPECT_TRUE(WaitFor([&] {
        return metadataOf(changes.latest).value(QStringLiteral("xesam:title")).toString() ==
               "Song Two";
    })) << "song row: "
        << form->StatusRowText(2);
    QStringList titles;
    for (const QVariantMap& change : changes.changes) {
        const QString title = metadataOf(change).value(QStringLiteral("xesam:title")).toString();
        if (!title.isEmpty() && (titles.isEmpty() || titles.last() != title)) titles << title;
    }
    EXPECT_EQ(titles, (QStringList{"Loopback One", "Rock & Roll <Live>", "Song Two"}));
    // "Artist - Song" is split; the station is then the album.
    const QVariantMap meta = metadataOf(changes.latest);
    EXPECT_EQ(meta.value(QStringLiteral("xesam:artist")).toStringList(), QStringList{"Artist Two"});
    EXPECT_EQ(meta.value(QStringLiteral("xesam:album")).toString(), "Loopback One");
    EXPECT_EQ(meta.value(QStringLiteral("xesam:url")).toString().toStdString(),
              server.url("/stream?one"));
    EXPECT_TRUE(meta.contains(QStringLiteral("mpris:trackid")));

    // The first-run welcome went to the notification server too; then one
    // notification per title, replaced in place, the text escaped for markup,
    // the station named below the title.
    auto songs = [&] {
        std::vector<FakeNotifications::Call> out;
        for (const auto& c : notifications.calls)
            if (c.summary == "Aerolune Playing Now:") out.push_back(c);
        return out;
    };
    ASSERT_TRUE(WaitFor([&] { return songs().size() >= 2; }));
    ASSERT_FALSE(notifications.calls.empty());
    EXPECT_EQ(notifications.calls.front().summary.toStdString(), "Aerolune");
    EXPECT_EQ(notifications.calls.front().body.toStdString(),
              "Welcome To Aerolune!\nInternet Radio, Music, TV Streams Media Player");
    const auto song = songs();
    ASSERT_GE(song.size(), 2u);
    EXPECT_EQ(song[0].replacesId, 0u);
    EXPECT_EQ(song[0].body.toStdString(), "Rock &amp; Roll &lt;Live&gt;\nLoopback One");
    EXPECT_EQ(song[1].replacesId, 7u);
    EXPECT_EQ(song[1].body.toStdString(), "Artist Two - Song Two\nLoopback One");
    // Sleep is held off while the radio plays.
    EXPECT_TRUE(WaitFor([&] { return !screenSaver.calls.empty(); }));
    EXPECT_EQ(screenSaver.calls.front(), "Inhibit Aerolune");

    // The history has both songs with their station, newest first.
    ASSERT_GE(form->History()->Entries().size(), 2u);
    EXPECT_EQ(form->History()->Entries()[0].title, "Artist Two - Song Two");
    EXPECT_EQ(form->History()->Entries()[1].title, "Rock & Roll <Live>");
    EXPECT_EQ(form->History()->Entries()[1].station, "Loopback One");

    // Volume both ways.
    callPlayer("org.freedesktop.DBus.Properties", "Set",
               {QString::fromUtf8(kMprisPlayerInterface), QStringLiteral("Volume"),
                QVariant::fromValue(QDBusVariant(0.8))});
    EXPECT_TRUE(WaitFor([&] { return form->spVolumeSlider1->value() == 80; }));
    EXPECT_EQ(Config().GetValue(keys::kVolume), "80");
    form->spVolumeSlider1->setValue(30);
    EXPECT_TRUE(
        WaitFor([&] { return changes.latest.value(QStringLiteral("Volume")).toDouble() == 0.3; }));

    // Next plays the list's next station.
    EXPECT_TRUE(property("CanGoNext").toBool());
    callPlayer(kMprisPlayerInterface, "Next");
    EXPECT_TRUE(WaitFor([&] {
        return metadataOf(changes.latest)
                   .value(QStringLiteral("xesam:url"))
                   .toString()
                   .toStdString() == server.url("/stream?two");
    }));
    {
        // The station: the artist before its first song, the album after.
        const QVariantMap next = metadataOf(changes.latest);
        EXPECT_TRUE(next.value(QStringLiteral("xesam:artist")).toStringList() ==
                        QStringList{"Loopback Two"} ||
                    next.value(QStringLiteral("xesam:album")).toString() == "Loopback Two");
    }
    EXPECT_TRUE(WaitFor([&] { return form->StatusRowText(0) == "playing"; }));
    EXPECT_FALSE(property("CanGoNext").toBool());

    // Pause stops the live stream; the inhibit is released.
    callPlayer(kMprisPlayerInterface, "Pause");
    EXPECT_TRUE(WaitFor([&] {
        return changes.latest.value(QStringLiteral("PlaybackStatus")).toString() == "Stopped";
    }));
    EXPECT_EQ(form->StatusRowText(0), "Stopped");
    EXPECT_TRUE(WaitFor([&] { return screenSaver.calls.back() == "UnInhibit 42"; }))
        << screenSaver.calls.back();

    // PlayPause plays again, Stop stops.
    callPlayer(kMprisPlayerInterface, "PlayPause");
    EXPECT_TRUE(WaitFor([&] {
        return changes.latest.value(QStringLiteral("PlaybackStatus")).toString() == "Playing";
    }));
    callPlayer(kMprisPlayerInterface, "Stop");
    EXPECT_TRUE(WaitFor([&] {
        return changes.latest.value(QStringLiteral("PlaybackStatus")).toString() == "Stopped";
    }));
}

TEST_F(DesktopBusTest, ADirectoryStationsLogoIsTheStationRowsIconTheArtAndTheSongImage) {
    IcyServer::Options o;
    o.titles = {"Artist - First Song", "Artist - Next Song"};
    IcyServer stream(o);
    // The directory is given the stream server's address, so the stations it lists play from the
    // loopback server.
    DirectoryServer directory("http://127.0.0.1:" + std::to_string(stream.port()));
    // The logo comes late: the station plays before it is there.
    const std::string logo =
        directory.SetFile("jazz.png", ImageBytes(Qt::red, 64, 64), "image/png", 800);
    directory.SetFavicon(1, logo);  // "Loopback Jazz"
    // The directory's address is put into the options before the search text is typed below, so
    // that the search goes to the test's own server.
    startWithRealEngine("null", [&] {
        Config().GetChild(keys::kOptions)->SetValue(keys::kOptDirectoryUrl, directory.base());
        form->AttachDesktopBus(*app, nullptr);
    });
    PropertiesLog changes;
    ASSERT_TRUE(peer->connect(QString::fromUtf8(kMprisService), QString::fromUtf8(kMprisPath),
                              QStringLiteral("org.freedesktop.DBus.Properties"),
                              QStringLiteral("PropertiesChanged"), &changes,
                              SLOT(changed(QString, QVariantMap, QStringList))));

    form->RadioSearchEdit->setText(QStringLiteral("loopback"));
    int row = -1;
    // The list is scanned anew on each try because the results arrive later; the row found is kept
    // for the selection.
    ASSERT_TRUE(WaitFor([&] {
        for (int i = 0; i < form->RadioListView1->topLevelItemCount(); ++i)
            if (form->RadioListView1->topLevelItem(i)->text(0) == "Loopback Jazz") row = i;
        return row >= 0;
    }));
    selectRow(form->RadioListView1, row);
    callPlayer(kMprisPlayerInterface, "Play");

    // A second cache object over the same folder gives the file name expected for this logo. The
    // test thereby relies on the name following from the folder and the logo's address alone.
    const std::string file =
        LogoCache(Config().GetValue(keys::kPathData) + kLogoFolder).FileFor(logo);
    const QString art = QUrl::fromLocalFile(QString::fromStdString(file)).toString();
    EXPECT_TRUE(WaitFor([&] {
        return metadataOf(changes.latest).value(QStringLiteral("mpris:artUrl")).toString() == art;
    })) << "art: "
        << metadataOf(changes.latest)
               .value(QStringLiteral("mpris:artUrl"))
               .toString()
               .toStdString();
    EXPECT_EQ(property("Metadata").toMap().value(QStringLiteral("mpris:artUrl")).toString(), art);
    EXPECT_TRUE(QImage(QString::fromStdString(file)).pixelColor(32, 32) == QColor(Qt::red));
    // The image is plain red, so the middle pixel of the scaled icon is enough, away from any
    // smoothing at its edges.
    const QImage rowIcon =
        form->ControlListView1->topLevelItem(1)->icon(2).pixmap(QSize(16, 16)).toImage();
    EXPECT_EQ(rowIcon.convertToFormat(QImage::Format_ARGB32).pixelColor(8, 8), QColor(Qt::red));

    // The notification of a song that comes after the logo shows it.
    EXPECT_TRUE(WaitFor([&] {
        return std::any_of(notifications.calls.begin(), notifications.calls.end(), [&](auto& c) {
            return c.hints.value(QStringLiteral("image-path")).toString() == art;
        });
    }));

    // Stopped, nothing shows it.
    callPlayer(kMprisPlayerInterface, "Stop");
    EXPECT_TRUE(WaitFor([&] {
        return changes.latest.value(QStringLiteral("PlaybackStatus")).toString() == "Stopped";
    }));
    EXPECT_TRUE(form->ControlListView1->topLevelItem(1)->icon(2).isNull());
    // The key is gone altogether, not left with an empty value.
    EXPECT_FALSE(property("Metadata").toMap().contains(QStringLiteral("mpris:artUrl")));
}

TEST_F(DesktopBusTest, WithoutANotificationServerNothingGoesToTheBus) {
    // The name is given up before the form is attached, so the program finds no server from the
    // start. The fake object itself stays and would still record a call that reached it.
    peer->unregisterService(QStringLiteral("org.freedesktop.Notifications"));
    startProgram();
    form->AttachDesktopBus(*app, nullptr);
    selectNode(QStringLiteral("Jazz"));
    selectRow(form->RadioListView1, 0);
    form->PlayButtonClick();
    TVArr title;
    title.SetValue("title", "Someone - Something");
    engine->Emit(kEventTitle, &title);
    QApplication::processEvents();
    EXPECT_TRUE(notifications.calls.empty());
    // The song is then announced by the form's own balloon, with the title as plain text.
    ASSERT_FALSE(form->Balloons().empty());
    EXPECT_EQ(form->Balloons().back().text, "Someone - Something");
}

// The alarm's notification offers Snooze and Stop, and the server's
// ActionInvoked for it snoozes and stops the alarm.
TEST_F(DesktopBusTest, TheAlarmsNotificationSnoozesAndStopsIt) {
    {
        QFile ini(QString::fromStdString(folder() + "aerolune.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(
            "[aerolune]\r\nfirsttime=0\r\nalarmtime=07:00\r\nalarmdays=1234567\r\n"
            "alarmstation=http://127.0.0.1:9/wake\r\nalarmvolume=50\r\n");
    }
    startProgram();
    form->AttachDesktopBus(*app, nullptr);
    int second = 7 * 3600 - 1;
    SteadyMs steady = 1'000'000;
    form->Alarm()->SetClocks([&] { return LocalTime{1, 1, second}; }, [&] { return steady; });
    const auto tick = [&](int seconds) {
        for (int i = 0; i < seconds; ++i) {
            ++second;
            steady += 1000;
            form->Alarm()->Tick();
        }
    };
    const auto alarmNotices = [&] {
        return std::count_if(
            notifications.calls.begin(), notifications.calls.end(),
            [](const FakeNotifications::Call& c) { return c.summary == QLatin1String("Alarm"); });
    };
    const auto invoke = [&](const char* key) {
        QDBusMessage signal = QDBusMessage::createSignal(
            QStringLiteral("/org/freedesktop/Notifications"),
            QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("ActionInvoked"));
        signal << 7u << QString::fromUtf8(key);
        ASSERT_TRUE(peer->send(signal));
    };
    tick(1);
    ASSERT_EQ(form->Alarm()->State(), AlarmSchedule::State::Ringing);
    ASSERT_TRUE(WaitFor([&] { return alarmNotices() == 1; }));
    const auto ring =
        std::find_if(notifications.calls.begin(), notifications.calls.end(),
                     [](const auto& c) { return c.summary == QLatin1String("Alarm"); });
    EXPECT_EQ(ring->actions, (QStringList{"snooze", "Snooze", "stop", "Stop"}));
    EXPECT_EQ(ring->body, "It is 07:00: http://127.0.0.1:9/wake");
    invoke("snooze");
    ASSERT_TRUE(WaitFor([&] { return form->Alarm()->State() == AlarmSchedule::State::Snoozed; }));
    tick(9 * 60);
    ASSERT_EQ(form->Alarm()->State(), AlarmSchedule::State::Ringing);
    ASSERT_TRUE(WaitFor([&] { return alarmNotices() == 2; }));
    EXPECT_EQ(notifications.calls.back().replacesId, 7u);  // the alarm's one notification
    invoke("stop");
    ASSERT_TRUE(WaitFor([&] { return form->Alarm()->State() == AlarmSchedule::State::Idle; }));
}

// A station that drops while the engine reconnects it still plays for the
// desktop (the user has not stopped); its song goes with the stream and, when
// it comes back with it, is not listed twice. Without a reconnect, the drop
// stops it.
TEST_F(DesktopBusTest, MprisStaysPlayingWhileTheStationIsReconnected) {
    startProgram();
    form->AttachDesktopBus(*app, nullptr);
    selectNode(QStringLiteral("Jazz"));
    selectRow(form->RadioListView1, 0);
    form->PlayButtonClick();
    const std::string url = "http://127.0.0.1:9/jazz";
    auto event = [&](TVAudioEvent code,
                     std::vector<std::pair<const char*, std::string>> values = {}) {
        TVArr record;
        for (const auto& [key, value] : values) record.SetValue(key, value);
        engine->Emit(code, values.empty() ? nullptr : &record);
        QApplication::processEvents();
    };
    auto title = [&] {
        return metadataOf({{QStringLiteral("Metadata"), property("Metadata")}})
            .value(QStringLiteral("xesam:title"))
            .toString();
    };
    event(kEventConnecting, {{"url", url}});
    event(kEventPlaying);
    event(kEventTitle, {{"title", "Someone - Something"}});
    ASSERT_EQ(property("PlaybackStatus").toString(), "Playing");
    ASSERT_EQ(title(), "Something");  // the artist goes to xesam:artist

    engine->reconnecting = true;
    std::vector<std::string> statuses;
    auto status = [&] { statuses.push_back(property("PlaybackStatus").toString().toStdString()); };
    event(kEventStopped);
    status();
    EXPECT_NE(title(), "Something");
    EXPECT_EQ(form->StatusRowText(2), "");
    event(kEventReconnecting, {{"seconds", "1"}});
    status();
    event(kEventConnecting, {{"url", url}, {"attempt", "1"}});
    status();
    event(kEventFailed, {{"error", "Couldn't open"}});
    status();
    engine->reconnecting = false;
    event(kEventPlaying);
    status();
    EXPECT_EQ(statuses, std::vector<std::string>(5, "Playing"));
    // The song back with the stream is shown again, but is no new song.
    ASSERT_NE(form->History(), nullptr);
    const std::size_t songs = form->History()->Entries().size();
    event(kEventTitle, {{"title", "Someone - Something"}});
    EXPECT_EQ(title(), "Something");
    EXPECT_EQ(form->History()->Entries().size(), songs);
    event(kEventTitle, {{"title", "Someone Else - Another"}});
    EXPECT_EQ(form->History()->Entries().size(), songs + 1);

    event(kEventStopped);
    EXPECT_EQ(property("PlaybackStatus").toString(), "Stopped");
}

// One radio station selected, as a tab would have it.
class OneStation final : public PlaybackSelection {
  public:
    explicit OneStation(TVArr* station) : m_station(station) {}
    Item SelectedItem() const override {
        return {Source::Radio, m_station, QStringLiteral("Selected Jazz"), "Jazz"};
    }
    int RowCount() const override { return 1; }
    int CurrentRow() const override { return 0; }
    void SetCurrentRow(int) override {}
    bool SelectStation(const RecentStation&) override { return true; }

  private:
    TVArr* m_station;
};

// The status presentation's song balloon goes to the core, as the window's
// bottom panel sends it.
class SongsToCore final : public TVRadioView {
  public:
    explicit SongsToCore(Playback& core) : m_core(core) {}
    void ControlStatusCaption(const std::string&) override {}
    void ControlStationCaption(const std::string&) override {}
    void ControlSongCaption(const std::string&) override {}
    void ShowSongBalloon(const std::string& title, const std::string& text) override {
        m_core.AnnounceSong(title, text);
    }

  private:
    Playback& m_core;
};

// The playback core alone, driven by a fake engine and no window: MPRIS,
// the tray's station list, the song notification and the song history all
// take what plays from it.
TEST_F(DesktopBusTest, TheDesktopFollowsThePlaybackCore) {
    ConfigOverrides overrides;
    overrides.development = true;
    overrides.exeFolder = folder();
    InitConfig(overrides);
    LoadSettings();
    BuildRadioCatalogue(nullptr);
    ASSERT_NE(RadioStations, nullptr);
    ASSERT_GT(RadioStations->ChildCount(), 0);
    TVArr* station = RadioStations->ChildAt(0);
    const std::string url = station->GetValue("url");

    OneStation selection(station);
    FakeRadioEngine radio;
    QWidget window;
    Playback core(selection);
    core.SetPlayers(&radio, nullptr, nullptr);
    SongsToCore view(core);
    TVRadioStatus status(view);
    status.ShowSongInTray = [] { return true; };
    radio.AddListener(status.Listener());
    DesktopShell shell(&window, core);
    shell.AttachBus(*app, nullptr);
    shell.LoadHistory();
    shell.WindowActivated();
    ASSERT_NE(shell.History(), nullptr);

    core.PlaySelected();
    ASSERT_FALSE(radio.calls.empty());
    EXPECT_EQ(radio.calls.back(),
              (url.find("m3u") != std::string::npos || url.find("pls") != std::string::npos
                   ? "PlayPlaylistUrl "
                   : "PlayUrl ") +
                  url);
    // The tray offers the station played, under its catalogue name.
    QAction* trayStation = nullptr;
    for (QAction* a : shell.TrayMenu->actions())
        if (a->objectName() == QStringLiteral("TrayStation0")) trayStation = a;
    ASSERT_NE(trayStation, nullptr);
    EXPECT_EQ(trayStation->text().toStdString(), station->GetValue("station"));

    TVArr connecting, title;
    connecting.SetValue("url", url);
    title.SetValue("title", "Someone - Something");
    radio.Emit(kEventConnecting, &connecting);
    radio.Emit(kEventPlaying);
    radio.Emit(kEventTitle, &title);
    QApplication::processEvents();
    EXPECT_EQ(property("PlaybackStatus").toString(), "Playing");
    EXPECT_EQ(metadataOf({{QStringLiteral("Metadata"), property("Metadata")}})
                  .value(QStringLiteral("xesam:title"))
                  .toString(),
              "Something");
    ASSERT_EQ(shell.History()->Entries().size(), 1u);
    EXPECT_EQ(shell.History()->Entries().front().title, QStringLiteral("Someone - Something"));
    EXPECT_EQ(shell.History()->Entries().front().station, QStringLiteral("Selected Jazz"));
    // The song balloon waits for the window's first showing, then goes to the
    // notification server, naming the station.
    ASSERT_TRUE(WaitFor([&] { return !notifications.calls.empty(); }));
    EXPECT_EQ(notifications.calls.back().body,
              QStringLiteral("Someone - Something\nSelected Jazz"));
    // A title sent again is no new song.
    radio.Emit(kEventTitle, &title);
    QApplication::processEvents();
    EXPECT_EQ(notifications.calls.size(), 1u);
    EXPECT_EQ(shell.History()->Entries().size(), 1u);

    core.Stop();
    EXPECT_EQ(radio.calls.back(), "Stop");
    EXPECT_EQ(property("PlaybackStatus").toString(), "Stopped");
    EXPECT_FALSE(core.IsPlaying());
}

}  // namespace aerolune::test

#include "DesktopBusTest.moc"

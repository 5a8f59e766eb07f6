// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One running player per user and data folder. A start first looks for a
// running one: on the session bus by the name app.aerolune.Aerolune.D<key>
// (method Open of app.aerolune.Aerolune1 at /app/aerolune/Aerolune), and
// without a bus by a lock (flock) on a file in $XDG_RUNTIME_DIR with a local
// socket beside it. A running one gets the start's stations and ends it; the
// first one keeps the name, the lock and the socket for its whole run and
// hands what it is sent to the window.
//
// The key is made from the data folder, so runs with other data folders
// (portable copies, tests) are separate players. What a peer hands over is
// untrusted: it comes from the same user only (checked) and goes through
// the command line's parser and limits. UI thread only.
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QLocalServer;
class QLocalSocket;

namespace aerolune {

// What a second start hands over: the stations of its command line and the
// desktop's activation token (empty when it had none).
struct InstanceRequest {
    std::vector<std::string> stations;
    QString activationToken;
};

// The instance key of a data folder: 16 hex digits.
std::string InstanceKey(const std::string& dataFolder);
inline constexpr const char* kInstanceServicePrefix = "app.aerolune.Aerolune.D";
inline constexpr const char* kInstancePath = "/app/aerolune/Aerolune";
inline constexpr const char* kInstanceInterface = "app.aerolune.Aerolune1";

// Checks the arguments a peer sent as those of a command line: at most a few,
// of bounded size, parsed by the command line's parser. Returns the error
// text (empty when they are fine) and fills the request's stations.
std::string ReadHandedArguments(const QStringList& arguments, InstanceRequest& request);

class SingleInstance final : public QObject {
    Q_OBJECT
  public:
    enum class Outcome {
        First,       // no other one runs: this one goes on
        HandedOver,  // another one runs and took the command line: end
        Failed       // another one runs and did not answer: end
    };

    // `runtimeFolder`: $XDG_RUNTIME_DIR (empty when unset).
    SingleInstance(const std::string& dataFolder, QDBusConnection bus, std::string runtimeFolder);
    ~SingleInstance() override;

    // Looks for a running one and hands it `stations` (file names made
    // absolute first). `said` gets what the user is told (one line).
    Outcome Claim(const std::vector<std::string>& stations, std::string& said);
    // The requests that came and come go to `handler`, each on its own turn
    // of the event loop (after its reply was sent).
    void Serve(std::function<void(const InstanceRequest&)> handler);

    // For tests and the report: which ways this run holds.
    bool HoldsBusName() const { return m_holdsName; }
    bool HoldsLock() const { return m_lockFd >= 0; }
    QString ServiceName() const { return m_serviceName; }

    // Called by the bus object for an accepted request.
    void Take(InstanceRequest request);

  private:
    enum class Handed { Yes, NoOneThere, Failed };
    Handed handOverOnBus(const QStringList& arguments, const QString& token, std::string& error);
    Handed handOverOnSocket(const QStringList& arguments, const QString& token, std::string& error);
    bool takeLock();
    void listen();
    void readClient(QLocalSocket* client);
    void deliver();

    std::string m_key;
    QDBusConnection m_bus;
    std::string m_runtime;
    QString m_serviceName;
    QString m_socketName;
    bool m_holdsName = false;
    bool m_objectRegistered = false;
    int m_lockFd = -1;
    QLocalServer* m_server = nullptr;
    std::vector<InstanceRequest> m_pending;
    std::function<void(const InstanceRequest&)> m_handler;
};

struct CommandLine;
class TForm1;

// A station of the command line, or of a second start's: played as
// "aerolune URL" plays it; one that cannot be played is said in a message box.
void PlayStartArgument(TForm1& window, const std::string& argument);
// A second start's request: the window comes back (out of the tray or the
// task bar) and plays its first station.
void OpenInWindow(TForm1& window, const InstanceRequest& request);

// The start's part for the main routine: claims, or hands the command line
// over and says so (a line on stderr; a message box when the running one did
// not answer). False when this start ends here, with `exitCode`.
bool StartsHere(SingleInstance& instance, const std::vector<std::string>& args,
                const CommandLine& options, int& exitCode);

inline constexpr const char* kAlreadyRunningHanded = QT_TRANSLATE_NOOP(
    "aerolune::SingleInstance", "Aerolune is already running; the command line was handed to it.");
inline constexpr const char* kAlreadyRunningNoAnswer = QT_TRANSLATE_NOOP(
    "aerolune::SingleInstance", "Aerolune is already running but did not answer: %1");
inline constexpr const char* kCannotTellRunning =
    QT_TRANSLATE_NOOP("aerolune::SingleInstance",
                      "There is no session bus and no XDG_RUNTIME_DIR: another Aerolune of this "
                      "user may be running.");
inline constexpr const char* kRunOptionsIgnored = QT_TRANSLATE_NOOP(
    "aerolune::SingleInstance", "%1: only for a new start; the running Aerolune keeps its own.");

}  // namespace aerolune

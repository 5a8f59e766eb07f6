// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/SingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>
#include <QVariantMap>
#include <QtEndian>
#include <cstdio>

#include "app/CommandLine.h"
#include "app/StartStation.h"
#include "app/Unit1.h"
#include "core/TVTerminalText.h"
#include "platform/messagebox/TVMessageBox.h"

namespace aerolune {

namespace {

// What one hand-over may carry: a command line, not a file.
constexpr qsizetype kMaxArguments = 32;
constexpr qsizetype kMaxArgumentChars = 16 * 1024;
constexpr quint32 kMaxFrameBytes = 256 * 1024;
constexpr qsizetype kMaxTokenChars = 512;
// How long a second start waits for the running one.
constexpr int kAnswerMs = 15000;
// How long it keeps trying while the running one is coming up or going away.
constexpr int kSettleMs = 5000;

QString tr(const char* text) {
    return QCoreApplication::translate("aerolune::SingleInstance", text);
}

// An activation token is printable ASCII of some length; anything else is
// not one and is dropped.
QString tokenFrom(const QString& text) {
    if (text.size() > kMaxTokenChars) return {};
    for (const QChar c : text)
        if (c.unicode() < 0x21 || c.unicode() > 0x7e) return {};
    return text;
}

bool sameUser(int fd) {
    ucred peer{};
    socklen_t length = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && peer.uid == ::getuid();
}

// The runtime folder as the desktop makes it: the user's own, closed to
// everyone else. Anything else is not used.
bool usableRuntimeFolder(const std::string& folder) {
    struct stat info {};
    return !folder.empty() && folder.front() == '/' && ::stat(folder.c_str(), &info) == 0 &&
           S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

// A frame on the local socket: its length (4 bytes, big-endian), then UTF-8
// text. A request's text is the token and the arguments, each ended by NUL.
QByteArray frame(const QByteArray& body) {
    QByteArray out(4, '\0');
    qToBigEndian(static_cast<quint32>(body.size()), out.data());
    return out + body;
}

// Takes one whole frame off the front of `buffer`; false while it is not all there.
bool takeFrame(QByteArray& buffer, QByteArray& body, bool& tooLarge) {
    tooLarge = false;
    if (buffer.size() < 4) return false;
    const quint32 length = qFromBigEndian<quint32>(buffer.constData());
    if (length > kMaxFrameBytes) {
        tooLarge = true;
        return false;
    }
    if (buffer.size() < 4 + static_cast<qsizetype>(length)) return false;
    body = buffer.mid(4, length);
    buffer.remove(0, 4 + length);
    return true;
}

QStringList absoluteStations(const std::vector<std::string>& stations) {
    // The running one has another working folder: file names go as full paths.
    QStringList out{QStringLiteral("--")};
    for (const std::string& s : stations) {
        const QString text = QString::fromStdString(s);
        const bool address = text.contains(QLatin1String("://")) ||
                             text.startsWith(QLatin1String("file:"), Qt::CaseInsensitive);
        out << (address || text.isEmpty() ? text : QFileInfo(text).absoluteFilePath());
    }
    return out;
}

}  // namespace

// The object on the bus that a second start calls.
class InstanceBusObject final : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "app.aerolune.Aerolune1")
  public:
    explicit InstanceBusObject(SingleInstance* owner) : QObject(owner), m_owner(owner) {}

  public Q_SLOTS:
    Q_SCRIPTABLE void Open(const QStringList& arguments, const QVariantMap& platformData) {
        if (calledFromDBus()) {
            // The session bus is the user's; a caller of another user is refused all the same.
            const auto uid = connection().interface()->serviceUid(message().service());
            if (!uid.isValid() || uid.value() != ::getuid()) {
                sendErrorReply(QDBusError::AccessDenied, QStringLiteral("not the same user"));
                return;
            }
        }
        InstanceRequest request;
        const std::string error = ReadHandedArguments(arguments, request);
        if (!error.empty()) {
            sendErrorReply(QDBusError::InvalidArgs, QString::fromStdString(error));
            return;
        }
        request.activationToken =
            tokenFrom(platformData.value(QStringLiteral("activation-token")).toString());
        m_owner->Take(std::move(request));
    }

  private:
    SingleInstance* m_owner;
};

std::string InstanceKey(const std::string& dataFolder) {
    const QFileInfo info(QString::fromStdString(dataFolder));
    QString path = info.canonicalFilePath();
    if (path.isEmpty()) path = info.absoluteFilePath();
    return QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256)
        .left(8)
        .toHex()
        .toStdString();
}

std::string ReadHandedArguments(const QStringList& arguments, InstanceRequest& request) {
    if (arguments.size() > kMaxArguments) return "too many arguments";
    std::vector<std::string> args;
    for (const QString& a : arguments) {
        if (a.size() > kMaxArgumentChars) return "an argument is too long";
        args.push_back(a.toStdString());
    }
    const CommandLine line = ParseCommandLine(args);
    if (!line.error.empty()) return line.error;
    request.stations = line.stations;
    return {};
}

SingleInstance::SingleInstance(const std::string& dataFolder, QDBusConnection bus,
                               std::string runtimeFolder)
    : m_key(InstanceKey(dataFolder)), m_bus(std::move(bus)), m_runtime(std::move(runtimeFolder)) {
    m_serviceName = QString::fromUtf8(kInstanceServicePrefix) + QString::fromStdString(m_key);
    if (!m_runtime.empty() && m_runtime.back() == '/') m_runtime.pop_back();
    m_socketName = QString::fromStdString(m_runtime + "/aerolune-" + m_key + ".socket");
}

SingleInstance::~SingleInstance() {
    if (m_holdsName) m_bus.unregisterService(m_serviceName);
    if (m_objectRegistered) m_bus.unregisterObject(QString::fromUtf8(kInstancePath));
    if (m_server) {
        m_server->close();
        delete m_server;
    }
    if (m_lockFd >= 0) ::close(m_lockFd);
}

SingleInstance::Outcome SingleInstance::Claim(const std::vector<std::string>& stations,
                                              std::string& said) {
    said.clear();
    const QStringList arguments = absoluteStations(stations);
    const QString token = tokenFrom(qEnvironmentVariable("XDG_ACTIVATION_TOKEN"));
    QElapsedTimer settle;
    settle.start();
    std::string error;
    const auto failed = [&](const std::string& why) {
        said = tr(kAlreadyRunningNoAnswer).arg(QString::fromStdString(why)).toStdString();
        return Outcome::Failed;
    };

    if (m_bus.isConnected()) {
        if (!m_objectRegistered)
            m_objectRegistered =
                m_bus.registerObject(QString::fromUtf8(kInstancePath), new InstanceBusObject(this),
                                     QDBusConnection::ExportScriptableSlots);
        while (!m_holdsName) {
            if (m_bus.registerService(m_serviceName)) {
                m_holdsName = true;
                break;
            }
            const Handed handed = handOverOnBus(arguments, token, error);
            if (handed == Handed::Yes) {
                said = tr(kAlreadyRunningHanded).toStdString();
                return Outcome::HandedOver;
            }
            if (handed == Handed::Failed) return failed(error);
            // It went away between the two asks, or is going: once more.
            if (settle.elapsed() > kSettleMs) return failed(error);
            QThread::msleep(50);
        }
    }

    if (!usableRuntimeFolder(m_runtime)) {
        if (!m_holdsName) said = tr(kCannotTellRunning).toStdString();
        return Outcome::First;
    }
    // The lock as well as the name: a run without the bus (started from
    // another session's terminal) still finds this one, and this one it.
    while (!takeLock()) {
        if (m_lockFd == -2) {
            // The lock file cannot be made: as without a runtime folder.
            m_lockFd = -1;
            if (!m_holdsName) said = tr(kCannotTellRunning).toStdString();
            return Outcome::First;
        }
        const Handed handed = handOverOnSocket(arguments, token, error);
        if (handed == Handed::Yes) {
            said = tr(kAlreadyRunningHanded).toStdString();
            return Outcome::HandedOver;
        }
        if (handed == Handed::Failed || settle.elapsed() > kSettleMs) return failed(error);
        QThread::msleep(50);
    }
    listen();
    return Outcome::First;
}

SingleInstance::Handed SingleInstance::handOverOnBus(const QStringList& arguments,
                                                     const QString& token, std::string& error) {
    QDBusConnectionInterface* bus = m_bus.interface();
    const auto owner = bus->serviceUid(m_serviceName);
    if (!owner.isValid()) {
        error = owner.error().message().toStdString();
        return Handed::NoOneThere;
    }
    if (owner.value() != ::getuid()) {
        error = "the running one belongs to another user";
        return Handed::Failed;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        m_serviceName, QString::fromUtf8(kInstancePath), QString::fromUtf8(kInstanceInterface),
        QStringLiteral("Open"));
    QVariantMap platformData;
    if (!token.isEmpty()) platformData.insert(QStringLiteral("activation-token"), token);
    call << arguments << platformData;
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, kAnswerMs);
    if (reply.type() == QDBusMessage::ReplyMessage) return Handed::Yes;
    error = reply.errorMessage().toStdString();
    if (error.empty()) error = reply.errorName().toStdString();
    const QString name = reply.errorName();
    if (name == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
        name == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner"))
        return Handed::NoOneThere;
    return Handed::Failed;
}

bool SingleInstance::takeLock() {
    const std::string path = m_runtime + "/aerolune-" + m_key + ".lock";
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        m_lockFd = -2;
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        m_lockFd = -1;
        return false;
    }
    m_lockFd = fd;
    return true;
}

SingleInstance::Handed SingleInstance::handOverOnSocket(const QStringList& arguments,
                                                        const QString& token, std::string& error) {
    QLocalSocket socket;
    socket.connectToServer(m_socketName);
    if (!socket.waitForConnected(2000)) {
        // Not listening yet, or gone: the lock says another one holds the folder.
        error = socket.errorString().toStdString();
        return Handed::NoOneThere;
    }
    if (!sameUser(static_cast<int>(socket.socketDescriptor()))) {
        error = "the running one belongs to another user";
        return Handed::Failed;
    }
    QByteArray body = token.toUtf8() + '\0';
    for (const QString& a : arguments) body += a.toUtf8() + '\0';
    socket.write(frame(body));
    QByteArray buffer, answer;
    QElapsedTimer timer;
    timer.start();
    bool tooLarge = false;
    while (!takeFrame(buffer, answer, tooLarge)) {
        if (tooLarge || timer.elapsed() > kAnswerMs ||
            (socket.state() != QLocalSocket::ConnectedState && socket.bytesAvailable() == 0)) {
            error = tooLarge ? std::string("a damaged answer") : socket.errorString().toStdString();
            return Handed::Failed;
        }
        socket.waitForReadyRead(100);
        buffer += socket.readAll();
    }
    if (!answer.isEmpty()) {
        error = answer.toStdString();
        return Handed::Failed;
    }
    return Handed::Yes;
}

void SingleInstance::listen() {
    m_server = new QLocalServer;
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // This run holds the lock: a socket left there is a crashed run's.
    QLocalServer::removeServer(m_socketName);
    if (!m_server->listen(m_socketName)) return;
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* client = m_server->nextPendingConnection()) {
            if (!sameUser(static_cast<int>(client->socketDescriptor()))) {
                client->abort();
                client->deleteLater();
                continue;
            }
            connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
            connect(client, &QLocalSocket::readyRead, this, [this, client] { readClient(client); });
            // A client that sends nothing whole in time is dropped.
            QTimer::singleShot(kAnswerMs, client, [client] { client->abort(); });
        }
    });
}

void SingleInstance::readClient(QLocalSocket* client) {
    QByteArray buffer = client->property("buffer").toByteArray() + client->readAll();
    QByteArray body;
    bool tooLarge = false;
    if (!takeFrame(buffer, body, tooLarge)) {
        if (tooLarge)
            client->abort();
        else
            client->setProperty("buffer", buffer);
        return;
    }
    client->setProperty("buffer", QByteArray());
    QList<QByteArray> fields = body.split('\0');
    std::string error;
    InstanceRequest request;
    if (fields.size() < 2 || !fields.last().isEmpty()) {
        error = "a damaged request";
    } else {
        fields.removeLast();
        request.activationToken = tokenFrom(QString::fromUtf8(fields.takeFirst()));
        QStringList arguments;
        for (const QByteArray& f : fields) arguments << QString::fromUtf8(f);
        error = ReadHandedArguments(arguments, request);
    }
    client->write(frame(QByteArray::fromStdString(error)));
    client->flush();
    client->disconnectFromServer();
    if (error.empty()) Take(std::move(request));
}

void SingleInstance::Take(InstanceRequest request) {
    m_pending.push_back(std::move(request));
    if (m_handler) QTimer::singleShot(0, this, &SingleInstance::deliver);
}

void SingleInstance::Serve(std::function<void(const InstanceRequest&)> handler) {
    m_handler = std::move(handler);
    if (!m_pending.empty()) QTimer::singleShot(0, this, &SingleInstance::deliver);
}

void SingleInstance::deliver() {
    const auto pending = std::move(m_pending);
    m_pending.clear();
    for (const InstanceRequest& request : pending)
        if (m_handler) m_handler(request);
}

namespace {

// The options of the command line (not of the environment) that only a new
// start could follow.
std::string runOnlyOptions(const std::vector<std::string>& args) {
    std::string given;
    for (const std::string& arg : args) {
        if (arg == "--") break;
        const std::string name = arg.substr(0, arg.find('='));
        for (const char* option : {"--service", "--directory", "--development", "--audio-output"})
            if (name == option && given.find(option) == std::string::npos)
                given += (given.empty() ? "" : ", ") + name;
    }
    return given;
}

void sayOnStderr(const std::string& text) {
    std::fprintf(stderr, "aerolune: %s\n", TerminalSafe(text).c_str());
}

}  // namespace

bool StartsHere(SingleInstance& instance, const std::vector<std::string>& args,
                const CommandLine& options, int& exitCode) {
    std::string said;
    switch (instance.Claim(options.stations, said)) {
        case SingleInstance::Outcome::First:
            if (!said.empty()) sayOnStderr(said);
            return true;
        case SingleInstance::Outcome::HandedOver:
            sayOnStderr(said);
            if (const std::string given = runOnlyOptions(args); !given.empty())
                sayOnStderr(
                    tr(kRunOptionsIgnored).arg(QString::fromStdString(given)).toStdString());
            exitCode = 0;
            return false;
        case SingleInstance::Outcome::Failed:
            platform::ShowMessage(said, platform::MsgButtons::Ok, platform::MsgIcon::Error);
            exitCode = 1;
            return false;
    }
    return true;
}

void PlayStartArgument(TForm1& window, const std::string& argument) {
    const StartStation station = ResolveStartStation(argument);
    if (station.error.empty())
        window.PlayStation(station.address);
    else
        platform::ShowMessage(station.error, platform::MsgButtons::Ok, platform::MsgIcon::Error);
}

void OpenInWindow(TForm1& window, const InstanceRequest& request) {
    // The desktop lets a window take the focus with the token of the start
    // that asked for it.
    if (!request.activationToken.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", request.activationToken.toUtf8());
    window.BringBack();
    if (!request.stations.empty()) PlayStartArgument(window, request.stations.front());
}

}  // namespace aerolune

#include "SingleInstance.moc"

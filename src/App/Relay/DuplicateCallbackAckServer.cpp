/*
 * Runs both ends of the acknowledgement exchange. The listening end takes connections only while a
 * wait is set, checks each peer's process and user, gathers its bytes until a line feed and ends
 * the wait when the parsed line matches. The writing end is the static send, which uses plain
 * socket calls and needs no event loop. m_wait holds what is expected and m_received the
 * connections still being read; a connection missing from m_received has been dealt with, which
 * makes late signals and timeouts harmless.
 */
#include "App/Relay/DuplicateCallbackAckServer.h"

#include "App/Relay/RelayLogging.h"
#include "Core/Clock.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMetaObject>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace
{
QString directoryOrDefault(const QString &directory)
{
    return directory.isEmpty() ? DuplicateCallbackAckEndpointPolicy::temporaryDirectory() : directory;
}

// The expected identifier and the written one both come through here, because they are later
// compared as plain, case-sensitive strings.
QString deliveryIDText(const QUuid &deliveryID)
{
    return deliveryID.toString(QUuid::WithoutBraces).toUpper();
}

// Only a socket we own, readable and writable by us alone, may stand at the endpoint.
bool restrictToOwner(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    if (::chmod(native.constData(), S_IRUSR | S_IWUSR) != 0)
        return false;
    // lstat does not follow a symbolic link, so a link at the path fails the socket test even if
    // it points to a socket.
    struct stat info {};
    return ::lstat(native.constData(), &info) == 0 && S_ISSOCK(info.st_mode) && info.st_uid == ::geteuid()
        && (info.st_mode & 0777) == (S_IRUSR | S_IWUSR);
}
}

std::unique_ptr<DuplicateCallbackAckServer> DuplicateCallbackAckServer::open(Clock &clock, const QString &directory, QObject *parent)
{
    const auto endpoint = DuplicateCallbackAckEndpointPolicy::makeEndpoint(directoryOrDefault(directory));
    if (!endpoint)
        return nullptr;
    auto server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    // The path is new and random; a stale file there would be ours from an earlier run.
    QLocalServer::removeServer(*endpoint);
    if (!server->listen(*endpoint)) {
        qCWarning(lcRelay) << "acknowledgement socket could not listen:" << server->errorString();
        return nullptr;
    }
    if (!restrictToOwner(*endpoint)) {
        server->close();
        QFile::remove(*endpoint);
        return nullptr;
    }
    // The constructor is private, which rules out std::make_unique.
    return std::unique_ptr<DuplicateCallbackAckServer>(new DuplicateCallbackAckServer(clock, *endpoint, std::move(server), parent));
}

DuplicateCallbackAckServer::DuplicateCallbackAckServer(Clock &clock, QString endpoint, std::unique_ptr<QLocalServer> server,
                                                       QObject *parent)
    : QObject(parent), m_clock(clock), m_endpoint(std::move(endpoint)), m_server(std::move(server))
{
    // Without a wait this slot takes nothing, and early connections stay queued in the server.
    connect(m_server.get(), &QLocalServer::newConnection, this, &DuplicateCallbackAckServer::acceptPending);
}

DuplicateCallbackAckServer::~DuplicateCallbackAckServer()
{
    // Nobody listens for a wait's end any more: only the socket and its file go.
    m_wait.reset();
    closeEverything();
}

// A new wait replaces an unfinished one without reporting it. Connect to ackWaitFinished before
// calling: if a queued peer's line is already readable, the signal can come before this returns.
void DuplicateCallbackAckServer::waitForAck(const QUuid &deliveryID, const QString &codeFingerprint, qint32 expectedPeerPID)
{
    if (m_stopped) {
        // Queued, so the caller gets its answer from the event loop and not in the middle of its
        // own call.
        QMetaObject::invokeMethod(this, [this] { Q_EMIT ackWaitFinished(false, false); }, Qt::QueuedConnection);
        return;
    }
    m_wait = Expectation{deliveryIDText(deliveryID), codeFingerprint, expectedPeerPID};
    // Connections made before the wait began have queued up meanwhile.
    acceptPending();
}

void DuplicateCallbackAckServer::stop()
{
    if (m_stopped)
        return;
    // Closing comes first, so whoever hears the false result finds the socket already gone.
    // Without a wait nothing is emitted.
    closeEverything();
    if (m_wait)
        finishWait(false);
}

void DuplicateCallbackAckServer::closeEverything()
{
    if (m_stopped)
        return;
    m_stopped = true;
    m_server->close();
    QFile::remove(m_endpoint);
    const auto connections = m_received.keys();
    // The table is emptied and the signals are cut before abort, which can emit disconnected at
    // once and would otherwise re-enter readFrom and drop.
    m_received.clear();
    for (QLocalSocket *connection : connections) {
        connection->disconnect(this);
        connection->abort();
        connection->deleteLater();
    }
}

void DuplicateCallbackAckServer::finishWait(bool acknowledged, bool refused)
{
    // Cleared before the signal, so a handler may call stop without a second report, or start
    // another wait.
    m_wait.reset();
    Q_EMIT ackWaitFinished(acknowledged, refused);
}

void DuplicateCallbackAckServer::acceptPending()
{
    // The wait is checked on each pass because serving one connection can end it; the rest then
    // stay queued.
    while (m_wait && !m_stopped && m_server->hasPendingConnections()) {
        QLocalSocket *connection = m_server->nextPendingConnection();
        if (!connection)
            break;
        serve(connection);
    }
}

void DuplicateCallbackAckServer::serve(QLocalSocket *connection)
{
    // The credentials come from the kernel for the connecting process: a copy that wrote
    // another copy's identifiers into its line still shows its own here.
    if (!isExpectedPeer(connection)) {
        connection->abort();
        connection->deleteLater();
        return;
    }
    m_received.insert(connection, {});
    connect(connection, &QLocalSocket::readyRead, this, [this, connection] { readFrom(connection); });
    // The writing end closes right after its line, so the last bytes may be noticed only with the
    // disconnect and are read before the drop.
    connect(connection, &QLocalSocket::disconnected, this, [this, connection] {
        readFrom(connection);
        drop(connection);
    });
    // A peer that connects and stays silent must not hold the socket open for ever.
    m_clock.schedule(kReadTimeoutMs, connection, [this, connection] { drop(connection); });
    // Bytes that arrived before readyRead was connected would raise no new signal.
    readFrom(connection);
}

bool DuplicateCallbackAckServer::isExpectedPeer(QLocalSocket *connection) const
{
    struct ucred credentials {};
    socklen_t length = sizeof credentials;
    if (::getsockopt(int(connection->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0
        || length != sizeof credentials)
        return false;
    // The lower bound rejects a process number of 0 or -1, so a wait left at the default -1
    // matches nobody.
    return m_wait && credentials.pid >= 1 && credentials.pid == m_wait->peerPID && credentials.uid == ::geteuid();
}

void DuplicateCallbackAckServer::readFrom(QLocalSocket *connection)
{
    const auto found = m_received.find(connection);
    if (found == m_received.end())
        return;
    // An entry that is still listed holds fewer than 8192 bytes, so the read size stays positive:
    // with 8000 held, up to 1216 more are read.
    QByteArray &received = *found;
    // One read past the limit may complete a line that began inside it.
    received += connection->read(kMaxMessageBytes + 1024 - received.size());
    if (!received.contains('\n')) {
        if (received.size() >= kMaxMessageBytes)
            drop(connection);
        return;
    }
    // Parsed before the drop, which destroys the buffer that `received` refers to.
    const auto payload = parsePayloadLine(received);
    drop(connection);
    // A malformed or foreign line costs the peer its connection, but the wait goes on.
    if (m_wait && payload && payload->deliveryID == m_wait->deliveryID && payload->codeFingerprint == m_wait->codeFingerprint)
        finishWait(true, payload->answer == Answer::refused);
}

void DuplicateCallbackAckServer::drop(QLocalSocket *connection)
{
    // Removal doubles as the once-only guard: the timeout, the disconnect and a finished read can
    // all arrive here for one connection.
    if (!m_received.remove(connection))
        return;
    connection->disconnect(this);
    connection->abort();
    connection->deleteLater();
}

std::optional<DuplicateCallbackAckServer::Payload> DuplicateCallbackAckServer::parsePayloadLine(const QByteArray &received)
{
    const qsizetype end = received.indexOf('\n');
    if (end < 0)
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(received.left(end), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const QJsonValue deliveryID = object.value("deliveryID"_L1);
    const QJsonValue codeFingerprint = object.value("codeFingerprint"_L1);
    const QJsonValue refused = object.value("refused"_L1);
    // A missing "refused" passes and reads as an acknowledgement; a null or a number there rejects
    // the whole line.
    if (!deliveryID.isString() || !codeFingerprint.isString() || !(refused.isUndefined() || refused.isBool()))
        return std::nullopt;
    return Payload{deliveryID.toString(), codeFingerprint.toString(), refused.toBool() ? Answer::refused : Answer::acknowledged};
}

QByteArray DuplicateCallbackAckServer::wireLine(const QUuid &deliveryID, const QString &codeFingerprint, Answer answer)
{
    // An acknowledgement keeps the form older copies read; only a refusal adds its member.
    const QByteArray refusal = answer == Answer::refused ? ",\"refused\":true" : "";
    // The fingerprint is inserted without JSON escaping, so it must hold no quotes, backslashes or
    // control characters.
    return "{\"deliveryID\":\"" + deliveryIDText(deliveryID).toUtf8() + "\",\"codeFingerprint\":\"" + codeFingerprint.toUtf8()
        + "\"" + refusal + "}\n";
}

bool DuplicateCallbackAckServer::send(const QString &endpoint, const QUuid &deliveryID, const QString &codeFingerprint,
                                      Answer answer, const QString &directory)
{
    if (!DuplicateCallbackAckEndpointPolicy::isValid(endpoint, directoryOrDefault(directory)))
        return false;
    const QByteArray path = QFile::encodeName(endpoint);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Equal length is refused too, since the zero byte needs a place; the zeroed address supplies
    // it.
    if (path.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    // Non-blocking: a listener whose queue is full is missed rather than waited for.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    // Counts the family field, the path and its zero byte: 2 + 60 + 1 = 63 for a 60-byte path on
    // Linux.
    const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + size_t(path.size()) + 1);
    bool written = false;
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), length) == 0) {
        const QByteArray line = wireLine(deliveryID, codeFingerprint, answer);
        ssize_t sent = -1;
        do {
            // MSG_NOSIGNAL: a listener that already closed must not take this process down.
            sent = ::send(fd, line.constData(), size_t(line.size()), MSG_NOSIGNAL);
        } while (sent < 0 && errno == EINTR);
        // A partial write counts as failure, as the listener would never see the line feed.
        written = sent == line.size();
    }
    ::close(fd);
    return written;
}

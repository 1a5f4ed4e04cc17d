/*
 * Exercises a server that waits on a Unix socket for one line naming a given delivery and code
 * fingerprint, sent by an expected process. The tests play both ends: the real send function, raw
 * sockets for odd timing and broken input, and a forked child for a foreign process. openServer()
 * attaches a spy to each server's end-of-wait signal, and the tests judge the outcome by its count
 * and arguments: true first for a matching line, false after a stop. Read time-outs follow a
 * manual clock, while socket traffic needs the real event loop to run between steps.
 */
#include "App/Relay/DuplicateCallbackAckServer.h"
#include "support/ManualClock.h"
#include "Core/RuntimeFolder.h"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using Payload = DuplicateCallbackAckServer::Payload;

namespace
{
// Written in lower case here, while the wire line carries the same identifier in upper case.
const QUuid kAckId = QUuid::fromString(u"6f1c2d3e-4b5a-4c6d-8e7f-0123456789ab"_s);
const QString kAckFp = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJ-_01234"_s;

// A connecting copy played with plain socket calls, so a test controls every byte and close.
class RawPeer
{
public:
    // Connects at once; on failure the descriptor is -1 and isConnected() is false. The braces
    // zero the address, so a path shorter than sun_path ends in a null byte. A connect succeeds as
    // soon as the listener has queued it, even before it is accepted.
    explicit RawPeer(const QString &path)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray native = QFile::encodeName(path);
        std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (::connect(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~RawPeer() { close(); }
    [[nodiscard]] bool isConnected() const { return m_fd >= 0; }
    // MSG_NOSIGNAL turns a write to a closed peer into an error, where a SIGPIPE would end the
    // test program. A partial write counts as failure.
    bool write(const QByteArray &bytes) { return ::send(m_fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL) == bytes.size(); }
    void close()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        // Lets close() run again, from the destructor for instance, without closing a descriptor
        // number that has since been reused.
        m_fd = -1;
    }
    // True once the other side has closed the connection (a reset counts: a listener that
    // closes before accepting resets what waited in its queue).
    [[nodiscard]] bool closedByServer() const
    {
        char byte = 0;
        // Does not block, so QTRY_VERIFY can poll this while the event loop gives the server its
        // turn.
        const ssize_t received = ::recv(m_fd, &byte, 1, MSG_DONTWAIT);
        // Zero bytes means an orderly close. EAGAIN means the connection is open with nothing to
        // read; an error such as ECONNRESET counts as closed.
        return received == 0 || (received < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
    }

private:
    int m_fd = -1;
};

// Uses lstat, so a symbolic link would show as a link and not as its target. A missing file gives
// 0, which S_ISSOCK rejects.
mode_t modeOf(const QString &path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return info.st_mode;
}
}

// The clock and the spies are shared by the tests. The spies are cleared after each one, but the
// clock keeps the time it was advanced to, so tests must rely on elapsed time and not on an
// absolute reading.
class CallbackAckServerTest : public QObject
{
    Q_OBJECT

    ManualClock clock;

    // Returns null, and adds no spy, when the server cannot open; callers check the pointer before
    // they use spy().
    std::unique_ptr<DuplicateCallbackAckServer> openServer()
    {
        auto server = DuplicateCallbackAckServer::open(clock);
        if (server)
            spies.emplace_back(std::make_unique<QSignalSpy>(server.get(), &DuplicateCallbackAckServer::ackWaitFinished));
        return server;
    }
    // The newest server's spy. It needs an earlier successful openServer(); a test with two
    // servers reaches the first through spies.front().
    QSignalSpy &spy() { return *spies.back(); }
    std::vector<std::unique_ptr<QSignalSpy>> spies;

private Q_SLOTS:
    // Runs after each data row as well, so counts from one row cannot leak into the next.
    void cleanup() { spies.clear(); }

    void serversListenOnPrivateFreshEndpointsAndStopCleanly()
    {
        auto first = openServer();
        auto second = openServer();
        QVERIFY(first && second);
        QVERIFY(first->endpoint() != second->endpoint());
        for (const auto *server : {first.get(), second.get()}) {
            QVERIFY(DuplicateCallbackAckEndpointPolicy::isValid(server->endpoint(), RuntimeFolder::root()));
            const mode_t mode = modeOf(server->endpoint());
            QVERIFY(S_ISSOCK(mode));
            // The mask drops the file type bits checked above. With 0600, users other than the
            // owner lack the write permission a connect needs.
            QCOMPARE(mode & 0777, mode_t(0600));
        }

        // A stop ends the wait with false at once, also with a silent peer connected, and acts once.
        first->waitForAck(kAckId, kAckFp, ::getpid());
        RawPeer silent(first->endpoint());
        QVERIFY(silent.isConnected());
        // Gives the server time to accept the silent peer, so that stop() meets an open
        // connection.
        QTest::qWait(20);
        first->stop();
        // Compared without a retry on purpose: the signal has to arrive during stop() itself.
        QCOMPARE(spies.front()->count(), 1);
        QCOMPARE(spies.front()->at(0).at(0).toBool(), false);
        QVERIFY(!QFile::exists(first->endpoint()));
        first->stop();
        QCOMPARE(spies.front()->count(), 1);
        QTRY_VERIFY(silent.closedByServer());
        // Nobody can reach a stopped server.
        QVERIFY(!DuplicateCallbackAckServer::send(first->endpoint(), kAckId, kAckFp));

        // Releasing a server removes its file too.
        const QString path = second->endpoint();
        second.reset();
        QVERIFY(!QFile::exists(path));
    }

    void sendWritesExactlyTheWireLine()
    {
        // A plain listener at a valid endpoint shows the bytes as they arrive.
        const auto endpoint = DuplicateCallbackAckEndpointPolicy::makeEndpoint(RuntimeFolder::root());
        QVERIFY(endpoint);
        QLocalServer listener;
        QVERIFY(listener.listen(*endpoint));
        // Succeeds although the listener has not accepted yet, since the connection and its bytes
        // wait in the kernel until the event loop runs.
        QVERIFY(DuplicateCallbackAckServer::send(*endpoint, kAckId, kAckFp));
        QTRY_VERIFY(listener.hasPendingConnections());
        QLocalSocket *connection = listener.nextPendingConnection();
        QByteArray received;
        // The comma expression appends what has arrived and then tests it, so a line split over
        // several reads is still collected.
        QTRY_VERIFY((received += connection->readAll(), received.endsWith('\n')));
        QTRY_COMPARE(connection->state(), QLocalSocket::UnconnectedState);
        // Picks up anything sent after the line feed, so the exact comparison below would notice
        // extra bytes.
        received += connection->readAll();
        QCOMPARE(received, QByteArray("{\"deliveryID\":\"6F1C2D3E-4B5A-4C6D-8E7F-0123456789AB\",\"codeFingerprint\":\"" + kAckFp.toUtf8() + "\"}\n"));
    }

    void sendRefusesPathsThatAreNotOurEndpoints_data()
    {
        QTest::addColumn<QString>("relativeToRuntime");
        QTest::addColumn<bool>("insideAnotherFolder");
        // The first row has a well-formed name in the wrong folder, the other two a wrong name in
        // the right folder, so each is refused for one reason.
        QTest::newRow("outside the runtime folder") << u"cb-0123456789abcdef"_s << true;
        QTest::newRow("without the prefix") << u"ack-0123456789abcdef"_s << false;
        QTest::newRow("an upper-case token") << u"cb-0123456789ABCDEF"_s << false;
    }
    void sendRefusesPathsThatAreNotOurEndpoints()
    {
        QFETCH(QString, relativeToRuntime);
        QFETCH(bool, insideAnotherFolder);
        const QTemporaryDir other;
        const QString path = (insideAnotherFolder ? other.path() : RuntimeFolder::root()) + u'/' + relativeToRuntime;
        QLocalServer listener;
        // A live listener on the path means a connect could succeed, so the false from send comes
        // from the path check and not from a missing socket.
        QVERIFY(listener.listen(path));
        QVERIFY(!DuplicateCallbackAckServer::send(path, kAckId, kAckFp));
        QTest::qWait(20);
        // An empty queue shows that send refused before connecting, not after.
        QVERIFY(!listener.hasPendingConnections());
    }

    void theExpectedPeerNamingThisDeliveryEndsTheWait()
    {
        auto server = openServer();
        QVERIFY(server);
        // Sent before the wait began: the connection waits its turn.
        QVERIFY(DuplicateCallbackAckServer::send(server->endpoint(), kAckId, kAckFp));
        // The test process is the sender here, so its own process id is the expected one.
        server->waitForAck(kAckId, kAckFp, ::getpid());
        QTRY_COMPARE(spy().count(), 1);
        QCOMPARE(spy().at(0).at(0).toBool(), true);
        QVERIFY(!server->isWaiting());
    }

    // A refusal ends the wait too, and says so; an acknowledgement keeps the line older copies read.
    void aRefusalEndsTheWaitAndSaysSo()
    {
        QVERIFY(!DuplicateCallbackAckServer::wireLine(kAckId, kAckFp).contains("refused"));
        auto server = openServer();
        QVERIFY(server);
        server->waitForAck(kAckId, kAckFp, ::getpid());
        QVERIFY(DuplicateCallbackAckServer::send(server->endpoint(), kAckId, kAckFp, DuplicateCallbackAckServer::Answer::refused));
        QTRY_COMPARE(spy().count(), 1);
        // The first argument says that a matching line ended the wait, the second that the line
        // was a refusal.
        QCOMPARE(spy().at(0), (QVariantList{true, true}));
        const auto payload = DuplicateCallbackAckServer::parsePayloadLine(
            DuplicateCallbackAckServer::wireLine(kAckId, kAckFp, DuplicateCallbackAckServer::Answer::refused));
        QVERIFY(payload);
        QCOMPARE(payload->answer, DuplicateCallbackAckServer::Answer::refused);
    }

    // The kernel names the connecting process: a line from any other process is ignored, however
    // right its content.
    void aLineFromAnotherProcessIsIgnored()
    {
        auto server = openServer();
        QVERIFY(server);
        server->waitForAck(kAckId, kAckFp, ::getpid());
        // The address and the line are built before the fork, so the child has no need to allocate
        // memory or call Qt.
        const QByteArray endpoint = QFile::encodeName(server->endpoint());
        const QByteArray line = DuplicateCallbackAckServer::wireLine(kAckId, kAckFp);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, endpoint.constData(), size_t(endpoint.size()));
        const pid_t child = ::fork();
        if (child == 0) {
            // Only plain system calls in the child.
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0)
                (void)::send(fd, line.constData(), size_t(line.size()), MSG_NOSIGNAL);
            ::_exit(0);
        }
        QVERIFY(child > 0);
        int status = 0;
        // Reaps the child. What it sent stays readable in the socket after it has exited.
        QCOMPARE(::waitpid(child, &status, 0), child);
        // Time for the server to read and discard the line; with no signal to wait for, the pause
        // has to be a fixed one.
        QTest::qWait(50);
        QCOMPARE(spy().count(), 0);
        QVERIFY(server->isWaiting());
        // The same line from the expected process counts.
        QVERIFY(DuplicateCallbackAckServer::send(server->endpoint(), kAckId, kAckFp));
        QTRY_COMPARE(spy().count(), 1);
        QCOMPARE(spy().at(0).at(0).toBool(), true);
    }

    // Lines that arrive whole but do not name exactly this delivery leave the wait going.
    void linesNamingAnythingElseAreIgnored_data()
    {
        QTest::addColumn<QByteArray>("line");
        const QByteArray fp = kAckFp.toUtf8();
        // The same UUID in the other letter case: the identifier is matched as text, not as a
        // parsed value.
        QTest::newRow("lower-case identifier") << "{\"deliveryID\":\"6f1c2d3e-4b5a-4c6d-8e7f-0123456789ab\",\"codeFingerprint\":\"" + fp + "\"}\n";
        // wireLine keeps the form correct, so the one differing field is what gets this row and
        // the next ignored.
        QTest::newRow("another fingerprint") << DuplicateCallbackAckServer::wireLine(kAckId, u"other"_s);
        QTest::newRow("another delivery") << DuplicateCallbackAckServer::wireLine(QUuid::createUuid(), kAckFp);
        QTest::newRow("not JSON") << QByteArray("hello\n");
    }
    void linesNamingAnythingElseAreIgnored()
    {
        QFETCH(QByteArray, line);
        auto server = openServer();
        QVERIFY(server);
        server->waitForAck(kAckId, kAckFp, ::getpid());
        RawPeer peer(server->endpoint());
        QVERIFY(peer.write(line));
        // The close shows that the server has dealt with the line, so the zero count below is not
        // merely an early look.
        QTRY_VERIFY(peer.closedByServer());
        QCOMPARE(spy().count(), 0);
        QVERIFY(server->isWaiting());
    }

    void messagesArriveInPiecesOrNotAtAll()
    {
        auto server = openServer();
        QVERIFY(server);
        server->waitForAck(kAckId, kAckFp, ::getpid());
        const QByteArray line = DuplicateCallbackAckServer::wireLine(kAckId, kAckFp);

        // A peer that closes before its line feed is dropped without harm.
        {
            RawPeer early(server->endpoint());
            // The first 20 bytes end five characters into the identifier, and the socket closes at
            // the end of this block.
            QVERIFY(early.write(line.left(20)));
            QTest::qWait(20);
        }
        // A peer that stays silent is dropped once the read time-out passes.
        RawPeer silent(server->endpoint());
        // The peer should be accepted before the clock moves, so that its read time-out counts
        // from the earlier time.
        QTest::qWait(20);
        QVERIFY(!silent.closedByServer());
        clock.advance(DuplicateCallbackAckServer::kReadTimeoutMs);
        QTRY_VERIFY(silent.closedByServer());
        // A peer that never ends its line is dropped past the size limit.
        RawPeer endless(server->endpoint());
        // Ten bytes over the limit and no line feed, so size alone gets this peer dropped.
        QVERIFY(endless.write(QByteArray(DuplicateCallbackAckServer::kMaxMessageBytes + 10, ' ')));
        QTRY_VERIFY(endless.closedByServer());
        QCOMPARE(spy().count(), 0);

        // A line written in three pieces is read whole.
        RawPeer split(server->endpoint());
        // The cuts fall inside tokens: 10 bytes end within the first member's name, the next 30
        // stop 25 characters into the identifier, and the last piece brings the rest with the line
        // feed.
        QVERIFY(split.write(line.left(10)));
        QTest::qWait(20);
        QVERIFY(split.write(line.mid(10, 30)));
        QTest::qWait(20);
        QCOMPARE(spy().count(), 0);
        QVERIFY(split.write(line.mid(40)));
        QTRY_COMPARE(spy().count(), 1);
        QCOMPARE(spy().at(0).at(0).toBool(), true);
    }

    void readingThePayloadLine_data()
    {
        QTest::addColumn<QByteArray>("received");
        QTest::addColumn<bool>("readable");
        QTest::newRow("the wire form") << DuplicateCallbackAckServer::wireLine(kAckId, kAckFp) << true;
        // Member order and spacing do not matter, unknown members are ignored, and so is
        // everything after the first line feed.
        QTest::newRow("reordered with spaces and extra members")
            << QByteArray("{ \"codeFingerprint\" : \"fp\", \"extra\": 1, \"deliveryID\": \"id\" }\nrest ignored") << true;
        // Complete JSON is still unreadable without its line feed, which is what marks a message
        // as whole.
        QTest::newRow("no line feed") << QByteArray("{\"deliveryID\":\"id\",\"codeFingerprint\":\"fp\"}") << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("a number for the fingerprint") << QByteArray("{\"deliveryID\":\"id\",\"codeFingerprint\":5}\n") << false;
        QTest::newRow("a member missing") << QByteArray("{\"deliveryID\":\"id\"}\n") << false;
        QTest::newRow("an array") << QByteArray("[\"id\",\"fp\"]\n") << false;
        // The member may be left out, as in the wire form above, but when present it has to be a
        // boolean; 1 does not pass for true.
        QTest::newRow("refused, not a boolean") << QByteArray("{\"deliveryID\":\"id\",\"codeFingerprint\":\"fp\",\"refused\":1}\n")
                                                << false;
    }
    void readingThePayloadLine()
    {
        QFETCH(QByteArray, received);
        QFETCH(bool, readable);
        const auto payload = DuplicateCallbackAckServer::parsePayloadLine(received);
        QCOMPARE(payload.has_value(), readable);
        // The wire-form row holds the real identifier and fingerprint, so its values are not
        // compared. The reordered row begins with a brace and a space, passes this test, and must
        // give "id" and "fp" with the default answer.
        if (readable && !received.startsWith("{\"deliveryID\""))
            QCOMPARE(*payload, (Payload{u"id"_s, u"fp"_s}));
    }
};

// Sockets need an event loop but no display, so a core application is enough.
QTEST_GUILESS_MAIN(CallbackAckServerTest)
#include "tst_callback_ack_server.moc"

// One relayed callback's acknowledgement socket: the sending copy listens on a fresh local
// socket in the private runtime folder, and the receiving copy connects and writes one line
// naming the callback once it has exchanged it, or once the backend refused its code, so that
// the sending copy stops either way.
#pragma once

#include "App/Relay/DuplicateCallbackAckEndpointPolicy.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QUuid>

#include <memory>
#include <optional>

class Clock;
class QLocalServer;
class QLocalSocket;

class DuplicateCallbackAckServer final : public QObject
{
    Q_OBJECT

public:
    // What the receiving copy answers: the code was exchanged, or refused for good.
    enum class Answer { acknowledged, refused };

    // The acknowledgement message.
    struct Payload {
        QString deliveryID;
        QString codeFingerprint;
        Answer answer = Answer::acknowledged;
        friend bool operator==(const Payload &, const Payload &) = default;
    };

    // A connection that has not delivered its line by then is dropped.
    static constexpr qint64 kReadTimeoutMs = 2000;
    // A line must end within this many bytes of the connection's start.
    static constexpr qsizetype kMaxMessageBytes = 8192;

    // Listens on a fresh endpoint in `directory` (the private runtime folder when empty), the
    // socket file readable and writable by its owner only; null when that fails.
    [[nodiscard]] static std::unique_ptr<DuplicateCallbackAckServer> open(Clock &clock, const QString &directory = {},
                                                                          QObject *parent = nullptr);
    ~DuplicateCallbackAckServer() override;

    [[nodiscard]] const QString &endpoint() const { return m_endpoint; }
    // Serves connections until one from `expectedPeerPID`, running as this user, names exactly
    // this delivery and fingerprint; `ackWaitFinished` then reports true, with `refused` when the
    // line said the code was refused. A stop reports false.
    void waitForAck(const QUuid &deliveryID, const QString &codeFingerprint, qint32 expectedPeerPID);
    [[nodiscard]] bool isWaiting() const { return m_wait.has_value(); }
    // Closes the socket and removes its file; never blocks, acts once.
    void stop();

    // The message in the bytes before the first line feed; none without a line feed, or when
    // that text is not a JSON object with both string members (and "refused", when present, a
    // boolean).
    [[nodiscard]] static std::optional<Payload> parsePayloadLine(const QByteArray &received);
    // The exact line the receiving copy writes, line feed included.
    [[nodiscard]] static QByteArray wireLine(const QUuid &deliveryID, const QString &codeFingerprint,
                                             Answer answer = Answer::acknowledged);
    // Connects to another copy's endpoint and writes the line without blocking; false when the
    // endpoint is not one of ours in `directory` (the private runtime folder when empty), or
    // nothing could be written. Callers may ignore the answer: the sender notices a missing line.
    static bool send(const QString &endpoint, const QUuid &deliveryID, const QString &codeFingerprint,
                     Answer answer = Answer::acknowledged, const QString &directory = {});

Q_SIGNALS:
    void ackWaitFinished(bool acknowledged, bool refused);

private:
    struct Expectation {
        QString deliveryID;
        QString codeFingerprint;
        qint32 peerPID = -1;
    };

    DuplicateCallbackAckServer(Clock &clock, QString endpoint, std::unique_ptr<QLocalServer> server, QObject *parent);

    void acceptPending();
    void serve(QLocalSocket *connection);
    void readFrom(QLocalSocket *connection);
    void drop(QLocalSocket *connection);
    // Whether the peer is the expected process of this user.
    [[nodiscard]] bool isExpectedPeer(QLocalSocket *connection) const;
    void finishWait(bool acknowledged, bool refused = false);
    void closeEverything();

    Clock &m_clock;
    QString m_endpoint;
    std::unique_ptr<QLocalServer> m_server;
    QHash<QLocalSocket *, QByteArray> m_received;
    std::optional<Expectation> m_wait;
    bool m_stopped = false;
};

// One streamed polish: the request to the event-stream endpoint, its chunks as they arrive, a
// single replay after a 401 with a refreshed token, and the end (complete only after "done").
#pragma once

#include "Networking/BackendError.h"
#include "Networking/PolishStreamChunk.h"
#include "Networking/PolishStreamParser.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <memory>
#include <optional>

class BackendClient;
class QNetworkAccessManager;
class QNetworkReply;

class PolishStream : public QObject
{
    Q_OBJECT

public:
    static constexpr int kTransferTimeoutMs = 60'000;

    enum class State {
        Running,
        // A "done" event arrived and the transfer completed.
        Completed,
        // See error(); a transfer that ends without "done" is a failure, so half a polish is
        // never taken for the whole.
        Failed,
        Cancelled,
    };

    struct Setup {
        QByteArray body;
        QString secret;
        QUrl url;
        QNetworkAccessManager *network = nullptr;
        BackendClient *backendClient = nullptr;
    };

    // Starts at once. Dropping the last reference stops the transfer.
    [[nodiscard]] static std::shared_ptr<PolishStream> start(Setup setup);

    [[nodiscard]] State state() const { return m_state; }
    [[nodiscard]] const std::optional<BackendError> &error() const { return m_error; }
    [[nodiscard]] const QList<PolishStreamChunk> &chunks() const { return m_chunks; }
    // The same key on the first transfer and its replay.
    [[nodiscard]] const QByteArray &idempotencyKey() const { return m_idempotencyKey; }

    // Ends the stream as cancelled and aborts whatever is running; a refresh in flight starts nothing.
    void cancel();

Q_SIGNALS:
    void chunkReceived(const PolishStreamChunk &chunk);
    // Once, when the state leaves Running.
    void ended();

private:
    explicit PolishStream(Setup setup);

    static QCoro::Task<> begin(std::weak_ptr<PolishStream> self);
    static QCoro::Task<> replay(std::weak_ptr<PolishStream> self);
    void startTransfer(const std::optional<QString> &bearer);
    void handleResponse();
    void handleData();
    void handleFinished(QNetworkReply *reply);
    void deliver(const QList<PolishStreamChunk> &chunks);
    void end(State state, std::optional<BackendError> error = std::nullopt);
    void dropReply();

    Setup m_setup;
    std::weak_ptr<PolishStream> m_self;
    QByteArray m_idempotencyKey;
    QPointer<QNetworkReply> m_reply;
    PolishStreamParser m_parser;
    bool m_responded = false;
    bool m_replayClaimed = false;
    State m_state = State::Running;
    std::optional<BackendError> m_error;
    QList<PolishStreamChunk> m_chunks;
};

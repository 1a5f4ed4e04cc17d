/*
 * Runs one polish over an event stream and publishes its chunks as they are parsed. start()
 * launches begin(), which waits for the auth snapshot and calls startTransfer(); the reply's
 * signals then feed the parser and deliver(). A first 401 passes control to replay(), which
 * refreshes the token and transfers again. The state leaves Running once, through end(), and code
 * that resumes or is called back checks it before going on.
 */
#include "Networking/PolishStream.h"

#include "Networking/BackendClient.h"
#include "Networking/HttpExchange.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUuid>

using namespace Qt::StringLiterals;

PolishStream::PolishStream(Setup setup)
    : m_setup(std::move(setup))
    , m_idempotencyKey(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().toLatin1())
{
}

std::shared_ptr<PolishStream> PolishStream::start(Setup setup)
{
    // Deleted later, never inside one of its own callbacks; a consumer that lets go stops the transfer.
    std::shared_ptr<PolishStream> stream(new PolishStream(std::move(setup)), [](PolishStream *abandoned) {
        // The last reference is gone by now, so a begin() or replay() still waiting can no longer
        // lock the stream and starts nothing.
        abandoned->cancel();
        abandoned->deleteLater();
    });
    stream->m_self = stream;
    (void)begin(stream);
    return stream;
}

QCoro::Task<> PolishStream::begin(std::weak_ptr<PolishStream> self)
{
    BackendClient *client = nullptr;
    // The strong reference lasts only for this block. Held across the co_await, it would keep an
    // abandoned stream alive. A task runs at once up to its first wait, so a missing secret ends
    // the stream before start() returns; the caller learns of it from state(), not from ended().
    if (auto stream = self.lock()) {
        if (stream->m_setup.secret.isEmpty()) {
            stream->end(State::Failed, BackendError::missingAppSecret());
            co_return;
        }
        client = stream->m_setup.backendClient;
        if (!client || !stream->m_setup.network) {
            stream->end(State::Failed, BackendError::transport(UrlError(UrlError::Code::UnsupportedURL)));
            co_return;
        }
    } else {
        co_return;
    }

    QCoro::Task<BackendClient::AuthSnapshot> snapshotting = client->authSnapshot();
    const BackendClient::AuthSnapshot snapshot = co_await std::move(snapshotting);
    // The stream may have been dropped or cancelled during the wait.
    if (auto stream = self.lock(); stream && stream->m_state == State::Running)
        stream->startTransfer(snapshot.freshBearer);
}

QCoro::Task<> PolishStream::replay(std::weak_ptr<PolishStream> self)
{
    BackendClient *client = nullptr;
    if (auto stream = self.lock())
        client = stream->m_setup.backendClient;
    if (!client)
        co_return;
    QCoro::Task<std::optional<QString>> refreshing = client->tryRefreshAccessToken();
    const std::optional<QString> token = co_await std::move(refreshing);
    auto stream = self.lock();
    if (!stream || stream->m_state != State::Running)
        co_return;
    if (token)
        stream->startTransfer(token);
    else
        stream->end(State::Failed, BackendError::http(401, u"auth refresh failed"_s));
}

void PolishStream::startTransfer(const std::optional<QString> &bearer)
{
    QNetworkRequest request = HttpExchange::makeRequest(m_setup.url);
    request.setRawHeader("Content-Type", "application/json");
    request.setRawHeader("Accept", "text/event-stream");
    request.setRawHeader("X-App-Secret", m_setup.secret.toUtf8());
    if (bearer)
        request.setRawHeader("Authorization", "Bearer " + bearer->toUtf8());
    request.setRawHeader("Idempotency-Key", m_idempotencyKey);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setTransferTimeout(kTransferTimeoutMs);

    // A replay starts with an empty parser and an unjudged status, so nothing left over from the
    // refused transfer mixes with the new one.
    m_parser = PolishStreamParser();
    m_responded = false;
    QNetworkReply *reply = m_setup.network->post(request, m_setup.body);
    m_reply = reply;
    connect(reply, &QNetworkReply::metaDataChanged, this, &PolishStream::handleResponse);
    connect(reply, &QNetworkReply::readyRead, this, &PolishStream::handleData);
    // The reply is captured so that handleFinished() can tell a transfer already let go from the
    // current one.
    connect(reply, &QNetworkReply::finished, this, [this, reply] { handleFinished(reply); });
}

void PolishStream::handleResponse()
{
    if (m_responded || !m_reply)
        return;
    const QVariant statusAttribute = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // No status yet: m_responded stays false and a later signal asks again.
    if (!statusAttribute.isValid())
        return;
    m_responded = true;
    const int status = statusAttribute.toInt();
    // Only the first 401 is replayed; a second one falls through and ends the stream as an HTTP
    // failure.
    if (status == 401 && !m_replayClaimed) {
        // The replay owns the stream from here; this transfer ends quietly.
        m_replayClaimed = true;
        dropReply();
        (void)replay(m_self);
        return;
    }
    if (status >= 200 && status <= 299)
        return;
    end(State::Failed, BackendError::http(status, u"stream non-2xx status"_s));
}

void PolishStream::handleData()
{
    // The status is judged before any bytes are read, so the body of an error answer never reaches
    // the parser. This call may also drop the reply or end the stream, hence the check after it.
    handleResponse();
    if (!m_reply || m_state != State::Running)
        return;
    deliver(m_parser.feed(m_reply->readAll()));
}

void PolishStream::handleFinished(QNetworkReply *reply)
{
    if (reply != m_reply) {
        reply->deleteLater();
        return;
    }
    handleResponse();
    // Judging the status may have ended the stream or handed it to the replay, in which case this
    // reply is no longer the current one.
    if (m_state != State::Running || reply != m_reply)
        return;
    // Takes the bytes that arrived after the last readyRead.
    deliver(m_parser.feed(reply->readAll()));
    const QNetworkReply::NetworkError failure = reply->error();
    m_reply = nullptr;
    reply->deleteLater();
    // A chunkReceived handler may have cancelled the stream during deliver().
    if (m_state != State::Running)
        return;

    if (failure == QNetworkReply::OperationCanceledError) {
        // Not ours (cancel() lets go of the reply first): the transfer's own time limit.
        end(State::Failed, BackendError::transport(UrlError(UrlError::Code::TimedOut)));
        return;
    }
    if (failure != QNetworkReply::NoError) {
        end(State::Failed, BackendError::transport(UrlError::fromReplyError(failure)));
        return;
    }
    // With the transfer itself sound, the last chunk decides: "done" completes the stream, an
    // error chunk fails it with its own code or "stream_error", and anything else, or no chunk at
    // all, counts as a lost connection.
    const PolishStreamChunk *last = m_chunks.isEmpty() ? nullptr : &m_chunks.last();
    if (last && last->kind == PolishStreamChunk::Kind::Done)
        end(State::Completed);
    else if (last && last->kind == PolishStreamChunk::Kind::Error)
        end(State::Failed, BackendError::apiError(APIError{last->code.value_or(u"stream_error"_s), last->text}));
    else
        end(State::Failed, BackendError::transport(UrlError(UrlError::Code::NetworkConnectionLost)));
}

void PolishStream::deliver(const QList<PolishStreamChunk> &chunks)
{
    for (const PolishStreamChunk &chunk : chunks) {
        // Checked for each chunk, because a handler may cancel the stream partway through a batch.
        if (m_state != State::Running)
            return;
        // Stored before the signal, so a handler reading chunks() already finds this one.
        m_chunks.append(chunk);
        Q_EMIT chunkReceived(chunk);
    }
}

void PolishStream::cancel()
{
    if (m_state != State::Running)
        return;
    dropReply();
    end(State::Cancelled);
}

void PolishStream::end(State state, std::optional<BackendError> error)
{
    if (m_state != State::Running)
        return;
    dropReply();
    // State and error are set before ended() is emitted, so its handlers read the final values.
    m_state = state;
    m_error = std::move(error);
    Q_EMIT ended();
}

void PolishStream::dropReply()
{
    HttpExchange::letGo(m_reply, this);
}

#include "Networking/HttpExchange.h"

#include "Core/Clock.h"

#include <QMetaObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <coroutine>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{
struct DeleteLater {
    void operator()(QObject *object) const { object->deleteLater(); }
};

constexpr char kTimedOutProperty[] = "nolvarTimedOut";

// Waits for a reply to finish or to be deleted unfinished, which is what its network manager
// does to the replies still running when it goes. A wait on `finished` alone would never
// resume then, leaving this coroutine and every caller awaiting it suspended for good.
class ReplyWait
{
public:
    explicit ReplyWait(QNetworkReply &reply)
        : m_reply(&reply)
    {
    }

    [[nodiscard]] bool await_ready() const noexcept { return m_reply->isFinished(); }
    void await_suspend(std::coroutine_handle<> handle)
    {
        // The awaiter lives in the suspended frame until the resume; neither callback touches
        // it after resuming.
        m_finished = QObject::connect(m_reply, &QNetworkReply::finished, [this, handle] {
            QObject::disconnect(m_finished);
            QObject::disconnect(m_destroyed);
            handle.resume();
        });
        m_destroyed = QObject::connect(m_reply, &QObject::destroyed, [this, handle] {
            QObject::disconnect(m_finished);
            m_deleted = true;
            handle.resume();
        });
    }
    // False when the reply was deleted before it finished.
    [[nodiscard]] bool await_resume() const noexcept { return !m_deleted; }

private:
    QNetworkReply *m_reply;
    QMetaObject::Connection m_finished;
    QMetaObject::Connection m_destroyed;
    bool m_deleted = false;
};

// Connection and proxy failures: whatever status arrived before them is not an answer.
bool isLoadFailure(QNetworkReply::NetworkError error)
{
    return error > QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
}
}

QByteArray HttpAnswer::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

QNetworkRequest HttpExchange::makeRequest(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    // Every backend request carries the secret and often a bearer: a redirect is read as the
    // answer it is, never followed with those headers to wherever it points.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return request;
}

void HttpExchange::abortLater(QNetworkReply *reply)
{
    QMetaObject::invokeMethod(
        reply,
        [reply] {
            reply->abort();
            reply->deleteLater();
        },
        Qt::QueuedConnection);
}

void HttpExchange::letGo(QPointer<QNetworkReply> &reply, const QObject *receiver)
{
    QNetworkReply *held = reply;
    if (!held)
        return;
    reply = nullptr;
    QObject::disconnect(held, nullptr, receiver, nullptr);
    abortLater(held);
}

QCoro::Task<HttpAnswer> HttpExchange::send(QNetworkAccessManager &network, Clock &clock, QNetworkRequest request,
                                           QByteArray method, QByteArray body, qint64 timeoutMs)
{
    std::unique_ptr<QNetworkReply, DeleteLater> reply(
        method == "GET" ? network.get(request) : network.sendCustomRequest(request, method, body));
    QNetworkReply *raw = reply.get();
    // Qt's own transfer time-out reports a cancellation, which must not be retried; a time-out must.
    // The reply is the context: once it is gone the time-out cannot fire.
    const Clock::TimerId timeout = clock.schedule(timeoutMs, raw, [raw] {
        if (raw->isRunning()) {
            raw->setProperty(kTimedOutProperty, true);
            raw->abort();
        }
    });
    const bool finished = co_await ReplyWait(*raw);
    clock.cancel(timeout);

    HttpAnswer answer;
    if (!finished) {
        // Its owner deleted it: nothing of it may be touched, and the caller is told it was
        // cancelled so it can give up without retrying.
        (void)reply.release();
        answer.failure = UrlError(UrlError::Code::Cancelled);
        co_return answer;
    }
    const QNetworkReply::NetworkError error = raw->error();
    const QVariant status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (raw->property(kTimedOutProperty).toBool()) {
        answer.failure = UrlError(UrlError::Code::TimedOut);
    } else if (status.isValid() && !isLoadFailure(error)) {
        answer.isHttp = true;
        answer.status = status.toInt();
        answer.body = raw->readAll();
        answer.headers = raw->rawHeaderPairs();
    } else if (error == QNetworkReply::NoError) {
        answer.body = raw->readAll();
    } else {
        answer.failure = UrlError::fromReplyError(error);
    }
    co_return answer;
}

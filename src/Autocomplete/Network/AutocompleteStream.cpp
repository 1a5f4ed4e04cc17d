/*
 * Runs one POST as a state machine that its owner reads through coroutines. Reply signals and two
 * clock timers move the phase from awaitingHead to streaming or readingErrorBody, and at last to
 * ended. Parsed events collect in a queue that next() empties, while a failure before streaming is
 * kept aside for head() to throw. The ended phase is entered only in resolveHead() and end(),
 * which stop both timers and let the reply go.
 */
#include "Autocomplete/Network/AutocompleteStream.h"

#include "Networking/HttpExchange.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStringDecoder>

namespace
{
// Connection and proxy failures, as opposed to an answer with an error status.
bool isTransportFailure(QNetworkReply::NetworkError error)
{
    // Qt numbers connection and proxy errors below ContentAccessDenied and the errors for statuses
    // such as 404 or 500 above it, so those two are no transport failures.
    return error > QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
}

// Strict: a sequence that is not UTF-8, such as a character cut at the limit, gives the empty text.
QString strictUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    return decoder.hasError() ? QString() : text;
}
}

AutocompleteStream::AutocompleteStream(Setup setup)
    : m_setup(std::move(setup))
{
}

std::shared_ptr<AutocompleteStream> AutocompleteStream::open(Setup setup)
{
    // Deletion is deferred because the last reference may go while one of the stream's own slots
    // or signals is still running.
    std::shared_ptr<AutocompleteStream> stream(new AutocompleteStream(std::move(setup)),
                                               [](AutocompleteStream *abandoned) {
                                                   abandoned->cancel();
                                                   abandoned->deleteLater();
                                               });
    stream->start();
    return stream;
}

void AutocompleteStream::start()
{
    QNetworkReply *reply = m_setup.network->post(m_setup.request, m_setup.body);
    m_reply = reply;
    connect(reply, &QNetworkReply::metaDataChanged, this, &AutocompleteStream::handleHead);
    connect(reply, &QNetworkReply::readyRead, this, &AutocompleteStream::handleData);
    connect(reply, &QNetworkReply::finished, this, &AutocompleteStream::handleFinished);
    // Its manager deletes a reply still running when the manager goes.
    connect(reply, &QObject::destroyed, this, [this] {
        if (m_phase == Phase::awaitingHead || m_phase == Phase::readingErrorBody)
            resolveHead(AutocompleteError::transport(UrlError(UrlError::Code::Cancelled)));
        else
            end();
    });
    // Set once and not restarted by data: with limits of 8 s and 12 s, bytes every 5 s keep the
    // idle timer from firing, yet the transfer ends at 12 s.
    m_resourceTimer = m_setup.clock->schedule(m_setup.resourceTimeoutMs, this, [this] { handleTimeout(); });
    armIdleTimer();
}

void AutocompleteStream::armIdleTimer()
{
    m_setup.clock->cancel(m_idleTimer);
    m_idleTimer = m_setup.clock->schedule(m_setup.idleTimeoutMs, this, [this] { handleTimeout(); });
}

void AutocompleteStream::handleTimeout()
{
    if (!m_reply || m_phase == Phase::ended)
        return;
    // Set before abort(), which makes the reply finish: handleFinished() reads the flag to report
    // a time-out instead of the reply's own error.
    m_timedOut = true;
    m_reply->abort();
}

void AutocompleteStream::handleHead()
{
    if (m_phase != Phase::awaitingHead || !m_reply)
        return;
    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        return;
    armIdleTimer();
    m_status = status.toInt();
    if (m_status >= 200 && m_status <= 299) {
        m_phase = Phase::streaming;
        resolveHead(std::nullopt);
        return;
    }
    m_phase = Phase::readingErrorBody;
    collectErrorBody();
}

void AutocompleteStream::collectErrorBody()
{
    if (m_phase != Phase::readingErrorBody || !m_reply)
        return;
    // Reads only what is still lacking: with 4000 bytes held, at most 97 more. At the limit the
    // failure is raised without waiting for the reply to finish.
    m_errorBody.append(m_reply->read(kErrorBodyLimit - m_errorBody.size()));
    if (m_errorBody.size() >= kErrorBodyLimit)
        resolveHead(AutocompleteError::httpStatus(m_status, strictUtf8(m_errorBody)));
}

void AutocompleteStream::handleData()
{
    // The phase decides where the bytes go, so the head is tried first; in awaitingHead they would
    // stay unread.
    handleHead();
    if (!m_reply)
        return;
    armIdleTimer();
    if (m_phase == Phase::readingErrorBody)
        collectErrorBody();
    else if (m_phase == Phase::streaming)
        deliver(m_lines.feed(m_reply->readAll()));
}

void AutocompleteStream::handleFinished()
{
    handleHead();
    if (!m_reply)
        return;
    const QNetworkReply::NetworkError error = m_reply->error();
    const bool failed = m_timedOut || isTransportFailure(error);
    const UrlError failure = m_timedOut ? UrlError(UrlError::Code::TimedOut) : UrlError::fromReplyError(error);

    switch (m_phase) {
    case Phase::awaitingHead:
        resolveHead(AutocompleteError::transport(failed ? failure : UrlError(UrlError::Code::BadServerResponse)));
        return;
    case Phase::readingErrorBody:
        if (failed) {
            resolveHead(AutocompleteError::transport(failure));
            return;
        }
        m_errorBody.append(m_reply->read(kErrorBodyLimit - m_errorBody.size()));
        resolveHead(AutocompleteError::httpStatus(m_status, strictUtf8(m_errorBody)));
        return;
    case Phase::streaming:
        deliver(m_lines.feed(m_reply->readAll()));
        // The last lines may have held "done" or an error; the stream has then ended already and
        // gets no second closing event.
        if (m_phase != Phase::streaming)
            return;
        deliver(m_lines.finish());
        if (m_phase != Phase::streaming)
            return;
        // Queued before end(), so next() hands out the failure before it reports the end.
        if (failed && !m_cancelled)
            m_events.append(AutocompleteEvent::failure(failure.localizedDescription()));
        end();
        return;
    case Phase::ended:
        return;
    }
}

void AutocompleteStream::resolveHead(std::optional<AutocompleteError> failure)
{
    if (failure) {
        m_headFailure = std::move(failure);
        m_phase = Phase::ended;
        m_setup.clock->cancel(m_idleTimer);
        m_setup.clock->cancel(m_resourceTimer);
        dropReply();
    }
    wake();
}

void AutocompleteStream::deliver(const QStringList &lines)
{
    for (const QString &line : lines) {
        // Checked for each line, since a slot on advanced() may call cancel() in the middle of a
        // batch.
        if (m_phase != Phase::streaming)
            return;
        if (m_cancelled) {
            end();
            return;
        }
        const std::optional<AutocompleteEvent> event = AutocompleteEvent::parseLine(line);
        if (!event)
            continue;
        m_events.append(*event);
        if (event->endsStream()) {
            end();
            return;
        }
        Q_EMIT advanced();
        wake();
    }
}

void AutocompleteStream::end()
{
    if (m_phase == Phase::ended)
        return;
    m_phase = Phase::ended;
    m_setup.clock->cancel(m_idleTimer);
    m_setup.clock->cancel(m_resourceTimer);
    dropReply();
    Q_EMIT advanced();
    wake();
}

// Events already queued stay and can still be taken with next(). Before the head is in, the
// cancellation surfaces as an exception from head() instead.
void AutocompleteStream::cancel()
{
    m_cancelled = true;
    if (m_phase == Phase::awaitingHead || m_phase == Phase::readingErrorBody)
        resolveHead(AutocompleteError::transport(UrlError(UrlError::Code::Cancelled)));
    else
        end();
}

void AutocompleteStream::dropReply()
{
    HttpExchange::letGo(m_reply, this);
}

AutocompleteStream::Progress::~Progress()
{
    // A queued wake-up reads m_waiter only when it runs, so clearing it here keeps it from
    // resuming a destroyed coroutine.
    stream->m_waiter = nullptr;
}

void AutocompleteStream::wake()
{
    if (!m_waiter)
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Emptied before resuming, because the coroutine may suspend again at once and store a
            // new handle, which must not be overwritten.
            if (std::coroutine_handle<> waiter = std::exchange(m_waiter, nullptr))
                waiter.resume();
        },
        Qt::QueuedConnection);
}

QCoro::Task<> AutocompleteStream::head()
{
    while (m_phase == Phase::awaitingHead || m_phase == Phase::readingErrorBody)
        co_await Progress{this};
    // The failure is kept, so a later call throws it again.
    if (m_headFailure)
        throw *m_headFailure;
}

QCoro::Task<std::optional<AutocompleteEvent>> AutocompleteStream::next()
{
    // A wake-up says only that something changed, so the condition is tested again. Events left
    // over when the stream ends are still handed out first.
    while (m_events.isEmpty() && m_phase != Phase::ended)
        co_await Progress{this};
    if (m_events.isEmpty())
        co_return std::nullopt;
    co_return m_events.takeFirst();
}

// One suggestion transfer: waits for the answer's head (a failed status reads at most 4097 bytes
// of its body), then turns each line of the body into events until "done", an error or the end.
// A stalled transfer ends after the idle limit, a long one after the resource limit, both on the
// clock. Dropping the last reference stops the transfer.
#pragma once

#include "Autocomplete/Network/AutocompleteError.h"
#include "Autocomplete/Network/AutocompleteEvent.h"
#include "Autocomplete/Network/SseLineSplitter.h"
#include "Core/Clock.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>

#include <coroutine>
#include <memory>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

class AutocompleteStream : public QObject
{
    Q_OBJECT

public:
    // A failed status's body is read up to this many bytes: the check for more than 4096 comes
    // after each byte.
    static constexpr qsizetype kErrorBodyLimit = 4097;

    struct Setup {
        QNetworkAccessManager *network = nullptr;
        Clock *clock = nullptr;
        QNetworkRequest request;
        QByteArray body;
        // No byte for this long ends the transfer; nor does any transfer last longer than the other.
        qint64 idleTimeoutMs = 0;
        qint64 resourceTimeoutMs = 0;
    };

    // Sends the request at once.
    [[nodiscard]] static std::shared_ptr<AutocompleteStream> open(Setup setup);

    // Resumes once the head is in: with a success status, or throws AutocompleteError (the
    // status with its body, or the transport's failure).
    QCoro::Task<> head();
    // The next event in arrival order; none once the stream has ended and every event was taken.
    // One caller at a time, holding the stream while it waits.
    QCoro::Task<std::optional<AutocompleteEvent>> next();
    [[nodiscard]] bool isEnded() const { return m_phase == Phase::ended; }

    // Ends the stream without an event and stops the transfer.
    void cancel();

Q_SIGNALS:
    // An event arrived, or the stream ended.
    void advanced();

private:
    enum class Phase { awaitingHead, readingErrorBody, streaming, ended };

    // Suspends the one coroutine in head() or next() until the stream moves on. It is resumed from
    // the event loop, never inside a handler of the reply; one that is destroyed while it waits is
    // forgotten.
    struct Progress {
        AutocompleteStream *stream;

        [[nodiscard]] bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> waiter) noexcept { stream->m_waiter = waiter; }
        void await_resume() const noexcept { }
        ~Progress();
    };

    explicit AutocompleteStream(Setup setup);

    void start();
    void armIdleTimer();
    void handleHead();
    void handleData();
    void handleFinished();
    void handleTimeout();
    void collectErrorBody();
    void resolveHead(std::optional<AutocompleteError> failure);
    void deliver(const QStringList &lines);
    void end();
    void dropReply();
    // Resumes the waiting coroutine from the event loop.
    void wake();

    Setup m_setup;
    QPointer<QNetworkReply> m_reply;
    Phase m_phase = Phase::awaitingHead;
    int m_status = 0;
    QByteArray m_errorBody;
    std::optional<AutocompleteError> m_headFailure;
    SseLineSplitter m_lines;
    QList<AutocompleteEvent> m_events;
    bool m_timedOut = false;
    bool m_cancelled = false;
    Clock::TimerId m_idleTimer = 0;
    Clock::TimerId m_resourceTimer = 0;
    std::coroutine_handle<> m_waiter;
};

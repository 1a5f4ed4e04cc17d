// Runs the audio-engine calls that can block for good (input node, device bind, format read,
// prepare and start) on a few worker threads, each under a time limit on the clock. The call and
// its time limit race to complete one box; the loser's answer is dropped. A call stuck in the
// audio layer keeps its worker, so the workers are capped: once every one of them is stuck, a new
// call times out at once instead of waiting behind them or taking yet another thread.
#pragma once

#include "Core/Clock.h"
#include "Core/Outcome.h"
#include "Voice/Listening/Ambient/AmbientError.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <QFuture>
#include <QMutex>
#include <QObject>
#include <QPromise>

#include <atomic>
#include <functional>
#include <memory>

class QThreadPool;

class EngineCallPool
{
public:
    static constexpr int defaultWorkers = 4;

    // The outcome of one call, delivered exactly once by whichever side comes first.
    template<typename T>
    class Box
    {
    public:
        Box() { m_promise.start(); }
        [[nodiscard]] QFuture<Outcome<T, AmbientError>> future() { return m_promise.future(); }
        // False (and nothing delivered) when the other side already completed the box.
        bool complete(Outcome<T, AmbientError> outcome)
        {
            {
                QMutexLocker locker(&m_lock);
                if (m_completed)
                    return false;
                m_completed = true;
            }
            // Delivered outside the lock: the waiting side may run at once.
            m_promise.addResult(std::move(outcome));
            m_promise.finish();
            return true;
        }
        [[nodiscard]] bool isCompleted()
        {
            QMutexLocker locker(&m_lock);
            return m_completed;
        }

    private:
        QMutex m_lock;
        bool m_completed = false;
        QPromise<Outcome<T, AmbientError>> m_promise;
    };

    // A call's blocking part: it answers its outcome, and does not touch the box.
    template<typename T>
    using Work = std::function<Outcome<T, AmbientError>()>;

    explicit EngineCallPool(int maxWorkers = defaultWorkers);
    // Waits for calls still running unless one of them is stuck; then the workers are left behind.
    ~EngineCallPool();
    EngineCallPool(const EngineCallPool &) = delete;
    EngineCallPool &operator=(const EngineCallPool &) = delete;

    [[nodiscard]] int maxWorkers() const { return m_maxWorkers; }
    // Calls running now, stuck ones included.
    [[nodiscard]] int busyWorkers() const { return m_busy->load(); }

    // Runs `work` on a worker. After `timeoutSeconds` on `clock` the call answers
    // engineStartTimedOut(timeoutSeconds); so does a call that finds every worker busy. `late` runs
    // on the worker when the work answers after the time limit won.
    template<typename T>
    QCoro::Task<Outcome<T, AmbientError>> run(Clock &clock, double timeoutSeconds, Work<T> work,
                                              std::function<void()> late = {})
    {
        auto box = std::make_shared<Box<T>>();
        QFuture<Outcome<T, AmbientError>> answer = box->future();
        const AmbientError timedOut = AmbientError::engineStartTimedOut(timeoutSeconds);
        auto busy = m_busy;
        const bool started = tryStart([box, work, late, busy] {
            Outcome<T, AmbientError> outcome = work();
            // The worker is free before the caller hears back, so its next call finds it so.
            busy->fetch_sub(1);
            if (!box->complete(std::move(outcome)) && late)
                late();
        });
        if (!started)
            co_return timedOut;
        // The time limit ends with this call: once answered, a pending timer only keeps the box.
        QObject timeoutContext;
        clock.schedule(qint64(timeoutSeconds * 1000), &timeoutContext, [box, timedOut] { box->complete(timedOut); });
        co_await answer;
        co_return answer.result();
    }

private:
    // False when every worker is busy; `job` gives its worker back itself.
    bool tryStart(std::function<void()> job);

    int m_maxWorkers;
    QThreadPool *m_pool;
    // Shared with the jobs: a stuck worker may return after the pool object is gone.
    std::shared_ptr<std::atomic<int>> m_busy = std::make_shared<std::atomic<int>>(0);
};

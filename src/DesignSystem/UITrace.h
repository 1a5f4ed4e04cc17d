// The trail views leave in the event log: a page coming on screen and leaving it, named moments,
// and view work that took at least a threshold. Every call writes one event; the log decides
// where it goes.
#pragma once

#include <QElapsedTimer>
#include <QJSValue>
#include <QObject>

#include <functional>
#include <utility>

class EventLog;

class UITrace : public QObject
{
    Q_OBJECT

public:
    // Nanoseconds on a monotonic clock: the measured work is often well under a millisecond.
    using Nanoseconds = std::function<qint64()>;

    explicit UITrace(EventLog &log, Nanoseconds now = steadyNanoseconds(), QObject *parent = nullptr);

    Q_INVOKABLE void logMount(const QString &name);
    Q_INVOKABLE void logUnmount(const QString &name);
    Q_INVOKABLE void mark(const QString &name);

    // The views' recomputations (counts, aggregates, a page's figures) are logged from this long:
    // past it they start to show in a frame.
    static constexpr double recomputeThresholdMs = 0.3;

    // Runs `work` on the calling thread and returns its result; writes a timing event when it took
    // `thresholdMs` or longer. Below the threshold it costs two clock reads.
    template <typename Work>
    decltype(auto) measure(const QString &name, double thresholdMs, Work &&work)
    {
        const qint64 started = m_now();
        if constexpr (std::is_void_v<std::invoke_result_t<Work>>) {
            std::forward<Work>(work)();
            finishMeasure(name, thresholdMs, started);
        } else {
            decltype(auto) result = std::forward<Work>(work)();
            finishMeasure(name, thresholdMs, started);
            return result;
        }
    }
    // The same for view code: `work` is a function without arguments.
    Q_INVOKABLE QJSValue measure(const QString &name, double thresholdMs, QJSValue work);

    [[nodiscard]] static Nanoseconds steadyNanoseconds();

private:
    void finishMeasure(const QString &name, double thresholdMs, qint64 startedNs);
    void logTiming(const QString &name, double ms, const QString &label);

    EventLog &m_log;
    Nanoseconds m_now;
};

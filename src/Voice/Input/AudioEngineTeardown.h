// Disposes of audio engines that are no longer wanted: one at a time, after the device topology
// has settled (at most 15 s), on a serial background queue that swallows whatever the disposal raises.
#pragma once

#include "Core/SerialQueue.h"
#include "Platform/Audio/AudioEngine.h"

#include <QObject>

#include <deque>
#include <memory>

class AudioDeviceQueries;
class Clock;
class EventLog;

class AudioEngineTeardown : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 settleMs = 2500;
    static constexpr qint64 pollMs = 250;
    static constexpr qint64 maxWaitMs = 15000;

    // Lives on the GUI thread; `queries` gives the time of the last topology event.
    AudioEngineTeardown(AudioDeviceQueries &queries, Clock &clock, EventLog &log, QObject *parent = nullptr);
    // Waits for the disposals already handed to the queue; those still held by the guard are
    // disposed of at once.
    ~AudioEngineTeardown() override;

    // Takes the engine and returns at once; the caller never touches it again. `extraInput` is
    // anything that must outlive the engine; it is released right after it.
    void deferred(std::unique_ptr<AudioEngine> engine, bool hadVPIO, std::shared_ptr<void> extraInput = {});

    // Disposals handed over and not finished yet.
    [[nodiscard]] int pendingCount() const { return int(m_pending.size()) + (m_busy ? 1 : 0); }

Q_SIGNALS:
    // One disposal finished (after its log entries).
    void disposed();

private:
    struct Job {
        std::unique_ptr<AudioEngine> engine;
        bool hadVPIO = false;
        std::shared_ptr<void> extraInput;
        qint64 startMs = 0;
    };
    struct Outcome {
        qint64 disposeMs = 0;
        std::optional<QString> exceptionName;
        QString exceptionReason;
    };

    void startNext();
    void pollGuard();
    void dispose(qint64 waitedMs);
    static Outcome runDisposal(Job &job);
    void finish(const Outcome &outcome, qint64 waitedMs, bool hadVPIO);

    AudioDeviceQueries &m_queries;
    Clock &m_clock;
    EventLog &m_log;
    SerialQueue m_queue;
    std::deque<Job> m_pending;
    Job m_current;
    bool m_busy = false;
};

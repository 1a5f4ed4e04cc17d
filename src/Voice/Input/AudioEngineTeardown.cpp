/*
 * Retires engines one after another. deferred() queues a job in m_pending, startNext() moves the
 * front one to m_current, pollGuard() holds it until the topology is quiet, dispose() hands it to
 * the serial queue, and finish() comes back through the event loop and starts the next. m_busy
 * stays set until startNext() finds m_pending empty, which keeps a second chain from starting
 * beside the first. runDisposal() is static and works on its job alone, so it can run on the
 * queue's thread.
 */
#include "Voice/Input/AudioEngineTeardown.h"

#include "Core/AppIdentity.h"
#include "Core/Clock.h"
#include "Core/EventLog.h"
#include "Diagnostics/AudioEngineGuard.h"
#include "Voice/Input/Devices/AudioDeviceQueries.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QThread>

using namespace Qt::StringLiterals;

AudioEngineTeardown::AudioEngineTeardown(AudioDeviceQueries &queries, Clock &clock, EventLog &log, QObject *parent)
    : QObject(parent)
    , m_queries(queries)
    , m_clock(clock)
    , m_log(log)
    , m_queue(AppIdentity::qualified(u"audio-engine-teardown"_s))
{
}

AudioEngineTeardown::~AudioEngineTeardown()
{
    // Waiting first lets a disposal already on the queue end before the others run here, on the
    // calling thread. m_current holds an engine only while its guard is polling; after dispose()
    // it is an empty Job and dropNow() passes over it.
    m_queue.waitUntilIdle();
    // Engines still waiting for the topology to settle go now: the process is leaving.
    auto dropNow = [](Job &job) {
        if (job.engine)
            runDisposal(job);
    };
    dropNow(m_current);
    for (Job &job : m_pending)
        dropNow(job);
}

void AudioEngineTeardown::deferred(std::unique_ptr<AudioEngine> engine, bool hadVPIO, std::shared_ptr<void> extraInput)
{
    if (!engine)
        return;
    m_pending.push_back(Job{std::move(engine), hadVPIO, std::move(extraInput), 0});
    if (!m_busy)
        startNext();
}

void AudioEngineTeardown::startNext()
{
    if (m_pending.empty()) {
        m_busy = false;
        return;
    }
    m_busy = true;
    m_current = std::move(m_pending.front());
    m_pending.pop_front();
    // The wait is timed from here, not from deferred(), so a job that queued behind others still
    // gets the full cap.
    m_current.startMs = m_clock.monotonicMs();
    pollGuard();
}

// The storm guard: a disposal in the middle of a device reconfiguration can hang or crash the
// audio stack, so wait until the last topology event is old enough (or the wait is capped).
void AudioEngineTeardown::pollGuard()
{
    const qint64 now = m_clock.monotonicMs();
    const qint64 waited = now - m_current.startMs;
    const auto last = m_queries.lastTopologyEventMonotonicMs();
    // With no topology event on record the job goes at once. If the last event is 1000 ms old, the
    // check passes after six polls, at 2500 ms; a new event in between restarts that count, but
    // not the 15000 ms cap.
    if (!last || now - *last >= settleMs || waited >= maxWaitMs) {
        dispose(waited);
        return;
    }
    m_clock.schedule(pollMs, this, [this] { pollGuard(); });
}

void AudioEngineTeardown::dispose(qint64 waitedMs)
{
    const bool hadVPIO = m_current.hadVPIO;
    // A job that passed its first check has waited less than one poll interval and logs no guard
    // entry.
    if (waitedMs >= pollMs) {
        const QVariantMap payload{{u"step"_s, QString()}, {u"waited_ms"_s, waitedMs}, {u"had_vpio"_s, hadVPIO}};
        if (waitedMs >= maxWaitMs) {
            auto capped = payload;
            capped[u"step"_s] = u"teardown_storm_guard_capped"_s;
            m_log.log(EventKind::error,
                      u"Engine teardown storm-guard hit max wait (%1s) — disposing during ACTIVE topology churn"_s.arg(waitedMs / 1000),
                      QString(), capped);
        } else {
            auto waited = payload;
            waited[u"step"_s] = u"teardown_storm_guard_waited"_s;
            m_log.log(EventKind::gateDrop,
                      u"Engine teardown storm-guard held dispose %1ms until topology settled"_s.arg(waitedMs), QString(),
                      waited);
        }
    }
    // The engine now belongs to the queue's thread, where it is stopped and deleted.
    m_current.engine->moveToThread(m_queue.context()->thread());
    // Job holds a unique_ptr and cannot be copied; the shared holder lets the lambda below be
    // copied.
    auto job = std::make_shared<Job>(std::move(m_current));
    m_current = Job{};
    QPointer<AudioEngineTeardown> self(this);
    m_queue.dispatch([job, self, waitedMs, hadVPIO] {
        const Outcome outcome = runDisposal(*job);
        QMetaObject::invokeMethod(
            self.data(),
            [self, outcome, waitedMs, hadVPIO] {
                if (self)
                    self->finish(outcome, waitedMs, hadVPIO);
            },
            Qt::QueuedConnection);
    });
}

AudioEngineTeardown::Outcome AudioEngineTeardown::runDisposal(Job &job)
{
    QElapsedTimer timer;
    timer.start();
    Outcome outcome;
    // A failed stop() is thrown as an EngineFault so that it is reported the same way as a fault
    // raised by the audio stack itself.
    const auto fault = AudioEngineGuard::runCatching([&job] {
        AudioEngine &engine = *job.engine;
        // A failure to switch voice processing off changes nothing about the disposal.
        if (job.hadVPIO)
            (void)engine.inputNode().setVoiceProcessingEnabled(false);
        if (engine.isRunning()) {
            const AudioStatus status = engine.stop();
            if (!status.ok())
                throw EngineFault::fromStatus(status.code, status.text);
        }
        engine.reset();
    });
    // Released whatever happened: a failed engine is never used again.
    job.engine.reset();
    job.extraInput.reset();
    // Read after both releases, so the time includes the destructors.
    outcome.disposeMs = timer.elapsed();
    if (fault) {
        outcome.exceptionName = fault->name;
        outcome.exceptionReason = fault->reason;
    }
    return outcome;
}

void AudioEngineTeardown::finish(const Outcome &outcome, qint64 waitedMs, bool hadVPIO)
{
    m_log.log(EventKind::gateDrop, u"Audio engine teardown completed in %1ms"_s.arg(outcome.disposeMs), QString(),
              QVariantMap{
                  {u"step"_s, u"audio_engine_teardown_completed"_s},
                  {u"dispose_ms"_s, outcome.disposeMs},
                  {u"storm_waited_ms"_s, waitedMs},
                  {u"had_vpio"_s, hadVPIO},
                  {u"caught_exception"_s, outcome.exceptionName.has_value()},
              });
    if (outcome.exceptionName) {
        m_log.log(EventKind::error,
                  u"Audio engine teardown caught "_s + *outcome.exceptionName + u" — swallowed (engine discarded, crash avoided)"_s,
                  QString(),
                  QVariantMap{
                      {u"step"_s, u"audio_engine_teardown_exception_caught"_s},
                      {u"exception_name"_s, *outcome.exceptionName},
                      {u"exception_reason"_s, outcome.exceptionReason},
                      {u"had_vpio"_s, hadVPIO},
                  });
    }
    // m_busy is still set here, so a slot that calls deferred() only adds to m_pending;
    // startNext() then picks that job up in its turn.
    Q_EMIT disposed();
    startNext();
}

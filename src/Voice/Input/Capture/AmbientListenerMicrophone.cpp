/*
 * Adapts the ambient listener and its lease controller to the SharedMicrophone interface. Most
 * calls pass straight through to the listener, which holds the capture state; this class keeps
 * none of its own. Where the listener returns a refusal text, the adapter throws a CaptureFailure,
 * and where it returns a coroutine for closing the file, the adapter hands out a PendingWork
 * instead.
 */
#include "Voice/Input/Capture/AmbientListenerMicrophone.h"

#include "Platform/Audio/CaptureLatencyDemand.h"
#include "Voice/Shared/AmbientListenerService.h"
#include "Voice/Shared/AmbientMicLeaseController.h"
#include "Voice/Input/Capture/CaptureFailure.h"
#include "Voice/Input/Recording/PendingWork.h"

using namespace Qt::StringLiterals;

namespace
{
const QString listenerErrorType = u"AmbientListenerError"_s;
}

AmbientListenerMicrophone::AmbientListenerMicrophone(AmbientListenerService &listener,
                                                     AmbientMicLeaseController &leases,
                                                     CaptureLatencyDemand *latencyDemand, QObject *parent)
    : SharedMicrophone(parent)
    , m_listener(listener)
    , m_leases(leases)
    , m_latencyDemand(latencyDemand)
{
    // Every listener activity other than voiced is passed on as silent.
    connect(&m_listener, &AmbientListenerService::activity, this, [this](AmbientListenerService::Activity gate) {
        Q_EMIT activity(gate == AmbientListenerService::Activity::voiced ? Activity::voiced : Activity::silent);
    });
}

SharedMicrophone::State AmbientListenerMicrophone::state() const
{
    switch (m_listener.state().kind()) {
    case AmbientListenerState::Kind::listening:
        return State::listening;
    case AmbientListenerState::Kind::error:
        return State::error;
    case AmbientListenerState::Kind::idle:
        break;
    }
    return State::idle;
}

bool AmbientListenerMicrophone::isStartInFlight() const
{
    return m_listener.isStartInFlight();
}

void AmbientListenerMicrophone::acquireKeyboardLease(const QString &reason, const QString &host)
{
    // Short cycles from now on, so that the recording's end loses no more than one of them.
    if (m_latencyDemand)
        m_latencyDemand->setLowLatencyNeeded(true);
    // The demand is raised before the lease is taken, so it already stands if the lease makes the
    // capture start.
    m_leases.acquire(AmbientLease::foregroundKeyboard, reason, host);
}

void AmbientListenerMicrophone::releaseKeyboardLease(const QString &reason, const QString &host)
{
    // The reverse of acquiring: the lease goes first, and the demand for short cycles is dropped
    // after it.
    m_leases.release(AmbientLease::foregroundKeyboard, reason, host);
    if (m_latencyDemand)
        m_latencyDemand->setLowLatencyNeeded(false);
}

QCoro::Task<> AmbientListenerMicrophone::ensureReadyForCapture(double timeoutSeconds)
{
    QCoro::Task<std::optional<QString>> readying = m_listener.ensureReadyForCapture(timeoutSeconds);
    // A text means the listener refused. The exception reaches the caller when it awaits this
    // task, not when it calls the method.
    const std::optional<QString> refusal = co_await std::move(readying);
    if (refusal)
        throw CaptureFailure(listenerErrorType, *refusal);
}

void AmbientListenerMicrophone::beginUtteranceCapture(const QString &path, int preRollMs, bool preserveActivityState)
{
    // Throws directly from the call, since this method is no coroutine; an empty result means that
    // the capture has begun.
    if (const auto refusal = m_listener.beginUtteranceCapture(path, preRollMs, preserveActivityState))
        throw CaptureFailure(listenerErrorType, *refusal);
}

std::shared_ptr<PendingWork> AmbientListenerMicrophone::endUtteranceCaptureAsync()
{
    auto done = std::make_shared<PendingWork>();
    QCoro::Task<> closing = m_listener.endUtteranceCaptureAsync();
    // A QCoro task starts running when it is created and goes on after its Task object is
    // destroyed, so dropping `waiting` on return does not cancel the wait. If the close has
    // already completed, `done` is finished before the caller receives it.
    QCoro::Task<> waiting = finishWhenClosed(std::move(closing), done);
    Q_UNUSED(waiting);
    return done;
}

// Static, with both parameters taken by value: they live in the coroutine's frame, so the wait
// needs neither the microphone nor the caller's locals.
QCoro::Task<> AmbientListenerMicrophone::finishWhenClosed(QCoro::Task<> closing, std::shared_ptr<PendingWork> done)
{
    co_await std::move(closing);
    done->finish();
}

bool AmbientListenerMicrophone::hasActiveUtteranceCapture() const
{
    return m_listener.hasActiveUtteranceCapture();
}

int AmbientListenerMicrophone::silenceHysteresisOverrideMs() const
{
    return m_listener.silenceHysteresisOverrideMs();
}

void AmbientListenerMicrophone::setSilenceHysteresisOverrideMs(int milliseconds)
{
    m_listener.setSilenceHysteresisOverrideMs(milliseconds);
}

float AmbientListenerMicrophone::audioLevel() const
{
    return m_listener.audioLevel();
}

double AmbientListenerMicrophone::sampleRate() const
{
    return m_listener.sampleRate();
}

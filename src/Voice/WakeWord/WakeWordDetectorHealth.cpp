/*
 * Maps the detector's state to a service health and keeps the two in step through the stateChanged
 * signal, so nothing has to poll. The constructor reads the state once before it connects, because
 * the signal only tells of later changes. A restart acts on the detector itself, and its effect on
 * the health comes back through that same signal.
 */
#include "Voice/WakeWord/WakeWordDetectorHealth.h"

#include "Health/ServiceID.h"
#include "Voice/WakeWord/WakeWordDetector.h"

#include <QCoreApplication>

namespace
{
ServiceHealth healthOf(const WakeWordDetectorService::State &state)
{
    using Kind = WakeWordDetectorService::State::Kind;
    // A kind without a case here would end up as running, so a new failure state needs its own
    // case.
    switch (state.kind) {
    case Kind::blocked:
    case Kind::error:
        return ServiceHealth::failed(state.detail);
    case Kind::warming:
        return ServiceHealth::degraded(QCoreApplication::translate("WakeWordDetector", "Starting"));
    case Kind::idle:
    case Kind::listening:
        break;
    }
    return ServiceHealth::running();
}
}

WakeWordDetectorHealth::WakeWordDetectorHealth(WakeWordDetector &detector)
    : ManagedService(QCoreApplication::translate("WakeWordDetector", "Wake word"),
                     QCoreApplication::translate("WakeWordDetector", "Starts a dictation when you say the wake phrase."),
                     &detector)
    , m_detector(detector)
{
    setCurrentHealth(healthOf(detector.state()));
    connect(&detector, &WakeWordDetectorService::stateChanged, this,
            [this] { setCurrentHealth(healthOf(m_detector.state())); });
}

QString WakeWordDetectorHealth::serviceID() const
{
    return QString::fromLatin1(ServiceID::wakeWordDetector);
}

QCoro::Task<> WakeWordDetectorHealth::restart()
{
    // Only a failed detector is restarted: an idle one is off because nobody asked it to listen.
    const auto kind = m_detector.state().kind;
    if (kind == WakeWordDetectorService::State::Kind::error || kind == WakeWordDetectorService::State::Kind::blocked) {
        m_detector.stop();
        m_detector.start();
    }
    // Nothing is awaited, so stop and start have both been called before the task completes.
    co_return;
}

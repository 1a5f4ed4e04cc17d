#include "Voice/Listening/WakeWord/WakeWordDetectorHealth.h"

#include "Health/ServiceID.h"
#include "Voice/Listening/WakeWord/WakeWordDetector.h"

#include <QCoreApplication>
#include <QPointer>

#include <coroutine>

using namespace Qt::StringLiterals;

namespace
{
ServiceHealth healthOf(const WakeWordDetectorService::State &state)
{
    using Kind = WakeWordDetectorService::State::Kind;
    switch (state.kind) {
    case Kind::blocked:
    case Kind::error:
        return ServiceHealth::failed(state.detail);
    case Kind::idle:
        return ServiceHealth::notStarted();
    case Kind::warming:
        return ServiceHealth::degraded(u"wake_word_producer_warming"_s);
    case Kind::listening:
        break;
    }
    return ServiceHealth::running();
}

// Resumes on the next turn of the main thread's event loop, so that work queued by the stop runs
// before the start. The application object outlives every restart, so the resume always comes.
struct NextTurn {
    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) const
    {
        QMetaObject::invokeMethod(QCoreApplication::instance(), [handle] { handle.resume(); }, Qt::QueuedConnection);
    }
    void await_resume() const noexcept { }
};
}

WakeWordDetectorHealth::WakeWordDetectorHealth(WakeWordDetector &detector)
    : ManagedService(&detector)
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

QString WakeWordDetectorHealth::displayName() const
{
    return QCoreApplication::translate("WakeWordDetector", "Wake-word recogniser");
}

QString WakeWordDetectorHealth::displayDescription() const
{
    return QCoreApplication::translate(
        "WakeWordDetector",
        "On-device speech recognition listening for your wake words. Required only in wake-word listen mode.");
}

QCoro::Task<> WakeWordDetectorHealth::restart()
{
    if (m_restartInFlight)
        co_return;
    m_restartInFlight = true;
    QPointer<WakeWordDetectorHealth> self(this);
    m_detector.stop();
    co_await NextTurn{};
    if (!self)
        co_return;
    m_detector.start();
    // Released a turn after the restart returned: a second request made in between is this one.
    QMetaObject::invokeMethod(this, [this] { m_restartInFlight = false; }, Qt::QueuedConnection);
}

#include "Voice/Listening/EndWord/EndWordWatcherHealth.h"

#include "Health/ServiceID.h"
#include "Voice/Listening/EndWord/EndWordWatcherService.h"

#include <QCoreApplication>

namespace
{
ServiceHealth healthOf(const EndWordWatcherState &state)
{
    // Idle is a watcher ready to be armed, not one that failed to come up.
    if (state.kind == EndWordWatcherState::Kind::error)
        return ServiceHealth::degraded(state.message);
    return ServiceHealth::running();
}
}

EndWordWatcherHealth::EndWordWatcherHealth(EndWordWatcherService &watcher)
    : ManagedService(QCoreApplication::translate("EndWordWatcher", "End words"),
                     QCoreApplication::translate("EndWordWatcher", "Closes a hands-free dictation when you say an end word."),
                     &watcher)
    , m_watcher(watcher)
{
    setCurrentHealth(healthOf(watcher.state()));
    connect(&watcher, &EndWordWatcherService::stateChanged, this,
            [this](const EndWordWatcherState &state) { setCurrentHealth(healthOf(state)); });
}

QString EndWordWatcherHealth::serviceID() const
{
    return QString::fromLatin1(ServiceID::endWordWatcher);
}

QCoro::Task<> EndWordWatcherHealth::restart()
{
    if (m_watcher.state().kind == EndWordWatcherState::Kind::error) {
        m_watcher.stop();
        m_watcher.start();
    }
    co_return;
}

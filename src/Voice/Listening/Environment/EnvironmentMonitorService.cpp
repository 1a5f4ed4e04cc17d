#include "Voice/Listening/Environment/EnvironmentMonitorService.h"

#include <QTimer>

EnvironmentMonitorService::EnvironmentMonitorService(AmbientListenerService &ambientListener, QObject *parent)
    : QObject(parent)
    , m_ambientListener(ambientListener)
{
}

EnvironmentMonitorService::~EnvironmentMonitorService()
{
    stop();
}

void EnvironmentMonitorService::stop()
{
    if (m_pollTimer) {
        m_pollTimer->stop();
        delete std::exchange(m_pollTimer, nullptr);
    }
    m_samples.clear();
}

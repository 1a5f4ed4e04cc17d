#include "Platform/Power/LogindSleepWakeMonitor.h"

#include "Platform/Power/PowerLogging.h"

using namespace Qt::StringLiterals;

namespace
{
const QString logindService = u"org.freedesktop.login1"_s;
const QString logindPath = u"/org/freedesktop/login1"_s;
const QString logindInterface = u"org.freedesktop.login1.Manager"_s;
const QString screenSaverInterface = u"org.freedesktop.ScreenSaver"_s;
}

LogindSleepWakeMonitor::LogindSleepWakeMonitor(QObject *parent)
    : LogindSleepWakeMonitor(QDBusConnection::systemBus(), QDBusConnection::sessionBus(), parent)
{
}

LogindSleepWakeMonitor::LogindSleepWakeMonitor(const QDBusConnection &systemBus, const QDBusConnection &sessionBus,
                                               QObject *parent)
    : SleepWakeMonitor(parent)
{
    // Connecting to a signal needs no running peer: the match rule waits for logind or a screen
    // saver to appear, so a desktop that starts one later is still heard.
    QDBusConnection system = systemBus;
    if (system.isConnected())
        m_watchesSleep = system.connect(logindService, logindPath, logindInterface, u"PrepareForSleep"_s, this,
                                        SLOT(onPrepareForSleep(bool)));
    QDBusConnection session = sessionBus;
    // Desktops publish the screen saver under several paths; the interface and member are what count.
    if (session.isConnected())
        m_watchesScreens = session.connect(QString(), QString(), screenSaverInterface, u"ActiveChanged"_s, this,
                                           SLOT(onScreenSaverActiveChanged(bool)));
    qCInfo(lcPower) << "sleep/wake watch: logind" << m_watchesSleep << "screen saver" << m_watchesScreens;
}

void LogindSleepWakeMonitor::onPrepareForSleep(bool starting)
{
    if (starting)
        Q_EMIT willSleep();
    else
        Q_EMIT didWake();
}

void LogindSleepWakeMonitor::onScreenSaverActiveChanged(bool active)
{
    if (!active)
        Q_EMIT screensDidWake();
}

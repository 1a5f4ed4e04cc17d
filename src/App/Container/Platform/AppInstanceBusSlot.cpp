#include "App/Container/PlatformSlots.h"

#include "App/Instance/SingleInstanceRule.h"
#include "Platform/Instance/DBusAppInstanceBus.h"
#include "Platform/Instance/ProcessLocation.h"
#include "Platform/Instance/ProcessStartTime.h"

#include <QCoreApplication>
#include <QDBusConnection>

#include <csignal>
#include <cstdio>

AppInstanceBus &PlatformSlots::appInstanceBus()
{
    return m_slots.slot<DBusAppInstanceBus>("appInstanceBus", [] {
        return std::make_unique<DBusAppInstanceBus>(QDBusConnection::sessionBus());
    });
}

SingleInstanceRule &PlatformSlots::singleInstanceRule()
{
    return m_slots.slot<SingleInstanceRule>("singleInstanceRule", [this] {
        SingleInstanceRule::Options options;
        options.ownLocation = ProcessLocation::ownExecutable();
        options.ownStartTime = ProcessStartTime::ofProcess(QCoreApplication::applicationPid());
        options.forceKill = [](qint32 processID) { ::kill(pid_t(processID), SIGKILL); };
        options.console = [](const QString &line) {
            std::printf("[Nolvar] %s\n", line.toLocal8Bit().constData());
            std::fflush(stdout);
        };
        return std::make_unique<SingleInstanceRule>(appInstanceBus(), clock(), std::move(options));
    });
}

#include "App/Container/PlatformSlots.h"

#include "App/Instance/SingleInstanceRule.h"
#include "Platform/Instance/DBusAppInstanceBus.h"
#include "Platform/Instance/ProcessLocation.h"
#include "Platform/Instance/ProcessStartTime.h"

#include <QCoreApplication>
#include <QDBusConnection>

#include <cstdio>

AppInstanceBus &PlatformSlots::appInstanceBus()
{
    return m_slots.slot<DBusAppInstanceBus>("appInstanceBus", [] {
        // A connection of its own: Qt holds back every call that reaches the shared session-bus
        // connection until the event loop first runs, and a launch decides before that. Two copies
        // that ask each other to prove themselves at that moment must each still answer.
        return std::make_unique<DBusAppInstanceBus>(
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("nolvar-instance-bus")));
    });
}

SingleInstanceRule &PlatformSlots::singleInstanceRule()
{
    return m_slots.slot<SingleInstanceRule>("singleInstanceRule", [this] {
        SingleInstanceRule::Options options;
        options.ownLocation = ProcessLocation::ownExecutable();
        options.ownStartTime = ProcessStartTime::ofProcess(QCoreApplication::applicationPid());
        options.console = [](const QString &line) {
            std::printf("[Nolvar] %s\n", line.toLocal8Bit().constData());
            std::fflush(stdout);
        };
        return std::make_unique<SingleInstanceRule>(appInstanceBus(), clock(), std::move(options));
    });
}

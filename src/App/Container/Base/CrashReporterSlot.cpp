/*
 * Builds the crash reporter from the inside out: the transport moves into the client, and the
 * client into the service.
 */
#include "App/Container/BaseSlots.h"

#include "Core/AppConstants.h"
#include "Diagnostics/SentryMonitoringService.h"
#include "Platform/CrashReporting/CrashReportClient.h"
#include "Platform/CrashReporting/OutboxCrashReportTransport.h"

SentryMonitoringService &BaseSlots::crashReporter()
{
    // Do not read faultReporter() in this builder: it returns crashReporter() and would re-enter
    // the slot being built.
    return m_slots.slot<SentryMonitoringService>("crashReporter", [this] {
        const QString dsn = AppConstants::sentryDSN();
        auto transport = std::make_unique<OutboxCrashReportTransport>(OutboxCrashReportTransport::defaultFolder(), dsn,
                                                                      clock());
        auto client = std::make_unique<CrashReportClient>(clock(), std::move(transport));
        return std::make_unique<SentryMonitoringService>(dsn, settings(), clock(), std::move(client));
    });
}

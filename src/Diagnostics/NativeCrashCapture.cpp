#include "Diagnostics/NativeCrashCapture.h"

#include "Core/AppConstants.h"
#include "Diagnostics/DeviceInfo.h"
#include "Diagnostics/DiagnosticRedaction.h"
#include "Platform/CrashReporting/CrashHandler.h"
#include "Platform/CrashReporting/OutboxCrashReportTransport.h"

using namespace Qt::StringLiterals;

bool NativeCrashCapture::install(const QString &dsn, const QString &outboxFolder)
{
    CrashHandler::Options options;
    options.folder = outboxFolder;
    options.buildIdentity = DeviceInfo::releaseString().toUtf8();
    options.detailed = !dsn.isEmpty();
    // An exception or fatal message may quote what the user dictated: cleaned like every
    // other text that leaves.
    options.cleanText = [](const QString &text) { return DiagnosticRedaction::sanitizedMessage(u"error"_s, text); };
    return CrashHandler::install(options);
}

bool NativeCrashCapture::install()
{
    return install(AppConstants::sentryDSN(), OutboxCrashReportTransport::defaultFolder());
}

// The crash reporter as the event log sees it: one breadcrumb per event, one failure report per error.
#pragma once

#include <QString>
#include <QVariantMap>

// Implemented by the crash-report wrapper; DebugLogService takes one as an optional collaborator
// and hands it every logged event. All calls come on the thread that called DebugLogService::log
// (any thread), so an implementation guards its own state. Message and payload arrive already
// cleaned by DiagnosticRedaction; an implementation may clean them again before they leave.
// An implementation that has not been started simply returns from every call.
class CrashReportSink
{
public:
    enum class Severity { Warning, Error };

    virtual ~CrashReportSink() = default;

    // One breadcrumb for every logged event, whatever its kind. `host` is the event's
    // application id, possibly empty.
    virtual void addBreadcrumb(const QString &kindRaw, const QString &message, const QString &host,
                               const QVariantMap &payload) = 0;

    // One reported failure. The log calls it for every event of kind "error" with
    // signature "debuglog.error|step:<step>" (or "debuglog.error|<message without digits, 80 chars>"),
    // Severity::Error and the event's payload as `extra`; the implementation applies its budget.
    virtual void captureFailure(const QString &signature, const QString &message, Severity level,
                                const QVariantMap &extra) = 0;

protected:
    CrashReportSink() = default;
    CrashReportSink(const CrashReportSink &) = default;
    CrashReportSink &operator=(const CrashReportSink &) = default;
};

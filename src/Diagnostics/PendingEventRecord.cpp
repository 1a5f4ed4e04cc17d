#include "Diagnostics/PendingEventRecord.h"

#include "Diagnostics/DiagnosticRedaction.h"

PendingEventRecord PendingEventRecord::cleaned(EventKind kind, const QDateTime &now, const QString &message,
                                               const QString &host, const QVariantMap &payload)
{
    PendingEventRecord record;
    record.now = now;
    record.kind = kind;
    record.message = DiagnosticRedaction::sanitizedMessage(EventKinds::rawValue(kind), message, host);
    record.host = host;
    record.payload = DiagnosticRedaction::sanitizedPayload(payload);
    return record;
}

#include "Diagnostics/PendingEventRecord.h"

#include "Diagnostics/DiagnosticRedaction.h"

PendingEventRecord PendingEventRecord::cleaned(EventKind kind, const QDateTime &now, const QString &message,
                                               const QString &host, const QVariantMap &payload,
                                               const QStringList &applicationsInSight)
{
    // An application is taken out by its value: a key the cleaning does not know ("actual_foreground")
    // or a sentence naming it must not carry it out either.
    QStringList applications{host};
    applications += DiagnosticRedaction::applicationsNamedIn(payload);
    applications += applicationsInSight;
    PendingEventRecord record;
    record.now = now;
    record.kind = kind;
    record.message = DiagnosticRedaction::sanitizedMessage(EventKinds::rawValue(kind), message, applications);
    record.host = host;
    record.payload = DiagnosticRedaction::sanitizedPayload(payload, applications);
    return record;
}

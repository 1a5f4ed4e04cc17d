/*
 * Stores captured faults while the sink is enabled and lists their signatures in capture order.
 */
#include "support/RecordingFaultSink.h"

void RecordingFaultSink::capture(const QString &errorType, const QString &description, const QString &signature,
                                 const QVariantMap &extra)
{
    // A fault arriving while disabled is dropped for good.
    if (m_enabled)
        m_faults.append({errorType, description, signature, extra});
}

QStringList RecordingFaultSink::signatures() const
{
    QStringList result;
    for (const Fault &fault : m_faults)
        result.append(fault.signature);
    return result;
}

// Whether one funnel metric is sent now.
#pragma once

#include <QSet>
#include <QString>

namespace FunnelDeliveryPolicy
{
enum class Decision { send, alreadySent, inFlight, invalidName };

// A lower-case letter, then at most 31 lower-case letters, digits or underscores.
[[nodiscard]] bool isValidMetricName(const QString &metric);
// The pending ledger plays no part: a pending metric goes again whenever it is fired.
[[nodiscard]] Decision decision(const QString &metric, const QSet<QString> &sentMetrics,
                                const QSet<QString> &inFlightMetrics);
}

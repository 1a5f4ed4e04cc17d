/*
 * Decides from the name and the caller's two sets alone, keeping no state; the first matching test
 * wins, so a metric in both sets counts as alreadySent.
 */
#include "Platform/Analytics/FunnelDeliveryPolicy.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

bool FunnelDeliveryPolicy::isValidMetricName(const QString &metric)
{
    // One letter plus up to 31 characters allows 32 in all; "onb_view_first_app" passes with 18.
    static const QRegularExpression pattern(u"\\A[a-z][a-z0-9_]{0,31}\\z"_s);
    return pattern.match(metric).hasMatch();
}

FunnelDeliveryPolicy::Decision FunnelDeliveryPolicy::decision(const QString &metric, const QSet<QString> &sentMetrics,
                                                              const QSet<QString> &inFlightMetrics)
{
    if (!isValidMetricName(metric))
        return Decision::invalidName;
    if (sentMetrics.contains(metric))
        return Decision::alreadySent;
    if (inFlightMetrics.contains(metric))
        return Decision::inFlight;
    return Decision::send;
}

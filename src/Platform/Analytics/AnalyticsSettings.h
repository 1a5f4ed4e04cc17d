// The settings the telemetry clients keep: the install's anonymous id and the ledgers that make
// funnel hits and attribution milestones count once per install.
#pragma once

#include "Core/Setting.h"

#include <QStringList>

namespace AnalyticsSettings
{
// Canonical upper-case UUID text, made on first use; never rotated, not even by a sign-out.
inline const Setting<QString> anonymousId{"nolvar.analytics.anonymousId", {}};
// Funnel metrics the backend confirmed (or grandfathered), sorted; written even when empty.
inline const Setting<QStringList> funnelSentMetrics{"nolvar.funnel.sentMetrics.v1", {}};
// Funnel metrics asked for and not yet confirmed, sorted; absent when there are none.
inline const Setting<QStringList> funnelPendingMetrics{"nolvar.funnel.pendingMetrics.v1", {}};
// Attribution milestone keys already reported, sorted, at most 120.
inline const Setting<QStringList> attributionSentMilestones{"nolvar.appsFlyer.sentMilestones.v1", {}};
}

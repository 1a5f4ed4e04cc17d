// Where product analytics events, once-per-install funnel hits and install-attribution milestones
// go, and who they are reported as.
#pragma once

#include "Platform/Analytics/AppsFlyerProductEvent.h"

#include <QString>
#include <QVariantMap>

class AnalyticsSink
{
public:
    virtual ~AnalyticsSink() = default;

    // Every call returns at once, may come from any thread and reports no failure.

    // One product analytics event with snake_case property keys; only scalar values travel.
    virtual void track(const QString &event, const QVariantMap &properties) = 0;
    // One funnel hit by its metric name; the sink sends each metric until the backend confirmed it
    // once for this install.
    virtual void fireFunnel(const QString &metric) = 0;
    // One install-attribution milestone, reported at most once per install.
    virtual void trackMilestone(AppsFlyerProductEvent event, const QVariantMap &properties) = 0;
    // From now on events are reported as this user (an empty id changes nothing).
    virtual void identify(const QString &userId) = 0;
    // Back to the install's anonymous identity, for analytics and attribution alike.
    virtual void resetIdentity() = 0;
    // An install that finished onboarding before funnel hits were counted: every funnel metric
    // counts as sent, so that an old user never shows up as a new funnel entry.
    virtual void grandfatherFunnel() = 0;

protected:
    AnalyticsSink() = default;
    AnalyticsSink(const AnalyticsSink &) = default;
    AnalyticsSink &operator=(const AnalyticsSink &) = default;
};

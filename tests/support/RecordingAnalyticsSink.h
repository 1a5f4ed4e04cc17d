// An analytics sink that remembers what it was given, each kind apart and all in one ordered log.
#pragma once

#include "Platform/Analytics/AnalyticsSink.h"

#include <QList>
#include <QPair>
#include <QStringList>

class RecordingAnalyticsSink final : public AnalyticsSink
{
public:
    void track(const QString &event, const QVariantMap &properties) override
    {
        events.append({event, properties});
        calls.append(u"track "_qs + event);
    }
    void fireFunnel(const QString &metric) override
    {
        funnel.append(metric);
        calls.append(u"funnel "_qs + metric);
    }
    void trackMilestone(AppsFlyerProductEvent event, const QVariantMap &properties) override
    {
        milestones.append({event, properties});
        calls.append(u"milestone "_qs + AppsFlyerProductEvents::milestoneName(event));
    }
    void identify(const QString &userId) override { calls.append(u"identify "_qs + userId); }
    void resetIdentity() override { calls.append(u"resetIdentity"_qs); }
    void grandfatherFunnel() override { calls.append(u"grandfatherFunnel"_qs); }

    QList<QPair<QString, QVariantMap>> events;
    QStringList funnel;
    QList<QPair<AppsFlyerProductEvent, QVariantMap>> milestones;
    // "track <event>", "funnel <metric>", "milestone <name>", "identify <id>", "resetIdentity",
    // "grandfatherFunnel", in call order.
    QStringList calls;
};

// A sink that drops everything: for the callers that report nothing by design.
#pragma once

#include "Platform/Analytics/AnalyticsSink.h"

class NoOpAnalyticsSink final : public AnalyticsSink
{
public:
    void track(const QString &, const QVariantMap &) override { }
    void fireFunnel(const QString &) override { }
    void trackMilestone(AppsFlyerProductEvent, const QVariantMap &) override { }
    void identify(const QString &) override { }
    void resetIdentity() override { }
    void grandfatherFunnel() override { }
};

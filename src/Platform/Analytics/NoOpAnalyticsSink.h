// The analytics sink of this build: drops every event until a telemetry layer exists.
#pragma once

#include "Platform/Analytics/AnalyticsSink.h"

class NoOpAnalyticsSink final : public AnalyticsSink
{
public:
    void track(const QString &, const QVariantMap &) override { }
    void fireFunnel(const QString &) override { }
};

// Where product analytics events and once-per-install funnel hits go.
#pragma once

#include <QString>
#include <QVariantMap>

class AnalyticsSink
{
public:
    virtual ~AnalyticsSink() = default;

    // One product analytics event with snake_case property keys.
    virtual void track(const QString &event, const QVariantMap &properties) = 0;
    // One funnel hit by its metric name; the sink sends each metric at most once per install.
    virtual void fireFunnel(const QString &metric) = 0;

protected:
    AnalyticsSink() = default;
    AnalyticsSink(const AnalyticsSink &) = default;
    AnalyticsSink &operator=(const AnalyticsSink &) = default;
};

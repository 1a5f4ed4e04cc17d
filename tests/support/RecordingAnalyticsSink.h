// An analytics sink that remembers what it was given.
#pragma once

#include "Platform/Analytics/AnalyticsSink.h"

#include <QList>
#include <QPair>
#include <QStringList>

class RecordingAnalyticsSink final : public AnalyticsSink
{
public:
    void track(const QString &event, const QVariantMap &properties) override { events.append({event, properties}); }
    void fireFunnel(const QString &metric) override { funnel.append(metric); }

    QList<QPair<QString, QVariantMap>> events;
    QStringList funnel;
};

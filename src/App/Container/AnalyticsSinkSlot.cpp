/*
 * Keeps one NoOpAnalyticsSink as the analytics sink, built on first read.
 */
#include "App/Container/Container.h"

#include "Platform/Analytics/NoOpAnalyticsSink.h"

AnalyticsSink &Container::analyticsSink()
{
    return m_slots.slot<AnalyticsSink>("analyticsSink", [] { return std::make_unique<NoOpAnalyticsSink>(); });
}

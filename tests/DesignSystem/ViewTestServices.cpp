/*
 * Points the static service slots at this object's own clock, trace and environment; its
 * destructor nulls all three, so destroying one instance also strips the services from any other
 * still alive.
 */
#include "ViewTestServices.h"

#include "DesignSystem/DesignSystemServices.h"

ViewTestServices::ViewTestServices()
    : m_trace(m_log)
{
    ServiceSlot<Clock>::set(&m_clock);
    ServiceSlot<UITrace>::set(&m_trace);
    ServiceSlot<UiEnvironment>::set(&m_environment);
}

ViewTestServices::~ViewTestServices()
{
    ServiceSlot<Clock>::set(nullptr);
    ServiceSlot<UITrace>::set(nullptr);
    ServiceSlot<UiEnvironment>::set(nullptr);
}

QStringList ViewTestServices::traceMessages() const
{
    QStringList messages;
    for (const auto &entry : m_log.entries())
        messages << entry.message;
    return messages;
}

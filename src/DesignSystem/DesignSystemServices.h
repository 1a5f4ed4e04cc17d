// The services the design system's views reach: the UI trace as the QML singleton `UITrace`, and
// the clock that times hover delays (the system clock unless a host sets another).
#pragma once

#include "Core/Clock.h"
#include "DesignSystem/ServiceSlot.h"
#include "DesignSystem/UITrace.h"

#include <QtQml/qqml.h>

struct UITraceForeign : ServiceSlot<UITrace> {
    Q_GADGET
    QML_FOREIGN(UITrace)
    QML_SINGLETON
    QML_NAMED_ELEMENT(UITrace)
};

namespace DesignSystemServices
{
// The clock hover delays run on.
[[nodiscard]] inline Clock &clock()
{
    Clock *set = ServiceSlot<Clock>::instance();
    return set ? *set : Clock::system();
}
}

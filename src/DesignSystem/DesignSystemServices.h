// The services the design system's views reach: the UI trace as the QML singleton `UITrace`, the
// decorations' surroundings as `UiEnvironment`, and the clock that times hover delays and
// animation frames (the system clock unless a host sets another).
#pragma once

#include "Core/Clock.h"
#include "DesignSystem/ServiceSlot.h"
#include "DesignSystem/UITrace.h"
#include "DesignSystem/UiEnvironment.h"

#include <QtQml/qqml.h>

struct UITraceForeign : ServiceSlot<UITrace> {
    Q_GADGET
    QML_FOREIGN(UITrace)
    QML_SINGLETON
    QML_NAMED_ELEMENT(UITrace)
};

struct UiEnvironmentForeign : ServiceSlot<UiEnvironment> {
    Q_GADGET
    QML_FOREIGN(UiEnvironment)
    QML_SINGLETON
    QML_NAMED_ELEMENT(UiEnvironment)
};

namespace DesignSystemServices
{
// The clock hover delays and animation frames run on.
[[nodiscard]] inline Clock &clock()
{
    Clock *set = ServiceSlot<Clock>::instance();
    return set ? *set : Clock::system();
}

// The decorations' surroundings; null when the host set none, which C++ items read as an active
// application with motion on.
[[nodiscard]] inline UiEnvironment *uiEnvironment()
{
    return ServiceSlot<UiEnvironment>::instance();
}
}

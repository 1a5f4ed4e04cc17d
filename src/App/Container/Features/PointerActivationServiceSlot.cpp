#include "App/Container/FeatureSlots.h"

#include "Triggers/Pointer/PointerActivationService.h"

#include <QGuiApplication>
#include <QStyleHints>

PointerActivationService &FeatureSlots::pointerActivationService()
{
    return m_slots.slot<PointerActivationService>("pointerActivationService", [this] {
        // A double press is as quick and as still as the desktop's own double click.
        PointerClickCounting clicks;
        if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
            clicks.intervalMs = QGuiApplication::styleHints()->mouseDoubleClickInterval();
            clicks.distance = QGuiApplication::styleHints()->mouseDoubleClickDistance();
        }
        return std::make_unique<PointerActivationService>(rawInputObserver(), settings(), clock(), eventLog(),
                                                          faultReporter(), clicks);
    });
}

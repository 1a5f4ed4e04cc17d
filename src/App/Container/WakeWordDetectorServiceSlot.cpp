/*
 * Supplies AbsentWakeWordDetector as the wake word detector, with settings, spoken languages and a
 * callback that reads the system's interface languages at each call.
 */
#include "App/Container/Container.h"

#include "Voice/WakeWord/AbsentWakeWordDetector.h"

#include <QLocale>

WakeWordDetectorService &Container::wakeWordDetectorService()
{
    return m_slots.slot<WakeWordDetectorService>("wakeWordDetectorService", [this] {
        return std::make_unique<AbsentWakeWordDetector>(settings(), perAppSettingsService(), spokenLanguagesService(),
                                                        [] { return QLocale::system().uiLanguages(); });
    });
}

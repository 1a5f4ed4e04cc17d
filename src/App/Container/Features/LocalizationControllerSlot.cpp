/*
 * Builds the localization controller from the settings, the system's interface languages and a
 * translation folder.
 */
#include "App/Container/FeatureSlots.h"

#include "Localization/LocalizationController.h"

#include <QLocale>

using namespace Qt::StringLiterals;

LocalizationController &FeatureSlots::localizationController()
{
    return m_slots.slot<LocalizationController>("localizationController", [this] {
        // The ":/" prefix names Qt's resource system, so the folder is looked up there and not on
        // disk.
        return std::make_unique<LocalizationController>(settings(), QLocale::system().uiLanguages(), u":/i18n"_s);
    });
}

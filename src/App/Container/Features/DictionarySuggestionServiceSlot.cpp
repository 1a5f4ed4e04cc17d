/*
 * Builds the dictionary suggestion service over the model container, the clock and the settings.
 */
#include "Core/Clock.h"
#include "App/Container/FeatureSlots.h"
#include "Core/SettingsStore.h"
#include "Models/UserCalendar.h"
#include "Suggestions/DictionarySuggestionService.h"

DictionarySuggestionService &FeatureSlots::dictionarySuggestionService()
{
    return m_slots.slot<DictionarySuggestionService>("dictionarySuggestionService", [this] {
        // UserCalendar::current() is called here, when the service is built, and not passed as a
        // function.
        return std::make_unique<DictionarySuggestionService>(modelContainer(), UserCalendar::current(), clock(),
                                                             settings());
    });
}

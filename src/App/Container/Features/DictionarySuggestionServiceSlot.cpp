#include "Core/Clock.h"
#include "App/Container/Container.h"
#include "Core/SettingsStore.h"
#include "Models/UserCalendar.h"
#include "Suggestions/DictionarySuggestionService.h"

DictionarySuggestionService &Container::dictionarySuggestionService()
{
    return m_slots.slot<DictionarySuggestionService>("dictionarySuggestionService", [this] {
        return std::make_unique<DictionarySuggestionService>(modelContainer(), UserCalendar::current(), clock(),
                                                             settings());
    });
}

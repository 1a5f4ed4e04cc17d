// The services the library's views reach beyond the companion window's own: the suggestion
// service the review deck teaches and skips through, and the event log that records failed
// writes. Set by the host before its engine loads; tests set their own.
#pragma once

#include "DesignSystem/ServiceSlot.h"

class DictionarySuggestionService;
class EventLog;

namespace LibraryServices
{
[[nodiscard]] inline DictionarySuggestionService *suggestions()
{
    return ServiceSlot<DictionarySuggestionService>::instance();
}
[[nodiscard]] inline EventLog *eventLog() { return ServiceSlot<EventLog>::instance(); }
}

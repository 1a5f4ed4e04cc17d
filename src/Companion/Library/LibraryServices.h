// The services the library's views reach beyond the companion window's own: the suggestion
// service the review deck teaches and skips through, the event log that records failed
// writes, where the snippet preview reads its variables and who takes the answer to a template's
// question. Set by the host before its engine loads; tests set their own.
#pragma once

#include "DesignSystem/ServiceSlot.h"

class DictionarySuggestionService;
class EventLog;
class PromptInstallConsent;
struct SnippetVariableSources;

namespace LibraryServices
{
[[nodiscard]] inline DictionarySuggestionService *suggestions()
{
    return ServiceSlot<DictionarySuggestionService>::instance();
}
[[nodiscard]] inline EventLog *eventLog() { return ServiceSlot<EventLog>::instance(); }
[[nodiscard]] inline PromptInstallConsent *promptInstallConsent()
{
    return ServiceSlot<PromptInstallConsent>::instance();
}
[[nodiscard]] inline SnippetVariableSources *snippetVariableSources()
{
    return ServiceSlot<SnippetVariableSources>::instance();
}
}

/*
 * Builds the dictation language hints in their slot with a default constructor call, so the lambda
 * needs no container.
 */
#include "App/Container/VoicePartSlots.h"

#include "Voice/Roads/Context/DictationLanguageHints.h"

DictationLanguageHints &VoicePartSlots::dictationLanguageHints()
{
    return m_slots.slot<DictationLanguageHints>("dictationLanguageHints",
                                                [] { return std::make_unique<DictationLanguageHints>(); });
}

/*
 * Builds the dictation text preprocessor on top of three text parts of the same floor, the snippet
 * matcher, the polish builder and the replacement applier, plus the event log.
 */
#include "App/Container/VoicePartSlots.h"

#include "Voice/Roads/Text/DictationTextPreprocessor.h"

DictationTextPreprocessor &VoicePartSlots::dictationTextPreprocessor()
{
    return m_slots.slot<DictationTextPreprocessor>("dictationTextPreprocessor", [this] {
        return std::make_unique<DictationTextPreprocessor>(snippetMatcher(), dictionaryPolishBuilder(),
                                                           regexReplacementApplier(), eventLog());
    });
}

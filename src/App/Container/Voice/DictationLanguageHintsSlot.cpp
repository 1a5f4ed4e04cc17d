/*
 * Supplies the dictation language hints; they depend on no other service, so the factory captures
 * nothing.
 */
#include "App/Container/Container.h"

#include "Voice/Roads/Context/DictationLanguageHints.h"

DictationLanguageHints &Container::dictationLanguageHints()
{
    return m_slots.slot<DictationLanguageHints>("dictationLanguageHints",
                                                [] { return std::make_unique<DictationLanguageHints>(); });
}
